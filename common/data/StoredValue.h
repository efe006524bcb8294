#pragma once
#include "common/data/RowStore.h"
#include "common/data/Value.h"

#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;

namespace vh::data {

// The cell of a statement's current row as stored; its text lives until the next step.
StoredCell storedCell(sqlite3_stmt* st, int i);
// A value SQLite hands over (a function's argument) as stored; its text lives as
// long as the value.
StoredCell storedCell(sqlite3_value* v);
// The n cells of the current row from column first on, written where out points:
// a list reads its rows so, each cell straight into its place.
void storedCells(sqlite3_stmt* st, int first, int n, StoredCell* out);

// The value of a stored cell in a column of the given kind, as every list reads it.
QVariant cellToValue(const StoredCell& cell, ColumnKind kind);

// Whether stored text in a column of the kind reads as itself (cellToValue gives
// it as a QString): every kind but the dates and times, which read it as one.
bool textReadsAsStored(ColumnKind kind);

// A date stored as "yyyy-MM-dd" (ten characters at text) and a time as "HH:mm:ss"
// (eight): *ok false when the characters are not one (the value may still be
// invalid: a 13th month). A Date or Time column reads its stored text with these.
QDate isoDate(const char* text, bool* ok);
QTime isoTime(const char* text, bool* ok);
// The minute of the day of a time stored as "HH:mm:ss"; -1 when the characters
// are not one or the time does not exist (as isoTime would read it).
int isoMinuteOfDay(const char* text);

} // namespace vh::data
