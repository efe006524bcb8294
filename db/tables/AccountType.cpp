#include "db/Table.h"

namespace vh::db {

// The account-type names the ledger window offers in its drop-down list. Names
// may be empty or repeated; nothing ties a ledger row to a row here.
const Table& AccountType()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("AccountType");
        t.note = QStringLiteral("account-type names for ledger entries");
        t.columns = {autoNumber("AccountTypeID"), text("AccountType", 50)};
        t.key = QStringLiteral("AccountTypeID");
        t.exampleColumns = QStringList{"AccountTypeID", "AccountType"};
        t.exampleRows = {{1, "Opening Balance"}, {2, "Rent"},   {3, "Utilities"},
                         {4, "Office Supplies"}, {5, "Freight"}, {6, "Sales Income"}};
        t.exampleRowsAreReference = true;
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(AccountType);

} // namespace vh::db
