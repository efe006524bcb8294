#pragma once
#include <QStringList>

class QTableView;

namespace vh::test {

// What a person sees of a grid: the headings of its shown columns, left to
// right, and a row's cell texts in the same columns.
QStringList shownHeadings(const QTableView& grid);
QStringList shownRow(const QTableView& grid, int row);

} // namespace vh::test
