#include "receivables/rules/Balance.h"

#include "common/data/StoreRules.h"
#include "common/data/SumGrid.h"
#include "common/text/AmountBoxes.h"
#include "common/text/Text.h"

namespace vh::receivables {

std::optional<ReceivableAmounts> readReceivableAmounts(const ReceivableAmountTexts& t, UnreadableAmount* bad)
{
    ReceivableAmounts a;
    if (!readAmountBoxes({{t.lateCharges, a.lateCharges, "Late /Other Charges:"},
                          {t.paidOnAccount, a.paidOnAccount, "DownPayment:"},
                          {t.allTotal, a.allTotal, "Starting Balance"},
                          {t.paid1, a.paid1, "Paid On account: (first)"},
                          {t.paid2, a.paid2, "Paid On account: (second)"},
                          {t.paid3, a.paid3, "Paid On account: (third)"}},
                         bad))
        return std::nullopt;
    return a;
}

Currency balanceOwed(const ReceivableAmounts& a)
{
    return a.allTotal + a.lateCharges - a.paidOnAccount - a.paid1 - a.paid2 - a.paid3;
}

ReceivableAmounts amountsInCents(const ReceivableAmounts& a)
{
    return {.allTotal = a.allTotal.roundedToCents(),
            .lateCharges = a.lateCharges.roundedToCents(),
            .paidOnAccount = a.paidOnAccount.roundedToCents(),
            .paid1 = a.paid1.roundedToCents(),
            .paid2 = a.paid2.roundedToCents(),
            .paid3 = a.paid3.roundedToCents()};
}

Currency balanceOwedInCents(const ReceivableAmounts& typed) { return balanceOwed(amountsInCents(typed)); }

bool storeBalanceOwed(data::Connection& db, qint64 rowid, QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Read with the columns' kinds, as every window reads money.
    data::Recordset read;
    if (!read.open(db,
                   QStringLiteral("SELECT AllTotal, LateCharges, PaidOnAccount, Paid1, Paid2, Paid3, BalanceOwed "
                                  "FROM Orders WHERE rowid = ?"),
                   {rowid}, data::CursorMode::ForwardOnly))
        return failed(read.lastError());
    if (!read.hasCurrent())
        return true;
    Currency amounts[6];
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        const QVariant v = read.value(i);
        any = any || !v.isNull();
        amounts[i] = v.isNull() ? Currency() : text::toCurrency(v).value_or(Currency::outOfRange());
    }
    const QVariant stored = read.value(6);
    read.close();
    if (!any)
        return true;
    const Currency balance = balanceOwed({.allTotal = amounts[0],
                                          .lateCharges = amounts[1],
                                          .paidOnAccount = amounts[2],
                                          .paid1 = amounts[3],
                                          .paid2 = amounts[4],
                                          .paid3 = amounts[5]});
    if (balance.isOutOfRange())
        return failed(text::outOfRangeMessage(QStringLiteral("The balance owed of the order"),
                                              QStringLiteral("the order was not stored")));
    if (!stored.isNull() && text::toCurrency(stored) == balance)
        return true;
    if (!db.exec(QStringLiteral("UPDATE Orders SET BalanceOwed = ? WHERE rowid = ?"),
                 {QVariant::fromValue(balance), rowid}, data::Operation::Update))
        return failed(db.lastError());
    return true;
}

namespace {
const bool registered = data::addStoreRule(QStringLiteral("Orders"), &storeBalanceOwed);

const QString kTotal = QStringLiteral("AllTotal");
const QString kOwed = QStringLiteral("BalanceOwed");
} // namespace

CustomerBalances customerBalances(const data::Recordset& orders)
{
    const std::vector<Currency> sums = data::SumGrid(orders, {kTotal, kOwed});
    return {sums[0], sums[1]};
}

} // namespace vh::receivables
