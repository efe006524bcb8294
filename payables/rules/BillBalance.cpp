/*
 * Works out what is still due on a bill and keeps the Supplier row's Balance column in step with
 * it. storeBillBalance only describes the derived column; storeDerivedAmount does the reading and
 * writing, and calls back into billBalance for the figure.
 */
#include "payables/rules/BillBalance.h"

#include "common/data/DerivedAmount.h"
#include "common/data/StoreRules.h"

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
    // The order of .from is the order of a[0] to a[4] below and of the members of BillAmounts:
    // Paid1 lands in paid30, Paid2 in paid60 and Paid3 in paid90. Change all three together.
    static const data::DerivedAmount balance{
        .table = QStringLiteral("Supplier"),
        .from = {QStringLiteral("AmountDue"), QStringLiteral("Paid"), QStringLiteral("Paid1"), QStringLiteral("Paid2"),
                 QStringLiteral("Paid3")},
        .column = QStringLiteral("Balance"),
        .workOut =
            [](const std::vector<Currency>& a) {
                // A missing result is passed on as the out-of-range mark, since this callback can
                // return only a Currency.
                return billBalance({a[0], a[1], a[2], a[3], a[4]}).value_or(Currency::outOfRange());
            },
        .figure = QStringLiteral("The balance of the bill"),
        .notStored = QStringLiteral("the bill was not stored")};
    return data::storeDerivedAmount(db, rowid, balance, error);
}

namespace {
const bool registered = data::addStoreRule(QStringLiteral("Supplier"), &storeBillBalance);
} // namespace

} // namespace vh::payables
