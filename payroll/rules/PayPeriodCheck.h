#pragma once
#include <QString>
#include <QVariant>

// The pay period a pay row is stored with: payroll entry's Save refuses a row
// without both dates, and every other window that writes a pay row refuses
// what it can change the same way.
namespace vh::payroll {

// The refusal: "You must enter a pay period Begin and End."
extern const QString kNoPayPeriod;

// Whether a pay-period date, as typed or as held by its row, is missing:
// null or empty.
bool periodDateMissing(const QVariant& date);

// Payroll entry's check of the dates as typed (From, To): the refusal, or ""
// when both are given.
QString payPeriodRefusal(const QString& from, const QString& to);

// The same check of a pay row's stored From date (DatePaid) alone, where the
// To date cannot be changed: the refusal, or "".
QString payDateRefusal(const QVariant& datePaid);

} // namespace vh::payroll
