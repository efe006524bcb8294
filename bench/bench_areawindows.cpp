// The two main area windows of the customer file over 100,000 rows each: the
// Customers window (customers with their order grid and company list) and the
// inventory window (items with their totals). For each, the time from asking
// for the window until it is shown and painted, against opening its query as
// a bare recordset in the same run; prints both times and the ratio.
#include "bench/BenchDatabase.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/data/ProgramFolder.h"
#include "customers/Customers.h"
#include "customers/FrmInventory.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace vh;

namespace {

const int kRows = 100000;

bool fill(data::Connection& c)
{
    if (!c.begin())
        return false;
    sqlite3_stmt* cust = nullptr;
    sqlite3_stmt* item = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "INSERT INTO Customers (CompanyName, ContactName, ContactTitle, CustomerID, City, Country) "
                       "VALUES (?,?,'Owner',?,'Portland','USA')",
                       -1, &cust, nullptr);
    sqlite3_prepare_v2(c.handle(), "INSERT INTO TblProducts (Item, Description, Quantity, Price) VALUES (?,?,?,?)", -1,
                       &item, nullptr);
    char company[64], contact[64], key[8], name[64];
    for (int i = 0; i < kRows; ++i) {
        std::snprintf(company, sizeof company, "Company %06d", i);
        std::snprintf(contact, sizeof contact, "Contact %d", i);
        // Five-character keys: base-36 digits.
        int n = i;
        for (int k = 4; k >= 0; --k, n /= 36)
            key[k] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 36];
        key[5] = 0;
        sqlite3_bind_text(cust, 1, company, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(cust, 2, contact, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(cust, 3, key, -1, SQLITE_TRANSIENT);
        std::snprintf(name, sizeof name, "Item %06d", i);
        sqlite3_bind_text(item, 1, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(item, 2, "Stock", -1, SQLITE_STATIC);
        sqlite3_bind_double(item, 3, i % 50);
        sqlite3_bind_int64(item, 4, (i % 900 + 1) * 10000);
        if (sqlite3_step(cust) != SQLITE_DONE || sqlite3_step(item) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(c.handle()));
            return false;
        }
        sqlite3_reset(cust);
        sqlite3_reset(item);
    }
    sqlite3_finalize(cust);
    sqlite3_finalize(item);
    return c.commit();
}

qint64 bare(const QString& query)
{
    int rows = 0;
    const qint64 ns = bench::openBareRecordset(query, &rows);
    return rows == kRows ? ns : -1;
}

template <class W>
qint64 window()
{
    QElapsedTimer t;
    t.start();
    auto& w = Forms::show<W>();
    w.repaint();
    QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    if (w.adoPrimaryRS->recordCount() != kRows)
        return -1;
    Forms::unload<W>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ns;
}

bool measure(const char* title, const QString& query, const std::function<qint64()>& open)
{
    const int times = 7;
    bare(query);
    open(); // first-use costs (fonts, styles)
    qint64 b = -1, w = -1;
    for (int i = 0; i < times; ++i) {
        const qint64 nb = bare(query);
        const qint64 nw = open();
        if (nb < 0 || nw < 0) {
            std::fprintf(stderr, "%s: a run failed\n", title);
            return false;
        }
        b = b < 0 ? nb : std::min(b, nb);
        w = w < 0 ? nw : std::min(w, nw);
    }
    std::printf("%-10s bare recordset %7.1f ms   window shown %7.1f ms   ratio %.2f\n", title, b / 1e6, w / 1e6,
                double(w) / double(b));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    bench::BenchDatabase database(fill);
    if (!database.ok())
        return 1;
    std::printf("%d rows each, best of 7 runs\n", kRows);
    const bool ok =
        measure("Customers",
                QStringLiteral("select CompanyName,ContactName,ContactTitle,CustomerID,Address,City,Region,PostalCode,"
                               "Country,Phone,Fax,CardHoldersName,CreditCardNumber,CreditCardExpDate ,TypePayments "
                               "from Customers Order by CompanyName COLLATE NOCASE"),
                [] { return window<customers::Customers>(); }) &&
        measure("Inventory",
                QStringLiteral("SELECT Item, ItemID, ItemID1, Description, Price, Quantity, (Quantity * Price) AS Totals "
                               "FROM TblProducts ORDER BY Item"),
                [] { return window<customers::FrmInventory>(); });
    return ok ? 0 : 1;
}
