/*
 * Describes one table, its key, index and example rows, as a constant built once and returned by
 * reference. The upgrade compares it with the stored table and adds the columns that are missing,
 * or refuses the file.
 */
#include "db/Table.h"

namespace vh::db {

// The customer file. The user types the key, at most 5 characters, unique without
// regard to letter case; deleting a customer deletes the customer's orders.
const Table& Customers()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Customers");
        t.note = QStringLiteral("the customer file");
        // A stored table that lacks one of the four required columns is refused, since rows
        // already there would have no value for it; a missing Region or Totals is added in place.
        t.columns = {text("CompanyName").required(),
                     text("ContactName").required(),
                     text("ContactTitle").required(),
                     text("CustomerID", 5).required(),
                     text("Address"),
                     text("City"),
                     text("Region"),
                     text("PostalCode"),
                     text("Country"),
                     text("Phone"),
                     text("Fax"),
                     text("TypePayments"),
                     text("CardholdersName"),
                     text("CreditCardExpDate"),
                     text("CreditCardNumber"),
                     money("Totals")};
        // planFor takes a stored table for this one only if it has this column, in whatever letter
        // case; without it the whole upgrade is refused.
        t.key = QStringLiteral("CustomerID");
        // planFor compares columns and triggers, not indexes, so a name added here does not reach
        // a file that already has the table and that column.
        t.indexes = QStringList{"CompanyName"};
        // The values of each row below follow this order, not that of t.columns: the key comes
        // first, and Totals is left out.
        t.exampleColumns = QStringList{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Address", "City",
                                       "Region", "PostalCode", "Country", "Phone", "Fax", "TypePayments",
                                       "CardholdersName", "CreditCardExpDate", "CreditCardNumber"};
        t.exampleRows = {
            {"ALDER", "Alder Creek Cafe", "Maria Lindqvist", "Owner", "210 Mill St", "Salem", "OR", "97301", "USA",
             "(503) 555-0110", "(503) 555-0111", "VISA", "Maria Lindqvist", "09/28", "4111 1111 1111 1111"},
            {"BRKWD", "Brookwood Hardware", "Tom O'Brien", "Purchasing Manager", "77 Elm Ave", "Eugene", "OR", "97401",
             "USA", "(541) 555-0172", "", "MASTERCARD", "Thomas O'Brien", "01/27", "5500 0000 0000 0004"},
            {"CEDAR", "Cedar & Pine Interiors", "Ana Reyes", "Designer", "5 Harbor Way", "Tacoma", "WA", "98402", "USA",
             "(253) 555-0190", "", "AMEX", "Ana Reyes", "11/26", "3400 000000 00009"},
            {"DUNES", "Dunes Surf Shop", "Kai Nakamura", "Manager", "1 Beach Loop", "Newport", "OR", "97365", "USA",
             "(541) 555-0133", "", "DISCOVER", "Kai Nakamura", "04/29", "6011 0000 0000 0004"},
            {"EVERG", "Evergreen Books", "Lena Fischer", "Buyer", "900 Pine St", "Olympia", "WA", "98501", "USA",
             "(360) 555-0158", "(360) 555-0159", "VISA", "Lena Fischer", "07/27", "4012 8888 8888 1881"},
            {"FROST", "50% Off Outlet", "Sam Frost", "Owner", "3 Outlet Rd", "Bend", "OR", "97701", "USA",
             "(541) 555-0164", "", "", "", "", ""},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Customers);

} // namespace vh::db
