/*
 * Works out the checkout's money and reads what it needs from the database. readCheckout loads the
 * header figures, checkoutInput joins them with fresh line sums, and computeCheckout goes from
 * sums to subtotal, taxes, total and change, with orderTotal as its last step. The line arithmetic
 * lives in lineTotal, which the SQL functions also call, so queries and C++ round alike. The SQL
 * functions must be registered on a connection before a statement using them is prepared. In the
 * calculation an empty result means that a figure did not fit in money, and its name goes to the
 * caller.
 */
#include "orders/rules/CheckoutTotals.h"

#include "common/data/Connection.h"
#include "common/data/SqlFunction.h"
#include "common/text/Text.h"

namespace vh::orders {
namespace {

const Decimal kHundred = Decimal::fromInt(100);

// amount × percent / 100, rounded to cents.
std::optional<Currency> percentOf(Currency amount, const std::optional<Decimal>& percent)
{
    // A missing rate is a tax of zero; an empty result is kept for amounts that do not fit.
    if (!percent)
        return Currency();
    const auto product = Decimal::fromCurrency(amount).times(*percent);
    if (!product)
        return std::nullopt;
    // Moving the decimal point two places divides by 100 without loss, so the one rounding is
    // toCents. 59.99 at 8.25 percent gives 494.9175, then 4.949175, then 4.95.
    const auto shifted = product->shifted(2);
    return shifted ? shifted->toCents() : std::nullopt;
}

// A stored amount at the whole cents the checkout shows it with.
std::optional<Currency> moneyOf(const QVariant& stored)
{
    // NULL stays apart from zero: a missing subtotal means nothing is chosen, while 0.00 is an
    // amount.
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    // Stored amounts count in 1/10000 units: 123456 is 12.3456 and becomes 12.35.
    return Currency::fromRaw(stored.toLongLong()).roundedToCents();
}

std::optional<Decimal> numberOf(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    return exactNumber(stored.toDouble());
}

// Arguments come by position: price, quantity, discount. An empty QVariant becomes NULL in the
// query.
QVariant lineTotalFunction(const data::SqlArguments& args)
{
    const auto total = lineTotal(args.money(0), args.number(1), args.number(2));
    return total ? QVariant(qlonglong(total->raw())) : QVariant();
}

// A line's part of a sum of lines: nothing without a price or a quantity, else
// its total; a total that does not fit in money puts the sum out of range, so no
// line is ever left out of a total.
std::optional<Currency> lineTerm(std::optional<Currency> price, std::optional<Decimal> quantity,
                                 std::optional<Decimal> discount)
{
    if (!price || !quantity)
        return std::nullopt;
    return lineTotal(price, quantity, discount).value_or(Currency::outOfRange());
}

// LineSum(price, quantity, discount): the line's term of the sum, where SQLite
// reads it. A stored price and quantity count the line, as lineTerm does; one
// that does not read as a number puts the sum out of range.
std::optional<Currency> lineSumTerm(const data::SqlArguments& args)
{
    if (args.isNull(0) || args.isNull(1))
        return std::nullopt;
    return lineTotal(args.money(0), args.number(1), args.number(2)).value_or(Currency::outOfRange());
}

} // namespace

std::optional<Currency> lineTotal(std::optional<Currency> price, std::optional<Decimal> quantity,
                                  std::optional<Decimal> discountPercent)
{
    if (!price || !quantity)
        return std::nullopt;
    // (100 − discount) / 100 keeps the factor exact.
    const Decimal discount = discountPercent.value_or(Decimal());
    // Negating the units at the same scale gives the exact negative, so a discount of 12.5 leaves
    // 87.5.
    const auto remaining = kHundred.plus(Decimal::of(-discount.units(), discount.scale()).value_or(Decimal()));
    if (!remaining)
        return std::nullopt;
    const auto gross = Decimal::fromCurrency(*price).times(*quantity);
    if (!gross)
        return std::nullopt;
    const auto net = gross->times(*remaining);
    if (!net)
        return std::nullopt;
    // The division by 100 comes last, so the line is rounded once. 19.99 × 3 at 10 percent off is
    // 59.97 × 90 = 5397.3, which becomes 53.973 and then 53.97.
    const auto shifted = net->shifted(2);
    return shifted ? shifted->toCents() : std::nullopt;
}

// The two sums are independent: a line with a sales price but no wholesale price still counts in
// the retail sum.
LineSums sumLines(const std::vector<CheckoutLine>& lines)
{
    LineSums sums;
    for (const CheckoutLine& l : lines) {
        if (const auto retail = lineTerm(l.salesPrice, l.quantity, l.discount))
            sums.retail += *retail;
        if (const auto wholesale = lineTerm(l.wholesalePrice, l.quantity, l.discount))
            sums.wholesale += *wholesale;
    }
    return sums;
}

// Compares for exact equality, so callers pass amounts already rounded to cents. With retail
// 100.00 and wholesale 80.00, a subtotal of 80.00 is Wholesale and 75.00 is Kept. A missing sum
// matches nothing.
SubtotalChoice choiceOf(std::optional<Currency> subTotal, std::optional<Currency> retailTotal,
                        std::optional<Currency> wholesaleTotal)
{
    if (!subTotal)
        return SubtotalChoice::None;
    if (retailTotal && *subTotal == *retailTotal)
        return SubtotalChoice::Retail;
    if (wholesaleTotal && *subTotal == *wholesaleTotal)
        return SubtotalChoice::Wholesale;
    return SubtotalChoice::Kept;
}

std::optional<CheckoutTotals> computeCheckout(const CheckoutInput& in, QString* figure)
{
    // The first figure beyond money's range stops the calculation, named.
    auto outOfRange = [&](const char* name) -> std::optional<CheckoutTotals> {
        if (figure)
            *figure = QString::fromLatin1(name);
        return std::nullopt;
    };
    CheckoutTotals out;
    out.retailTotal = in.sums.retail;
    out.wholesaleTotal = in.sums.wholesale;
    // Both sums are checked whatever the choice, because both are part of the result.
    if (out.retailTotal.isOutOfRange())
        return outOfRange("Retail Total");
    if (out.wholesaleTotal.isOutOfRange())
        return outOfRange("Wholesale Total");
    // None leaves the subtotal unset, which skips the taxes below and makes orderTotal keep the
    // stored total.
    switch (in.choice) {
    case SubtotalChoice::None: break;
    case SubtotalChoice::Retail: out.subTotal = in.sums.retail; break;
    case SubtotalChoice::Wholesale: out.subTotal = in.sums.wholesale; break;
    case SubtotalChoice::Kept: out.subTotal = in.keptSubtotal; break;
    }
    if (out.subTotal) {
        if (out.subTotal->isOutOfRange())
            return outOfRange("SubTotal");
        const auto state = percentOf(*out.subTotal, in.rates.state);
        const auto city = percentOf(*out.subTotal, in.rates.city);
        const auto county = percentOf(*out.subTotal, in.rates.county);
        if (!state)
            return outOfRange("State Tax");
        if (!city)
            return outOfRange("City Tax");
        if (!county)
            return outOfRange("County Tax");
        out.stateTax = *state;
        out.cityTax = *city;
        out.countyTax = *county;
        // Adds the rounded taxes, so the total agrees with the three amounts shown. On 10.10 at 4,
        // 2.5 and 1.5 percent they are 0.40, 0.25 and 0.15, together 0.80, where 8 percent at once
        // would give 0.81. A sum beyond range is caught by orderTotal as "Tax".
        out.taxTotal = *state + *city + *county;
    }
    const auto total = orderTotal({out.subTotal, out.taxTotal, in.freight, in.tendered, in.storedTotal}, figure);
    // orderTotal has already named the figure.
    if (!total)
        return std::nullopt;
    out.allTotal = total->allTotal;
    out.change = total->change;
    return out;
}

std::optional<OrderTotal> orderTotal(const TotalFigures& f, QString* figure)
{
    auto outOfRange = [&](const char* name) -> std::optional<OrderTotal> {
        if (figure)
            *figure = QString::fromLatin1(name);
        return std::nullopt;
    };
    OrderTotal out;
    if (!f.subTotal) {
        // Nothing chosen: only the change can follow the stored total.
        out.allTotal = f.storedTotal;
    } else {
        // The parts are checked before they are added, so the name given is that of the part at
        // fault and not "Total Order".
        if (f.subTotal->isOutOfRange())
            return outOfRange("SubTotal");
        if (f.taxTotal.isOutOfRange())
            return outOfRange("Tax");
        if (f.freight.isOutOfRange())
            return outOfRange("Freight");
        out.allTotal = *f.subTotal + f.taxTotal + f.freight;
        if (out.allTotal->isOutOfRange())
            return outOfRange("Total Order");
    }
    // Negative when too little is tendered: 20.00 against 25.50 gives -5.50. Without a total there
    // is no change either.
    out.change = changeDue(f.tendered, out.allTotal);
    if (out.change && out.change->isOutOfRange())
        return outOfRange("Change");
    return out;
}

std::optional<LineSums> readLineSums(data::Connection& db, qint64 orderId, QString* error)
{
    // Each line's total is worked out and added where SQLite reads the line, as
    // sumLines adds them: only the two sums come back (NULL when out of range).
    if (!registerLineTotal(db)) {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    }
    data::Statement lines(db, QStringLiteral("SELECT LineSum(SalesPrice, Quantity, Discount), "
                                             "LineSum(WholesalePrice, Quantity, Discount) "
                                             "FROM OrderDetails WHERE OrderID = ?"));
    // An aggregate without GROUP BY yields one row even when no line matches, so a missing row
    // here is a failure and not an empty order.
    if (!lines.isValid() || !lines.bind({orderId}) || !lines.next()) {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    }
    // NULL becomes the out-of-range mark and not zero, so computeCheckout stops and names the sum.
    auto sum = [&lines](int i) { return lines.isNull(i) ? Currency::outOfRange() : Currency::fromRaw(lines.integer(i)); };
    return LineSums{sum(0), sum(1)};
}

std::optional<Currency> changeDue(std::optional<Currency> tendered, std::optional<Currency> total)
{
    if (!tendered || !total)
        return std::nullopt;
    return *tendered - *total;
}

std::optional<OrderFigures> readOrderFigures(data::Connection& db, qint64 orderId, QString* error)
{
    auto failed = [&](const QString& why) -> std::optional<OrderFigures> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    data::Statement order(db, QStringLiteral(
                                  "SELECT SubTotal, RetailTotal, WholesaleTotal, SalesTaxPercentState, "
                                  "SalesTaxPercentCity, SalesTaxPercentCounty, Freight, AmountTendered, AllTotal "
                                  "FROM Orders WHERE OrderID = ?"));
    if (!order.isValid() || !order.bind({orderId}))
        return failed(db.lastError());
    // No row can mean a failed read or a deleted order; failed() decides which message the caller
    // gets.
    if (!order.next())
        return failed(order.failed() ? db.lastError() : QStringLiteral("Order %1 no longer exists.").arg(orderId));
    OrderFigures f;
    // Values are read by position, so the order of the SELECT's columns must match the indexes
    // below.
    const auto subTotal = moneyOf(order.value(0));
    f.choice = choiceOf(subTotal, moneyOf(order.value(1)), moneyOf(order.value(2)));
    f.keptSubtotal = subTotal.value_or(Currency());
    f.rates = {numberOf(order.value(3)), numberOf(order.value(4)), numberOf(order.value(5))};
    // A missing freight counts as zero, but a missing tendered amount stays missing, since zero
    // would produce a change.
    f.freight = moneyOf(order.value(6)).value_or(Currency());
    f.tendered = moneyOf(order.value(7));
    f.storedTotal = moneyOf(order.value(8));
    return f;
}

// The choice comes from the header, the sums from the lines as they are now. If a header with
// subtotal and retail both 100.00 gains a line that lifts the retail sum to 120.00, the choice
// stays Retail and the subtotal becomes 120.00.
std::optional<CheckoutInput> checkoutInput(data::Connection& db, qint64 orderId, const OrderFigures& figures,
                                           QString* error)
{
    CheckoutInput in;
    in.choice = figures.choice;
    // Only a kept subtotal is the subtotal: the retail or wholesale choice follows its sum.
    in.keptSubtotal = figures.choice == SubtotalChoice::Kept ? figures.keptSubtotal : Currency();
    in.rates = figures.rates;
    in.freight = figures.freight;
    in.tendered = figures.tendered;
    in.storedTotal = figures.storedTotal;
    const auto sums = readLineSums(db, orderId, error);
    if (!sums)
        return std::nullopt;
    in.sums = *sums;
    return in;
}

std::optional<CheckoutInput> readCheckout(data::Connection& db, qint64 orderId, QString* error)
{
    const auto figures = readOrderFigures(db, orderId, error);
    // Whichever step fails has already filled *error.
    return figures ? checkoutInput(db, orderId, *figures, error) : std::nullopt;
}

bool registerLineTotal(data::Connection& db)
{
    // LineTotal gives one value per row, while LineSum adds rows up. If the first cannot be
    // defined, the second is not tried.
    return data::defineFunction(db, QStringLiteral("LineTotal"), 3, &lineTotalFunction) &&
           data::defineMoneySum(db, QStringLiteral("LineSum"), 3, &lineSumTerm);
}

// Needs registerLineTotal on the connection first. The two totals come back in 1/10000 units, and
// as NULL for a line without a price or quantity.
QString checkoutLinesQuery()
{
    return QStringLiteral(
        "select OrderID,ProductID,ProductName,Quantity,UnitPrice as Cost,SalesPrice,WholesalePrice,Discount,"
        "LineTotal(SalesPrice,Quantity,Discount) as Retail_Totals,"
        "LineTotal(WholesalePrice,Quantity,Discount) as Wholesale_Totals,rowid as LineKey,EntryKey from OrderDetails");
}

} // namespace vh::orders
