#include "db/Table.h"

namespace vh::db {

// The checks the firm writes, one row each: the account it is drawn for, the
// bank's routing (ABA) number, date, check number, payee, the amount and the
// amount in words, and an internal memo. Signature is printed at the head of
// the signature line. Lastname, Address, City, State and Zip are kept for
// the payee's address; the register fills Lastname with the payee's name.
// The table has no key column: a check is posted by its own row, under its
// number, and found by date for the report. The register refuses a check
// number already used; older rows may still share one.
const Table& Echeck()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Echeck");
        t.note = QStringLiteral("the check register");
        t.columns = {text("AccountNumber"), text("Signature"), text("ABA", 12), date("Date"),  longNumber("Check"),
                     text("Lastname"),      text("Address"),   text("City"),    text("State"), text("Zip"),
                     text("Payto", 50),     money("Amount"),   memo("Dollaramount"), memo("Memo")};
        t.indexes = QStringList{"Check", "Date", "AccountNumber"};
        t.exampleColumns = QStringList{"AccountNumber", "ABA",    "Date",   "Check",        "Lastname",
                                       "Payto",         "Amount", "Dollaramount", "Memo"};
        t.exampleRows = {
            {"1", "125000024", "12/1/2026", 1001, "Cascade Coffee Roasters", "Cascade Coffee Roasters", "$500.00",
             "Five  hundred and 00/100", "Coffee, November"},
            {"2", "125000024", "12/3/2026", 1002, "Northwest Tool Supply", "Northwest Tool Supply", "$1,234.56",
             "One  thousand, Two  hundred thirty-Four  and 56/100", "Shelving"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Echeck);

} // namespace vh::db
