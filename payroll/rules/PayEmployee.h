#pragma once
#include <QString>

namespace vh::data {
class Connection;
}

// The employee a pay row is stored for.
namespace vh::payroll {

// Why a pay row for this employee cannot be stored: "" while the employee is in
// the employee file; otherwise a message naming the employee (as the window
// shows the identifier, and the name), or the database's description when the
// file cannot be read.
QString missingEmployeeRefusal(data::Connection& db, qint64 employeeId, const QString& shownId,
                               const QString& name);

} // namespace vh::payroll
