/*
 * Refuses a bill with an empty required column. One table drives both the list of columns given to
 * addRowRule and the test in billRefusal, so a new requirement needs only a new entry there.
 */
#include "payables/rules/BillRow.h"

namespace vh::payables {
namespace {

struct Required {
    const char* column;
    const char* message;
};
// The order matters: with both City and Zip empty, only the City message is given.
const Required kRequired[] = {
    {"Name", " You must enter the Name of the Payee."},
    {"Address", " You must enter the Address of the Payee."},
    {"City", " You must enter the City of the Payee."},
    {"State", " You must enter the State of the Payee."},
    {"Zip", " You must enter the Zip of the Payee."},
    {"Phone", " You must enter the Phone # of the Payee."},
    {"Due", " You must enter the Due Date for the Payee."},
    {"AmountDue", " You must enter the Amount Invoiced by Payee to you."},
    {"Paid", " You must enter the Amount you have already paid if any. Enter 0 Zero $ if none."},
};

QStringList requiredColumns()
{
    QStringList columns;
    for (const Required& r : kRequired)
        columns << QLatin1String(r.column);
    return columns;
}

// Registered while the program's statics are set up. The rule needs neither the connection nor the
// row's id, only the values.
const bool registered = data::addRowRule(
    QStringLiteral("Supplier"), requiredColumns(),
    [](data::Connection&, const data::RowValues& row, qint64) { return billRefusal(row); });

} // namespace

QString billRefusal(const data::RowValues& row)
{
    for (const Required& r : kRequired)
        if (data::isEmptyValue(row(QLatin1String(r.column))))
            return QString::fromLatin1(r.message);
    return {};
}

} // namespace vh::payables
