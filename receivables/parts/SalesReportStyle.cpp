/*
 * Puts the shared default font on the controls a report design holds at the time of the call;
 * controls added afterwards are not touched.
 */
#include "receivables/parts/SalesReportStyle.h"

namespace vh::receivables::salesreport {

void boldByDefault(report::ReportDesign& d)
{
    // Lines and shapes print no text, so they are passed over.
    for (report::Section* s : {&d.reportHeader, &d.pageHeader, &d.groupHeader, &d.detail, &d.groupFooter,
                               &d.pageFooter, &d.reportFooter})
        for (report::Control& c : s->controls)
            if (!c.hasFont && c.kind != report::ControlKind::Line && c.kind != report::ControlKind::Shape)
                c = c.withFont(arial(8.25));
}

} // namespace vh::receivables::salesreport
