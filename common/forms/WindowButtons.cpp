#include "common/forms/WindowButtons.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vh {

namespace {

bool choseItsBoxes(const QWidget* window)
{
    return (window->windowFlags() & Qt::CustomizeWindowHint) || window->windowType() == Qt::Window;
}

Qt::WindowStates refusedStates(const QWidget* window)
{
    Qt::WindowStates refused;
    // A modal window without its own minimise box (a message box, a prompt,
    // a file dialog) is not left minimised either: minimised, the window
    // manager hides the windows it is over with it, and nothing else of the
    // program takes a click.
    const bool modalWithoutMinimise = window->isModal() && !(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    if (!offersMinimise(window) || modalWithoutMinimise)
        refused |= Qt::WindowMinimized;
    if (!offersMaximise(window))
        refused |= Qt::WindowMaximized;
    return refused;
}

// The window a window is kept above (its transient parent): a dialog's parent
// widget's window, or the window it was opened over.
QWidget* ownerOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    if (!parent)
        return nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops)
        if (top != window && top->windowHandle() == parent)
            return top;
    return nullptr;
}

// Openbox minimises a window together with the windows it owns, the owner
// first, whichever of them is minimised (its box, a keyboard shortcut or a
// request), and restores them together too; putting an owned window back
// brings its owner back with it. Whose minimise it was shows only in the
// window that was active as they went down: a box activates its window as it
// is pressed. So a modeless window that offers no minimise, minimised while
// not the active window together with an owner that is left minimised, went
// down with its owner and stays down until the owner comes back.
bool wentDownWithItsOwner(const QWidget* window)
{
    if (window->isModal() || !window->isMinimized())
        return false;
    const QWidget* owner = ownerOf(window);
    return owner && owner->isMinimized() && !(refusedStates(owner) & Qt::WindowMinimized);
}

// Takes a window back from minimised and brings it forward.
void bringForward(QWidget* w)
{
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (w->isVisible()) {
        w->raise();
        w->activateWindow();
    }
}

// The modal window that blocks the program, when it is minimised. Openbox
// takes its owner down with it, but the program's other windows stay on
// screen, taking no click and no key while it blocks them.
QWidget* minimisedModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isMinimized() ? modal : nullptr;
}

// Whether a window of the program other than the one given shows on screen,
// for the person to click.
bool anotherWindowShows(const QWidget* besides)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const QWidget* w : tops) {
        const Qt::WindowType type = w->windowType();
        if (w != besides && w->isVisible() && !w->isMinimized() && !w->testAttribute(Qt::WA_DontShowOnScreen)
            && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop)
            return true;
    }
    return false;
}

// A minimised modal window that blocks the program comes back (and openbox
// brings its owner back with it) when the person presses a mouse button or a
// key in a window it blocks: pressed, the program takes no click until it is
// back.
void bringBackTheMinimisedModal()
{
    QWidget* modal = minimisedModal();
    if (!modal)
        return;
    const auto stillDown = [modal] { return modal->isMinimized() && modal == QApplication::activeModalWidget(); };
    QMetaObject::invokeMethod(modal, [modal, stillDown] { if (stillDown()) bringForward(modal); }, Qt::QueuedConnection);
}

class StateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!watched->isWidgetType())
            return false;
        if (e->type() == QEvent::Hide && !e->spontaneous())
            bringBackWhatWentDownWith(static_cast<QWidget*>(watched));
        if (e->type() != QEvent::WindowStateChange)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow())
            QMetaObject::invokeMethod(qApp, &StateKeeper::keepAModalWithinReach, Qt::QueuedConnection);
        if (w->isWindow() && (w->windowState() & refusedStates(w))) {
            // Read as the state arrives: the window manager moves the focus
            // on as soon as the window is down.
            const bool activeAsItWent = QApplication::activeWindow() == w;
            QMetaObject::invokeMethod(w, [w, activeAsItWent] { putBack(w, activeAsItWent); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // A window the program hides or closes (not the window manager's own hide
    // of a minimise) leaves what went down with it without an owner to bring
    // it back: it comes back at once, behind the window the person is working
    // in, which keeps the keyboard.
    static void bringBackWhatWentDownWith(QWidget* owner)
    {
        if (!owner->isWindow())
            return;
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops)
            if (w != owner && w->isMinimized() && (refusedStates(w) & Qt::WindowMinimized) && ownerOf(w) == owner)
                QMetaObject::invokeMethod(w, [w] { bringBack(w); }, Qt::QueuedConnection);
    }

    // A modal window minimised with nothing of the program left on screen
    // (its owner and the main window down too) would leave nothing to click:
    // it is not left minimised.
    static void keepAModalWithinReach()
    {
        QWidget* modal = minimisedModal();
        if (modal && !anotherWindowShows(modal))
            bringForward(modal);
    }

    static void bringBack(QWidget* w)
    {
        if (!w->isMinimized())
            return;
        const QPointer<QWidget> working = QApplication::activeWindow();
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        if (working && working != w)
            working->activateWindow();
    }

    static void putBack(QWidget* w, bool activeAsItWent)
    {
        const Qt::WindowStates state = w->windowState();
        Qt::WindowStates refused = state & refusedStates(w);
        if (!activeAsItWent && wentDownWithItsOwner(w))
            refused &= ~Qt::WindowMinimized;
        if (!refused)
            return;
        w->setWindowState(state & ~refused);
        if (refused & Qt::WindowMinimized)
            bringForward(w);
    }
};

xcb_connection_t* xConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X event a native event Qt passes to a filter holds; nullptr when it
// holds none.
const xcb_generic_event_t* xEvent(const QByteArray& type, void* message)
{
    return type == "xcb_generic_event_t" ? static_cast<const xcb_generic_event_t*>(message) : nullptr;
}

// What kind an X event is, whether the server or another client sent it.
uint8_t kindOf(const xcb_generic_event_t* e) { return e->response_type & 0x7f; }

// Under X the program's blocked windows take no press: Qt drops a press in a
// window a modal window blocks before any widget or filter of the program sees
// it. So a press is read from the X server's events as they arrive: a mouse
// button (the wheel aside), a touch, or a key that is no modifier (an Alt held
// for the window manager's Alt+Tab brings nothing back).
class BlockedPresses : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const xcb_generic_event_t* e = xEvent(type, message);
        if (!e)
            return false;
        const uint8_t kind = kindOf(e);
        if (kind != XCB_BUTTON_PRESS && kind != XCB_KEY_PRESS && kind != XCB_GE_GENERIC)
            return false;
        if (!minimisedModal())
            return false;
        xcb_connection_t* c = xConnection();
        if (c && isAPress(c, e))
            bringBackTheMinimisedModal();
        return false;
    }

private:
    // The X Input extension's events (XI 2), which Qt asks for the mouse and
    // touch; their detail (the button) follows the event's type, device and
    // time in every device event.
    static constexpr uint16_t kXIButtonPress = 4;
    static constexpr uint16_t kXITouchBegin = 18;
    static constexpr size_t kXIDetailOffset = 16;

    static bool isAWheel(uint32_t button) { return button >= 4 && button <= 7; }

    static bool isAPress(xcb_connection_t* c, const xcb_generic_event_t* e)
    {
        switch (kindOf(e)) {
        case XCB_BUTTON_PRESS:
            return !isAWheel(reinterpret_cast<const xcb_button_press_event_t*>(e)->detail);
        case XCB_KEY_PRESS:
            return !isAModifier(c, reinterpret_cast<const xcb_key_press_event_t*>(e)->detail);
        default: {
            const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            if (ge->extension != inputExtension(c))
                return false;
            if (ge->event_type == kXITouchBegin)
                return true;
            if (ge->event_type != kXIButtonPress)
                return false;
            uint32_t button = 0;
            std::memcpy(&button, reinterpret_cast<const char*>(e) + kXIDetailOffset, sizeof button);
            return !isAWheel(button);
        }
        }
    }

    static uint8_t inputExtension(xcb_connection_t* c)
    {
        static const uint8_t opcode = [c] {
            static const char name[] = "XInputExtension";
            xcb_query_extension_reply_t* r =
                xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr);
            const uint8_t op = r && r->present ? r->major_opcode : 0;
            std::free(r);
            return op;
        }();
        return opcode;
    }

    // Asked as the key arrives: the keyboard's modifier keys can change.
    static bool isAModifier(xcb_connection_t* c, xcb_keycode_t key)
    {
        xcb_get_modifier_mapping_reply_t* r =
            xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
        bool modifier = false;
        if (r) {
            const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(r);
            const int n = xcb_get_modifier_mapping_keycodes_length(r);
            modifier = std::find(keys, keys + n, key) != keys + n;
        }
        std::free(r);
        return modifier;
    }
};

// Openbox's maximise box also maximises one axis alone (a middle click
// vertically, a right click horizontally), which Qt reports as no state at
// all: the window manager's own state of the window (_NET_WM_STATE) is watched
// as it changes, and a window without a maximise box is asked back from either
// axis, as any application asks the window manager for a state.
class AxisKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const xcb_generic_event_t* e = xEvent(type, message);
        if (!e || kindOf(e) != XCB_PROPERTY_NOTIFY)
            return false;
        auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        xcb_connection_t* c = xConnection();
        if (!c || change->atom != atoms(c).state)
            return false;
        QWidget* w = QWidget::find(change->window);
        if (w && w->isWindow() && !offersMaximise(w) && maximisedOnAnAxis(c, change->window))
            askBack(c, change->window);
        return false;
    }

private:
    struct Atoms {
        xcb_atom_t state, vertical, horizontal;
    };

    static const Atoms& atoms(xcb_connection_t* c)
    {
        static const Atoms a = [c] {
            auto intern = [c](const char* name) {
                xcb_intern_atom_reply_t* r =
                    xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr);
                const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
                std::free(r);
                return atom;
            };
            return Atoms{intern("_NET_WM_STATE"), intern("_NET_WM_STATE_MAXIMIZED_VERT"),
                         intern("_NET_WM_STATE_MAXIMIZED_HORZ")};
        }();
        return a;
    }

    static bool maximisedOnAnAxis(xcb_connection_t* c, xcb_window_t window)
    {
        const Atoms& a = atoms(c);
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, false, window, a.state, XCB_ATOM_ATOM, 0, 1024), nullptr);
        bool maximised = false;
        if (r && r->format == 32) {
            const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            const int n = xcb_get_property_value_length(r) / 4;
            for (int i = 0; i < n; ++i)
                maximised = maximised || held[i] == a.vertical || held[i] == a.horizontal;
        }
        std::free(r);
        return maximised;
    }

    static void askBack(xcb_connection_t* c, xcb_window_t window)
    {
        const Atoms& a = atoms(c);
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = window;
        ask.type = a.state;
        ask.data.data32[0] = 0; // remove
        ask.data.data32[1] = a.vertical;
        ask.data.data32[2] = a.horizontal;
        ask.data.data32[3] = 1; // an application's request
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(c);
    }
};

void keepStatesOfferedByTheBoxes()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(new StateKeeper(app));
        app->installNativeEventFilter(new AxisKeeper(app));
        app->installNativeEventFilter(new BlockedPresses(app));
    }
}
Q_COREAPP_STARTUP_FUNCTION(keepStatesOfferedByTheBoxes)

} // namespace

bool offersMinimise(const QWidget* window)
{
    return !choseItsBoxes(window) || (window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

bool offersMaximise(const QWidget* window)
{
    return !choseItsBoxes(window) || (window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

} // namespace vh
