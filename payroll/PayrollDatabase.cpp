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
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    picButtons->hide();
    picStatBox->hide();

    QPalette cells = grdDataGrid->palette();
    cells.setColor(QPalette::Base, kCells);
    cells.setColor(QPalette::AlternateBase, kCells);
    cells.setColor(QPalette::Text, Qt::white);
    grdDataGrid->setPalette(cells);
    grdDataGrid->setAllowAddNew(false);
    grdDataGrid->setAllowDelete(false);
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

void PayrollDatabase::resizeEvent(QResizeEvent* e)
{
    DatabaseGridForm::resizeEvent(e);
    // The strips are hidden: the grid takes the window's whole inner height.
    grdDataGrid->setGeometry(0, 0, width(), height());
}

VH_REGISTER_FORM(PayrollDatabase);

} // namespace vh::payroll
