#pragma once
#include "common/data/RowStore.h"

#include <vector>

namespace vh::data {

class Recordset;

// Chosen columns of a recordset's rows as stored, handed back in the order they
// were chosen. A row's cells are walked from its first on, so the columns are
// read in ascending order, in one walk of the row, whatever the order chosen:
// a rule that needs a few cells of every row names them as it thinks of them.
class StoredColumns {
public:
    // Each one of the recordset's columns, in any order (one may come twice).
    explicit StoredColumns(const std::vector<int>& columns);

    int size() const { return int(m_place.size()); }
    // out[k]: the stored cell of the k-th column chosen in row index, as
    // Recordset::storedCellsAt gives it.
    void read(const Recordset& rs, int index, StoredCell* out) const;

private:
    std::vector<int> m_ascending;          // the columns read, ascending
    std::vector<int> m_place;              // where each chosen column lies among them
    bool m_inOrder = true;                 // chosen ascending: read straight into out
    mutable std::vector<StoredCell> m_read; // the cells as read, when not
};

} // namespace vh::data
