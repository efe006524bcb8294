/*
 * Turns the registered table definitions into SQLite SQL and builds a new database file from them.
 * Definitions collect in one registry as they register; allTables puts them in dependency order,
 * createStatements writes the SQL of each, and createSchema and loadExampleData run over that
 * order, each in a transaction of its own. The schema must be committed before the example rows go
 * in. createDatabase drives both on a temporary file. Rules such as key twins, copies and the
 * single settings row become triggers, so they hold for writes that go round the windows too.
 */
#include "db/Table.h"

#include "common/data/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace vh::db {
namespace {

std::vector<TableDefinition>& registry()
{
    // A static inside the function is built on first use, so a table registering itself during
    // static initialization finds the list ready whichever source file is initialized first.
    static std::vector<TableDefinition> r;
    return r;
}

Column make(const QString& name, ColumnKind kind, int size = 0)
{
    Column c;
    c.name = name;
    c.kind = kind;
    c.size = size;
    return c;
}

} // namespace

Column autoNumber(const QString& name) { return make(name, ColumnKind::AutoNumber); }
Column text(const QString& name, int size) { return make(name, ColumnKind::Text, size); }
Column memo(const QString& name) { return make(name, ColumnKind::Text, 0); }
Column longNumber(const QString& name) { return make(name, ColumnKind::Long); }
Column number(const QString& name) { return make(name, ColumnKind::Double); }
Column stockQuantity(const QString& name)
{
    Column c = make(name, ColumnKind::Double);
    c.bounds = data::NumberBounds{.decimals = 4, .limit = 1000000000};
    return c;
}
Column movedQuantity(const QString& name)
{
    Column c = make(name, ColumnKind::Double);
    c.bounds = data::NumberBounds{.decimals = std::nullopt, .limit = 1000000000};
    return c;
}
Column money(const QString& name) { return make(name, ColumnKind::Currency); }
Column date(const QString& name) { return make(name, ColumnKind::Date); }
Column clockTime(const QString& name) { return make(name, ColumnKind::Time); }
Column yesNo(const QString& name) { return make(name, ColumnKind::YesNo); }

// Letter case is ignored, as SQLite does for column names. The pointer points into the columns
// vector, so it lasts only as long as that vector is left unchanged; it is null when no column has
// the name.
const Column* Table::column(const QString& n) const
{
    for (const Column& c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Runs the definition at once to read its bounds, so a definition must be callable during static
// initialization. The result is true whatever happens, there to give VH_REGISTER_TABLE a value to
// initialize its static with.
bool registerTable(TableDefinition definition)
{
    registry().push_back(definition);
    // Every write through the data layer keeps to a column's bounds.
    const Table& t = definition();
    for (const Column& c : t.columns)
        if (c.bounds)
            data::setNumberBounds(t.name, c.name, *c.bounds);
    return true;
}

std::vector<const Table*> allTables()
{
    std::vector<const Table*> tables;
    // Addresses are kept, so each definition must return a reference to a lasting object, not to a
    // temporary.
    for (TableDefinition d : registry())
        tables.push_back(&d());
    // Registration order depends on how the program was linked; sorting by name first makes the
    // final order the same in each build.
    std::sort(tables.begin(), tables.end(), [](const Table* a, const Table* b) { return a->name < b->name; });
    // Tables others refer to come first.
    std::vector<const Table*> ordered;
    QSet<QString> placed;
    // Each pass places the tables whose referred tables are already placed; a table referring to
    // itself does not wait for itself. With A referring to C, and B and C referring to none, the
    // first pass places B and C, the second A: the result is B, C, A.
    while (ordered.size() < tables.size()) {
        bool progress = false;
        for (const Table* t : tables) {
            if (placed.contains(t->name.toLower()))
                continue;
            bool ready = true;
            for (const Relation& r : t->relations)
                ready = ready && (placed.contains(r.refTable.toLower()) || r.refTable.compare(t->name, Qt::CaseInsensitive) == 0);
            if (ready) {
                ordered.push_back(t);
                placed.insert(t->name.toLower());
                progress = true;
            }
        }
        // Without this way out a cycle would keep the loop running forever. SQLite accepts a
        // foreign key to a table that is not created yet, so the CREATE statements still work in
        // this order.
        if (!progress) { // a cycle or a missing table: keep the rest in name order
            for (const Table* t : tables)
                if (!placed.contains(t->name.toLower())) {
                    ordered.push_back(t);
                    placed.insert(t->name.toLower());
                }
        }
    }
    return ordered;
}

const Table* findTable(const QString& name)
{
    for (TableDefinition d : registry())
        if (d().name.compare(name, Qt::CaseInsensitive) == 0)
            return &d();
    return nullptr;
}

QString columnDefinition(const Table& t, const Column& c)
{
    QString s = quoted(c.name) + QLatin1Char(' ') + data::declaredTypeOf(c.kind, c.size);
    const bool isKey = c.name.compare(t.key, Qt::CaseInsensitive) == 0;
    // The kind alone makes this column the primary key; t.key is not asked. AUTOINCREMENT keeps
    // SQLite from giving a deleted row's number to a new row.
    if (c.kind == ColumnKind::AutoNumber) {
        s += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    } else {
        // A key gets NOT NULL explicitly, because SQLite lets NULL into a primary key that is not
        // an INTEGER one.
        if (c.isRequired || isKey)
            s += QStringLiteral(" NOT NULL");
        // NOCASE also governs the column's key and unique rules, so "abc" and "ABC" count as the
        // same value. It folds ASCII letters only.
        if (c.kind == ColumnKind::Text)
            s += QStringLiteral(" COLLATE NOCASE");
        // UNIQUE is left off a key, since PRIMARY KEY already implies it.
        if (isKey)
            s += QStringLiteral(" PRIMARY KEY");
        else if (c.isUnique)
            s += QStringLiteral(" UNIQUE");
        if (c.kind == ColumnKind::YesNo)
            s += QStringLiteral(" NOT NULL DEFAULT 0");
    }
    // The constraint's name is a whole sentence because SQLite puts the name of a failed check in
    // its error message. An empty (NULL) value passes: its length is NULL, which a CHECK does not
    // count as a failure.
    if (c.kind == ColumnKind::Text && c.size > 0)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                 .arg(quoted(QStringLiteral("%1 holds at most %2 characters").arg(c.name).arg(c.size)), quoted(c.name))
                 .arg(c.size);
    return s;
}

// ON UPDATE CASCADE carries a changed key into the rows that refer to it, whichever delete rule is
// chosen. SQLite applies these clauses only on a connection with foreign keys switched on.
QString relationClause(const Relation& r)
{
    return QStringLiteral("REFERENCES %1 (%2) ON DELETE %3 ON UPDATE CASCADE")
        .arg(quoted(r.refTable), quoted(r.refColumn),
             r.onDelete == OnDelete::Cascade ? QStringLiteral("CASCADE") : QStringLiteral("RESTRICT"));
}

// SQLite does not index the referring side of a foreign key by itself, and without an index each
// delete or key change in the referred table would scan this one. An index also listed in
// t.indexes is left out, letter case aside, since a second one would take the same name.
QStringList indexedColumns(const Table& t)
{
    QStringList indexed;
    for (const Relation& r : t.relations)
        indexed << r.column;
    for (const QString& c : t.indexes)
        if (!indexed.contains(c, Qt::CaseInsensitive))
            indexed << c;
    return indexed;
}

QString indexStatement(const Table& t, const QString& column)
{
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
        .arg(quoted(QStringLiteral("IX_%1_%2").arg(t.name, column)), quoted(t.name), quoted(column));
}

namespace {

// Reads t.keyTwin without a check, so callers must have made sure the table has a twin.
QString twinSource(const Table& t) { return quoted(t.keyTwin->of.isEmpty() ? t.key : t.keyTwin->of); }

// The twin's value: the prefix, then what it copies (of the row `row` names,
// "NEW." in a trigger).
QString twinValue(const Table& t, const QString& row)
{
    // The prefix comes from the table definitions, never from typed text.
    QString prefix = t.keyTwin->prefix;
    // Doubling a quote keeps it inside the SQL literal. With prefix E122 and a key of 1, the
    // finished expression gives 'E1221'.
    prefix.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("'%1' || %2%3").arg(prefix, row, twinSource(t));
}

} // namespace

// The insert trigger's name comes first, the update trigger's second; keyTwinTriggers picks them
// by that position.
QStringList keyTwinTriggerNames(const Table& t)
{
    if (!t.keyTwin)
        return {};
    return {QStringLiteral("TW_%1_%2").arg(t.name, t.keyTwin->column),
            QStringLiteral("TWU_%1_%2").arg(t.name, t.keyTwin->column)};
}

QStringList keyTwinTriggers(const Table& t)
{
    if (!t.keyTwin)
        return {};
    const QStringList names = keyTwinTriggerNames(t);
    const QString twin = quoted(t.keyTwin->column);
    const QString value = twinValue(t, QStringLiteral("NEW."));
    // The insert trigger runs AFTER because a number the database assigns is not known before the
    // row is in. In the update trigger, IS NOT also sees a difference from NULL, which <> would
    // not, and the WHEN is false once the twin is right, so the trigger's own update does not set
    // off another.
    return {QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW BEGIN UPDATE %2 SET %3 = %4 "
                           "WHERE rowid = NEW.rowid; END")
                .arg(quoted(names[0]), quoted(t.name), twin, value),
            // A write of the twin, or of what it copies, is put right in the same statement.
            QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %3, %5 ON %2 FOR EACH ROW WHEN NEW.%3 IS NOT %4 "
                           "BEGIN UPDATE %2 SET %3 = %4 WHERE rowid = NEW.rowid; END")
                .arg(quoted(names[1]), quoted(t.name), twin, value, twinSource(t))};
}

// An empty row prefix makes the expression read the row being updated, as there is no NEW outside
// a trigger. Twins that hold some text are left alone, right or wrong.
QString keyTwinFill(const Table& t)
{
    if (!t.keyTwin)
        return QString();
    return QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL OR %2 = ''")
        .arg(quoted(t.name), quoted(t.keyTwin->column), twinValue(t, QString()));
}

namespace {
// An update of a table's copies: set and test are made for each copy from its
// column (%1) and the column it copies (%2); a row is updated when any test
// holds. The rows may be narrowed with " AND ...".
QString copiesStatement(const Table& t, const QString& set, const QString& test)
{
    if (t.copies.empty())
        return QString();
    QStringList sets, tests;
    for (const ColumnCopy& c : t.copies) {
        sets << set.arg(quoted(c.column), quoted(c.of));
        tests << test.arg(quoted(c.column), quoted(c.of));
    }
    // The parentheses matter to copyTriggers, which adds " AND rowid = NEW.rowid": AND binds
    // tighter than OR, so without them the row condition would narrow only the last test and other
    // rows would be updated too.
    return QStringLiteral("UPDATE %1 SET %2 WHERE (%3)")
        .arg(quoted(t.name), sets.join(QStringLiteral(", ")), tests.join(QStringLiteral(" OR ")));
}
} // namespace

QStringList copyTriggerNames(const Table& t)
{
    if (t.copies.empty())
        return {};
    return {QStringLiteral("CP_%1").arg(t.name), QStringLiteral("CPU_%1").arg(t.name)};
}

QStringList copyTriggers(const Table& t)
{
    if (t.copies.empty())
        return {};
    const QStringList names = copyTriggerNames(t);
    // Every copy set from what it copies, in the row the statement wrote.
    const QString put = copiesStatement(t, QStringLiteral("%1 = %2"), QStringLiteral("%1 IS NOT %2"))
                        + QStringLiteral(" AND rowid = NEW.rowid");
    // The WHEN is true if at least one copy differs from its source, so a row already in step
    // costs no second write. The update trigger lists both sides of each pair, so changing either
    // one sets it off.
    QStringList differs, columns;
    for (const ColumnCopy& c : t.copies) {
        differs << QStringLiteral("NEW.%1 IS NOT NEW.%2").arg(quoted(c.column), quoted(c.of));
        columns << quoted(c.column) << quoted(c.of);
    }
    const QString when = differs.join(QStringLiteral(" OR "));
    return {QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW WHEN %3 BEGIN %4; END")
                .arg(quoted(names[0]), quoted(t.name), when, put),
            // A write of a copy, or of what it copies, is put right in the same statement.
            QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %3 ON %2 FOR EACH ROW WHEN %4 BEGIN %5; END")
                .arg(quoted(names[1]), quoted(t.name), columns.join(QStringLiteral(", ")), when, put)};
}

QString copiesFill(const Table& t)
{
    // One statement serves all copies of a row, and a row is taken if any one of them is empty;
    // coalesce then keeps the value of the copies that already have one. Rows whose source is
    // empty too are not written for that copy.
    return copiesStatement(t, QStringLiteral("%1 = coalesce(%1, %2)"), QStringLiteral("(%1 IS NULL AND %2 IS NOT NULL)"));
}

QStringList oneRowTriggerNames(const Table& t)
{
    if (!t.oneRow)
        return {};
    return {QStringLiteral("OR_%1").arg(t.name)};
}

QStringList oneRowTriggers(const Table& t)
{
    if (!t.oneRow)
        return {};
    // It must run BEFORE the insert: afterwards the new row itself would satisfy EXISTS and even
    // the first row would be refused. ABORT undoes the statement but leaves the surrounding
    // transaction open.
    return {QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN EXISTS (SELECT 1 FROM %2) "
                           "BEGIN SELECT RAISE(ABORT, '%3'); END")
                .arg(quoted(oneRowTriggerNames(t)[0]), quoted(t.name),
                     QString::fromUtf8(data::kSecondRowRefused).replace(QLatin1Char('\''), QStringLiteral("''")))};
}

// The table's statement must stay first, since the indexes and triggers name the table. Inside it,
// SQL wants the column definitions ahead of the UNIQUE and FOREIGN KEY clauses.
QStringList createStatements(const Table& t)
{
    QStringList parts;
    for (const Column& c : t.columns)
        parts << columnDefinition(t, c);
    for (const QStringList& together : t.uniqueTogether) {
        QStringList cols;
        for (const QString& c : together)
            cols << quoted(c);
        parts << QStringLiteral("UNIQUE (%1)").arg(cols.join(QStringLiteral(", ")));
    }
    for (const Relation& r : t.relations)
        parts << QStringLiteral("FOREIGN KEY (%1) ").arg(quoted(r.column)) + relationClause(r);
    QStringList out;
    out << QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(quoted(t.name), parts.join(QStringLiteral(",\n  ")));
    for (const QString& c : indexedColumns(t))
        out << indexStatement(t, c);
    out << keyTwinTriggers(t) << copyTriggers(t) << oneRowTriggers(t);
    return out;
}

bool createSchema(data::Connection& connection)
{
    // SQLite's CREATE statements take part in transactions, so a failure at a later table takes
    // the earlier ones back as well.
    if (!connection.begin())
        return false;
    for (const Table* t : allTables()) {
        for (const QString& sql : createStatements(*t)) {
            if (!connection.exec(sql)) {
                // Copied before the rollback and set again after it, so the caller reads the
                // reason for the failure whatever the rollback leaves as last error.
                QString why = connection.lastError();
                connection.rollback();
                connection.setLastError(QStringLiteral("The table %1 could not be created: %2").arg(t->name, why));
                return false;
            }
        }
    }
    // A new file has nothing an earlier build left empty.
    if (!connection.exec(QStringLiteral("PRAGMA user_version = %1").arg(kDataVersion))) {
        const QString why = connection.lastError();
        connection.rollback();
        connection.setLastError(why);
        return false;
    }
    return connection.commit();
}

// Opens no transaction: on false, rows already inserted stay until the caller rolls back. The rows
// are typed text, so each value goes through the column's conversion and bounds, and the message
// names the row counted from 1.
bool insertExampleRows(data::Connection& connection, const Table& t)
{
    if (t.exampleRows.empty())
        return true;
    QStringList names, marks;
    std::vector<const Column*> cols;
    for (const QString& n : t.exampleColumns) {
        const Column* c = t.column(n);
        // Checked before any row is written, so a misspelt column is reported by table and name
        // instead of as an SQL error.
        if (!c) {
            connection.setLastError(QStringLiteral("The example data of %1 names a column %2 it does not have.").arg(t.name, n));
            return false;
        }
        cols.push_back(c);
        names << quoted(c->name);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(t.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    int rowNumber = 0;
    for (const QVariantList& row : t.exampleRows) {
        ++rowNumber;
        QVariantList params;
        for (size_t i = 0; i < cols.size(); ++i) {
            QVariant v;
            QString error;
            // A row shorter than the column list gets empty values for the rest; values beyond the
            // list are ignored.
            const QVariant in = i < size_t(row.size()) ? row[qsizetype(i)] : QVariant();
            if (!data::convertForWrite(cols[i]->kind, cols[i]->size, cols[i]->name, in, &v, &error,
                                       cols[i]->bounds ? &*cols[i]->bounds : nullptr)) {
                connection.setLastError(QStringLiteral("Example row %1 of %2: %3").arg(rowNumber).arg(t.name, error));
                return false;
            }
            params << v;
        }
        if (!connection.exec(sql, params, data::Operation::Insert)) {
            connection.setLastError(QStringLiteral("Example row %1 of %2: %3").arg(rowNumber).arg(t.name, connection.lastError()));
            return false;
        }
    }
    return true;
}

bool loadExampleData(data::Connection& connection)
{
    if (!connection.begin())
        return false;
    // Referred tables come first, so a foreign key finds its row already there. Within one table
    // the rows go in as listed, so a row that refers to another of the same table must follow it.
    for (const Table* t : allTables()) {
        if (!insertExampleRows(connection, *t)) {
            const QString why = connection.lastError();
            connection.rollback();
            connection.setLastError(why);
            return false;
        }
    }
    return connection.commit();
}

bool createDatabase(const QString& path, bool withExampleData, QString* error)
{
    // error may be null; the result is then only false.
    auto failWith = [&](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    QFileInfo target(path);
    if (target.exists())
        return failWith(QStringLiteral("'%1' already exists; it was left as it is.").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    // Build beside the target and rename at the end, so a half-made file never stands
    // under the working database's name.
    const QString temp = target.absoluteFilePath() + QStringLiteral(".new");
    // Clears what an interrupted attempt may have left. A stale journal matters as much as the
    // file: SQLite could take it for the new file's own and roll its old pages back into it.
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    {
        // The block ends the connection's life before the rename, as Windows does not rename a
        // file that is held open.
        data::Connection c;
        if (!c.create(temp)) {
            QFile::remove(temp);
            return failWith(QStringLiteral("The working database '%1' could not be created there.")
                                .arg(QDir::toNativeSeparators(target.absoluteFilePath())));
        }
        if (!createSchema(c) || (withExampleData && !loadExampleData(c))) {
            // The message is read before the connection closes, and the close comes before the
            // removal, since an open file cannot be deleted on Windows.
            QString why = c.lastError();
            c.close();
            QFile::remove(temp);
            return failWith(why);
        }
    }
    // Looked at again because another program may have made the file while this one was being
    // built. QFile::rename does not replace an existing file either, so one that appears after
    // this check makes the rename fail and stays as it is.
    if (QFileInfo::exists(path)) {
        QFile::remove(temp);
        return failWith(QStringLiteral("'%1' already exists; it was left as it is.").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        return failWith(QStringLiteral("The new database could not be saved as '%1'.").arg(QDir::toNativeSeparators(target.absoluteFilePath())));
    }
    return true;
}

} // namespace vh::db
