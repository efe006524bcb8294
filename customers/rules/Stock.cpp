#include "customers/rules/Stock.h"

#include "common/data/Connection.h"
#include "common/data/SqlFunction.h"
#include "common/text/Text.h"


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
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    const bool negative = units < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(units) : units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    if (scale > 0) {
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

bool registerInventoryFunctions(data::Connection& db)
{
    const bool value = data::defineFunction(db, QStringLiteral("ItemValue"), 2, [](const data::SqlArguments& args) {
        const auto v = itemValue(args.number(0), args.money(1));
        return v ? QVariant(qlonglong(v->raw())) : QVariant();
    });
    return value && data::defineFunction(db, QStringLiteral("QuantityUnits"), 1, [](const data::SqlArguments& args) {
        // Whole 1/10000 units: the quantity to four decimals, half away from
        // zero (a hundred times the quantity, to whole cents).
        const auto q = args.number(0);
        const auto hundredfold = q ? q->times(Decimal::fromInt(100)) : std::nullopt;
        const auto cents = hundredfold ? hundredfold->toCents() : std::nullopt;
        return cents ? QVariant(qlonglong(cents->raw() / 100)) : QVariant();
    });
}

} // namespace vh::customers
