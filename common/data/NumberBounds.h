#pragma once
#include "common/data/Value.h"

#include <optional>

namespace vh::data {

// A number column's own bounds, narrower than its kind's (a stock quantity's):
// from -limit to limit, and at most `decimals` decimals typed when it says.
struct NumberBounds {
    std::optional<int> decimals;
    qint64 limit = 0;
};

// Declares a column's bounds (the table definitions do, as they register).
// Returns true, so that it can initialise a constant.
bool setNumberBounds(const QString& table, const QString& column, NumberBounds bounds);
// The bounds declared for a table's column; nullptr for none.
const NumberBounds* numberBounds(const QString& table, const QString& column);

// convertForWrite for a column with bounds (none: nullptr). Whatever the
// column, a number typed is stored as typed or refused, with the money boxes'
// message naming the field: a number column refuses a text its double would
// hold as another number (more than 15 significant digits, beyond a double's
// range), a whole-number column a fraction or anything beyond 64 bits, and a
// column with bounds anything beyond them.
bool convertForWrite(ColumnKind kind, int size, const QString& column, const QVariant& in, QVariant* out,
                     QString* error, const NumberBounds* bounds);

} // namespace vh::data
