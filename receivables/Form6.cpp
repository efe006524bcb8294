/*
 * Lists the orders shipped on one calendar day and can turn that list into a web page. The
 * constructor builds the widgets and wires the signals, and onLoad then opens the connection held
 * in prompt. A click on the calendar runs dayClicked, which queries through prompt and copies the
 * rows into the grid. showHtml works from the grid's cells alone, so the page repeats what is on
 * screen without a new query. onUnload gives up what prompt holds.
 */
#include "receivables/Form6.h"

#include "common/bind/FlexGrid.h"
#include "common/forms/Fonts.h"
#include "common/patterns/FillFlexGrid.h"
#include "common/patterns/MarkSundaysBold.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/TodayCircledCalendar.h"
#include "common/procs/Procs.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"
#include "receivables/rules/ShippedOrdersPage.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace vh::receivables {

namespace {
// The style hint makes Qt fall back to another sans serif face where Arial is not installed, so
// the fixed label sizes still roughly suit the text.
QFont arial(bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    f.setBold(bold);
    return f;
}

// The rectangle is in pixels, so callers convert with tw first. The icon is requested at the
// rectangle's size, and the parent owns the label.
QLabel* picture(QWidget* parent, const QString& name, QStyle::StandardPixmap which, const QRect& r)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(parent->style()->standardIcon(which).pixmap(r.size()));
    l->setGeometry(r);
    return l;
}
} // namespace

Form6::Form6()
{
    setWindowTitle(QStringLiteral("Quick view of shipped products by dates."));
    // With CustomizeWindowHint Qt adds no default title bar buttons, so only those listed appear.
    // Maximise is left out, which suits the fixed size set at the end.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    Label1 = new QLabel(
        QStringLiteral("Click on any date on the Calendar to find              all Shipments scheduled for that date."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(tw(120), tw(60), tw(1860), tw(1440));
    Image1 = picture(this, QStringLiteral("Image1"), QStyle::SP_FileDialogDetailedView, QRect(tw(1980), tw(120), tw(480), tw(480)));

    // Its caption points the user at today's date, circled in red.
    MonthView2 = new patterns::TodayCircledCalendar(this);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    MonthView2->setGeometry(tw(2640), tw(120), tw(3240), tw(2310));
    patterns::setUpMonthCalendar(*MonthView2, [this](const QDate& d) { dayClicked(d); });

    Label4 = new QLabel(QStringLiteral("Click on red Circle to get today's Shipped Items."), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(arial(true));
    Label4->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setGeometry(tw(120), tw(1530), tw(1815), tw(960));
    Image2 = picture(this, QStringLiteral("Image2"), QStyle::SP_ArrowRight, QRect(tw(2040), tw(1680), tw(480), tw(480)));
    MonthView2->setAccessibleName(QStringLiteral("Shipping Date"));
    Image1->setAccessibleName(QStringLiteral("Shipments"));
    Image2->setAccessibleName(QStringLiteral("Today's date circled in red"));

    cmdshowhtml = new QToolButton(this);
    cmdshowhtml->setObjectName(QStringLiteral("cmdshowhtml"));
    cmdshowhtml->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    cmdshowhtml->setIconSize(QSize(tw(480), tw(480)));
    cmdshowhtml->setGeometry(tw(6120), tw(240), tw(615), tw(615));
    cmdshowhtml->setAccessibleName(QStringLiteral("View as web page"));
    Label5 = new QLabel(QStringLiteral("View as web page"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(arial(false));
    Label5->setWordWrap(true);
    Label5->setGeometry(tw(6840), tw(240), tw(1335), tw(615));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(boldFont(9.75));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    Label2->setFrameShape(QFrame::Box);
    Label2->setStyleSheet(QStringLiteral("background: rgb(74, 80, 147); color: white;"));
    Label2->setGeometry(tw(240), tw(2520), tw(7695), tw(315));

    MSHFlexGrid1 = new bind::FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // Its caption bar shows today's date: the grid is read by what it lists.
    MSHFlexGrid1->setAccessibleName(QStringLiteral("Shipped Orders"));
    // Size of the grid before any day is clicked. A page requested at that point is built from
    // these 2 rows of 10 cells.
    MSHFlexGrid1->setRows(2);
    MSHFlexGrid1->setCols(10);
    MSHFlexGrid1->setGeometry(tw(240), tw(2835), tw(7695), tw(3015));
    // Stays hidden until onLoad, which shows it whether or not the connection opened.
    MSHFlexGrid1->hide();

    connect(cmdshowhtml, &QToolButton::clicked, this, &Form6::showHtml);
    setFixedSize(tw(8400), tw(6210));
}

void Form6::onLoad()
{
    MakeTopMost(this);
    // Set once per load: the bar keeps the date of loading, whichever day is clicked afterwards.
    Label2->setText(QStringLiteral("Today's date....") + text::format(QDate::currentDate(), text::formats::shortDate));
    // A failed connection is reported but does not end the load, so the window stays open with its
    // grid.
    if (!prompt.openConnection())
        patterns::RecordForm::ReportError(prompt.lastError());
    MSHFlexGrid1->show();
}

void Form6::onUnload()
{
    prompt.release();
}

void Form6::dayClicked(const QDate& day)
{
    MSHFlexGrid1->show();
    // The query takes a lower bound that is included and an upper bound that is not. With bounds
    // of 7 June and 8 June, an order shipped on 7 June at 15:30 is listed and one stamped 8 June
    // 00:00 is not. Orders without a ShippedDate never match, because a comparison with NULL is
    // not true.
    patterns::CalendarDayReport(
        prompt, day,
        QStringLiteral("SELECT OrderDate,OrderID,CustomerID,EmployeeID,ShipName,ShippedDate,ShipCity,ShipAddress,"
                       "ShipCountry,ShipRegion,ShipPostalCode,RequiredDate,ShipVia,Freight From Orders "
                       "WHERE ShippedDate >= ? AND ShippedDate < ? ORDER BY ShippedDate"),
        [this](data::Recordset& rs) {
            // Fill first, then size: the column widths are to suit the rows just copied in.
            patterns::FillFlexGridFromRecordset(*MSHFlexGrid1, rs);
            patterns::AutosizeGridColumns(*MSHFlexGrid1, *this);
        });
}

// Every row and column the grid counts goes into the page as text, in grid order. True means the
// page was written; the outcome of opening the browser does not change it.
bool Form6::showHtml()
{
    QList<QStringList> rows;
    for (int r = 0; r < MSHFlexGrid1->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < MSHFlexGrid1->cols(); ++c)
            cells << MSHFlexGrid1->textMatrix(r, c);
        rows << cells;
    }
    // Asked for once and used for both writing and opening, so the browser gets the very file just
    // written.
    const QString path = shippedOrdersPagePath();
    QString error;
    if (!writeShippedOrdersPage(path, shippedOrdersPage(rows), &error)) {
        ui::msgBox(error, ui::Buttons::Ok, ui::Icon::Exclamation);
        return false;
    }
    ui::services().openUrl(QUrl::fromLocalFile(path));
    return true;
}

VH_REGISTER_FORM(Form6);

} // namespace vh::receivables
