#include "common/forms/WindowButtons.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindowStateChangeEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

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

class StateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && (w->windowState() & refusedStates(w)))
            QMetaObject::invokeMethod(w, [w] { putBack(w); }, Qt::QueuedConnection);
        return false;
    }

private:
    static void putBack(QWidget* w)
    {
        const Qt::WindowStates state = w->windowState();
        const Qt::WindowStates refused = state & refusedStates(w);
        if (!refused)
            return;
        w->setWindowState(state & ~refused);
        if ((refused & Qt::WindowMinimized) && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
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
        if (type != "xcb_generic_event_t")
            return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        auto* change = reinterpret_cast<xcb_property_notify_event_t*>(e);
        xcb_connection_t* c = connection();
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

    static xcb_connection_t* connection()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }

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
