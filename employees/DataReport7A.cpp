/*
 * Lays out the employee report, runs it over the whole EMPLOYEES table and registers it to be
 * started by name. The design carries its two event handlers with it; they answer through their
 * reference argument and keep no state between calls. The detail band is built from one table of
 * rows, whose column names must exist in the query's result.
 */
#include "employees/DataReport7A.h"

#include "common/report/NamedReports.h"
#include "common/report/ShowReport.h"
#include "common/ui/Ui.h"

namespace vh::employees {

using namespace vh::report;

namespace {

// The printer is missing: said in our words instead of the runtime's.
void onReportError(int number, bool& showError)
{
    if (number == kPrintingError) {
        ui::msgBox(QStringLiteral("A printing error has occurred. ") +
                   QStringLiteral("You may not have a Printer installed."));
        // Left set, the flag would let the standard message follow ours.
        showError = false;
        return;
    }
    showError = true;
}

// Long runs: asked at 30 and 45 seconds, stopped at 60.
void onProcessingTimeout(int seconds, bool& cancel)
{
    // Exact counts are matched, so a call with 31 changes nothing. The flag is set here but never
    // cleared: Retry leaves the caller's value standing.
    if (seconds == 30 || seconds == 45) {
        const QString question =
            QStringLiteral("This has taken ") + QString::number(seconds) + QStringLiteral("seconds. Cancel?");
        if (ui::msgBox(question, ui::Buttons::RetryCancel) == ui::Answer::Cancel)
            cancel = true;
    } else if (seconds == 60) {
        cancel = true;
    }
}

} // namespace

ReportDesign DataReport7A()
{
    const FontSpec bold{QStringLiteral("Arial"), 8.25, true};
    ReportDesign d;
    d.name = QStringLiteral("DataReport7A");
    d.title = QStringLiteral("Employee Report");
    d.previewWidth = 6975;
    d.previewHeight = 4785;

    d.reportHeader.height = 585;
    d.reportHeader.controls = {
        shape(QStringLiteral("Shape1"), 288, 0, 5910, 435).filled(QColor(209, 215, 243)),
        label(QStringLiteral("Label15"), 2160, 144, 3165, 240, QStringLiteral("Employee Database Report"))
            .withFont(9.75, true)
            .colored(QColor(74, 80, 147)),
    };

    d.pageHeader.height = 390;
    d.pageHeader.controls = {
        label(QStringLiteral("Label16"), 288, 144, 1440, 240, QStringLiteral("%d")).withFont(bold),
        label(QStringLiteral("Label17"), 2736, 144, 1440, 240, QStringLiteral("%p")).withFont(bold),
    };

    struct Row {
        int top;
        const char* caption;
        const char* column;
    };
    // After a first step of 288 the rows are 432 apart.
    static const Row rows[] = {
        {0, "EmployeeID:", "EmployeeID"},  {288, "LastName:", "LastName"},   {720, "FirstName:", "FirstName"},
        {1152, "Title:", "Title"},         {1584, "BirthDate:", "BirthDate"}, {2016, "HireDate:", "HireDate"},
        {2448, "Address:", "Address"},     {2880, "City:", "City"},           {3312, "Region:", "Region"},
        {3744, "PostalCode:", "PostalCode"}, {4176, "HomePhone:", "HomePhone"}, {4608, "Extension:", "Extension"},
        {5040, "ReportsTo:", "ReportsTo"}, {5472, "Notes:", "Notes"},
    };
    d.detail.height = 6624;
    for (const Row& r : rows) {
        // One name serves three uses: City gives the controls lblCity and txtCity and the column
        // City.
        const QString column = QString::fromLatin1(r.column);
        // Notes gets the taller box and ends at 5472 + 1152 = 6624, exactly the band's height, so
        // a further row or a taller box needs that height raised too.
        const int height = column == QLatin1String("Notes") ? 1152 : 240;
        d.detail.controls.append(
            label(QStringLiteral("lbl") + column, 0, r.top, 1296, 240, QString::fromLatin1(r.caption)).withFont(bold));
        d.detail.controls.append(
            textBox(QStringLiteral("txt") + column, 1440, r.top, 4320, height, column).withFont(bold));
    }
    d.detail.controls.append(line(QStringLiteral("Line1"), 0, 5904, 6336, 0));
    // Page footer and report footer: default height, nothing in them.

    d.events.error = onReportError;
    d.events.processingTimeout = onProcessingTimeout;
    return d;
}

void EmployeeReport()
{
    // The design is built anew for each run. The query asks for no sort order, so the order of the
    // employees is up to the database.
    ShowReport(DataReport7A(), QStringLiteral("SELECT * FROM [EMPLOYEES]"));
}

// Initialising this constant does the registering at program start; its value is not read.
[[maybe_unused]] static const bool registered = report::registerReportRun(QStringLiteral("EmployeeReport"), EmployeeReport);

} // namespace vh::employees
