#pragma once
#include "common/bind/Columns.h"
#include "common/bind/RecordsetModel.h"

#include <QTableView>

#include <functional>

namespace vh::bind {

class CellTyping;
class ShownColumns;

// The data grid: a table view over one recordset whose current row is the
// grid's current row (a click makes that row current for the boxes bound to
// the same recordset, too). Cell edits are stored when the row is left; the
// Delete key deletes the selected rows when deleting is allowed, after a
// question.
//
// The view's model holds only the columns the grid shows, in the order shown
// (ShownColumns, over the rows' RecordsetModel): so Qt's reading of the table
// offers a screen reader those alone, never a key column the grid hides. A
// column is reached by its name, or by its index in the bound rows; the view's
// own numbers of its columns (currentIndex().column(), a header's section)
// are places among the shown ones (viewColumn, boundColumn).
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // Binds the grid to rs (nullptr unbinds); binding again shows the rows
    // as they now stand.
    void setDataSource(data::Recordset* rs);
    data::Recordset* dataSource() const { return m_model->recordset(); }
    void unbind() { setDataSource(nullptr); }
    void rebind();

    // Declares the grid's columns by name (see ColumnSpec), once: each is set
    // up as soon as the grid is bound to rows that have it. Its settings,
    // and those set by index, then stay through every reset of the rows
    // (requery, rebinding, the add line); rows whose columns differ (another
    // query) drop the settings by index and set up the declared columns
    // again, each wherever its name now stands. With Undeclared::hidden the
    // grid shows the declared columns only, in their declared order.
    void setColumns(const ColumnSpecs& columns, Undeclared others = Undeclared::shown);
    // A column's index in the bound rows; -1 when unbound or there is none.
    int columnIndex(const QString& name) const;
    // Where a column of the bound rows (by index) shows in the view; -1 when
    // hidden. And the bound rows' index of the view's column.
    int viewColumn(int column) const;
    int boundColumn(int viewColumn) const;
    // Whether the named column shows, and the view's index of its cell in a
    // row (invalid when it does not show).
    bool isColumnShown(const QString& column) const { return viewColumn(columnIndex(column)) >= 0; }
    QModelIndex cellIndex(int row, const QString& column) const;

    // Columns by their index in the bound rows.
    void setCaption(int column, const QString& caption);
    void setColumnFormat(int column, const QString& format);
    // Width in twips; -1 leaves the grid's default, widened to its caption
    // where the caption is longer. Kept when the grid is bound again.
    void setColumnWidthTwips(int column, int twips);
    void setColumnLocked(int column, bool locked);
    bool isColumnLocked(int column) const;
    // Shows or hides a column; kept when the grid is bound again.
    void setColumnVisible(int column, bool visible);

    // The current row's cell: reading gives the displayed text ("" without a
    // current row); writing changes that column of the current row as if
    // typed (locked columns too), stored when the row is written.
    QString text(int column) const;
    bool setText(int column, const QString& text);
    // The same by the column's name.
    QString text(const QString& column) const;
    bool setText(const QString& column, const QString& text);
    // Locks or unlocks a column by name, for the rows bound now and any
    // bound later.
    void setColumnLocked(const QString& column, bool locked);
    bool isColumnLocked(const QString& column) const;

    void setAllowAddNew(bool on);
    void setAllowDelete(bool on) { m_allowDelete = on; }
    void setAllowUpdate(bool on);
    // Whether a move of the grid keeps the typed change of the row it leaves
    // pending in that row (stored later with the others by an update of the
    // batch, or dropped by a cancel) instead of writing it; off by default.
    void setMovesKeepChanges(bool on) { m_movesKeepChanges = on; }
    bool allowAddNew() const { return m_model->allowAddNew; }
    bool allowDelete() const { return m_allowDelete; }
    bool allowUpdate() const { return m_model->allowUpdate; }
    void setRecordSelectors(bool on);
    void setWholeRowSelection(bool on);

    // The number of rows bound to the grid.
    int rows() const;
    // How many rows the grid shows at once, and the current row by its index
    // counted from the top displayed row.
    int visibleRows() const;
    bool setRowFromTop(int index);
    // Makes the last row the grid displays the current one (the row being
    // left is written first, as any move writes it); false when the grid
    // displays no row, or, with lastError saying why, when the move failed.
    bool toLastDisplayedRow();

    // Picking: with picking on, the highlight is the person's own pick of a
    // row -- a click on it, or a key that moves the grid onto it -- and
    // nothing else. A move of the rows' current row by code highlights
    // nothing and leaves the pick as it is; reading the rows again (a
    // requery, the parent moving, a stored row's children re-read) drops the
    // pick and the highlight, never moves them to another row -- unless the
    // grid names its rows' key (setPickKey): then rows read again keep the
    // pick on the row whose key columns all hold the picked row's values while
    // they hold one. A key of several columns tells a row apart from another
    // stored later under a number the first one had. Off (the default): the
    // grid highlights its current row, as always.
    void setPicking(bool on);
    void setPickKey(const QStringList& columns) { m_pickKey = columns; }
    // A cell of the picked row, as displayed; "" when nothing is picked.
    QString pickedText(const QString& column) const;
    // The row the person picked, as a bookmark of the rows; kNoBookmark when
    // nothing is picked (always with picking off).
    data::Bookmark pickedRow() const { return m_pick; }
    // Drops the pick and its highlight.
    void dropPick();
    // Picks the current row, as the person's click on it would (a window that
    // takes the row it stands on as picked); nothing without a current row.
    void pickCurrentRow() { pickCurrent(); }

    // What the Delete key does: deletes the selected rows (or the current
    // one) from the recordset and the database at once.
    bool deleteSelectedRows();
    // A grid that deletes stored rows asks before the person's Delete key
    // takes one: with an action set, the key runs it (the window's delete
    // button, which asks the window's own question and deletes); without,
    // the grid asks "Delete the Current Record" (Yes, No) and deletes the
    // selected rows on Yes.
    void setDeleteKeyAction(std::function<void()> action) { m_deleteKeyAction = std::move(action); }
    static const QString kDeleteQuestion;

    // Whether a cell editor is open, and: writes its text into the cell and
    // closes it.
    using QTableView::edit;
    bool isEditingCell() const { return state() == EditingState; }
    void finishEditing();
    // Writes the cell being typed into its row before the grid or its rows
    // leave that row: a text the row refuses is said and the cell stays open
    // with it (false); written or nothing typed, true. What becomes of a
    // typed cell otherwise is the grid's delegate's (CellTyping).
    bool writeTypedCell();
    // Marks a window's button whose action drops what was typed (Cancel,
    // Close, Refresh): a press on it that takes the focus from a typed cell
    // closes the cell without writing it, and the button goes on to act. A
    // button given an
    // action that keeps the typing is unmarked (drops false).
    static void markDropsTyping(QWidget* button, bool drops = true);
    // Closes the cell being typed without writing it.
    void dropTypedCell();

    QString lastError() const { return m_error; }
    RecordsetModel* recordsetModel() const { return m_model; }

signals:
    void click();
    void dblClick();
    // The current cell moved to another row or column.
    void rowColChange();
    // A typed cell was written into its row.
    void afterColUpdate();
    // Rows were deleted through the grid.
    void afterDelete();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The reader is told of the current cell only while the grid has the
    // focus, not as the grid follows a move the window made.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followRecordset();
    // The highlight on the row shown, while its leave is judged or after a refusal.
    void highlightRowShown();
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void report(const QString& description);
    // The view's columns were made again (rows bound or read again, other
    // columns shown): their widths, the pick and the current cell.
    void shownReset();
    // Each shown column's width, from its settings.
    void applyWidths();
    // A shown column (by its view index) without a width of its own: the
    // default, or its caption's width.
    int defaultWidth(int viewColumn) const;
    RecordsetModel* m_model;  // the bound rows, every column
    ShownColumns* m_shown;    // the view's model: the shown columns
    CellTyping* m_typing;  // what becomes of a typed cell
    // A click or key of the person's made the row under it the pick.
    void pickCurrent();
    // The pick made again after the rows were read, by its key; or, the rows
    // not read again, shown again.
    void pickAgainByKey();
    // The pick key's columns (empty when one is missing), and their values on a row.
    QList<int> pickedKeyColumns() const;
    QVariantList keyOf(const QList<int>& columns, int row) const;
    // The person's Delete key: the question, then the delete.
    void deleteAsked();
    bool m_allowDelete = false;
    std::function<void()> m_deleteKeyAction;
    bool m_picking = false;
    data::Bookmark m_pick = data::kNoBookmark;
    QStringList m_pickKey;  // the columns naming a row; empty: none
    QVariantList m_pickedKey; // the picked row's key values while it is picked
    bool m_syncing = false;
    bool m_pressedOnCell = false;
    bool m_leaveRefused = false; // the current row could not be left
    bool m_movesKeepChanges = false;
    QString m_error;
    QMetaObject::Connection m_currentConn;
};

} // namespace vh::bind
