// The two main area windows of the customer file over 100,000 rows each: the
// Customers window (customers with their order grid and company list) and the
// inventory window (items with their totals). For each, the time from asking
// for the window until it is shown and painted, against opening its query as
// a bare recordset in the same run; prints both times and the ratio.
#include "app/StartUpWork.h"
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
    const int times = 7;
    bare(query);
    const qint64 first = open(); // with the first-use costs (fonts, styles)
    qint64 b = -1, w = -1, r = -1;
    for (int i = 0; i < times; ++i) {
        const qint64 nr = bench::rawScanQuery(query);
        const qint64 nb = bare(query);
        const qint64 nw = open();
        if (nb < 0 || nw < 0 || nr < 0) {
            std::fprintf(stderr, "%s: a run failed\n", title);
            return false;
        }
        b = b < 0 ? nb : std::min(b, nb);
        w = w < 0 ? nw : std::min(w, nw);
        r = r < 0 ? nr : std::min(r, nr);
    }
    std::printf("%-10s raw scan %7.1f ms   bare recordset %7.1f ms   window shown %7.1f ms (first open %7.1f ms)   "
                "ratio %.2f (to the raw scan %.2f)\n",
                title, r / 1e6, b / 1e6, w / 1e6, first / 1e6, double(w) / double(b), double(w) / double(r));
    worstRatio = std::max(worstRatio, double(w) / double(b));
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
    if (!ok)
        return 1;
    std::printf("bench areawindows: ratio %.2f (goal <= 1.5) %s\n", worstRatio, worstRatio <= 1.5 ? "met" : "NOT met");
    return 0;
}
