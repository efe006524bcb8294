// The orders-with-lines report over 10,000 orders with 30,000 lines (30,001
// pages), laid out and written to PDF with the heap set as the program's start
// sets it, against the same page content (its text runs, lines and boxes)
// painted straight onto a PDF with QPainter twice: by a fresh process of its
// own, started with the C library's defaults, and in this process. Medians of
// 7 alternated runs; the goal: the report at most 1.5 x the same process. The
// fresh process and the times a page are printed without a goal: what the
// heap setting buys against the C library's defaults depends on the machine's
// kernel.
#include "bench/Alternated.h"
#include "bench/BenchPdf.h"
#include "bench/Processors.h"
#include "app/StartUpWork.h"
#include "common/print/PageModel.h"
#include "common/report/ReportLayout.h"
#include "common/text/Currency.h"
#include "receivables/RelationReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace vh;

namespace {

constexpr int kOrders = 10000;
constexpr int kLinesPerOrder = 3;

QVariant money(qint64 cents) { return QVariant::fromValue(Currency::fromCents(cents)); }

class Lines : public report::ReportRows {
public:
    explicit Lines(int order) : m_order(order) {}
    QStringList fieldNames() const override
    {
        return {"OrderID", "ProductID", "ProductName", "Quantity", "SalesPrice", "WholesalePrice", "Discount"};
    }
    bool next() override { return ++m_pos < kLinesPerOrder; }
    QVariant value(int field) const override
    {
        const int n = m_order * kLinesPerOrder + m_pos;
        switch (field) {
        case 0: return m_order + 1;
        case 1: return n % 500 + 1;
        case 2: return QStringLiteral("Product %1").arg(n % 500 + 1);
        case 3: return n % 9 + 1;
        case 4: return money(199 + (n * 37) % 20000);
        case 5: return money(99 + (n * 29) % 15000);
        default: return n % 4 == 0 ? 5 : 0;
        }
    }

private:
    int m_order;
    int m_pos = -1;
};

class Orders : public report::ReportRows {
public:
    QStringList fieldNames() const override
    {
        return {"OrderID",       "CustomerID", "ShipName",      "ShipAddress", "ShipCity", "ShipRegion",
                "ShipPostalCode", "ShipCountry", "OrderDate",    "ShipVia",     "SalesTaxCounty", "SalesTaxCity",
                "SalesTaxState", "Freight",    "Cash",          "CreditCard",  "Check",    "TaxTotal",
                "AllTotal",      "AmountTendered", "Change"};
    }
    QStringList childFieldNames(const QString&) const override { return Lines(0).fieldNames(); }
    bool next() override { return ++m_pos < kOrders; }
    ReportRows* children(const QString&) override
    {
        m_lines = std::make_unique<Lines>(m_pos);
        return m_lines.get();
    }
    QVariant value(int field) const override
    {
        const int n = m_pos;
        switch (field) {
        case 0: return n + 1;
        case 1: return QStringLiteral("C%1").arg(n % 900, 4, 10, QLatin1Char('0'));
        case 2: return QStringLiteral("Customer %1").arg(n % 900);
        case 3: return QStringLiteral("%1 Main St").arg(n % 1000 + 1);
        case 4: return QStringLiteral("Salem");
        case 5: return QStringLiteral("OR");
        case 6: return QStringLiteral("97301");
        case 7: return QStringLiteral("USA");
        case 8: return QDate(2026, 1, 1).addDays(n % 340);
        case 9: return QStringLiteral("Harbor Line Freight");
        case 10: return money(n % 300);
        case 11: return money(n % 200);
        case 12: return money(n % 900);
        case 13: return money(500 + n % 1000);
        case 14: return n % 3 == 0 ? QVariant(QStringLiteral("CASH")) : QVariant();
        case 15: return n % 3 == 1 ? QVariant(QStringLiteral("VISA")) : QVariant();
        case 16: return n % 3 == 2 ? QVariant(QString::number(1000 + n)) : QVariant();
        case 17: return money(n % 1400);
        case 18: return money(5000 + (n * 53) % 90000);
        case 19: return money(10000 + (n * 53) % 90000);
        default: return money((n * 7) % 5000);
        }
    }

private:
    int m_pos = -1;
    std::unique_ptr<Lines> m_lines;
};

qint64 layOut(print::Document& doc)
{
    QElapsedTimer t;
    t.start();
    Orders rows;
    report::layoutReport(receivables::RelationReport(), rows, doc, nullptr, QDate(2026, 12, 14));
    return t.nsecsElapsed();
}

// The report: lay out over the rows, then write the pages to PDF.
qint64 runReport(const QString& path, int* pages)
{
    QElapsedTimer t;
    t.start();
    print::Document doc;
    layOut(doc);
    print::writePdf(doc, path);
    *pages = doc.pageCount();
    return t.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fresh-process baseline, with the C library's defaults.
    if (const auto child = bench::runAsStraightChild(argc, argv, layOut))
        return *child;
    bench::stayOnTwoProcessors();
    app::startup::keepPageBuffersInHeap(); // as the program's start sets the heap
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The content the baselines paint: the report's own pages.
    print::Document content;
    layOut(content);

    int pages = 0;
    const auto runs = bench::alternate(
        bench::kMinRuns, {[&] { return bench::straightInFreshProcess(dir.filePath("fresh.pdf")); },
                          [&] { return bench::paintStraightToPdf(content, dir.filePath("direct.pdf")) / 1e6; },
                          [&] { return runReport(dir.filePath("report.pdf"), &pages) / 1e6; },
                          [&] {
                              print::Document scratch;
                              return layOut(scratch) / 1e6;
                          }});
    if (!runs)
        return 1;
    const bench::Runs &fresh = (*runs)[0], &direct = (*runs)[1], &report = (*runs)[2], &layout = (*runs)[3];
    const double freshRatio = report.median() / fresh.median();
    const double ratio = report.median() / direct.median();
    const bench::Spread freshSpread = bench::ratioSpread(report, fresh);
    const bench::Spread spread = bench::ratioSpread(report, direct);
    const auto perPage = [&](double ms) { return ms / pages; };
    std::printf("orders: %d, lines: %d, pages: %d, medians of %zu alternated runs\n", kOrders, kOrders * kLinesPerOrder,
                pages, report.values.size());
    std::printf("report (layout + PDF): %.1f ms (%.3f ms a page)   layout alone: %.1f ms\n", report.median(),
                perPage(report.median()), layout.median());
    std::printf("painted straight to PDF, fresh process: %.1f ms (%.3f ms a page)   in this process: %.1f ms (%.3f ms a page)\n",
                fresh.median(), perPage(fresh.median()), direct.median(), perPage(direct.median()));
    std::printf("report / fresh process %.2f (runs %.2f-%.2f, no goal)\n", freshRatio, freshSpread.low,
                freshSpread.high);
    std::printf("report / this process %.2f (runs %.2f-%.2f, goal <= 1.5)\n", ratio, spread.low, spread.high);
    // Its last line: "bench relationreport: ratio R (goal <= 1.5) met" (or NOT met).
    return bench::finish("relationreport", ratio, 1.5);
}
