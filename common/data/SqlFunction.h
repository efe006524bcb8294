#pragma once
#include "common/data/RowStore.h"
#include "common/text/Currency.h"
#include "common/text/Decimal.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

struct sqlite3_value;

namespace vh::data {

class Connection;

// The arguments of one call of a SQL function, read where SQLite holds them:
// no value is made of an argument the function does not ask for.
class SqlArguments {
public:
    SqlArguments(int count, sqlite3_value** values) : count_(count), values_(values) {}

    int count() const { return count_; }
    bool isNull(int i) const;
    // As stored: NULL is an invalid QVariant, whole numbers qlonglong, others double or text.
    QVariant value(int i) const;
    // Money in its stored 1/10000 units; nothing for NULL.
    std::optional<Currency> money(int i) const;
    // A number exact (exactNumber); nothing for NULL.
    std::optional<Decimal> number(int i) const;

private:
    int count_;
    sqlite3_value** values_;
};

// A deterministic function of a fixed number of arguments for a connection's
// SQL: what it returns is the result (an invalid QVariant is NULL, whole
// numbers are stored as integers).
using SqlFunction = std::function<QVariant(const SqlArguments& args)>;

// Defines the function on the connection once: asked again for a name the
// connection already knows, it does nothing, since defining it again would have
// SQLite prepare every statement of the connection anew (and it refuses while
// one is running). The connection remembers what it was given, so asking again
// costs no statement. False, with the description in the connection's
// lastError(), when the connection is closed or SQLite refuses.
bool defineFunction(Connection& db, const QString& name, int argumentCount, SqlFunction function);

// One row's part of a money sum (defineMoneySum): nothing when the row adds
// nothing, else its amount; Currency::outOfRange() when the row's amount does
// not fit, which puts the whole sum out of range.
using MoneyTerm = std::function<std::optional<Currency>(const SqlArguments& args)>;

// Defines an aggregate on the connection once, as defineFunction does: it adds
// up the terms of the rows it is given exactly, where SQLite reads them (no row
// is handed over), and gives the sum in money's stored form (1/10000 units): 0
// over no rows, NULL when a term or the sum is beyond money's range.
bool defineMoneySum(Connection& db, const QString& name, int argumentCount, MoneyTerm term);

// A stored number (a quantity, a discount, a rate) as the exact decimal its
// shortest written form shows: 12.5 is 12.5, not the binary fraction beside it.
std::optional<Decimal> exactNumber(double value);
// A stored cell as the exact number SqlArguments::number reads from the same
// stored value (text and blobs by their written number, 0 when they hold none):
// a figure worked out from rows already read agrees with the SQL function's.
std::optional<Decimal> exactNumber(const StoredCell& cell);

} // namespace vh::data
