#include "ledger/rules/LedgerTotals.h"

#include "common/data/SumGrid.h"

namespace vh::ledger {

LedgerTotals ledgerTotals(const data::Recordset& rows)
{
    return {data::SumGrid(rows, QStringLiteral("TransactionAmount")),
            data::SumGrid(rows, QStringLiteral("TransactionAmountNeg"))};
}

} // namespace vh::ledger
