/*
 * Builds the layout of the orders report as plain data: band heights, controls and the columns
 * they print. No rows are read here; Form2 hands the finished design to ShowReport() with its
 * query result. Each control gives its left, top, width and height, then a fixed text or the
 * column a text box prints, so the rows must carry columns of those names.
 */
#include "receivables/DataReport1.h"

#include "common/report/ReportLayout.h"
#include "receivables/parts/SalesReportStyle.h"

namespace vh::receivables {

using namespace vh::report;
using namespace vh::receivables::salesreport;

ReportDesign DataReport1()
{
    ReportDesign d;
    d.name = QStringLiteral("DataReport1");
    d.title = QStringLiteral("DataReport1");

    d.reportHeader.height = 390;
    // Label15 asks for a plain font itself, since the design ends with boldByDefault().
    d.reportHeader.controls = {
        label("Label15", 288, 144, 1440, 240, "%p").withFont(arial(8.25, false)),
        label("Label16", 2160, 144, 4176, 240, "Shipped and Ordered Reports").withFont(arial(12)).colored(kBlue),
    };

    d.pageHeader.height = 120;

    // The lowest control starts at 3456 and is 288 high, so it ends at 3744 and leaves 351 blank
    // before the next order's block.
    d.detail.height = 4095;
    // Lines of fields step down by 288. The filled band is 7200 wide, and the CustomerID box, 4608
    // plus 2592, ends exactly at its right edge.
    d.detail.controls = {
        shape("Shape1", 0, 0, 7200, 285).filled(kLightBlue),
        label("Label1", 144, 0, 1290, 285, "OrderID:"),
        textBox("txtOrderID", 1440, 0, 2160, 285, "OrderID"),
        label("Label2", 3600, 0, 1005, 300, "CustomerID:"),
        textBox("txtCustomerID", 4608, 0, 2592, 300, "CustomerID"),
        label("Label4", 144, 288, 1290, 285, "ShippedDate:"),
        textBox("txtShippedDate", 1440, 288, 2160, 288, "ShippedDate", "M/d/yyyy").colored(kBlue),
        label("Label12", 3600, 288, 1008, 240, "OrderDate:"),
        textBox("txtOrderDate", 4608, 288, 2592, 285, "OrderDate", "M/d/yyyy").colored(kBlue),
        label("Label3", 144, 576, 1290, 285, "RequiredDate:"),
        textBox("txtRequiredDate", 1440, 576, 2160, 285, "RequiredDate", "M/d/yyyy").colored(kRed),
        label("Label6", 144, 864, 1290, 285, "ShipName:"),
        textBox("txtShipName", 1440, 864, 2880, 285, "ShipName"),
        label("Label7", 144, 1152, 1290, 300, "ShipAddress:"),
        textBox("txtShipAddress", 1440, 1152, 4170, 288, "ShipAddress"),
        label("Label8", 144, 1440, 1290, 285, "ShipCity:"),
        textBox("txtShipCity", 1440, 1440, 4170, 288, "ShipCity"),
        label("Label9", 144, 1728, 1290, 240, "ShipRegion:"),
        textBox("txtShipRegion", 1440, 1728, 4170, 288, "ShipRegion"),
        label("Label10", 144, 2016, 1290, 240, "PostalCode:"),
        textBox("txtShipPostalCode", 1440, 2016, 4170, 288, "ShipPostalCode"),
        label("Label11", 144, 2304, 1290, 240, "ShipCountry:"),
        textBox("txtShipCountry", 1440, 2304, 4170, 288, "ShipCountry"),
        label("Label5", 1440, 2592, 1020, 285, "Freight:"),
        textBox("txtFreight", 2448, 2592, 1875, 285, "Freight", kMoney),
        label("Label13", 1440, 2880, 1008, 240, "ShipVia:"),
        textBox("txtShipVia", 2448, 2880, 2160, 288, "ShipVia"),
        label("Label14", 1440, 3456, 1290, 240, "EmployeeID:"),
        textBox("txtEmployeeID", 2880, 3456, 2025, 288, "EmployeeID"),
    };

    d.pageFooter.height = 360;
    d.reportFooter.height = 360;
    // Takes the whole design, so it comes after the bands have their controls.
    boldByDefault(d);
    return d;
}

} // namespace vh::receivables
