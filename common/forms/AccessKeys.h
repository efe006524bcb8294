#pragma once

namespace vh {

// A child window inside the main window and the main window's menu bar can
// give the same letter as an access key ("&Delete" under "&Documents"). Qt
// then takes Alt+letter as ambiguous: it steps between the two owners and
// presses neither. As on the platform the program was made for, the active
// child window's own control wins: Alt+letter presses the one button of the
// child window that holds the focus whose caption gives that letter. Two
// buttons of that window sharing it are left to Qt. Watches every window of
// the program from its start; nothing to call.

} // namespace vh
