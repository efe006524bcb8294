// Windows over large tables, as a user with a large file meets them: the
// Shippers window, the Customers window and the customer list over 100,000
// and 1,000,000 rows of realistic data (every column filled, three orders per
// customer, names in random order). Every figure comes from fresh processes of
// this program, run in alternation:
//   raw     a raw sqlite3 step scan of the window's query (the baseline), and
//           the size of the rows' text;
//   first   the window's first open in a fresh process, until it is painted;
//   warm    the window opened once over a small database first (fonts, styles
//           and other first-use costs paid), then over the large one: the warm
//           open, the peak memory it adds (getrusage max RSS growth, a refresh
//           included), and for Customers the time of New followed by Cancel.
// The window children set the application up as the program's start does (its
// locale, style and fonts), as a user's windows are.
// Every figure is the median of 7 alternated runs.
// Checks and goals: first open of each window at most 3 x the raw scan; memory at
// most 2 x the rows' raw text (the customer list 2.5 x: its grid holds a sort key
// and an index per row besides the text); New/Cancel over 1,000,000 rows at most
// 2 x its time over 100,000 (its cost may not grow with the rows; its time
// itself, a few milliseconds, is printed without a goal). The last line gives
// the worst check as measured / goal (goal <= 1.0 means every check is met).
//
// Usage: bench_windowscale [rows ...]   (default: 100000 1000000)
#include "app/StartUpWork.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/FreshProcess.h"
#include "bench/Processors.h"
#include "bench/RawScan.h"
#include "bench/ScaleData.h"
#include "common/bind/FlexGrid.h"
#include "common/forms/Form.h"
#include "common/forms/ProgramFolder.h"
#include "customers/Customers.h"
#include "customers/CustomersGrid.h"
#include "customers/frmShippers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace vh;

namespace {

struct WindowKind {
    const char* name;
    const char* query; // the window's own query
};
const WindowKind kWindows[] = {
    {"shippers", "select CompanyName,Phone,ShipperID,Address,City,State,PostalCode,Country from Shippers"},
    {"customers",
     "select CompanyName,ContactName,ContactTitle,CustomerID,Address,City,Region,PostalCode,Country,Phone,Fax,"
     "CardHoldersName,CreditCardNumber,CreditCardExpDate ,TypePayments from Customers Order by CompanyName COLLATE NOCASE"},
    {"customerlist", "select CustomerID,CompanyName,ContactName,ContactTitle,Address,City,Region,"
                     "PostalCode,Country,Phone,Fax from Customers"},
};

const WindowKind* windowNamed(const QString& name)
{
    for (const WindowKind& w : kWindows)
        if (name == QLatin1String(w.name))
            return &w;
    return nullptr;
}

long maxRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// --- the children -----------------------------------------------------------

// The raw scan: a connection of sqlite3's own and every column of every row read
// by its stored type; then (not timed) the size of the rows' text.
int rawChild(const WindowKind& kind, const QString& folder)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (!bench::prepareRaw(folder, QByteArray(kind.query), &db, &st))
        return 1;
    qint64 sum = 0;
    const qint64 rows = bench::rawScan(st, &sum);
    const double ms = t.nsecsElapsed() / 1e6;
    sqlite3_reset(st);
    const int n = sqlite3_column_count(st);
    qint64 text = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < n; ++i) {
            sqlite3_column_text(st, i);
            text += sqlite3_column_bytes(st, i);
        }
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::printf("rows=%lld ms=%.2f text=%lld check=%lld\n", rows, ms, text, sum % 7);
    return 0;
}

// Shows the window and waits until it has been painted; returns its row count.
int openWindow(const WindowKind& kind)
{
    const QString name = QLatin1String(kind.name);
    if (name == QLatin1String("shippers")) {
        auto& w = Forms::show<customers::frmShippers>();
        w.repaint();
        QCoreApplication::processEvents();
        return w.adoPrimaryRS->recordCount();
    }
    if (name == QLatin1String("customers")) {
        auto& w = Forms::show<customers::Customers>();
        w.repaint();
        QCoreApplication::processEvents();
        return w.adoPrimaryRS->recordCount();
    }
    auto& w = Forms::show<customers::CustomersGrid>();
    const int before = w.MSHFlexGrid1->paintCount();
    w.MSHFlexGrid1->viewport()->repaint();
    while (w.MSHFlexGrid1->paintCount() == before)
        QCoreApplication::processEvents();
    return w.MSHFlexGrid1->rows() - 1;
}

void closeWindow(const WindowKind& kind)
{
    const QString name = QLatin1String(kind.name);
    if (name == QLatin1String("shippers"))
        Forms::unload<customers::frmShippers>();
    else if (name == QLatin1String("customers"))
        Forms::unload<customers::Customers>();
    else
        Forms::unload<customers::CustomersGrid>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int firstChild(const WindowKind& kind, const QString& folder, int argc, char** argv)
{
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    app::startup::applyApplicationSettings();
    setProgramFolder(folder);
    const long before = maxRssKb();
    const int rows = openWindow(kind);
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("rows=%d ms=%.2f rsskb=%ld\n", rows, ms, maxRssKb() - before);
    std::fflush(stdout);
    std::_Exit(0);
}

int warmChild(const WindowKind& kind, const QString& small, const QString& large, int argc, char** argv)
{
    QApplication app(argc, argv);
    app::startup::applyApplicationSettings();
    setProgramFolder(small);
    openWindow(kind); // first-use costs paid over a small database
    closeWindow(kind);
    setProgramFolder(large);
    const long before = maxRssKb();
    QElapsedTimer t;
    t.start();
    const int rows = openWindow(kind);
    const double ms = t.nsecsElapsed() / 1e6;
    double newCancel = 0;
    if (QLatin1String(kind.name) == QLatin1String("customers")) {
        auto& w = Forms::show<customers::Customers>();
        std::vector<double> times;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer nc;
            nc.start();
            w.cmdAdd->click();
            QCoreApplication::processEvents();
            w.cmdCancel->click();
            QCoreApplication::processEvents();
            times.push_back(nc.nsecsElapsed() / 1e6);
        }
        newCancel = bench::median(times);
        if (w.adoPrimaryRS->recordCount() != rows)
            return 1;
        w.cmdRefresh->click(); // the peak of a refresh counts too
        QCoreApplication::processEvents();
    }
    std::printf("rows=%d ms=%.2f rsskb=%ld newcancel=%.3f\n", rows, ms, maxRssKb() - before, newCancel);
    std::fflush(stdout);
    std::_Exit(0);
}

// --- the parent ---------------------------------------------------------------

struct Check {
    QString what;
    double value;
    double goal;
    QString unit;
};

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    if (argc >= 5 && QByteArray(argv[1]) == "--child") {
        const WindowKind* kind = windowNamed(QString::fromLatin1(argv[3]));
        if (!kind)
            return 2;
        const QByteArray what = argv[2];
        if (what == "raw")
            return rawChild(*kind, QString::fromLocal8Bit(argv[4]));
        if (what == "first")
            return firstChild(*kind, QString::fromLocal8Bit(argv[4]), argc, argv);
        if (what == "warm" && argc >= 6)
            return warmChild(*kind, QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]), argc, argv);
        return 2;
    }
    if (argc >= 4 && QByteArray(argv[1]) == "--make") { // a database to look at by hand: --make folder rows
        QCoreApplication app(argc, argv);
        QString error;
        const QString path = QDir(QString::fromLocal8Bit(argv[2])).filePath(QString::fromLatin1(data::kWorkingDatabaseName));
        data::Connection c;
        return db::createDatabase(path, false, &error) && c.open(path) && bench::fillCustomerFile(c, QByteArray(argv[3]).toInt()) ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(QByteArray(argv[i]).toInt());
    if (sizes.empty())
        sizes = {100000, 1000000};

    // The small database the warm runs open first: the example data.
    QTemporaryDir smallDir;
    QString error;
    if (!db::createDatabase(QDir(smallDir.path()).filePath(QString::fromLatin1(data::kWorkingDatabaseName)), true,
                            &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::vector<Check> checks;
    std::map<int, double> newCancelAt; // the Customers window's New then Cancel, ms, by rows
    std::printf("%-13s %9s %9s %10s %10s %10s %9s %9s %9s %9s\n", "window", "rows", "raw ms", "first ms",
                "first/raw", "warm ms", "text MB", "peak MB", "peak/text", "new+cancel");
    for (int rows : sizes) {
        QTemporaryDir dir;
        setProgramFolder(dir.path());
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(data::kWorkingDatabaseName));
        if (!db::createDatabase(path, false, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        {
            data::Connection c;
            if (!c.open(path) || !bench::fillCustomerFile(c, rows)) {
                std::fprintf(stderr, "could not fill the database: %s\n", qPrintable(c.lastError()));
                return 1;
            }
        }
        for (const WindowKind& kind : kWindows) {
            const QString name = QLatin1String(kind.name);
            bench::runChild({"--child", "raw", name, dir.path()}); // the file in the cache
            bench::Runs peak, newCancel;
            double text = 0;
            // A child's time, or -1 when it failed or did not show every row.
            const auto timeOf = [&](std::map<QString, double> out) {
                if (out["rows"] != rows) {
                    std::fprintf(stderr, "%s: wrong row count %g\n", kind.name, out["rows"]);
                    return -1.0;
                }
                return out["ms"];
            };
            const auto rawRun = [&] {
                auto a = bench::runChild({"--child", "raw", name, dir.path()});
                text = a["text"];
                return timeOf(a);
            };
            const auto firstRun = [&] { return timeOf(bench::runChild({"--child", "first", name, dir.path()})); };
            const auto warmRun = [&] {
                auto c = bench::runChild({"--child", "warm", name, smallDir.path(), dir.path()});
                peak.values.push_back(c["rsskb"] * 1024.0);
                newCancel.values.push_back(c["newcancel"]);
                return timeOf(c);
            };
            const auto runs = bench::alternate(bench::kMinRuns, {rawRun, firstRun, warmRun}); // all see the same machine
            if (!runs)
                return 1;
            const bench::Runs &raw = (*runs)[0], &first = (*runs)[1], &warm = (*runs)[2];
            const double rawMs = raw.median(), firstMs = first.median(), peakBytes = peak.median();
            const bool isCustomers = name == QLatin1String("customers");
            std::printf("%-13s %9d %9.1f %10.1f %10.2f %10.1f %9.1f %9.1f %9.2f", kind.name, rows, rawMs, firstMs,
                        firstMs / rawMs, warm.median(), text / 1e6, peakBytes / 1e6, peakBytes / text);
            if (isCustomers)
                std::printf(" %7.2f ms", newCancel.median());
            std::printf("\n");
            std::fflush(stdout);
            const QString at = QStringLiteral("%1 at %2 rows").arg(name).arg(rows);
            // A grid holds a sort key and an index per row besides the text.
            const double memoryGoal = name == QLatin1String("customerlist") ? 2.5 : 2.0;
            checks.push_back({QStringLiteral("memory of ") + at + QStringLiteral(" / raw text"), peakBytes / text, memoryGoal, ""});
            checks.push_back({QStringLiteral("first open of ") + at + QStringLiteral(" / raw scan"), firstMs / rawMs, 3.0, ""});
            if (isCustomers)
                newCancelAt[rows] = newCancel.median();
        }
    }
    // New then Cancel touches one row: its time may not grow with the rows.
    if (newCancelAt.count(100000) && newCancelAt.count(1000000)) {
        const double small = newCancelAt[100000], large = newCancelAt[1000000];
        std::printf("New then Cancel: %.2f ms over 100,000 rows, %.2f ms over 1,000,000 rows (no goal)\n", small,
                    large);
        checks.push_back({QStringLiteral("New then Cancel, 1,000,000 / 100,000 rows"), large / small, 2.0, ""});
    }
    double worst = 0;
    for (const Check& c : checks) {
        const bool met = c.value <= c.goal;
        std::printf("  %-52s %8.2f%s (goal <= %g) %s\n", qPrintable(c.what), c.value, qPrintable(c.unit), c.goal,
                    met ? "met" : "NOT met");
        worst = std::max(worst, c.value / c.goal);
    }
    return bench::finish("windowscale", worst, 1.0);
}
