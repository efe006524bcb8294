#include "db/Upgrade.h"

#include "common/data/Connection.h"
#include "common/data/WorkingDatabaseStep.h"
#include "db/Table.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <sqlite3.h>

#include <optional>

namespace vh::db {

namespace {

// Triggers an earlier version made that this one no longer keeps: the
// database no longer writes Categories.CategoryID1.
const QStringList kRetiredTriggers = {QStringLiteral("TW_Categories_CategoryID1"),
                                      QStringLiteral("TWU_Categories_CategoryID1")};

// A table, view or trigger the file holds, with its columns (lower case).
struct Stored {
    QString type;
    QSet<QString> columns;
};
// By lower-case name, as SQLite compares table names.
using StoredSchema = QHash<QString, Stored>;

std::optional<StoredSchema> readStored(data::Connection& c)
{
    data::Statement st(c, QStringLiteral("SELECT m.type, m.name, p.name FROM sqlite_schema AS m "
                                         "LEFT JOIN pragma_table_info(m.name) AS p WHERE m.type IN ('table', 'view', 'trigger')"));
    StoredSchema stored;
    while (st.next()) {
        Stored& s = stored[st.value(1).toString().toLower()];
        s.type = st.value(0).toString();
        if (const QVariant column = st.value(2); !column.isNull())
            s.columns.insert(column.toString().toLower());
    }
    if (st.failed())
        return std::nullopt;
    return stored;
}

// The stored schema and the version of its rows' figures as one text: the same text
// holds the same tables and columns, filled alike.
std::optional<QString> fingerprint(data::Connection& c)
{
    const auto text = c.scalar(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version) || char(2) || "
                                              "group_concat(type || ' ' || name || ' ' || coalesce(sql, ''), "
                                              "char(1)) FROM sqlite_schema"));
    if (!text)
        return std::nullopt;
    return text->toString();
}

// The schemas found up to date in this process: a later opening of a file with the
// same schema costs one read of it.
struct KnownCurrent {
    QMutex mutex;
    QSet<QString> fingerprints;

    bool contains(const std::optional<QString>& f)
    {
        QMutexLocker lock(&mutex);
        return f && fingerprints.contains(*f);
    }
    void insert(const std::optional<QString>& f)
    {
        QMutexLocker lock(&mutex);
        if (f)
            fingerprints.insert(*f);
    }
};

KnownCurrent& knownCurrent()
{
    static KnownCurrent k;
    return k;
}

// Why SQLite cannot add the column to a table that exists (empty: it can, with its default).
QString whyNotAddable(const Table& t, const Column& c)
{
    if (c.kind == ColumnKind::AutoNumber || c.name.compare(t.key, Qt::CaseInsensitive) == 0)
        return QStringLiteral("it is the table's key");
    bool together = false;
    for (const QStringList& rule : t.uniqueTogether)
        together = together || rule.contains(c.name, Qt::CaseInsensitive);
    if (c.isUnique || together)
        return QStringLiteral("its values must be unique");
    if (c.isRequired && c.kind != ColumnKind::YesNo)
        return QStringLiteral("it must hold a value in every row");
    return QString();
}

// What the file needs, and what stands in the way.
struct Plan {
    std::vector<const Table*> create;
    std::vector<std::pair<const Table*, const Column*>> add;
    // Tables whose key twin the database does not fill or keep yet, with the
    // statements of the triggers it lacks.
    std::vector<std::pair<const Table*, QStringList>> twins;
    // Tables whose copies the database does not keep yet, or whose rows an
    // earlier build left without them, with the statements of the triggers it lacks.
    std::vector<std::pair<const Table*, QStringList>> copies;
    // One-row tables whose trigger against a second row the file lacks.
    std::vector<std::pair<const Table*, QStringList>> oneRow;
    QStringList retired; // triggers of kRetiredTriggers the file holds
    bool behind = false;  // the rows' figures are of an earlier version (kDataVersion)
    QStringList refusals; // one sentence each, with what the user can do

    bool nothingToDo() const
    {
        return create.empty() && add.empty() && twins.empty() && copies.empty() && oneRow.empty()
               && retired.isEmpty() && !behind && refusals.isEmpty();
    }
    // "the tables A and B and the column C of D", for the messages.
    QString named() const
    {
        QStringList items;
        QStringList tables;
        for (const Table* t : create)
            tables << t->name;
        if (tables.size() == 1)
            items << QStringLiteral("the table ") + tables.first();
        else if (!tables.isEmpty())
            items << QStringLiteral("the tables ") + tables.mid(0, tables.size() - 1).join(QStringLiteral(", "))
                         + QStringLiteral(" and ") + tables.last();
        for (const auto& [t, c] : add)
            items << QStringLiteral("the column %1 of %2").arg(c->name, t->name);
        for (const auto& [t, triggers] : twins)
            items << QStringLiteral("the filling of the column %1 of %2").arg(t->keyTwin->column, t->name);
        for (const auto& [t, triggers] : copies) {
            QStringList columns;
            for (const ColumnCopy& c : t->copies)
                columns << c.column;
            items << QStringLiteral("the filling of the columns %1 of %2").arg(columns.join(QStringLiteral(" and ")), t->name);
        }
        for (const auto& [t, triggers] : oneRow)
            items << QStringLiteral("the rule that %1 holds one row").arg(t->name);
        if (!retired.isEmpty())
            items << QStringLiteral("the removal of the triggers ") + retired.join(QStringLiteral(" and "));
        if (items.size() <= 1)
            return items.join(QString());
        return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
    }
};

Plan planFor(const StoredSchema& stored, int version)
{
    Plan plan;
    plan.behind = version < kDataVersion;
    for (const QString& name : kRetiredTriggers)
        if (const auto it = stored.constFind(name.toLower()); it != stored.constEnd() && it->type == QLatin1String("trigger"))
            plan.retired << name;
    for (const Table* t : allTables()) {
        const auto it = stored.constFind(t->name.toLower());
        if (it == stored.constEnd()) {
            plan.create.push_back(t);
            continue;
        }
        const Stored& s = *it;
        // A table is taken for this one when it has the key (a table without a key:
        // any of the columns); anything else of that name is another program's.
        bool ours = s.type == QLatin1String("table");
        if (ours && !t->key.isEmpty())
            ours = s.columns.contains(t->key.toLower());
        else if (ours) {
            ours = false;
            for (const Column& c : t->columns)
                ours = ours || s.columns.contains(c.name.toLower());
        }
        if (!ours) {
            plan.refusals << QStringLiteral("It holds a %1 named %2 that is not the program's own table of that name "
                                            "(%3): rename or remove that %1 with a database tool, after a backup "
                                            "of the file.")
                                 .arg(s.type, t->name,
                                      t->key.isEmpty() ? QStringLiteral("it has none of its columns")
                                                       : QStringLiteral("it has no column %1").arg(t->key));
            continue;
        }
        for (const Column& c : t->columns) {
            if (s.columns.contains(c.name.toLower()))
                continue;
            if (const QString why = whyNotAddable(*t, c); !why.isEmpty())
                plan.refusals << QStringLiteral("Its table %1 lacks the column %2, which cannot be added to a table "
                                                "that exists (%3): keep the file as it is and ask for support "
                                                "(Help, Technical_Support).")
                                     .arg(t->name, c.name, why);
            else
                plan.add.emplace_back(t, &c);
        }
        const auto missing = [&stored](const QStringList& names, const QStringList& triggers) {
            QStringList out;
            for (int i = 0; i < names.size(); ++i)
                if (!stored.contains(names[i].toLower()))
                    out << triggers[i];
            return out;
        };
        if (const QStringList twins = missing(keyTwinTriggerNames(*t), keyTwinTriggers(*t)); !twins.isEmpty())
            plan.twins.emplace_back(t, twins);
        if (const QStringList copies = missing(copyTriggerNames(*t), copyTriggers(*t));
            !copies.isEmpty() || (plan.behind && !t->copies.empty()))
            plan.copies.emplace_back(t, copies);
        if (const QStringList one = missing(oneRowTriggerNames(*t), oneRowTriggers(*t)); !one.isEmpty())
            plan.oneRow.emplace_back(t, one);
    }
    return plan;
}

// What the file at c needs now; nothing when it cannot be read.
std::optional<Plan> planOf(data::Connection& c)
{
    const auto stored = readStored(c);
    const auto version = stored ? c.scalar(QStringLiteral("PRAGMA user_version")) : std::nullopt;
    if (!version)
        return std::nullopt;
    return planFor(*stored, version->toInt());
}

QStringList addStatements(const Table& t, const Column& c)
{
    QString definition = columnDefinition(t, c);
    for (const Relation& r : t.relations)
        if (r.column.compare(c.name, Qt::CaseInsensitive) == 0)
            definition += QLatin1Char(' ') + relationClause(r);
    QStringList out{QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t.name), definition)};
    if (indexedColumns(t).contains(c.name, Qt::CaseInsensitive))
        out << indexStatement(t, c.name);
    return out;
}

// What the user can do about a write SQLite refused with code.
QString remedy(int code, const QString& description)
{
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return QStringLiteral("the file cannot be written. Make the file and its folder writable for your account, "
                              "then try again.");
    case SQLITE_FULL:
        return QStringLiteral("the disk is full. Free some space on it, then try again.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("another program is using the file. Close it, then try again.");
    default:
        return description + QStringLiteral(" Keep the file as it is and ask for support (Help, Technical_Support).");
    }
}

// Carries out the plan in the open transaction; false leaves the SQLite code of the failure.
bool carryOut(data::Connection& c, const Plan& plan, int* code)
{
    auto run = [&](const QString& sql) {
        if (c.exec(sql))
            return true;
        *code = sqlite3_extended_errcode(c.handle());
        return false;
    };
    for (const Table* t : plan.create)
        for (const QString& sql : createStatements(*t))
            if (!run(sql))
                return false;
    for (const auto& [t, col] : plan.add)
        for (const QString& sql : addStatements(*t, *col))
            if (!run(sql))
                return false;
    // A twin the database did not fill before: rows stored without one get it now.
    for (const auto& [t, triggers] : plan.twins) {
        for (const QString& sql : triggers)
            if (!run(sql))
                return false;
        if (!run(keyTwinFill(*t)))
            return false;
    }
    // Copies the database did not keep before, or an earlier build did not
    // store with its rows: the rows that have none get them, before the
    // triggers come (which would put every copy the fill writes in step, a
    // copy that differs included).
    for (const auto& [t, triggers] : plan.copies) {
        if (!run(copiesFill(*t)))
            return false;
        for (const QString& sql : triggers)
            if (!run(sql))
                return false;
    }
    for (const QString& name : plan.retired)
        if (!run(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(name))))
            return false;
    // A file that already holds more rows keeps them; no further row goes in.
    for (const auto& [t, triggers] : plan.oneRow)
        for (const QString& sql : triggers)
            if (!run(sql))
                return false;
    if (plan.behind && !run(QStringLiteral("PRAGMA user_version = %1").arg(kDataVersion)))
        return false;
    for (const Table* t : plan.create)
        if (t->exampleRowsAreReference && !insertExampleRows(c, *t)) {
            *code = sqlite3_extended_errcode(c.handle());
            return false;
        }
    return true;
}

bool upgradeOnOpen(data::Connection& c)
{
    if (upgradeDatabase(c))
        return true;
    c.setLastError(c.lastError() + QStringLiteral(" Nothing was opened."));
    return false;
}

// Every opening of the working database brings it up to the schema first.
const bool upgradesOnOpen = data::setWorkingDatabaseStep(&upgradeOnOpen);

} // namespace

bool upgradeDatabase(data::Connection& c, Upgrade* done)
{
    const QString shown = QDir::toNativeSeparators(c.path());
    if (knownCurrent().contains(fingerprint(c)))
        return true;
    const auto planned = planOf(c);
    if (!planned) {
        c.setLastError(QStringLiteral("The tables of the working database '%1' could not be read: %2")
                           .arg(shown, c.lastError()));
        return false;
    }
    const Plan& plan = *planned;
    if (plan.nothingToDo()) {
        knownCurrent().insert(fingerprint(c));
        return true;
    }
    if (!plan.refusals.isEmpty()) {
        c.setLastError(QStringLiteral("The working database '%1' cannot be brought up to this version of the "
                                      "program, which left it as it is. %2")
                           .arg(shown, plan.refusals.join(QLatin1Char(' '))));
        return false;
    }
    int code = SQLITE_OK;
    bool ok = c.begin();
    if (!ok)
        code = sqlite3_extended_errcode(c.handle());
    ok = ok && carryOut(c, plan, &code);
    if (ok && !c.commit()) {
        code = sqlite3_extended_errcode(c.handle());
        ok = false;
    }
    if (!ok) {
        const QString why = c.lastError();
        if (c.inTransaction())
            c.rollback();
        // Another copy of the program may have brought it up meanwhile.
        if (const auto again = planOf(c); again && again->nothingToDo()) {
            knownCurrent().insert(fingerprint(c));
            return true;
        }
        c.setLastError(QStringLiteral("The working database '%1' lacks %2, which this version of the program needs, "
                                      "and %3 could not be added: %4")
                           .arg(shown, plan.named(), plan.create.size() + plan.add.size() == 1 ? QStringLiteral("it")
                                                                                                : QStringLiteral("they"),
                                remedy(code, why)));
        return false;
    }
    knownCurrent().insert(fingerprint(c));
    if (done) {
        for (const Table* t : plan.create)
            done->tables << t->name;
        for (const auto& [t, col] : plan.add)
            done->columns << t->name + QLatin1Char('.') + col->name;
    }
    return true;
}

} // namespace vh::db
