#pragma once
#include "common/print/PromptPrinter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vh::print {

// The plain printed documents (the receipt, the invoice) are lines of text on
// the printer, each a caption and its values in print zones.

// One such line: a run of blanks, a move to the next print zone, the caption,
// then each value in a zone of its own; before the first value there may be a
// further run of blanks followed by a zone move.
struct CaptionLine {
    int lead = 1;                 // blanks before the caption's zone move
    QString caption;
    int gap = -1;                 // blanks before the first value's zone move; -1: none
    QList<PrintItem> values;
};

// The items of a caption line, left to right.
QList<PrintItem> lineItems(const CaptionLine& line);

// Prints the lines, one printed line each.
void printCaptionLines(Printer& p, const QList<CaptionLine>& lines);

// A plain document: the print prologue (the dialog titled "Print", high
// quality); unless the person cancelled, the font "Arial" 10 bold and then
// the body; the job is ended in every case, so a cancel leaves no page.
void printPlainDocument(PrintDialog& dialog, const std::function<void(Printer&)>& body, Printer& p = printer());

// A picture of a grid of text cells: its header row (shaded), then its rows,
// every cell framed. widths holds each column's width in twips; a column
// without one is as wide as its widest text, at least kDefaultWidth.
struct GridPicture {
    static constexpr int kDefaultWidth = 960; // twips
    static constexpr int kRowHeight = 240;    // twips

    QStringList header;
    QList<int> widths;
    QList<QStringList> rows;
};

// Draws the picture from the left edge of the printable area, starting on the
// line below the print position. Rows that do not fit on the page continue on
// a new one under the header drawn again. The print position ends at the left
// edge below the picture. Cells are drawn in Arial 8.
void printGridPicture(Printer& p, const GridPicture& grid);

} // namespace vh::print
