#pragma once
#include "common/print/PlainDocument.h"
#include "orders/rules/CheckoutTotals.h"

#include <optional>

namespace vh::data {
class Recordset;
}

namespace vh::orders {

class frmOrders;

// The printed receipt of the order the checkout shows: a blank first line,
// the checkout's captions each with the text of its box (and the number of
// the order's lines under "Items on Order"), then a picture of those lines.
struct Receipt {
    QList<print::CaptionLine> lines;
    print::GridPicture picture;
};

// The receipt as the window shows it now; with the total and change of a
// freight the person changed (frmOrders::changedFreight), the totals column's
// freight, "Total Order" and "Change" as the window shows them once it counts it.
Receipt receiptOf(const frmOrders& window, const std::optional<OrderTotal>& changed = std::nullopt);

// A picture of the order's lines: order, product, name, quantity, sales and
// wholesale prices and discount, one row per line as the grid holds them.
print::GridPicture linesPicture(const data::Recordset* lines);

// Prints the receipt: the blank first line, its lines, the picture below them.
void printReceipt(print::Printer& out, const Receipt& receipt);

} // namespace vh::orders
