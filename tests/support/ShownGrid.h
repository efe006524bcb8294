#pragma once
#include <QStringList>

class QTableView;

namespace vh::test {

// What a person sees of a grid: the headings of its shown columns, left to
// right, and a row's cell texts in the same columns.
QStringList shownHeadings(const QTableView& grid);
QStringList shownRow(const QTableView& grid, int row);

// Whether a cell's text is drawn whole in its column: the style cuts a text
// wider than the room it leaves for it with an ellipsis.
bool cellShowsWhole(const QTableView& grid, int row, int column);

} // namespace vh::test
