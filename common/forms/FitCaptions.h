#pragma once
#include <QString>

class QWidget;

namespace vh {

// Captions placed at their designed size (labels, push buttons, check boxes
// and option buttons not managed by a layout) whose text is wider than their
// room take a smaller font instead of being cut: the stand-in face is wider
// than the designed one. A font shrinks to three quarters of its size at
// most, and never below 7 points; a caption that does not fit even then wraps
// inside its control (a label word-wraps, a button sets its words in lines),
// in the largest font whose lines fit, and only where that fails is cut with
// an ellipsis, its whole text then its tooltip and its name. A word-wrapped
// label whose lines are taller than its box (or has a word wider than it)
// likewise takes a smaller font until they fit, else is cut after the words
// that fit. Rich-text labels, pictures and captions that fit keep their font.
// The registry runs it on every window once its load has run.
void fitCaptions(QWidget* window);

// A caption as drawn: "&&" is an ampersand, a single "&" marks the access key.
QString captionAsShown(const QString& text);

} // namespace vh
