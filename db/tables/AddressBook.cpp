#include "db/Table.h"

namespace vh::db {

// The payee address book. An entry brought in from the vendor file carries
// the vendor's SupplierID in BusinessID, and a vendor can be in the book only
// once; entries typed by hand carry none, and any number of them may exist.
// BusinessID1 is BusinessID's text twin, which the find searches.
const Table& AddressBook()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("AddressBook");
        t.note = QStringLiteral("the payees' addresses");
        t.columns = {longNumber("BusinessID").unique(), text("BusinessID1"), text("CompanyName"), text("LastName"),
                     text("FirstName"),                 text("MI"),          text("Address"),     text("City"),
                     text("State"),                     text("Zip"),         text("Phone"),       text("Fax"),
                     text("Email"),                     date("Reminder"),    memo("Memo")};
        t.keyTwin = KeyTwin{.column = QStringLiteral("BusinessID1"), .of = QStringLiteral("BusinessID")};
        t.exampleColumns = QStringList{"BusinessID", "BusinessID1", "CompanyName", "LastName", "Address",
                                       "City",       "State",       "Zip",         "Phone",    "Fax"};
        t.exampleRows = {
            {1, "1", "Cascade Coffee Roasters", "Jon Park", "14 Roast Ln", "Portland", "OR", "97209",
             "(503) 555-0200", ""},
            {2, "2", "Northwest Tool Supply", "Greta Olsen", "600 Forge Rd", "Spokane", "WA", "99201",
             "(509) 555-0222", "(509) 555-0223"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(AddressBook);

} // namespace vh::db
