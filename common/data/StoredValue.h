#pragma once
#include "common/data/RowStore.h"
#include "common/data/Value.h"

#include <QVariant>

struct sqlite3_stmt;

namespace vh::data {

// The cell of a statement's current row as stored; its text lives until the next step.
StoredCell storedCell(sqlite3_stmt* st, int i);

// The value of a stored cell in a column of the given kind, as every list reads it.
QVariant cellToValue(const StoredCell& cell, ColumnKind kind);

} // namespace vh::data
