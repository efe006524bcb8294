/*
 * Describes the Products table, which ties each catalogue item to its supplier and category and
 * carries the prices, tax rates and discount that order lines have columns for as well. The
 * definition is built on the first call and shared from then on. OrderDetails points at ProductID,
 * so the key's name and meaning matter beyond this table.
 */
#include "db/Table.h"

namespace vh::db {

// The product catalogue with prices and the stock on hand (StartingQuantity).
// CategoryID must name a category; SupplierID a supplier; deleting a product deletes
// its order lines.
const Table& Products()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Products");
        t.note = QStringLiteral("the product catalogue with the stock on hand");
        // Stock appears in two units. UnitsInStock counts packs and StartingQuantity single
        // pieces: in the example rows product 1 has 10 packs of 12, which gives 120.
        // StartingQuantity shares the movedQuantity type with the Quantity and UnitsInStock of an
        // order line, where 120 less 2 sold is noted as 118.
        t.columns = {autoNumber("ProductID"),    text("ProductID1"),        text("ProductName"),
                     longNumber("SupplierID"),   longNumber("CategoryID"),  number("QuantityPerUnit"),
                     money("UnitPrice"),         stockQuantity("UnitsInStock"), stockQuantity("UnitsOnOrder"),
                     stockQuantity("ReorderLevel"), money("SalesPrice"),    money("WholesalePrice"),
                     movedQuantity("StartingQuantity"), yesNo("Discontinued"),     number("SalesTaxPercent"),
                     number("SalesTaxCityPercent"), number("SalesTaxCountyPercent"), number("Discount")};
        t.key = QStringLiteral("ProductID");
        t.keyTwin = KeyTwin{QStringLiteral("ProductID1")};
        // Both relations refuse rather than cascade. With a cascade, deleting a supplier or
        // category would take its products and, through OrderDetails, the lines of past orders.
        t.relations = {{"SupplierID", "Suppliers", "SupplierID", OnDelete::Refuse},
                       {"CategoryID", "Categories", "CategoryID", OnDelete::Refuse}};
        t.exampleColumns = QStringList{"ProductID", "ProductID1", "ProductName", "SupplierID", "CategoryID",
                                       "QuantityPerUnit", "UnitPrice", "UnitsInStock", "UnitsOnOrder", "ReorderLevel",
                                       "SalesPrice", "WholesalePrice", "StartingQuantity", "SalesTaxPercent",
                                       "SalesTaxCityPercent", "SalesTaxCountyPercent", "Discount"};
        // SupplierID and CategoryID must match example rows of those tables, and the example order
        // lines use products 1 to 10 by number, so renumbering here breaks them.
        t.exampleRows = {
            {1, "1", "House Blend Coffee 1 lb", 1, 1, 12, "$6.40", 10, 0, 24, "$11.95", "$8.50", 120, 6.5, 1, 0.5, 0},
            {2, "2", "Espresso Roast 1 lb", 1, 1, 12, "$7.10", 5, 12, 24, "$13.50", "$9.75", 60, 6.5, 1, 0.5, 0},
            {3, "3", "Green Tea Tin", 1, 1, 6, "$3.25", 8, 0, 12, "$6.99", "$4.80", 48, 6.5, 1, 0.5, 0},
            {4, "4", "Claw Hammer 16 oz", 2, 2, 1, "$9.80", 30, 0, 10, "$19.99", "$14.00", 30, 6.5, 1, 0.5, 0},
            {5, "5", "Wood Screws (box of 100)", 2, 2, 10, "$2.15", 12, 0, 20, "$4.49", "$3.20", 120, 6.5, 1, 0.5, 0},
            {6, "6", "Tape Measure 25 ft", 2, 2, 1, "$5.60", 15, 5, 5, "$12.49", "$8.90", 15, 6.5, 1, 0.5, 0},
            {7, "7", "Legal Pads (12 pack)", 3, 3, 12, "$8.00", 6, 0, 12, "$15.99", "$11.50", 72, 6.5, 1, 0.5, 0},
            {8, "8", "Gel Pens (10 pack)", 3, 3, 10, "$4.10", 9, 0, 20, "$8.99", "$6.25", 90, 6.5, 1, 0.5, 0},
            {9, "9", "Logo Cap", 4, 4, 1, "$6.75", 40, 0, 10, "$17.00", "$11.00", 40, 6.5, 1, 0.5, 0},
            {10, "10", "Rain Jacket", 4, 4, 1, "$31.20", 12, 6, 4, "$64.95", "$45.00", 12, 6.5, 1, 0.5, 0},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Products);

} // namespace vh::db
