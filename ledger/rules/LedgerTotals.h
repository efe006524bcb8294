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

// The same figures worked out as the ledger's rows are read, in the same pass:
// set as the rows' watcher before they are read, asked after (SumsAsRead: once
// the rows are no longer those read, ledgerTotals over the rows as they are).
class LedgerTotalsAsRead : public data::SumsAsRead {
public:
    LedgerTotalsAsRead();
    LedgerTotals totals(const data::Recordset& rows) const;
};

} // namespace vh::ledger
