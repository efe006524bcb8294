#pragma once
// The baseline of the data benchmarks: a statement stepped through, every
// column of every row read by its stored type, nothing kept (rawScan) or every
// value kept (rawScanKeeping).
#include <QtGlobal>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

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

// Values kept one after another in 1 MB blocks, none moved once written, as
// a program keeps rows it reads.
class KeptValues {
public:
    void append(const void* data, size_t bytes)
    {
        if (m_blocks.empty() || kBlock - m_used < bytes) {
            m_blocks.push_back(std::make_unique<char[]>(std::max(bytes, kBlock)));
            m_used = 0;
        }
        std::memcpy(m_blocks.back().get() + m_used, data, bytes);
        m_used += bytes;
        m_size += bytes;
    }
    size_t size() const { return m_size; }

private:
    static constexpr size_t kBlock = 1 << 20;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = 0;
    size_t m_size = 0;
};

// As rawScan, and every cell's value is kept in *kept (a number as its 8
// bytes, a text or blob as its bytes): the least a program that shows the rows
// must hold, so that the memory the rows take is met by both sides of a
// comparison with a window that keeps them.
inline qint64 rawScanKeeping(sqlite3_stmt* st, qint64* sum, KeptValues* kept)
{
    const int n = sqlite3_column_count(st);
    qint64 rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: {
                const qint64 v = sqlite3_column_int64(st, i);
                *sum += v;
                kept->append(&v, sizeof v);
                break;
            }
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(st, i);
                *sum += qint64(v);
                kept->append(&v, sizeof v);
                break;
            }
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
                const int bytes = sqlite3_column_bytes(st, i);
                if (bytes > 0) {
                    *sum += p[0] + bytes;
                    kept->append(p, size_t(bytes));
                }
                break;
            }
            default: break;
            }
        }
        ++rows;
    }
    return rows;
}

} // namespace vh::bench
