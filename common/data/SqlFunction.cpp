/*
 * Makes C++ functions callable from a connection's SQL and turns stored numbers into exact
 * decimals. define moves the callable to the heap and gives it to SQLite as user data;
 * callFunction and addTerm fetch it from there at each call and pass it the arguments wrapped in
 * SqlArguments. A scalar function answers in callFunction. A money sum goes through addTerm for
 * each row and finishSum once for each group, with the running total in memory SQLite keeps for
 * that group.
 */
#include "common/data/SqlFunction.h"

#include "common/data/Connection.h"
#include "common/data/StoredValue.h"
#include "common/text/Text.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>

namespace vh::data {

namespace {

// Text and blobs both take the default branch and are read as UTF-8.
QVariant argumentValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    }
}

void callFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    const auto& function = *static_cast<SqlFunction*>(sqlite3_user_data(context));
    const QVariant result = function(SqlArguments(argc, argv));
    switch (result.typeId()) {
    case QMetaType::UnknownType: sqlite3_result_null(context); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool: sqlite3_result_int64(context, result.toLongLong()); break;
    case QMetaType::Double: sqlite3_result_double(context, result.toDouble()); break;
    // Any other type goes to SQL as its text, so a function returning money should give the raw
    // whole number if SQL is to see an integer.
    default: {
        const QByteArray text = result.toString().toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the bytes at once, which it must since text is
        // destroyed at the end of this block.
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

// SQLite keeps the callable as a bare pointer, so the destructor it is given must be the one made
// for the same Held type.
template <typename Held>
void destroyHeld(void* held)
{
    delete static_cast<Held*>(held);
}

// A money sum on its way: SQLite hands it over zeroed, which is the empty sum.
struct MoneySum {
    // In money's stored units: a sum of 1.5 is 15000.
    std::int64_t raw;
};

void addTerm(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    // The first call in a group allocates the sum and later calls return the same one, so terms
    // add up across rows.
    auto* sum = static_cast<MoneySum*>(sqlite3_aggregate_context(context, sizeof(MoneySum)));
    if (!sum) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const auto& term = *static_cast<MoneyTerm*>(sqlite3_user_data(context));
    // A term of nothing leaves the sum alone. The addition goes through Currency rather than plain
    // integers so that an amount out of range marks the whole sum.
    if (const auto amount = term(SqlArguments(argc, argv)))
        sum->raw = (Currency::fromRaw(sum->raw) + *amount).raw();
}

void finishSum(sqlite3_context* context)
{
    // Size 0 asks for the sum without allocating one: over no rows the pointer is null and the
    // total is 0.
    const auto* sum = static_cast<MoneySum*>(sqlite3_aggregate_context(context, 0));
    const Currency total = Currency::fromRaw(sum ? sum->raw : 0);
    if (total.isOutOfRange())
        sqlite3_result_null(context);
    else
        sqlite3_result_int64(context, total.raw());
}

// Whether the connection knows a function of that name and argument count: one
// it was given before, or one SQLite has of its own (asked once).
bool known(Connection& db, const QString& name, int argumentCount)
{
    if (db.knowsFunction(name, argumentCount))
        return true;
    // The NULLs only give the call the right number of arguments: for two, the probe is SELECT
    // name(NULL,NULL). It is prepared but never run, so the function itself is not called.
    QStringList nulls;
    for (int i = 0; i < argumentCount; ++i)
        nulls << QStringLiteral("NULL");
    const QByteArray probeSql = QStringLiteral("SELECT %1(%2)").arg(name, nulls.join(u',')).toUtf8();
    sqlite3_stmt* probe = nullptr;
    const bool ok = sqlite3_prepare_v2(db.handle(), probeSql.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (ok)
        db.noteFunction(name, argumentCount);
    return ok;
}

// Defines a scalar function (call) or an aggregate (step and final) holding
// *held, once per connection; SQLite destroys *held itself, also when the
// definition fails.
template <typename Held>
bool define(Connection& db, const QString& name, int argumentCount, Held function,
            void (*call)(sqlite3_context*, int, sqlite3_value**), void (*step)(sqlite3_context*, int, sqlite3_value**),
            void (*finish)(sqlite3_context*))
{
    if (!db.usable())
        return false;
    // The first definition of a name and argument count stands: a later one is dropped unused and
    // still reports success.
    if (known(db, name, argumentCount))
        return true;
    auto* held = new Held(std::move(function));
    // A scalar function comes with call alone, an aggregate with step and finish alone.
    // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments, so a callable must
    // depend on nothing but its arguments.
    const int rc = sqlite3_create_function_v2(db.handle(), name.toUtf8().constData(), argumentCount,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC, held, call, step, finish,
                                              &destroyHeld<Held>);
    if (rc != SQLITE_OK) {
        db.setLastError(db.describe(rc, Operation::Other));
        return false;
    }
    db.noteFunction(name, argumentCount);
    return true;
}

} // namespace

std::optional<Decimal> exactNumber(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Most stored numbers are whole or have a few decimals: found without text.
    double scaled = value;
    // 12.5 fails as 12 and passes as 125 with one decimal. 0.1 has no exact binary form, but times
    // 10 it rounds to 1.0 and passes as 1 with one decimal.
    for (int decimals = 0; decimals <= 4; ++decimals, scaled *= 10) {
        // Just under 2^53, so the cast below cannot overflow; larger numbers go by their text.
        if (std::fabs(scaled) >= 9.0e15)
            break;
        // Exact below 2^53: the whole part equals the number only when it is whole.
        const auto whole = static_cast<std::int64_t>(scaled);
        if (static_cast<double>(whole) == scaled)
            return Decimal::of(whole, decimals);
    }
    // Reached by numbers with more than four decimals, such as 0.123456, and by very large ones.
    return text::parseDecimal(text::generalNumber(value));
}

bool SqlArguments::isNull(int i) const { return sqlite3_value_type(values_[i]) == SQLITE_NULL; }

QVariant SqlArguments::value(int i) const { return argumentValue(values_[i]); }

std::optional<Currency> SqlArguments::money(int i) const
{
    sqlite3_value* v = values_[i];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_INTEGER: return Currency::fromRaw(sqlite3_value_int64(v));
    // A real is taken as already in stored units and rounded to the nearest one, not multiplied:
    // 15000.4 gives raw 15000.
    case SQLITE_FLOAT: return Currency::fromRaw(std::llround(sqlite3_value_double(v)));
    default: return Currency::fromRaw(std::llround(value(i).toDouble()));
    }
}

std::optional<Decimal> exactNumber(const StoredCell& cell)
{
    switch (cell.type) {
    case StoredCell::Null: return std::nullopt;
    // Kept apart from reals because a double cannot hold every whole number beyond 2^53.
    case StoredCell::Integer: return Decimal::fromInt(cell.integer);
    case StoredCell::Real: return exactNumber(cell.real);
    default: return exactNumber(QString::fromUtf8(cell.bytes, cell.size).toDouble());
    }
}

std::optional<Decimal> SqlArguments::number(int i) const { return exactNumber(storedCell(values_[i])); }

bool defineFunction(Connection& db, const QString& name, int argumentCount, SqlFunction function)
{
    return define(db, name, argumentCount, std::move(function), &callFunction, nullptr, nullptr);
}

bool defineMoneySum(Connection& db, const QString& name, int argumentCount, MoneyTerm term)
{
    return define(db, name, argumentCount, std::move(term), nullptr, &addTerm, &finishSum);
}

} // namespace vh::data
