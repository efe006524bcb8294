/*
 * Searches the Payroll table either by a typed range of dates or by one day clicked in the
 * calendar, and previews what it finds. Both ways run a query on the connection held in prompt and
 * end in showRows, which fills the grid and then opens the report. A PayShown value travels along
 * with each search: it chooses the income column of the range query and the report design, so the
 * two have to agree. The connection is opened at load, before a search can use it, and released at
 * unload.
 */
#include "payroll/PayrollByDate.h"

#include "common/bind/FlexGrid.h"
#include "common/bind/TextBox.h"
#include "common/data/Recordset.h"
#include "common/forms/Fonts.h"
#include "common/patterns/DateBoxes.h"
#include "common/patterns/FillFlexGrid.h"
#include "common/patterns/MarkSundaysBold.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ReportPromptWindow.h"
#include "common/report/ShowReport.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

namespace vh::payroll {

namespace {
// The columns the report prints; the income is the last, as Totals.
const QString kColumns = QStringLiteral(
    "EmployeeID, FirstName, LastName, DatePaid, HoursWorked, PayRate, Medicare, MiscDed, StateTax, FICA, "
    "SubjecttoWithholding, Medical");
} // namespace

PayrollByDate::PayrollByDate()
{
    patterns::setUpPromptWindow(*this, QStringLiteral("Find Payroll By Dates"));

    MonthView2 = new QCalendarWidget(this);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    MonthView2->setAccessibleName(QStringLiteral("Pay Date"));
    MonthView2->setGeometry(tw(120), tw(120), tw(4440), tw(2400));
    patterns::setUpMonthCalendar(*MonthView2, [this](const QDate& d) { dayClicked(d); });

    patterns::addRangeNote(
        this, Shape2, Label4,
        QStringLiteral(" Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02"));
    patterns::addDateBoxes(this, Txtfields48, Txtfields49, 1200, 2880, 3360);

    // The two search buttons are 840 twips wide, so they get a 7 point font and no padding to
    // leave room for their captions.
    auto button = [this](const QString& text, const char* name, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        QFont f = b->font();
        f.setPointSizeF(7);
        b->setFont(f);
        b->setStyleSheet(QStringLiteral("padding: 0px;"));
        b->setGeometry(tw(180), tw(top), tw(840), tw(495));
        return b;
    };
    Command1 = button(QStringLiteral("Find Gross"), "Command1", 2640);
    Command7 = button(QStringLiteral("Find Net"), "Command7", 3240);
    Command8 = new QPushButton(QStringLiteral("Clear"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    Command8->setGeometry(tw(4080), tw(3780), tw(495), tw(255));

    // The flex grid the searches fill lies below what the window shows.
    MSHFlexGrid1 = new bind::FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setGeometry(tw(120), tw(4320), tw(255), tw(255));

    connect(Command1, &QPushButton::clicked, this, &PayrollByDate::findGross);
    connect(Command7, &QPushButton::clicked, this, &PayrollByDate::findNet);
    connect(Command8, &QPushButton::clicked, this, &PayrollByDate::clearDates);
    // The window ends at 4140 twips and the grid starts at 4320, which is what keeps the grid out
    // of sight; a taller window would uncover it.
    setFixedSize(tw(4680), tw(4140));
}

QString PayrollByDate::rangeQuery(PayShown shown)
{
    // The income always arrives under the name Totals, so one report layout serves both searches:
    // Net yields "TaxableThisPeriod AS Totals". The upper bound is exclusive: for a last day of 5
    // December the second parameter is 6 December, and a pay stamped with a time on the 5th is
    // still found.
    return QStringLiteral("SELECT %1, %2 AS Totals FROM Payroll WHERE DatePaid >= ? AND DatePaid < ?")
        .arg(kColumns, shown == PayShown::Net ? QStringLiteral("TaxableThisPeriod") : QStringLiteral("Totals"));
}

QString PayrollByDate::dayQuery()
{
    // The stored Totals is selected as it stands, so these rows carry gross pay and must be shown
    // as Gross.
    return QStringLiteral("SELECT %1, Totals FROM Payroll WHERE DatePaid >= ? AND DatePaid < ? "
                          "ORDER BY DatePaid, EmployeeID")
        .arg(kColumns);
}

void PayrollByDate::onLoad()
{
    // A failed opening is reported, but the window still loads.
    if (!prompt.openConnection())
        patterns::RecordForm::ReportError(prompt.lastError());
}

void PayrollByDate::onUnload()
{
    prompt.release();
}

void PayrollByDate::showRows(data::Recordset& rows, PayShown shown)
{
    // The grid is filled before its columns are sized, because the widths depend on the cells.
    patterns::FillFlexGridFromRecordset(*MSHFlexGrid1, rows);
    patterns::AutosizeGridColumns(*MSHFlexGrid1, *this);
    ShowReport(DataReport2(shown), rows);
}

void PayrollByDate::findBetween(PayShown shown)
{
    const patterns::DateRangeBoxes boxes{{Txtfields48, QStringLiteral("first date")},
                                         {Txtfields49, QStringLiteral("last date")},
                                         QStringLiteral(" You must enter a range of dates.")};
    // The same value goes into the query and the callback, so net amounts cannot appear in a gross
    // report.
    patterns::DateRangeReport(prompt, boxes, rangeQuery(shown),
                              [this, shown](data::Recordset& rs) { showRows(rs, shown); });
}

void PayrollByDate::findGross()
{
    findBetween(PayShown::Gross);
}

void PayrollByDate::findNet()
{
    findBetween(PayShown::Net);
}

void PayrollByDate::clearDates()
{
    Txtfields48->clear();
    Txtfields49->clear();
}

void PayrollByDate::dayClicked(const QDate& day)
{
    patterns::CalendarDayReport(prompt, day, dayQuery(),
                                [this](data::Recordset& rs) { showRows(rs, PayShown::Gross); });
}

VH_REGISTER_FORM(PayrollByDate);

} // namespace vh::payroll
