#include "payroll/PayrollDatabase.h"

#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"

namespace vh::payroll {

namespace {
const QString kQuery = QStringLiteral(
    "select EmployeeID,PayrollID,DatePaid,LastName,FirstName,PayRate,TypeRate,TaxableThisPeriod as NetTotal, "
    "Totals as GrossTotals from Payroll order by  EmployeeID");
const QColor kCells(74, 80, 147);
} // namespace

PayrollDatabase::PayrollDatabase()
{
    setWindowTitle(QStringLiteral("Payroll"));
    setQuery(kQuery);
    showGridOnly(kCells, Qt::white);
    // The key and the amounts derived from the other columns are not typed
    // over; the rest may be corrected in place.
    grdDataGrid->setColumns({
        {.name = QStringLiteral("EmployeeID"), .format = text::kEmployeeIdFormat, .locked = true},
        {.name = QStringLiteral("PayrollID"), .locked = true},
        {.name = QStringLiteral("PayRate"), .format = text::formats::currency},
        {.name = QStringLiteral("NetTotal"), .format = text::formats::currency, .locked = true},
        {.name = QStringLiteral("GrossTotals"), .format = text::formats::currency, .locked = true},
    });
    setSizeTwips(13920, 4245);
}

VH_REGISTER_FORM(PayrollDatabase);

} // namespace vh::payroll
