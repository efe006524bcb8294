#pragma once
#include <QString>

namespace vh::data {
class Connection;
}

namespace vh::ledger {

// A ledger row's amount copies: DepositAmount equals TransactionAmount and
// WithdrawalAmount equals TransactionAmountNeg. Stored with the row on every
// write of a ledger row, a recordset's or a posting's (the store rule
// registered for BusinessLedger); this writes them for one stored row.
bool storeAmountCopies(data::Connection& db, qint64 rowid, QString* error);

} // namespace vh::ledger
