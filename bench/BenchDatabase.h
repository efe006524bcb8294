#pragma once
// What the window benchmarks share: the offscreen platform unless another is
// asked for, and a working database of the program's schema in a temporary
// program folder, filled by the benchmark.
#include "bench/RawScan.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/ProgramFolder.h"
#include "db/Table.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace vh::bench {

inline void offscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The baseline of the window benchmarks: a connection of its own and the
// window's query read whole into a static recordset. Returns the nanoseconds
// taken, or -1 when it fails; *rows gets the number of rows read.
inline qint64 openBareRecordset(const QString& query, int* rows)
{
    QElapsedTimer t;
    t.start();
    data::Connection c;
    data::Recordset rs;
    if (!c.openWorkingDatabase() || !rs.open(c, query, {}, data::CursorMode::Static))
        return -1;
    *rows = rs.recordCount();
    return t.nsecsElapsed();
}

// A query and its parameters.
struct Scan {
    QString query;
    QVariantList params = {};
};

// The same queries scanned raw: a connection of the program's own (set up as the
// window sets up its own, when it needs a function of the program's) and every
// column of every row read through the SQLite C API by its stored type, nothing
// kept. The floor under every layer above it: a benchmark whose baseline is the
// program's recordset prints its ratio to this too. Returns the nanoseconds
// taken, or -1; *rows gets the rows of the first query.
inline qint64 rawScanQueries(const std::vector<Scan>& scans, qint64* rows = nullptr,
                             const std::function<bool(data::Connection&)>& setUp = {})
{
    QElapsedTimer t;
    t.start();
    data::Connection c;
    if (!c.openWorkingDatabase() || (setUp && !setUp(c)))
        return -1;
    for (size_t k = 0; k < scans.size(); ++k) {
        sqlite3_stmt* st = nullptr;
        const QByteArray u = scans[k].query.toUtf8();
        if (sqlite3_prepare_v2(c.handle(), u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK)
            return -1;
        for (int i = 0; i < scans[k].params.size(); ++i)
            data::bindValue(st, i + 1, scans[k].params[i]);
        qint64 sum = 0;
        const qint64 n = rawScan(st, &sum);
        sqlite3_finalize(st);
        if (rows && k == 0)
            *rows = n;
    }
    return t.nsecsElapsed();
}

inline qint64 rawScanQuery(const QString& query, const QVariantList& params = {}, qint64* rows = nullptr)
{
    return rawScanQueries({{query, params}}, rows);
}

class BenchDatabase {
public:
    explicit BenchDatabase(const std::function<bool(data::Connection&)>& fill)
    {
        setProgramFolder(m_dir.path());
        const QString path = QDir(m_dir.path()).filePath(QString::fromLatin1(data::kWorkingDatabaseName));
        QString error;
        if (!db::createDatabase(path, false, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return;
        }
        data::Connection c;
        m_ok = c.open(path) && fill(c);
    }
    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

} // namespace vh::bench
