#include "payables/rules/CheckRegister.h"

#include "common/data/Connection.h"
#include "common/data/StoreRules.h"

namespace vh::payables {

std::optional<bool> checkNumberUsed(data::Connection& db, qint64 number, qint64 ownRowId, QString* error)
{
    const auto n = db.scalar(QStringLiteral("SELECT count(*) FROM Echeck WHERE \"Check\" = ? AND rowid <> ?"),
                             {number, ownRowId});
    if (!n) {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    }
    return n->toLongLong() > 0;
}

QString checkNumberUsedMessage(qint64 number)
{
    return QStringLiteral("Check number %1 is already in the register. Each check needs a number of its own: "
                          "enter another Check number.")
        .arg(number);
}

bool refuseUsedCheckNumber(data::Connection& db, qint64 rowid, QString* error)
{
    const auto number = db.scalar(QStringLiteral("SELECT \"Check\" FROM Echeck WHERE rowid = ?"), {rowid});
    if (!number) {
        if (error)
            *error = db.lastError();
        return false;
    }
    if (number->isNull() || !number->isValid())
        return true;
    const auto used = checkNumberUsed(db, number->toLongLong(), rowid, error);
    if (!used)
        return false;
    if (*used && error)
        *error = checkNumberUsedMessage(number->toLongLong());
    return !*used;
}

namespace {
// Only a check added or given another number: a file of an earlier build may
// hold two checks with one number, and each of them can still be changed.
const bool registered =
    data::addStoreRule(QStringLiteral("Echeck"), &refuseUsedCheckNumber, {QStringLiteral("Check")});
}

} // namespace vh::payables
