#pragma once
#include <QString>

#include <optional>

namespace vh::data {
class Connection;
}

// The check register's own rules.
namespace vh::payables {

// Whether another check of the register already carries this number (a
// register never issues two checks with one number); ownRowId: the check
// being saved (0 for a new one), which does not count. nullopt when the
// register cannot be read (*error says why).
std::optional<bool> checkNumberUsed(data::Connection& db, qint64 number, qint64 ownRowId, QString* error);

// What Save says for a check number already in the register.
QString checkNumberUsedMessage(qint64 number);

// Refuses the check stored in the row (by rowid) when another check of the
// register carries its number, with checkNumberUsedMessage. Registered as the
// store rule of Echeck for a check added or given another number (a check
// whose number an older check shares keeps its other columns changeable): it
// runs inside the write's transaction, which holds the
// file's write lock, so of two programs storing one number at the same moment
// the second waits for the first and is refused.
bool refuseUsedCheckNumber(data::Connection& db, qint64 rowid, QString* error);

} // namespace vh::payables
