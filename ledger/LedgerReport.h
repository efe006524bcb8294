#pragma once
#include "common/report/ReportDesign.h"

namespace vh::ledger {

// "Business Ledger Report": one block per ledger entry, fed with rows holding
// every column of BusinessLedger; each page carries its number, the page
// count and the date of the run.
report::ReportDesign LedgerReport();

} // namespace vh::ledger
