#pragma once
#include "common/report/ReportDesign.h"

#include <QString>

// The data source of the orders-with-lines report: a connection to the working
// database and one command, cmdReport, whose rows are every Orders row in the
// table's own order, each carrying its lines (the child rows Depends: the
// OrderDetails rows with the order's OrderID). The report runs the command
// anew each time it is shown.
namespace vh::receivables::EnvEmployee {

inline const QString kCmdReport = QStringLiteral("cmdReport");
inline const QString kDepends = QStringLiteral("Depends");

report::ReportDesign::Command cmdReport();

} // namespace vh::receivables::EnvEmployee
