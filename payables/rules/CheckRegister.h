#pragma once
#include "common/data/RowRules.h"

#include <QString>

namespace vh::data {
class Connection;
}

// The check register's own rules.
namespace vh::payables {

// Refuses the check stored in the row (by rowid) when another check of the
// register carries its number: the ledger knows a check by its number alone,
// so a second check with it could never be posted. Registered as the store
// rule of Echeck for a check added or given another number (a check whose
// number an older check shares keeps its other columns changeable): it runs
// inside the write's transaction, which holds the file's write lock, so of two
// programs storing one number at the same moment the second waits for the
// first and is refused.
bool refuseUsedCheckNumber(data::Connection& db, qint64 rowid, QString* error);

// What every check must hold to be stored: its date, its number and the
// bank's ABA number, tested in that order (an ABA number of blanks counts as
// given). The refusal is the register's Save message for the first missing,
// "" when the check may be stored. Registered as the row rule of Echeck, so
// both Saves of the register and every way of leaving a check keep it.
QString checkRefusal(const data::RowValues& row);

extern const QString kCheckWithoutDate;
extern const QString kCheckWithoutNumber;
extern const QString kCheckWithoutAba;

} // namespace vh::payables
