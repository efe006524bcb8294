#include "common/bind/MoneyColumns.h"

#include "common/bind/DataGrid.h"
#include "common/text/Formats.h"

#include <QHeaderView>

#include <algorithm>

namespace vh::bind {

namespace {

bool isMoney(const QString& format) { return format == text::formats::money || format == text::formats::currency; }

} // namespace

void widenMoneyColumns(DataGrid& grid)
{
    const RecordsetModel* model = grid.recordsetModel();
    const int rows = model->rowCount();
    if (rows == 0)
        return;
    // The rows in view; before the grid is laid out, as many as its height holds.
    const int first = std::max(0, grid.rowAt(0));
    int last = grid.rowAt(grid.viewport()->height() - 1);
    if (last < 0)
        last = std::min(rows - 1, first + grid.viewport()->height() / std::max(1, grid.verticalHeader()->defaultSectionSize()));
    // Each cell in view as the view measures it (its text, as the style lays it
    // out, inside its margins), and the pixel the grid's line takes at the
    // column's far side. The view's measure of a whole column reads up to a
    // thousand rows around those in view, at every scroll: the receivables
    // window over 20,000 orders opened 300 ms later with it.
    const QAbstractItemModel* shown = grid.model();
    for (int c = 0; c < shown->columnCount(); ++c) {
        if (!isMoney(model->columnAt(grid.boundColumn(c)).format))
            continue;
        int needed = 0;
        for (int r = first; r <= last; ++r)
            needed = std::max(needed, grid.sizeHintForIndex(shown->index(r, c)).width() + 1);
        if (needed > grid.columnWidth(c))
            grid.setColumnWidth(c, needed);
    }
}

} // namespace vh::bind
