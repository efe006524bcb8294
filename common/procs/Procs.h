#pragma once
#include "common/text/Currency.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QMdiSubWindow;
class QWidget;

namespace vh {

// Keeps a window above the others. It is not moved, resized or shown: a window
// loaded hidden stays hidden. A child window of the main window is only
// brought to the top of its siblings.
void MakeTopMost(QWidget* window);

// Snaps a restored window to the screen: at 0, 0, as wide and high as the
// screen; a child window of the main window at the corner of the client area,
// which scrolls to it, and never smaller than its design. Its own font is
// scaled once by the width ratio (the fonts of its controls are left as they
// were). Does
// nothing to a minimised or maximised window. Safe to call from the window's
// resize handler: the resizes it causes itself do not scale again.
void FitFormToScreen(QWidget* window);

// From now on FitFormToScreen tells the state of a child window of the main
// window by what it was last put in (by the program or its user). Qt takes a
// sub-window's maximised flag away whenever its geometry is set, as when the
// client area lays a maximised window out again, and puts it back once the
// sub-window has taken the resize; the window inside it is resized in between,
// and its resize handler would find it restored. Called before the window
// first shows (the window registry does, for every child window it makes); the
// following belongs to the sub-window.
//
// It also holds the window to its design while it is maximised: the client
// area of a screen smaller than the design scrolls to the whole window rather
// than squeezing it.
void FollowChildWindowState(QMdiSubWindow* sub);

// The size a child window of the main window was designed at: the size it was
// made at, or what its layout asks for when that is more. Empty for a window
// that is not a followed child window.
QSize DesignedSize(QWidget* window);

// The key filter of number boxes. key is the character code of a keystroke;
// 0 drops it. Backspace and Delete always pass. kind "Int" lets only digits
// through besides, "Real" asks FilterRealKey, any other kind lets every key
// through.
void FilterNumericKey(QLineEdit* box, int& key, const QString& kind);
// For "Real": returns key, or 0 to drop it. A "-" only into an empty box, one
// "." (also into an empty box), digits; everything else is dropped. Judges
// the text the key would leave: the box's text without its selection, which
// the key replaces.
int FilterRealKey(int key, QLineEdit* box);

// Installs FilterNumericKey on a box: typed characters are filtered, control
// characters (Ctrl+A, C, V, X, Z among them) dropped; backspace, Delete (also
// when the platform sends it with the character DEL), editing and
// navigation keys, Tab, Enter and Esc, other shortcuts and a paste from the
// box's menu are not. The filter belongs to the box. The second form asks for
// the kind at every keystroke.
void InstallNumericKeyFilter(QLineEdit* box, const QString& kind);
void InstallNumericKeyFilter(QLineEdit* box, std::function<QString()> kind);

} // namespace vh
