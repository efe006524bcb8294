/*
 * Refuses an EmpSchedule row that lacks its employee or either date, or whose period runs
 * backwards. Presence is tested first, with the messages defined here; the dates then go to
 * periodProblem, which the total-hours calculation also uses, so both agree on what a valid period
 * is.
 */
#include "employees/rules/ScheduleChecks.h"

#include "employees/rules/ScheduleHours.h"

#include <QDate>
#include <QVariant>

namespace vh::employees {

const QString kNoScheduleEmployee =
    QStringLiteral(" You must now click cancel, since you did not choose to enter an employee.");
const QString kNoScheduleBegin = QStringLiteral("You must enter a Date for the Begin Schedule Period.");
const QString kNoScheduleEnd = QStringLiteral("You must enter a Date for the End Schedule Period");

namespace {

bool missing(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

const bool registered = data::addRowRule(
    QStringLiteral("EmpSchedule"),
    {QStringLiteral("EmployeeID"), QStringLiteral("DateScheduledBegin"), QStringLiteral("DateScheduledEnd")},
    [](data::Connection&, const data::RowValues& row, qint64) { return scheduleRefusal(row); });

} // namespace

QString scheduleRefusal(const data::RowValues& row)
{
    if (missing(row(QStringLiteral("EmployeeID"))))
        return kNoScheduleEmployee;
    const QVariant begin = row(QStringLiteral("DateScheduledBegin"));
    if (missing(begin))
        return kNoScheduleBegin;
    const QVariant end = row(QStringLiteral("DateScheduledEnd"));
    if (missing(end))
        return kNoScheduleEnd;
    // Text that is no date becomes an invalid QDate here, which periodProblem refuses; equal dates
    // pass as a one-day period.
    return periodProblem(begin.toDate(), end.toDate());
}

} // namespace vh::employees
