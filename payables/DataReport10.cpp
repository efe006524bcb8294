/*
 * Builds the layout of the payables report and returns it as a value, without touching the data.
 * The detail block is laid from the top down by one running position: a table of caption and
 * column lines, three payment lines with two pairs each, then the balance on a coloured band. A
 * small lambda places each caption with its field at the current position, and the code around it
 * moves that position on.
 */
#include "payables/DataReport10.h"

#include "common/text/Formats.h"

namespace vh::payables {

using namespace vh::report;

namespace {

const QColor kBand(255, 224, 192);
const QColor kPanel(209, 215, 243);
constexpr int kLine = 288;
constexpr int kCaptionLeft = 288;
constexpr int kFieldLeft = 1872;
constexpr int kRightCaption = 3600;
constexpr int kRightField = 4464;
// The page's printable width: a field runs to the page's edge, or to the
// caption after it on its line, so that a stored name is printed whole.
constexpr int kPageWidth = 9360;
constexpr int kGap = 72;

} // namespace

ReportDesign DataReport10()
{
    ReportDesign d;
    d.name = QStringLiteral("DataReport10");
    d.title = QStringLiteral("Payables Report");
    const FontSpec bold{QStringLiteral("Arial"), 8.25, true};

    d.reportHeader.height = 390;
    d.reportHeader.controls = {
        label(QStringLiteral("Label1"), 0, 0, kPageWidth, 330, QStringLiteral("Payables Report"))
            .withFont(FontSpec{QStringLiteral("Arial"), 11.25, true})
            .filled(kBand),
    };

    d.pageHeader.height = 576;
    d.pageHeader.controls = {
        label(QStringLiteral("Label2"), 0, 0, 576, 240, QStringLiteral("Pg#")).withFont(bold),
        label(QStringLiteral("Label3"), 720, 0, 855, 240, QStringLiteral("%p")).withFont(bold),
        label(QStringLiteral("Label4"), 4320, 0, 3600, 240, QStringLiteral("%D")).withFont(bold),
        label(QStringLiteral("Label5"), 0, 288, 855, 240, QStringLiteral("Total Pgs")).withFont(bold),
        label(QStringLiteral("Label6"), 1008, 288, 855, 240, QStringLiteral("%P")).withFont(bold),
    };

    // Caption and column of each line, top to bottom; money in the "$" form.
    struct Line {
        const char* caption;
        const char* column;
        bool money;
    };
    const Line lines[] = {
        {"SupplierID:", "SupplierID", false},  {"InvoiceNumber:", "InvoiceNumber", false},
        {"BusinessID:", "BusinessID", false},  {"SupplierID1:", "SupplierID1", false},
        {"Name:", "Name", false},              {"Address:", "Address", false},
        {"City:", "City", false},              {"State:", "State", false},
        {"Zip:", "Zip", false},                {"Phone:", "Phone", false},
        {"Amount Invoiced:", "AmountDue", true}, {"Due Date:", "Due", false},
        {"Date:", "Date", false},              {"Paid To date:", "Paid", true},
    };
    QList<Control>& c = d.detail.controls;
    c << shape(QStringLiteral("Shape1"), 0, 0, kPageWidth, kLine).filled(kBand);
    int top = 0;
    int n = 0;
    // Places a caption and its field at the present top without moving it, so two pairs can share
    // a line. The ++n in the label's name runs before the text box reads n, as << evaluates its
    // left side first since C++17; lbl1 and txt1 thus belong together. The caption stops kGap
    // short of the field: 1872 - 288 - 72 = 1512 wide.
    auto pair = [&](int captionLeft, int fieldLeft, const QString& caption, const QString& column, bool money,
                    int fieldRight = kPageWidth) {
        c << label(QStringLiteral("lbl%1").arg(++n), captionLeft, top, fieldLeft - captionLeft - kGap, 240, caption)
                 .withFont(bold)
          << textBox(QStringLiteral("txt%1").arg(n), fieldLeft, top, fieldRight - fieldLeft, 240, column,
                     money ? text::formats::money : QString())
                 .withFont(bold);
    };
    for (const Line& l : lines) {
        pair(kCaptionLeft, kFieldLeft, QString::fromLatin1(l.caption), QString::fromLatin1(l.column), l.money);
        top += kLine;
    }
    c << line(QStringLiteral("Line1"), 0, top + 24, kPageWidth, 0);
    top += 72;
    const char* payments[][3] = {{"Date1", "Paid 30:", "Paid1"}, {"Date2", "Paid 60:", "Paid2"},
                                 {"Date3", "Paid 90:", "Paid3"}};
    for (const auto& p : payments) {
        // The date field must stop before the caption that follows on the same line: it ends at
        // 3600 - 72 = 3528, not at the page's edge.
        pair(kCaptionLeft, kFieldLeft, QStringLiteral("Date:"), QString::fromLatin1(p[0]), false, kRightCaption - kGap);
        pair(kRightCaption, kRightField, QString::fromLatin1(p[1]), QString::fromLatin1(p[2]), true);
        top += kLine;
    }
    c << shape(QStringLiteral("Shape2"), 0, top, kPageWidth, kLine).filled(kPanel);
    pair(kCaptionLeft, kFieldLeft, QStringLiteral("Balance Due:"), QStringLiteral("Balance"), true);
    // A fixed height, not worked out from top: the balance band starts at 14 * 288 + 72 + 3 * 288
    // = 4968 and ends at 5256. Lines added above must keep that end within 6504.
    d.detail.height = 6504;

    d.pageFooter.height = 0;
    d.reportFooter.height = 0;
    return d;
}

} // namespace vh::payables
