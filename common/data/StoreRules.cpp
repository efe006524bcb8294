#include "common/data/StoreRules.h"

#include <QHash>

#include <vector>

namespace vh::data {
namespace {

// Filled by static initialisers before main(); read afterwards only.
QHash<QString, std::vector<StoreRule>>& rules()
{
    static QHash<QString, std::vector<StoreRule>> byTable;
    return byTable;
}

} // namespace

bool addStoreRule(const QString& table, StoreRule rule)
{
    rules()[table.toLower()].push_back(std::move(rule));
    return true;
}

bool applyStoreRules(Connection& db, const QString& table, qint64 rowid, QString* error)
{
    const auto found = rules().constFind(table.toLower());
    if (found == rules().constEnd())
        return true;
    for (const StoreRule& rule : *found) {
        QString why;
        if (!rule(db, rowid, &why)) {
            if (error)
                *error = why;
            return false;
        }
    }
    return true;
}

} // namespace vh::data
