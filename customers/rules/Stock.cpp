#include "customers/rules/Stock.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/SqlFunction.h"
#include "common/data/StoredColumns.h"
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

std::optional<qint64> quantityUnits(std::optional<Decimal> quantity)
{
    // The most units there are: a hundredth of the largest whole number, as
    // for cents below.
    constexpr __int128 kMostUnits = std::numeric_limits<qint64>::max() / 100;
    if (quantity && quantity->scale() <= 4) {
        // Four decimals or fewer, as nearly every stored quantity: exact
        // units, nothing to round.
        __int128 units = quantity->units();
        for (int s = quantity->scale(); s < 4 && units <= kMostUnits && units >= -kMostUnits; ++s)
            units *= 10;
        if (units > kMostUnits || units < -kMostUnits)
            return std::nullopt;
        return qint64(units);
    }
    // A hundred times the quantity, to whole cents: the quantity to four decimals.
    const auto hundredfold = quantity ? quantity->times(Decimal::fromInt(100)) : std::nullopt;
    const auto cents = hundredfold ? hundredfold->toCents() : std::nullopt;
    return cents ? std::optional<qint64>(cents->raw() / 100) : std::nullopt;
}

namespace {

using WholeSum = InventoryTotalsAsRead::WholeSum;

// The item list's columns the totals are worked out from.
const QString kQuantity = QStringLiteral("Quantity");
const QString kValue = QStringLiteral("Totals"); // ItemValue(Quantity, Price)

// One item's quantity and value (ItemValue's figure) added to the two sums;
// false for a value cell that is not ItemValue's figure.
bool addItem(const data::StoredCell& quantity, const data::StoredCell& value, WholeSum& values, WholeSum& units)
{
    // ItemValue gives a whole number or NULL; anything else is not its figure.
    if (value.type == data::StoredCell::Integer)
        values.add(value.integer);
    else if (value.type != data::StoredCell::Null)
        return false;
    if (const auto u = quantityUnits(data::exactNumber(quantity)))
        units.add(*u);
    return true;
}

std::optional<InventoryTotals> totalsOf(const WholeSum& values, const WholeSum& units)
{
    if (values.overflowed() || units.overflowed())
        return std::nullopt;
    return InventoryTotals{values.result(), units.result()};
}

} // namespace

std::optional<InventoryTotals> inventoryTotals(const data::Recordset& items)
{
    const int quantity = items.columnIndex(kQuantity);
    const int value = items.columnIndex(kValue);
    if (!items.isOpen() || quantity < 0 || value < 0)
        return std::nullopt;
    const data::StoredColumns columns({quantity, value});
    data::StoredCell cells[2];
    WholeSum values;
    WholeSum units;
    const int rows = items.recordCount();
    for (int i = 0; i < rows; ++i) {
        columns.read(items, i, cells);
        if (!addItem(cells[0], cells[1], values, units))
            return std::nullopt;
    }
    return totalsOf(values, units);
}

void InventoryTotalsAsRead::readBegins(const data::Recordset& items)
{
    m_quantity = items.columnIndex(kQuantity);
    m_value = items.columnIndex(kValue);
    m_values = WholeSum();
    m_units = WholeSum();
    beginFor(items, m_quantity >= 0 && m_value >= 0);
}

void InventoryTotalsAsRead::rowRead(const data::StoredCell* cells)
{
    // A value cell the SQL sum refuses.
    if (!failed() && !addItem(cells[m_quantity], cells[m_value], m_values, m_units))
        rowRefused();
}

std::optional<InventoryTotals> InventoryTotalsAsRead::totals(const data::Recordset& items) const
{
    if (!standFor(items))
        return inventoryTotals(items);
    return totalsOf(m_values, m_units);
}

bool registerInventoryFunctions(data::Connection& db)
{
    const bool value = data::defineFunction(db, QStringLiteral("ItemValue"), 2, [](const data::SqlArguments& args) {
        const auto v = itemValue(args.number(0), args.money(1));
        return v ? QVariant(qlonglong(v->raw())) : QVariant();
    });
    return value && data::defineFunction(db, QStringLiteral("QuantityUnits"), 1, [](const data::SqlArguments& args) {
        const auto units = quantityUnits(args.number(0));
        return units ? QVariant(qlonglong(*units)) : QVariant();
    });
}

} // namespace vh::customers
