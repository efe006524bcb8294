#pragma once

namespace vh {

// Alt with a letter is an access key, never typing, on the platform the
// program was made for; the program keeps to that in every window:
// - A child window inside the main window and the main window's menu bar can
//   give the same letter ("&Delete" under "&Documents"). Qt then takes
//   Alt+letter as ambiguous: it steps between the two owners and presses
//   neither. The active child window's own control wins: Alt+letter presses
//   the one button of the child window that holds the focus whose caption
//   gives that letter. Two buttons of that window sharing it are left to Qt.
// - While a menu or other popup is open, the keys are the menu's: no
//   window's button behind it is pressed by its access key.
// - An Alt+letter that nothing takes types nothing (Qt would type the letter
//   into the box or grid cell holding the focus).
// Watches every window of the program from its start; nothing to call.

} // namespace vh
