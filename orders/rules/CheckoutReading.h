#pragma once
#include "orders/rules/CheckoutTotals.h"

#include <QString>

#include <optional>

namespace vh::orders {

// The checkout's money boxes as the window shows them, as texts.
struct CheckoutTexts {
    QString subTotal;
    QString retailTotal;
    QString wholesaleTotal;
    QString stateRate; // the applied percents
    QString cityRate;
    QString countyRate;
    QString freight;        // the header's freight box
    QString countedFreight; // the totals column's freight: the one the shown total counts
    QString taxTotal;
    QString tendered;
    QString allTotal;
};

// What an empty or unreadable header freight makes the checkout say.
QString freightMessage();

// The texts read once into the figures the checkout works with. Every amount
// counts at the whole cents its box shows, as the order's stored figures count
// (readOrderFigures) and as the store rules of the order's totals count them.
struct CheckoutReading {
    // Empty when the header freight reads (an empty box counts $0.00); else
    // the freight message, which names it. The other figures are read all the
    // same.
    QString failure;
    // The subtotal choice as the subtotal and the sums show it, the rates,
    // the freight, the amount tendered and the total as shown.
    OrderFigures figures;
    bool freightEmpty = false;              // the header's freight box is empty
    std::optional<Currency> countedFreight; // none: empty or no amount
    Currency taxTotal;                      // Tax as shown; empty or no amount counts 0
    bool ok() const { return failure.isEmpty(); }
};

CheckoutReading readCheckoutBoxes(const CheckoutTexts& texts);

// The order total and change a header freight the person changed makes, as a
// total's last step works them out (orderTotal: subtotal + Tax + freight):
// nothing while the freight is the one the shown total counts or is no amount,
// or when a figure does not fit in money (*outOfRange then names it).
std::optional<OrderTotal> totalWithChangedFreight(const CheckoutReading& reading, QString* outOfRange);

} // namespace vh::orders
