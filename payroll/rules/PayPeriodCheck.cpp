#include "payroll/rules/PayPeriodCheck.h"

namespace vh::payroll {

const QString kNoPayPeriod = QStringLiteral("You must enter a pay period Begin and End.");

bool periodDateMissing(const QVariant& date)
{
    return date.isNull() || date.toString().isEmpty();
}

QString payPeriodRefusal(const QString& from, const QString& to)
{
    return periodDateMissing(from) || periodDateMissing(to) ? kNoPayPeriod : QString();
}

QString payDateRefusal(const QVariant& datePaid)
{
    return periodDateMissing(datePaid) ? kNoPayPeriod : QString();
}

} // namespace vh::payroll
