// The shippers window over 100,000 shippers: the time from asking for the
// window until it is shown and painted at its first record, against opening
// its query as a bare recordset (a connection and every row read into the
// client, as the window's own recordset does). Prints the times and the ratio
// window / bare recordset, medians of 11 alternated runs (goal: at most 1.3).
#include "app/StartUpWork.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/data/ProgramFolder.h"
#include "customers/frmShippers.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using namespace vh;

namespace {

const int kShippers = 100000;
const QString kQuery =
    QStringLiteral("select CompanyName,Phone,ShipperID,Address,City,State,PostalCode,Country from Shippers");

bool fill(data::Connection& c)
{
    if (!c.begin())
        return false;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "INSERT INTO Shippers (CompanyName, Phone, Address, City, State, PostalCode, Country) "
                       "VALUES (?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    static const char* cities[] = {"Portland", "Seattle", "Eugene", "Salem", "Tacoma", "Boise", "Spokane"};
    char company[64], phone[32], address[64], zip[16];
    for (int i = 1; i <= kShippers; ++i) {
        std::snprintf(company, sizeof company, "Freight Line %d", i);
        std::snprintf(phone, sizeof phone, "(503) 555-%04d", i % 10000);
        std::snprintf(address, sizeof address, "%d Dock Road", i % 9000);
        std::snprintf(zip, sizeof zip, "97%03d", i % 1000);
        sqlite3_bind_text(st, 1, company, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, phone, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, address, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, cities[i % 7], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, i % 3 ? "OR" : "WA", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, zip, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, "USA", -1, SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(c.handle()));
            return false;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return c.commit();
}

// The bare recordset: a connection and the window's query, every row read.
qint64 bare(int* rows) { return bench::openBareRecordset(kQuery, rows); }

// The window: loaded, shown and painted at its first record; then closed.
qint64 window(int* rows)
{
    QElapsedTimer t;
    t.start();
    auto& w = Forms::show<customers::frmShippers>();
    w.repaint();
    QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    *rows = w.adoPrimaryRS->recordCount();
    if (w.lblStatus->text() != QStringLiteral("Record: 1") || w.txtFields[0]->text() != QStringLiteral("Freight Line 1"))
        return -1;
    Forms::unload<customers::frmShippers>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ns;
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    app::startup::applyApplicationSettings(); // as the program's start sets the application up
    bench::BenchDatabase database(fill);
    if (!database.ok())
        return 1;
    const int times = 11;
    int rowsBare = 0, rowsWindow = 0;
    bare(&rowsBare); // warm the file cache
    const qint64 first = window(&rowsWindow); // with the window's first-use costs (fonts, styles)
    const auto runs = bench::alternate(times, {[&] { return bench::rawScanQuery(kQuery) / 1e6; },
                                               [&] { return bare(&rowsBare) / 1e6; },
                                               [&] { return window(&rowsWindow) / 1e6; }});
    if (!runs)
        return 1;
    if (rowsBare != kShippers || rowsWindow != kShippers) {
        std::fprintf(stderr, "wrong row counts: %d %d\n", rowsBare, rowsWindow);
        return 1;
    }
    const bench::Runs &r = (*runs)[0], &b = (*runs)[1], &w = (*runs)[2];
    const double ratio = w.median() / b.median();
    const bench::Spread spread = bench::ratioSpread(w, b);
    std::printf("shippers: %d (medians of %d alternated runs)\n", kShippers, times);
    std::printf("raw C-API scan of the query:           %8.1f ms\n", r.median());
    std::printf("bare recordset, all rows read at open: %8.1f ms   (%.2f x the raw scan)\n", b.median(),
                b.median() / r.median());
    std::printf("shippers window, first open:           %8.1f ms\n", first / 1e6);
    std::printf("shippers window shown and painted:     %8.1f ms   (%.2f x the raw scan)\n", w.median(),
                w.median() / r.median());
    std::printf("window / bare recordset %.2f (runs %.2f-%.2f)\n", ratio, spread.low, spread.high);
    // Its last line: "bench shippers: ratio R (goal <= 1.3) met" (or NOT met).
    return bench::finish("shippers", ratio, 1.3);
}
