#pragma once
#include <QString>

class QWidget;

namespace vh {

// The dynamic property in which a bound control keeps its column's name
// (set by the binder), read when nothing else names the control.
inline constexpr char kBoundColumnProperty[] = "vhBoundColumn";

// Gives every control of the window that a screen reader would read without
// a name its own caption as its accessible name, never a caption that is
// another control's; a control that already has one keeps it, so a window
// may name a control itself:
// - a button with a caption is read by its caption; a picture button (a
//   button, tool button or picture that acts on a click, without a caption)
//   takes its tooltip, else a caption it stands over or before (a caption
//   under a picture in a row of them);
// - a box (text box, list, combo, date box, calendar, text-less check box)
//   takes the caption label its window's design ties to it
//   (QLabel::setBuddy), else the caption beside it that is no other
//   control's: the nearest label on its left on the same row, or else the
//   label just above it, with no other control between them. The label is
//   then tied to the box where it shows no access key, so the name follows
//   the label's text; a label that shows an "&" lends its text instead;
// - a caption drawn as a locked box that cannot take the focus ("#", "$")
//   is read by its own text;
// - a grid takes its caption bar (a caption over it, at least half as
//   wide), else its window's title, never a caption beside it;
// - a box without a caption takes its tooltip, else its placeholder text,
//   else the words of its bound column (or of the column a drop-down list
//   shows: "ShipPostalCode" is "Ship Postal Code"), else (a document or a
//   calendar) the window's title. A combo box's edit line is read by the
//   combo box's name.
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
