/*
 * Looks through a ledger row for its three required values and answers with the message for the
 * first one missing; the same test is registered during static initialization as BusinessLedger's
 * row rule.
 */
#include "ledger/rules/LedgerEntry.h"

namespace vh::ledger {

const QString kEntryWithoutPaymentId =
    QStringLiteral(" You need to create a unique \"Numeric\" Payment ID for this entry.");
const QString kEntryWithoutAccountType =
    QStringLiteral(" You must enter account type.Use the drop down box, or type in your entry.");
const QString kEntryWithoutDate = QStringLiteral(" You must enter a date.");

QString ledgerEntryRefusal(const data::RowValues& row)
{
    // The order of this array decides which message wins: a row without account type and date gets
    // the account-type message.
    const struct {
        const char* column;
        const QString& message;
    } required[] = {{"PaymentID", kEntryWithoutPaymentId},
                    {"AccountType", kEntryWithoutAccountType},
                    {"TransactionDate", kEntryWithoutDate}};
    for (const auto& r : required)
        if (data::isBlankValue(row(QLatin1String(r.column))))
            return r.message;
    return {};
}

namespace {
// The rule ignores the connection and the row number, so the answer rests on the row's values
// alone.
const bool registered = data::addRowRule(
    QStringLiteral("BusinessLedger"),
    {QStringLiteral("PaymentID"), QStringLiteral("AccountType"), QStringLiteral("TransactionDate")},
    [](data::Connection&, const data::RowValues& row, qint64) { return ledgerEntryRefusal(row); });
} // namespace

} // namespace vh::ledger
