#pragma once
#include "common/report/ReportDesign.h"

namespace vh::receivables {

// The products report: one block per product row, fed with rows holding every
// column of Products; every page carries its number, the page count and the
// date of the run.
report::ReportDesign DataReport3();

} // namespace vh::receivables
