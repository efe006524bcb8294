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

} // namespace vh::payables
