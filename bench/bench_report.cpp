// A 10,000-row inventory report laid out and written to PDF with the heap set
// as the program's start sets it, against the same page content (the same
// text runs, lines and boxes) painted straight onto a PDF with QPainter twice:
// by a fresh process of its own, started with the C library's defaults, and in
// this process. Medians of 7 alternated runs; the goal: the report at most 1.5 x
// the same process. The fresh process and the times a page are printed
// without a goal: what the heap setting buys against the C library's defaults
// depends on the machine's kernel.
#include "bench/Alternated.h"
#include "bench/BenchPdf.h"
#include "bench/Processors.h"
#include "app/StartUpWork.h"
#include "common/print/PageModel.h"
#include "common/report/ReportLayout.h"
#include "common/text/Currency.h"
#include "customers/DataReport1C.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace vh;

namespace {

constexpr int kRows = 10000;

class Rows : public report::ReportRows {
public:
    explicit Rows(int n) : m_n(n) {}
    QStringList fieldNames() const override { return {"ItemID", "Item", "Description", "Quantity", "Price", "ItemID1"}; }
    bool next() override { return ++m_pos < m_n; }
    QVariant value(int field) const override
    {
        switch (field) {
        case 0: return m_pos + 1;
        case 1: return QStringLiteral("Stock item %1").arg(m_pos + 1, 5, 10, QLatin1Char('0'));
        case 2: return m_pos % 7 == 0 ? QVariant() : QVariant(QStringLiteral("Shelf %1, bin %2").arg(m_pos % 40).arg(m_pos % 13));
        case 3: return double(m_pos % 250) + (m_pos % 4) * 0.25;
        case 4: return QVariant::fromValue(Currency::fromCents(99 + (m_pos * 37) % 250000));
        default: return QString::number(m_pos + 1);
        }
    }

private:
    int m_n;
    int m_pos = -1;
};

void layOut(print::Document& doc)
{
    Rows rows(kRows);
    report::layoutReport(customers::DataReport1C(), rows, doc, nullptr, QDate(2026, 12, 14));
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

    // The content the baselines draw: the report's own pages.
    print::Document content;
    layOut(content);

    // Warm up fonts and the PDF engine, then alternate the baselines, the
    // report and the layout alone.
    int pages = 0;
    bench::paintStraightToPdf(content, dir.filePath("warm.pdf"));
    const auto runs = bench::alternate(
        bench::kMinRuns, {[&] { return bench::straightInFreshProcess(dir.filePath("fresh.pdf")); },
                          [&] { return bench::paintStraightToPdf(content, dir.filePath("direct.pdf")) / 1e6; },
                          [&] { return runReport(dir.filePath("report.pdf"), &pages) / 1e6; },
                          bench::timedMs([] {
                              print::Document doc;
                              layOut(doc);
                          })});
    if (!runs)
        return 1;
    const bench::Runs &fresh = (*runs)[0], &direct = (*runs)[1], &report = (*runs)[2], &layout = (*runs)[3];
    const double freshRatio = report.median() / fresh.median();
    const double ratio = report.median() / direct.median();
    const bench::Spread freshSpread = bench::ratioSpread(report, fresh);
    const bench::Spread spread = bench::ratioSpread(report, direct);
    const auto perPage = [&](double ms) { return ms / pages; };
    std::printf("rows: %d, pages: %d, medians of %zu alternated runs\n", kRows, pages, report.values.size());
    std::printf("report (layout + PDF): %.1f ms (%.3f ms a page)   layout alone: %.1f ms\n", report.median(),
                perPage(report.median()), layout.median());
    std::printf("painted straight to PDF, fresh process: %.1f ms (%.3f ms a page)   in this process: %.1f ms (%.3f ms a page)\n",
                fresh.median(), perPage(fresh.median()), direct.median(), perPage(direct.median()));
    std::printf("pages per second (report): %.0f\n", pages / (report.median() / 1000.0));
    std::printf("report / fresh process %.2f (runs %.2f-%.2f, no goal)\n", freshRatio, freshSpread.low,
                freshSpread.high);
    std::printf("report / this process %.2f (runs %.2f-%.2f, goal <= 1.5)\n", ratio, spread.low, spread.high);
    // Its last line: "bench report: ratio R (goal <= 1.5) met" (or NOT met).
    return bench::finish("report", ratio, 1.5);
}
