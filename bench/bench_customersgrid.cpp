// The customer list over 100,000 customers (realistic rows: every column
// filled, names in random order): the time from showing the window until its
// grid has been painted, against its honest baseline: a fresh connection and a
// fresh forward-only recordset over the same query walked to its end, as the
// list's own recordset is. The two alternate; the first open of each is
// reported apart. The ratio is the median of the later runs' ratios, each list
// against the baseline run just before it, so a burst of load on the machine
// moves one pair, not the figure (goal: at most 1.5); the median times are printed
// too.
#include "app/StartUpWork.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "bench/ScaleData.h"
#include "common/bind/FlexGrid.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/data/ProgramFolder.h"
#include "customers/CustomersGrid.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vh;

namespace {

const int kCustomers = 100000;
const QString kQuery = QStringLiteral("select CustomerID,CompanyName,ContactName,ContactTitle,Address,City,Region,"
                                      "PostalCode,Country,Phone,Fax from Customers");

// The baseline: a connection and the list's query forward-only, walked to its end.
qint64 bare(int* rows)
{
    QElapsedTimer t;
    t.start();
    data::Connection c;
    data::Recordset rs;
    if (!c.openWorkingDatabase() || !rs.open(c, kQuery, {}, data::CursorMode::ForwardOnly))
        return -1;
    int n = 0;
    for (; !rs.eof(); rs.moveNext())
        ++n;
    *rows = n;
    return t.nsecsElapsed();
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

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    app::startup::applyApplicationSettings(); // as the program's start sets the application up
    bench::BenchDatabase database([](data::Connection& c) { return bench::fillCustomerFile(c, kCustomers); });
    if (!database.ok())
        return 1;
    const int times = 9;
    int rowsBare = 0, rowsList = 0;
    const qint64 firstList = list(&rowsList); // the window's first open in this process
    const qint64 firstBare = bare(&rowsBare);
    const auto runs = bench::alternate(times, {[&] { return bench::rawScanQuery(kQuery) / 1e6; },
                                               [&] {
                                                   const qint64 ns = bare(&rowsBare);
                                                   return rowsBare == kCustomers ? ns / 1e6 : -1;
                                               },
                                               [&] {
                                                   const qint64 ns = list(&rowsList);
                                                   return rowsList == kCustomers ? ns / 1e6 : -1;
                                               }});
    if (!runs) {
        std::fprintf(stderr, "a run failed (rows: %d %d)\n", rowsBare, rowsList);
        return 1;
    }
    const bench::Runs &r = (*runs)[0], &b = (*runs)[1], &l = (*runs)[2];
    const bench::Spread pairs = bench::ratioSpread(l, b);
    std::printf("customers: %d (first open, then medians of %d alternated runs)\n", kCustomers, times);
    std::printf("forward-only recordset walked, first:  %8.1f ms   later: %8.1f ms\n", firstBare / 1e6, b.median());
    std::printf("customer list shown and painted, first: %8.1f ms   later: %8.1f ms\n", firstList / 1e6, l.median());
    std::printf("raw C-API scan of the query: %8.1f ms; recordset %.2f x, list %.2f x the raw scan\n", r.median(),
                b.median() / r.median(), l.median() / r.median());
    std::printf("median list / median recordset %.2f; the runs' ratios: median %.2f, middle half %.2f-%.2f\n",
                l.median() / b.median(), pairs.median, pairs.low, pairs.high);
    // Its last line: "bench customersgrid: ratio R (goal <= 1.5) met" (or NOT met).
    return bench::finish("customersgrid", pairs.median, 1.5);
}
