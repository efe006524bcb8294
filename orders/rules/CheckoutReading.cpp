/*
 * Turns the texts of the checkout's boxes into typed figures, and works out the total a changed
 * freight makes. readCheckoutBoxes runs first; totalWithChangedFreight takes its result and leaves
 * the adding to orderTotal. Amounts are rounded to cents on the way in, because both steps compare
 * them for equality.
 */
#include "orders/rules/CheckoutReading.h"

#include "common/text/CurOrZero.h"
#include "common/text/Text.h"

namespace vh::orders {
namespace {

// No amount stays no amount; 12.346 becomes 12.35.
std::optional<Currency> inCents(std::optional<Currency> amount)
{
    return amount ? std::optional<Currency>(amount->roundedToCents()) : std::nullopt;
}

// A money box: its amount in the "Currency" form or as a plain number; none
// when empty or no amount.
std::optional<Currency> amountOf(const QString& text) { return inCents(text::parseCurrency(text)); }

// A box where empty counts $0.00: none only when it is no amount.
std::optional<Currency> amountOrZero(const QString& text) { return inCents(CurOrZero(text.trimmed())); }

} // namespace

QString freightMessage()
{
    return QStringLiteral(" You did not add freight to order and must enter $0.00 or a valid amount.");
}

CheckoutReading readCheckoutBoxes(const CheckoutTexts& t)
{
    CheckoutReading r;
    OrderFigures& f = r.figures;
    const auto freight = amountOrZero(t.freight);
    if (!freight)
        r.failure = freightMessage();
    // Zero only fills the place of an unreadable freight; ok() tells the two apart.
    f.freight = freight.value_or(Currency());
    // An empty box and a typed 0.00 give the same freight, so emptiness is kept separately.
    r.freightEmpty = t.freight.trimmed().isEmpty();
    const auto subTotal = amountOf(t.subTotal);
    f.choice = choiceOf(subTotal, amountOf(t.retailTotal), amountOf(t.wholesaleTotal));
    // Filled for each choice, not just Kept, since totalWithChangedFreight takes the subtotal from
    // here.
    f.keptSubtotal = subTotal.value_or(Currency());
    f.rates = {text::parseDecimal(t.stateRate), text::parseDecimal(t.cityRate), text::parseDecimal(t.countyRate)};
    f.tendered = amountOf(t.tendered);
    f.storedTotal = amountOf(t.allTotal);
    r.countedFreight = amountOrZero(t.countedFreight);
    r.taxTotal = amountOrZero(t.taxTotal).value_or(Currency());
    return r;
}

std::optional<OrderTotal> totalWithChangedFreight(const CheckoutReading& r, QString* outOfRange)
{
    const OrderFigures& f = r.figures;
    if (!r.ok() || (r.countedFreight && *r.countedFreight == f.freight))
        return std::nullopt;
    TotalFigures figures;
    // Without a choice the subtotal stays unset, and orderTotal then keeps the stored total.
    if (f.choice != SubtotalChoice::None)
        figures.subTotal = f.keptSubtotal;
    // Tax is taken as shown, since freight is not taxed. With subtotal 100.00, tax 8.25 and
    // freight changed from 5.00 to 7.50, the total is 115.75.
    figures.taxTotal = r.taxTotal;
    figures.freight = f.freight;
    figures.tendered = f.tendered;
    figures.storedTotal = f.storedTotal;
    return orderTotal(figures, outOfRange);
}

} // namespace vh::orders
