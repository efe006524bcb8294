#pragma once
#include "common/text/Currency.h"
#include "common/text/Decimal.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

namespace vh::data {

class Connection;

// A deterministic function of a fixed number of arguments for a connection's
// SQL: its arguments come as stored (NULL is an invalid QVariant, whole numbers
// qlonglong, others double or text), and what it returns is the result (an
// invalid QVariant is NULL, whole numbers are stored as integers).
using SqlFunction = std::function<QVariant(const QVariantList& args)>;

// Defines the function on the connection once: asked again for a name the
// connection already knows, it does nothing, since defining it again would have
// SQLite prepare every statement of the connection anew (and it refuses while
// one is running). False, with the description in the connection's lastError(),
// when the connection is closed or SQLite refuses.
bool defineFunction(Connection& db, const QString& name, int argumentCount, SqlFunction function);

// A stored number (a quantity, a discount, a rate) as the exact decimal its
// shortest written form shows: 12.5 is 12.5, not the binary fraction beside it.
std::optional<Decimal> exactNumber(double value);

// A function's argument as the rules take it: money in its stored 1/10000
// units, a number exact (exactNumber); nothing for NULL.
std::optional<Currency> moneyArgument(const QVariant& v);
std::optional<Decimal> numberArgument(const QVariant& v);

} // namespace vh::data
