/*
 * Pairs two whole-table queries for a report: each order takes the detail rows whose OrderID
 * equals its own.
 */
#include "receivables/parts/EnvEmployee.h"

namespace vh::receivables::EnvEmployee {

report::ReportDesign::Command cmdReport()
{
    report::ReportDesign::Command c;
    c.sql = QStringLiteral("SELECT * FROM Orders");
    c.childSql = QStringLiteral("SELECT * FROM OrderDetails");
    c.parentColumn = QStringLiteral("OrderID");
    c.childColumn = QStringLiteral("OrderID");
    return c;
}

} // namespace vh::receivables::EnvEmployee
