#include "common/data/Recordset.h"
#include "common/data/RecordsetRows.h"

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

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

namespace {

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
    if (c < 0 || c >= columnCount() || m_cols[size_t(c)].table < 0)
        return true;
    const Column& col = m_cols[size_t(c)];
    return col.autoNumber ? m_autoNumbersReadOnly : col.readOnly;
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
