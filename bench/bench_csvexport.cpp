// The inventory CSV export over 100,000 items: a fresh process that writes the
// file, against the sqlite3 shell writing the same query as CSV, process start
// included on both sides. The export process is this executable, which links
// the whole program ("bench_csvexport --child <folder> <file>"). Runs
// alternate; prints the medians and the ratio export / shell (goal: at most 1.5).
//
// Two more figures, for comparison only: the export saves safely (its file is
// on the disk before it replaces the old one) while the shell only hands its
// output to the system, so the shell is also timed until its file is on the
// disk (the shell, then fdatasync of what it wrote); and the same export runs
// as inventory_export, a program of the data layer and the writer alone, which
// leaves out the cost of loading the window libraries.
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "bench/ScaleData.h"
#include "bench/export/InventoryExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace vh;

namespace {

const int kItems = 100000;

int child(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::exportInventory(argv[2], argv[3]);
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

// The shell's side: the shell, then its output made durable as the export's is.
double timedDurable(const QString& program, const QStringList& args, const QString& output)
{
    QElapsedTimer t;
    t.start();
    if (timed(program, args, output) < 0)
        return -1;
    const int fd = ::open(QFile::encodeName(output).constData(), O_RDONLY);
    if (fd < 0 || ::fdatasync(fd) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    ::close(fd);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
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
    const QStringList exportArgs{folder, ours};
    const QStringList wholeArgs{QStringLiteral("--child"), folder, ours};
    const QString self = QCoreApplication::applicationFilePath();
    const QString exporter = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("inventory_export"));
    timed(shell, shellArgs, theirs); // the file in the cache
    timed(exporter, exportArgs);
    const auto runs = bench::alternate(9, {[&] { return timedDurable(shell, shellArgs, theirs); },
                                           [&] { return timed(exporter, exportArgs); },
                                           [&] { return timed(shell, shellArgs, theirs); },
                                           [&] { return timed(self, wholeArgs); }});
    if (!runs)
        return 1;
    const double s = (*runs)[0].median(), e = (*runs)[1].median(), b = (*runs)[2].median(), w = (*runs)[3].median();
    const bench::Spread spread = bench::ratioSpread((*runs)[3], (*runs)[2]);
    const size_t n = (*runs)[0].values.size();
    std::printf("items: %d; file sizes: export %lld bytes, shell %lld bytes\n", kItems, QFileInfo(ours).size(),
                QFileInfo(theirs).size());
    std::printf("sqlite3 shell -csv:                           %8.1f ms (median of %zu)\n", b, n);
    std::printf("sqlite3 shell -csv, then fdatasync:           %8.1f ms (median of %zu)\n", s, n);
    std::printf("inventory_export (the export alone):          %8.1f ms (median of %zu; %.2f x the shell, %.2f x the "
                "synced shell)\n", e, n, e / b, e / s);
    std::printf("export from a program linking everything:     %8.1f ms (median of %zu; %.2f x the synced shell)\n", w,
                n, w / s);
    std::printf("export / shell %.2f (runs %.2f-%.2f)\n", w / b, spread.low, spread.high);
    // Its last line: "bench csvexport: ratio R (goal <= 1.5) met" (or NOT met).
    return bench::finish("csvexport", w / b, 1.5);
}
