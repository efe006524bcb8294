#include "common/data/StoredValue.h"

#include "common/text/Currency.h"
#include "common/text/Text.h"

#include <sqlite3.h>

#include <cmath>

namespace vh::data {

namespace {

// A value as stored, written in place, field by field where the cell is kept:
// a cell built aside and copied whole would be read back in wider pieces than
// it was written, which the processor cannot pass on from its pending writes
// and waits for, on every cell of every row read.
inline void readValue(sqlite3_value* v, StoredCell& c)
{
    c = StoredCell();
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        c.type = StoredCell::Integer;
        c.integer = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        c.type = StoredCell::Real;
        c.real = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT:
        c.type = StoredCell::Text;
        c.bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
        c.size = sqlite3_value_bytes(v);
        break;
    default:
        c.type = StoredCell::Blob;
        c.bytes = static_cast<const char*>(sqlite3_value_blob(v));
        c.size = sqlite3_value_bytes(v);
        break;
    }
}

// The cell of a statement's current row as stored, written in place; its text
// lives until the next step. The column's value is looked up once and read from
// there: each sqlite3_column_* call would look the column up and check the
// statement again, and a text cell takes three of them. (SQLite takes no lock
// for such a value: a connection is used by the thread that opened it.)
inline void readCell(sqlite3_stmt* st, int i, StoredCell& c) { readValue(sqlite3_column_value(st, i), c); }

} // namespace

StoredCell storedCell(sqlite3_stmt* st, int i)
{
    StoredCell c;
    readCell(st, i, c);
    return c;
}

StoredCell storedCell(sqlite3_value* v)
{
    StoredCell c;
    readValue(v, c);
    return c;
}

void storedCells(sqlite3_stmt* st, int first, int n, StoredCell* out)
{
    for (int i = 0; i < n; ++i)
        readCell(st, first + i, out[i]);
}

bool textReadsAsStored(ColumnKind kind)
{
    return kind != ColumnKind::Date && kind != ColumnKind::DateTime && kind != ColumnKind::Time;
}

QVariant cellToValue(const StoredCell& cell, ColumnKind kind)
{
    switch (cell.type) {
    case StoredCell::Null:
        return QVariant();
    case StoredCell::Integer: {
        const qint64 v = cell.integer;
        switch (kind) {
        case ColumnKind::Currency: return QVariant::fromValue(Currency::fromRaw(v));
        case ColumnKind::YesNo: return QVariant(v != 0);
        case ColumnKind::Double: return QVariant(double(v));
        case ColumnKind::Text: return QVariant(QString::number(v));
        default: return QVariant(qlonglong(v));
        }
    }
    case StoredCell::Real: {
        const double d = cell.real;
        switch (kind) {
        case ColumnKind::Currency:
            // Money computed as a real number (a quantity times a price) beyond the
            // range of money has no value: empty, never a wrapped-around amount.
            if (!(std::fabs(d) < 9223372036854775807.0))
                return QVariant();
            return QVariant::fromValue(Currency::fromRaw(static_cast<qint64>(std::llround(d))));
        case ColumnKind::YesNo: return QVariant(d != 0.0);
        case ColumnKind::Text: return QVariant(text::generalNumber(d));
        default: return QVariant(d);
        }
    }
    case StoredCell::Text: {
        if (!textReadsAsStored(kind)) {
            QVariant d = parseIsoDateTime(cell.bytes, cell.size);
            if (d.isValid())
                return d;
        }
        return QVariant(QString::fromUtf8(cell.bytes, cell.size));
    }
    case StoredCell::Blob:
        return QVariant(QByteArray(cell.bytes, cell.size));
    }
    return QVariant();
}

} // namespace vh::data
