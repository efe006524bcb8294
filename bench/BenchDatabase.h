#pragma once
// What the window benchmarks share: the offscreen platform unless another is
// asked for, and a working database of the program's schema in a temporary
// program folder, filled by the benchmark.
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
