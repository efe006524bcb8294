/*
 * Decides whether an Employees row may be stored and gives the message for the first value found
 * missing. The rule is registered while the program's statics are initialised, and its callback
 * hands the row straight to employeeRefusal, so a direct call and the rule give the same answer.
 */
#include "employees/rules/EmployeeChecks.h"

#include <QVariant>

namespace vh::employees {

const QString kNoDependents =
    QStringLiteral(" You cannot leave the dependents field blank. You must enter a value greater than 0.");
const QString kNoPayRate = QStringLiteral(
    " You must enter a Pay Rate for this employee. If a flat rate enter Weekly or Bi-Weekly amount accordingly.");
const QString kNoTypeRate = QStringLiteral(" You must enter either Hourly or Flat for this employee.");
const QString kNoFiling = QStringLiteral(" You must enter married or single");
const QString kNoEmployeeSS =
    QStringLiteral("You cannot leave the Social Security field blank. Enter a SS# or a Unique Employee ID.");

namespace {

// These six names are the columns employeeRefusal reads; keep the two in step when a test is
// added.
const bool registered = data::addRowRule(
    QStringLiteral("Employees"),
    {QStringLiteral("Dependents"), QStringLiteral("PayRate"), QStringLiteral("TypeRate"), QStringLiteral("Married"),
     QStringLiteral("Single"), QStringLiteral("EmployeeSS")},
    [](data::Connection&, const data::RowValues& row, qint64) { return employeeRefusal(row); });

} // namespace

QString employeeRefusal(const data::RowValues& row)
{
    if (data::isEmptyValue(row(QStringLiteral("Dependents"))))
        return kNoDependents;
    if (data::isEmptyValue(row(QStringLiteral("PayRate"))))
        return kNoPayRate;
    if (data::isEmptyValue(row(QStringLiteral("TypeRate"))))
        return kNoTypeRate;
    // One filled column is enough: Single "X" with Married empty passes, while blanks in both are
    // refused.
    if (row(QStringLiteral("Single")).toString().trimmed().isEmpty() &&
        row(QStringLiteral("Married")).toString().trimmed().isEmpty())
        return kNoFiling;
    if (data::isEmptyValue(row(QStringLiteral("EmployeeSS"))))
        return kNoEmployeeSS;
    return {};
}

} // namespace vh::employees
