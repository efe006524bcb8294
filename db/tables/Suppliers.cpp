/*
 * Describes the Suppliers table, the address book of vendors, built once on first use. Products
 * refers to its key, and that relation, declared on the Products side, is what refuses the
 * deletion of a vendor in use. The bills in the similarly named Supplier table carry a SupplierID
 * too, but declare no relation, so they do not hold a vendor back.
 */
#include "db/Table.h"

namespace vh::db {

// The vendors of the products. A supplier that still has products cannot be deleted.
const Table& Suppliers()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Suppliers");
        t.note = QStringLiteral("the vendors of the products");
        t.columns = {autoNumber("SupplierID"), text("SupplierID1"), text("CompanyName"), text("ContactName"),
                     text("ContactTitle"),    text("Address"),     text("City"),        text("Region"),
                     text("PostalCode"),      text("Country"),     text("Phone"),       text("Fax"),
                     memo("HomePage")};
        t.key = QStringLiteral("SupplierID");
        // SupplierID1 repeats the key as text, "1" for supplier 1; no prefix is given, unlike the
        // twin in Employees.
        t.keyTwin = KeyTwin{QStringLiteral("SupplierID1")};
        t.exampleColumns = QStringList{"SupplierID", "SupplierID1", "CompanyName", "ContactName", "ContactTitle", "Address",
                                       "City", "Region", "PostalCode", "Country", "Phone", "Fax", "HomePage"};
        // Example products use suppliers 1 to 4, so these numbers must stay.
        t.exampleRows = {
            {1, "1", "Cascade Coffee Roasters", "Jon Park", "Sales", "14 Roast Ln", "Portland", "OR", "97209", "USA",
             "(503) 555-0200", "", "www.cascade-roasters.example"},
            {2, "2", "Northwest Tool Supply", "Greta Olsen", "Account Manager", "600 Forge Rd", "Spokane", "WA", "99201",
             "USA", "(509) 555-0222", "(509) 555-0223", ""},
            {3, "3", "Paper Trail Stationers", "Ravi Shah", "Owner", "21 Quill St", "Boise", "ID", "83702", "USA",
             "(208) 555-0244", "", "www.papertrail.example"},
            {4, "4", "Coastline Apparel", "Nina Cole", "Sales Rep", "8 Tide Ave", "Astoria", "OR", "97103", "USA",
             "(503) 555-0266", "", ""},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Suppliers);

} // namespace vh::db
