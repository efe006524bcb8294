#pragma once
#include <QWidget>

namespace vh {

// The boxes a top-level window's title bar offers, as its flags say. A window
// chooses them with Qt::CustomizeWindowHint, or, as a plain window (which is
// given every box unless it names its own), by naming the ones it keeps; a
// dialog without the hint (a message box, a plain QDialog) chose nothing.
bool offersMinimise(const QWidget* window);
bool offersMaximise(const QWidget* window);

// Some window managers keep the minimise and maximise boxes a window asked not
// to have (openbox by design), and a minimised modal window leaves the program
// taking no click until the person finds it again. So a top-level window that
// offers no minimise is never left minimised, nor is a modal window (a message
// box, a prompt, any modal dialog) whose flags hold no minimise box, and one
// that offers no maximise never left maximised: the change is undone, queued after the window system's
// own, and a window taken back from minimised comes forward again. A modeless
// window the window manager minimises along with its owner, which is left
// minimised, goes down and comes back with the owner; should the program hide
// or close the owner meanwhile, it comes back at once. A modal window that
// keeps its minimise box may stay minimised (its owner down with it) while the
// windows it blocks show: under X a click or a key in any of them brings it
// back, in front; with nothing of the program left on screen it is not left
// minimised. Under X, one without a maximise box is not left maximised along
// one axis either (which Qt does not report as maximised): the window manager
// is asked to take the axis back as soon as it sets it. Watches every window
// of the program from its start; nothing to call.

} // namespace vh
