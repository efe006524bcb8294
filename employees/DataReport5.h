#pragma once
#include "common/report/ReportDesign.h"

namespace vh::employees {

// The schedule report: one framed block per schedule with the employee, the
// period, the In and Out time of each weekday and the total hours. The page
// number, the page count and the date print once, in the report header; the
// title heads every page.
report::ReportDesign DataReport5();

} // namespace vh::employees
