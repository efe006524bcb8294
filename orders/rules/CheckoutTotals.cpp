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
    if (!percent)
        return Currency();
    const auto product = Decimal::fromCurrency(amount).times(*percent);
    if (!product)
        return std::nullopt;
    const auto shifted = product->shifted(2);
    return shifted ? shifted->toCents() : std::nullopt;
}

std::optional<Currency> moneyOf(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    return Currency::fromRaw(stored.toLongLong());
}

std::optional<Decimal> numberOf(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    return exactNumber(stored.toDouble());
}

QVariant lineTotalFunction(const data::SqlArguments& args)
{
    const auto total = lineTotal(args.money(0), args.number(1), args.number(2));
    return total ? QVariant(qlonglong(total->raw())) : QVariant();
}

} // namespace

std::optional<Currency> lineTotal(std::optional<Currency> price, std::optional<Decimal> quantity,
                                  std::optional<Decimal> discountPercent)
{
    if (!price || !quantity)
        return std::nullopt;
    // (100 − discount) / 100 keeps the factor exact.
    const Decimal discount = discountPercent.value_or(Decimal());
    const auto remaining = kHundred.plus(Decimal::of(-discount.units(), discount.scale()).value_or(Decimal()));
    if (!remaining)
        return std::nullopt;
    const auto gross = Decimal::fromCurrency(*price).times(*quantity);
    if (!gross)
        return std::nullopt;
    const auto net = gross->times(*remaining);
    if (!net)
        return std::nullopt;
    const auto shifted = net->shifted(2);
    return shifted ? shifted->toCents() : std::nullopt;
}

namespace {

// One line's total added to a sum. A line whose price and quantity are there
// but whose total does not fit in money puts the sum out of range: no line is
// ever left out of a total.
void addLine(Currency& sum, std::optional<Currency> price, std::optional<Decimal> quantity,
             std::optional<Decimal> discount)
{
    if (!price || !quantity)
        return;
    const auto total = lineTotal(price, quantity, discount);
    sum = total ? sum + *total : Currency::outOfRange();
}

} // namespace

LineSums sumLines(const std::vector<CheckoutLine>& lines)
{
    LineSums sums;
    for (const CheckoutLine& l : lines) {
        addLine(sums.retail, l.salesPrice, l.quantity, l.discount);
        addLine(sums.wholesale, l.wholesalePrice, l.quantity, l.discount);
    }
    return sums;
}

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
    if (out.retailTotal.isOutOfRange())
        return outOfRange("Retail Total");
    if (out.wholesaleTotal.isOutOfRange())
        return outOfRange("Wholesale Total");
    switch (in.choice) {
    case SubtotalChoice::None: break;
    case SubtotalChoice::Retail: out.subTotal = in.sums.retail; break;
    case SubtotalChoice::Wholesale: out.subTotal = in.sums.wholesale; break;
    case SubtotalChoice::Kept: out.subTotal = in.keptSubtotal; break;
    }
    if (!out.subTotal) {
        // Nothing chosen: only the change can follow the stored total.
        out.allTotal = in.storedTotal;
    } else {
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
        out.taxTotal = *state + *city + *county;
        if (out.taxTotal.isOutOfRange())
            return outOfRange("Tax");
        if (in.freight.isOutOfRange())
            return outOfRange("Freight");
        out.allTotal = *out.subTotal + out.taxTotal + in.freight;
        if (out.allTotal->isOutOfRange())
            return outOfRange("Total Order");
    }
    if (in.tendered && out.allTotal) {
        out.change = *in.tendered - *out.allTotal;
        if (out.change->isOutOfRange())
            return outOfRange("Change");
    }
    return out;
}

namespace {

// The retail and wholesale sums of the order's lines as they are stored now
// (see LineSums). False on a failure, with the description in *error.
bool readLineSums(data::Connection& db, qint64 orderId, LineSums* sums, QString* error)
{
    // Each total is worked out where the line is read, rounded as a line shows
    // it, and summed here, checked: a total that does not fit is never dropped.
    if (!registerLineTotal(db)) {
        if (error)
            *error = db.lastError();
        return false;
    }
    data::Statement lines(db, QStringLiteral("SELECT LineTotal(SalesPrice, Quantity, Discount), "
                                             "SalesPrice IS NOT NULL AND Quantity IS NOT NULL, "
                                             "LineTotal(WholesalePrice, Quantity, Discount), "
                                             "WholesalePrice IS NOT NULL AND Quantity IS NOT NULL "
                                             "FROM OrderDetails WHERE OrderID = ?"));
    if (!lines.isValid() || !lines.bind({orderId})) {
        if (error)
            *error = db.lastError();
        return false;
    }
    LineSums out;
    // Read as SQLite hands them over (LineTotal gives a whole number of 1/10000s or
    // NULL, the tests 0 or 1): no value made of each cell.
    auto add = [&lines](Currency& sum, int total, int counted) {
        if (lines.integer(counted) == 0)
            return;
        sum = lines.isNull(total) ? Currency::outOfRange() : sum + Currency::fromRaw(lines.integer(total));
    };
    while (lines.next()) {
        add(out.retail, 0, 1);
        add(out.wholesale, 2, 3);
    }
    if (lines.failed()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    *sums = out;
    return true;
}

} // namespace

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
    if (!order.next())
        return failed(order.failed() ? db.lastError() : QStringLiteral("Order %1 no longer exists.").arg(orderId));
    OrderFigures f;
    const auto subTotal = moneyOf(order.value(0));
    f.choice = choiceOf(subTotal, moneyOf(order.value(1)), moneyOf(order.value(2)));
    f.keptSubtotal = subTotal.value_or(Currency());
    f.rates = {numberOf(order.value(3)), numberOf(order.value(4)), numberOf(order.value(5))};
    f.freight = moneyOf(order.value(6)).value_or(Currency());
    f.tendered = moneyOf(order.value(7));
    f.storedTotal = moneyOf(order.value(8));
    return f;
}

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
    if (!readLineSums(db, orderId, &in.sums, error))
        return std::nullopt;
    return in;
}

std::optional<CheckoutInput> readCheckout(data::Connection& db, qint64 orderId, QString* error)
{
    const auto figures = readOrderFigures(db, orderId, error);
    return figures ? checkoutInput(db, orderId, *figures, error) : std::nullopt;
}

bool registerLineTotal(data::Connection& db)
{
    return data::defineFunction(db, QStringLiteral("LineTotal"), 3, &lineTotalFunction);
}

QString checkoutLinesQuery()
{
    return QStringLiteral(
        "select OrderID,ProductID,ProductName,Quantity,UnitPrice as Cost,SalesPrice,WholesalePrice,Discount,"
        "LineTotal(SalesPrice,Quantity,Discount) as Retail_Totals,"
        "LineTotal(WholesalePrice,Quantity,Discount) as Wholesale_Totals,rowid as LineKey from OrderDetails");
}

} // namespace vh::orders
