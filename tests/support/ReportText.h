#pragma once
#include "common/print/PageModel.h"

#include <QString>
#include <QStringList>

namespace vh::test {

// The pages as text, one item a line in drawing order: what is printed where
// (twips from the paper's top-left corner) and how.
QStringList layoutText(const print::Document& doc);

// The report fields (text runs cut at their boxes) whose text is wider than
// the box, as "text (box width < text width)": what the page cuts.
QStringList cutTexts(const print::Document& doc);

// The texts a frame's side runs through (a box drawn with a border of its own
// colour, filled or not, whose left or right edge lies within the run's drawn
// text, on its lines). A text's own border, around its box, is not counted.
QStringList framedThroughText(const print::Document& doc);

// The captions (of those given) whose drawn text runs into another text run
// that starts after the caption on the same line, as "caption / text".
QStringList overlappingCaptions(const print::Document& doc, const QStringList& captions);

// Compares a report's layout text with the checked-in one in tests/golden/NAME.txt;
// VARNHOLT_WRITE_GOLDEN=1 writes it anew (to be read through before it is checked in).
void compareWithGolden(const QString& name, const QStringList& got);

} // namespace vh::test
