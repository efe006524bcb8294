#pragma once
#include "common/report/ReportDesign.h"

namespace vh::customers {

// The inventory report: one line per stock item of TblProducts with its
// name, description, quantity and price, under a title band with the date.
report::ReportDesign DataReport1C();

// The inventory window's "Report": reads every TblProducts row in Item order
// through a connection of its own and previews DataReport1C over them
// modally; the rows and the connection are closed when the preview closes.
// When the database or the query fails there is no report and no message.
void showInventoryReport();

} // namespace vh::customers
