/*
 * Builds the layout of the checks-paid report as a plain value; no data is read here. One table of
 * rows drives the detail block: a loop places a caption and a bound text box for each row while a
 * running top moves down, and the block's height comes from where that top ends. The headers and
 * the footer stand at fixed positions, with the sum over Amount in the report footer.
 */
#include "payables/CheckReport.h"

#include "common/text/Formats.h"

namespace vh::payables {

using namespace vh::report;

namespace {

const QColor kBand(209, 215, 243);
constexpr int kWidth = 9360;
constexpr int kRow = 288;
constexpr int kCaptionLeft = 144;
constexpr int kCaptionWidth = 1584;
constexpr int kFieldLeft = 1872;
constexpr int kFieldWidth = 5760;
constexpr int kFieldHeight = 240;

} // namespace

ReportDesign CheckReport()
{
    ReportDesign d;
    d.name = QStringLiteral("CheckReport");
    d.title = QStringLiteral("Check Report");
    d.font = FontSpec{QStringLiteral("Arial"), 8.25, true};

    d.reportHeader.height = 144;

    d.pageHeader.height = 720;
    d.pageHeader.controls = {
        label(QStringLiteral("Label9"), 0, 0, 1800, 240, QStringLiteral("%d")),
        label(QStringLiteral("Label10"), 2880, 0, 3600, 300, QStringLiteral("Report of Checks Paid"))
            .withFont(12, true)
            .aligned(Align::Center),
        label(QStringLiteral("Label11"), 7560, 0, 1800, 240, QStringLiteral("%p")).aligned(Align::Right),
        label(QStringLiteral("Label12"), 0, 360, 4320, 240, QStringLiteral("Go to last page for totals this period.")),
    };

    // Caption, column, format and height of each row, top to bottom.
    struct Row {
        const char* caption;
        const char* column;
        QString format;
        int height;
    };
    // Label and Text numbers follow the order of this table: eight rows give Label1 to Label8, and
    // the page header goes on from Label9. A ninth row would repeat that name.
    const Row rows[] = {
        {"Accountnumber:", "Accountnumber", {}, kFieldHeight},
        {"Memo:", "Memo", {}, 3 * kFieldHeight},
        {"ABA:", "ABA", {}, kFieldHeight},
        {"Date:", "Date", text::formats::shortDate, kFieldHeight},
        {"Check:", "Check", {}, kFieldHeight},
        {"Payto:", "Payto", {}, kFieldHeight},
        {"Amount:", "Amount", text::formats::money, kFieldHeight},
        {"Dollaramount:", "Dollaramount", {}, kFieldHeight},
    };
    QList<Control>& c = d.detail.controls;
    c << shape(QStringLiteral("Shape1"), 0, 0, kWidth, kRow).filled(kBand);
    int top = 0;
    int n = 0;
    for (const Row& r : rows) {
        ++n;
        c << label(QStringLiteral("Label%1").arg(n), kCaptionLeft, top, kCaptionWidth, kFieldHeight,
                   QString::fromLatin1(r.caption))
          << textBox(QStringLiteral("Text%1").arg(n), kFieldLeft, top, kFieldWidth, r.height,
                     QString::fromLatin1(r.column), r.format);
        // The gap under a box is kRow - kFieldHeight = 48 whatever its height: a 240 box takes 288
        // and the 720 Memo box 768. The eight rows end at 7 * 288 + 768 = 2784, so the line lies
        // at 2832 and the block is 2928 high.
        top += r.height + kRow - kFieldHeight;
    }
    c << line(QStringLiteral("Line1"), 0, top + 48, kWidth, 0);
    d.detail.height = top + 144;

    d.pageFooter.height = 0;

    d.reportFooter.height = 480;
    d.reportFooter.controls = {
        label(QStringLiteral("Label13"), kCaptionLeft, 144, 3600, 240, QStringLiteral("Total Amount Payout for this period.")),
        sumFunction(QStringLiteral("Function1"), 3888, 144, 1800, 240, QStringLiteral("Amount"), text::formats::money)
            .colored(Qt::red),
    };
    return d;
}

} // namespace vh::payables
