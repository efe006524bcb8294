#include "common/data/SumGrid.h"

#include "common/text/Text.h"

namespace vh::data {

Currency SumGrid(const Recordset& rs, int column)
{
    Currency total;
    if (!rs.isOpen() || column < 0 || column >= rs.columnCount())
        return total;
    const int rows = rs.recordCount();
    const bool money = rs.columnKind(column) == ColumnKind::Currency;
    for (int i = 0; i < rows; ++i) {
        // A whole number stored in a money column is the amount itself (in 1/10000s),
        // as reading the value would give it, without making a value of it first.
        if (money && rs.editStateAt(i) == EditState::None) {
            const StoredCell cell = rs.storedAt(i, column);
            if (cell.type == StoredCell::Integer) {
                total += Currency::fromRaw(cell.integer);
                continue;
            }
        }
        if (const auto amount = text::toCurrency(rs.valueAt(i, column)))
            total += *amount;
    }
    return total;
}

Currency SumGrid(const Recordset& rs, const QString& column)
{
    return SumGrid(rs, rs.columnIndex(column));
}

} // namespace vh::data
