#include "support/ShownGrid.h"

#include <QHeaderView>
#include <QTableView>

namespace vh::test {
namespace {

// The logical indexes of the shown columns in their on-screen order.
QList<int> shownColumns(const QTableView& grid)
{
    const QHeaderView* header = grid.horizontalHeader();
    QList<int> shown;
    for (int v = 0; v < header->count(); ++v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            shown << header->logicalIndex(v);
    return shown;
}

} // namespace

QStringList shownHeadings(const QTableView& grid)
{
    QStringList headings;
    for (int c : shownColumns(grid))
        headings << grid.model()->headerData(c, Qt::Horizontal).toString();
    return headings;
}

QStringList shownRow(const QTableView& grid, int row)
{
    QStringList cells;
    for (int c : shownColumns(grid))
        cells << grid.model()->index(row, c).data().toString();
    return cells;
}

bool cellShowsWhole(const QTableView& grid, int row, int column)
{
    // The room the style lays the cell's text out in (inside its margins),
    // and the pixel the grid's line takes at the column's far side.
    return grid.sizeHintForIndex(grid.model()->index(row, column)).width() + 1 <= grid.columnWidth(column);
}

} // namespace vh::test
