// The business ledger over 1,000,000 entries. Two checks, in one run:
//   window  the ledger window from asking for it until it is shown and painted
//           (its entries and account types read, the grid bound, the totals
//           made), against opening its two queries as bare recordsets;
//           goal: at most 1.3 times.
//   totals  the window's deposit and debit totals over its rows in memory,
//           against the same two sums over the same rows of a bare recordset
//           (its stored whole numbers added in a plain loop); goal: at most 2
//           times.
// The bare recordsets are also given against the raw C-API scan of the same
// queries, so the cost of each layer shows.
// Each figure is the median of 7 alternated runs. The last line gives the
// worse check as its ratio over its goal (so the goal there is 1.0).
#include "app/StartUpWork.h"
#include "bench/Alternated.h"
#include "bench/BenchDatabase.h"
#include "bench/Processors.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "ledger/BusinessLedger.h"
#include "ledger/rules/LedgerTotals.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using namespace vh;

namespace {

const int kRows = 1000000;
const QString kLedgerQuery = QStringLiteral(
    "select  AccountID as TransactionID,PaymentID, AccountType,DepositAmount,WithdrawalAmount,TransactionAmount,"
    "TransactionAmountNeg,TransactionDate,TransactionDescription ,notes from BusinessLedger order by AccountType");
const QString kTypesQuery = QStringLiteral("select * from AccountType ");

// Entries of twelve account types in mixed order, deposits and debits, with
// descriptions and now and then a note.
bool fill(data::Connection& c)
{
    static const char* const types[] = {"Rent", "Utilities", "Payroll", "Receivables/Sales Income", "Checks",
                                        "Payables", "Office Supplies", "Freight", "Insurance", "Taxes",
                                        "Repairs", "Advertising"};
    if (!c.begin())
        return false;
    for (const char* t : types)
        if (!c.exec(QStringLiteral("INSERT INTO AccountType (AccountType) VALUES (?)"), {QString::fromLatin1(t)}))
            return false;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "INSERT INTO BusinessLedger (PaymentID, AccountType, TransactionAmount, TransactionAmountNeg, "
                       "DepositAmount, WithdrawalAmount, TransactionDate, TransactionDescription, Notes) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    quint32 seed = 12345;
    for (int i = 1; i <= kRows; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int type = int((seed >> 16) % 12);
        const bool deposit = (seed >> 8) % 3 == 0;
        const qint64 amount = qint64((seed >> 4) % 5000000) * 100; // up to $50,000.00 in cents
        const QByteArray day = QDate(2015, 1, 1).addDays(int(seed % 4000)).toString(Qt::ISODate).toLatin1();
        const QByteArray description = QStringLiteral("Entry %1 of %2").arg(i).arg(QLatin1String(types[type])).toUtf8();
        sqlite3_bind_int64(st, 1, i);
        sqlite3_bind_text(st, 2, types[type], -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, deposit ? amount : 0);
        sqlite3_bind_int64(st, 4, deposit ? 0 : amount);
        sqlite3_bind_int64(st, 5, deposit ? amount : 0);
        sqlite3_bind_int64(st, 6, deposit ? 0 : amount);
        sqlite3_bind_text(st, 7, day.constData(), int(day.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 8, description.constData(), int(description.size()), SQLITE_TRANSIENT);
        if (i % 10 == 0)
            sqlite3_bind_text(st, 9, "Checked against the bank statement", -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(st, 9);
        if (sqlite3_step(st) != SQLITE_DONE) {
            sqlite3_finalize(st);
            return false;
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return c.commit();
}

qint64 bareRecordsets()
{
    int rows = 0, types = 0;
    const qint64 ns = bench::openBareRecordset(kLedgerQuery, &rows) + bench::openBareRecordset(kTypesQuery, &types);
    return rows == kRows && types == 12 ? ns : -1;
}

qint64 ledgerWindow(qint64* totalsNs)
{
    QElapsedTimer t;
    t.start();
    auto& w = Forms::show<ledger::BusinessLedger>();
    w.repaint();
    QCoreApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    if (w.adoPrimaryRS->recordCount() != kRows)
        return -1;
    // The totals alone, over the window's rows.
    QElapsedTimer s;
    s.start();
    const ledger::LedgerTotals totals = ledger::ledgerTotals(*w.adoPrimaryRS);
    *totalsNs = s.nsecsElapsed();
    if (totals.deposits.raw() <= 0)
        return -1;
    Forms::unload<ledger::BusinessLedger>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ns;
}

// The baseline of the totals: the rows of a bare recordset over the window's
// query, read once; then the deposits and debits summed from their stored cells.
class BareSum {
public:
    bool open()
    {
        return m_c.openWorkingDatabase() && m_rs.open(m_c, kLedgerQuery) && m_rs.recordCount() == kRows;
    }
    qint64 sum(qint64* check)
    {
        QElapsedTimer t;
        t.start();
        const int in = m_rs.columnIndex(QStringLiteral("TransactionAmount"));
        const int out = m_rs.columnIndex(QStringLiteral("TransactionAmountNeg"));
        qint64 deposits = 0, debits = 0;
        for (int i = 0; i < kRows; ++i) {
            deposits += m_rs.storedAt(i, in).integer;
            debits += m_rs.storedAt(i, out).integer;
        }
        *check = deposits + debits;
        return t.nsecsElapsed();
    }

private:
    data::Connection m_c;
    data::Recordset m_rs;
};

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    app::startup::applyApplicationSettings(); // as the program's start sets the application up
    std::printf("filling the ledger with %d entries...\n", kRows);
    std::fflush(stdout);
    bench::BenchDatabase database(fill);
    if (!database.ok())
        return 1;
    bareRecordsets();
    BareSum bareSum;
    if (!bareSum.open()) {
        std::fprintf(stderr, "the bare recordset could not be read\n");
        return 1;
    }
    qint64 check = 0;
    bench::Runs totals; // the window's totals, taken in each of its runs
    const auto runs = bench::alternate(
        bench::kMinRuns, {[&] { return bench::rawScanQueries({{kLedgerQuery}, {kTypesQuery}}) / 1e6; },
                          [&] { return bareRecordsets() / 1e6; },
                          [&] {
                              qint64 tn = -1;
                              const qint64 w = ledgerWindow(&tn);
                              totals.values.push_back(tn / 1e6);
                              return w / 1e6;
                          },
                          [&] {
                              const qint64 s = bareSum.sum(&check);
                              return check > 0 ? s / 1e6 : -1;
                          }});
    if (!runs) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    const bench::Runs &raw = (*runs)[0], &bare = (*runs)[1], &window = (*runs)[2], &sum = (*runs)[3];
    const double windowRatio = window.median() / bare.median();
    const double totalsRatio = totals.median() / sum.median();
    const bench::Spread windowSpread = bench::ratioSpread(window, bare), totalsSpread = bench::ratioSpread(totals, sum);
    std::printf("medians of %zu alternated runs\n", window.values.size());
    std::printf("window  bare recordsets %8.1f ms   ledger window shown %8.1f ms   ratio %.2f (runs %.2f-%.2f; goal <= 1.3)\n",
                bare.median(), window.median(), windowRatio, windowSpread.low, windowSpread.high);
    std::printf("        raw C-API scan  %8.1f ms   bare recordsets %.2f x, window %.2f x the raw scan\n", raw.median(),
                bare.median() / raw.median(), window.median() / raw.median());
    std::printf("totals  plain loop      %8.1f ms   window's totals     %8.1f ms   ratio %.2f (runs %.2f-%.2f; goal <= 2)\n",
                sum.median(), totals.median(), totalsRatio, totalsSpread.low, totalsSpread.high);
    const double worst = std::max(windowRatio / 1.3, totalsRatio / 2.0);
    // Its last line: "bench ledger: ratio R (goal <= 1) met" (or NOT met).
    return bench::finish("ledger", worst, 1.0);
}
