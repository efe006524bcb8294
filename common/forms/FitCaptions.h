#pragma once
#include <QString>

class QWidget;

namespace vh {

// Captions placed at their designed size (labels, push buttons, check boxes
// and option buttons not managed by a layout) whose text is wider than their
// room take a smaller font (fittedFont) instead of being cut: the stand-in
// face is wider than the designed one. A word-wrapped label whose lines are
// taller than its box (or has a word wider than it) likewise takes a smaller
// font until they fit. Rich-text labels, pictures and captions that fit keep
// their font. The registry runs it on
// every window once its load has run.
void fitCaptions(QWidget* window);

// A caption as drawn: "&&" is an ampersand, a single "&" marks the access key.
QString captionAsShown(const QString& text);

} // namespace vh
