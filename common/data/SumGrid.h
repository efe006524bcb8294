#pragma once
#include "common/data/Recordset.h"
#include "common/text/Currency.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vh::data {

// Totals a money column over every row of a recordset -- all of them, not just the
// rows a grid bound to it happens to show -- with pending edits counted and deleted
// rows left out. The recordset's current row stays where it is, so a grid over it
// keeps the row the user chose. A cell that is empty or does not read as money adds
// nothing; so does a column the recordset does not have. Forward-only recordsets
// cannot be walked without moving and are not summed (the total is 0). A total
// beyond money's range is out of range (Currency::isOutOfRange), never wrapped.
Currency SumGrid(const Recordset& rs, int column);
Currency SumGrid(const Recordset& rs, const QString& column);
// The totals of several columns, in the order named, each as SumGrid gives it,
// in one pass over the rows.
std::vector<Currency> SumGrid(const Recordset& rs, const QStringList& columns);

// A money column's cell as stored, taken as SumGrid takes it without reading its
// value: a whole number is the amount itself (in 1/10000s). Nothing for any
// other cell, whose amount is its value's.
inline std::optional<Currency> storedAmount(const StoredCell& cell)
{
    if (cell.type == StoredCell::Integer)
        return Currency::fromRaw(cell.integer);
    return std::nullopt;
}

} // namespace vh::data
