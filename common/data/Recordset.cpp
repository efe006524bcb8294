#include "common/data/Recordset.h"

#include "common/data/NumberBounds.h"
#include "common/data/StoreRules.h"
#include "common/data/StoredValue.h"

#include "common/text/Currency.h"
#include "common/text/Text.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace vh::data {

// A row's pending changes: every cell as it stands now, as read, and which changed.
// Cells are the visible columns, then one hidden rowid per base table.
struct Recordset::Edit {
    std::vector<QVariant> values;
    std::vector<QVariant> original;
    std::vector<char> dirty;
    EditState state = EditState::Edited;
};

// A row: its cells as stored lie in the row store; a row with pending changes has
// an entry in m_edits under its bookmark. Sixteen bytes, since a large list holds
// one per record.
struct Recordset::Row {
    static constexpr RowStore::Ref kNotStored = (RowStore::Ref(1) << 63) - 1;
    Bookmark bookmark = kNoBookmark;
    RowStore::Ref at : 63 = kNotStored; // kNotStored: a new row, not yet stored
    RowStore::Ref edited : 1 = 0;
};

// A stored cell that owns its bytes: a row read back after a write, on its way
// into the row store.
struct Recordset::OwnedCell {
    StoredCell::Type type = StoredCell::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;

    static OwnedCell of(const StoredCell& c)
    {
        OwnedCell o;
        o.type = c.type;
        o.integer = c.integer;
        o.real = c.real;
        if (c.type == StoredCell::Text || c.type == StoredCell::Blob)
            o.bytes = QByteArray(c.bytes, c.size);
        return o;
    }
    StoredCell view() const
    {
        StoredCell c;
        c.type = type;
        c.integer = integer;
        c.real = real;
        c.bytes = bytes.constData();
        c.size = int(bytes.size());
        return c;
    }
};

namespace {

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The query text without string literals, quoted names and comments, for keyword checks.
QString withoutLiterals(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    for (int i = 0; i < sql.size(); ++i) {
        QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            while (j < sql.size() && sql[j] != close)
                ++j;
            out += QLatin1Char(' ');
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            while (i < sql.size() && sql[i] != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? int(sql.size()) : j + 1;
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

// A letter, digit or underscore: what a name or keyword is made of.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Whether the keyword (in any case) stands at that place of the text as a
// whole word.
bool keywordAt(QStringView text, qsizetype at, QLatin1String keyword)
{
    const qsizetype end = at + keyword.size();
    if (at < 0 || end > text.size() || (at > 0 && isWordChar(text[at - 1])))
        return false;
    return text.mid(at, keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0 &&
           (end == text.size() || !isWordChar(text[end]));
}

// Where the select list starts: just after the leading SELECT keyword (after
// any blanks and comments before it); -1 when the text does not start with
// SELECT.
int selectListStart(const QString& sql)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && sql[i].isSpace())
            ++i;
        if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype eol = sql.indexOf(QLatin1Char('\n'), i);
            if (eol < 0)
                return -1;
            i = eol + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype close = sql.indexOf(QLatin1String("*/"), i + 2);
            if (close < 0)
                return -1;
            i = close + 2;
        } else {
            break;
        }
    }
    const QLatin1String select("SELECT");
    return keywordAt(sql, i, select) ? int(i + select.size()) : -1;
}

// Whether the text has a word that makes a query's rows other than its
// table's own: GROUP BY, DISTINCT, UNION, INTERSECT, EXCEPT or HAVING.
bool hasGroupingKeyword(QStringView text)
{
    static const QLatin1String words[] = {QLatin1String("DISTINCT"), QLatin1String("UNION"),
                                          QLatin1String("INTERSECT"), QLatin1String("EXCEPT"),
                                          QLatin1String("HAVING")};
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && isWordChar(text[end]))
            ++end;
        const QStringView word = text.mid(i, end - i);
        for (const QLatin1String k : words)
            if (word.compare(k, Qt::CaseInsensitive) == 0)
                return true;
        if (word.compare(QLatin1String("GROUP"), Qt::CaseInsensitive) == 0) {
            qsizetype by = end;
            while (by < n && text[by].isSpace())
                ++by;
            if (by > end && keywordAt(text, by, QLatin1String("BY")))
                return true;
        }
        i = end;
    }
    return false;
}

// The alias a query gives a table ("FROM Orders o", "JOIN Orders AS o"), if any.
QString tableAlias(const QString& sql, const QString& table)
{
    QRegularExpression re(QStringLiteral("\\b(?:FROM|JOIN)\\s+(?:\"%1\"|\\[%1\\]|`%1`|%1)\\s+(?:AS\\s+)?([A-Za-z_][A-Za-z0-9_]*)")
                              .arg(QRegularExpression::escape(table)),
                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords{"where", "order", "group", "inner", "left", "right", "cross", "join", "on",
                                      "limit", "natural", "full", "outer", "having", "union", "using", "window"};
    auto it = re.globalMatch(sql);
    while (it.hasNext()) {
        const QString alias = it.next().captured(1);
        if (!keywords.contains(alias.toLower()))
            return alias;
    }
    return QString();
}

bool isUpdatableQuery(const QString& sql)
{
    return selectListStart(sql) >= 0 && !hasGroupingKeyword(withoutLiterals(sql));
}

} // namespace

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

bool Recordset::fail(const QString& message)
{
    m_error = message;
    return false;
}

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

void Recordset::clearRows()
{
    m_readStamp = {};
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

QVariant Recordset::cellValue(const Row& r, int slot) const
{
    if (const Edit* e = editOf(r))
        return e->values[size_t(slot)];
    if (r.at == Row::kNotStored)
        return QVariant();
    const ColumnKind kind = slot < columnCount() ? m_cols[size_t(slot)].kind : ColumnKind::Long;
    return cellToValue(m_store.cell(r.at, slot), kind);
}

qint64 Recordset::rowId() const
{
    if (!hasCurrent() || m_tables.empty() || m_tables.front().rowidSlot < 0)
        return 0;
    const Row& r = m_rows[size_t(m_pos)];
    if (r.at == Row::kNotStored)
        return 0;
    return cellValue(r, m_tables.front().rowidSlot).toLongLong();
}

Recordset::Edit* Recordset::editOf(const Row& r) const
{
    return r.edited ? m_edits.find(r.bookmark)->second.get() : nullptr;
}

EditState Recordset::stateOf(const Row& r) const
{
    const Edit* e = editOf(r);
    return e ? e->state : EditState::None;
}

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

bool Recordset::analyse(const QString& sql)
{
    m_cols.clear();
    m_indexByName.clear();
    m_tables.clear();
    m_hidden = 0;
    m_updatable = m_mode == CursorMode::Static && isUpdatableQuery(sql);
    if (!m_conn->usable())
        return fail(m_conn->lastError());
    sqlite3* db = m_conn->handle();

    auto prepare = [&](const QString& text, sqlite3_stmt** out) {
        QByteArray u = text.toUtf8();
        return sqlite3_prepare_v2(db, u.constData(), int(u.size()), out, nullptr);
    };

    sqlite3_stmt* probe = nullptr;
    int rc = prepare(sql, &probe);
    if (rc != SQLITE_OK) {
        m_error = m_conn->describe(rc, Operation::Read);
        sqlite3_finalize(probe);
        return false;
    }
    if (!probe)
        return fail(QStringLiteral("The query is empty."));
    const int n = sqlite3_column_count(probe);
    QStringList tables;
    for (int i = 0; i < n; ++i) {
        Column c;
        c.name = QString::fromUtf8(sqlite3_column_name(probe, i));
        const char* decl = sqlite3_column_decltype(probe, i);
        const char* table = sqlite3_column_table_name(probe, i);
        const char* origin = sqlite3_column_origin_name(probe, i);
        c.kind = kindFromDeclaredType(decl ? QString::fromUtf8(decl) : QString(), &c.size);
        c.computed = !table || !origin;
        if (!c.computed) {
            c.baseTable = QString::fromUtf8(table);
            c.baseColumn = QString::fromUtf8(origin);
            bool seen = false;
            for (const QString& t : tables)
                seen = seen || t.compare(c.baseTable, Qt::CaseInsensitive) == 0;
            if (!seen)
                tables << c.baseTable;
        }
        auto d = m_declared.constFind(c.name.toLower());
        if (d != m_declared.constEnd())
            c.kind = *d;
        c.readOnly = true;
        m_cols.push_back(c);
    }
    sqlite3_finalize(probe);

    // Each table the columns come from gets a hidden rowid column, so rows can be
    // written back; a table the query names by an alias cannot, and stays read-only.
    QString exec = sql;
    if (m_updatable) {
        const int at = selectListStart(sql);
        QStringList injected;
        for (const QString& t : tables) {
            QString piece = QStringLiteral(" %1.rowid AS \"__rowid_%2\",").arg(quoted(t)).arg(injected.size());
            QString trial = sql.left(at) + injected.join(QString()) + piece + sql.mid(at);
            sqlite3_stmt* s = nullptr;
            bool ok = prepare(trial, &s) == SQLITE_OK && s;
            if (!ok) {
                // The query may name the table by an alias: "FROM Orders o", "JOIN Orders AS o".
                sqlite3_finalize(s);
                s = nullptr;
                QString alias = tableAlias(sql, t);
                if (!alias.isEmpty()) {
                    piece = QStringLiteral(" %1.rowid AS \"__rowid_%2\",").arg(quoted(alias)).arg(injected.size());
                    trial = sql.left(at) + injected.join(QString()) + piece + sql.mid(at);
                    ok = prepare(trial, &s) == SQLITE_OK && s;
                }
            }
            if (ok) {
                BaseTable bt;
                bt.name = t;
                bt.rowidSlot = n + int(m_tables.size());
                // Its autonumber: a single INTEGER PRIMARY KEY column.
                Statement info(*m_conn, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(t)));
                QStringList pk;
                QString pkType;
                while (info.next()) {
                    if (info.value(5).toInt() > 0) {
                        pk << info.value(1).toString();
                        pkType = info.value(2).toString();
                    }
                }
                if (pk.size() == 1 && pkType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    bt.autoColumn = pk.first();
                m_tables.push_back(bt);
                injected << piece;
            }
            sqlite3_finalize(s);
        }
        m_hidden = int(injected.size());
        exec = sql.left(at) + injected.join(QString()) + sql.mid(at);
        for (Column& c : m_cols) {
            if (c.computed)
                continue;
            for (int t = 0; t < int(m_tables.size()); ++t)
                if (m_tables[t].name.compare(c.baseTable, Qt::CaseInsensitive) == 0)
                    c.table = t;
            if (c.table < 0)
                continue;
            c.autoNumber = m_tables[c.table].autoColumn.compare(c.baseColumn, Qt::CaseInsensitive) == 0
                           && !m_tables[c.table].autoColumn.isEmpty();
            if (c.autoNumber)
                c.kind = ColumnKind::AutoNumber;
            c.readOnly = c.autoNumber;
        }
    }
    if (m_parentRs) {
        if (m_childColumn < 0)
            return fail(QStringLiteral("The related column of the child rows is not in their query."));
        exec = QStringLiteral("SELECT * FROM (%1) WHERE %2 = ?").arg(exec, quoted(m_cols[m_childColumn].name));
    }
    m_execSql = exec;
    return true;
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

bool Recordset::unchangedSinceRead() const
{
    return m_open && m_conn && m_readStamp.known() && m_pending == 0 && m_conn->changeStamp() == m_readStamp;
}

bool Recordset::readOne(Row& row)
{
    int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            m_error = m_conn->describe(sqlite3_extended_errcode(m_conn->handle()), Operation::Read);
        sqlite3_reset(m_stmt);
        return false;
    }
    const int n = int(m_cols.size());
    m_scratch.resize(size_t(n + m_hidden));
    storedCells(m_stmt, m_hidden, n, m_scratch.data());
    for (int k = 0; k < m_hidden; ++k) {
        StoredCell& id = m_scratch[size_t(n + k)];
        id.type = StoredCell::Integer;
        id.integer = sqlite3_column_int64(m_stmt, k);
    }
    row.at = m_store.append(m_scratch.data(), n + m_hidden);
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
    m_rows.pop_back();
    if (!m_error.isEmpty()) {
        clearRows();
        return false;
    }
    m_pos = m_rows.empty() ? -1 : 0;
    return true;
}

bool Recordset::requery() { return requery(m_params); }

bool Recordset::requery(const QVariantList& params)
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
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

// --- columns ---------------------------------------------------------------

QString Recordset::columnName(int c) const { return c >= 0 && c < columnCount() ? m_cols[size_t(c)].name : QString(); }

QStringList Recordset::columnNames() const
{
    QStringList out;
    for (const Column& c : m_cols)
        out << c.name;
    return out;
}

int Recordset::columnIndex(const QString& name) const
{
    auto known = m_indexByName.constFind(name);
    if (known != m_indexByName.constEnd())
        return *known;
    int found = -1;
    for (int i = 0; i < columnCount() && found < 0; ++i)
        if (m_cols[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            found = i;
    m_indexByName.insert(name, found);
    return found;
}

ColumnKind Recordset::columnKind(int c) const
{
    return c >= 0 && c < columnCount() ? m_cols[size_t(c)].kind : ColumnKind::Unknown;
}

int Recordset::columnSize(int c) const { return c >= 0 && c < columnCount() ? m_cols[size_t(c)].size : 0; }

bool Recordset::isReadOnly(int c) const
{
    return c < 0 || c >= columnCount() || m_cols[size_t(c)].readOnly || m_cols[size_t(c)].table < 0;
}

bool Recordset::isComputed(int c) const { return c >= 0 && c < columnCount() && m_cols[size_t(c)].computed; }

QString Recordset::baseTable(int c) const { return c >= 0 && c < columnCount() ? m_cols[size_t(c)].baseTable : QString(); }

QString Recordset::baseColumn(int c) const { return c >= 0 && c < columnCount() ? m_cols[size_t(c)].baseColumn : QString(); }

// --- position --------------------------------------------------------------

bool Recordset::bof() const
{
    return m_rows.empty() || m_pos < 0;
}

bool Recordset::eof() const
{
    return m_rows.empty() || m_pos >= int(m_rows.size());
}

bool Recordset::hasCurrent() const
{
    return m_open && !m_onDeleted && m_pos >= 0 && m_pos < int(m_rows.size());
}

int Recordset::recordCount() const
{
    if (m_mode == CursorMode::ForwardOnly)
        return -1;
    return int(m_rows.size());
}

int Recordset::currentIndex() const { return hasCurrent() ? m_pos : -1; }

int Recordset::absolutePosition() const
{
    if (!hasCurrent())
        return 0;
    return m_pos + 1;
}

bool Recordset::setAbsolutePosition(int position) { return moveTo(position - 1); }

void Recordset::emitCurrent()
{
    refreshChildren();
    emit currentChanged();
}

bool Recordset::moveTo(int index)
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (m_mode == CursorMode::ForwardOnly && index < m_pos)
        return fail(QStringLiteral("This list can only move forward, one record at a time."));
    if (index < 0 || index >= int(m_rows.size()))
        return fail(QStringLiteral("There is no record at position %1; the list holds %2 records.")
                        .arg(index + 1)
                        .arg(m_rows.size()));
    m_pos = index;
    m_onDeleted = false;
    emitCurrent();
    return true;
}

bool Recordset::moveFirst()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (m_rows.empty())
        return fail(QStringLiteral("There is no current record: the list is empty."));
    // A forward-only list may start over from its first record.
    m_pos = 0;
    m_onDeleted = false;
    emitCurrent();
    return true;
}

bool Recordset::moveLast()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (m_mode == CursorMode::ForwardOnly)
        return fail(QStringLiteral("This list can only move forward, one record at a time."));
    if (m_rows.empty())
        return fail(QStringLiteral("There is no current record: the list is empty."));
    return moveTo(int(m_rows.size()) - 1);
}

bool Recordset::moveNext()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (m_onDeleted) {
        m_onDeleted = false;
        emitCurrent();
        return true;
    }
    if (eof())
        return fail(QStringLiteral("There is no current record: the list is past its last record."));
    ++m_pos;
    emitCurrent();
    return true;
}

bool Recordset::movePrevious()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (m_mode == CursorMode::ForwardOnly)
        return fail(QStringLiteral("This list can only move forward, one record at a time."));
    if (m_onDeleted) {
        m_onDeleted = false;
        --m_pos;
        emitCurrent();
        return true;
    }
    if (bof())
        return fail(QStringLiteral("There is no current record: the list is before its first record."));
    --m_pos;
    emitCurrent();
    return true;
}

bool Recordset::move(int offset)
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (offset == 0) {
        if (!hasCurrent())
            return fail(QStringLiteral("There is no current record."));
        emitCurrent();
        return true;
    }
    if (m_mode == CursorMode::ForwardOnly) {
        if (offset < 0)
            return fail(QStringLiteral("This list can only move forward, one record at a time."));
        for (int i = 0; i < offset; ++i)
            if (!moveNext())
                return false;
        return true;
    }
    if ((offset > 0 && eof()) || (offset < 0 && bof()))
        return fail(QStringLiteral("There is no current record to move from."));
    int base = m_pos;
    if (m_onDeleted)
        base = offset > 0 ? m_pos - 1 : m_pos;
    long target = long(base) + offset;
    target = std::clamp(target, -1L, long(m_rows.size()));
    m_pos = int(target);
    m_onDeleted = false;
    emitCurrent();
    return true;
}

Bookmark Recordset::bookmark() const { return hasCurrent() ? m_rows[size_t(m_pos)].bookmark : kNoBookmark; }

Bookmark Recordset::bookmarkAt(int index) const
{
    return index >= 0 && index < int(m_rows.size()) ? m_rows[size_t(index)].bookmark : kNoBookmark;
}

int Recordset::indexOfBookmark(Bookmark b) const
{
    if (b == kNoBookmark || m_mode == CursorMode::ForwardOnly)
        return -1;
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), b,
                               [](const Row& r, Bookmark key) { return r.bookmark < key; });
    return it != m_rows.end() && it->bookmark == b ? int(it - m_rows.begin()) : -1;
}

bool Recordset::isValidBookmark(Bookmark b) const { return indexOfBookmark(b) >= 0; }

bool Recordset::moveToBookmark(Bookmark b)
{
    int i = indexOfBookmark(b);
    if (i < 0)
        return fail(QStringLiteral("The saved position is no longer valid: its record was deleted or the list was read again."));
    return moveTo(i);
}

bool Recordset::find(const QString& column, const QString& text, FindFrom from)
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    int c = columnIndex(column);
    if (c < 0)
        return fail(QStringLiteral("The list has no field named '%1'.").arg(column));
    if (m_mode == CursorMode::ForwardOnly)
        return fail(QStringLiteral("This list can only move forward, one record at a time."));
    int start = 0;
    if (from == FindFrom::Current)
        start = hasCurrent() ? m_pos : (m_onDeleted ? m_pos : 0);
    else if (from == FindFrom::Next)
        start = m_onDeleted ? m_pos : (hasCurrent() ? m_pos + 1 : 0);
    for (int i = std::max(start, 0); i < int(m_rows.size()); ++i) {
        const QVariant v = cellValue(m_rows[size_t(i)], c);
        if (v.isNull())
            continue;
        if (findText(v).contains(text, Qt::CaseInsensitive))
            return moveTo(i);
    }
    return false;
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

StoredCell Recordset::storedAt(int index, int column) const
{
    if (index < 0 || index >= int(m_rows.size()) || column < 0 || column >= columnCount())
        return StoredCell();
    const Row& r = m_rows[size_t(index)];
    return r.at == Row::kNotStored || stateOf(r) == EditState::New ? StoredCell() : m_store.cell(r.at, column);
}

void Recordset::storedRowAt(int index, std::vector<StoredCell>* cells) const
{
    cells->assign(size_t(columnCount()), StoredCell());
    if (index < 0 || index >= int(m_rows.size()))
        return;
    const Row& r = m_rows[size_t(index)];
    if (r.at == Row::kNotStored || stateOf(r) == EditState::New)
        return;
    // The hidden rowid cells lie after the columns: the first columnCount() are the row's.
    m_store.cells(r.at, columnCount(), cells->data());
}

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

QVariant Recordset::originalValue(int column) const
{
    if (!hasCurrent() || column < 0 || column >= columnCount())
        return QVariant();
    const Row& r = m_rows[size_t(m_pos)];
    if (stateOf(r) == EditState::Edited)
        return editOf(r)->original[size_t(column)];
    if (stateOf(r) == EditState::New)
        return QVariant();
    return cellValue(r, column);
}

bool Recordset::requireCurrent(const char* what)
{
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (!hasCurrent())
        return fail(QStringLiteral("There is no current record to %1.").arg(QLatin1String(what)));
    return true;
}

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

bool Recordset::setValueAt(int index, int column, const QVariant& value)
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (!requireWritable())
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
    if (col.table < 0)
        return fail(QStringLiteral("The field '%1' cannot be changed in this list.").arg(col.name));
    QVariant converted;
    QString error;
    if (!convertForWrite(col.kind, col.size, col.name, value, &converted, &error,
                         numberBounds(col.baseTable, col.baseColumn)))
        return fail(error);
    Row& r = m_rows[size_t(index)];
    Edit* e = editOf(r);
    if (!e) {
        e = &startEdit(r);
        e->original = decodeRow(r);
        e->values = e->original;
        e->dirty.assign(e->values.size(), 0);
        e->state = EditState::Edited;
        ++m_pending;
    }
    e->values[size_t(column)] = converted;
    e->dirty[size_t(column)] = 1;
    emit rowChanged(index);
    return true;
}

EditState Recordset::editState() const { return hasCurrent() ? stateOf(m_rows[size_t(m_pos)]) : EditState::None; }

EditState Recordset::editStateAt(int index) const
{
    return index >= 0 && index < int(m_rows.size()) ? stateOf(m_rows[size_t(index)]) : EditState::None;
}

// --- adding, storing, cancelling, deleting ----------------------------------

bool Recordset::addNew()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (!requireWritable())
        return false;
    if (m_tables.size() != 1)
        return fail(QStringLiteral("New records cannot be added to a list drawn from several tables."));
    if (m_parentRs && !m_parentRs->hasCurrent())
        return fail(QStringLiteral("There is no current record above to add a record to."));
    Row r;
    r.bookmark = m_nextBookmark++;
    Edit& e = startEdit(r);
    e.values.resize(size_t(columnCount() + m_hidden));
    e.original.resize(e.values.size());
    e.dirty.assign(e.values.size(), 0);
    e.state = EditState::New;
    if (m_parentRs && m_childColumn >= 0 && m_cols[size_t(m_childColumn)].table >= 0) {
        e.values[size_t(m_childColumn)] = m_parentValue;
        e.dirty[size_t(m_childColumn)] = 1;
    }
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
    if (stateOf(m_rows[size_t(m_pos)]) == EditState::None)
        return true;
    return storePending({m_pos});
}

bool Recordset::updateBatch()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    std::vector<int> rows;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[size_t(i)].edited)
            rows.push_back(i);
    if (rows.empty())
        return true;
    return storePending(rows);
}

bool Recordset::storePending(const std::vector<int>& indexes)
{
    if (!requireWritable())
        return false;
    if (!m_conn->begin())
        return fail(m_conn->lastError());
    QHash<int, CellRow> fill;
    for (int i : indexes) {
        if (!writeRow(i, &fill)) {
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
            saved.push_back({r.bookmark, r.at, e->values, e->original, e->dirty, e->state});
        }
        QPointer<Recordset> self(this);
        m_conn->onRollback([self, saved = std::move(saved)]() {
            if (!self)
                return;
            for (const Saved& sv : saved) {
                int at = self->indexOfBookmark(sv.bookmark);
                if (at < 0)
                    continue;
                Row& r = self->m_rows[size_t(at)];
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
    for (int i : indexes)
        emit rowChanged(i);
    // A stored row may have changed the key its children follow.
    if (current != kNoBookmark && !m_children.empty())
        refreshChildren();
    return true;
}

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
        for (const OwnedCell& c : *stored)
            cells.push_back(c.view());
        r.at = m_store.append(cells.data(), int(cells.size()));
    }
    dropEdit(r);
}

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
        if (!updateRowTable(r, t))
            return false;
        const QStringList changed = changedColumns(r, t);
        if (!applyRules(t, cellValue(r, m_tables[size_t(t)].rowidSlot).toLongLong(), &changed))
            return false;
        if (!rereadRow(t, cellValue(r, m_tables[size_t(t)].rowidSlot).toLongLong(), &cells))
            return false;
    }
    fill->insert(index, std::move(cells));
    return true;
}

bool Recordset::updateRowTable(Row& r, int t)
{
    const BaseTable& bt = m_tables[size_t(t)];
    const QVariant rowid = cellValue(r, bt.rowidSlot);
    if (rowid.isNull())
        return fail(QStringLiteral("The record cannot be found in the table '%1'.").arg(bt.name));
    const Edit& e = *editOf(r);
    QStringList sets, checks;
    QVariantList params, checkParams;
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
    const QVariantList setParams = params;
    params << checkParams;
    if (!m_conn->exec(sql, params, Operation::Update))
        return fail(m_conn->lastError());
    if (m_conn->changes() == 0) {
        auto exists = m_conn->scalar(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quoted(bt.name)), {rowid});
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

bool Recordset::resync()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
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
        if (now.isNull() != then.isNull() || (!now.isNull() && (now.typeId() != then.typeId() || now != then)))
            return false;
    }
    return true;
}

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
        bool duplicate = false;
        for (const QString& n : names)
            duplicate = duplicate || n.compare(quoted(col.baseColumn), Qt::CaseInsensitive) == 0;
        if (duplicate)
            continue;
        names << quoted(col.baseColumn);
        marks << QStringLiteral("?");
        params << values[size_t(c)];
    }
    QString sql = names.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(bt.name))
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(bt.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!m_conn->exec(sql, params, Operation::Insert))
        return fail(m_conn->lastError());
    const qint64 rowid = m_conn->lastInsertRowId();
    if (!applyRules(t, rowid))
        return false;
    // A new row has values only in the columns of its table: all read back as stored.
    CellRow cells(values.size());
    if (!rereadRow(t, rowid, &cells))
        return false;
    cells[size_t(bt.rowidSlot)].type = StoredCell::Integer;
    cells[size_t(bt.rowidSlot)].integer = rowid;
    fill->insert(index, std::move(cells));
    return true;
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
        const QVariant& now = e.values[size_t(c)];
        const QVariant& then = e.original[size_t(c)];
        const bool same = now.isNull() == then.isNull() &&
                          (now.isNull() || now == then || now.toString() == then.toString());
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
    for (int i = 0; i < int(places.size()); ++i)
        (*cells)[size_t(places[size_t(i)])] = OwnedCell::of(storedCell(st.handle(), i));
    return true;
}

bool Recordset::cancelUpdate()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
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
    dropEdit(r);
    m_rows.erase(m_rows.begin() + m_pos);
    int back = indexOfBookmark(m_beforeAdd);
    m_pos = back >= 0 ? back : (m_rows.empty() ? -1 : 0);
    m_onDeleted = false;
    emit rowsChanged();
    emitCurrent();
    return true;
}

bool Recordset::cancelBatch()
{
    m_error.clear();
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (m_pending == 0)
        return true;
    const Bookmark current = bookmark();
    std::erase_if(m_rows, [this](const Row& r) { return stateOf(r) == EditState::New; });
    for (Row& r : m_rows)
        r.edited = 0;
    m_edits.clear();
    m_pending = 0;
    int at = indexOfBookmark(current);
    if (at < 0)
        at = indexOfBookmark(m_beforeAdd);
    m_pos = at >= 0 ? at : (m_rows.empty() ? -1 : 0);
    m_onDeleted = false;
    emit rowsChanged();
    emitCurrent();
    return true;
}

bool Recordset::del()
{
    m_error.clear();
    if (!requireCurrent("delete"))
        return false;
    if (!requireWritable())
        return false;
    Row& r = m_rows[size_t(m_pos)];
    if (stateOf(r) != EditState::New) {
        if (m_tables.size() != 1)
            return fail(QStringLiteral("Records cannot be deleted from a list drawn from several tables."));
        const BaseTable& bt = m_tables.front();
        const QVariant rowid = cellValue(r, bt.rowidSlot);
        if (!m_conn->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(bt.name)), {rowid},
                          Operation::Delete))
            return fail(m_conn->lastError());
        if (m_conn->changes() == 0)
            m_error = QStringLiteral("The record had already been deleted by another user or window.");
    }
    if (r.edited)
        --m_pending;
    dropEdit(r);
    m_rows.erase(m_rows.begin() + m_pos);
    m_onDeleted = true;
    emit rowsChanged();
    refreshChildren();
    return m_error.isEmpty();
}

// --- parent and child rows --------------------------------------------------

Recordset* Recordset::addChild(const QString& name, const QString& childSql, const QString& parentColumn,
                               const QString& childColumn)
{
    m_error.clear();
    if (!m_open || m_mode != CursorMode::Static) {
        fail(QStringLiteral("Child rows need an open list of records above them."));
        return nullptr;
    }
    if (!m_conn || !m_conn->usable()) {
        fail(m_conn ? m_conn->lastError() : QStringLiteral("The database is not open."));
        return nullptr;
    }
    int pc = columnIndex(parentColumn);
    if (pc < 0) {
        fail(QStringLiteral("The list has no field named '%1'.").arg(parentColumn));
        return nullptr;
    }
    // The same child asked for again (a window that opens its recordset anew) is the
    // one it has; another definition under the same name replaces it.
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        Recordset* old = it->rs;
        if (old->m_sql == childSql && it->parentColumn == pc
            && old->columnName(old->m_childColumn).compare(childColumn, Qt::CaseInsensitive) == 0) {
            old->reloadAsChild();
            return old;
        }
        m_children.erase(it);
        old->m_parentRs = nullptr;
        old->deleteLater();
        break;
    }
    auto* rs = new Recordset(this);
    rs->setObjectName(name);
    rs->setConnection(m_conn);
    rs->m_sql = childSql;
    rs->m_mode = CursorMode::Static;
    // Computed columns of the child rows take the kinds declared on the parent.
    rs->m_declared = m_declared;
    rs->m_parentRs = this;
    rs->m_parentColumn = pc;
    rs->m_declared = m_declared;
    // Find the related column among the child query's columns first.
    rs->m_childColumn = -2;
    {
        sqlite3_stmt* probe = nullptr;
        QByteArray u = childSql.toUtf8();
        if (sqlite3_prepare_v2(m_conn->handle(), u.constData(), int(u.size()), &probe, nullptr) != SQLITE_OK) {
            fail(m_conn->describe(sqlite3_errcode(m_conn->handle()), Operation::Read));
            sqlite3_finalize(probe);
            delete rs;
            return nullptr;
        }
        for (int i = 0; probe && i < sqlite3_column_count(probe); ++i)
            if (QString::fromUtf8(sqlite3_column_name(probe, i)).compare(childColumn, Qt::CaseInsensitive) == 0)
                rs->m_childColumn = i;
        sqlite3_finalize(probe);
    }
    if (rs->m_childColumn < 0) {
        fail(QStringLiteral("The child rows have no field named '%1'.").arg(childColumn));
        delete rs;
        return nullptr;
    }
    if (!rs->analyse(childSql)) {
        fail(rs->m_error);
        delete rs;
        return nullptr;
    }
    rs->m_open = true;
    m_children.push_back({name, rs, pc});
    rs->reloadAsChild();
    return rs;
}

Recordset* Recordset::child(const QString& name) const
{
    for (const ChildLink& c : m_children)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c.rs;
    return nullptr;
}

std::vector<Recordset*> Recordset::children() const
{
    std::vector<Recordset*> all;
    for (const ChildLink& c : m_children)
        all.push_back(c.rs);
    return all;
}

void Recordset::refreshChildren()
{
    for (const ChildLink& c : m_children)
        c.rs->reloadAsChild();
}

void Recordset::reloadAsChild()
{
    if (!m_parentRs || !m_conn || !m_open)
        return;
    // Pending child edits are stored before the rows change; if they cannot be, they
    // are dropped and the reason stays in lastError().
    QString kept;
    if (m_pending > 0 && !updateBatch()) {
        kept = m_error;
        cancelBatch();
    }
    m_parentValue = m_parentRs->hasCurrent() ? m_parentRs->value(m_parentColumn) : QVariant();
    QVariantList p = m_params;
    p << m_parentValue;
    m_error.clear();
    if (m_parentValue.isNull()) {
        clearRows();
    } else if (!prepareAndRead(p)) {
        kept = m_error;
    }
    m_error = kept;
    emit rowsChanged();
    emitCurrent();
}

} // namespace vh::data
