/*
 * Lays out a stock list and shows it over rows read from TblProducts. DataReport1C() builds a
 * fresh design value of bands, controls and field names and touches no database.
 * showInventoryReport() opens a connection and a recordset, wraps the rows and hands them to
 * showReport with that design. The field names in the detail band therefore have to match columns
 * that the query returns.
 */
#include "customers/DataReport1C.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/report/ReportData.h"
#include "common/report/ShowReport.h"
#include "common/text/Formats.h"
#include "common/ui/Ui.h"

namespace vh::customers {

using namespace vh::report;

ReportDesign DataReport1C()
{
    const FontSpec bold{QStringLiteral("Arial"), 8.25, true};
    ReportDesign d;
    d.name = QStringLiteral("DataReport1C");
    d.title = QStringLiteral("Inventory Report");
    d.reportWidth = 9195;

    d.reportHeader.height = 825;
    d.reportHeader.controls = {
        shape(QStringLiteral("Shape1"), 864, 0, 6765, 420).filled(QColor(209, 215, 243)),
        label(QStringLiteral("Label3"), 3456, 144, 1440, 240, QStringLiteral("Inventory Report")).withFont(bold),
        label(QStringLiteral("Label8"), 144, 576, 3180, 240, QStringLiteral("%D")).withFont(bold),
    };

    d.pageHeader.height = 390;
    d.pageHeader.controls = {
        label(QStringLiteral("Label1"), 144, 144, 1305, 240, QStringLiteral("Item:")).withFont(bold),
        label(QStringLiteral("Label7"), 2880, 144, 1305, 240, QStringLiteral("Description:")).withFont(bold),
        label(QStringLiteral("Label2"), 5472, 144, 720, 240, QStringLiteral("Quantity:")).withFont(bold),
        label(QStringLiteral("Label6"), 6624, 144, 585, 240, QStringLiteral("Price:")).withFont(bold),
    };

    // The left positions 144, 2880, 5472 and 6624 repeat those of the page header labels, so a
    // heading and its box must be moved together. Line1 sits at 288, the full band height, which
    // puts the rule on the bottom edge of the row.
    d.detail.height = 288;
    d.detail.controls = {
        textBox(QStringLiteral("txtItem"), 144, 0, 2580, 240, QStringLiteral("Item")).withFont(bold),
        textBox(QStringLiteral("txtDescription"), 2880, 0, 2595, 240, QStringLiteral("Description")).withFont(bold),
        textBox(QStringLiteral("txtQuantity"), 5472, 0, 1155, 240, QStringLiteral("Quantity")).withFont(bold),
        textBox(QStringLiteral("txtPrice"), 6624, 0, 1440, 240, QStringLiteral("Price"),
                text::formats::money)
            .withFont(bold),
        line(QStringLiteral("Line1"), 144, 288, 7920, 0),
    };
    // Page footer and report footer: default height, nothing in them.
    return d;
}

void showInventoryReport()
{
    data::Connection conn;
    if (!conn.openWorkingDatabase())
        return;
    {
        // The inner block ends the recordset's life before conn.close() runs. The early return
        // keeps the same order, because locals are destroyed in reverse and rs goes before conn.
        data::Recordset rs;
        if (!rs.open(conn, QStringLiteral("SELECT * FROM TblProducts Order by Item"), {},
                     data::CursorMode::ForwardOnly))
            return;
        RecordsetRows rows(rs);
        QString error;
        if (!showReport(DataReport1C(), rows, &error))
            ui::msgBox(error, ui::Buttons::Ok, ui::Icon::Exclamation);
        rs.close();
    }
    conn.close();
}

} // namespace vh::customers
