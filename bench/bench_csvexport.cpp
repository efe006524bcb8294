// The inventory CSV export over 100,000 items, as a person meets it: a fresh
// process that writes the file, against the sqlite3 shell writing the same
// query as CSV (process start included on both sides). Runs alternate; prints
// the medians and the ratio export / shell (goal: at most 1.5).
//
// This executable is its own child: "bench_csvexport --child <folder> <file>".
#include "bench/BenchDatabase.h"
#include "bench/ScaleData.h"
#include "customers/InventoryCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vh;

namespace {

const int kItems = 100000;

int child(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setProgramFolder(QString::fromLocal8Bit(argv[2]));
    data::Connection c;
    QString reason;
    if (!c.openWorkingDatabase()
        || !customers::writeInventoryCsv(c, QString::fromLocal8Bit(argv[3]), QStringLiteral("example.com"), &reason)) {
        std::fprintf(stderr, "export failed: %s %s\n", qPrintable(c.lastError()), qPrintable(reason));
        return 1;
    }
    return 0;
}

double timed(const QString& program, const QStringList& args, const QString& output = QString())
{
    QProcess p;
    if (!output.isEmpty())
        p.setStandardOutputFile(output);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        std::fprintf(stderr, "the sqlite3 shell is needed as the baseline\n");
        return 1;
    }
    bench::BenchDatabase database([](data::Connection& c) { return bench::fillProducts(c, kItems); });
    if (!database.ok())
        return 1;
    const QString folder = programFolder();
    const QString db = QDir(folder).filePath(QString::fromLatin1(data::kWorkingDatabaseName));
    const QString ours = QDir(folder).filePath(QStringLiteral("export.csv"));
    const QString theirs = QDir(folder).filePath(QStringLiteral("shell.csv"));
    const QString query = QStringLiteral("SELECT ItemID, Item, Description, Quantity, Price, ItemID1 FROM TblProducts ORDER BY ItemID");
    const QStringList shellArgs{QStringLiteral("-csv"), QStringLiteral("-readonly"), db, query};
    const QStringList ourArgs{QStringLiteral("--child"), folder, ours};
    const QString self = QCoreApplication::applicationFilePath();
    timed(shell, shellArgs, theirs); // the file in the cache
    timed(self, ourArgs);
    std::vector<double> exportRuns, shellRuns;
    for (int i = 0; i < 9; ++i) { // alternated, so both see the same machine
        const double s = timed(shell, shellArgs, theirs);
        const double e = timed(self, ourArgs);
        if (s < 0 || e < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        shellRuns.push_back(s);
        exportRuns.push_back(e);
    }
    const double s = median(shellRuns), e = median(exportRuns);
    std::printf("items: %d; file sizes: export %lld bytes, shell %lld bytes\n", kItems, QFileInfo(ours).size(),
                QFileInfo(theirs).size());
    std::printf("sqlite3 shell -csv, process included:     %8.1f ms (median of 9)\n", s);
    std::printf("inventory CSV export, process included:   %8.1f ms (median of 9)\n", e);
    std::printf("bench csvexport: ratio %.2f (goal <= 1.5) %s\n", e / s, e / s <= 1.5 ? "met" : "NOT met");
    return 0;
}
