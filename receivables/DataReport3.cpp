/*
 * Describes the products report, one block of labelled fields per product, without touching the
 * database. The title stands in the report header, the page details in the page header, and the
 * detail band repeats per row. Text boxes are tied to the rows by column name, so a renamed
 * Products column must be renamed here too. The three prices share the kMoney format.
 */
#include "receivables/DataReport3.h"

#include "common/report/ReportLayout.h"
#include "receivables/parts/SalesReportStyle.h"

namespace vh::receivables {

using namespace vh::report;
using namespace vh::receivables::salesreport;

ReportDesign DataReport3()
{
    ReportDesign d;
    d.name = QStringLiteral("DataReport3");
    d.title = QStringLiteral("Products Report");

    d.reportHeader.height = 528;
    d.reportHeader.controls = {
        label("Label6", 2813, 144, 1875, 240, "Products Report").withFont(arial(9.75)),
    };

    d.pageHeader.height = 282;
    // %p, %P and %d stand for the page number, the page count and the run date. They name a plain
    // font themselves because boldByDefault() runs at the end.
    d.pageHeader.controls = {
        label("Label13", 144, 0, 1440, 240, "%p").withFont(arial(8.25, false)),
        label("Label14", 1728, 0, 1140, 240, "%P").withFont(arial(8.25, false)),
        label("Label16", 4896, 0, 2310, 240, "%d").withFont(arial(8.25, false)),
    };

    // Must reach past Line1, which lies at 3744 and separates one product from the next; 3870
    // leaves 126 under it.
    d.detail.height = 3870;
    // Field lines are 288 apart, so a box 288 high, such as SupplierID at 576, ends where the next
    // line begins at 864. At 1728 two fields share a line: StartingQuantity runs from 1584 for
    // 1872 and ends at 3456, where the UnitPrice label starts.
    d.detail.controls = {
        shape("Shape1", 0, 0, 7200, 285).filled(kLightBlue),
        label("Label1", 0, 0, 1296, 240, "ProductID:"),
        textBox("txtProductID", 1584, 0, 1008, 240, "ProductID"),
        label("Label2", 2736, 0, 1290, 240, "ProductName:"),
        textBox("txtProductName", 4176, 0, 2445, 240, "ProductName"),
        label("Label3", 0, 576, 1290, 240, "SupplierID:"),
        textBox("txtSupplierID", 1584, 576, 4176, 288, "SupplierID"),
        label("Label4", 0, 864, 1290, 240, "CategoryID:"),
        textBox("txtCategoryID", 1584, 864, 4176, 288, "CategoryID"),
        label("Label5", 0, 1152, 1590, 240, "QuantityPerUnit:"),
        textBox("txtQuantityPerUnit", 1584, 1152, 4176, 288, "QuantityPerUnit"),
        label("Label8", 0, 1440, 1290, 240, "UnitsInStock:"),
        textBox("txtUnitsInStock", 1584, 1440, 3312, 240, "UnitsInStock"),
        // The stock on hand is kept in StartingQuantity.
        label("Label9", 0, 1728, 1584, 240, "Quantity In Stock:"),
        textBox("txtStartingQuantity", 1584, 1728, 1872, 240, "StartingQuantity"),
        label("Label7", 3456, 1728, 855, 240, "UnitPrice:"),
        textBox("txtUnitPrice", 4320, 1728, 1440, 240, "UnitPrice", kMoney),
        label("Label10", 0, 2016, 1290, 240, "UnitsOnOrder:"),
        textBox("txtUnitsOnOrder", 1584, 2016, 3312, 240, "UnitsOnOrder"),
        label("Label12", 0, 2304, 1290, 240, "Discontinued:"),
        textBox("txtDiscontinued", 1584, 2304, 3315, 240, "Discontinued"),
        label("Label15", 0, 2880, 1290, 240, "SalesPrice:"),
        textBox("txtSalesPrice", 1584, 2880, 3312, 240, "SalesPrice", kMoney),
        label("Label17", 0, 3168, 1584, 240, "WholesalePrice:"),
        textBox("txtWholesalePrice", 1584, 3168, 3312, 300, "WholesalePrice", kMoney),
        label("Label11", 0, 3456, 1290, 240, "ReorderLevel:"),
        textBox("txtReorderLevel", 1584, 3456, 1875, 240, "ReorderLevel"),
        line("Line1", 144, 3744, 7200, 0),
    };
    // Page footer and report footer: default height, empty.
    boldByDefault(d);
    return d;
}

} // namespace vh::receivables
