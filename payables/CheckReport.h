#pragma once
#include "common/report/ReportDesign.h"

namespace vh::payables {

// The checks-paid report: one block per check of the register, and the sum
// of their amounts at the end.
report::ReportDesign CheckReport();

} // namespace vh::payables
