#pragma once
// The recordset's own pieces, shared by its sources: the row cache
// (Recordset.cpp: reading, values), the query's shape (RecordsetQuery.cpp:
// columns, base tables, the hidden rowids), moves (RecordsetMoves.cpp:
// position, bookmarks, find), the row writer (RecordsetWriter.cpp: pending
// changes, stores with their check and the tables' store rules, cancels,
// deletes) and child rows (RecordsetChildren.cpp). Not for use outside the
// recordset.
#include "common/data/Recordset.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace vh::data {

// A row's pending changes: every cell as it stands now, as read, and which changed.
// Cells are the visible columns, then one hidden rowid per base table.
struct Recordset::Edit {
    std::vector<QVariant> values;
    std::vector<QVariant> original;
    std::vector<char> dirty;
    EditState state = EditState::Edited;
};

// A row: its cells as stored lie in the row store; a row with pending changes has
// an entry in m_edits under its bookmark. Sixteen bytes, since a large list holds
// one per record.
struct Recordset::Row {
    static constexpr RowStore::Ref kNotStored = (RowStore::Ref(1) << 63) - 1;
    Bookmark bookmark = kNoBookmark;
    RowStore::Ref at : 63 = kNotStored; // kNotStored: a new row, not yet stored
    RowStore::Ref edited : 1 = 0;
};

// A stored cell that owns its bytes: a row read back after a write, on its way
// into the row store.
struct Recordset::OwnedCell {
    StoredCell::Type type = StoredCell::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;

    static OwnedCell of(const StoredCell& c)
    {
        OwnedCell o;
        o.type = c.type;
        o.integer = c.integer;
        o.real = c.real;
        if (c.type == StoredCell::Text || c.type == StoredCell::Blob)
            o.bytes = QByteArray(c.bytes, c.size);
        return o;
    }
    StoredCell view() const
    {
        StoredCell c;
        c.type = type;
        c.integer = integer;
        c.real = real;
        c.bytes = bytes.constData();
        c.size = int(bytes.size());
        return c;
    }
};

} // namespace vh::data
