#pragma once
#include "common/text/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace vh::data {
class Recordset;
}

// The payroll history of an employee: which rows the history window reads,
// and the totals and taxable income it shows from them. Widget-free.
namespace vh::payroll::history {

// The pay-row columns the history grid shows, in its order (the relating
// EmployeeID comes last, hidden).
const QStringList& payRowColumns();

// Every employee, in the table's order; with a name: only the employees of
// that last name (one bound parameter, letter case aside). Only the columns
// the history window shows, with the key and its text twin.
QString employeesQuery();
QString employeesByNameQuery();
// The names the employee pick lists: the same rows in the same order as
// employeesQuery(), with only the two columns the list needs.
QString employeeNamesQuery();

// The pay rows of one employee (related on EmployeeID by the parent-child
// recordset); inRange: only those paid from the first through the last day
// of a range, with data::dayRange bound to its two parameters.
QString payRowsQuery(bool inRange);

// Totals over every pay row of a recordset (not just those a grid shows),
// from the stored columns: the gross is the sum of Totals (overtime
// included), the net the sum of TaxableThisPeriod.
struct PayTotals {
    int rows = 0;
    Currency gross;
    Currency net;
    Currency medicare;
    Currency miscDed;
    Currency medical;
    Currency fica;
    Currency stateTax;
    Currency cityTax;
    Currency xtraWitholding;
};
PayTotals payTotals(const data::Recordset& payRows);

// The taxable income of the current pay row: its gross pay (Totals) less
// its withholding-allowance amount (FedTax). nullopt without a current row
// or when either is empty.
std::optional<Currency> taxableIncome(const data::Recordset& payRows);

} // namespace vh::payroll::history
