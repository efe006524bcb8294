/*
 * Keeps each table's row rules in a map under the table's lower-cased name and judges rows by them
 * before and after a write. addRowRule files a rule there and also hands it on as a store rule,
 * which reads the written row back through storedRowPasses. rowRefusal and refusalBeforeWrite run
 * the same rules on values the caller supplies. Rules run in the order they were registered, and
 * the first refusal ends the run.
 */
#include "common/data/RowRules.h"

#include "common/data/Recordset.h"
#include "common/data/StoreRules.h"

#include <QHash>

#include <algorithm>

#include <vector>

namespace vh::data {
namespace {

struct Registered {
    QStringList columns;
    RowRule rule;
};

// Filled by static initialisers before main(); read afterwards only.
QHash<QString, std::vector<Registered>>& rowRules()
{
    // Built on the first call, so a static initialiser in another source file can register a rule
    // whatever order the initialisers run in.
    static QHash<QString, std::vector<Registered>> byTable;
    return byTable;
}

// The rule run on a row as stored: its columns read back by its rowid, in
// the write's transaction.
bool storedRowPasses(Connection& db, const QString& table, const Registered& r, qint64 rowid, QString* error)
{
    Recordset row;
    if (!openStoredRow(row, db, table, r.columns, rowid)) {
        if (error)
            *error = row.lastError();
        return false;
    }
    if (!row.hasCurrent())
        return true; // the write took the row away (a rule of its own deleted it)
    // The lambda refers to the open recordset, so a rule must read its columns during this call
    // and not keep the function.
    const QString refusal = r.rule(db, [&row](const QString& column) { return row.value(column); }, rowid);
    if (refusal.isEmpty())
        return true;
    if (error)
        *error = refusal;
    return false;
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

} // namespace

bool isEmptyValue(const QVariant& v) { return !v.isValid() || v.isNull() || (isText(v) && v.toString().isEmpty()); }

bool isBlankValue(const QVariant& v) { return isEmptyValue(v) || (isText(v) && v.toString().trimmed().isEmpty()); }

bool addRowRule(const QString& table, const QStringList& columns, RowRule rule)
{
    // The map and the store rule's closure each hold their own copy, so the closure stays valid
    // when the table's vector grows and moves its elements.
    Registered r{columns, std::move(rule)};
    rowRules()[table.toLower()].push_back(r);
    return addStoreRule(
        table, [table, r](Connection& db, qint64 rowid, QString* error) { return storedRowPasses(db, table, r, rowid, error); },
        columns);
}

QString rowRefusal(Connection& db, const QString& table, const RowValues& row, qint64 rowid)
{
    const auto found = rowRules().constFind(table.toLower());
    if (found == rowRules().constEnd())
        return {};
    for (const Registered& r : *found)
        if (QString refusal = r.rule(db, row, rowid); !refusal.isEmpty())
            return refusal;
    return {};
}

QString refusalBeforeWrite(Connection& db, const QString& table, const RowValues& row, qint64 rowid,
                           const QStringList& changed, const std::function<bool(const QString&)>& known)
{
    const auto found = rowRules().constFind(table.toLower());
    if (found == rowRules().constEnd())
        return {};
    const auto reads = [](const Registered& r, const QStringList& columns) {
        return std::any_of(r.columns.cbegin(), r.columns.cend(),
                           [&columns](const QString& c) { return columns.contains(c, Qt::CaseInsensitive); });
    };
    for (const Registered& r : *found) {
        // Row number 0 is a row being added, which every rule judges. For a stored row, a rule
        // over Name and City runs when changed holds "name", as case is ignored, and is passed
        // over when it holds only Phone.
        if (rowid != 0 && !reads(r, changed))
            continue;
        if (!std::all_of(r.columns.cbegin(), r.columns.cend(), known))
            continue;
        if (QString refusal = r.rule(db, row, rowid); !refusal.isEmpty())
            return refusal;
    }
    return {};
}

} // namespace vh::data
