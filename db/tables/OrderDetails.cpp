#include "db/Table.h"

namespace vh::db {

// The order lines. Each line names an existing order and an existing product
// (deleting either deletes the line). Nothing is unique: an order may hold two equal
// lines, told apart by the table's hidden row key (its rowid, not a column). SQLite
// gives a new row the number of a deleted last one, so a line entered also gets an
// EntryKey, drawn at random from 2^64 numbers: a window that holds a line by its rowid
// and EntryKey never takes a later line stored under the same rowid for it. Lines of
// an earlier build have none.
const Table& OrderDetails()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("OrderDetails");
        t.note = QStringLiteral("order lines");
        t.columns = {longNumber("OrderID").required(), longNumber("ProductID").required(), text("ProductName"),
                     movedQuantity("Quantity"),                money("UnitPrice"),                  money("SalesPrice"),
                     money("WholesalePrice"),           number("Discount"),                  number("SalesTaxPercent"),
                     number("SalesTaxCityPercent"),     number("SalesTaxCountyPercent"),     movedQuantity("UnitsInStock"),
                     longNumber("EntryKey")};
        t.relations = {{"OrderID", "Orders", "OrderID", OnDelete::Cascade},
                       {"ProductID", "Products", "ProductID", OnDelete::Cascade}};
        t.exampleColumns = QStringList{"OrderID", "ProductID", "ProductName", "Quantity", "UnitPrice", "SalesPrice",
                                       "WholesalePrice", "Discount", "SalesTaxPercent", "SalesTaxCityPercent",
                                       "SalesTaxCountyPercent", "UnitsInStock"};
        t.exampleRows = {
            {1, 1, "House Blend Coffee 1 lb", 2, "$6.40", "$11.95", "$8.50", 0, 6.5, 1, 0.5, 118},
            {1, 3, "Green Tea Tin", 1, "$3.25", "$6.99", "$4.80", 0, 6.5, 1, 0.5, 47},
            {2, 4, "Claw Hammer 16 oz", 2, "$9.80", "$19.99", "$14.00", 0, 6.5, 1, 0.5, 28},
            {2, 5, "Wood Screws (box of 100)", 5, "$2.15", "$4.49", "$3.20", 0, 6.5, 1, 0.5, 115},
            {2, 6, "Tape Measure 25 ft", 2, "$5.60", "$12.49", "$8.90", 0, 6.5, 1, 0.5, 13},
            {3, 10, "Rain Jacket", 1, "$31.20", "$64.95", "$45.00", 10, 6.5, 1, 0.5, 11},
            {3, 9, "Logo Cap", 3, "$6.75", "$17.00", "$11.00", 0, 6.5, 1, 0.5, 37},
            {4, 2, "Espresso Roast 1 lb", 1, "$7.10", "$13.50", "$9.75", 0, 6.5, 1, 0.5, 59},
            {4, 2, "Espresso Roast 1 lb", 1, "$7.10", "$13.50", "$9.75", 0, 6.5, 1, 0.5, 58},
            {5, 7, "Legal Pads (12 pack)", 2, "$8.00", "$15.99", "$11.50", 5, 6.5, 1, 0.5, 70},
            {5, 8, "Gel Pens (10 pack)", 4, "$4.10", "$8.99", "$6.25", 0, 6.5, 1, 0.5, 86},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(OrderDetails);

} // namespace vh::db
