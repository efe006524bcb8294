#pragma once
#include "orders/rules/CheckoutTotals.h"
#include "orders/rules/OrderLines.h"

#include <QString>

#include <functional>
#include <optional>

namespace vh::data {
class Connection;
}

namespace vh::orders {

// Writes the order's row with the totals the lines left give (none when no
// figures were given: the row is stored as it stands), inside the deletion's
// transaction; false with the reason a person can read when the row is refused.
using StoreOrder = std::function<bool(const std::optional<CheckoutTotals>& totals, QString* error)>;

// What deleting a line came to.
struct LineDeletion {
    bool deleted = false;
    // Said first when the totals could not be worked out: the figure beyond
    // money's range, or why the lines could not be read.
    QString totalsRefusal;
    // Why nothing changed, in words a person can read (the database's own
    // where it refused).
    QString error;
};

// The checkout's X: the picked line given back to its product's stock and
// deleted (OrderLines::giveBack), the order's totals worked out again from the
// lines left and the header's figures (computeCheckout), and the order stored
// with them (storeOrder), together or not at all in one transaction. Without
// figures (no order shown, or a freight that is not an amount) the totals are
// not worked out and the order is stored as it stands.
LineDeletion deleteLine(data::Connection& db, const LineOnOrder& line, const std::optional<OrderFigures>& figures,
                        const StoreOrder& storeOrder);

} // namespace vh::orders
