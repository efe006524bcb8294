#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::print {

class Printer;

// Plain text in columns across the printable width, in the printer's current
// font: a heading line, then each row. Every heading and every cell is printed
// whole and nothing runs past the printable area, whatever face stands in for
// the designed one:
// - each column is as wide as its widest text, the room left over shared out
//   between the columns;
// - where the widest row does not fit, the font is made smaller a quarter
//   point at a time, down to minPoints;
// - where it still does not fit, the columns with the longest texts are made
//   narrower (never below their heading) and their cells wrap onto further
//   lines at blanks (a word wider than its column is broken).
// A row that does not fit on the page goes to the next one, under the heading
// printed again. The print position ends at the left edge below the table.
//
// A table printed as a picture of a grid would be (Overflow::CutAtEdge) keeps
// the font instead: every column is as wide as its widest text, no cell wraps,
// and what passes the printable area's right edge is cut there (a cell that
// begins beyond it is left out), as a picture wider than the page is cut.
struct TextTable {
    enum class Overflow { Fit, CutAtEdge };
    QStringList heading;
    QList<QStringList> rows;
    int gap = 60;             // twips between two columns
    double minPoints = 6.0;
    Overflow overflow = Overflow::Fit;
};

// The columns' lefts and widths (twips from the printable area's left) at the
// printer's current font, which is made smaller as described above.
struct TableColumns {
    QList<int> lefts;
    QList<int> widths;
};
TableColumns fitTableColumns(Printer& p, const TextTable& table);

void printTextTable(Printer& p, const TextTable& table);

// The text's lines when it wraps to width twips in the printer's current font.
QStringList wrapToWidth(const Printer& p, const QString& text, int width);

} // namespace vh::print
