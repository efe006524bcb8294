/*
 * Sorts the chosen columns once, then reads each row in ascending order and puts the cells back in
 * the order chosen.
 */
#include "common/data/StoredColumns.h"

#include "common/data/Recordset.h"

#include <algorithm>

namespace vh::data {

StoredColumns::StoredColumns(const std::vector<int>& columns)
    : m_ascending(columns), m_place(columns.size()), m_read(columns.size())
{
    std::sort(m_ascending.begin(), m_ascending.end());
    for (size_t k = 0; k < columns.size(); ++k) {
        // Columns {7, 2, 5} sort to {2, 5, 7} and give the places {2, 0, 1}; a column chosen twice
        // finds the same place both times.
        m_place[k] = int(std::lower_bound(m_ascending.begin(), m_ascending.end(), columns[k]) - m_ascending.begin());
        m_inOrder = m_inOrder && m_place[k] == int(k);
    }
}

void StoredColumns::read(const Recordset& rs, int index, StoredCell* out) const
{
    if (m_inOrder) {
        rs.storedCellsAt(index, m_ascending, out);
        return;
    }
    rs.storedCellsAt(index, m_ascending, m_read.data());
    for (size_t k = 0; k < m_place.size(); ++k)
        out[k] = m_read[size_t(m_place[k])];
}

} // namespace vh::data
