#pragma once
#include "common/report/ReportDesign.h"

#include <QString>

namespace vh::receivables {

// Orders with their lines: per order a block of its header, checkout totals
// and payment (kept together on one page), then each of its lines followed by
// a new page, then a separator. Bound to EnvEmployee's cmdReport.
report::ReportDesign RelationReport();

// Shows RelationReport modally over the orders as they stand now, fetched
// through its own connection, closed with the preview. Returns false with a
// description when the database cannot be reached or the rows do not fit.
bool showRelationReport(QString* error = nullptr);

} // namespace vh::receivables
