// Entering order lines: 10,000 lines through the order-line service (each one
// transaction: the line with its product snapshot and the stock lowered),
// against the same insert and update pairs in bare SQLite transactions with
// prepared statements. Both run over the working database with the program's
// connection settings, in alternating blocks so that the disk treats them alike
// (which of the two goes first changes from block to block). Each line waits for
// the disk, so a burst of other writers slows a block or two: the ratio is the
// median of the blocks' ratios service / bare (goal: at most 1.2); the totals are
// printed too.
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "common/data/Connection.h"
#include "orders/rules/OrderLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

using namespace vh;

namespace {

const int kLines = 10000;
const int kBlock = 500;
const int kProducts = 50;

bool fill(data::Connection& c)
{
    bool ok = c.begin();
    ok = ok && c.exec("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle) VALUES "
                      "('ACME', 'Acme Tools', 'Ann', 'Owner')");
    ok = ok && c.exec("INSERT INTO Orders (OrderID, CustomerID, ShipName) VALUES (1, 'ACME', 'Acme Tools')");
    for (int p = 1; ok && p <= kProducts; ++p)
        ok = c.exec("INSERT INTO Products (ProductID, ProductName, UnitPrice, SalesPrice, WholesalePrice, "
                    "SalesTaxPercent, SalesTaxCityPercent, SalesTaxCountyPercent, StartingQuantity) "
                    "VALUES (?, ?, 64000, 119500, 85000, 6.5, 1, 0.5, 1000000)",
                    {p, QStringLiteral("Product %1").arg(p)});
    return ok && c.commit();
}

bool step(sqlite3* db, sqlite3_stmt* st)
{
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

// The bare pairs: what a line needs stored, with every value at hand.
struct Bare {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* lower = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    explicit Bare(sqlite3* handle) : db(handle)
    {
        sqlite3_prepare_v2(db,
                           "INSERT INTO OrderDetails (OrderID, ProductID, ProductName, Quantity, UnitPrice, SalesPrice, "
                           "WholesalePrice, Discount, SalesTaxPercent, SalesTaxCityPercent, SalesTaxCountyPercent, "
                           "UnitsInStock) VALUES (1, ?, ?, 1, 64000, 119500, 85000, 0, 6.5, 1, 0.5, ?)",
                           -1, &insert, nullptr);
        sqlite3_prepare_v2(db, "UPDATE Products SET StartingQuantity = StartingQuantity - 1 WHERE ProductID = ?", -1,
                           &lower, nullptr);
        sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
        sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    }
    ~Bare()
    {
        for (sqlite3_stmt* s : {insert, lower, begin, commit})
            sqlite3_finalize(s);
    }
    bool line(int product, char* name, double stockLeft)
    {
        sqlite3_bind_int(insert, 1, product);
        sqlite3_bind_text(insert, 2, name, -1, SQLITE_STATIC);
        sqlite3_bind_double(insert, 3, stockLeft);
        sqlite3_bind_int(lower, 1, product);
        return step(db, begin) && step(db, insert) && step(db, lower) && step(db, commit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    QCoreApplication app(argc, argv);
    bench::BenchDatabase database(fill);
    data::Connection serviceDb, bareDb;
    if (!database.ok() || !serviceDb.openWorkingDatabase() || !bareDb.openWorkingDatabase()) {
        std::fprintf(stderr, "bench orderlines: the database could not be set up\n");
        return 1;
    }
    orders::OrderLines service(serviceDb);
    Bare bare(bareDb.handle());
    qint64 serviceNs = 0, bareNs = 0;
    bench::Runs serviceBlocks, bareBlocks;
    char name[32];
    QElapsedTimer t;
    for (int done = 0; done < kLines; done += kBlock) {
        const auto serviceBlock = [&]() -> qint64 {
            t.start();
            for (int i = done; i < done + kBlock; ++i) {
                if (!service.enter({1, 1 + i % kProducts, 1, 0})) {
                    std::fprintf(stderr, "service: %s\n", qPrintable(service.lastError()));
                    return -1;
                }
            }
            return t.nsecsElapsed();
        };
        const auto bareBlock = [&]() -> qint64 {
            t.start();
            for (int i = done; i < done + kBlock; ++i) {
                std::snprintf(name, sizeof name, "Product %d", 1 + i % kProducts);
                if (!bare.line(1 + i % kProducts, name, 1000000 - i)) {
                    std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(bareDb.handle()));
                    return -1;
                }
            }
            return t.nsecsElapsed();
        };
        qint64 s = 0, b = 0;
        if ((done / kBlock) % 2 == 0) {
            s = serviceBlock();
            b = s < 0 ? -1 : bareBlock();
        } else {
            b = bareBlock();
            s = b < 0 ? -1 : serviceBlock();
        }
        if (s < 0 || b < 0)
            return 1;
        serviceNs += s;
        bareNs += b;
        serviceBlocks.values.push_back(double(s));
        bareBlocks.values.push_back(double(b));
    }
    const bench::Spread blocks = bench::ratioSpread(serviceBlocks, bareBlocks);
    const double ratio = blocks.median;
    std::printf("service: %d lines in %.1f ms (%.1f us a line)\n", kLines, serviceNs / 1e6, serviceNs / 1e3 / kLines);
    std::printf("bare:    %d lines in %.1f ms (%.1f us a line)\n", kLines, bareNs / 1e6, bareNs / 1e3 / kLines);
    std::printf("blocks of %d lines: %zu; ratio of the totals %.2f, the blocks' ratios: median %.2f, middle half "
                "%.2f-%.2f\n",
                kBlock, serviceBlocks.values.size(), double(serviceNs) / double(bareNs), ratio, blocks.low, blocks.high);
    // Its last line: "bench orderlines: ratio R (goal <= 1.2) met" (or NOT met).
    return bench::finish("orderlines", ratio, 1.2);
}
