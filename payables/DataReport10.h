#pragma once
#include "common/report/ReportDesign.h"

namespace vh::payables {

// The payables report: one block per bill with the payee, the invoice, the
// amount, the payments with their dates and the balance as last stored.
report::ReportDesign DataReport10();

} // namespace vh::payables
