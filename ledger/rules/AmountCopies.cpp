/*
 * Rewrites the amount copies of one stored ledger row with an UPDATE built from the table's own
 * definition, and hooks that step into the storing of BusinessLedger rows during static
 * initialization.
 */
#include "ledger/rules/AmountCopies.h"

#include "common/data/Connection.h"
#include "common/data/StoreRules.h"
#include "db/Table.h"

namespace vh::ledger {

bool storeAmountCopies(data::Connection& db, qint64 rowid, QString* error)
{
    // The copies are the ledger table's own (its definition names them).
    static const QString update = db::copiesUpdate(*db::findTable(QStringLiteral("BusinessLedger")))
                                  + QStringLiteral(" AND rowid = ?");
    if (db.exec(update, {rowid}, data::Operation::Update))
        return true;
    // A caller may pass a null error; the failure then shows in the return value alone.
    if (error)
        *error = db.lastError();
    return false;
}

namespace {
const bool registered = data::addStoreRule(QStringLiteral("BusinessLedger"), &storeAmountCopies);
}

} // namespace vh::ledger
