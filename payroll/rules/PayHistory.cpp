#include "payroll/rules/PayHistory.h"

#include "common/data/Recordset.h"
#include "common/data/SumGrid.h"
#include "common/text/Text.h"

namespace vh::payroll::history {

const QStringList& payRowColumns()
{
    static const QStringList columns = {
        QStringLiteral("DatePaid"),  QStringLiteral("HoursWorked"),       QStringLiteral("PayRate"),
        QStringLiteral("Medicare"),  QStringLiteral("MiscDed"),           QStringLiteral("Medical"),
        QStringLiteral("FICA"),      QStringLiteral("StateTax"),          QStringLiteral("CityTax"),
        QStringLiteral("FedTax"),    QStringLiteral("Totals"),            QStringLiteral("TaxableThisPeriod"),
        QStringLiteral("XtraWitholding"), QStringLiteral("PayrollID"),    QStringLiteral("EmployeeID")};
    return columns;
}

namespace {

// The employee columns the history window shows (and the key twin it keeps),
// not the whole row: the window holds every employee's row while it is open.
QString employeeColumns()
{
    return QStringLiteral("EmployeeID, EmployeeSS, LastName, FirstName, Dependents, Married, Single, EmployeeID1");
}

} // namespace

QString employeesQuery()
{
    // NOT INDEXED: the table's own order, as the names the pick lists.
    return QStringLiteral("SELECT %1 FROM Employees NOT INDEXED").arg(employeeColumns());
}

QString employeeNamesQuery()
{
    // NOT INDEXED: an index on LastName would otherwise hand the names over
    // sorted, while the whole rows come in the table's own order.
    return QStringLiteral("SELECT EmployeeID, LastName FROM Employees NOT INDEXED");
}

QString employeesByNameQuery()
{
    return QStringLiteral("SELECT %1 FROM Employees WHERE LastName = ? COLLATE NOCASE").arg(employeeColumns());
}

QString payRowsQuery(bool inRange)
{
    QString sql = QStringLiteral("SELECT %1 FROM Payroll").arg(payRowColumns().join(QStringLiteral(", ")));
    if (inRange)
        sql += QStringLiteral(" WHERE DatePaid >= ? AND DatePaid < ?");
    return sql;
}

PayTotals payTotals(const data::Recordset& payRows)
{
    PayTotals t;
    t.rows = payRows.isOpen() ? std::max(0, payRows.recordCount()) : 0;
    const std::vector<Currency> sums =
        data::SumGrid(payRows, {QStringLiteral("Totals"), QStringLiteral("TaxableThisPeriod"), QStringLiteral("Medicare"),
                                QStringLiteral("MiscDed"), QStringLiteral("Medical"), QStringLiteral("FICA"),
                                QStringLiteral("StateTax"), QStringLiteral("CityTax"), QStringLiteral("XtraWitholding")});
    t.gross = sums[0];
    t.net = sums[1];
    t.medicare = sums[2];
    t.miscDed = sums[3];
    t.medical = sums[4];
    t.fica = sums[5];
    t.stateTax = sums[6];
    t.cityTax = sums[7];
    t.xtraWitholding = sums[8];
    return t;
}

std::optional<Currency> taxableIncome(const data::Recordset& payRows)
{
    if (!payRows.isOpen() || !payRows.hasCurrent())
        return std::nullopt;
    const std::optional<Currency> gross = text::toCurrency(payRows.value(QStringLiteral("Totals")));
    const std::optional<Currency> allowance = text::toCurrency(payRows.value(QStringLiteral("FedTax")));
    if (!gross || !allowance)
        return std::nullopt;
    return *gross - *allowance;
}

} // namespace vh::payroll::history
