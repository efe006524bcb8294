#pragma once
#include "common/print/PageModel.h"
#include "common/report/ReportDesign.h"
#include "common/report/ReportRows.h"

#include <QDate>
#include <QString>

#include <functional>

namespace vh::report {

// Lays a design out over its rows onto pages, in two passes: the first places
// every section page by page (a section that does not fit the rest of the page
// continues on the next, unless it is kept together, in which case all of it
// moves to the next page); the second fills in what is known only at the end,
// the page count ("%P") and the sums. Both passes are linear in the rows.
//
// Returns false, with a description a person can read in *error and nothing
// laid out, when the design names a field its rows do not have; false with an
// empty *error when the design's processingTimeout handler cancelled the run.
bool layoutReport(const ReportDesign& design, ReportRows& rows, print::Document& out, QString* error = nullptr,
                  const QDate& runDate = QDate::currentDate());

// The clock the runtime measures processing time with, in milliseconds from
// any fixed start. Tests set their own to raise processingTimeout at will; an
// empty function restores the steady clock.
void setReportClock(std::function<qint64()> clock);
qint64 reportClockMs();

// The description of the first field the design reads that the rows do not
// have; empty when every field is there.
QString missingFieldError(const ReportDesign& design, const ReportRows& rows);

} // namespace vh::report
