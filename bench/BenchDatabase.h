#pragma once
// What the window benchmarks share: the offscreen platform unless another is
// asked for, and a working database of the program's schema in a temporary
// program folder, filled by the benchmark.
#include "common/data/Connection.h"
#include "common/forms/ProgramFolder.h"
#include "db/Table.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace vh::bench {

inline void offscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
