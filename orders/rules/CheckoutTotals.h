#pragma once
#include "common/text/Currency.h"
#include "common/text/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

#include "common/data/SqlFunction.h"

namespace vh::data {
class Connection;
}

namespace vh::orders {

// The money of the checkout: the line sums, the chosen subtotal, the three sales
// taxes, the tax total, the order total and the change, in exact arithmetic.
// The checkout window runs computeCheckout once for each total the person asks
// for and shows and stores exactly what it returns; showing or storing an order
// writes only its line sums (readLineSums) afresh.

// An order line as the checkout counts it.
struct CheckoutLine {
    std::optional<Currency> salesPrice;
    std::optional<Currency> wholesalePrice;
    std::optional<Decimal> quantity;
    std::optional<Decimal> discount; // percent; none counts as 0
};

// price × quantity × (1 − discount / 100), rounded to cents half away from zero.
// Nothing when the price or the quantity is missing, or the result does not fit.
std::optional<Currency> lineTotal(std::optional<Currency> price, std::optional<Decimal> quantity,
                                  std::optional<Decimal> discountPercent);

// A stored number as the exact decimal its shortest written form shows (the
// data layer's reading of stored numbers).
using data::exactNumber;

// The retail and wholesale sums of every line. A line without a price or a
// quantity adds nothing; a line whose total does not fit in money, or a sum
// beyond money's range, makes that sum out of range (Currency::isOutOfRange).
struct LineSums {
    Currency retail;
    Currency wholesale;
    bool operator==(const LineSums&) const = default;
};
LineSums sumLines(const std::vector<CheckoutLine>& lines);

// Which amount is the order's subtotal.
enum class SubtotalChoice {
    None,      // not chosen yet: the subtotal and the order total are left as they are,
               // and the taxes are nothing (no amount to tax)
    Retail,    // the retail sum
    Wholesale, // the wholesale sum
    Kept,      // an amount set elsewhere that is neither sum: taxes and totals follow it
};

// The choice an order's stored figures show: none without a subtotal, retail or
// wholesale when the subtotal equals that stored sum (retail when both do), and
// the amount kept otherwise.
SubtotalChoice choiceOf(std::optional<Currency> subTotal, std::optional<Currency> retailTotal,
                        std::optional<Currency> wholesaleTotal);

// The applied rates in percent; none: that tax is not applied.
struct TaxRates {
    std::optional<Decimal> state;
    std::optional<Decimal> city;
    std::optional<Decimal> county;
    bool operator==(const TaxRates&) const = default;
};

// What an order's header holds that the checkout computes from, typed: as
// stored (readCheckout), or as the checkout window shows it, its boxes read once
// (readCheckoutBoxes). Each amount counts at the whole cents it shows.
struct OrderFigures {
    SubtotalChoice choice = SubtotalChoice::None;
    Currency keptSubtotal;               // the subtotal when choice is Kept
    TaxRates rates;
    Currency freight;                    // empty counts as 0
    std::optional<Currency> tendered;    // none: nothing tendered, no change
    std::optional<Currency> storedTotal; // the order total as stored
    bool operator==(const OrderFigures&) const = default;
};

struct CheckoutInput {
    LineSums sums;
    SubtotalChoice choice = SubtotalChoice::None;
    Currency keptSubtotal;             // the subtotal when choice is Kept
    TaxRates rates;
    Currency freight;                  // the header's freight; empty counts as 0
    std::optional<Currency> tendered;  // none: nothing tendered, no change
    std::optional<Currency> storedTotal; // the order total as stored (used while no subtotal is chosen)
    bool operator==(const CheckoutInput&) const = default;
};

struct CheckoutTotals {
    Currency retailTotal;
    Currency wholesaleTotal;
    // Unset while no subtotal is chosen: then the order's stored subtotal and
    // total stay as they are, and the taxes and tax total are 0.
    std::optional<Currency> subTotal;
    Currency stateTax;
    Currency cityTax;
    Currency countyTax;
    Currency taxTotal;
    std::optional<Currency> allTotal;
    std::optional<Currency> change; // tendered − total, when both are there

    bool operator==(const CheckoutTotals&) const = default;
};

// The order total and the change as a total's last step works them out: the
// subtotal + the tax total + the freight, and the amount tendered − that total.
struct TotalFigures {
    std::optional<Currency> subTotal;    // none: no subtotal chosen
    Currency taxTotal;
    Currency freight;
    std::optional<Currency> tendered;    // none: nothing tendered, no change
    std::optional<Currency> storedTotal; // the order total as it stands
};
struct OrderTotal {
    std::optional<Currency> allTotal;
    std::optional<Currency> change;
    bool operator==(const OrderTotal&) const = default;
};
// Without a subtotal the total stays the one stored and only the change follows
// it. Nothing when a figure does not fit in money; *figure then names it as the
// checkout captions it ("Tax", "Freight", "Total Order", "Change").
std::optional<OrderTotal> orderTotal(const TotalFigures& figures, QString* figure = nullptr);

// The whole calculation. Each tax is subtotal × rate / 100 rounded to cents; the
// tax total is the sum of the rounded taxes; the order total is subtotal + tax
// total + freight; the change is tendered − order total. Nothing when a figure
// does not fit in money; *figure then names it as the checkout captions it
// ("Retail Total", "Tax", "Total Order", ...).
std::optional<CheckoutTotals> computeCheckout(const CheckoutInput& input, QString* figure = nullptr);

// The calculation's input for an order: the figures of its header with the sums
// of its lines as they are stored now. The one way the input is made, for the
// checkout window (the figures it shows) and for the order as stored
// (readCheckout). Nothing on a failure, with the description in *error.
std::optional<CheckoutInput> checkoutInput(data::Connection& db, qint64 orderId, const OrderFigures& figures,
                                           QString* error);

// The retail and wholesale sums of the order's lines as they are stored now
// (see LineSums); nothing on a failure, with the description in *error.
std::optional<LineSums> readLineSums(data::Connection& db, qint64 orderId, QString* error);

// The change for the amount tendered against the order total: tendered −
// total; nothing when either is missing, out of range (Currency::isOutOfRange)
// when it does not fit in money.
std::optional<Currency> changeDue(std::optional<Currency> tendered, std::optional<Currency> total);

// The figures an order's header stores: its applied rates, freight, amount
// tendered, total and the subtotal choice its stored figures show. Nothing on a
// failure (the description in *error), or when the order is gone.
std::optional<OrderFigures> readOrderFigures(data::Connection& db, qint64 orderId, QString* error);

// What an order holds that the checkout computes from: checkoutInput of its
// stored figures (readOrderFigures).
std::optional<CheckoutInput> readCheckout(data::Connection& db, qint64 orderId, QString* error);

// The functions the checkout's line queries call: LineTotal(price, quantity,
// discount) gives lineTotal in money's stored form (1/10000 units), NULL when
// there is none; the aggregate LineSum(price, quantity, discount) adds the lines'
// totals up as sumLines does, NULL when the sum is out of range. Registered on a
// connection before its queries are prepared; once per connection.
bool registerLineTotal(data::Connection& db);

// The checkout's query of order lines: each line with its retail and wholesale
// totals (Retail_Totals, Wholesale_Totals, by LineTotal; declare them Currency)
// and its own key (LineKey, with its EntryKey).
QString checkoutLinesQuery();

} // namespace vh::orders
