// The fixed cost of a window: every area window's first open, as a user meets
// it, against the bare SQL read of the same rows in a fresh process (the
// window's own query stepped through the sqlite3 C API, every column of every
// row read by its stored type and its value kept, as a window that shows the
// rows must keep them: the memory they take costs both sides alike, whatever
// a page fault costs on the machine), at 10,000 and 100,000 rows of every table.
//
// What a user waits for when opening an area window is the time from the click
// on the side bar until the window stands in the frame painted with its rows:
// the program itself is already running by then, its main window shown and
// painted (that start is what bench_startup measures). So the "first" child
// starts the program as main() does (the application, the maximised frame with
// its side bar, toolbar and menus, shown and painted; the start-up tips turned
// off as the tests turn them off, in settings of the child's own), and only
// then starts its clock: it opens the window as the side bar does (a click on
// its picture; the two windows the side bar does not show, payroll entry and
// the check register, through the registry as their buttons do) and stops when
// the window has been painted. It is still the window's first open in a fresh
// process: nothing of the window was made before. The start touches no
// database, so the first open includes the working database's check against
// the schema, as a person's first window does.
// The whole-process figure of earlier runs (the clock started before the
// application is made, the window shown alone without the frame) is printed
// beside it for information and not checked: it adds the program's start,
// which no user meets on opening a window.
//
// Raw, first and alone children run in alternation, so all see the same
// machine; the figures are medians of 9 runs. At 100,000 rows one window's
// runs on this kind of machine spread by half from one process to the next
// (the memory the rows take is met afresh by each): a median of five moved a
// window's ratio between 1.04 and 1.58 from one run of the benchmark to the next.
// Checks and goals: first open at most 2 x the bare read over 100,000 rows,
// where the rows are what a person waits for; over 10,000 rows, where a
// window's first open takes a few tens of milliseconds and is nearly all the
// window's fixed cost, at most 3 x: a guard against that cost growing, not a
// target. The last line gives the worst check as measured / goal.
//
// Usage: bench_windowcost [rows ...]   (default: 10000 100000)
//        bench_windowcost --make folder rows   (a filled database to look at or profile)
//        bench_windowcost --child first WINDOW folder   (one first open, e.g. under perf;
//                                                        "alone" for the whole-process figure)
#include "app/CloseLists.h"
#include "app/MDIForm1.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/FreshProcess.h"
#include "bench/Processors.h"
#include "bench/ProgramFrame.h"
#include "bench/RawScan.h"
#include "bench/ScaleData.h"
#include "common/forms/Form.h"
#include "common/forms/ProgramFolder.h"
#include "common/patterns/RecordForm.h"
#include "customers/Customers.h"
#include "customers/FrmInventory.h"
#include "customers/frmShippers.h"
#include "customers/frmSuppliers.h"
#include "customers/rules/Stock.h"
#include "db/Table.h"
#include "employees/EmpSched.h"
#include "employees/frmEmployee.h"
#include "employees/rules/ScheduleHours.h"
#include "ledger/BusinessLedger.h"
#include "payables/Frmpayables.h"
#include "payables/frmchecks.h"
#include "payroll/frmPayroll.h"
#include "payroll/frmPayroll2.h"
#include "receivables/FrmReceive.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace vh;

namespace {

struct Area {
    const char* title;
    QString name;                // the window's name in the registry
    std::function<Form*()> show; // shows the window; the registry keeps it
};

template <class W>
Area areaOf(const char* title)
{
    return {title, W::staticFormName(), [] { return &Forms::show<W>(); }};
}

const std::vector<Area>& areas()
{
    static const std::vector<Area> a = {
        areaOf<customers::Customers>("Customers"),
        areaOf<customers::frmSuppliers>("Suppliers"),
        areaOf<customers::frmShippers>("Shippers"),
        areaOf<customers::FrmInventory>("Inventory"),
        areaOf<employees::frmEmployee>("Employees"),
        areaOf<employees::EmpSched>("Schedules"),
        areaOf<payroll::frmPayroll>("PayrollHistory"),
        areaOf<payroll::frmPayroll2>("PayrollEntry"),
        areaOf<receivables::FrmReceive>("Receivables"),
        areaOf<payables::Frmpayables>("Payables"),
        areaOf<payables::frmchecks>("CheckRegister"),
        areaOf<ledger::BusinessLedger>("Ledger"),
    };
    return a;
}

const Area* areaNamed(const char* title)
{
    for (const Area& a : areas())
        if (QByteArray(title) == a.title)
            return &a;
    return nullptr;
}

// The query the window's main recordset opened (for the payroll entry window,
// its employee list).
QString mainQuery(Form* f)
{
    auto* r = dynamic_cast<patterns::RecordForm*>(f);
    return r && r->adoPrimaryRS ? r->adoPrimaryRS->sql() : QString();
}

int shownRows(Form* f)
{
    auto* r = dynamic_cast<patterns::RecordForm*>(f);
    return r && r->adoPrimaryRS && r->adoPrimaryRS->isOpen() ? r->adoPrimaryRS->recordCount() : -1;
}

// --- the data -------------------------------------------------------------------

// Fills every column of table with rows rows of plausible values by the
// column's kind (keys the database numbers left to it); employee numbers
// point at existing employees.
bool fillTable(data::Connection& c, const QString& name, int rows, int employees, bench::Words& w)
{
    const db::Table* t = db::findTable(name);
    if (!t)
        return false;
    QStringList cols, marks;
    std::vector<const db::Column*> used;
    for (const db::Column& col : t->columns) {
        if (col.kind == data::ColumnKind::AutoNumber)
            continue;
        cols << QLatin1Char('"') + col.name + QLatin1Char('"');
        marks << QStringLiteral("?");
        used.push_back(&col);
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(name, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                               .toUtf8();
    bench::Insert s(c.handle(), sql.constData());
    if (!s.st) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), sqlite3_errmsg(c.handle()));
        return false;
    }
    for (int i = 1; i <= rows; ++i) {
        for (size_t k = 0; k < used.size(); ++k) {
            const db::Column& col = *used[k];
            const int at = int(k) + 1;
            switch (col.kind) {
            case data::ColumnKind::Long:
                s.integer(at, col.name == QLatin1String("EmployeeID") ? 1 + w.number(unsigned(employees))
                              : col.isUnique                          ? i
                                                                      : w.number(100000));
                break;
            case data::ColumnKind::Double: sqlite3_bind_double(s.st, at, w.number(800) / 4.0); break;
            case data::ColumnKind::Currency: s.integer(at, qint64(100 + w.number(200000)) * 100); break;
            case data::ColumnKind::Date: s.text(at, bench::isoDay(int(w.number(3600)))); break;
            case data::ColumnKind::Time: {
                const int m = 6 * 60 + 30 * int(w.number(24));
                s.text(at, bench::fmt("%02d:%02d:00", m / 60, m % 60));
                break;
            }
            case data::ColumnKind::YesNo: s.integer(at, w.number(2)); break;
            default: {
                QByteArray v = bench::fmt("%s %s %d", w.pick(bench::kFirst), w.pick(bench::kSecond), i);
                if (col.size > 0)
                    v = v.right(col.size);
                s.text(at, v);
            }
            }
        }
        if (!s.run())
            return false;
    }
    return true;
}

bool fillAll(data::Connection& c, int rows)
{
    if (!bench::fillCustomerFile(c, rows) || !bench::fillProducts(c, rows) || !c.begin())
        return false;
    bench::Words w(20261215);
    for (const char* t : {"Employees", "Suppliers", "EmpSchedule", "Payroll", "Supplier", "Echeck", "BusinessLedger"})
        if (!fillTable(c, QString::fromLatin1(t), rows, rows, w)) {
            std::fprintf(stderr, "could not fill %s\n", t);
            return false;
        }
    // Every key's text twin as the windows keep it (the employee's as the
    // identifier is shown), so no window finds a twin to copy on its first open,
    // as over a user's own file.
    for (const char* twins : {"UPDATE EmpSchedule SET EmpSchedID1 = EmpSchedID, EmployeeID1 = 'E122' || EmployeeID",
                              "UPDATE Employees SET EmployeeID1 = 'E122' || EmployeeID",
                              "UPDATE Orders SET OrderID1 = OrderID", "UPDATE Payroll SET PayrollID1 = PayrollID",
                              "UPDATE TblProducts SET ItemID1 = ItemID", "UPDATE Suppliers SET SupplierID1 = SupplierID",
                              "UPDATE Supplier SET SupplierID1 = BusinessID", "UPDATE Products SET ProductID1 = ProductID"})
        if (!c.exec(QString::fromLatin1(twins)))
            return false;
    if (!c.commit())
        return false;
    // The schedules' totals as the schedule window works them out, so its open
    // finds them right, as over a user's own file.
    return employees::computeTotalHours(c).ok;
}

// --- the children -----------------------------------------------------------------

// The bare read: a connection of sqlite3's own and every column of every row.
int rawChild(const QString& folder, const QByteArray& query)
{
    QElapsedTimer t;
    t.start();
    if (query.contains("ItemValue(")) {
        // The inventory's query calls a function of the program's: a connection of
        // the program's own with it defined, as the window sets up its own.
        data::Connection c;
        if (!c.open(QDir(folder).filePath(QString::fromLatin1(data::kWorkingDatabaseName))) ||
            !customers::registerInventoryFunctions(c))
            return 1;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(c.handle(), query.constData(), int(query.size()), &st, nullptr) != SQLITE_OK)
            return 1;
        qint64 sum = 0;
        bench::KeptValues kept;
        const qint64 rows = bench::rawScanKeeping(st, &sum, &kept);
        const double ms = t.nsecsElapsed() / 1e6;
        sqlite3_finalize(st);
        std::printf("rows=%lld ms=%.2f check=%lld kept=%zu\n", rows, ms, sum % 7, kept.size());
        return 0;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (!bench::prepareRaw(folder, query, &db, &st))
        return 1;
    qint64 sum = 0;
    bench::KeptValues kept;
    const qint64 rows = bench::rawScanKeeping(st, &sum, &kept);
    const double ms = t.nsecsElapsed() / 1e6;
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::printf("rows=%lld ms=%.2f check=%lld kept=%zu\n", rows, ms, sum % 7, kept.size());
    return 0;
}

// The timed part of a first open: the window opened as the side bar opens it,
// until it has been painted; nullptr when it was not. A function of its own,
// so a profiler can single it out (callgrind --toggle-collect=*openFromSideBar*).
[[gnu::noinline]] Form* openFromSideBar(const Area& area, app::MDIForm1& frame)
{
    const app::SideBarArea* bar = nullptr;
    for (const app::SideBarArea& a : app::sideBarAreas())
        if (a.shows == area.name)
            bar = &a;
    const QString picture = bar ? bar->picture
                            : area.name == QLatin1String("frmShippers") ? QStringLiteral("Picture11")
                                                                        : QString();
    if (!picture.isEmpty())
        frame.findChild<app::PictureBox*>(picture)->click();
    else
        Forms::show(area.name);
    Form* f = Forms::find(area.name);
    return f && bench::untilPainted(f) ? f : nullptr;
}

// The first open as a user meets it: the program started as main() starts it,
// its frame shown and painted; then, timed, the window opened as the side bar
// opens it, until it has been painted.
int firstChild(const Area& area, const QString& folder, int argc, char** argv)
{
    // Settings of the child's own, in the benchmark's folder.
    bench::beforeProgramStart(QDir(folder).filePath(QStringLiteral("settings")));
    QApplication app(argc, argv);
    setProgramFolder(folder);
    const std::unique_ptr<app::MDIForm1> frame = bench::startProgramFrame();
    if (!frame)
        return 1;

    QElapsedTimer t;
    t.start();
    Form* f = openFromSideBar(area, *frame);
    if (!f)
        return 1;
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("rows=%d ms=%.2f\n", shownRows(f), ms);
    std::fflush(stdout);
    std::_Exit(0);
}

// The whole-process figure of earlier runs, for information: from before the
// application is made until the window, shown alone, has been painted.
int aloneChild(const Area& area, const QString& folder, int argc, char** argv)
{
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    setProgramFolder(folder);
    Form* f = area.show();
    f->repaint();
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("rows=%d ms=%.2f\n", shownRows(f), ms);
    std::fflush(stdout);
    std::_Exit(0);
}

// The window's main query, for the bare read.
int queryChild(const Area& area, const QString& folder, int argc, char** argv)
{
    QApplication app(argc, argv);
    setProgramFolder(folder);
    const QByteArray q = mainQuery(area.show()).toUtf8();
    std::fwrite(q.constData(), 1, size_t(q.size()), stdout);
    std::fflush(stdout);
    std::_Exit(q.isEmpty() ? 1 : 0);
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    if (argc >= 5 && QByteArray(argv[1]) == "--child") {
        const Area* area = areaNamed(argv[3]);
        const QByteArray what = argv[2];
        const QString folder = QString::fromLocal8Bit(argv[4]);
        if (what == "raw" && argc >= 6)
            return rawChild(folder, QByteArray(argv[5]));
        if (!area)
            return 2;
        if (what == "first")
            return firstChild(*area, folder, argc, argv);
        if (what == "alone")
            return aloneChild(*area, folder, argc, argv);
        if (what == "query")
            return queryChild(*area, folder, argc, argv);
        return 2;
    }
    if (argc >= 4 && QByteArray(argv[1]) == "--make") { // a database to profile by hand: --make folder rows
        QCoreApplication app(argc, argv);
        QString error;
        const QString path = QDir(QString::fromLocal8Bit(argv[2])).filePath(QString::fromLatin1(data::kWorkingDatabaseName));
        data::Connection c;
        return db::createDatabase(path, false, &error) && c.open(path) && fillAll(c, QByteArray(argv[3]).toInt()) ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(QByteArray(argv[i]).toInt());
    if (sizes.empty())
        sizes = {10000, 100000};

    struct Check {
        QString what;
        double value, goal;
    };
    std::vector<Check> checks;
    std::printf("%-15s %7s %9s %9s %7s %11s %9s %7s  %s\n", "window", "rows", "bare ms", "first ms", "ratio", "runs",
                "alone ms", "ratio", "load");
    std::printf("(medians of 9 alternated runs; first: opened from the side bar of the running program, checked;\n"
                " runs: the middle half of the runs' own first / bare; alone: the whole process with the window shown\n"
                " alone, for information; load: /proc/loadavg's 1, 5 and 15 minutes)\n");
    for (int rows : sizes) {
        QTemporaryDir dir;
        setProgramFolder(dir.path());
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(data::kWorkingDatabaseName));
        QString error;
        if (!db::createDatabase(path, false, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        {
            data::Connection c;
            if (!c.open(path) || !fillAll(c, rows)) {
                std::fprintf(stderr, "could not fill the database: %s\n", qPrintable(c.lastError()));
                return 1;
            }
        }
        const double goal = rows <= 10000 ? 3.0 : 2.0;
        const int times = 9; // odd, for the median
        for (const Area& area : areas()) {
            const QString name = QLatin1String(area.title);
            const QByteArray query = bench::runChildOutput({"--child", "query", name, dir.path()});
            if (query.isEmpty())
                return 1;
            const QStringList rawArgs = {"--child", "raw", name, dir.path(), QString::fromUtf8(query)};
            bench::runChild(rawArgs); // the file in the cache
            // A child's time, or -1 when it failed or did not show every row.
            const auto timeOf = [&](const QStringList& args) {
                auto out = bench::runChild(args);
                if (out["rows"] != rows) {
                    std::fprintf(stderr, "%s: wrong row count %g (%s)\n", area.title, out["rows"],
                                 qPrintable(args.value(1)));
                    return -1.0;
                }
                return out["ms"];
            };
            const QStringList firstArgs = {"--child", "first", name, dir.path()};
            const QStringList aloneArgs = {"--child", "alone", name, dir.path()};
            const auto runs = bench::alternate(times, {[&] { return timeOf(rawArgs); }, [&] { return timeOf(firstArgs); },
                                                       [&] { return timeOf(aloneArgs); }});
            if (!runs)
                return 1;
            const bench::Spread spread = bench::ratioSpread((*runs)[1], (*runs)[0]);
            const double r = (*runs)[0].median(), f = (*runs)[1].median(), w = (*runs)[2].median();
            std::printf("%-15s %7d %9.1f %9.1f %7.2f %5.2f-%-5.2f %9.1f %7.2f  %s\n", area.title, rows, r, f, f / r,
                        spread.low, spread.high, w, w / r, bench::machineLoad().constData());
            std::fflush(stdout);
            checks.push_back({QStringLiteral("first open of %1 at %2 rows / bare read").arg(name).arg(rows), f / r, goal});
        }
    }
    double worst = 0;
    for (const Check& c : checks) {
        std::printf("  %-52s %6.2f (goal <= %g) %s\n", qPrintable(c.what), c.value, c.goal,
                    c.value <= c.goal ? "met" : "NOT met");
        worst = std::max(worst, c.value / c.goal);
    }
    return bench::finish("windowcost", worst, 1.0);
}
