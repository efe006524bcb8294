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
    // Every cell may be corrected in place. The pay rows' own rules keep each
    // row whole as it is stored: a changed rate or rate type works the amounts
    // out again, a corrected amount is kept and those worked out from it
    // follow, and a row without its pay date is refused. The number the
    // database gives a pay takes typing like the others, and the database's
    // refusal of it is shown.
    adoPrimaryRS->setAutoNumbersReadOnly(false);
    grdDataGrid->setColumns({
        {.name = QStringLiteral("EmployeeID"), .format = text::kEmployeeIdFormat},
        {.name = QStringLiteral("PayRate"), .format = text::formats::currency},
        {.name = QStringLiteral("NetTotal"), .format = text::formats::currency},
        {.name = QStringLiteral("GrossTotals"), .format = text::formats::currency},
    });
    setSizeTwips(13920, 4245);
}

VH_REGISTER_FORM(PayrollDatabase);

} // namespace vh::payroll
