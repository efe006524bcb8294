/*
 * Describes the TblProducts table, a stand-alone list of what the firm owns or keeps in store,
 * with no relation to any other table. The definition is built once and shared by reference.
 */
#include "db/Table.h"

namespace vh::db {

// The inventory-and-assets list, independent of Products. Item is required and
// unique. The stored column order is the CSV export's order.
const Table& TblProducts()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("TblProducts");
        t.note = QStringLiteral("the inventory and assets list");
        // Moving a column here also moves it in the export. ItemID1 comes last although it is the
        // text twin of the first column.
        t.columns = {autoNumber("ItemID"), text("Item").required().unique(), text("Description"),
                     stockQuantity("Quantity"),   money("Price"),                   text("ItemID1")};
        t.key = QStringLiteral("ItemID");
        t.keyTwin = KeyTwin{QStringLiteral("ItemID1")};
        t.exampleColumns = QStringList{"ItemID", "Item", "Description", "Quantity", "Price", "ItemID1"};
        // Quantity may be a fraction, as the 3.5 cases of paper show; each Item name must differ
        // from the others.
        t.exampleRows = {
            {1, "Cash Register TX-200", "Front counter register", 1, "$899.00", "1"},
            {2, "Desk Chair", "Office chairs", 4, "$129.50", "2"},
            {3, "Laser Printer LP-5", "Back office printer", 1, "$349.99", "3"},
            {4, "Shelving Unit", "Steel shelving, 5 shelves", 6, "$74.25", "4"},
            {5, "Copy Paper (case)", "Letter size, 10 reams", 3.5, "$42.00", "5"},
            {6, "Delivery Van", "2019 cargo van", 1, "$18,500.00", "6"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(TblProducts);

} // namespace vh::db
