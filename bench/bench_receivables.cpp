// The accounts receivable window on a customer with 20,000 orders: the time
// from asking for the window until it is shown, activated (both balances
// summed over every order) and painted, against opening its bare parent and
// child recordsets (the customers and that customer's orders, read into the
// client as the window's own recordsets are). Prints the times and the ratio
// window / bare recordsets, medians of 9 alternated runs (goal: at most 2; the
// window opens in under 50 ms).
// The window opens as a person opens it: in the area of the program's frame,
// started as main() starts it (bench/ProgramFrame.h), so it opens maximised
// there and paints into the frame's own backing store, with the start's
// settings (one fill thread for the raster engine).
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "bench/ProgramFrame.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/text/Text.h"
#include "receivables/FrmReceive.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace vh;

namespace {

const int kOrders = 20000;   // of the first customer
const int kOthers = 2000;    // orders of the other customers
const QString kCustomers = QStringLiteral("select *from Customers order by CustomerID");
const QString kOrderQuery = QStringLiteral(
    "select OrderID,OrderID1,CustomerID,ShipName,ShipAddress,ShipCity,ShipRegion,ShipPostalCode,ShipCountry,"
    "ShippedDate,OrderDate,Freight,WholesaleTotal,RetailTotal,SalesTaxCounty,SalesTaxCity,SalesTaxState,TaxTotal,"
    "SubTotal,AllTotal,BalanceOwed from Orders order by OrderID ");

bool fill(data::Connection& c)
{
    if (!c.begin())
        return false;
    sqlite3* h = c.handle();
    const char* customers[] = {"AAAAA", "BBBBB", "CCCCC", "DDDDD"};
    for (const char* id : customers) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle) VALUES (?,?,?,?)",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, id, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, id, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, "Pat", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, "Owner", -1, SQLITE_STATIC);
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        if (!ok)
            return false;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Orders (OrderID1, CustomerID, ShipName, ShipAddress, ShipCity, ShipRegion, "
                       "ShipPostalCode, ShipCountry, OrderDate, ShippedDate, Freight, WholesaleTotal, RetailTotal, "
                       "SalesTaxCounty, SalesTaxCity, SalesTaxState, TaxTotal, SubTotal, AllTotal, BalanceOwed) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    char text[64];
    for (int i = 1; i <= kOrders + kOthers; ++i) {
        const char* customer = i <= kOrders ? customers[0] : customers[1 + i % 3];
        std::snprintf(text, sizeof text, "%d", i);
        sqlite3_bind_text(st, 1, text, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, customer, -1, SQLITE_STATIC);
        std::snprintf(text, sizeof text, "Ship-to %d", i);
        sqlite3_bind_text(st, 3, text, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, "210 Mill St", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, "Salem", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, "OR", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 7, "97301", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 8, "USA", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 9, "2026-11-02", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 10, "2026-11-04", -1, SQLITE_STATIC);
        // Money in 1/10000 units: totals of 10.00 to 99.99, half of them still owed.
        const sqlite3_int64 total = 100000 + (i % 9000) * 100;
        for (int col = 11; col <= 18; ++col)
            sqlite3_bind_int64(st, col, total / 10);
        sqlite3_bind_int64(st, 19, total);
        sqlite3_bind_int64(st, 20, total / 2);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(h));
            sqlite3_finalize(st);
            return false;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return c.commit();
}

// The bare recordsets: a connection, the customers and the first customer's orders.
qint64 bare(int* rows)
{
    QElapsedTimer t;
    t.start();
    data::Connection c;
    data::Recordset rs;
    if (!c.openWorkingDatabase() || !rs.open(c, kCustomers))
        return -1;
    data::Recordset* orders =
        rs.addChild(QStringLiteral("ChildCMD"), kOrderQuery, QStringLiteral("CustomerID"), QStringLiteral("CustomerID"));
    if (!orders)
        return -1;
    *rows = orders->recordCount();
    return t.nsecsElapsed();
}

// The window: loaded, shown in the frame, activated and painted on the first customer; then closed.
qint64 window(int* rows, QString* beginning)
{
    QElapsedTimer t;
    t.start();
    auto& w = Forms::show<receivables::FrmReceive>();
    w.repaint();
    QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    data::Recordset* orders = w.customerOrders();
    *rows = orders ? orders->recordCount() : -1;
    *beginning = w.txtFields[37]->text();
    Forms::unload<receivables::FrmReceive>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ns;
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    QTemporaryDir settings;
    bench::beforeProgramStart(settings.path());
    QApplication app(argc, argv);
    bench::BenchDatabase database(fill);
    if (!database.ok())
        return 1;
    const std::unique_ptr<app::MDIForm1> frame = bench::startProgramFrame();
    if (!frame)
        return 1;
    Currency expected;
    for (int i = 1; i <= kOrders; ++i)
        expected += Currency::fromRaw(100000 + (i % 9000) * 100);
    const QString expectedText = text::formatCurrency(expected);

    const int times = 9;
    int rowsBare = 0, rowsWindow = 0;
    QString shown;
    bare(&rowsBare); // warm the file cache
    const qint64 first = window(&rowsWindow, &shown); // with the window's first-use costs (fonts, styles)
    // The raw scan: the customers, and the first customer's orders as the child recordset selects them.
    const std::vector<bench::Scan> scans = {
        {kCustomers},
        {QStringLiteral("SELECT * FROM (%1) WHERE CustomerID = ?").arg(kOrderQuery), {QStringLiteral("AAAAA")}}};
    const auto runs = bench::alternate(times, {[&] { return bench::rawScanQueries(scans) / 1e6; },
                                               [&] { return bare(&rowsBare) / 1e6; },
                                               [&] { return window(&rowsWindow, &shown) / 1e6; }});
    if (!runs)
        return 1;
    if (rowsBare != kOrders || rowsWindow != kOrders || shown != expectedText) {
        std::fprintf(stderr, "wrong results: %d %d rows, %s shown, %s expected\n", rowsBare, rowsWindow,
                     qPrintable(shown), qPrintable(expectedText));
        return 1;
    }
    const bench::Runs &r = (*runs)[0], &b = (*runs)[1], &w = (*runs)[2];
    const double ratio = w.median() / b.median();
    const bench::Spread spread = bench::ratioSpread(w, b);
    std::printf("orders of the customer: %d, of the others: %d (medians of %d alternated runs)\n", kOrders, kOthers,
                times);
    std::printf("bare parent and child recordsets:         %8.1f ms\n", b.median());
    std::printf("receivables window, first open:           %8.1f ms\n", first / 1e6);
    std::printf("receivables window shown, summed, painted: %7.1f ms\n", w.median());
    std::printf("raw C-API scan of both queries:           %8.1f ms; recordsets %.2f x, window %.2f x the raw scan\n",
                r.median(), b.median() / r.median(), w.median() / r.median());
    std::printf("Beginning Balance shown: %s\n", qPrintable(shown));
    std::printf("window / bare recordsets %.2f (runs %.2f-%.2f)\n", ratio, spread.low, spread.high);
    // Its last line: "bench receivables: ratio R (goal <= 2) met" (or NOT met).
    return bench::finish("receivables", ratio, 2.0);
}
