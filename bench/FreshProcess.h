#pragma once
// What the benchmarks measured in fresh processes share: the child run again as
// this program with its answer as "key=value" fields on one line, and the
// working database of a folder opened by SQLite alone (with the program's own
// open flags) for the raw baseline.
#include "bench/Alternated.h"
#include "common/data/Connection.h"
#include "common/data/ProgramFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace vh::bench {

// Runs this program again with args; its standard output, or nothing when it failed.
inline QByteArray runChildOutput(const QStringList& args)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice()); // the children's platform chatter
    p.start(QCoreApplication::applicationFilePath(), args);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "child %s failed\n", qPrintable(args.join(' ')));
        return {};
    }
    return p.readAllStandardOutput();
}

// The child's "key=value key=value" line as numbers by key.
inline std::map<QString, double> runChild(const QStringList& args)
{
    std::map<QString, double> out;
    const QString line = QString::fromLatin1(runChildOutput(args)).trimmed();
    for (const QString& part : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out[part.section(QLatin1Char('='), 0, 0)] = part.section(QLatin1Char('='), 1).toDouble();
    return out;
}

// The folder's working database through SQLite alone (no layer of the program's),
// with query prepared on it; false when either fails. The file is opened as the
// program opens its connections (one thread per connection, so no mutex around
// each call), so both sides read by the same rules.
inline bool prepareRaw(const QString& folder, const QByteArray& query, sqlite3** db, sqlite3_stmt** st)
{
    const QByteArray path = QDir(folder).filePath(QString::fromLatin1(data::kWorkingDatabaseName)).toUtf8();
    *db = nullptr;
    *st = nullptr;
    if (sqlite3_open_v2(path.constData(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_prepare_v2(*db, query.constData(), int(query.size()), st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(*db));
        return false;
    }
    return true;
}

} // namespace vh::bench
