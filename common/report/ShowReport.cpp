/*
 * Puts a report on screen from one of three sources of rows: the design's own command, a query
 * text, or a recordset a window already holds. Each way wraps a recordset in RecordsetRows and
 * ends in showReport(), which blocks until the preview is closed, so recordset and connection have
 * to outlive that call. The first way hands a failure back to its caller; the other two show it as
 * a message.
 */
#include "common/report/ShowReport.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/report/ReportData.h"
#include "common/report/ReportLayout.h"
#include "common/ui/Ui.h"


namespace vh::report {

bool showBoundReport(const ReportDesign& design, QString* error)
{
    auto fail = [&](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    data::Connection conn;
    if (!conn.openWorkingDatabase())
        return fail(conn.lastError());
    bool ok = false;
    {
        // The recordset has a scope of its own so that it is gone before the connection it reads
        // from is closed.
        data::Recordset rs;
        if (!rs.open(conn, design.command.sql))
            return fail(rs.lastError());
        if (!design.command.childSql.isEmpty() &&
            !rs.addChild(design.childMember, design.command.childSql, design.command.parentColumn,
                         design.command.childColumn))
            return fail(rs.lastError());
        RecordsetRows rows(rs);
        ok = showReport(design, rows, error);
        rs.close();
    }
    conn.close();
    return ok;
}

} // namespace vh::report

namespace vh {

void ShowReport(const report::ReportDesign& design, const QString& query)
{
    QString error;
    {
        data::Connection conn;
        if (conn.openWorkingDatabase()) {
            data::Recordset rs;
            if (rs.open(conn, query, {}, data::CursorMode::ForwardOnly)) {
                report::RecordsetRows rows(rs);
                report::showReport(design, rows, &error);
            } else {
                error = rs.lastError();
            }
            rs.close();
        } else {
            error = conn.lastError();
        }
        conn.close();
    }
    // The message waits until rows and connection are closed, so neither is held while the user
    // reads it.
    if (!error.isEmpty())
        ui::msgBox(error, ui::Buttons::Ok, ui::Icon::Exclamation);
}

void ShowReport(const report::ReportDesign& design, data::Recordset& rows)
{
    QString error;
    report::RecordsetRows all(rows);
    if (!report::showReport(design, all, &error))
        ui::msgBox(error, ui::Buttons::Ok, ui::Icon::Exclamation);
}

} // namespace vh
