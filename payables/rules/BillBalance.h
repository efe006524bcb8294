#pragma once
#include "common/text/Currency.h"

#include <QString>

#include <optional>

namespace vh::data {
class Connection;
}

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

// Stores the balance of one bill (a Supplier row, by rowid) as billBalance
// gives it from the row's stored AmountDue, Paid, Paid1, Paid2 and Paid3 (an
// empty amount counts 0). A bill without an amount or a payment keeps the
// balance it has. False, with the description, when the balance is out of
// range or the database refuses. Registered as the store rule of Supplier, so
// every write of a bill (the payables window, its grid, the grid view) stores
// its balance with it.
bool storeBillBalance(data::Connection& db, qint64 rowid, QString* error);

} // namespace vh::payables
