#pragma once
#include <QAccessible>
#include <QItemSelection>
#include <QModelIndex>

class QTableView;

namespace vh::bind {

// What a screen reader is offered of a data grid: the columns it shows, in
// the order it shows them, and nothing of a column it hides (a key the rows
// carry for the program). Its children are the column headings (while the
// heading row shows), then row by row the row's record selector (while they
// show) and its shown cells. Every data grid is read so.

// The reader's number of the cell at index among the grid's children; -1 for
// a cell of a hidden column or an index of no cell.
int readerChild(const QTableView* grid, const QModelIndex& index);

// Tells a reader that listens of the cell at index (the first of cells) by
// its number: the grid's current cell (Focus), picked or no longer picked.
void tellReader(QTableView* grid, const QModelIndex& index, QAccessible::Event change);
void tellReader(QTableView* grid, const QItemSelection& cells, QAccessible::Event change);

} // namespace vh::bind
