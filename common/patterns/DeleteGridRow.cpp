/*
 * Turns the grid's selection into a list of record positions, then deletes them one by one through
 * the recordset. Before that, a chain of checks can end the call with nothing deleted. Grid row
 * numbers serve directly as recordset positions, so both must hold the records in the same order.
 */
#include "common/patterns/DeleteGridRow.h"

#include "common/bind/DataGrid.h"
#include "common/forms/Fonts.h"
#include "common/ui/Ui.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace vh::patterns {

bool deleteGridRow(bind::DataGrid* grid, const DeleteGridRowTexts& texts)
{
    if (!grid)
        return false;
    const QString app = appName();
    data::Recordset* rs = grid->dataSource();
    QList<int> rows;
    if (grid->selectionModel()) {
        // Rows at or past the record count have no record behind them: with 5 records, row 5 is
        // skipped.
        for (const QModelIndex& i : grid->selectionModel()->selectedRows())
            if (rs && i.row() < rs->recordCount())
                rows << i.row();
    }
    if (rows.isEmpty() && texts.rows == GridRowsDeleted::HighlightedOrCurrent && rs && rs->hasCurrent() &&
        rs->currentIndex() < rs->recordCount())
        rows << rs->currentIndex();
    if (grid->text(texts.guardColumn).isEmpty() || rows.isEmpty()) {
        ui::msgBox(QString::fromLatin1(kNothingToDelete), ui::Buttons::Ok, ui::Icon::None, app);
        return false;
    }
    // A grid whose deleting is switched off asks nothing it would then ignore.
    if (!grid->allowDelete()) {
        ui::msgBox(texts.switchedOff, ui::Buttons::Ok, ui::Icon::Information, texts.title);
        return false;
    }
    if (ui::msgBox(texts.question + QStringLiteral("\r\n"), ui::Buttons::YesNo, ui::Icon::Question, texts.title,
                   ui::TextAlign::Right)
        != ui::Answer::Yes)
        return false;
    // Highest first, so a deletion cannot shift rows still waiting: removing 2 before 5 would move
    // the old 5 to 4. The sort also puts duplicates side by side, as std::unique needs.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // rs is not null here: rows gets entries only when rs is set, and an empty list has already
    // returned.
    for (int row : rows) {
        if (!rs->moveTo(row) || !rs->del()) {
            ui::msgBox(rs->lastError(), ui::Buttons::Ok, ui::Icon::None, app);
            return false;
        }
    }
    grid->clearSelection();
    ui::msgBox(texts.notice, ui::Buttons::Ok, ui::Icon::None, app);
    return true;
}

} // namespace vh::patterns
