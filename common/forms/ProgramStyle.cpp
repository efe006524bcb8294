#include "common/forms/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstring>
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

namespace {

// Bounds: a program has a few palettes of its own colours; a key is met once
// for every control made (then forgotten now and then, and met again).
constexpr qsizetype kMostPalettes = 64;
constexpr qsizetype kMostKeys = 4096;

// Calls draw with a copy of option (which is an Option) in palette, in
// option's own colour group.
template <typename Option, typename Draw>
void drawCopy(const QStyleOption* option, const QPalette& palette, const Draw& draw)
{
    Option copy(*static_cast<const Option*>(option));
    copy.palette = palette;
    copy.palette.setCurrentColorGroup(option->palette.currentColorGroup());
    draw(static_cast<const QStyleOption*>(&copy));
}

// Whether style's drawing is Fusion's, whose pictures the kept ones are.
bool drawnByFusion(const QStyle* style)
{
    return qstrcmp(drawingStyle(style)->metaObject()->className(), "QFusionStyle") == 0;
}

// Whether a picture kept from an earlier drawing draws as the style would
// here: moved, never scaled, turned or blended otherwise.
bool keptDrawingAllowed(const QPainter* painter)
{
    return painter->deviceTransform().type() <= QTransform::TxTranslate &&
           painter->device()->devicePixelRatio() == 1.0 && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Draws into rect the picture kept in the pixmap cache under key, drawing it
// first (draw, at the origin of a transparent picture of rect's size) when
// it is not kept yet.
template <typename Draw>
void drawKept(QPainter* painter, const QRect& rect, const QString& key, const Draw& draw)
{
    QPixmap kept;
    if (!QPixmapCache::find(key, &kept)) {
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        draw(&p);
        p.end();
        kept = QPixmap::fromImage(image);
        QPixmapCache::insert(key, kept);
    }
    painter->drawPixmap(rect.topLeft(), kept);
}

// The raster engine hands a fill or a line that makes 96 runs of pixels or
// more (a fill 96 rows high; a line 96 pixels long, a run for each pixel) to
// its pool of threads and waits for them. On a machine whose idle processors
// sleep, waking one costs more than the drawing: a window's scroll bars and
// headings were over fifty such hand-offs on its first paint. What is drawn
// in pieces below stays within kLongestRun in its long direction.
constexpr int kLongestRun = 95; // the most runs the engine draws itself
constexpr int kPiece = 64;
constexpr int kFar = 1 << 20; // past anything drawn for a control

// Whether painter's clip can be cut on whole pixels of its device: drawing
// each piece clipped to its own then draws every pixel once, as drawing it
// whole does.
bool cutsOnWholePixels(const QPainter* painter)
{
    const QTransform& at = painter->deviceTransform();
    return at.type() <= QTransform::TxTranslate && at.dx() == std::floor(at.dx()) &&
           at.dy() == std::floor(at.dy()) && painter->device() && painter->device()->devicePixelRatio() == 1.0;
}

// Calls draw with painter clipped to clip as well.
template <typename Draw>
void drawClipped(QPainter* painter, const QRect& clip, const Draw& draw)
{
    painter->save();
    painter->setClipRect(clip, Qt::IntersectClip);
    draw();
    painter->restore();
}

// draw draws rect in strips across its long side, each clipped to its own,
// so every list of runs stays short; whole where it is short or the strips
// could not be cut on whole pixels.
template <typename Draw>
void drawInStrips(QPainter* painter, const QRect& rect, const Draw& draw)
{
    const bool across = rect.width() > rect.height(); // strips side by side
    const int length = across ? rect.width() : rect.height();
    if (length <= kLongestRun || !cutsOnWholePixels(painter)) {
        draw();
        return;
    }
    const int start = across ? rect.left() : rect.top();
    for (int from = 0; from < length; from += kPiece) {
        // The first and last strips reach out past the rect's ends.
        const int low = from == 0 ? start - kFar : start + from;
        const int high = from + kPiece >= length ? start + length + kFar : start + from + kPiece;
        drawClipped(painter,
                    across ? QRect(low, rect.top() - kFar, high - low, rect.height() + 2 * kFar)
                           : QRect(rect.left() - kFar, low, rect.width() + 2 * kFar, high - low),
                    draw);
    }
}

// piece, a scroll bar's groove drawn shorter, at size: its first half at the
// start, its second half at the end, and the line at its middle repeated
// between them. A groove's ends are its arrows' places; all of it between
// them is alike along the bar.
QImage lengthened(const QImage& piece, const QSize& size)
{
    const bool across = size.width() > size.height();
    const int from = across ? piece.width() : piece.height();
    const int to = across ? size.width() : size.height();
    const int half = from / 2;
    // The piece's line (row or column) shown at line i of the groove.
    const auto source = [&](int i) { return i < half ? i : i >= to - (from - half) ? i - (to - from) : half; };
    QImage groove(size, piece.format());
    if (across) {
        for (int y = 0; y < size.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(groove.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                out[x] = in[source(x)];
        }
    } else {
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(groove.scanLine(y), piece.constScanLine(source(y)), size_t(piece.bytesPerLine()));
    }
    return groove;
}

// Draws a wide heading's face from faces kPiece wide. The style draws a face
// once for each size into a picture it keeps, and its lines across a wide one
// are each a long list of runs. Every column of a face but its last two (the
// divider at its right end) is the same, so the columns of narrow faces but
// their last two stand for a wide face's, and the last narrow face, at the
// wide one's right end, gives its end.
template <typename Header>
void drawHeadingInPieces(const Header& heading, QPainter* painter, const QWidget* widget, const QStyle* base)
{
    const QRect whole = heading.rect;
    const int lastAt = whole.width() - kPiece;
    Header piece = heading;
    for (int at = 0;; at = std::min(at + kPiece - 2, lastAt)) {
        piece.rect = QRect(whole.left() + at, whole.top(), kPiece, whole.height());
        const bool last = at == lastAt;
        const int low = at == 0 ? whole.left() - kFar : whole.left() + at;
        const int high = last ? whole.right() + 1 + kFar : whole.left() + std::min(at + kPiece - 2, lastAt);
        drawClipped(painter, QRect(low, whole.top() - kFar, high - low, whole.height() + 2 * kFar),
                    [&] { base->drawControl(QStyle::CE_HeaderSection, &piece, painter, widget); });
        if (last)
            break;
    }
}

template <typename Option>
bool is(const QStyleOption* option)
{
    return option->type == Option::Type && option->version == Option::Version;
}

// Calls draw with option in palette when the option is of a kind copied here,
// else with option as it is.
template <typename Draw>
void drawIn(const QStyleOption* option, const QPalette& palette, const Draw& draw)
{
    if (is<QStyleOption>(option))
        drawCopy<QStyleOption>(option, palette, draw);
    else if (is<QStyleOptionButton>(option))
        drawCopy<QStyleOptionButton>(option, palette, draw);
    else if (is<QStyleOptionFrame>(option))
        drawCopy<QStyleOptionFrame>(option, palette, draw);
    else if (is<QStyleOptionHeaderV2>(option))
        drawCopy<QStyleOptionHeaderV2>(option, palette, draw);
    else if (is<QStyleOptionHeader>(option))
        drawCopy<QStyleOptionHeader>(option, palette, draw);
    else if (is<QStyleOptionComboBox>(option))
        drawCopy<QStyleOptionComboBox>(option, palette, draw);
    else if (is<QStyleOptionSpinBox>(option))
        drawCopy<QStyleOptionSpinBox>(option, palette, draw);
    else if (is<QStyleOptionSlider>(option))
        drawCopy<QStyleOptionSlider>(option, palette, draw);
    else if (is<QStyleOptionToolButton>(option))
        drawCopy<QStyleOptionToolButton>(option, palette, draw);
    else if (is<QStyleOptionTitleBar>(option))
        drawCopy<QStyleOptionTitleBar>(option, palette, draw);
    else if (is<QStyleOptionMenuItem>(option))
        drawCopy<QStyleOptionMenuItem>(option, palette, draw);
    else if (is<QStyleOptionGroupBox>(option))
        drawCopy<QStyleOptionGroupBox>(option, palette, draw);
    else if (is<QStyleOptionProgressBar>(option))
        drawCopy<QStyleOptionProgressBar>(option, palette, draw);
    else
        draw(option);
}

} // namespace

QPalette ProgramStyle::sharedPalette(const QPalette& palette) const
{
    const qint64 key = palette.cacheKey();
    if (const auto known = m_known.constFind(key); known != m_known.constEnd())
        return m_palettes[*known];
    if (m_known.size() >= kMostKeys)
        m_known.clear();
    for (qsizetype i = 0; i < m_palettes.size(); ++i) {
        if (m_palettes[i] == palette) {
            m_known.insert(key, i);
            return m_palettes[i];
        }
    }
    if (m_palettes.size() >= kMostPalettes)
        return palette;
    m_palettes.append(palette);
    m_known.insert(key, m_palettes.size() - 1);
    return m_palettes.last();
}

template <typename Draw>
void ProgramStyle::drawShared(const QStyleOption* option, const Draw& draw) const
{
    if (!option) {
        draw(option);
        return;
    }
    const QPalette shared = sharedPalette(option->palette);
    if (shared.cacheKey() == option->palette.cacheKey())
        draw(option);
    else
        drawIn(option, shared, draw);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    drawShared(option, [&](const QStyleOption* o) {
        if (element == PE_PanelLineEdit && drawKeptPanel(o, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, o, painter, widget);
    });
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    drawShared(option, [&](const QStyleOption* o) {
        if (element == CE_HeaderSection && drawHeadingInPieces(o, painter, widget))
            return;
        QProxyStyle::drawControl(element, o, painter, widget);
    });
}

bool ProgramStyle::drawHeadingInPieces(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (option->rect.width() <= kLongestRun || option->rect.height() > kLongestRun || !drawnByFusion(this) ||
        !cutsOnWholePixels(painter))
        return false;
    if (is<QStyleOptionHeaderV2>(option))
        vh::drawHeadingInPieces(*static_cast<const QStyleOptionHeaderV2*>(option), painter, widget, baseStyle());
    else if (is<QStyleOptionHeader>(option))
        vh::drawHeadingInPieces(*static_cast<const QStyleOptionHeader*>(option), painter, widget, baseStyle());
    else
        return false;
    return true;
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // Only the complex kinds are copied for a complex option.
    drawShared(option, [&](const QStyleOption* o) {
        drawComplexAsKept(control, static_cast<const QStyleOptionComplex*>(o), painter, widget);
    });
}

// Kept out of line: made a part of every copy drawShared makes of an option,
// the scroll bar's branch would read each as a scroll bar's.
Q_NEVER_INLINE void ProgramStyle::drawComplexAsKept(ComplexControl control, const QStyleOptionComplex* option,
                                                    QPainter* painter, const QWidget* widget) const
{
    const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    if (!bar || !drawKeptGroove(bar, painter, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Over the kept groove, the slider and the arrows, in strips. The groove
    // is drawn whole, once for each size and look: it sets a clip of its own,
    // and cut into strips it does not come out the same.
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~SC_ScrollBarGroove;
    drawInStrips(painter, rest.rect, [&] { QProxyStyle::drawComplexControl(control, &rest, painter, widget); });
}

bool ProgramStyle::drawKeptGroove(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    // A long bar's groove, drawn as the style draws it, was a dozen hand-offs
    // to the raster engine's threads (kLongestRun) on every paint of the bar.
    if (!is<QStyleOptionSlider>(option))
        return false;
    const auto* bar = static_cast<const QStyleOptionSlider*>(option);
    const QSize size = bar->rect.size();
    if (!(bar->subControls & SC_ScrollBarGroove) || std::max(size.width(), size.height()) <= kLongestRun ||
        std::min(size.width(), size.height()) <= 0)
        return false;
    // Fusion paints the whole groove first, opaque, with nothing of the slider
    // or the arrows in it; the rest is drawn over it as over the groove drawn
    // in place. Any other style is left to draw as it does.
    if (!drawnByFusion(this))
        return false;
    if (!keptDrawingAllowed(painter))
        return false;
    // Everything the bar shows but where its slider stands.
    const QString key = QStringLiteral("vh-groove-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                            .arg(bar->palette.cacheKey())
                            .arg(int(bar->palette.currentColorGroup()))
                            .arg(uint(bar->state))
                            .arg(uint(bar->activeSubControls))
                            .arg(int(bar->direction) * 2 + int(bar->orientation))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(QStringLiteral("%1-%2-%3-%4").arg(bar->minimum).arg(bar->maximum).arg(bar->pageStep).arg(
                                bar->singleStep))
                            .arg(int(bar->upsideDown));
    drawKept(painter, bar->rect, key, [&](QPainter* p) {
        // Drawn kLongestRun long and lengthened: drawn at its length, its
        // long fills were each a hand-off to the raster engine's threads.
        const bool across = size.width() > size.height();
        const QSize shorter = across ? QSize(kLongestRun, size.height()) : QSize(size.width(), kLongestRun);
        QImage piece(shorter, QImage::Format_ARGB32_Premultiplied);
        piece.fill(Qt::transparent);
        {
            QStyleOptionSlider only = *bar;
            only.rect = QRect(QPoint(0, 0), shorter);
            only.subControls = SC_ScrollBarGroove;
            QPainter q(&piece);
            QProxyStyle::drawComplexControl(CC_ScrollBar, &only, &q, widget);
        }
        p->setCompositionMode(QPainter::CompositionMode_Source);
        p->drawImage(0, 0, lengthened(piece, size));
    });
    return true;
}

bool ProgramStyle::drawKeptPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // A window's text boxes are mostly of a few sizes; Fusion draws each one's
    // rounded, antialiased frame afresh, the costliest part of painting a box.
    if (!is<QStyleOptionFrame>(option) || option->rect.isEmpty() || !keptDrawingAllowed(painter))
        return false;
    if (!drawnByFusion(this))
        return false;
    const auto* frame = static_cast<const QStyleOptionFrame*>(option);
    const QSize size = frame->rect.size();
    const QString key = QStringLiteral("vh-panel-%1-%2-%3-%4-%5-%6-%7-%8")
                            .arg(frame->palette.cacheKey())
                            .arg(int(frame->palette.currentColorGroup()))
                            .arg(uint(frame->state))
                            .arg(frame->lineWidth * 1000 + frame->midLineWidth)
                            .arg(uint(frame->features) * 100 + uint(frame->frameShape))
                            .arg(int(frame->direction))
                            .arg(size.width())
                            .arg(size.height());
    drawKept(painter, frame->rect, key, [&](QPainter* p) {
        QStyleOptionFrame at = *frame;
        at.rect = QRect(QPoint(0, 0), size);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at, p, widget);
    });
    return true;
}

const QStyle* drawingStyle(const QStyle* style)
{
    const auto* program = qobject_cast<const ProgramStyle*>(style);
    return program ? program->baseStyle() : style;
}

void useProgramStyle()
{
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

} // namespace vh
