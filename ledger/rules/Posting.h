#pragma once
#include <QString>
#include <QVariant>

namespace vh::data {
class Connection;
}

// Posting one entry of another area to the cash ledger: a payroll record, a
// bill, an order or a check becomes one new BusinessLedger row. The four kinds
// differ only in where the values come from, the account-type text, the ledger
// column that takes the amount and the message for a second posting.
namespace vh::ledger {

// The source key of a table without a key column: the row's own number.
extern const QString kRowId;

struct PostingVariant {
    QString sourceTable;        // the table the entry is read from
    QString sourceKey;          // the column that finds the entry's row (kRowId: the row itself)
    QString paymentIdColumn;    // -> PaymentID
    QString amountColumn;       // -> the ledger's amount column
    QString dateColumn;         // -> TransactionDate
    QString descriptionColumn;  // -> TransactionDescription, as text
    QString accountType;        // -> AccountType
    QString ledgerAmountColumn; // TransactionAmountNeg (a debit) or TransactionAmount (a deposit)
    QString duplicateMessage;   // said when the entry was posted before
    QString descriptionFormat = {}; // the display format of the description's column ("": as stored)
};

// The four kinds: payroll net pay (a debit dated the period start, described
// by the employee as payroll entry shows the employee: "E1225"), a bill's
// amount invoiced (a debit at its due date), an order's total (a deposit at its
// order date) and a check's amount (a debit at the check's date). A description
// longer than the ledger's column is posted cut to fit.
const PostingVariant& payrollPosting();
const PostingVariant& payablesPosting();
const PostingVariant& receivablesPosting();
const PostingVariant& checksPosting();

enum class PostStatus {
    Posted,
    Duplicate,   // the ledger already holds this entry (same account type and number)
    NoEntry,     // no stored row has that key
    NoPaymentId, // the stored row has no number to post under
    NoAmount,
    NoDate,
    Failed,      // the database refused; error says why
};

struct PostResult {
    PostStatus status = PostStatus::Failed;
    qint64 accountId = 0; // the new ledger row's AccountID when posted
    QString error;        // the database's description when Failed
};

// Reads the entry's stored row by its key and adds its ledger row, in one
// transaction: either the row is added or nothing changes. The values posted
// are those stored, never what a window shows unsaved.
PostResult postToLedger(data::Connection& db, const PostingVariant& variant, const QVariant& sourceKey);

// What a person is told when nothing was posted ("" when posted).
QString postingRefusal(const PostResult& result, const PostingVariant& variant);

} // namespace vh::ledger
