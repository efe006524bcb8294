/*
 * Runs the schedule report over rows picked in one of two ways: a typed date range with Find, or a
 * click on a calendar day. Both ways go through the one prompt member and end in showSchedules,
 * which hands the rows to DataReport5. onLoad opens the prompt's connection and onUnload releases
 * it, so a search belongs between the two.
 */
#include "employees/Form7.h"

#include "common/bind/TextBox.h"
#include "common/forms/RoundedShape.h"
#include "common/patterns/DateBoxes.h"
#include "common/patterns/MarkSundaysBold.h"
#include "common/patterns/RecordForm.h"
#include "common/report/ShowReport.h"
#include "employees/DataReport5.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

namespace vh::employees {

namespace {

// Names the columns for the range search; the day search takes all columns with * instead.
const QString kColumns = QStringLiteral(
    "EmployeeID,LastName,AllTotalHours,DateScheduledBegin,DateScheduledEnd,SundayTime,SundayTimeE,MondayTime,"
    "MondayTimeE,TuesdayTime,TuesdayTimeE,WednesdayTime,WednesdayTimeE,ThursdayTime,ThursdayTimeE,FridayTime,"
    "FridayTimeE,SaturdayTime,SaturdayTimeE");

void showSchedules(data::Recordset& rows) { ShowReport(DataReport5(), rows); }

} // namespace

Form7::Form7()
{
    setWindowTitle(QStringLiteral("Employee Schedule Report"));
    setFixedDialogFlags(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    MonthView2 = new QCalendarWidget(this);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    MonthView2->setGeometry(tw(960), 0, tw(2640), tw(2310));
    patterns::setUpMonthCalendar(*MonthView2, [this](const QDate& d) { dayClicked(d); });

    Shape2 = new RoundedShape(QColor(74, 80, 147), QColor(74, 80, 147), 8, this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(tw(720), tw(2400), tw(3495), tw(1095));
    // Created after Shape2, the label stacks above it, and its transparent background lets the
    // shape's blue show through.
    Label4 = new QLabel(
        QStringLiteral(" Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label4->setGeometry(tw(1200), tw(2400), tw(2295), tw(615));
    // Txtfields48 and Txtfields49 are null until this call; find() and clearDates() rely on them.
    patterns::addDateBoxes(this, Txtfields48, Txtfields49, 840, 2400, 3120, 1335);

    Command7 = new QPushButton(QStringLiteral("Find"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setGeometry(tw(120), tw(2400), tw(495), tw(255));
    Command8 = new QPushButton(QStringLiteral("Clear"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    Command8->setGeometry(tw(3720), tw(2160), tw(495), tw(255));
    for (QPushButton* b : {Command7, Command8})
        b->setStyleSheet(QStringLiteral("padding: 0px;"));

    connect(Command7, &QPushButton::clicked, this, &Form7::find);
    connect(Command8, &QPushButton::clicked, this, &Form7::clearDates);
    setFixedSize(tw(4470), tw(3570));
}

void Form7::onLoad()
{
    // A failed connection is reported but does not stop the window from loading.
    if (!prompt.openConnection())
        patterns::RecordForm::ReportError(prompt.lastError());
}

void Form7::onUnload() { prompt.release(); }

void Form7::find()
{
    const patterns::DateRangeBoxes boxes{{Txtfields48, QStringLiteral("first date")},
                                         {Txtfields49, QStringLiteral("last date")},
                                         QStringLiteral(" You must enter a range of dates.")};
    // The begin date is tested from the first bound on, the end date strictly below the second:
    // for a range through 12/5/02 to take in that last day, the second value has to be 12/6/02.
    patterns::DateRangeReport(prompt, boxes,
                              QStringLiteral("SELECT ") + kColumns +
                                  QStringLiteral(" FROM EmpSchedule WHERE DateScheduledBegin >= ? AND DateScheduledEnd < ?"),
                              showSchedules);
}

void Form7::clearDates()
{
    Txtfields48->clear();
    Txtfields49->clear();
}

void Form7::dayClicked(const QDate& day)
{
    // Both bounds apply to the begin date, so a schedule that runs over the clicked day but began
    // earlier is not listed: a click on 5/5/02 leaves out one begun on 5/4/02.
    patterns::CalendarDayReport(prompt, day,
                                QStringLiteral("SELECT * FROM EmpSchedule WHERE DateScheduledBegin >= ? AND "
                                               "DateScheduledBegin < ? ORDER BY DateScheduledBegin, EmployeeID"),
                                showSchedules);
}

VH_REGISTER_FORM(Form7);

} // namespace vh::employees
