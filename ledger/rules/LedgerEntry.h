#pragma once
#include "common/data/RowRules.h"

#include <QString>

namespace vh::ledger {

// What every ledger entry must hold to be stored: a payment number, an
// account type and a date, tested in that order (a value of blanks counts as
// missing). The refusal is the ledger window's Save message for the first
// missing, "" when the entry may be stored. Registered as the row rule of
// BusinessLedger, so the ledger's Save, its leaves, its grid and the posting
// windows keep it alike. The amounts are not required: an empty one counts 0.
QString ledgerEntryRefusal(const data::RowValues& row);

extern const QString kEntryWithoutPaymentId;
extern const QString kEntryWithoutAccountType;
extern const QString kEntryWithoutDate;

} // namespace vh::ledger
