/*
 * Turns one stored row of a source table into one BusinessLedger row. A PostingVariant names the
 * table, key, columns and account type, and postToLedger builds its SQL from it, so the four kinds
 * share one path. In one transaction it reads the source row, checks number, amount and date,
 * looks for an earlier posting, inserts, applies the store rules and commits. The outcome travels
 * back as a PostResult, which postingRefusal turns into the text for the user.
 */
#include "ledger/rules/Posting.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/StoreRules.h"
#include "common/text/Currency.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Text.h"
#include "db/Table.h"

#include <QDate>

namespace vh::ledger {

const QString kRowId = QStringLiteral("rowid");

namespace {

const QString kSecondPosting = QStringLiteral(" You cannot post this transaction twice, the entry was previously made.");

// Column names come from the variants above, never from typed text.
QString q(const QString& identifier) { return QLatin1Char('"') + identifier + QLatin1Char('"'); }

PostResult status(PostStatus s) { return PostResult{s, 0, QString()}; }

PostResult failed(const QString& error) { return PostResult{PostStatus::Failed, 0, error}; }

// A description cut to what the ledger's column holds, counting as the column
// does (a surrogate pair is one character, and is never split).
QString fitDescription(const QString& text)
{
    // An unknown table or column, or a column without a size, gives limit 0, and the text is then
    // left whole.
    const db::Table* ledger = db::findTable(QStringLiteral("BusinessLedger"));
    const db::Column* column = ledger ? ledger->column(QStringLiteral("TransactionDescription")) : nullptr;
    const int limit = column ? column->size : 0;
    if (limit <= 0)
        return text;
    // With a limit of 3, "ab", a surrogate pair and "c" count as 1, 2, 3 and 4; the pair's second
    // half is skipped, so the cut falls at index 4 and keeps "ab" with the whole pair.
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            continue;
        if (++characters > limit)
            return text.left(i);
    }
    return text;
}

} // namespace

// This variant alone sets a description format and its own duplicate message. It is built on the
// first call and shared by reference afterwards.
const PostingVariant& payrollPosting()
{
    static const PostingVariant v{QStringLiteral("Payroll"),
                                  QStringLiteral("PayrollID"),
                                  QStringLiteral("PayrollID"),
                                  QStringLiteral("TaxableThisPeriod"),
                                  QStringLiteral("DatePaid"),
                                  QStringLiteral("EmployeeID"),
                                  QStringLiteral("Payroll"),
                                  QStringLiteral("TransactionAmountNeg"),
                                  QStringLiteral("You cannot have duplicates in the ledger for this PayrollID. It was "
                                                 "previously entered."),
                                  text::kEmployeeIdFormat};
    return v;
}

// The account type is half of what the duplicate search looks for. Were this text changed, bills
// posted under the old one would no longer be found and could be posted again.
const PostingVariant& payablesPosting()
{
    static const PostingVariant v{QStringLiteral("Supplier"),      QStringLiteral("BusinessID"),
                                  QStringLiteral("BusinessID"),    QStringLiteral("AmountDue"),
                                  QStringLiteral("Due"),           QStringLiteral("InvoiceNumber"),
                                  QStringLiteral("Payables"),      QStringLiteral("TransactionAmountNeg"),
                                  kSecondPosting};
    return v;
}

// The one variant that fills TransactionAmount, so its amount counts as a deposit in the ledger's
// totals.
const PostingVariant& receivablesPosting()
{
    static const PostingVariant v{QStringLiteral("Orders"),
                                  QStringLiteral("OrderID"),
                                  QStringLiteral("OrderID"),
                                  QStringLiteral("AllTotal"),
                                  QStringLiteral("OrderDate"),
                                  QStringLiteral("CustomerID"),
                                  QStringLiteral("Receivables/Sales Income"),
                                  QStringLiteral("TransactionAmount"),
                                  kSecondPosting};
    return v;
}

const PostingVariant& checksPosting()
{
    // A check is found by its own row (the register holds no other key), and
    // posted under its check number.
    static const PostingVariant v{QStringLiteral("Echeck"), kRowId,
                                  QStringLiteral("Check"),  QStringLiteral("Amount"),
                                  QStringLiteral("Date"),   QStringLiteral("Memo"),
                                  QStringLiteral("Checks"), QStringLiteral("TransactionAmountNeg"),
                                  kSecondPosting};
    // The duplicate search goes by check number, not by row: if two register rows both carry
    // number 101, the second is refused once the first is posted.
    return v;
}

// The refusals before begin() return directly, as there is nothing to undo. From begin() on, a
// refusal must leave through giveUp, or the transaction would stay open.
PostResult postToLedger(data::Connection& db, const PostingVariant& v, const QVariant& sourceKey)
{
    if (!db.isOpen())
        return failed(QStringLiteral("The database is not open."));
    if (!sourceKey.isValid() || sourceKey.isNull() || sourceKey.toString().trimmed().isEmpty())
        return status(PostStatus::NoEntry);
    if (!db.begin())
        return failed(db.lastError());
    // The result is built before this runs, so an error text in it was read before the rollback.
    auto giveUp = [&db](PostResult r) {
        db.rollback();
        return r;
    };

    // The entry as stored, read with its columns' kinds.
    data::Recordset source;
    // The quotes matter for the checks variant: Check is an SQL keyword and could not stand bare
    // as a column name.
    const QString read = QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?")
                             .arg(q(v.paymentIdColumn), q(v.amountColumn), q(v.dateColumn), q(v.descriptionColumn),
                                  q(v.sourceTable), q(v.sourceKey));
    if (!source.open(db, read, {sourceKey}, data::CursorMode::ForwardOnly))
        return giveUp(failed(source.lastError()));
    if (!source.hasCurrent())
        return giveUp(status(PostStatus::NoEntry));
    const QVariant paymentId = source.value(0);
    const std::optional<Currency> amount = source.value(1).isNull() ? std::nullopt : text::toCurrency(source.value(1));
    const QVariant date = source.value(2);
    const QVariant description = source.value(3);
    // The four values are held in locals by now, so the reading cursor can be closed before the
    // ledger is written.
    source.close();
    bool wholeNumber = false;
    // A stored " 1024 " posts as 1024, while "A12", "10.5" and an empty text end as NoPaymentId.
    const qint64 number = paymentId.toString().trimmed().toLongLong(&wholeNumber);
    if (paymentId.isNull() || !wholeNumber)
        return giveUp(status(PostStatus::NoPaymentId));
    if (!amount)
        return giveUp(status(PostStatus::NoAmount));
    if (date.isNull() || !date.toDate().isValid())
        return giveUp(status(PostStatus::NoDate));

    // Account type and number together identify a posting, so payroll entry 12 and order 12 can
    // both stand in the ledger. The search runs in the same transaction as the insert.
    const auto posted = db.scalar(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountType = ? AND PaymentID = ?"),
                                  {v.accountType, number});
    if (!posted)
        return giveUp(failed(db.lastError()));
    if (posted->toLongLong() > 0)
        return giveUp(status(PostStatus::Duplicate));

    // The column name is the variant's and the values are bound. The other amount column is not
    // named in the insert, so the new row gets no posted value there.
    const QString insert = QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, %1, TransactionDate, "
                                          "TransactionDescription) VALUES (?, ?, ?, ?, ?)")
                               .arg(q(v.ledgerAmountColumn));
    // The source keeps its whole text; the ledger takes as much as its column holds.
    const QString descriptionText =
        description.isNull() ? QString() : fitDescription(text::format(description, v.descriptionFormat));
    // An empty description is stored as null, not as an empty text.
    if (!db.exec(insert,
                 {number, v.accountType, QVariant::fromValue(*amount), date.toDate(),
                  descriptionText.isEmpty() ? QVariant() : QVariant(descriptionText)},
                 data::Operation::Insert))
        return giveUp(failed(db.lastError()));
    // The database stores the row's amount copies with it; the ledger's own
    // rules are kept as for any entry stored.
    const qint64 accountId = db.lastInsertRowId();
    QString refusal;
    // The rules run before the commit, so a refusal here also takes back the row just inserted.
    if (!data::applyStoreRules(db, QStringLiteral("BusinessLedger"), accountId, &refusal))
        return giveUp(failed(refusal));
    if (!db.commit())
        return giveUp(failed(db.lastError()));
    return PostResult{PostStatus::Posted, accountId, QString()};
}

// The duplicate text comes from the variant, so pass the same one that was given to postToLedger.
QString postingRefusal(const PostResult& r, const PostingVariant& v)
{
    switch (r.status) {
    case PostStatus::Posted: return QString();
    case PostStatus::Duplicate: return v.duplicateMessage;
    case PostStatus::NoEntry: return QStringLiteral("Nothing was posted: the entry shown is not stored. Save it first.");
    case PostStatus::NoPaymentId: return QStringLiteral("Nothing was posted: the entry has no number.");
    case PostStatus::NoAmount: return QStringLiteral("Nothing was posted: the entry has no amount.");
    case PostStatus::NoDate: return QStringLiteral("Nothing was posted: the entry has no date.");
    case PostStatus::Failed: return r.error;
    }
    // Reached only with a status value outside the enum.
    return r.error;
}

} // namespace vh::ledger
