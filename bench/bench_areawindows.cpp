// The two main area windows of the customer file over 100,000 rows each: the
// Customers window (customers with their order grid and company list) and the
// inventory window (items with their totals). For each, the time from asking
// for the window until it is shown and painted, against opening its query as
// a bare recordset in the same run; medians of 7 alternated runs, both times
// and the ratio window / bare recordset (goal: at most 1.5).
#include "app/StartUpWork.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "bench/ScaleData.h"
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

// Realistic rows: every customer column filled, three orders per customer,
// names in random order; items likewise.
bool fill(data::Connection& c) { return bench::fillCustomerFile(c, kRows) && bench::fillProducts(c, kRows); }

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

double worstRatio = 0;

bool measure(const char* title, const QString& query, const std::function<qint64()>& open)
{
    bare(query);
    const qint64 first = open(); // with the first-use costs (fonts, styles)
    const auto runs = bench::alternate(bench::kMinRuns, {[&] { return bench::rawScanQuery(query) / 1e6; },
                                                         [&] { return bare(query) / 1e6; },
                                                         [&] { return open() / 1e6; }});
    if (!runs) {
        std::fprintf(stderr, "%s: a run failed\n", title);
        return false;
    }
    const bench::Runs &raw = (*runs)[0], &b = (*runs)[1], &w = (*runs)[2];
    const double ratio = w.median() / b.median();
    const bench::Spread spread = bench::ratioSpread(w, b);
    std::printf("%-10s raw scan %7.1f ms   bare recordset %7.1f ms   window shown %7.1f ms (first open %7.1f ms)   "
                "ratio %.2f (runs %.2f-%.2f; to the raw scan %.2f)\n",
                title, raw.median(), b.median(), w.median(), first / 1e6, ratio, spread.low, spread.high,
                w.median() / raw.median());
    worstRatio = std::max(worstRatio, ratio);
    return true;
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
    std::printf("%d rows each, medians of %d alternated runs\n", kRows, bench::kMinRuns);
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
    if (!ok)
        return 1;
    // Its last line: "bench areawindows: ratio R (goal <= 1.5) met" (or NOT met).
    return bench::finish("areawindows", worstRatio, 1.5);
}
