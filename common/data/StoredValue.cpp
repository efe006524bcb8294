#include "common/data/StoredValue.h"

#include "common/text/Currency.h"
#include "common/text/Text.h"

#include <sqlite3.h>

#include <cmath>

namespace vh::data {

// The cell of a statement's current row as stored; its text lives until the next step.
StoredCell storedCell(sqlite3_stmt* st, int i)
{
    StoredCell c;
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        c.type = StoredCell::Integer;
        c.integer = sqlite3_column_int64(st, i);
        break;
    case SQLITE_FLOAT:
        c.type = StoredCell::Real;
        c.real = sqlite3_column_double(st, i);
        break;
    case SQLITE_TEXT:
        c.type = StoredCell::Text;
        c.bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        c.size = sqlite3_column_bytes(st, i);
        break;
    default:
        c.type = StoredCell::Blob;
        c.bytes = static_cast<const char*>(sqlite3_column_blob(st, i));
        c.size = sqlite3_column_bytes(st, i);
        break;
    }
    return c;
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
        if (kind == ColumnKind::Date || kind == ColumnKind::DateTime || kind == ColumnKind::Time) {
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
