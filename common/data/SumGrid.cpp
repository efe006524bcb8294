#include "common/data/SumGrid.h"

#include "common/text/Text.h"

#include <algorithm>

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
        bool money;
    };
    std::vector<Summed> summed;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] >= 0 && columns[i] < rs.columnCount())
            summed.push_back({columns[i], i, rs.columnKind(columns[i]) == ColumnKind::Currency});
    // In the order the cells lie in a row, the money columns first.
    std::sort(summed.begin(), summed.end(), [](const Summed& a, const Summed& b) {
        return a.money != b.money ? a.money : a.column < b.column;
    });
    std::vector<int> moneyColumns;
    for (const Summed& s : summed)
        if (s.money)
            moneyColumns.push_back(s.column);
    std::vector<StoredCell> cells(moneyColumns.size());
    const int rows = rs.recordCount();
    for (int i = 0; i < rows; ++i) {
        // A whole number stored in a money column is the amount itself (in 1/10000s),
        // as reading the value would give it, without making a value of it first.
        const bool asStored = !moneyColumns.empty() && rs.editStateAt(i) == EditState::None;
        if (asStored)
            rs.storedCellsAt(i, moneyColumns, cells.data());
        for (size_t k = 0; k < summed.size(); ++k) {
            const Summed& s = summed[k];
            if (asStored && s.money && cells[k].type == StoredCell::Integer) {
                totals[s.total] += Currency::fromRaw(cells[k].integer);
                continue;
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
