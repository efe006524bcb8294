// A 10,000-row inventory report laid out and written to PDF, against drawing
// the same page content (the same text runs, lines and boxes) straight onto a
// PDF with QPainter, in one run: medians of 7 alternated runs. Prints the ratio
// (goal: at most 1.5) and the pages per second.
#include "bench/Alternated.h"
#include "bench/BenchPdf.h"
#include "bench/Processors.h"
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

// The report: lay out over the rows, then write the pages to PDF.
qint64 runReport(const QString& path, int* pages)
{
    QElapsedTimer t;
    t.start();
    Rows rows(kRows);
    print::Document doc;
    report::layoutReport(customers::DataReport1C(), rows, doc, nullptr, QDate(2026, 12, 14));
    print::writePdf(doc, path);
    *pages = doc.pageCount();
    return t.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    bench::stayOnTwoProcessors();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    // The content the baseline draws: the report's own pages.
    Rows rows(kRows);
    print::Document content;
    report::layoutReport(customers::DataReport1C(), rows, content, nullptr, QDate(2026, 12, 14));

    // Warm up fonts and the PDF engine, then alternate the two and the layout alone.
    int pages = 0;
    bench::paintStraightToPdf(content, dir.filePath("warm.pdf"));
    const auto runs = bench::alternate(
        bench::kMinRuns, {[&] { return bench::paintStraightToPdf(content, dir.filePath("direct.pdf")) / 1e6; },
                          [&] { return runReport(dir.filePath("report.pdf"), &pages) / 1e6; },
                          bench::timedMs([] {
                              Rows r(kRows);
                              print::Document doc;
                              report::layoutReport(customers::DataReport1C(), r, doc, nullptr, QDate(2026, 12, 14));
                          })});
    if (!runs)
        return 1;
    const bench::Runs &direct = (*runs)[0], &report = (*runs)[1], &layout = (*runs)[2];
    const double ratio = report.median() / direct.median();
    const bench::Spread spread = bench::ratioSpread(report, direct);
    std::printf("rows: %d, pages: %d, medians of %zu alternated runs\n", kRows, pages, report.values.size());
    std::printf("report (layout + PDF): %.1f ms   direct QPainter PDF: %.1f ms   layout alone: %.1f ms\n",
                report.median(), direct.median(), layout.median());
    std::printf("pages per second (report): %.0f\n", pages / (report.median() / 1000.0));
    std::printf("report / direct %.2f (runs %.2f-%.2f)\n", ratio, spread.low, spread.high);
    // Its last line: "bench report: ratio R (goal <= 1.5) met" (or NOT met).
    return bench::finish("report", ratio, 1.5);
}
