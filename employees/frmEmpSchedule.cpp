/*
 * Shows the EmpSchedule table in a sortable grid and narrows it by a typed date range. The
 * constructor passes the query, the column list and the window size to SortableGridForm and then
 * adds the search controls; layoutControls places the grid and two of the buttons. find() replaces
 * the rows through showQuery and reset() brings back the full list through reloadList. Both
 * results fit the same grid, since the search selects the same kColumns as the opening query.
 */
#include "employees/frmEmpSchedule.h"

#include "common/bind/FlexGrid.h"
#include "common/data/DayRange.h"
#include "common/forms/RoundedShape.h"
#include "common/patterns/DateBoxes.h"
#include "common/patterns/DateRangeReport.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"

namespace vh::employees {

namespace {

// Shared by the opening query and by find(), so both results carry the columns the grid declares;
// a column added to the grid has to be added here too.
const QString kColumns = QStringLiteral(
    "EmpSchedID,EmployeeID,LastName,AllTotalHours,DateScheduledBegin,DateScheduledEnd,SundayTime,SundayTimeE,"
    "MondayTime,MondayTimeE,TuesdayTime,TuesdayTimeE,WednesdayTime,WednesdayTimeE,ThursdayTime,ThursdayTimeE,"
    "FridayTime,FridayTimeE,SaturdayTime,SaturdayTimeE");

bind::ColumnSpec column(const char* name, const char* caption, int width)
{
    return {.name = QString::fromLatin1(name), .caption = QString::fromLatin1(caption), .widthTwips = width};
}

} // namespace

// The first six columns take 9025 twips, wider than the grid's 8520, so the day columns begin
// beyond its right edge. Each day has a pair of columns, the one whose name ends in E being its
// end.
frmEmpSchedule::frmEmpSchedule()
    : SortableGridForm({
          .caption = QStringLiteral("EmpSchedule"),
          .widthTwips = 8685,
          .heightTwips = 6570,
          .background = QColor(0xC0, 0xC0, 0xC0),
          .query = QStringLiteral("select ") + kColumns + QStringLiteral(" from EmpSchedule"),
          .columns = {column("EmpSchedID", "EmpSchedID", 1565),
                      column("EmployeeID", "EmployeeID", 1455),
                      column("LastName", "LastName", 1215),
                      column("AllTotalHours", "Total Hours", 1905),
                      column("DateScheduledBegin", "Begin Schedule", 1665),
                      column("DateScheduledEnd", "End Schedule", 1220),
                      column("SundayTime", "Sunday", 1230),
                      column("SundayTimeE", "Sunday End", 750),
                      column("MondayTime", "Monday", 1260),
                      column("MondayTimeE", "Monday End", 795),
                      column("TuesdayTime", "Tuesday", 1380),
                      column("TuesdayTimeE", "Tuesday End", 1080),
                      column("WednesdayTime", "Wednesday", 1620),
                      column("WednesdayTimeE", "Wednesday End", 900),
                      column("ThursdayTime", "Thursday", 1350),
                      column("ThursdayTimeE", "Thursday End", 705),
                      column("FridayTime", "Friday", 1125),
                      column("FridayTimeE", "Friday End", 1355),
                      column("SaturdayTime", "Saturday", 1395),
                      column("SaturdayTimeE", "Saturday End", 1350)},
      })
{
    setFixedDialogFlags(this);
    setFirstPlace(2700, 1860);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFrameShape(QFrame::Box);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setFont(boldFont(8.25));
    Label3->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    Label3->setGeometry(tw(120), tw(120), tw(1815), tw(495));

    Command7 = new QPushButton(QStringLiteral("Find"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setToolTip(QStringLiteral("Find a date or appointments by range of dates"));
    Command7->setGeometry(tw(2160), tw(120), tw(495), tw(255));
    Command8 = new QPushButton(QStringLiteral("Clear"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    Command8->setGeometry(tw(2160), tw(480), tw(495), tw(255));
    for (QPushButton* b : {Command7, Command8})
        b->setStyleSheet(QStringLiteral("padding: 0px;"));

    Shape2 = new RoundedShape(QColor(74, 80, 147), QColor(74, 80, 147), 8, this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(tw(2760), 0, tw(3495), tw(1095));
    // Created after Shape2 so that it stacks above the shape; the transparent background keeps the
    // shape's colour visible.
    Label1 = new QLabel(
        QStringLiteral(" Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 5/10/02"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setGeometry(tw(3360), 0, tw(2295), tw(615));
    patterns::addDateBoxes(this, Txtfields48, Txtfields49, 3000, 4680, 720, 1335);

    cmdClose->setText(QStringLiteral("&Close"));
    Command1 = new QPushButton(QStringLiteral("Reset"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    connect(Command7, &QPushButton::clicked, this, [this] { find(); });
    connect(Command8, &QPushButton::clicked, this, [this] { clearDates(); });
    connect(Command1, &QPushButton::clicked, this, [this] { reset(); });
    // layoutControls() uses fixed coordinates that do not adapt to another size.
    setFixedSize(size());
}

// Uses Command1, which this class's constructor creates, so it must not run before that. The grid
// starts at 1200 twips, below the 1095 twips of the search strip.
void frmEmpSchedule::layoutControls()
{
    cmdClose->setGeometry(tw(7800), 0, tw(720), tw(300));
    Command1->setGeometry(tw(7800), tw(360), tw(735), tw(375));
    MSHFlexGrid1->setGeometry(0, tw(1200), tw(8520), tw(4920));
}

void frmEmpSchedule::onLoad()
{
    // Taken once at load: a window left open past midnight goes on showing the earlier date.
    Label3->setText(QStringLiteral("Today's date....") + text::format(QDate::currentDate(), text::formats::shortDate));
    SortableGridForm::onLoad();
}

void frmEmpSchedule::find()
{
    // Both boxes must read as dates; a schedule is listed when its whole
    // period lies within them, the last day included.
    const patterns::DateRangeBoxes boxes{
        {Txtfields48, QStringLiteral("first date")},
        {Txtfields49, QStringLiteral("last date")},
        QStringLiteral(" You must enter a range of dates,") + QLatin1Char('\r') +
            QStringLiteral("or if searching one date enter the same date into both textboxes.")};
    // Without a valid range the method leaves before the query, so the grid keeps its present
    // rows.
    const std::optional<patterns::DateRange> range = patterns::readDateRange(boxes);
    if (!range)
        return;
    // With 5/5/02 and 5/10/02 typed, a schedule from 5/6/02 to 5/10/02 is listed; one begun on
    // 5/4/02 is not, nor is one ending on 5/11/02.
    showQuery(QStringLiteral("SELECT ") + kColumns +
                  QStringLiteral(" FROM EmpSchedule WHERE DateScheduledBegin >= ? AND DateScheduledEnd < ?"),
              data::dayRange(range->first, range->last));
}

// The typed dates stay in their boxes; only the rows change.
void frmEmpSchedule::reset() { reloadList(); }

// Empties the boxes only: the grid keeps a narrowed list until reset() or another find().
void frmEmpSchedule::clearDates()
{
    Txtfields48->clear();
    Txtfields49->clear();
}

VH_REGISTER_FORM(frmEmpSchedule);

} // namespace vh::employees
