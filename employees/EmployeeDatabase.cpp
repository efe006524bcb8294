#include "employees/EmployeeDatabase.h"

#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"

namespace vh::employees {

namespace {
const QString kQuery = QStringLiteral(
    "select EmployeeID,LastName,FirstName,Gender,EmployeeSS,BirthDate,Address,City,Region,PostalCode,Country,"
    "EmgContact,EmgPhone,HomePhone,Extension,PayRate,TypeRate,Dependents,HireDate,TerminationDate,"
    "ReasonForTermination,Title,ReportsTo,Notes from Employees order by EmployeeID");
constexpr int kGridTop = 30; // twips
} // namespace

EmployeeDatabase::EmployeeDatabase()
{
    setWindowTitle(QStringLiteral("Employees"));
    setQuery(kQuery);
    picButtons->hide();
    picStatBox->hide();
    // By name: set up whenever the rows come, also after a load that could not read them.
    grdDataGrid->setColumns({
        {.name = QStringLiteral("PayRate"), .format = text::formats::currency},
        {.name = QStringLiteral("EmployeeID"), .format = text::kEmployeeIdFormat},
    });
    setOuterSizeTwips(6975, 4245);
}

void EmployeeDatabase::resizeEvent(QResizeEvent* e)
{
    DatabaseGridForm::resizeEvent(e);
    // The strips are hidden: the grid takes the window's whole inner height.
    grdDataGrid->setGeometry(0, tw(kGridTop), width(), std::max(0, height() - tw(kGridTop)));
}

VH_REGISTER_FORM(EmployeeDatabase);

} // namespace vh::employees
