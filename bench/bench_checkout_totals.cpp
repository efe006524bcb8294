// The checkout's totals of one order with 10,000 lines: reading the lines and
// working out both sums, the taxes and the totals exactly (each line rounded to
// cents), against SQLite summing the same lines' products itself in one SUM
// query. Both run on one connection, alternately, medians of 15 runs each.
// Prints the times and the ratio calculation / SQL SUM (goal: at most 2).
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "common/data/Connection.h"
#include "orders/rules/CheckoutTotals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using namespace vh;

namespace {

const int kLines = 10000;

bool fill(data::Connection& c)
{
    bool ok = c.begin();
    ok = ok && c.exec("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle) VALUES ('ACME', 'Acme Tools', 'Ann', 'Owner')");
    ok = ok && c.exec("INSERT INTO Orders (OrderID, CustomerID, Freight, SubTotal, RetailTotal, "
                      "SalesTaxPercentState, SalesTaxPercentCity, SalesTaxPercentCounty) "
                      "VALUES (1, 'ACME', 125000, 0, 0, 6.5, 1, 0.5)");
    for (int p = 1; ok && p <= 50; ++p)
        ok = c.exec("INSERT INTO Products (ProductID, ProductName) VALUES (?, ?)", {p, QStringLiteral("P%1").arg(p)});
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "INSERT INTO OrderDetails (OrderID, ProductID, ProductName, Quantity, UnitPrice, SalesPrice, "
                       "WholesalePrice, Discount) VALUES (1, ?, 'Line', ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int i = 0; ok && i < kLines; ++i) {
        sqlite3_bind_int(st, 1, 1 + i % 50);
        // Whole quantities mostly, halves now and then; a discount on every fifth line.
        if (i % 7 == 0)
            sqlite3_bind_double(st, 2, 1.5 + i % 4);
        else
            sqlite3_bind_int(st, 2, 1 + i % 9);
        const qint64 price = (199 + (i * 37) % 9800) * 100;
        sqlite3_bind_int64(st, 3, price / 2);
        sqlite3_bind_int64(st, 4, price);
        sqlite3_bind_int64(st, 5, price * 7 / 10);
        if (i % 5 == 0)
            sqlite3_bind_double(st, 6, i % 3 == 0 ? 12.5 : 10);
        else
            sqlite3_bind_int(st, 6, 0);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return ok && c.commit();
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    QCoreApplication app(argc, argv);
    bench::BenchDatabase database(fill);
    data::Connection c;
    if (!database.ok() || !c.openWorkingDatabase()) {
        std::fprintf(stderr, "bench checkout_totals: the database could not be set up\n");
        return 1;
    }
    data::Statement sum(c, "SELECT SUM(SalesPrice * Quantity * (1 - Discount / 100)), "
                           "SUM(WholesalePrice * Quantity * (1 - Discount / 100)) FROM OrderDetails WHERE OrderID = ?");
    std::optional<orders::CheckoutTotals> totals;
    double sqlRetail = 0;
    // The calculation: the lines read and every total worked out.
    const auto calculation = [&] {
        QElapsedTimer t;
        t.start();
        QString error;
        const auto in = orders::readCheckout(c, 1, &error);
        totals = in ? orders::computeCheckout(*in) : std::nullopt;
        if (!totals) {
            std::fprintf(stderr, "calculation failed: %s\n", qPrintable(error));
            return -1.0;
        }
        return t.nsecsElapsed() / 1e6;
    };
    // SQLite's own SUM over the same lines.
    const auto sqlSum = [&] {
        QElapsedTimer t;
        t.start();
        if (!sum.bind({1}) || !sum.next()) {
            std::fprintf(stderr, "SQL SUM failed: %s\n", qPrintable(c.lastError()));
            return -1.0;
        }
        sqlRetail = sum.value(0).toDouble();
        sum.reset();
        return t.nsecsElapsed() / 1e6;
    };
    const auto runs = bench::alternate(15, {calculation, sqlSum});
    if (!runs)
        return 1;
    const bench::Runs &calc = (*runs)[0], &sql = (*runs)[1];
    const double ratio = calc.median() / sql.median();
    const bench::Spread spread = bench::ratioSpread(calc, sql);
    std::printf("%d lines; retail total $%.2f (SQL SUM, unrounded lines: $%.4f), order total $%.2f\n", kLines,
                totals->retailTotal.toDouble(), sqlRetail / 10000.0, totals->allTotal.value_or(Currency()).toDouble());
    std::printf("calculation: %.2f ms   SQL SUM: %.2f ms   (medians of %zu alternated runs; ratio's runs %.2f-%.2f)\n",
                calc.median(), sql.median(), calc.values.size(), spread.low, spread.high);
    // Its last line: "bench checkout_totals: ratio R (goal <= 2) met" (or NOT met).
    return bench::finish("checkout_totals", ratio, 2);
}
