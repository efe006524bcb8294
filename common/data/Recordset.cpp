/*
 * Runs a query and holds its whole result in memory. Opening analyses the SQL, prepares and binds
 * the statement, then steps it to the end; each row's cells go into m_store, while m_rows keeps a
 * small entry with the cells' place and a bookmark. A row being changed has an Edit in m_edits
 * under its bookmark, and value reads take that before the stored cells. A requery goes the same
 * way again with the statement already prepared. Failures leave their text in m_error, and a
 * failed read leaves no rows.
 */
#include "common/data/Recordset.h"
#include "common/data/RecordsetRows.h"

#include "common/data/StoredValue.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

// The row cache: opening a query, reading its rows into the row store and
// reading them again, and the values of the rows read.
namespace vh::data {

Recordset::Recordset(QObject* parent)
    : QObject(parent)
{
}

Recordset::~Recordset()
{
    // Letting go of the connection is a use of it: checked before its statement goes.
    if (m_conn)
        m_conn->detach(this);
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

// The old statement belongs to the old connection, so it is finalized before m_conn moves on. This
// keeps the rule that close() relies on: while m_stmt is set, m_conn is set too.
void Recordset::setConnection(Connection* c)
{
    if (m_conn == c)
        return;
    if (m_conn && m_conn->isOpen())
        m_conn->usable(); // letting go of it is a use: checked before its statement goes
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    if (m_conn)
        m_conn->detach(this);
    m_conn = c;
    if (m_conn)
        m_conn->attach(this);
}

// Leaves the recordset closed and without a connection. It does not call detach(), and because
// m_conn is null afterwards the destructor does not either.
void Recordset::connectionClosed()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_conn = nullptr;
    clearRows();
    m_open = false;
}

void Recordset::declareKind(const QString& column, ColumnKind kind) { m_declared.insert(column.toLower(), kind); }

// The result is always false, so a caller can record the message and return in one statement.
bool Recordset::fail(const QString& message)
{
    m_error = message;
    return false;
}

// Also clears the previous error, so a text found after the call comes from this operation.
bool Recordset::requireOpen()
{
    m_error.clear();
    return m_open || fail(QStringLiteral("The recordset is not open."));
}

bool Recordset::requireScrollable()
{
    return m_mode != CursorMode::ForwardOnly
        || fail(QStringLiteral("This list can only move forward, one record at a time."));
}

// The old rows and statement go first, while m_conn is still the connection they came from. The
// parameters are kept for a later requery() without arguments.
bool Recordset::open(Connection& connection, const QString& sql, const QVariantList& params, CursorMode mode)
{
    close();
    m_error.clear();
    if (connection.isOpen() && !connection.usable())
        return fail(connection.lastError());
    setConnection(&connection);
    m_sql = sql;
    m_mode = mode;
    m_params = params;
    if (!connection.isOpen())
        return fail(QStringLiteral("The database is not open."));
    if (!analyse(sql)) {
        m_cols.clear();
        m_indexByName.clear();
        m_tables.clear();
        return false;
    }
    m_open = true;
    // Child rows keep following this recordset, now on this connection.
    for (const ChildLink& link : m_children) {
        link.rs->setConnection(&connection);
        link.rs->m_open = true;
    }
    if (!prepareAndRead(params)) {
        m_open = false;
        return false;
    }
    emit rowsChanged();
    emitCurrent();
    return true;
}

// The connection, columns and parameters stay; only the statement and the rows go.
void Recordset::close()
{
    if (m_stmt) {
        if (m_conn->isOpen())
            m_conn->usable();
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    clearRows();
    m_open = false;
}

// m_nextBookmark is not reset here, so the rows read next get other bookmarks than the rows
// dropped.
void Recordset::clearRows()
{
    m_readStamp = {};
    // Every row read costs one of these besides its cells: 100,000 rows take 1.6 MB.
    static_assert(sizeof(Row) == 16);
    // Every row and its storage is given back before new rows are read.
    decltype(m_rows)().swap(m_rows);
    m_edits.clear();
    m_store.clear();
    m_pos = -1;
    m_onDeleted = false;
    m_pending = 0;
    m_beforeAdd = kNoBookmark;
}

// Slots from columnCount() upward are the hidden rowids, which have no entry in m_cols and are
// read as Long.
QVariant Recordset::cellValue(const Row& r, int slot) const
{
    if (const Edit* e = editOf(r))
        return e->values[size_t(slot)];
    if (r.at == Row::kNotStored)
        return QVariant();
    const ColumnKind kind = slot < columnCount() ? m_cols[size_t(slot)].kind : ColumnKind::Long;
    return cellToValue(m_store.cell(r.at, slot), kind);
}

// The rowid in the query's first table. 0 stands for none: no current row, no rowid in the query,
// or a row not stored yet.
qint64 Recordset::rowId() const
{
    if (!hasCurrent() || m_tables.empty() || m_tables.front().rowidSlot < 0)
        return 0;
    const Row& r = m_rows[size_t(m_pos)];
    if (r.at == Row::kNotStored)
        return 0;
    return cellValue(r, m_tables.front().rowidSlot).toLongLong();
}

// The lookup is not checked, so the edited flag must be set exactly when m_edits has an entry for
// the bookmark; startEdit() and dropEdit() change both together.
Recordset::Edit* Recordset::editOf(const Row& r) const
{
    return r.edited ? m_edits.find(r.bookmark)->second.get() : nullptr;
}

EditState Recordset::stateOf(const Row& r) const
{
    const Edit* e = editOf(r);
    return e ? e->state : EditState::None;
}

// Any earlier edit of the row is replaced by an empty one. The Edit is allocated on its own, so
// the reference stays good when m_edits grows.
Recordset::Edit& Recordset::startEdit(Row& r)
{
    std::unique_ptr<Edit>& e = m_edits[r.bookmark];
    e = std::make_unique<Edit>();
    r.edited = 1;
    return *e;
}

void Recordset::dropEdit(Row& r)
{
    if (r.edited)
        m_edits.erase(r.bookmark);
    r.edited = 0;
}

// Gives the row as stored, passing over any edit, with the hidden rowids last: three columns and
// one rowid make four values. A row not stored gives as many invalid values.
std::vector<QVariant> Recordset::decodeRow(const Row& r) const
{
    const int total = columnCount() + m_hidden;
    std::vector<QVariant> out(static_cast<size_t>(total));
    if (r.at == Row::kNotStored)
        return out;
    std::vector<StoredCell> cells(static_cast<size_t>(total));
    m_store.cells(r.at, total, cells.data());
    for (int i = 0; i < total; ++i)
        out[size_t(i)] = cellToValue(cells[size_t(i)], i < columnCount() ? m_cols[size_t(i)].kind : ColumnKind::Long);
    return out;
}


bool Recordset::prepareAndRead(const QVariantList& params)
{
    clearRows();
    if (!m_conn || !m_conn->usable())
        return fail(m_conn ? m_conn->lastError() : QStringLiteral("The database is not open."));
    if (!m_stmt) {
        QByteArray u = m_execSql.toUtf8();
        int rc = sqlite3_prepare_v2(m_conn->handle(), u.constData(), int(u.size()), &m_stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return fail(m_conn->describe(rc, Operation::Read));
        }
    }
    // SQLite refuses to bind to a statement that is still running, and a reset alone keeps the old
    // bindings; clearing them makes a parameter not given NULL.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    for (int i = 0; i < params.size(); ++i)
        bindValue(m_stmt, i + 1, params[i]);
    // Taken before the rows are read: a write that lands while they are read makes a
    // later stamp differ.
    m_readStamp = m_conn->changeStamp();
    // Forward-only lists are read whole too, so no read lock outlives the open and
    // other windows can write at once; they only refuse to move back or be changed.
    if (readAll())
        return true;
    m_readStamp = {};
    return false;
}

// Two unknown stamps would compare equal, so known() is asked first. Pending changes also count as
// a difference.
bool Recordset::unchangedSinceRead() const
{
    return m_open && m_conn && m_readStamp.known() && m_pending == 0 && m_conn->changeStamp() == m_readStamp;
}

// Appends the next row to the store; false means the end or a failure, told apart by m_error. The
// statement yields the hidden rowids first, but they are stored after the columns: with one rowid
// and three columns, statement column 0 goes to slot 3 and columns 1 to 3 to slots 0 to 2.
bool Recordset::readOne(Row& row)
{
    int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            m_error = m_conn->describe(sqlite3_extended_errcode(m_conn->handle()), Operation::Read);
        // Ends the run, so the statement holds no read lock once the rows are in.
        sqlite3_reset(m_stmt);
        return false;
    }
    const int n = int(m_cols.size());
    m_scratch.resize(size_t(n + m_hidden));
    storedCells(m_stmt, m_hidden, n, m_scratch.data());
    for (int k = 0; k < m_hidden; ++k) {
        StoredCell& id = m_scratch[size_t(n + k)];
        id.type = StoredCell::Integer;
        // A NULL rowid, as an outer join can give, is read as 0, which rowId() also uses for none.
        id.integer = sqlite3_column_int64(m_stmt, k);
    }
    row.at = m_store.append(m_scratch.data(), n + m_hidden);
    if (m_readWatch)
        m_readWatch(m_scratch.data());
    row.bookmark = m_nextBookmark++;
    return true;
}

bool Recordset::readAll()
{
    m_error.clear();
    // Each row read straight into its place at the end of the list, not made
    // aside and copied in whole (which waits on its just-written parts).
    while (readOne(m_rows.emplace_back())) {
    }
    // The last entry was added for the step that found no row: two rows read make three entries,
    // and this removes the third.
    m_rows.pop_back();
    if (!m_error.isEmpty()) {
        clearRows();
        return false;
    }
    m_pos = m_rows.empty() ? -1 : 0;
    return true;
}

bool Recordset::requery() { return requery(m_params); }

// A child's parent value is bound after its own parameters. It is added to a copy, so m_params
// does not grow with each requery. The signals go out on failure too, since the old rows are gone
// by then.
bool Recordset::requery(const QVariantList& params)
{
    if (!requireOpen())
        return false;
    m_params = params;
    QVariantList p = params;
    if (m_parentRs)
        p << m_parentValue;
    if (!prepareAndRead(p)) {
        emit rowsChanged();
        emitCurrent();
        return false;
    }
    emit rowsChanged();
    emitCurrent();
    return true;
}

// Finds the record again by rowid, since positions and bookmarks change with the read. If it had
// no rowid or is no longer in the result, the first row stays current.
bool Recordset::requeryStayingOnRecord()
{
    const qint64 key = rowId();
    if (!requery())
        return false;
    if (key == 0)
        return true;
    const int slot = m_tables.empty() ? -1 : m_tables.front().rowidSlot;
    for (int i = 0; slot >= 0 && i < int(m_rows.size()); ++i)
        if (cellValue(m_rows[size_t(i)], slot).toLongLong() == key)
            return moveTo(i);
    return true;
}

// --- values ----------------------------------------------------------------

QVariant Recordset::value(int column) const
{
    if (!hasCurrent() || column < 0 || column >= columnCount())
        return QVariant();
    return cellValue(m_rows[size_t(m_pos)], column);
}

QVariant Recordset::value(const QString& column) const { return value(columnIndex(column)); }

QVariant Recordset::valueAt(int index, int column) const
{
    if (index < 0 || index >= int(m_rows.size()) || column < 0 || column >= columnCount())
        return QVariant();
    return cellValue(m_rows[size_t(index)], column);
}

// The cell as last stored: a changed row still gives its old value here, and a new row an empty
// cell.
StoredCell Recordset::storedAt(int index, int column) const
{
    if (index < 0 || index >= int(m_rows.size()) || column < 0 || column >= columnCount())
        return StoredCell();
    const Row& r = m_rows[size_t(index)];
    return r.at == Row::kNotStored || stateOf(r) == EditState::New ? StoredCell() : m_store.cell(r.at, column);
}

// The caller provides room for one cell per requested column, and column numbers are not checked
// here. A row that cannot be read fills all of them with empty cells.
void Recordset::storedCellsAt(int index, const std::vector<int>& columns, StoredCell* cells) const
{
    const int n = int(columns.size());
    const Row* r = index >= 0 && index < int(m_rows.size()) ? &m_rows[size_t(index)] : nullptr;
    if (!r || r->at == Row::kNotStored || stateOf(*r) == EditState::New) {
        std::fill(cells, cells + n, StoredCell());
        return;
    }
    m_store.cells(r->at, columns.data(), n, cells);
}

} // namespace vh::data
