#include "common/forms/WindowButtons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindowStateChangeEvent>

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

void keepStatesOfferedByTheBoxes()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new StateKeeper(app));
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
