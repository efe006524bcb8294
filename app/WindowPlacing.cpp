/*
 * Centres a window's frame, title bar included, on the screen's available area or over its owner.
 */
#include "app/WindowPlacing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vh::app {

void centreOnScreen(QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r = w->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    w->move(r.topLeft());
}

void centreOnOwner(QWidget* w, QWidget* owner)
{
    // A hidden owner counts as none, so the window goes to the screen's centre.
    if (!owner || !owner->isVisible()) {
        centreOnScreen(w);
        return;
    }
    QRect r = w->frameGeometry();
    r.moveCenter(owner->frameGeometry().center());
    w->move(r.topLeft());
}

} // namespace vh::app
