#pragma once
#include "common/text/Text.h"
#include "common/text/Currency.h"

#include <QString>

#include <optional>

namespace vh::payables {

// The money of one bill: the amount invoiced and the four payments (the first
// on account, then within 30, 60 and 90 days).
struct BillAmounts {
    Currency amountDue;
    Currency paid;
    Currency paid30;
    Currency paid60;
    Currency paid90;
};

// What is still due: the amount less every payment, exact to 1/10000. No lower
// bound: an overpaid bill has a negative balance. nullopt when the balance is
// beyond money's range; *bad then says "Balance".
std::optional<Currency> billBalance(const BillAmounts& amounts, QString* bad = nullptr);

// The same money as the bill's boxes hold it.
struct BillAmountTexts {
    QString amountDue;
    QString paid;
    QString paid30;
    QString paid60;
    QString paid90;
};

// The texts read once: empty texts count as 0; amounts may carry "$" and group
// separators. nullopt when a text is no amount; *bad then names its field
// ("Amount Invoiced", "Paid on account", "Paid 30 Days", "Paid 60 Days",
// "Paid 90 Days"), the first in that order.
std::optional<BillAmounts> readBillAmounts(const BillAmountTexts& texts, QString* bad = nullptr);

// The balance as the payables window writes it into its balance box: money's
// plain form ("350", "-12.5", "0.1234").
using text::plainAmount;

} // namespace vh::payables
