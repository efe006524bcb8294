/*
 * Lays out the payroll report: a heading, one detail page per pay row, and a closing sum over all
 * rows. The function only fills a ReportDesign and returns it; it reads no data, and the boxes
 * name the fields they will show. Positions are fixed numbers that depend on one another, so
 * moving one part of the detail means checking its neighbours and the band's height.
 */
#include "payroll/DataReport2.h"

#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"

namespace vh::payroll {

using namespace vh::report;

namespace {
const QColor kBand(158, 169, 239);
const QColor kPanel(209, 215, 243);
const QColor kNavy(74, 80, 147);
const QColor kRed(255, 0, 0);
} // namespace

// shown changes a single caption and no field or figure. Whoever supplies the rows must see to it
// that Totals holds the net or gross amount the caption promises.
ReportDesign DataReport2(PayShown shown)
{
    const QString money = text::formats::money;
    ReportDesign d;
    d.name = QStringLiteral("DataReport2");
    d.title = QStringLiteral("Payroll By Pay Dates");
    d.font = FontSpec{QStringLiteral("Arial"), 9.75, true};

    d.reportHeader.height = 240;

    d.pageHeader.height = 435;
    d.pageHeader.controls = {
        label(QStringLiteral("Label17"), 144, 0, 4320, 330, QStringLiteral("Employee Payroll ")).withFont(12, true, true),
    };

    // One row per page: captions at 144, fields at 1584.
    d.detail.height = 4848;
    d.detail.pageBreakAfter = true;
    // The first shape, 870 high, lies under the first three lines of the table below, which end at
    // 576 + 285 = 861, and Line1 closes them at 864. The second shape runs from 3024 to 4749,
    // exactly from the top of the income line to the bottom of the last one.
    d.detail.controls = {
        shape(QStringLiteral("Shape1"), 0, 0, 5904, 870).filled(kBand),
        shape(QStringLiteral("Shape2"), 1440, 3024, 4896, 1725).filled(kPanel),
        line(QStringLiteral("Line1"), 144, 864, 5610, 0),
        line(QStringLiteral("Line2"), 1584, 3744, 4608, 0),
    };
    struct Line {
        const char* caption;
        const char* box;
        const char* field;
        QString format;
    };
    // The field column decides what is shown, not the box name: txtDeductions shows Medicare and
    // txtFedTax shows SubjecttoWithholding. Lines without a format pass an empty one.
    const Line lines[] = {
        {"EmployeeID:", "txtEmployeeID", "EmployeeID", text::kEmployeeIdFormat},
        {"LastName:", "txtLastName", "LastName", {}},
        {"First Name:", "Text4", "FirstName", {}},
        {"DatePaid:", "txtDatePaid", "DatePaid", QStringLiteral("M/dd/yy")},
        {"Medicare:", "txtDeductions", "Medicare", money},
        {"Medical:", "txtMedical", "Medical", money},
        {"FICA:", "txtFICA", "FICA", money},
        {"StateTax:", "txtStateTax", "StateTax", money},
        {"SubToWith:", "txtFedTax", "SubjecttoWithholding", money},
        {"MiscDed:", "txtMiscDed", "MiscDed", money},
    };
    int top = 0;
    int n = 1;
    // Each line is 285 high and the next starts 288 lower, leaving a gap of 3. The tenth starts at
    // 2592 and ends at 2877, clear of the panel at 3024; an eleventh would start at 2880 and run
    // into it. The labels become Label1 to Label10, and the ones written out below carry on from
    // Label11.
    for (const Line& l : lines) {
        d.detail.controls << label(QStringLiteral("Label%1").arg(n++), 144, top, 1400, 285, QString::fromLatin1(l.caption))
                          << textBox(QString::fromLatin1(l.box), 1584, top, 4176, 285, QString::fromLatin1(l.field),
                                     l.format);
        top += 288;
    }
    const QString incomeCaption =
        shown == PayShown::Net ? QStringLiteral("Net Income:") : QStringLiteral("Gross Income:");
    // Nothing is multiplied here: the "*" is only a label between HoursWorked and PayRate, and the
    // result beneath them is the Totals field again, the same figure as in the red line. If hours
    // times rate differs from Totals, the page shows both as they are.
    d.detail.controls
        << label(QStringLiteral("Label11"), 1584, 3024, 1400, 285, QStringLiteral("Income:")).colored(kRed)
        << textBox(QStringLiteral("txtTotals"), 3024, 3024, 2160, 285, QStringLiteral("Totals"), money).colored(kRed)
        << label(QStringLiteral("Label12"), 1584, 3456, 1400, 285, QStringLiteral("PayRate:"))
        << textBox(QStringLiteral("txtPayRate"), 3024, 3456, 2160, 285, QStringLiteral("PayRate"), money)
        << label(QStringLiteral("Label13"), 1584, 3888, 1600, 285, QStringLiteral("HoursWorked:"))
        << label(QStringLiteral("Label14"), 4320, 3888, 1400, 285, QStringLiteral("PayRate:"))
        << textBox(QStringLiteral("Text1"), 1584, 4176, 1800, 285, QStringLiteral("HoursWorked"))
        << label(QStringLiteral("Label15"), 3600, 4176, 300, 285, QStringLiteral("*"))
        << textBox(QStringLiteral("Text3"), 4320, 4176, 1584, 285, QStringLiteral("PayRate"), money)
        << label(QStringLiteral("Label16"), 1584, 4464, 1600, 285, incomeCaption)
        << textBox(QStringLiteral("Text2"), 4320, 4464, 1584, 285, QStringLiteral("Totals"), money);

    d.pageFooter.height = 0;

    d.reportFooter.height = 1092;
    // The sum runs over Totals, the field shown on each page, and so is net or gross just as the
    // rows are. Its white text needs the navy shape behind it: the box spans 288 to 3024 across
    // and 504 to 789 down, inside the shape's 144 to 3168 and 360 to 945.
    d.reportFooter.controls = {
        label(QStringLiteral("Label18"), 144, 0, 5610, 285,
              QStringLiteral("All Income Totals of Employees by Range of dates:")).colored(kRed),
        shape(QStringLiteral("Shape3"), 144, 360, 3024, 585).filled(kNavy),
        sumFunction(QStringLiteral("Function1"), 288, 504, 2736, 285, QStringLiteral("Totals"), money)
            .colored(Qt::white),
    };
    return d;
}

} // namespace vh::payroll
