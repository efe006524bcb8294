#pragma once
#include "common/report/ReportDesign.h"

namespace vh::receivables {

// The customer invoice on account: one invoice page per order row, fed with
// rows holding every column of Orders; after the last invoice, "Customer
// Balance on all orders" sums the BalanceOwed of every order printed.
report::ReportDesign DataReport4();

} // namespace vh::receivables
