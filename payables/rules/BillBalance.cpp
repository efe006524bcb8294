#include "payables/rules/BillBalance.h"

#include "common/data/Recordset.h"
#include "common/data/StoreRules.h"
#include "common/text/Text.h"

namespace vh::payables {

std::optional<Currency> billBalance(const BillAmounts& a, QString* bad)
{
    const Currency balance = a.amountDue - a.paid - a.paid30 - a.paid60 - a.paid90;
    if (balance.isOutOfRange()) {
        if (bad)
            *bad = QStringLiteral("Balance");
        return std::nullopt;
    }
    return balance;
}

bool storeBillBalance(data::Connection& db, qint64 rowid, QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Read with the columns' kinds, as every window reads money.
    data::Recordset read;
    if (!read.open(db,
                   QStringLiteral("SELECT AmountDue, Paid, Paid1, Paid2, Paid3, Balance FROM Supplier WHERE rowid = ?"),
                   {rowid}, data::CursorMode::ForwardOnly))
        return failed(read.lastError());
    if (!read.hasCurrent())
        return true;
    Currency amounts[5];
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        const QVariant v = read.value(i);
        any = any || !v.isNull();
        amounts[i] = v.isNull() ? Currency() : text::toCurrency(v).value_or(Currency::outOfRange());
    }
    const QVariant stored = read.value(5);
    read.close();
    if (!any)
        return true;
    const auto balance = billBalance({amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]});
    if (!balance)
        return failed(text::outOfRangeMessage(QStringLiteral("The balance of the bill"),
                                              QStringLiteral("the bill was not stored")));
    if (!stored.isNull() && text::toCurrency(stored) == *balance)
        return true;
    if (!db.exec(QStringLiteral("UPDATE Supplier SET Balance = ? WHERE rowid = ?"),
                 {QVariant::fromValue(*balance), rowid}, data::Operation::Update))
        return failed(db.lastError());
    return true;
}

namespace {
const bool registered = data::addStoreRule(QStringLiteral("Supplier"), &storeBillBalance);
} // namespace

} // namespace vh::payables
