#include "common/procs/Procs.h"

#include "common/text/Text.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace vh {

namespace {

QMdiSubWindow* subWindowOf(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
        return sub;
    return qobject_cast<QMdiSubWindow*>(w->parentWidget());
}

// The state a sub-window was last put in, kept as a property of its own: a
// state change that is not an override (Qt's own putting back of a flag it took
// away) is one the program or the user made. The sub-window's state is already
// the new one when the event reaches the filter.
constexpr const char* kSettledState = "vhSettledWindowState";

// The size a child window was made at, kept as a property of its sub-window.
constexpr const char* kMadeSize = "vhMadeSize";
// The minimum size the window had of its own before it was maximised.
constexpr const char* kOwnMinimum = "vhOwnMinimumSize";

class ChildStateFollower : public QObject {
public:
    explicit ChildStateFollower(QMdiSubWindow* sub) : QObject(sub)
    {
        sub->setProperty(kSettledState, int(sub->windowState()));
        if (QWidget* window = sub->widget())
            sub->setProperty(kMadeSize, window->size());
        sub->installEventFilter(this);
        holdDesignWhileMaximised(sub);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && !static_cast<QWindowStateChangeEvent*>(event)->isOverride()) {
            auto* sub = static_cast<QMdiSubWindow*>(watched);
            sub->setProperty(kSettledState, int(sub->windowState()));
            holdDesignWhileMaximised(sub);
        }
        return false;
    }

private:
    // A maximised window is never smaller than its design: where the client
    // area is smaller, the area scrolls to it. Restored, it has its own
    // minimum again (a tiled window may be smaller than its design).
    static void holdDesignWhileMaximised(QMdiSubWindow* sub)
    {
        QWidget* window = sub->widget();
        if (!window)
            return;
        const QVariant own = window->property(kOwnMinimum);
        if (sub->windowState() & Qt::WindowMaximized) {
            if (!own.isValid())
                window->setProperty(kOwnMinimum, window->minimumSize());
            window->setMinimumSize(DesignedSize(window).expandedTo(window->property(kOwnMinimum).toSize()));
        } else if (own.isValid()) {
            window->setMinimumSize(own.toSize());
            window->setProperty(kOwnMinimum, QVariant());
        }
    }
};

// The frame's state as FitFormToScreen judges it.
Qt::WindowStates settledState(QWidget* frame)
{
    const QVariant settled = frame->property(kSettledState);
    return settled.isValid() ? Qt::WindowStates(settled.toInt()) : frame->windowState();
}

class NumericKeyFilter : public QObject {
public:
    NumericKeyFilter(QLineEdit* box, std::function<QString()> kind) : QObject(box), m_box(box), m_kind(std::move(kind)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        // A control character is dropped like any other key that is no part
        // of a number: Ctrl+A, C, V, X and Z neither select, copy, paste, cut
        // nor undo. Backspace edits; Tab, Enter and Esc go on to the window
        // (the focus, the default button, the key map).
        if (const int control = controlCharacter(*ke))
            return control != 8 && control != 9 && control != 13 && control != 27;
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false; // shortcuts: menus, the key map
        const QString text = ke->text();
        if (text.size() != 1)
            return false; // navigation and editing keys insert nothing
        int key = text[0].unicode();
        FilterNumericKey(m_box, key, m_kind());
        return key == 0;
    }

private:
    // The control character (1 to 31) a keystroke types, 0 for none: its
    // text, or Ctrl with a letter or one of [ \ ] ^ _ where the platform
    // leaves the text as the plain letter.
    static int controlCharacter(const QKeyEvent& ke)
    {
        const QString text = ke.text();
        if (text.size() == 1 && text[0].unicode() >= 1 && text[0].unicode() < 32)
            return text[0].unicode();
        const Qt::KeyboardModifiers mods = ke.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (mods != Qt::ControlModifier)
            return 0;
        const int k = ke.key();
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
            return k - Qt::Key_A + 1;
        if (k >= Qt::Key_BracketLeft && k <= Qt::Key_Underscore)
            return k - Qt::Key_BracketLeft + 27;
        return 0;
    }

    QLineEdit* m_box;
    std::function<QString()> m_kind;
};

} // namespace

void MakeTopMost(QWidget* window)
{
    if (!window)
        return;
    if (QMdiSubWindow* sub = subWindowOf(window)) {
        sub->raise();
        return;
    }
    if (window->windowFlags() & Qt::WindowStaysOnTopHint)
        return;
    const bool wasVisible = window->isVisible();
    const QRect geometry = window->geometry();
    const bool moved = window->testAttribute(Qt::WA_Moved);
    const bool resized = window->testAttribute(Qt::WA_Resized);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible) {
        window->setGeometry(geometry);
        window->show();
    } else {
        if (moved)
            window->move(geometry.topLeft());
        if (resized)
            window->resize(geometry.size());
    }
}

void FitFormToScreen(QWidget* window)
{
    if (!window)
        return;
    static const char* const kBusy = "vhFitFormToScreenBusy";
    if (window->property(kBusy).toBool())
        return; // the resizes below raise the resize handler again
    QWidget* frame = window;
    if (QMdiSubWindow* sub = subWindowOf(window))
        frame = sub;
    if (settledState(frame) & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    QSize s;
    if (QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen())
        s = screen->geometry().size();
    // A child window of the main window takes the screen's size too, at the
    // corner of the client area, which scrolls to it. Never below its design,
    // though: on a screen smaller than the design every control stays within
    // reach.
    if (frame != window)
        s = s.expandedTo(DesignedSize(window) + frame->size() - window->size());
    if (s.isEmpty() || frame->width() <= 0 || frame->height() <= 0)
        return;
    const float widthRatio = float(s.width()) / float(frame->width());
    window->setProperty(kBusy, true);
    frame->move(0, 0);
    frame->resize(s);
    // The window's own font: its controls keep the fonts they show now.
    // Every control, however deep, is pinned to the font it shows, since a
    // widget without a font of its own would follow the window's.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!child->isWindow() && !child->testAttribute(Qt::WA_SetFont)) {
            // Every property set, or the window's font would still reach it.
            QFont own = child->font();
            own.setResolveMask(QFont::AllPropertiesResolved);
            child->setFont(own);
        }
    QFont f = window->font();
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * widthRatio);
    else if (f.pixelSize() > 0)
        f.setPixelSize(qRound(f.pixelSize() * widthRatio));
    window->setFont(f);
    window->setProperty(kBusy, false);
}

QSize DesignedSize(QWidget* window)
{
    QMdiSubWindow* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    if (!sub || sub->widget() != window)
        return QSize(0, 0);
    QSize s = sub->property(kMadeSize).toSize().expandedTo(QSize(0, 0));
    // A window laid out by a layout is designed at what the layout asks for.
    if (QLayout* layout = window->layout())
        s = s.expandedTo(layout->sizeHint());
    return s;
}

void FollowChildWindowState(QMdiSubWindow* sub)
{
    if (sub && !sub->property(kSettledState).isValid())
        new ChildStateFollower(sub);
}

void FilterNumericKey(QLineEdit* box, int& key, const QString& kind)
{
    // Backspace and Delete (DEL, 127) edit; they type no character.
    if (key == 8 || key == 127)
        return;
    if (kind == QLatin1String("Int")) {
        if (key < '0' || key > '9')
            key = 0;
    } else if (kind == QLatin1String("Real")) {
        key = FilterRealKey(key, box);
    }
}

int FilterRealKey(int key, QLineEdit* box)
{
    // A typed key replaces the selection: judge the text without it. Judged
    // by the whole text, ".01" typed over a shown "$0.00" would leave 01 (a
    // dollar) and "-5" over it 5, without a word.
    QString text = box ? box->text() : QString();
    if (box && box->hasSelectedText())
        text.remove(box->selectionStart(), box->selectionLength());
    if (key < 45 || key > 57)
        return 0;
    if (key == '/')
        return 0;
    if (key == '-' && !text.isEmpty())
        return 0;
    if (key == '.' && text.contains(u'.'))
        return 0;
    return key;
}

void InstallNumericKeyFilter(QLineEdit* box, const QString& kind)
{
    InstallNumericKeyFilter(box, [kind] { return kind; });
}

void InstallNumericKeyFilter(QLineEdit* box, std::function<QString()> kind)
{
    if (!box)
        return;
    box->installEventFilter(new NumericKeyFilter(box, std::move(kind)));
}

} // namespace vh
