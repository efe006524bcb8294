/*
 * Adds a Payroll row rule during static initialisation, so that a row whose DatePaid or
 * PayPeriodEnd is null or empty is turned away with one fixed message.
 */
#include "payroll/rules/PayPeriodCheck.h"

namespace vh::payroll {

const QString kNoPayPeriod = QStringLiteral("You must enter a pay period Begin and End.");

namespace {
const bool registered = data::addRowRule(
    QStringLiteral("Payroll"), {QStringLiteral("DatePaid"), QStringLiteral("PayPeriodEnd")},
    [](data::Connection&, const data::RowValues& row, qint64) { return payPeriodRefusal(row); });
} // namespace

bool periodDateMissing(const QVariant& date)
{
    // A date box left empty can give a text that is empty but not null, so both tests are needed.
    return date.isNull() || date.toString().isEmpty();
}

QString payPeriodRefusal(const data::RowValues& row)
{
    return periodDateMissing(row(QStringLiteral("DatePaid"))) || periodDateMissing(row(QStringLiteral("PayPeriodEnd")))
               ? kNoPayPeriod
               : QString();
}

} // namespace vh::payroll
