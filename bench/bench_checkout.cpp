// The checkout window over 100,000 orders with 1,000,000 lines: the time from
// asking for the window (the Customers window already open on an order) until
// it stands on that order with its lines and totals, shown and painted,
// against opening the recordsets it reads bare in the same run (every order,
// and the order's lines with their line totals). Medians of 7 alternated runs;
// prints both times and the ratio window / bare (goal: at most 1.3).
#include "app/StartUpWork.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "bench/ScaleData.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/patterns/GoToKey.h"
#include "customers/Customers.h"
#include "orders/frmOrders.h"
#include "orders/rules/CheckoutTotals.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using namespace vh;

namespace {

const int kCustomers = 33334; // three orders each
const int kLinesPerOrder = 10;
const int kProducts = 500;


bool fill(data::Connection& c)
{
    if (!bench::fillCustomerFile(c, kCustomers) || !c.begin())
        return false;
    bench::Words w(2912);
    {
        bench::Insert p(c.handle(), "INSERT INTO Products (ProductID, ProductName, UnitPrice, SalesPrice, "
                                    "WholesalePrice, StartingQuantity) VALUES (?,?,?,?,?,?)");
        for (int i = 1; i <= kProducts; ++i) {
            p.integer(1, i);
            p.text(2, bench::fmt("%s %s %d", w.pick(bench::kFirst), w.pick(bench::kSecond), i));
            p.integer(3, 5000 + i * 100);
            p.integer(4, 10000 + i * 200);
            p.integer(5, 8000 + i * 150);
            p.integer(6, 1000);
            if (!p.run())
                return false;
        }
    }
    bench::Insert l(c.handle(), "INSERT INTO OrderDetails (OrderID, ProductID, ProductName, Quantity, UnitPrice, "
                                "SalesPrice, WholesalePrice, Discount, SalesTaxPercent, SalesTaxCityPercent, "
                                "SalesTaxCountyPercent, UnitsInStock) VALUES (?,?,?,?,?,?,?,?,6.5,1,0.5,?)");
    const qint64 orders = c.scalar("SELECT max(OrderID) FROM Orders")->toLongLong();
    for (qint64 o = 1; o <= orders; ++o) {
        for (int k = 0; k < kLinesPerOrder; ++k) {
            const int product = 1 + int(w.number(kProducts));
            l.integer(1, o);
            l.integer(2, product);
            l.text(3, bench::fmt("Product %d", product));
            l.integer(4, 1 + w.number(12));
            l.integer(5, 5000 + product * 100);
            l.integer(6, 10000 + product * 200);
            l.integer(7, 8000 + product * 150);
            l.integer(8, w.number(5) == 0 ? 10 : 0);
            l.integer(9, 1000 - k);
            if (!l.run())
                return false;
        }
    }
    return c.commit();
}

// The bare recordsets: every order, and the lines of the one the window shows.
qint64 bare(qint64 orderId, int* lines)
{
    QElapsedTimer t;
    t.start();
    data::Connection c;
    data::Recordset rs;
    rs.declareKind(QStringLiteral("Retail_Totals"), data::ColumnKind::Currency);
    rs.declareKind(QStringLiteral("Wholesale_Totals"), data::ColumnKind::Currency);
    if (!c.openWorkingDatabase() || !orders::registerLineTotal(c) || !rs.open(c, QStringLiteral("select * from Orders")))
        return -1;
    data::Recordset* child =
        rs.addChild(QStringLiteral("ChildCMD"), orders::checkoutLinesQuery(), QStringLiteral("OrderID"), QStringLiteral("OrderID"));
    if (!child || !patterns::goToKey(rs, QStringLiteral("OrderID"), orderId))
        return -1;
    *lines = child->recordCount();
    return t.nsecsElapsed();
}

qint64 window(qint64 orderId, QString* total)
{
    QElapsedTimer t;
    t.start();
    auto& w = Forms::show<orders::frmOrders>();
    w.activateWindow();
    QCoreApplication::processEvents();
    w.repaint();
    QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    if (w.Txtfields[4]->text() != QString::number(orderId) || w.lines()->recordCount() != kLinesPerOrder)
        return -1;
    *total = w.Txtfields[19]->text();
    Forms::unload<orders::frmOrders>();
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
    if (!database.ok()) {
        std::fprintf(stderr, "bench checkout: the database could not be set up\n");
        return 1;
    }
    // The Customers window on its first customer's first order, as a person leaves it.
    auto& customers = Forms::show<customers::Customers>();
    QCoreApplication::processEvents();
    const QString selected = customers.CurrentOrderSelection().orderId;
    const qint64 orderId = selected.toLongLong();
    if (orderId <= 0) {
        std::fprintf(stderr, "bench checkout: no order selected in the Customers window\n");
        return 1;
    }
    QString total;
    int lines = 0;
    bare(orderId, &lines);
    const qint64 first = window(orderId, &total);
    // The raw scan: every order, and the lines of the one shown as the child recordset selects them.
    const std::vector<bench::Scan> scans = {
        {QStringLiteral("select * from Orders")},
        {QStringLiteral("SELECT * FROM (%1) WHERE OrderID = ?").arg(orders::checkoutLinesQuery()), {orderId}}};
    const auto runs = bench::alternate(
        bench::kMinRuns,
        {[&] { return bench::rawScanQueries(scans, nullptr, orders::registerLineTotal) / 1e6; },
         [&] {
             const qint64 ns = bare(orderId, &lines);
             return lines == kLinesPerOrder ? ns / 1e6 : -1;
         },
         [&] { return window(orderId, &total) / 1e6; }});
    if (!runs) {
        std::fprintf(stderr, "bench checkout: a run failed\n");
        return 1;
    }
    const bench::Runs &r = (*runs)[0], &b = (*runs)[1], &w = (*runs)[2];
    const double ratio = w.median() / b.median();
    const bench::Spread spread = bench::ratioSpread(w, b);
    std::printf("100,002 orders, %d lines; order %lld with %d lines, retail total %s\n",
                int(100002 * kLinesPerOrder), orderId, lines, qPrintable(total));
    std::printf("bare recordsets %.1f ms   window shown %.1f ms (first open %.1f ms)   medians of %zu alternated runs\n",
                b.median(), w.median(), first / 1e6, w.values.size());
    std::printf("raw C-API scan of both queries %.1f ms; recordsets %.2f x, window %.2f x the raw scan\n", r.median(),
                b.median() / r.median(), w.median() / r.median());
    std::printf("window / bare recordsets %.2f (runs %.2f-%.2f)\n", ratio, spread.low, spread.high);
    // Its last line: "bench checkout: ratio R (goal <= 1.3) met" (or NOT met).
    return bench::finish("checkout", ratio, 1.3);
}
