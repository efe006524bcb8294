#include "common/data/SumGrid.h"

#include "common/data/StoredColumns.h"
#include "common/text/Text.h"

namespace vh::data {

namespace {

// The totals of the columns (by index; one the recordset does not have sums to 0),
// every row walked once: the stored cells of the money columns are read together.
std::vector<Currency> sumColumns(const Recordset& rs, const std::vector<int>& columns)
{
    std::vector<Currency> totals(columns.size());
    if (!rs.isOpen())
        return totals;
    struct Summed {
        int column;
        size_t total; // where its total goes
        int cell;     // a money column: where its stored cell is read; -1 for the others
    };
    std::vector<Summed> summed;
    std::vector<int> moneyColumns;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] < 0 || columns[i] >= rs.columnCount())
            continue;
        const bool money = rs.columnKind(columns[i]) == ColumnKind::Currency;
        summed.push_back({columns[i], i, money ? int(moneyColumns.size()) : -1});
        if (money)
            moneyColumns.push_back(columns[i]);
    }
    const StoredColumns stored(moneyColumns);
    std::vector<StoredCell> cells(moneyColumns.size());
    const int rows = rs.recordCount();
    for (int i = 0; i < rows; ++i) {
        // A money column's stored amount (storedAmount) as reading the value would
        // give it, without making a value of it first.
        const bool asStored = !moneyColumns.empty() && rs.editStateAt(i) == EditState::None;
        if (asStored)
            stored.read(rs, i, cells.data());
        for (const Summed& s : summed) {
            if (asStored && s.cell >= 0) {
                if (const auto amount = storedAmount(cells[size_t(s.cell)])) {
                    totals[s.total] += *amount;
                    continue;
                }
            }
            if (const auto amount = text::toCurrency(rs.valueAt(i, s.column)))
                totals[s.total] += *amount;
        }
    }
    return totals;
}

} // namespace

Currency SumGrid(const Recordset& rs, int column) { return sumColumns(rs, {column}).front(); }

Currency SumGrid(const Recordset& rs, const QString& column)
{
    return SumGrid(rs, rs.columnIndex(column));
}

std::vector<Currency> SumGrid(const Recordset& rs, const QStringList& columns)
{
    std::vector<int> indexes;
    indexes.reserve(size_t(columns.size()));
    for (const QString& column : columns)
        indexes.push_back(rs.columnIndex(column));
    return sumColumns(rs, indexes);
}

} // namespace vh::data
