#pragma once
#include <QString>
#include <QStringList>

#include "common/forms/CloseReceivables.h"

namespace vh::app {

// The close lists: fixed, ordered lists of window names. Unloading a name that
// is not loaded (or whose window is not built yet) does nothing.

// The 41 windows the side bar's area pictures close, in unload order.
const QStringList& switchModuleList();
// The 32 windows of "Close Program" and of the receivables windows' Close
// (kept with the receivables windows, which close them too).
using vh::closeReceivablesList;

// One side-bar area picture: the window it shows and the windows it keeps open.
struct SideBarArea {
    QString picture; // control name, e.g. "Picture3"
    QString shows;   // window name
    QStringList keeps;
};
// The nine area pictures, top to bottom.
const QList<SideBarArea>& sideBarAreas();
// nullptr for a picture that is not an area picture.
const SideBarArea* sideBarArea(const QString& picture);

// Unloads the 41-window list in order, leaving out the shown window and the
// windows kept.
void SwitchModule(const QString& shown, const QStringList& keeps);
// Shows the picture's window, then closes its list.
void SwitchModule(const SideBarArea& area);

using vh::CloseReceivables;

// Unloads every child window of the main window, the active one first, each
// running its own unload, until none is left.
void CloseChildWindows();

// Unloads every loaded window whose name is not exactly `name` (hidden ones
// included), pass after pass, until no other window is loaded, including
// windows that another window's unload loaded again. Any name other than
// "MDIForm1" also unloads the main window, which ends the program.
void CloseFormsExcept(const QString& name);

// The toolbar's "Close Program": every child window, the 32-window list, then
// the main window (which unloads whatever is left and ends the program).
void CloseProgram();

// The side bar's last two pictures: everything but the main window, and
// everything (the program ends).
void CloseAllButMain();
void CloseEverything();

} // namespace vh::app
