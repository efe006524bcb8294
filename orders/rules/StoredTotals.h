#pragma once
#include "common/text/Currency.h"

#include <QString>

#include <optional>

namespace vh::data {
class Connection;
}

namespace vh::orders {

// The figures of an order row worked out from its other figures, kept by
// store rules of the Orders table: whatever writes an order (the checkout,
// the receivables grid, the Customers window's order grid, the receivable
// detail), the row is stored with them. Each follows a store that changes
// what it is worked out from, and only such a store, so a figure typed over
// elsewhere (the receivable detail's starting balance) stays until one of its
// own inputs changes. Each amount counts at the whole cents it shows, as the
// checkout counts the boxes that show it.

// The tax total: the sum of the state, city and county taxes; none when the
// order holds none of them.
std::optional<Currency> taxTotalOf(std::optional<Currency> state, std::optional<Currency> city,
                                   std::optional<Currency> county);

// Stores the tax total of one order row (by rowid) when one of its taxes
// changed. False, with the description, when it is beyond money's range or
// the database refuses.
bool storeTaxTotal(data::Connection& db, qint64 rowid, QString* error);

// Stores the order total (SubTotal + TaxTotal + Freight, orderTotal of
// CheckoutTotals.h: none chosen, the total stays) and the change (the amount
// tendered less the total, when something was tendered) of one order row when
// its subtotal, tax total, freight or amount tendered changed. The balance owed
// then follows the total. False, with the description, when a figure is beyond
// money's range or the database refuses.
bool storeOrderTotal(data::Connection& db, qint64 rowid, QString* error);

} // namespace vh::orders
