/*
 * Sums the ledger's two amount columns over a recordset.
 */
#include "ledger/rules/LedgerTotals.h"

namespace vh::ledger {

namespace {

// totalsOf reads the sums by position, so deposits must stay first.
QStringList summed() { return {QStringLiteral("TransactionAmount"), QStringLiteral("TransactionAmountNeg")}; }

LedgerTotals totalsOf(const std::vector<Currency>& sums) { return {sums[0], sums[1]}; }

} // namespace

LedgerTotals ledgerTotals(const data::Recordset& rows) { return totalsOf(data::SumGrid(rows, summed())); }

} // namespace vh::ledger
