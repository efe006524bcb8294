#pragma once
#include "common/data/RowRules.h"

#include <QString>
#include <QVariant>

// The pay period a pay row is stored with: payroll entry's Save refuses a row
// without both dates, and so does every write of a pay row's dates, whatever
// writes it.
namespace vh::payroll {

// The refusal: "You must enter a pay period Begin and End."
extern const QString kNoPayPeriod;

// Whether a pay-period date, as typed or as held by its row, is missing:
// null or empty.
bool periodDateMissing(const QVariant& date);

// The pay rows' row rule: the refusal of a row holding these values (its
// From date DatePaid and its To date PayPeriodEnd), or "" when both are given.
QString payPeriodRefusal(const data::RowValues& row);

} // namespace vh::payroll
