/*
 * Keeps the store rules of each table under its lower-cased name and runs them on a row just
 * written. Both ways of registering end in one list, since addStoreRule wraps its rule in the
 * fuller signature. applyStoreRules goes through that list in order of registration, leaves out
 * rules whose columns did not change and stops at the first refusal.
 */
#include "common/data/StoreRules.h"

#include "common/data/Recordset.h"

#include <QHash>

#include <vector>

namespace vh::data {
namespace {

struct Registered {
    StoreRuleOfChanges rule;
    QStringList onlyWhenChanged; // empty: on every write
};

// Filled by static initialisers before main(); read afterwards only.
QHash<QString, std::vector<Registered>>& rules()
{
    static QHash<QString, std::vector<Registered>> byTable;
    return byTable;
}

// A null changed means a row just added, for which every rule runs; an empty list means nothing
// changed, and then only rules without columns run.
bool runs(const Registered& r, const QStringList* changed)
{
    if (!changed || r.onlyWhenChanged.isEmpty())
        return true;
    for (const QString& column : r.onlyWhenChanged)
        if (changed->contains(column, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

bool addStoreRule(const QString& table, StoreRule rule, const QStringList& onlyWhenChanged)
{
    return addStoreRuleOfChanges(
        table,
        [rule = std::move(rule)](Connection& db, qint64 rowid, const QStringList*, QString* error) {
            return rule(db, rowid, error);
        },
        onlyWhenChanged);
}

bool addStoreRuleOfChanges(const QString& table, StoreRuleOfChanges rule, const QStringList& onlyWhenChanged)
{
    rules()[table.toLower()].push_back({std::move(rule), onlyWhenChanged});
    return true;
}

bool applyStoreRules(Connection& db, const QString& table, qint64 rowid, QString* error, const QStringList* changed)
{
    const auto found = rules().constFind(table.toLower());
    if (found == rules().constEnd())
        return true;
    for (const Registered& r : *found) {
        if (!runs(r, changed))
            continue;
        // Fresh for each rule, so the caller's text is touched only by a refusal and not by what a
        // passing rule left behind.
        QString why;
        if (!r.rule(db, rowid, changed, &why)) {
            if (error)
                *error = why;
            // Earlier rules may already have written to the row; undoing that is up to the
            // caller's transaction.
            return false;
        }
    }
    return true;
}

bool openStoredRow(Recordset& read, Connection& db, const QString& table, const QStringList& columns, qint64 rowid)
{
    QStringList names;
    // Names become part of the SQL text and so are quoted, while the row number is bound as a
    // parameter.
    for (const QString& c : columns)
        names << quoted(c);
    return read.open(db,
                     QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                         .arg(names.join(QLatin1String(", ")), quoted(table)),
                     {rowid}, CursorMode::ForwardOnly);
}

} // namespace vh::data
