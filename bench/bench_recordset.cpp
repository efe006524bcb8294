// Opening a static recordset over a 13-column table, against a raw sqlite3_step scan
// that reads every column of the same query, at 100,000 and 1,000,000 rows.
// The two alternate, each recordset against the raw scan run just before it, and the
// ratio at a size is the median of those pairs' own ratios, so a burst of load on the
// machine moves one pair, not the figure. Prints the median times, the median ratio
// at each size with the middle half of the pairs' ratios (goal: at most 2.5 at both)
// and the machine's load.
#include "bench/Alternated.h"
#include "bench/Processors.h"
#include "bench/RawScan.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/text/Currency.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vh;
using namespace vh::data;

namespace {

const char* kCreate = R"(CREATE TABLE Bench (
  ItemID INTEGER PRIMARY KEY AUTOINCREMENT,
  Item TEXT(255) COLLATE NOCASE,
  Description TEXT(255) COLLATE NOCASE,
  City TEXT(255) COLLATE NOCASE,
  Code TEXT(5) COLLATE NOCASE,
  Quantity DOUBLE,
  Rate DOUBLE,
  Units INTEGER,
  Price CURRENCY,
  Cost CURRENCY,
  OrderDate DATE,
  ShippedDate DATE,
  Terms YESNO NOT NULL DEFAULT 0))";

bool fill(Connection& c, int rows)
{
    if (!c.exec(QString::fromLatin1(kCreate)) || !c.begin())
        return false;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.handle(),
                       "INSERT INTO Bench (Item, Description, City, Code, Quantity, Rate, Units, Price, Cost, "
                       "OrderDate, ShippedDate, Terms) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    static const char* cities[] = {"Portland", "Seattle", "Eugene", "Salem", "Tacoma", "Boise", "Spokane"};
    char item[64], desc[96], date1[16], date2[16], code[8];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(item, sizeof item, "Item number %d", i);
        std::snprintf(desc, sizeof desc, "Description of the item %d, kept in stock", i * 7);
        std::snprintf(code, sizeof code, "C%04d", i % 10000);
        std::snprintf(date1, sizeof date1, "20%02d-%02d-%02d", 10 + i % 16, 1 + i % 12, 1 + i % 28);
        std::snprintf(date2, sizeof date2, "20%02d-%02d-%02d", 10 + i % 16, 1 + (i + 1) % 12, 1 + (i + 3) % 28);
        sqlite3_bind_text(st, 1, item, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, desc, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, cities[i % 7], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, code, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 5, (i % 1000) / 4.0);
        sqlite3_bind_double(st, 6, 6.5 + (i % 3));
        sqlite3_bind_int64(st, 7, i % 500);
        sqlite3_bind_int64(st, 8, 10000LL * (i % 997) + 4900);
        sqlite3_bind_int64(st, 9, 10000LL * (i % 331) + 2500);
        sqlite3_bind_text(st, 10, date1, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 11, i % 5 ? date2 : nullptr, -1, SQLITE_TRANSIENT);
        if (i % 5 == 0)
            sqlite3_bind_null(st, 11);
        sqlite3_bind_int(st, 12, i % 2);
        if (sqlite3_step(st) != SQLITE_DONE)
            return false;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return c.commit();
}

// The baseline: step through the query and read every column by its stored type.
qint64 rawScan(Connection& c, const QByteArray& sql, qint64* checksum)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.handle(), sql.constData(), int(sql.size()), &st, nullptr);
    qint64 sum = 0;
    const qint64 rows = bench::rawScan(st, &sum);
    sqlite3_finalize(st);
    *checksum = sum;
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.mdb");
    Connection c;
    if (!c.create(path) || !fill(c, 1000000)) {
        std::fprintf(stderr, "could not build the bench table: %s\n", qPrintable(c.lastError()));
        return 1;
    }
    std::printf("rows        raw scan ms   recordset ms  median  middle half of the pairs' ratios\n");
    double ratios[2] = {0, 0};
    double perRow[2] = {0, 0};
    int k = 0;
    for (int rows : {100000, 1000000}) {
        const QString sql = QStringLiteral("SELECT * FROM Bench WHERE ItemID <= %1").arg(rows);
        const QByteArray u = sql.toUtf8();
        qint64 check = 0, seen = 0;
        int count = 0;
        // Alternated, so both sides see the same machine.
        const auto runs = bench::alternate(rows > 100000 ? 9 : 15, {bench::timedMs([&] { seen = rawScan(c, u, &check); }),
                                                                   bench::timedMs([&] {
                                                                       Recordset set;
                                                                       set.open(c, sql);
                                                                       count = set.recordCount();
                                                                   })});
        if (!runs || seen != rows || count != rows) {
            std::fprintf(stderr, "wrong row count: raw %lld, recordset %d\n", seen, count);
            return 1;
        }
        const bench::Runs &raw = (*runs)[0], &rs = (*runs)[1];
        const bench::Spread pairs = bench::ratioSpread(rs, raw);
        ratios[k] = pairs.median;
        perRow[k] = rs.median() / rows;
        std::printf("%-10d %12.1f %14.1f %7.2f %7.2f-%.2f\n", rows, raw.median(), rs.median(), pairs.median, pairs.low,
                    pairs.high);
        ++k;
    }
    std::printf("recordset time per row, 1,000,000 rows against 100,000: %.2f (1.00 is linear)\n", perRow[1] / perRow[0]);
    const double worst = std::max(ratios[0], ratios[1]);
    // Its last line: "bench recordset: ratio R (goal <= 2.5) met" (or NOT met).
    return bench::finish("recordset", worst, 2.5);
}
