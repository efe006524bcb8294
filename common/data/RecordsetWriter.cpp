/*
 * Turns values set on cached rows into INSERT, UPDATE and DELETE statements on the base tables.
 * Setting a value or adding a row opens an edit in memory, counted in m_pending; saving passes row
 * indexes to storePending, which writes them inside one begin and commit. Cells read back wait in
 * a map keyed by row index and enter the cache only after the commit, so a failed save leaves rows
 * and edits as they were. Within a row the order is row rules, write, store rules, read back.
 */
#include "common/data/Recordset.h"
#include "common/data/RowRules.h"
#include "common/data/RecordsetRows.h"

#include "common/data/NumberBounds.h"
#include "common/data/StoreRules.h"
#include "common/data/StoredValue.h"

#include <sqlite3.h>

#include <algorithm>

// The row writer: a row's pending changes, stored with the optimistic check
// and the tables' store rules, then read back; cancels and deletes.
namespace vh::data {

// The word in what completes the message, as in "to save"; the open check comes first so that a
// closed list gets its own message.
bool Recordset::requireCurrent(const char* what)
{
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (!hasCurrent())
        return fail(QStringLiteral("There is no current record to %1.").arg(QLatin1String(what)));
    return true;
}

// Does not test whether the recordset is open, so callers check that first.
bool Recordset::requireWritable()
{
    if (m_mode == CursorMode::ForwardOnly)
        return fail(QStringLiteral("This list is read-only."));
    if (!m_updatable || m_tables.empty())
        return fail(QStringLiteral("This list is read-only: its rows cannot be changed."));
    return true;
}

bool Recordset::setValue(int column, const QVariant& value)
{
    m_error.clear();
    if (!requireCurrent("change"))
        return false;
    return setValueAt(m_pos, column, value);
}

bool Recordset::setValue(const QString& column, const QVariant& value)
{
    int c = columnIndex(column);
    if (c < 0)
        return fail(QStringLiteral("The list has no field named '%1'.").arg(column));
    return setValue(c, value);
}

// Changes only the row's edit in memory. Every refusal comes before the edit is started, so a
// rejected value leaves a clean row without pending changes.
bool Recordset::setValueAt(int index, int column, const QVariant& value)
{
    if (!requireOpen() || !requireWritable())
        return false;
    if (index < 0 || index >= int(m_rows.size()))
        return fail(QStringLiteral("There is no current record to change."));
    if (column < 0 || column >= columnCount())
        return fail(QStringLiteral("The list has no such field."));
    const Column& col = m_cols[size_t(column)];
    if (col.computed)
        return fail(QStringLiteral("The field '%1' is computed and cannot be changed.").arg(col.name));
    if (col.autoNumber)
        return fail(QStringLiteral("The field '%1' is numbered by the database and cannot be changed.").arg(col.name));
    // A column without a base table has no place an UPDATE could write to.
    if (col.table < 0)
        return fail(QStringLiteral("The field '%1' cannot be changed in this list.").arg(col.name));
    QVariant converted;
    QString error;
    if (!convertForColumn(column, value, &converted, &error))
        return fail(error);
    Row& r = m_rows[size_t(index)];
    Edit* e = editOf(r);
    // The first change decodes the stored cells once into both copies. original then stays as read
    // for the later check, while values takes the changes. Setting two fields of one row therefore
    // adds 1 to m_pending and sets two dirty flags.
    if (!e) {
        e = &startEdit(r);
        e->original = decodeRow(r);
        e->values = e->original;
        e->dirty.assign(e->values.size(), 0);
        e->state = EditState::Edited;
        ++m_pending;
    }
    e->values[size_t(column)] = converted;
    // Set even when the new value equals the old one: the column is still written, and
    // changedColumns sorts out real changes for the rules.
    e->dirty[size_t(column)] = 1;
    emit rowChanged(index);
    return true;
}

// Gives its message through error instead of fail, and starts no edit.
bool Recordset::convertForColumn(int column, const QVariant& in, QVariant* out, QString* error) const
{
    if (column < 0 || column >= columnCount()) {
        if (error)
            *error = QStringLiteral("The list has no such field.");
        return false;
    }
    const Column& col = m_cols[size_t(column)];
    return convertForWrite(col.kind, col.size, col.name, in, out, error, numberBounds(col.baseTable, col.baseColumn));
}

EditState Recordset::editState() const { return hasCurrent() ? stateOf(m_rows[size_t(m_pos)]) : EditState::None; }

// An index outside the list gives None, not an error.
EditState Recordset::editStateAt(int index) const
{
    return index >= 0 && index < int(m_rows.size()) ? stateOf(m_rows[size_t(index)]) : EditState::None;
}

// --- adding, storing, cancelling, deleting ----------------------------------

bool Recordset::addNew()
{
    if (!requireOpen() || !requireWritable())
        return false;
    // insertRow writes to table 0 alone, so a joined list has no single target for a new record.
    if (m_tables.size() != 1)
        return fail(QStringLiteral("New records cannot be added to a list drawn from several tables."));
    if (m_parentRs && !m_parentRs->hasCurrent())
        return fail(QStringLiteral("There is no current record above to add a record to."));
    Row r;
    r.bookmark = m_nextBookmark++;
    // The edit is filed under the bookmark, so it can be filled before the row joins m_rows, but
    // not before the bookmark is set.
    Edit& e = startEdit(r);
    // All cells start null, hidden rowids included: 5 visible columns and 1 hidden one give 6
    // cells.
    e.values.resize(size_t(columnCount() + m_hidden));
    e.original.resize(e.values.size());
    e.dirty.assign(e.values.size(), 0);
    e.state = EditState::New;
    // The link to the parent row is filled in and marked dirty, since insertRow leaves out cells
    // that are not dirty.
    if (m_parentRs && m_childColumn >= 0 && m_cols[size_t(m_childColumn)].table >= 0) {
        e.values[size_t(m_childColumn)] = m_parentValue;
        e.dirty[size_t(m_childColumn)] = 1;
    }
    // Must be taken before m_pos moves to the new row; cancelling the add returns to this
    // bookmark.
    m_beforeAdd = bookmark();
    m_rows.push_back(std::move(r));
    ++m_pending;
    m_pos = int(m_rows.size()) - 1;
    m_onDeleted = false;
    emit rowsChanged();
    emitCurrent();
    return true;
}

bool Recordset::update()
{
    m_error.clear();
    if (!requireCurrent("save"))
        return false;
    // Nothing pending counts as saved, and no transaction is started.
    if (stateOf(m_rows[size_t(m_pos)]) == EditState::None)
        return true;
    return storePending({m_pos});
}

// Stores all pending rows or none. If rows 2, 5 and 9 are edited and row 5 fails, row 2 is rolled
// back too and all three stay pending.
bool Recordset::updateBatch()
{
    if (!requireOpen())
        return false;
    std::vector<int> rows;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[size_t(i)].edited)
            rows.push_back(i);
    if (rows.empty())
        return true;
    return storePending(rows);
}

// Each index must belong to a row with an edit, because the code below uses the edit without
// testing for null.
bool Recordset::storePending(const std::vector<int>& indexes)
{
    if (!requireWritable())
        return false;
    if (!m_conn->begin())
        return fail(m_conn->lastError());
    QHash<int, CellRow> fill;
    for (int i : indexes) {
        if (!writeRow(i, &fill)) {
            // Copied before the rollback, so that the reason reported is that of the failed write.
            QString why = m_error;
            m_conn->rollback();
            return fail(why);
        }
    }
    if (!m_conn->commit()) {
        QString why = m_conn->lastError();
        m_conn->rollback();
        return fail(why);
    }
    const Bookmark current = bookmark();
    // A transaction still open after the commit above means that this save was nested in an outer
    // one.
    if (m_conn->inTransaction()) {
        // Stored only when the window's own transaction commits: if it is rolled back,
        // these rows become pending again with the values they had.
        struct Saved {
            Bookmark bookmark;
            RowStore::Ref at; // the row as read before this write
            std::vector<QVariant> values;
            std::vector<QVariant> original;
            std::vector<char> dirty;
            EditState state;
        };
        std::vector<Saved> saved;
        for (int i : indexes) {
            const Row& r = m_rows[size_t(i)];
            const Edit* e = editOf(r);
            // Must run before commitRow, which drops the edit and points the row at its new cells.
            saved.push_back({r.bookmark, r.at, e->values, e->original, e->dirty, e->state});
        }
        // The rollback may come after this recordset is gone; the guarded pointer is null then.
        QPointer<Recordset> self(this);
        m_conn->onRollback([self, saved = std::move(saved)]() {
            if (!self)
                return;
            for (const Saved& sv : saved) {
                // Found by bookmark, since indexes may have shifted since the save; a row no
                // longer in the list is skipped.
                int at = self->indexOfBookmark(sv.bookmark);
                if (at < 0)
                    continue;
                Row& r = self->m_rows[size_t(at)];
                // A row edited again since the save is already counted; its newer edit is replaced
                // by the saved one.
                if (!r.edited)
                    ++self->m_pending;
                r.at = sv.at;
                Edit& e = self->startEdit(r);
                e.values = sv.values;
                e.original = sv.original;
                e.dirty = sv.dirty;
                e.state = sv.state;
                emit self->rowChanged(at);
            }
        });
    }
    for (int i : indexes) {
        auto f = fill.constFind(i);
        commitRow(i, f == fill.constEnd() ? nullptr : &*f);
    }
    // Signals follow in a second loop, so a listener that reads other rows finds the whole batch
    // already in place.
    for (int i : indexes)
        emit rowChanged(i);
    // A stored row may have changed the key its children follow.
    if (current != kNoBookmark && !m_children.empty())
        refreshChildren();
    emit rowsWritten();
    return true;
}

// Ends a row's edit. Without stored cells the row falls back to the cells it already had, which is
// how cancelUpdate uses it.
void Recordset::commitRow(int index, const CellRow* stored)
{
    Row& r = m_rows[size_t(index)];
    if (r.edited)
        --m_pending;
    if (stored) {
        // The row as now stored replaces the one read; the old bytes stay unused
        // in the store until the rows are read again.
        std::vector<StoredCell> cells;
        cells.reserve(stored->size());
        // The views borrow the bytes held in *stored, which must live until append returns.
        for (const OwnedCell& c : *stored)
            cells.push_back(c.view());
        r.at = m_store.append(cells.data(), int(cells.size()));
    }
    dropEdit(r);
}

// Copies all cells of a stored row, hidden rowids included. A write then replaces only the cells
// of the tables it touched, and the full row can be appended again.
Recordset::CellRow Recordset::ownedCells(const Row& r) const
{
    const int total = columnCount() + m_hidden;
    std::vector<StoredCell> read(static_cast<size_t>(total));
    m_store.cells(r.at, total, read.data());
    CellRow cells;
    cells.reserve(size_t(total));
    for (const StoredCell& c : read)
        cells.push_back(OwnedCell::of(c));
    return cells;
}

// Writes one row and leaves its read-back cells in *fill. In a list joined from two tables with
// only a column of the second changed, the first table is neither checked, written nor read back.
bool Recordset::writeRow(int index, QHash<int, CellRow>* fill)
{
    Row& r = m_rows[size_t(index)];
    if (stateOf(r) == EditState::New)
        return insertRow(r, fill, index);
    CellRow cells = ownedCells(r);
    for (int t = 0; t < int(m_tables.size()); ++t) {
        bool touched = false;
        for (int c = 0; c < columnCount(); ++c)
            touched = touched || (m_cols[size_t(c)].table == t && editOf(r)->dirty[size_t(c)]);
        if (!touched)
            continue;
        const QStringList changed = changedColumns(r, t);
        if (!rowRulesPass(r, t, cellValue(r, m_tables[size_t(t)].rowidSlot).toLongLong(), changed))
            return false;
        if (!updateRowTable(r, t))
            return false;
        if (!applyRules(t, cellValue(r, m_tables[size_t(t)].rowidSlot).toLongLong(), &changed))
            return false;
        // Read back after the store rules, so figures they put into this row reach the cache as
        // well.
        if (!rereadRow(t, cellValue(r, m_tables[size_t(t)].rowidSlot).toLongLong(), &cells))
            return false;
    }
    fill->insert(index, std::move(cells));
    return true;
}

// Updates the row's record in table t only if that record still holds what was read.
bool Recordset::updateRowTable(Row& r, int t)
{
    const BaseTable& bt = m_tables[size_t(t)];
    const QVariant rowid = cellValue(r, bt.rowidSlot);
    // A null rowid means this row has no record in the table, as an outer join can give.
    if (rowid.isNull())
        return fail(QStringLiteral("The record cannot be found in the table '%1'.").arg(bt.name));
    const Edit& e = *editOf(r);
    QStringList sets, checks;
    QVariantList params, checkParams;
    // All the table's columns in the list join the check, not just the dirty ones. With Name
    // changed from 'A' to 'B' and Qty read as 5, the statement sets Name to 'B' where the rowid
    // matches, Name is still 'A' and Qty is still 5.
    for (int c = 0; c < columnCount(); ++c) {
        const Column& col = m_cols[size_t(c)];
        if (col.table != t)
            continue;
        if (e.dirty[size_t(c)]) {
            sets << QStringLiteral("%1 = ?").arg(quoted(col.baseColumn));
            params << e.values[size_t(c)];
        }
        // The optimistic check: the stored row must still hold what was read.
        const QVariant& orig = e.original[size_t(c)];
        // Any nonzero number is a yes, so 1 and -1 match. IS lets null match null, which = would
        // not, and COLLATE BINARY keeps 'a' and 'A' apart even in a column that ignores case.
        if (col.kind == ColumnKind::YesNo)
            checks << QStringLiteral("(%1 <> 0) IS (? <> 0)").arg(quoted(col.baseColumn));
        else
            checks << QStringLiteral("%1 IS ? COLLATE BINARY").arg(quoted(col.baseColumn));
        checkParams << orig;
    }
    const QString byRowid = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(bt.name), sets.join(QStringLiteral(", ")));
    params << rowid;
    QString sql = byRowid;
    if (!checks.isEmpty())
        sql += QStringLiteral(" AND ") + checks.join(QStringLiteral(" AND "));
    // Kept without the check values for the second attempt below. The order of params must follow
    // the question marks: new values, rowid, then check values.
    const QVariantList setParams = params;
    params << checkParams;
    if (!m_conn->exec(sql, params, Operation::Update))
        return fail(m_conn->lastError());
    // No row matched: the record is gone, holds other values, or holds the same values in another
    // stored form. The next query and storedAsRead tell these apart.
    if (m_conn->changes() == 0) {
        auto exists = m_conn->scalar(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quoted(bt.name)), {rowid});
        // An empty optional is a failed query; an invalid value inside it means that no record has
        // this rowid.
        if (!exists)
            return fail(m_conn->lastError());
        if (exists->isValid() && storedAsRead(r, t)) {
            // What another program stored in a form of its own (text that is not valid
            // UTF-8, a real number as money, a date with a 'T') reads as it did before:
            // unchanged. The update above already holds the write lock, so nothing can
            // come between this check and the write.
            if (!m_conn->exec(byRowid, setParams, Operation::Update))
                return fail(m_conn->lastError());
            if (m_conn->changes() == 1)
                return true;
        }
        if (exists->isValid())
            return fail(QStringLiteral("The record was changed by another user or window since it was read, "
                                       "so your changes were not saved. Refresh to see the stored record, "
                                       "then make your changes again."));
        return fail(QStringLiteral("The record was deleted by another user or window since it was read, "
                                   "so your changes were not saved."));
    }
    return true;
}

// Reads the current row again from all its tables. It works on a copy of the cells, so a failure
// midway leaves the cached row unchanged.
bool Recordset::resync()
{
    if (!requireOpen())
        return false;
    if (!hasCurrent())
        return fail(QStringLiteral("There is no current record."));
    Row& r = m_rows[size_t(m_pos)];
    if (r.edited)
        return fail(QStringLiteral("The record has changes that are not saved yet."));
    CellRow cells = ownedCells(r);
    for (int t = 0; t < int(m_tables.size()); ++t)
        if (!rereadRow(t, cellValue(r, m_tables[size_t(t)].rowidSlot).toLongLong(), &cells))
            return false;
    commitRow(m_pos, &cells);
    emit rowChanged(m_pos);
    return true;
}

// Compares decoded values rather than stored bytes, and only in table t's columns.
bool Recordset::storedAsRead(const Row& r, int t)
{
    CellRow stored(static_cast<size_t>(columnCount() + m_hidden));
    if (!rereadRow(t, cellValue(r, m_tables[size_t(t)].rowidSlot).toLongLong(), &stored))
        return false;
    for (int c = 0; c < columnCount(); ++c) {
        if (m_cols[size_t(c)].table != t)
            continue;
        const QVariant now = cellToValue(stored[size_t(c)].view(), m_cols[size_t(c)].kind);
        const QVariant& then = editOf(r)->original[size_t(c)];
        // Types are compared too, because QVariant may find an integer 5 equal to a double 5.0.
        if (now.isNull() != then.isNull() || (!now.isNull() && (now.typeId() != then.typeId() || now != then)))
            return false;
    }
    return true;
}

// Inserts only dirty cells that are not null, so columns left out get the table's own defaults;
// the read-back then shows these in the list.
bool Recordset::insertRow(Row& r, QHash<int, CellRow>* fill, int index)
{
    const int t = 0;
    const BaseTable& bt = m_tables[size_t(t)];
    QStringList names, marks;
    QVariantList params;
    const Edit& e = *editOf(r);
    const std::vector<QVariant>& values = e.values;
    for (int c = 0; c < columnCount(); ++c) {
        const Column& col = m_cols[size_t(c)];
        if (col.table != t || !e.dirty[size_t(c)] || values[size_t(c)].isNull())
            continue;
        // A base column may appear twice in the list but is named only once in the INSERT; the
        // first filled cell wins.
        bool duplicate = false;
        for (const QString& n : names)
            duplicate = duplicate || n.compare(quoted(col.baseColumn), Qt::CaseInsensitive) == 0;
        if (duplicate)
            continue;
        names << quoted(col.baseColumn);
        marks << QStringLiteral("?");
        params << values[size_t(c)];
    }
    if (!rowRulesPass(r, t, 0, {}))
        return false;
    QString sql = names.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(bt.name))
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(bt.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!m_conn->exec(sql, params, Operation::Insert))
        return fail(m_conn->lastError());
    // Taken before the store rules run, since an insert of theirs could change the connection's
    // last rowid.
    const qint64 rowid = m_conn->lastInsertRowId();
    if (!applyRules(t, rowid))
        return false;
    // A new row has values only in the columns of its table: all read back as stored.
    CellRow cells(values.size());
    if (!rereadRow(t, rowid, &cells))
        return false;
    // rereadRow fills visible columns only, so the hidden rowid is set here; later updates and
    // deletes find the record by it.
    cells[size_t(bt.rowidSlot)].type = StoredCell::Integer;
    cells[size_t(bt.rowidSlot)].integer = rowid;
    fill->insert(index, std::move(cells));
    return true;
}

// Asks the table's rules before the write. A rowid of 0 stands for a record not yet stored.
bool Recordset::rowRulesPass(const Row& r, int t, qint64 rowid, const QStringList& changed)
{
    const BaseTable& bt = m_tables[size_t(t)];
    const Edit& e = *editOf(r);
    // The recordset's own column of the table for a name, -1 when it has none.
    const auto columnOf = [this, t](const QString& name) {
        for (int c = 0; c < columnCount(); ++c)
            if (m_cols[size_t(c)].table == t && m_cols[size_t(c)].baseColumn.compare(name, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    // A row changed: what the write does not give is as stored, read once when a rule asks.
    std::unique_ptr<Recordset> stored;
    // The edit answers first, then the stored record. SELECT * also covers columns the list does
    // not show.
    const RowValues values = [&](const QString& name) -> QVariant {
        if (const int c = columnOf(name); c >= 0)
            return e.values[size_t(c)];
        if (rowid == 0)
            return {};
        if (!stored) {
            stored = std::make_unique<Recordset>();
            if (!stored->open(*m_conn, QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoted(bt.name)), {rowid},
                              CursorMode::ForwardOnly))
                return {};
        }
        return stored->hasCurrent() ? stored->value(name) : QVariant();
    };
    // For a new record only the list's own columns are known; a stored one can be asked for the
    // rest.
    const auto known = [&](const QString& name) { return rowid != 0 || columnOf(name) >= 0; };
    const QString refusal = refusalBeforeWrite(*m_conn, bt.name, values, rowid, changed, known);
    return refusal.isEmpty() || fail(refusal);
}

// The figures table t's rules derive from the row just written, stored with it.
bool Recordset::applyRules(int t, qint64 rowid, const QStringList* changed)
{
    QString error;
    if (!applyStoreRules(*m_conn, m_tables[size_t(t)].name, rowid, &error, changed))
        return fail(error);
    return true;
}

// The columns of table t whose values the row's edit changes from those read
// (a value typed again as it was is no change).
QStringList Recordset::changedColumns(const Row& r, int t) const
{
    QStringList changed;
    const Edit& e = *editOf(r);
    for (int c = 0; c < columnCount(); ++c) {
        const Column& col = m_cols[size_t(c)];
        if (col.table != t || !e.dirty[size_t(c)])
            continue;
        // Null against a value is a change; the number 5 against the text "5" is not, since the
        // types differ and the texts agree.
        const QVariant& now = e.values[size_t(c)];
        const QVariant& then = e.original[size_t(c)];
        // Values of one kind compare as that kind (two amounts of money have
        // no text form, so their texts would always match); only values of
        // different kinds compare by their texts.
        const bool same = now.isNull() == then.isNull() &&
                          (now.isNull() || now == then ||
                           (now.metaType() != then.metaType() && now.toString() == then.toString()));
        if (!same)
            changed << col.baseColumn;
    }
    return changed;
}

// Reads the stored cells of table t's columns back into their places in *cells.
bool Recordset::rereadRow(int t, qint64 rowid, CellRow* cells)
{
    const BaseTable& bt = m_tables[size_t(t)];
    QStringList names;
    std::vector<int> places;
    for (int c = 0; c < columnCount(); ++c) {
        if (m_cols[size_t(c)].table == t) {
            names << quoted(m_cols[size_t(c)].baseColumn);
            // Maps result positions to list columns: if the table owns columns 1 and 4, result 0
            // goes to cell 1 and result 1 to cell 4.
            places.push_back(c);
        }
    }
    if (names.isEmpty())
        return true;
    Statement st(*m_conn, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(QStringLiteral(", ")), quoted(bt.name)));
    if (!st.isValid() || !st.bind({qlonglong(rowid)}))
        return fail(m_conn->lastError());
    if (!st.next())
        return fail(st.failed() ? m_conn->lastError()
                                : QStringLiteral("The stored record could not be read back from '%1'.").arg(bt.name));
    // The bytes are copied because SQLite's pointers end with the next step or the end of the
    // statement.
    for (int i = 0; i < int(places.size()); ++i)
        (*cells)[size_t(places[size_t(i)])] = OwnedCell::of(storedCell(st.handle(), i));
    return true;
}

bool Recordset::cancelUpdate()
{
    if (!requireOpen())
        return false;
    if (!hasCurrent())
        return true;
    Row& r = m_rows[size_t(m_pos)];
    if (stateOf(r) == EditState::None)
        return true;
    if (stateOf(r) == EditState::Edited) {
        commitRow(m_pos);
        emit rowChanged(m_pos);
        emitCurrent();
        return true;
    }
    // A new row: remove it and go back to where the list was before the add.
    --m_pending;
    // Must precede the erase, after which r no longer refers to this row.
    dropEdit(r);
    m_rows.erase(m_rows.begin() + m_pos);
    // Looked up after the erase, when indexes are final. If that row is gone, the first row
    // becomes current, or -1 in an empty list.
    int back = indexOfBookmark(m_beforeAdd);
    m_pos = back >= 0 ? back : (m_rows.empty() ? -1 : 0);
    m_onDeleted = false;
    emit rowsChanged();
    emitCurrent();
    return true;
}

bool Recordset::cancelBatch()
{
    if (!requireOpen())
        return false;
    if (m_pending == 0)
        return true;
    const Bookmark current = bookmark();
    // New rows go while m_edits still holds their state; after the clear they could not be told
    // from stored rows.
    std::erase_if(m_rows, [this](const Row& r) { return stateOf(r) == EditState::New; });
    for (Row& r : m_rows)
        r.edited = 0;
    m_edits.clear();
    m_pending = 0;
    // If the current row was itself a new one, its bookmark is gone and the row from before the
    // add is tried.
    int at = indexOfBookmark(current);
    if (at < 0)
        at = indexOfBookmark(m_beforeAdd);
    m_pos = at >= 0 ? at : (m_rows.empty() ? -1 : 0);
    m_onDeleted = false;
    emit rowsChanged();
    emitCurrent();
    return true;
}

// Deletes at once, by rowid alone and without comparing values; unsaved changes of the row go with
// it. A new row is just dropped from the list.
bool Recordset::del()
{
    m_error.clear();
    if (!requireCurrent("delete"))
        return false;
    if (!requireWritable())
        return false;
    Row& r = m_rows[size_t(m_pos)];
    const bool stored = stateOf(r) != EditState::New;
    if (stored) {
        if (m_tables.size() != 1)
            return fail(QStringLiteral("Records cannot be deleted from a list drawn from several tables."));
        const BaseTable& bt = m_tables.front();
        const QVariant rowid = cellValue(r, bt.rowidSlot);
        if (!m_conn->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(bt.name)), {rowid},
                          Operation::Delete))
            return fail(m_conn->lastError());
        // The row still leaves the list, but the message makes the method return false at the end.
        if (m_conn->changes() == 0)
            m_error = QStringLiteral("The record had already been deleted by another user or window.");
    }
    if (r.edited)
        --m_pending;
    dropEdit(r);
    m_rows.erase(m_rows.begin() + m_pos);
    // m_pos keeps its number, which after the erase belongs to the following row, if there is one;
    // this flag records that the current row was deleted.
    m_onDeleted = true;
    emit rowsChanged();
    refreshChildren();
    if (stored)
        emit rowsWritten();
    return m_error.isEmpty();
}

} // namespace vh::data
