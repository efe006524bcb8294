#include "ledger/rules/AmountCopies.h"

#include "common/data/Connection.h"
#include "common/data/StoreRules.h"

namespace vh::ledger {

bool storeAmountCopies(data::Connection& db, qint64 rowid, QString* error)
{
    if (db.exec(QStringLiteral("UPDATE BusinessLedger SET DepositAmount = TransactionAmount, "
                               "WithdrawalAmount = TransactionAmountNeg WHERE rowid = ? AND "
                               "(DepositAmount IS NOT TransactionAmount OR WithdrawalAmount IS NOT TransactionAmountNeg)"),
                {rowid}, data::Operation::Update))
        return true;
    if (error)
        *error = db.lastError();
    return false;
}

namespace {
const bool registered = data::addStoreRule(QStringLiteral("BusinessLedger"), &storeAmountCopies);
}

} // namespace vh::ledger
