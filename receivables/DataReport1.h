#pragma once
#include "common/report/ReportDesign.h"

namespace vh::receivables {

// Orders shipped and ordered: one block per order row, fed with rows holding
// every column of Orders. The page number stands in the report header, so it
// prints once, on the first page.
report::ReportDesign DataReport1();

} // namespace vh::receivables
