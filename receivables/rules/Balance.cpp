/*
 * Works out what an order still owes, from typed texts or from a stored row. Typed texts go
 * through readReceivableAmounts and then balanceOwedInCents; a stored row goes through
 * storeBalanceOwed. Both end in balanceOwed, so the formula stands in one place. customerBalances
 * does not work the formula again but adds up the stored column, so its current balance relies on
 * the store rule having kept BalanceOwed up to date.
 */
#include "receivables/rules/Balance.h"

#include "common/data/DerivedAmount.h"
#include "common/data/StoreRules.h"
#include "common/data/SumGrid.h"
#include "common/text/AmountBoxes.h"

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
    // A total of 100 with charges of 5, a down payment of 20 and a first payment of 30 leaves 55.
    return a.allTotal + a.lateCharges - a.paidOnAccount - a.paid1 - a.paid2 - a.paid3;
}

ReceivableAmounts amountsInCents(const ReceivableAmounts& a)
{
    // Rounding comes before the sum: 10.004 plus charges of 0.004 owes 10.00, as the boxes show,
    // where rounding the sum 10.008 would give 10.01.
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
    static const data::DerivedAmount owed{
        .table = QStringLiteral("Orders"),
        .from = {QStringLiteral("AllTotal"), QStringLiteral("LateCharges"), QStringLiteral("PaidOnAccount"),
                 QStringLiteral("Paid1"), QStringLiteral("Paid2"), QStringLiteral("Paid3")},
        .column = QStringLiteral("BalanceOwed"),
        .workOut =
            [](const std::vector<Currency>& a) {
                // The amounts arrive by position, so these indexes must follow the order of the
                // names in .from.
                return balanceOwed({.allTotal = a[0],
                                    .lateCharges = a[1],
                                    .paidOnAccount = a[2],
                                    .paid1 = a[3],
                                    .paid2 = a[4],
                                    .paid3 = a[5]});
            },
        .figure = QStringLiteral("The balance owed of the order"),
        .notStored = QStringLiteral("the order was not stored")};
    return data::storeDerivedAmount(db, rowid, owed, error);
}

namespace {
// Initialising this constant is what registers the rule; its value is not read here.
const bool registered = data::addStoreRule(QStringLiteral("Orders"), &storeBalanceOwed);

const QString kTotal = QStringLiteral("AllTotal");
const QString kOwed = QStringLiteral("BalanceOwed");
} // namespace

CustomerBalances customerBalances(const data::Recordset& orders)
{
    // The sums are read back in the order the columns are named.
    const std::vector<Currency> sums = data::SumGrid(orders, {kTotal, kOwed});
    return {sums[0], sums[1]};
}

} // namespace vh::receivables
