#include "db/Table.h"

namespace vh::db {

// The bills the firm has to pay (not the vendor file Suppliers): the payee's
// name and address, the invoice, the due date, the amount, up to four
// payments with their dates, and the balance still due as the payables window
// last computed it. SupplierID names the address-book entry a bill was
// started from (0 for a bill typed by hand); SupplierID1 is the text twin of
// the bill's own key, which the find by record number searches.
const Table& Supplier()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Supplier");
        t.note = QStringLiteral("the bills to pay");
        t.columns = {autoNumber("BusinessID"), longNumber("SupplierID"), text("SupplierID1"),
                     text("Name"),             text("Address"),          text("City"),
                     text("State"),            text("Zip"),              text("Phone"),
                     text("InvoiceNumber"),    date("Due"),              money("AmountDue"),
                     money("Paid"),            money("Paid1"),           money("Paid2"),
                     money("Paid3"),           date("Date1"),            date("Date2"),
                     date("Date3"),            money("Balance"),         date("Date")};
        t.key = QStringLiteral("BusinessID");
        t.keyTwin = KeyTwin{QStringLiteral("SupplierID1")};
        t.indexes = QStringList{"Name", "Due"};
        t.exampleColumns = QStringList{"BusinessID", "SupplierID", "SupplierID1", "Name",   "Address",
                                       "City",       "State",      "Zip",         "Phone",  "InvoiceNumber",
                                       "Due",        "AmountDue",  "Paid",        "Paid1",  "Date1",
                                       "Balance"};
        t.exampleRows = {
            {1, 1, "1", "Cascade Coffee Roasters", "14 Roast Ln", "Portland", "OR", "97209", "(503) 555-0200",
             "CC-2291", "12/20/2026", "$1,240.00", "$240.00", "$500.00", "12/1/2026", "$500.00"},
            {2, 2, "2", "Northwest Tool Supply", "600 Forge Rd", "Spokane", "WA", "99201", "(509) 555-0222",
             "NW-10417", "1/5/2027", "$386.50", "$0.00", "", "", "$386.50"},
            {3, 0, "3", "Harbor Cleaning Co", "77 Pier St", "Seattle", "WA", "98101", "(206) 555-0190", "H-88",
             "12/31/2026", "$150.00", "$150.00", "", "", "$0.00"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Supplier);

} // namespace vh::db
