// The shippers window over 100,000 shippers: the time from asking for the
// window until it is shown and painted at its first record, against opening
// its query as a bare recordset (a connection and every row read into the
// client, as the window's own recordset does). Prints the times and the ratio
// window / bare recordset (goal: at most 1.2).
#include "app/StartUpWork.h"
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
    qint64 b = -1, w = -1, r = -1;
    for (int i = 0; i < times; ++i) { // alternate, so all see the same machine
        const qint64 nr = bench::rawScanQuery(kQuery);
        const qint64 nb = bare(&rowsBare);
        const qint64 nw = window(&rowsWindow);
        if (nb < 0 || nw < 0 || nr < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        b = b < 0 ? nb : std::min(b, nb);
        w = w < 0 ? nw : std::min(w, nw);
        r = r < 0 ? nr : std::min(r, nr);
    }
    if (rowsBare != kShippers || rowsWindow != kShippers) {
        std::fprintf(stderr, "wrong row counts: %d %d\n", rowsBare, rowsWindow);
        return 1;
    }
    std::printf("shippers: %d (best of %d runs)\n", kShippers, times);
    std::printf("raw C-API scan of the query:           %8.1f ms\n", r / 1e6);
    std::printf("bare recordset, all rows read at open: %8.1f ms   (%.2f x the raw scan)\n", b / 1e6, double(b) / double(r));
    std::printf("shippers window, first open:           %8.1f ms\n", first / 1e6);
    std::printf("shippers window shown and painted:     %8.1f ms   (%.2f x the raw scan)\n", w / 1e6, double(w) / double(r));
    const double ratio = double(w) / double(b);
    std::printf("bench shippers: ratio %.2f (goal <= 1.2) %s\n", ratio, ratio <= 1.2 ? "met" : "NOT met");
    return 0;
}
