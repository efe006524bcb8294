#pragma once
#include <QString>

class QLabel;
class QLineEdit;
class QMdiArea;
class QWidget;

namespace vh {

// The dynamic property in which a bound control keeps its column's name
// (set by the binder), read when nothing else names the control.
inline constexpr char kBoundColumnProperty[] = "vhBoundColumn";

// A window names each of its controls where it makes it: a box by the caption
// label its design ties to it (QLabel::setBuddy), anything else the design
// gives a name of its own by setAccessibleName. Once the window is made, this
// names what is left by what each control owns, never by a caption near it:
// - a box tied to a caption the screen reader does not look for (a grid's or
//   a calendar's caption bar, a caption in another frame) by that caption;
// - a picture button (a button, tool button or picture that acts on a click,
//   without a caption) by its tooltip;
// - a box without a tied caption by its tooltip, else its placeholder text,
//   else the words of its bound column (or of the column a drop-down list
//   shows: "ShipPostalCode" is "Ship Postal Code"), else (a grid, a document
//   or a calendar) by the window's title;
// - a combo box's edit line as the combo box; a calendar's day grid as
//   "Days of the Month", its month arrows as "Previous Month" and
//   "Next Month", and the buttons that show its month and year as "Month"
//   and "Year".
// Controls of another window inside this one (a child window of the main
// window) are left to that window. The registry runs it once for every window
// it makes, after the window's load.
void nameOwnControls(QWidget* window);

// A caption drawn as a locked box is read as the caption it is: static text,
// by its text (or its accessible name), never offered as a box to type in.
void readAsCaption(QLineEdit* box);

// A label that acts on a click (it has a clicked() signal) is read as the
// button it is: by its name, else its caption, with a press action that
// clicks it.
void readAsButton(QLabel* label);

// The area of the child windows offers the screen reader its scroll bars
// while it shows them (a child window larger than the area), besides its
// child windows, so that every control of a child window can be scrolled
// into view.
void readScrollBars(QMdiArea* area);

// "ShipPostalCode" as words: "Ship Postal Code"; "Paid1": "Paid 1".
QString columnWords(const QString& column);

} // namespace vh
