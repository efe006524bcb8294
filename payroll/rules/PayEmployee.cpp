/*
 * Checks that an employee still exists by counting the rows with the identifier, and words the
 * refusal if not.
 */
#include "payroll/rules/PayEmployee.h"

#include "common/data/Connection.h"

namespace vh::payroll {

QString missingEmployeeRefusal(data::Connection& db, qint64 employeeId, const QString& shownId, const QString& name)
{
    const auto found = db.scalar(QStringLiteral("SELECT count(*) FROM Employees WHERE EmployeeID = ?"), {employeeId});
    // No value means the query failed, which must not be mistaken for a count of 0.
    if (!found)
        return db.lastError();
    if (found->toLongLong() > 0)
        return QString();
    return QStringLiteral("The employee %1 %2 is no longer in the employee file: this pay cannot be stored.")
        .arg(shownId, name.trimmed().isEmpty() ? QStringLiteral("(no name)") : name.trimmed());
}

} // namespace vh::payroll
