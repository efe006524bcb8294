#pragma once
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/SumGrid.h"
#include "common/text/AmountBoxes.h"
#include "common/text/Currency.h"

#include <QString>

#include <optional>

namespace vh::receivables {

// What is owed on one order: the order total, late or other charges, the down
// payment and up to three payments on account.
struct ReceivableAmounts {
    Currency allTotal;
    Currency lateCharges;
    Currency paidOnAccount;
    Currency paid1;
    Currency paid2;
    Currency paid3;
};

// The same amounts as the receivable detail window's boxes hold them.
struct ReceivableAmountTexts {
    QString lateCharges;
    QString paidOnAccount;
    QString allTotal;
    QString paid1;
    QString paid2;
    QString paid3;
};

// An amount text that is not an amount: the box by the name a message gives
// it, and what it holds.
using vh::UnreadableAmount;

// The texts read once, in this order: "Late /Other Charges:", "DownPayment:",
// "Starting Balance", "Paid On account: (first)", "(second)" and "(third)". An
// empty text counts 0; an amount may carry the display format's "$", group
// separators and parentheses. nullopt when a text is no amount; *bad then
// names the first such box and gives its text.
std::optional<ReceivableAmounts> readReceivableAmounts(const ReceivableAmountTexts& texts,
                                                       UnreadableAmount* bad = nullptr);

// The balance owed: total plus charges, less the down payment and the three
// payments. Nothing paid leaves the whole total owed; payments beyond the
// total give a negative balance; a balance beyond money's range is out of
// range (Currency::isOutOfRange).
Currency balanceOwed(const ReceivableAmounts& a);

// The amounts as they are shown and stored: each to whole cents, half away
// from zero.
ReceivableAmounts amountsInCents(const ReceivableAmounts& typed);

// The balance owed on amounts as typed: each amount counts as the whole cents
// it is shown and stored as (amountsInCents), then balanceOwed.
Currency balanceOwedInCents(const ReceivableAmounts& typed);

// Stores the balance owed of one order row (by rowid) as balanceOwed gives it
// from the row's stored AllTotal, LateCharges, PaidOnAccount, Paid1, Paid2 and
// Paid3 (an empty amount counts 0). An order without a total, charges or
// payments keeps the balance it has. False, with the description, when the
// balance is out of range or the database refuses. Registered as the store
// rule of Orders, so every write of an order row stores its balance with it.
bool storeBalanceOwed(data::Connection& db, qint64 rowid, QString* error);

// The two balances of one customer over all of the customer's orders (not only
// the rows a grid shows).
struct CustomerBalances {
    Currency beginning; // the sum of the orders' AllTotal (stored as Customers.Totals)
    Currency current;   // the sum of the orders' BalanceOwed
};

// Sums the AllTotal and BalanceOwed columns over every row of a customer's
// orders; the recordset's current row stays where it is. An empty cell adds
// nothing.
CustomerBalances customerBalances(const data::Recordset& orders);

} // namespace vh::receivables
