/*
 * Describes a report of orders and their lines as plain data and hands it over for showing.
 * RelationReport fills one ReportDesign from top to bottom: the names and the command, then the
 * controls of each band, then the default fonts. Two levels of rows feed it: controls wrapped by
 * order read the parent command, and those wrapped by line_ read its child rows. Plain labels,
 * lines and shapes belong to neither and carry fixed content. showRelationReport builds the design
 * anew and passes it to showBoundReport.
 */
#include "receivables/RelationReport.h"

#include "common/report/ReportLayout.h"
#include "common/report/ShowReport.h"
#include "receivables/parts/EnvEmployee.h"
#include "receivables/parts/SalesReportStyle.h"

namespace vh::receivables {

using namespace vh::report;
using namespace vh::receivables::salesreport;

// The design is a local returned by value, so a caller may change its copy without affecting the
// next call.
ReportDesign RelationReport()
{
    using EnvEmployee::kCmdReport;
    using EnvEmployee::kDepends;

    ReportDesign d;
    d.name = QStringLiteral("RelationReport");
    d.title = QStringLiteral("Orders and POS Report");
    // The widest control, Shape2, ends at 288 + 7920 = 8208, which leaves 144 of this width free.
    // A control reaching further right needs a larger width here.
    d.reportWidth = 8352;
    // These two names are the ones the order and line_ helpers put on their controls. A box bound
    // to the wrong one would look for its column in the wrong level of rows, such as ProductName
    // among the order's columns.
    d.dataMember = kCmdReport;
    d.childMember = kDepends;
    d.command = EnvEmployee::cmdReport();

    d.reportHeader.height = 375;
    d.reportHeader.controls = {
        label("Label1", 288, 0, 7056, 315, "Order and POS Report")
            .withFont(12, true, false, QStringLiteral("Verdana"))
            .colored(kPeach)
            .opaque(kNavy)
            .aligned(Align::Center),
    };

    // Page header: default height, empty.

    // One block per order.
    auto order = [&](Control c) { return c.member(kCmdReport); };
    // The last row, Change, starts at 5184 and is 240 high, so it ends at 5424, just inside this
    // height. A row added below it needs the height raised as well.
    d.groupHeader.height = 5430;
    // The block is tall, so without this a page end could fall inside it and part the totals from
    // the customer they belong to.
    d.groupHeader.keepTogether = true;
    // The numbers after each name are left, top, width and height. From ShipName down, the rows
    // step by 288: 576, 864, 1152 and so on to 5184. Amounts carry kMoney, while Cash, CreditCard
    // and Check are given no format. OrderDate's format writes 5 April 2002 as 4/5/2002.
    d.groupHeader.controls = {
        shape("Shape1", 288, 0, 7050, 285).filled(kPeach),
        label("Label3", 432, 0, 1725, 240, "Customer ID"),
        order(textBox("Text1", 2160, 0, 2880, 285, "CustomerID").withFont(arial(9)).colored(kNavy)),
        label("Label5", 3456, 0, 1140, 240, "OrderID:"),
        order(textBox("Text6", 4608, 0, 2730, 240, "OrderID")),
        label("Label6", 288, 576, 1290, 240, "ShipName:"),
        order(textBox("txtShipName", 1584, 576, 1440, 240, "ShipName")),
        label("Label2", 3024, 576, 1290, 240, "ShipAddress:"),
        order(textBox("txtShipAddress", 4320, 576, 3030, 240, "ShipAddress")),
        label("Label7", 288, 864, 1290, 240, "ShipCity:"),
        order(textBox("txtShipCity", 1584, 864, 1440, 240, "ShipCity")),
        label("Label8", 3024, 864, 1290, 240, "ShipRegion:"),
        order(textBox("txtShipRegion", 4320, 864, 1440, 240, "ShipRegion")),
        label("Label9", 5760, 864, 432, 240, "Zip:"),
        order(textBox("txtShipPostalCode", 6192, 864, 1155, 240, "ShipPostalCode")),
        label("Label10", 288, 1152, 1305, 240, "ShipCountry:"),
        order(textBox("txtShipCountry", 1584, 1152, 1440, 240, "ShipCountry")),
        label("Label11", 288, 1440, 1140, 240, "OrderDate:"),
        order(textBox("txtOrderDate", 1584, 1440, 2736, 240, "OrderDate", "M/d/yyyy")),
        label("Label13", 288, 1728, 1305, 300, "ShipVia:"),
        order(textBox("txtShipVia", 1584, 1728, 5190, 300, "ShipVia")),
        label("Label14", 1584, 2016, 1290, 285, "SalesTaxCounty:"),
        order(textBox("txtSalesTaxCounty", 3024, 2016, 3024, 285, "SalesTaxCounty", kMoney)),
        label("Label15", 1584, 2304, 1290, 285, "SalesTaxCity:"),
        order(textBox("txtSalesTaxCity", 3024, 2304, 3024, 285, "SalesTaxCity", kMoney)),
        label("Label16", 1584, 2592, 1290, 285, "SalesTaxState:"),
        order(textBox("txtSalesTaxState", 3024, 2592, 3024, 285, "SalesTaxState", kMoney)),
        label("Label20", 1584, 2880, 1305, 240, "Freight:"),
        order(textBox("txtFreight", 3024, 2880, 3024, 240, "Freight", kMoney)),
        label("Label23", 1584, 3168, 3750, 240, "Payment Method").colored(kNavy).opaque(kPeach),
        label("Label24", 1584, 3456, 1305, 240, "Cash:"),
        order(textBox("txtCash", 3024, 3456, 2880, 240, "Cash")),
        label("Label26", 1584, 3744, 1290, 240, "CreditCard:"),
        order(textBox("txtCreditCard", 3024, 3744, 2880, 240, "CreditCard")),
        label("Label25", 1584, 4032, 1305, 240, "Check:"),
        order(textBox("txtCheck", 3024, 4032, 2880, 240, "Check")),
        label("Label17", 1584, 4320, 1290, 240, "TaxTotal:"),
        order(textBox("txtTaxTotal", 3024, 4320, 2310, 240, "TaxTotal", kMoney)),
        label("Label18", 1584, 4608, 1290, 240, "Total Order:"),
        order(textBox("txtAllTotal", 3024, 4608, 2880, 240, "AllTotal", kMoney)),
        label("Label27", 1584, 4896, 2160, 240, "Tendered:"),
        order(textBox("txtAmountTendered", 3024, 4896, 2880, 240, "AmountTendered", kMoney)),
        label("Label28", 1584, 5184, 1290, 240, "Change:"),
        order(textBox("txtChange", 3024, 5184, 2880, 240, "Change", kMoney)),
    };

    // One block per line of the order, each followed by a new page.
    auto line_ = [&](Control c) { return c.member(kDepends); };
    d.detail.height = 900;
    // An order of three lines makes three breaks, the last one ahead of the group footer, so the
    // separator starts on the page after the third line.
    d.detail.pageBreakAfter = true;
    // Three rows at 0, 288 and 576 lie inside the frame Shape2, which ends at 870 of the band's
    // 900. Moving a row or adding one means changing the frame and the band height together.
    d.detail.controls = {
        label("Label22", 288, 0, 2160, 240, "Product Name & ID:"),
        shape("Shape2", 288, 0, 7920, 870),
        line_(textBox("txtProductName", 2160, 0, 2445, 240, "ProductName")),
        line_(textBox("txtProductID", 4608, 0, 1728, 240, "ProductID")),
        label("Label12", 6336, 0, 870, 240, "Discount:"),
        line_(textBox("txtDiscount", 7200, 0, 1005, 240, "Discount")),
        label("Label21", 288, 288, 1305, 240, "Quantity:"),
        line_(textBox("txtQuantity", 2160, 288, 2160, 240, "Quantity")),
        label("Label4", 288, 576, 1290, 240, "SalesPrice:"),
        line_(textBox("txtSalesPrice", 2160, 576, 1440, 240, "SalesPrice", kMoney)),
        label("Label19", 3600, 576, 1440, 240, "WholesalePrice:"),
        line_(textBox("txtWholesalePrice", 5040, 576, 2310, 240, "WholesalePrice", kMoney)),
    };

    // The separator after the order's last line.
    d.groupFooter.height = 480;
    d.groupFooter.controls = {
        line("Line1", 288, 144, 7350, 0),
        label("Label29", 576, 144, 6915, 240, QString(113, QLatin1Char('-'))).withFont(arial(8.25, false)),
    };

    // Page footer: default height, empty. Report footer: default height.
    d.reportFooter.controls = {line("Line3", 144, 0, 7050, 0)};
    // Comes after the last band is filled, so the call gets the complete design; keep new controls
    // above it.
    boldByDefault(d);
    return d;
}

// The result and the error text are those of showBoundReport, passed on unchanged; error may be
// left out by the caller.
bool showRelationReport(QString* error) { return showBoundReport(RelationReport(), error); }

} // namespace vh::receivables
