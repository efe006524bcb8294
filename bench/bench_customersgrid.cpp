// The customer browse list over 100,000 customers: the time from showing the
// window until its grid has been painted, against opening the same query as a
// bare recordset (all rows read into the client, as the list's own cursor
// does) and against walking it forward-only. Prints the times and the ratios
// list / bare recordset (goal: at most 1.5).
#include "bench/BenchDatabase.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/data/ProgramFolder.h"
#include "common/bind/FlexGrid.h"
#include "customers/CustomersGrid.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vh;

namespace {

const int kCustomers = 100000;
const QString kQuery = QStringLiteral("select CustomerID,CompanyName,ContactName,ContactTitle,Address,City,Region,"
                                      "PostalCode,Country,Phone,Fax from Customers");

// A five-character key: "K" and four base-36 digits of a scrambled number, so
// that the rows are stored out of key order.
QByteArray keyOf(int i)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    unsigned v = unsigned((i * 7919LL) % 1679616);
    QByteArray k("K0000");
    for (int p = 4; p >= 1; --p) {
        k[p] = digits[v % 36];
        v /= 36;
    }
    return k;
}

bool fill(data::Connection& c)
{
    if (!c.begin())
        return false;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Address, City, "
                       "Region, PostalCode, Country, Phone, Fax) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    static const char* cities[] = {"Portland", "Seattle", "Eugene", "Salem", "Tacoma", "Boise", "Spokane"};
    static const char* titles[] = {"Owner", "Manager", "Buyer", "Sales Rep", "Accountant"};
    char company[64], contact[64], address[64], zip[16], phone[32], fax[32];
    for (int i = 1; i <= kCustomers; ++i) {
        const QByteArray key = keyOf(i);
        std::snprintf(company, sizeof company, "Company %d of the Northwest", i * 13 % kCustomers);
        std::snprintf(contact, sizeof contact, "Contact Person %d", i);
        std::snprintf(address, sizeof address, "%d Main Street", i % 9000);
        std::snprintf(zip, sizeof zip, "97%03d", i % 1000);
        std::snprintf(phone, sizeof phone, "(503) 555-%04d", i % 10000);
        std::snprintf(fax, sizeof fax, "(503) 556-%04d", i % 10000);
        sqlite3_bind_text(st, 1, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, company, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, contact, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, titles[i % 5], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, address, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, cities[i % 7], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 7, i % 3 ? "OR" : "WA", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 8, zip, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 9, "USA", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 10, phone, -1, SQLITE_TRANSIENT);
        if (i % 4)
            sqlite3_bind_text(st, 11, fax, -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(st, 11);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(c.handle()));
            return false;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return c.commit();
}

// The bare recordset: a connection and the list's query, every row read into the client.
qint64 bareStatic(int* rows) { return bench::openBareRecordset(kQuery, rows); }

// The same query forward-only, every value of every row read once.
qint64 bareForward(int* rows)
{
    QElapsedTimer t;
    t.start();
    data::Connection c;
    data::Recordset rs;
    if (!c.openWorkingDatabase() || !rs.open(c, kQuery, {}, data::CursorMode::ForwardOnly))
        return -1;
    int n = 0;
    qint64 sum = 0;
    for (; !rs.eof(); rs.moveNext(), ++n)
        for (int col = 0; col < rs.columnCount(); ++col)
            sum += rs.value(col).toString().size();
    *rows = n;
    return sum > 0 ? t.nsecsElapsed() : -1;
}

// The list: show the window and wait for its first paint; then close it.
qint64 list(int* rows)
{
    QElapsedTimer t;
    t.start();
    auto& w = Forms::show<customers::CustomersGrid>();
    const int before = w.MSHFlexGrid1->paintCount();
    w.MSHFlexGrid1->viewport()->repaint();
    while (w.MSHFlexGrid1->paintCount() == before)
        QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    *rows = w.MSHFlexGrid1->rows() - 1;
    Forms::unload<customers::CustomersGrid>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ns;
}

qint64 best(qint64 (*run)(int*), int* rows, int times)
{
    qint64 b = -1;
    for (int i = 0; i < times; ++i) {
        const qint64 ns = run(rows);
        if (ns < 0)
            return -1;
        b = b < 0 ? ns : std::min(b, ns);
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    bench::BenchDatabase database(fill);
    if (!database.ok())
        return 1;
    const int times = 5;
    int rowsStatic = 0, rowsForward = 0, rowsList = 0;
    best(bareStatic, &rowsStatic, 1); // warm the file cache
    const qint64 s = best(bareStatic, &rowsStatic, times);
    const qint64 f = best(bareForward, &rowsForward, times);
    const qint64 l = best(list, &rowsList, times);
    if (s < 0 || f < 0 || l < 0 || rowsList != kCustomers) {
        std::fprintf(stderr, "a run failed (rows: %d %d %d)\n", rowsStatic, rowsForward, rowsList);
        return 1;
    }
    std::printf("customers: %d (best of %d runs)\n", kCustomers, times);
    std::printf("bare recordset, all rows read at open: %8.1f ms\n", s / 1e6);
    std::printf("bare recordset, forward-only walk:     %8.1f ms\n", f / 1e6);
    std::printf("customer list shown and painted:       %8.1f ms\n", l / 1e6);
    std::printf("ratio list / bare recordset:           %8.2f (goal: at most 1.5)\n", double(l) / double(s));
    std::printf("ratio list / forward-only walk:        %8.2f\n", double(l) / double(f));
    return 0;
}
