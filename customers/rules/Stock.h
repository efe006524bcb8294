#pragma once
#include "common/text/Currency.h"
#include "common/text/Decimal.h"

#include <QString>

#include <optional>

namespace vh::data {
class Connection;
}

// Stock quantities and the value of what is held, in exact arithmetic: the
// windows read their boxes once and show what these return.
namespace vh::customers {

// The stock on hand after a restock: the stock now plus the quantity added.
// Nothing when the sum does not fit.
std::optional<Decimal> restocked(Decimal onHand, Decimal added);

// A product's units in stock: the units in one package times the packages.
// Nothing when the product does not fit.
std::optional<Decimal> unitsInStock(Decimal unitsPerPackage, Decimal packages);

// A quantity as a box shows it: a plain decimal without trailing zeros
// ("12.5", "-2", "0").
QString quantityText(Decimal quantity);

// An inventory item's value: quantity × price, to whole cents half away from
// zero. Nothing when either is missing or the value does not fit in money.
std::optional<Currency> itemValue(std::optional<Decimal> quantity, std::optional<Currency> price);

// A quantity in whole 1/10000 units, to four decimals half away from zero:
// what QuantityUnits(Quantity) gives. Nothing when there is no quantity or it
// does not fit.
std::optional<qint64> quantityUnits(std::optional<Decimal> quantity);

// The functions the inventory's queries call, defined on a connection before
// its queries are prepared: ItemValue(Quantity, Price) gives itemValue in
// money's stored form (NULL when there is none), and QuantityUnits(Quantity)
// the quantity in 1/10000 units as a whole number, so that a SUM of them is
// exact (the total quantity is that sum / 10000).
bool registerInventoryFunctions(data::Connection& db);

} // namespace vh::customers
