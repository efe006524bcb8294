#pragma once
#include "common/report/ReportDesign.h"

namespace vh::employees {

// The employee report's design: one block of fourteen captioned fields per
// employee, with its printing-error and processing-time handlers.
report::ReportDesign DataReport7A();

// The employee report: every employee, through a connection of its own,
// previewed modally with DataReport7A. Also run by name ("EmployeeReport")
// from the reports launcher.
void EmployeeReport();

} // namespace vh::employees
