#include "common/forms/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include <functional>
#include <memory>

namespace vh {

namespace {

// An icon made the first time it is needed (drawn, measured or asked whether
// it has pictures) rather than when it is asked for: a control asks for its
// icons as it is made, shown or not, and the style reads and decodes a
// standard icon's pictures at every size (the menu bar's overflow arrow,
// asked for before the frame's first paint and hardly ever shown). Every copy
// shares the one icon made.
class IconWhenNeeded : public QIconEngine {
public:
    explicit IconWhenNeeded(std::function<QIcon()> make) : m_shared(std::make_shared<Shared>())
    {
        m_shared->make = std::move(make);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As the icon's own pictures are painted: the picture for the place's
        // size in the device's pixels, drawn over the place (which the icon has
        // already fitted to the picture; fitting it again could pick another).
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // size counts device pixels, as the icon takes them for a scale.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case ScaledPixmapHook: {
            auto& arg = *static_cast<ScaledPixmapArgument*>(data);
            arg.pixmap = scaledPixmap(arg.size, arg.mode, arg.state, arg.scale);
            return;
        }
        case IsNullHook: *static_cast<bool*>(data) = isNull(); return;
        default: QIconEngine::virtual_hook(id, data);
        }
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("vh-icon-when-needed"); }
    QIconEngine* clone() const override { return new IconWhenNeeded(*this); }

    // The icon itself, made now if it was not yet.
    const QIcon& icon()
    {
        if (m_shared->make) {
            m_shared->made = m_shared->make();
            m_shared->make = nullptr;
        }
        return m_shared->made;
    }

private:
    struct Shared {
        std::function<QIcon()> make; // empty once made
        QIcon made;
    };
    std::shared_ptr<Shared> m_shared;
};

} // namespace

ProgramStyle::~ProgramStyle()
{
    // Icons handed out and not yet made are made while the style that makes
    // them is still here.
    for (const QIcon& icon : std::as_const(m_icons))
        icon.isNull();
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option || icon < 0 || icon >= NStandardPixmap)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Arrows point the other way right to left.
    const quint64 key = (quint64(icon) << 1) | (QGuiApplication::isRightToLeft() ? 1 : 0);
    if (const auto kept = m_icons.constFind(key); kept != m_icons.constEnd())
        return *kept;
    // Made for no widget in particular (the one asking may be gone by the
    // time it is needed): a standard icon is the same for every widget. It
    // is made in the program's direction then, which does not change while
    // the program runs.
    const QIcon later(new IconWhenNeeded([this, icon] { return QProxyStyle::standardIcon(icon, nullptr, nullptr); }));
    m_icons.insert(key, later);
    return later;
}

void useProgramStyle()
{
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

} // namespace vh
