#pragma once
#include "common/data/SumGrid.h"
#include "common/text/Currency.h"

namespace vh::data {
class Recordset;
}

namespace vh::ledger {

// The ledger's three figures over every row of its rows: the deposits
// (TransactionAmount), the debits (TransactionAmountNeg) and the balance
// between them. Empty amounts add nothing; the current row stays put.
struct LedgerTotals {
    Currency deposits;
    Currency debits;
    Currency balance() const { return deposits - debits; }
};

LedgerTotals ledgerTotals(const data::Recordset& rows);

} // namespace vh::ledger
