#include "db/Table.h"

namespace vh::db {

// The cash ledger: one row per deposit or debit of the firm, typed in the
// ledger window or posted from a payroll record, a bill, an order or a check.
// A posted entry carries its source's number in PaymentID and the source's
// kind in AccountType, so each source entry can be posted once while payroll 5
// and order 5 are different entries. TransactionID, TransactionNumber,
// ProductID and Balance are named by the windows' queries and the ledger
// report but written by nothing.
const Table& BusinessLedger()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("BusinessLedger");
        t.note = QStringLiteral("cash ledger entries");
        t.columns = {autoNumber("AccountID"),
                     longNumber("TransactionID"),
                     longNumber("TransactionNumber"),
                     longNumber("ProductID"),
                     longNumber("PaymentID").required(),
                     text("AccountType", 50),
                     money("TransactionAmount"),    // a deposit
                     money("TransactionAmountNeg"), // a debit, as a positive amount
                     money("DepositAmount"),
                     money("WithdrawalAmount"),
                     date("TransactionDate"),
                     text("TransactionDescription"),
                     memo("Notes"),
                     money("Balance")};
        // Kept equal to the amounts by the database, whoever writes the row.
        t.copies = {{QStringLiteral("DepositAmount"), QStringLiteral("TransactionAmount")},
                    {QStringLiteral("WithdrawalAmount"), QStringLiteral("TransactionAmountNeg")}};
        t.key = QStringLiteral("AccountID");
        t.uniqueTogether = {QStringList{"AccountType", "PaymentID"}};
        t.indexes = QStringList{"TransactionDate"};
        t.exampleColumns = QStringList{"AccountID",         "PaymentID",        "AccountType",
                                       "TransactionAmount", "TransactionAmountNeg", "DepositAmount",
                                       "WithdrawalAmount",  "TransactionDate",  "TransactionDescription",
                                       "Notes"};
        t.exampleRows = {
            {1, 1001, "Opening Balance", "$12,500.00", "$0.00", "$12,500.00", "$0.00", "11/2/2026",
             "Cash brought forward", "From the old cash book"},
            {2, 1002, "Rent", "$0.00", "$1,850.00", "$0.00", "$1,850.00", "11/3/2026", "Shop rent November", ""},
            {3, 1003, "Utilities", "$0.00", "$212.47", "$0.00", "$212.47", "11/10/2026", "Power and water", ""},
            {4, 1004, "Office Supplies", "$0.00", "$86.15", "$0.00", "$86.15", "11/18/2026", "Paper and toner",
             ""},
            {5, 1005, "Rent", "$0.00", "$1,850.00", "$0.00", "$1,850.00", "12/1/2026", "Shop rent December", ""},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(BusinessLedger);

} // namespace vh::db
