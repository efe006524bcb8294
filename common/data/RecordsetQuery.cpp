/*
 * Works out what a query returns by preparing it without running it, and builds the text that is
 * executed later. The helpers above analyse read the SQL as text to decide whether rows can be
 * traced to stored ones and where extra columns can be inserted. analyse then lets SQLite judge
 * each insertion by a trial prepare, and leaves its results in m_cols, m_tables, m_hidden and
 * m_execSql. The column getters answer from m_cols alone, so they reflect the latest analysis. For
 * a child recordset the parent link and m_childColumn must be set before analyse runs.
 */
#include "common/data/Recordset.h"
#include "common/data/RecordsetRows.h"

#include <QRegularExpression>

#include <sqlite3.h>

// The query's shape: its columns, the tables they come from and whether its
// rows can be written back (a hidden rowid for each of those tables).
namespace vh::data {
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
            // j is on the closing character, and the loop's own increment steps past it.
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
    // The characters on both sides are checked too, so SELECT is not found in SELECTED or in
    // my_select.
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
    // Works on the original text, not on a stripped copy, because the result is used as an
    // insertion point in it. For two blanks followed by "SELECT a" it returns 8, just after the T.
    // A query that opens with WITH gives -1 and is therefore read-only.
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
    // Compares whole words, so a column named distinct_id does not count. Nesting is not tracked:
    // a DISTINCT or GROUP BY inside a subquery also makes the whole query read-only. The text must
    // have its literals and quoted names removed first, or a value such as 'Union' would match.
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
        // GROUP alone is not enough; BY must follow it after blanks.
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
    // The table may be written bare or in any of the three quoting styles, and AS is optional. The
    // word after it is only a candidate: "FROM Orders o" gives o, but "FROM Orders WHERE" captures
    // WHERE.
    QRegularExpression re(QStringLiteral("\\b(?:FROM|JOIN)\\s+(?:\"%1\"|\\[%1\\]|`%1`|%1)\\s+(?:AS\\s+)?([A-Za-z_][A-Za-z0-9_]*)")
                              .arg(QRegularExpression::escape(table)),
                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords{"where", "order", "group", "inner", "left", "right", "cross", "join", "on",
                                      "limit", "natural", "full", "outer", "having", "union", "using", "window"};
    auto it = re.globalMatch(sql);
    while (it.hasNext()) {
        const QString alias = it.next().captured(1);
        // A keyword means that this mention has no alias, so the search goes on to the next
        // mention of the table.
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

bool Recordset::analyse(const QString& sql)
{
    // Everything from an earlier query goes first, the remembered names included, since their
    // indexes belong to the old columns. The kinds in m_declared stay and are applied again below.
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
    // SQLite reports success with no statement for text that holds only blanks or comments.
    if (!probe)
        return fail(QStringLiteral("The query is empty."));
    const int n = sqlite3_column_count(probe);
    QStringList tables;
    for (int i = 0; i < n; ++i) {
        Column c;
        c.name = QString::fromUtf8(sqlite3_column_name(probe, i));
        const char* decl = sqlite3_column_decltype(probe, i);
        // SQLite gives the real table and column behind a result column, even when the query uses
        // aliases, and null for an expression. These calls exist only in an SQLite built with
        // column metadata.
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
        // The lookup uses the lower-cased name, so the keys of m_declared must be in lower case. A
        // declared kind wins over the one from the table, except for an autonumber, whose kind is
        // set further down.
        auto d = m_declared.constFind(c.name.toLower());
        if (d != m_declared.constEnd())
            c.kind = *d;
        // Columns start out read-only; only those whose table gets a rowid column below are
        // released.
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
            // Pieces already accepted are part of each trial, so the final text is one that SQLite
            // has prepared. For "SELECT Name FROM Orders" the insertion point is 6 and the trial
            // selects the rowid of Orders as __rowid_0, then Name. The comma that ends each piece
            // joins it to the original list.
            QString trial = sql.left(at) + injected.join(QString()) + piece + sql.mid(at);
            sqlite3_stmt* s = nullptr;
            bool ok = prepare(trial, &s) == SQLITE_OK && s;
            if (!ok) {
                // The query may name the table by an alias: "FROM Orders o", "JOIN Orders AS o".
                sqlite3_finalize(s);
                // Cleared because the finalize at the end of the loop runs even when no second
                // trial is made.
                s = nullptr;
                // Once a table has an alias, SQLite no longer accepts its own name as a qualifier,
                // so the trial is repeated with the alias. If that fails too, as for a table
                // without rowids, only this table's columns stay read-only.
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
                // The statement returns the rowids first, but a row keeps them after its own n
                // columns. With 3 columns and 2 tables the rowids are in slots 3 and 4, so column
                // indexes need no shift.
                bt.rowidSlot = n + int(m_tables.size());
                // Its autonumber: a single INTEGER PRIMARY KEY column.
                Statement info(*m_conn, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(t)));
                QStringList pk;
                QString pkType;
                while (info.next()) {
                    // Field 5 of table_info is the column's place in the primary key, 0 when it is
                    // not part of it; fields 1 and 2 are its name and declared type.
                    if (info.value(5).toInt() > 0) {
                        pk << info.value(1).toString();
                        pkType = info.value(2).toString();
                    }
                }
                // SQLite numbers rows through a key column only when it is the sole one and its
                // type is exactly INTEGER. A type of INT or a key of two columns does not qualify.
                if (pk.size() == 1 && pkType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    bt.autoColumn = pk.first();
                m_tables.push_back(bt);
                // Added together with the m_tables entry, so that the number in __rowid_N is also
                // the table's index there.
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
            // The table got no rowid column, so there is no way to address its stored row.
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
        // The wrapper filters the finished child query, so that query may have its own WHERE. Its
        // placeholder comes after those inside, which is why reloadAsChild appends the parent's
        // value as the last parameter. SELECT * keeps the hidden rowids in front.
        exec = QStringLiteral("SELECT * FROM (%1) WHERE %2 = ?").arg(exec, quoted(m_cols[m_childColumn].name));
    }
    m_execSql = exec;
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
    // The key is the exact spelling asked for, so "Name" and "NAME" take an entry each. Misses are
    // remembered as -1 as well, so m_cols must not change without clearing this cache. Where two
    // columns share a name, the first one is found.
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
    // A column without a writable table is read-only whatever the autonumber setting says.
    if (c < 0 || c >= columnCount() || m_cols[size_t(c)].table < 0)
        return true;
    const Column& col = m_cols[size_t(c)];
    // The setting is consulted at each call and not copied into the column, so a new analysis does
    // not lose it.
    return col.autoNumber ? m_autoNumbersReadOnly : col.readOnly;
}

bool Recordset::isComputed(int c) const { return c >= 0 && c < columnCount() && m_cols[size_t(c)].computed; }

QString Recordset::baseTable(int c) const { return c >= 0 && c < columnCount() ? m_cols[size_t(c)].baseTable : QString(); }

QString Recordset::baseColumn(int c) const { return c >= 0 && c < columnCount() ? m_cols[size_t(c)].baseColumn : QString(); }

} // namespace vh::data
