/*
 * Finds orders by date and shows them through DataReport1, either for a typed range or for one
 * clicked calendar day. The constructor builds the controls and wires the buttons; onLoad() opens
 * the connection in prompt, which both kinds of search use, and onUnload() releases it. The two
 * Find buttons share findBetween() and differ only in the date column, while a day click goes by
 * OrderDate. Both queries select all columns of Orders, since the report prints them by name.
 */
#include "receivables/Form2.h"
#include "common/patterns/DateBoxes.h"

#include "common/bind/FlexGrid.h"
#include "common/bind/TextBox.h"
#include "common/forms/Fonts.h"
#include "common/patterns/MarkSundaysBold.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ReportPromptWindow.h"
#include "receivables/DataReport1.h"
#include "common/report/ShowReport.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

namespace vh::receivables {

Form2::Form2()
{
    patterns::setUpPromptWindow(*this, QStringLiteral("Find By dates ordered and dates shipped"));

    Label2 = new QLabel(QStringLiteral("Find By shipped and ordered dates. Search by range of dates."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(boldFont(8.25));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(tw(120), tw(120), tw(1215), tw(1575));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(tw(120), tw(240), tw(1095), tw(1575));

    MonthView2 = new QCalendarWidget(this);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    MonthView2->setGeometry(tw(1440), tw(120), tw(2640), tw(2310));
    // The lambda holds this, which is sound because the calendar is a child of the form and is
    // destroyed with it.
    patterns::setUpMonthCalendar(*MonthView2, [this](const QDate& d) { dayClicked(d); });

    MSHFlexGrid1 = new bind::FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setGeometry(tw(2280), tw(360), tw(360), tw(240));
    MSHFlexGrid1->setRows(2);
    MSHFlexGrid1->setCols(2);
    MSHFlexGrid1->hide();

    Command8 = new QPushButton(QStringLiteral("Clear"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    Command8->setGeometry(tw(4080), tw(2400), tw(495), tw(255));

    patterns::addRangeNote(this, Shape2, Label4,
                           QStringLiteral(" Search by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02"));
    // Label4 is set by addRangeNote() above and cannot be placed before that call.
    Label4->setGeometry(tw(1680), tw(2760), tw(2295), tw(615));

    Command1 = new QPushButton(QStringLiteral("Find Shipped"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tw(240), tw(2640), tw(735), tw(495));
    Command7 = new QPushButton(QStringLiteral("Find Ordered"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setGeometry(tw(240), tw(3240), tw(735), tw(495));

    // Sets Txtfields48 and Txtfields49, the boxes that findBetween() reads and clearDates()
    // empties.
    patterns::addDateBoxes(this, Txtfields48, Txtfields49, 1200, 2880, 3360);

    connect(Command1, &QPushButton::clicked, this, &Form2::findShipped);
    connect(Command7, &QPushButton::clicked, this, &Form2::findOrdered);
    connect(Command8, &QPushButton::clicked, this, &Form2::clearDates);
    // Must enclose the controls placed above: Command7 ends at 3240 + 495 = 3735 down, Command8 at
    // 4080 + 495 = 4575 across.
    setFixedSize(tw(5190), tw(4080));
}

void Form2::onLoad()
{
    MonthView2->show();
    // A failed open is reported and onLoad() still returns normally.
    if (!prompt.openConnection())
        patterns::RecordForm::ReportError(prompt.lastError());
}

void Form2::onUnload()
{
    prompt.release();
}

void Form2::findBetween(const QString& column)
{
    // One box empty or not a date ends the search without a word.
    const patterns::DateRangeBoxes boxes{.first = {Txtfields48, QStringLiteral("first date")},
                                         .last = {Txtfields49, QStringLiteral("last date")},
                                         .emptyMessage = QStringLiteral(" You must enter a range of dates."),
                                         .unreadBox = patterns::UnreadBox::Silent};
    // The column name is put in as text because a bound parameter cannot stand for a column; both
    // callers pass fixed names. The upper bound is strict, so for a range through 5/7/02 the
    // second parameter has to be the start of 5/8/02 for orders of the 7th to count.
    patterns::DateRangeReport(prompt, boxes,
                              QStringLiteral("SELECT * FROM Orders WHERE %1 >= ? AND %1 < ?").arg(column),
                              [](data::Recordset& rs) { ShowReport(DataReport1(), rs); });
}

void Form2::findShipped()
{
    findBetween(QStringLiteral("ShippedDate"));
}

void Form2::findOrdered()
{
    findBetween(QStringLiteral("OrderDate"));
}

void Form2::clearDates()
{
    Txtfields48->clear();
    Txtfields49->clear();
}

void Form2::dayClicked(const QDate& day)
{
    // The constructor hides the grid, and a day click is what brings it up.
    MSHFlexGrid1->show();
    // One day is a range too: 5/5/02 takes the start of that day and the start of 5/6/02 as its
    // two bounds.
    patterns::CalendarDayReport(prompt, day,
                                QStringLiteral("SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY OrderID"),
                                [](data::Recordset& rs) { ShowReport(DataReport1(), rs); });
}

VH_REGISTER_FORM(Form2);

} // namespace vh::receivables
