#include "ledger/rules/LedgerTotals.h"

#include "common/data/SumGrid.h"

namespace vh::ledger {

LedgerTotals ledgerTotals(const data::Recordset& rows)
{
    const std::vector<Currency> sums =
        data::SumGrid(rows, {QStringLiteral("TransactionAmount"), QStringLiteral("TransactionAmountNeg")});
    return {sums[0], sums[1]};
}

} // namespace vh::ledger
