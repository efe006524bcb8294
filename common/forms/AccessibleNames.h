#pragma once
#include <QString>

class QWidget;

namespace vh {

// The dynamic property in which a bound control keeps its column's name
// (set by the binder), read when nothing else names the control.
inline constexpr char kBoundColumnProperty[] = "vhBoundColumn";

// Gives every control of the window that a screen reader would read without
// a name its caption as its accessible name; a control that already has one
// keeps it, so a window may name a control itself:
// - a button with a caption is read by its caption; a picture button (a
//   button, tool button or picture that acts on a click, without a caption)
//   takes its tooltip, else the caption beside it (right, below, left, above);
// - a box (text box, list, combo, grid, date box, calendar, text-less check
//   box) takes the caption label beside it: the nearest label on its left on
//   the same row, or else the label just above it, with no other control
//   between them. The label is tied to the box (QLabel::setBuddy) where the
//   two share a parent and the label shows no access key, so the name
//   follows the label's text; otherwise the box takes the text as its name;
// - a box without such a label takes its tooltip, else its placeholder
//   text, else the words of its bound column (or of the column a drop-down
//   list shows: "ShipPostalCode" is "Ship Postal Code"), else (a grid, a
//   document or a calendar) the window's title.
// Controls of another window inside this one (a child window of the main
// window) are left to that window. The registry runs it whenever a window is
// shown, after its controls are placed.
void nameControls(QWidget* window);

// Installs nameControls on every showing of window (for windows outside the
// registry, such as the main window).
void nameControlsOnShow(QWidget* window);

// "ShipPostalCode" as words: "Ship Postal Code"; "Paid1": "Paid 1".
QString columnWords(const QString& column);

} // namespace vh
