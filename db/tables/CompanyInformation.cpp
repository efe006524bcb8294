#include "db/Table.h"

namespace vh::db {

// The firm's own name and address, kept as one row: the payer block of the
// checks. Country, phone and fax are for the user only.
const Table& CompanyInformation()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("CompanyInformation");
        t.note = QStringLiteral("the company set-up");
        t.columns = {autoNumber("SetupID"), text("CompanyName"), text("Address"),     text("City"),
                     text("StateOrProvince"), text("PostalCode"), text("Country"),    text("PhoneNumber"),
                     text("FaxNumber")};
        t.key = QStringLiteral("SetupID");
        t.exampleColumns = QStringList{"CompanyName", "Address",    "City",        "StateOrProvince",
                                       "PostalCode",  "Country",    "PhoneNumber", "FaxNumber"};
        t.exampleRows = {{"Varnholt Trading Co", "210 Harbor Ave", "Tacoma", "WA", "98402", "USA", "(253) 555-0140",
                          "(253) 555-0141"}};
        t.oneRow = true;
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(CompanyInformation);

} // namespace vh::db
