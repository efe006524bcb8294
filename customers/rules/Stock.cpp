/*
 * Works out stock quantities and item values in exact decimals and turns a quantity into text. A
 * result that does not fit comes back as an empty optional, which the SQL functions registered at
 * the end pass on as NULL. Those functions call the same itemValue and quantityUnits as C++ code
 * does, so a query and a window round alike.
 */
#include "customers/rules/Stock.h"

#include "common/data/Connection.h"
#include "common/data/SqlFunction.h"
#include "common/text/Text.h"

#include <limits>

namespace vh::customers {

std::optional<Decimal> restocked(Decimal onHand, Decimal added) { return onHand.plus(added); }

std::optional<Decimal> unitsInStock(Decimal unitsPerPackage, Decimal packages)
{
    return unitsPerPackage.times(packages);
}

QString quantityText(Decimal quantity)
{
    __int128 units = quantity.units();
    int scale = quantity.scale();
    // Zeros go only while decimals remain: 12.50 (units 1250, scale 2) becomes 125 at scale 1,
    // while 100 at scale 0 keeps its zeros.
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    const bool negative = units < 0;
    // Negated as an unsigned number, because the lowest __int128 has no positive counterpart.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(units) : units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    if (scale > 0) {
        // Zeros in front leave a digit before the point: 0.05 has the digit "5" at scale 2,
        // becomes "005", then "0.05".
        if (digits.size() <= scale)
            digits.prepend(QString(scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - scale, u'.');
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

std::optional<Currency> itemValue(std::optional<Decimal> quantity, std::optional<Currency> price)
{
    if (!quantity || !price)
        return std::nullopt;
    const auto value = quantity->times(Decimal::fromCurrency(*price));
    return value ? value->toCents() : std::nullopt;
}

std::optional<qint64> quantityUnits(std::optional<Decimal> quantity)
{
    // The most units there are: a hundredth of the largest whole number, as
    // for cents below.
    constexpr __int128 kMostUnits = std::numeric_limits<qint64>::max() / 100;
    if (quantity && quantity->scale() <= 4) {
        // Four decimals or fewer, as nearly every stored quantity: exact
        // units, nothing to round.
        __int128 units = quantity->units();
        // 2.5 (units 25, scale 1) takes three steps to 25000. The loop stops once the bound is
        // passed, so the multiplication cannot overflow.
        for (int s = quantity->scale(); s < 4 && units <= kMostUnits && units >= -kMostUnits; ++s)
            units *= 10;
        if (units > kMostUnits || units < -kMostUnits)
            return std::nullopt;
        return qint64(units);
    }
    // A hundred times the quantity, to whole cents: the quantity to four decimals.
    const auto hundredfold = quantity ? quantity->times(Decimal::fromInt(100)) : std::nullopt;
    const auto cents = hundredfold ? hundredfold->toCents() : std::nullopt;
    // 1.23456 becomes 123.456, then 123.46 in cents, whose raw 1234600 over 100 gives 12346.
    return cents ? std::optional<qint64>(cents->raw() / 100) : std::nullopt;
}

bool registerInventoryFunctions(data::Connection& db)
{
    const bool value = data::defineFunction(db, QStringLiteral("ItemValue"), 2, [](const data::SqlArguments& args) {
        const auto v = itemValue(args.number(0), args.money(1));
        return v ? QVariant(qlonglong(v->raw())) : QVariant();
    });
    // Defined only if ItemValue was; false means at least one of the two is not there to call.
    return value && data::defineFunction(db, QStringLiteral("QuantityUnits"), 1, [](const data::SqlArguments& args) {
        const auto units = quantityUnits(args.number(0));
        return units ? QVariant(qlonglong(*units)) : QVariant();
    });
}

} // namespace vh::customers
