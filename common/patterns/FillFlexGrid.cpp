/*
 * Loads records into a grid and sizes its columns. The filling reads every remaining record into
 * memory as text before it touches the grid, then sets the grid's size and writes the cells. The
 * autosizing measures the texts already in the grid, so it belongs after the filling.
 */
#include "common/patterns/FillFlexGrid.h"

#include "common/bind/Autosize.h"
#include "common/bind/FlexGrid.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/text/Text.h"

#include <QFontMetrics>
#include <QWidget>

#include <vector>

namespace vh::patterns {

void FillFlexGridFromRecordset(bind::FlexGrid& grid, data::Recordset& rs)
{
    const int fields = rs.columnCount();
    std::vector<std::vector<QString>> records;
    while (rs.isOpen() && !rs.eof()) {
        std::vector<QString> r;
        r.reserve(size_t(fields));
        for (int i = 0; i < fields; ++i)
            r.push_back(text::format(rs.value(i), QString()));
        records.push_back(std::move(r));
        if (!rs.moveNext())
            break;
    }
    // The earlier redraw state is put back at the end, so a caller that had switched painting off
    // keeps it off.
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setCols(fields);
    for (int i = 0; i < fields; ++i)
        grid.setTextMatrix(0, i, rs.columnName(i));
    // Three records give four rows: the headings in row 0, the records in rows 1 to 3.
    grid.setRows(1 + int(records.size()));
    for (size_t r = 0; r < records.size(); ++r)
        for (int i = 0; i < fields; ++i)
            grid.setTextMatrix(int(r) + 1, i, records[r][size_t(i)]);
    grid.setRedraw(redraw);
}

void AutosizeGridColumns(bind::FlexGrid& grid, const QWidget& window)
{
    const QFontMetrics fm(window.font());
    const int lastRow = grid.rows() - 1;
    const int lastCol = grid.cols() - 1;
    for (int c = 0; c <= lastCol; ++c) {
        int widest = 0;
        for (int r = 0; r <= lastRow; ++r)
            widest = std::max(widest, toTwips(fm.horizontalAdvance(grid.textMatrix(r, c))));
        grid.setColWidth(c, bind::autosizedTwips(widest));
    }
}

} // namespace vh::patterns
