/*
 * Describes the Shippers table, a plain address list with a numeric key and neither a text twin
 * nor relations. Orders keeps the carrier's name as text in ShipVia, not the ShipperID, so
 * renaming or deleting a shipper does not touch the orders that used it.
 */
#include "db/Table.h"

namespace vh::db {

// The shipping companies; the database numbers each new one.
const Table& Shippers()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Shippers");
        t.note = QStringLiteral("shipping companies");
        t.columns = {autoNumber("ShipperID"), text("CompanyName"), text("Phone"), text("Address"),
                     text("City"),           text("State"),       text("PostalCode"), text("Country")};
        t.key = QStringLiteral("ShipperID");
        t.exampleColumns = QStringList{"ShipperID", "CompanyName", "Phone", "Address", "City", "State", "PostalCode", "Country"};
        // The first two names appear word for word as ShipVia in the example orders.
        t.exampleRows = {
            {1, "Harbor Line Freight", "(503) 555-0141", "12 Dock Road", "Portland", "OR", "97201", "USA"},
            {2, "Bluejay Couriers", "(206) 555-0187", "4410 Aurora Ave", "Seattle", "WA", "98103", "USA"},
            {3, "Prairie Parcel Co.", "(402) 555-0123", "88 Grain St", "Omaha", "NE", "68102", "USA"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Shippers);

} // namespace vh::db
