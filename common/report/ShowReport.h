#pragma once
#include "common/report/ReportDesign.h"
#include "common/report/ReportPreview.h"

#include <QString>

namespace vh::report {

// Shows a design bound to its own data source (design.command): opens a
// connection to the working database, runs the command anew, shows the
// preview and closes the rows and the connection when the preview is closed.
// Returns false with a description when the database, the query or the design
// fails; nothing stays open.
bool showBoundReport(const ReportDesign& design, QString* error = nullptr);

} // namespace vh::report

namespace vh {
namespace data {
class Recordset;
}

// Runs a report design over the rows of one query: opens a connection of its
// own to the working database, runs the query (rows read forward, read-only),
// hands the rows to the design, shows the preview modally and, once the user
// has closed it, closes the rows and then the connection. A failure (no
// database, a failing query, a design that does not fit the rows) is shown as
// a message; nothing stays open.
void ShowReport(const report::ReportDesign& design, const QString& query);

// Runs a report design over rows a window holds (a report prompt's last
// search), from their first row, and shows the preview modally. The rows and
// their connection stay open for the window. A design that does not fit the
// rows is shown as a message.
void ShowReport(const report::ReportDesign& design, data::Recordset& rows);

} // namespace vh
