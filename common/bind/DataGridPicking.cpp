/*
 * Remembers a picked row twice: as a bookmark, which lasts until the rows are read again, and as
 * the values of its key columns, which outlive that reset. pickCurrent stores both, and after a
 * reset pickAgainByKey uses the surviving values to find the row and take a new bookmark. Dropping
 * the pick clears both, so a later reset cannot bring it back.
 */
#include "common/bind/DataGrid.h"

// The data grid's picking: the row the person picked, kept apart from the
// rows' current row (DataGrid::setPicking).

namespace vh::bind {

void DataGrid::setPicking(bool on)
{
    m_picking = on;
    // Must follow the assignment: dropPick reads m_picking to decide whether the grid follows the
    // current row again.
    dropPick();
}

void DataGrid::dropPick()
{
    m_pick = data::kNoBookmark;
    m_pickedKey.clear();
    if (selectionModel())
        selectionModel()->clearSelection();
    if (!m_picking)
        followRecordset();
}

void DataGrid::pickAgainByKey()
{
    data::Recordset* rs = dataSource();
    const auto highlight = [this](int row) {
        QItemSelectionModel::SelectionFlags cmd = QItemSelectionModel::ClearAndSelect;
        if (selectionBehavior() == QAbstractItemView::SelectRows)
            cmd |= QItemSelectionModel::Rows;
        selectionModel()->select(model()->index(row, 0), cmd);
    };
    if (m_pick != data::kNoBookmark) {
        // The same rows, shown with other columns: the pick stays.
        if (const int row = rs ? rs->indexOfBookmark(m_pick) : -1; row >= 0)
            highlight(row);
        return;
    }
    // Copied before clearing, so a search that finds nothing leaves no old key for the next reset.
    const QVariantList picked = m_pickedKey;
    m_pickedKey.clear();
    if (!m_picking || picked.isEmpty() || !rs)
        return;
    const QList<int> columns = pickedKeyColumns();
    if (columns.isEmpty())
        return;
    // The first full match wins: with (7, 2) picked, a row holding (7, 3) is passed over and (7,
    // 2) is taken.
    for (int row = 0; row < rows(); ++row) {
        if (keyOf(columns, row) == picked) {
            m_pick = rs->bookmarkAt(row);
            m_pickedKey = picked;
            highlight(row);
            return;
        }
    }
    // The picked row is gone.
}

QList<int> DataGrid::pickedKeyColumns() const
{
    QList<int> columns;
    for (const QString& name : m_pickKey) {
        const int c = columnIndex(name);
        // One missing column voids the whole key, since a partial key could match a different row.
        if (c < 0)
            return {};
        columns << c;
    }
    return columns;
}

QVariantList DataGrid::keyOf(const QList<int>& columns, int row) const
{
    QVariantList key;
    data::Recordset* rs = dataSource();
    if (!rs || row < 0)
        return key;
    for (int c : columns)
        key << rs->valueAt(row, c);
    return key;
}

QString DataGrid::pickedText(const QString& column) const
{
    data::Recordset* rs = dataSource();
    const int row = rs ? rs->indexOfBookmark(m_pick) : -1;
    return row >= 0 ? m_model->cellText(row, columnIndex(column)) : QString();
}

void DataGrid::pickCurrent()
{
    if (!m_picking)
        return;
    data::Recordset* rs = dataSource();
    const int row = currentIndex().row();
    // The add line lies at or past rows(), so landing on it drops the pick.
    if (!rs || row < 0 || row >= rows() || row != rs->currentIndex()) {
        dropPick();
        return;
    }
    m_pick = rs->bookmarkAt(row);
    m_pickedKey = keyOf(pickedKeyColumns(), row);
    QItemSelectionModel::SelectionFlags cmd = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        cmd |= QItemSelectionModel::Rows;
    selectionModel()->select(currentIndex(), cmd);
}

} // namespace vh::bind
