#include "common/data/SumGrid.h"

#include "common/text/Text.h"

namespace vh::data {

Currency SumGrid(const Recordset& rs, int column)
{
    Currency total;
    if (!rs.isOpen() || column < 0 || column >= rs.columnCount())
        return total;
    const int rows = rs.recordCount();
    for (int i = 0; i < rows; ++i) {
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
