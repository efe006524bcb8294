#include "payables/rules/CheckRegister.h"

#include "common/data/Connection.h"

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

} // namespace vh::payables
