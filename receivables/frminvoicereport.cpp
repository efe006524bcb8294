/*
 * Asks for order dates and shows the matching orders in a report. The constructor builds the
 * controls; onLoad opens the connection held by prompt, which both searches use and onUnload
 * releases. find takes a range from the two date boxes, dayClicked a single day from the calendar.
 * Each gives a shared helper its query and a function for the rows, which copies them into the
 * grid, lays the grid out and then shows the report over the same recordset.
 */
#include "receivables/frminvoicereport.h"
#include "common/patterns/DateBoxes.h"

#include "common/bind/FlexGrid.h"
#include "common/bind/TextBox.h"
#include "common/data/Recordset.h"
#include "common/forms/Fonts.h"
#include "common/patterns/FillFlexGrid.h"
#include "common/patterns/MarkSundaysBold.h"
#include "common/patterns/RecordForm.h"
#include "common/report/ShowReport.h"
#include "receivables/DataReport4.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace vh::receivables {

frminvoicereport::frminvoicereport()
{
    setWindowTitle(QStringLiteral("Invoice / Report  Customers"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(74, 80, 147));
    setPalette(pal);

    Label1 = new QLabel(QStringLiteral("Click on a date on the calendar to get all customers by date of invoice."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont white = boldFont(9.75);
    Label1->setFont(white);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(tw(120), tw(120), tw(1335), tw(2055));

    MonthView2 = new QCalendarWidget(this);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    MonthView2->setAccessibleName(QStringLiteral("Invoice Date"));
    MonthView2->setGeometry(tw(1560), tw(120), tw(3240), tw(2310));
    patterns::setUpMonthCalendar(*MonthView2, [this](const QDate& d) { dayClicked(d); });

    const QString silver = QStringLiteral("background: rgb(192, 192, 192);");
    Command7 = new QPushButton(QStringLiteral("Find"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setStyleSheet(silver);
    Command7->setGeometry(tw(120), tw(2280), tw(1215), tw(375));
    Command8 = new QPushButton(QStringLiteral("Clear"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setStyleSheet(silver);
    Command8->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    Command8->setGeometry(tw(120), tw(2700), tw(1215), tw(375));

    // Created before Label4 and the date boxes because later children of a window lie on top of
    // earlier ones; created after them, this panel would cover them.
    Shape2 = new QLabel(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setStyleSheet(silver);
    Shape2->setGeometry(tw(1440), tw(2520), tw(3360), tw(975));

    Label4 = new QLabel(QStringLiteral(" Search for invoices by range of dates. Enter Dates Example: 4/5/02  -> 4/30/02"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("background: transparent;"));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setGeometry(tw(1500), tw(2560), tw(3240), tw(435));

    patterns::addDateBoxes(this, Txtfields48, Txtfields49, 1560, 3240, 3060);

    // Lies at the calendar's lower right corner, too small to show its rows.
    MSHFlexGrid1 = new bind::FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // The right edge is 4770 + 30 = 4800 and the bottom 2400 + 30 = 2430, the same as the
    // calendar's 1560 + 3240 and 120 + 2310.
    MSHFlexGrid1->setGeometry(tw(4770), tw(2400), tw(30), tw(30));
    MSHFlexGrid1->setRows(2);
    MSHFlexGrid1->setCols(2);
    MSHFlexGrid1->hide();

    connect(Command7, &QPushButton::clicked, this, &frminvoicereport::find);
    connect(Command8, &QPushButton::clicked, this, &frminvoicereport::clearDates);
    // The controls have fixed positions and no layout, so a resized window would not rearrange
    // them. They end at 4800 across and 3495 down, which leaves a margin inside this size.
    setFixedSize(tw(5040), tw(3690));
}

void frminvoicereport::onLoad()
{
    MonthView2->show();
    // A connection that fails to open is reported and the load goes on, so the window still
    // appears.
    if (!prompt.openConnection())
        patterns::RecordForm::ReportError(prompt.lastError());
    MSHFlexGrid1->show();
}

void frminvoicereport::onUnload()
{
    prompt.release();
}

void frminvoicereport::find()
{
    // One box empty or not a date ends the search without a word.
    const patterns::DateRangeBoxes boxes{.first = {Txtfields48, QStringLiteral("first date")},
                                         .last = {Txtfields49, QStringLiteral("last date")},
                                         .emptyMessage = QStringLiteral(" You must enter a range of dates"),
                                         .unreadBox = patterns::UnreadBox::Silent};
    // The second bound is exclusive: for a range of 4/5/02 to 4/30/02 to take in orders at any
    // time on the 30th, the value bound there has to be 5/1/02. The query has no sort of its own.
    patterns::DateRangeReport(prompt, boxes, QStringLiteral("SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ?"),
                              [this](data::Recordset& rs) {
                                  patterns::FillFlexGridFromRecordset(*MSHFlexGrid1, rs);
                                  layOutGrid();
                                  // The report is given the recordset, not the grid, so the
                                  // widths, merging and colours set by layOutGrid do not reach it.
                                  ShowReport(DataReport4(), rs);
                              });
}

void frminvoicereport::layOutGrid()
{
    static constexpr std::array<int, 20> widths{1065, 1455, 1815, 1905, 1665, 1720, 1230, 750, 1260, 795,
                                                1380, 1080, 1620, 900,  1350, 705,  1125, 1355, 1395, 1350};
    bind::FlexGrid& g = *MSHFlexGrid1;
    // Painting is off while the cells are changed one setting at a time. A return added before the
    // last line would leave it off.
    g.setRedraw(false);
    // Stops at the shorter of the two: a grid of 12 columns takes the first 12 widths, and one of
    // 25 keeps the last five as they were.
    for (int c = 0; c < int(widths.size()) && c < g.cols(); ++c)
        g.setColWidth(c, widths[size_t(c)]);
    for (int c = 0; c < g.cols(); ++c)
        g.setMergeCol(c, true);
    // The current column is kept for the sort; only the row moves, to the first one below the
    // header.
    const int col = g.col();
    g.setRow(g.fixedRows());
    g.setCol(col);
    g.sort(bind::FlexGrid::SortKind::GenericAscending);
    // With Repeat, a cell setting applies to the whole selection, so the bold below reaches the
    // entire header row and not just its first cell.
    g.setFillStyle(bind::FlexGrid::FillStyle::Repeat);
    g.setRow(0);
    g.setCol(0);
    g.setRowSel(0);
    g.setColSel(g.cols() - 1);
    g.setCellFontBold(true);
    // With one fixed column and six in all, this colours columns 1, 3 and 5.
    for (int c = g.fixedCols(); c < g.cols(); c += 2) {
        // Without data rows the first row below the header does not exist, so there is nothing to
        // select or colour.
        if (g.rows() <= g.fixedRows())
            break;
        g.setRow(g.fixedRows());
        g.setCol(c);
        g.setRowSel(g.rows() - 1);
        g.setColSel(c);
        g.setCellBackColor(QColor(192, 192, 192));
    }
    // Back to Single, so that a later cell setting changes one cell again.
    g.setFillStyle(bind::FlexGrid::FillStyle::Single);
    // The current cell returns to the first data row, or to row 0 when the grid has only its
    // header.
    g.setRow(g.fixedRows() < g.rows() ? g.fixedRows() : 0);
    g.setCol(0);
    g.setRedraw(true);
}

void frminvoicereport::clearDates()
{
    // Only the boxes are emptied; the grid keeps the rows of the last search.
    Txtfields48->clear();
    Txtfields49->clear();
}

void frminvoicereport::dayClicked(const QDate& day)
{
    // The rows are sorted by the query here, since this path does not call layOutGrid, where the
    // range search sorts its grid. Column widths are worked out by AutosizeGridColumns instead of
    // taken from the fixed list.
    patterns::CalendarDayReport(prompt, day,
                                QStringLiteral("SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY OrderDate"),
                                [this](data::Recordset& rs) {
                                    patterns::FillFlexGridFromRecordset(*MSHFlexGrid1, rs);
                                    patterns::AutosizeGridColumns(*MSHFlexGrid1, *this);
                                    ShowReport(DataReport4(), rs);
                                });
}

VH_REGISTER_FORM(frminvoicereport);

} // namespace vh::receivables
