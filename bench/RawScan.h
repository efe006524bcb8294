#pragma once
// The baseline of the data benchmarks: a statement stepped through, every
// column of every row read by its stored type, nothing kept.
#include <QtGlobal>

#include <sqlite3.h>

namespace vh::bench {

// Steps st to its end; returns the rows and adds a checksum of the values to *sum.
inline qint64 rawScan(sqlite3_stmt* st, qint64* sum)
{
    const int n = sqlite3_column_count(st);
    qint64 rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: *sum += sqlite3_column_int64(st, i); break;
            case SQLITE_FLOAT: *sum += qint64(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT:
                *sum += reinterpret_cast<const char*>(sqlite3_column_text(st, i))[0] + sqlite3_column_bytes(st, i);
                break;
            default: break;
            }
        }
        ++rows;
    }
    return rows;
}

} // namespace vh::bench
