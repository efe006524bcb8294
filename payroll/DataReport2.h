#pragma once
#include "common/report/ReportDesign.h"

namespace vh::payroll {

// What the report's income lines show: the stored gross pay of each row, or
// its stored net pay.
enum class PayShown { Gross, Net };

// "Payroll By Pay Dates": one page per payroll row with the employee, the pay
// date, the deductions, the pay subject to withholding, the rate and hours and
// the income (the rows' field Totals, gross or net as the search chose), and
// at the end the sum of that income over every row. Fed with rows that hold
// EmployeeID, LastName, FirstName, DatePaid, Medicare, Medical, FICA, StateTax,
// SubjecttoWithholding, MiscDed, PayRate, HoursWorked and Totals.
report::ReportDesign DataReport2(PayShown shown);

} // namespace vh::payroll
