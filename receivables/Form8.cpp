/*
 * Shows orders with their terms and payment dates, either for a range of order dates or all of
 * them. Get Customers passes the two date boxes to DateRangeReport, while Refresh queries prompt
 * directly; both end in showRows, which binds the grid to the resulting recordset. The grid reads
 * rows that belong to prompt, so it must be unbound before prompt is released.
 */
#include "receivables/Form8.h"

#include "common/bind/DataGrid.h"
#include "common/bind/ReadOnlyGrid.h"
#include "common/bind/TextBox.h"
#include "common/forms/Fonts.h"
#include "common/patterns/RecordForm.h"
#include "common/procs/Procs.h"

#include <QLabel>
#include <QPushButton>

namespace vh::receivables {

namespace {
// The two placeholders take the range from the date boxes, the upper bound being exclusive. There
// is no ORDER BY, so the order of the rows is left to the database.
const QString kGetCustomers = QStringLiteral(
    "SELECT [OrderDate],[Terms],[OrderID],[ShipName],[Date1] AS [30Days], [Date2] AS [60Days], [Date3] AS [90Days] "
    "FROM [Orders] WHERE OrderDate >= ? AND OrderDate < ?");
// Grouping by all seven selected columns without an aggregate works like DISTINCT: rows equal in
// all seven appear once. Terms is the fourth column here but the second in kGetCustomers, so code
// that needs it must go by name, not position.
const QString kAllOrders = QStringLiteral(
    "SELECT OrderDate,OrderID,ShipName,Terms, Date1 AS [30Days], Date2 AS [60Days], Date3 AS [90Days] "
    "FROM Orders GROUP BY OrderDate,OrderID,ShipName,Terms,Date1,Date2,Date3");

// The transparent background lets the window's navy ground show through behind the white text.
QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}
} // namespace

Form8::Form8()
{
    setWindowTitle(QStringLiteral("Find Customer with Terms by OrderDates"));
    setFixedDialogFlags(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(74, 80, 147));
    setPalette(pal);

    txtfields0 = new bind::TextBox(this);
    txtfields0->setObjectName(QStringLiteral("txtfields0"));
    txtfields0->setAccessibleName(QStringLiteral("From Date"));
    txtfields0->setGeometry(tw(360), tw(120), tw(1935), tw(375));
    QFont narrow(QStringLiteral("Arial Narrow"));
    narrow.setStyleHint(QFont::SansSerif);
    narrow.setBold(true);
    narrow.setPointSizeF(8.25);
    Label10 = whiteLabel(this, QStringLiteral("Label10"), QStringLiteral("Enter Dates From >  To"), narrow);
    Label10->setGeometry(tw(2400), tw(120), tw(1680), tw(375));
    txtfields1 = new bind::TextBox(this);
    txtfields1->setObjectName(QStringLiteral("txtfields1"));
    txtfields1->setAccessibleName(QStringLiteral("To Date"));
    txtfields1->setGeometry(tw(4080), tw(120), tw(1935), tw(375));

    Label26 = whiteLabel(this, QStringLiteral("Label26"), QStringLiteral("Format your dates like this Example:6/7/01 "),
                         boldFont(9.75));
    Label26->setGeometry(tw(360), tw(600), tw(4920), tw(255));
    Label1 = whiteLabel(this, QStringLiteral("Label1"), QStringLiteral("Enter your dates, then click Get Customers button. "),
                        sansFont(8.25));
    Label1->setGeometry(tw(360), tw(840), tw(4920), tw(255));

    Command3 = new QPushButton(QStringLiteral("Clear"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(tw(5400), tw(600), tw(615), tw(255));
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(tw(5400), tw(840), tw(615), tw(255));
    Command1 = new QPushButton(QStringLiteral("Get Customers"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tw(240), tw(1200), tw(1335), tw(375));
    Command4 = new QPushButton(QStringLiteral("Refresh"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(tw(1680), tw(1200), tw(1335), tw(375));

    gridCaption = new QLabel(QStringLiteral("All Customers with Terms"), this);
    gridCaption->setObjectName(QStringLiteral("DataGrid1Caption"));
    gridCaption->setAlignment(Qt::AlignCenter);
    gridCaption->setAutoFillBackground(true);
    gridCaption->setStyleSheet(QStringLiteral("background: rgb(128, 128, 128); color: white;"));
    gridCaption->setGeometry(tw(240), tw(1680), tw(6000), tw(270));
    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    // Ties the caption to the grid for screen readers. The text has no ampersand, so it adds no
    // shortcut key.
    gridCaption->setBuddy(DataGrid1);
    bind::makeReadOnly(*DataGrid1);
    // Both searches read Terms, each where its query has it.
    DataGrid1->setColumns({{.name = QStringLiteral("Terms"), .format = QStringLiteral("Yes/No")}});
    DataGrid1->setGeometry(tw(240), tw(1950), tw(6000), tw(2385));

    connect(Command1, &QPushButton::clicked, this, &Form8::getCustomers);
    // Refresh reads the rows again and Close unloads the window: a cell
    // still being typed goes with them.
    for (QPushButton* b : {Command2, Command4})
        bind::DataGrid::markDropsTyping(b);
    connect(Command4, &QPushButton::clicked, this, &Form8::refresh);
    connect(Command3, &QPushButton::clicked, this, &Form8::clearDates);
    // The grid lets go of its rows before the unload begins. onUnload unbinds as well, which
    // covers a window closed by other means.
    connect(Command2, &QPushButton::clicked, this, [this] {
        DataGrid1->unbind();
        unloadMe();
    });
    setFixedSize(tw(6465), tw(4500));
}

// No connection is opened and nothing is read here, so the grid starts empty and waits for one of
// the two searches.
void Form8::onLoad()
{
    MakeTopMost(this);
}

void Form8::onUnload()
{
    // This order matters: released first, prompt's rows would be gone while the grid still pointed
    // at them.
    DataGrid1->unbind();
    prompt.release();
}

void Form8::showRows(data::Recordset& rs)
{
    // The grid receives the recordset's address, not ownership, so the recordset has to outlive
    // the binding.
    DataGrid1->setDataSource(&rs);
}

void Form8::getCustomers()
{
    // One box empty or not a date ends the search without a word.
    const patterns::DateRangeBoxes boxes{.first = {txtfields0, QStringLiteral("from date")},
                                         .last = {txtfields1, QStringLiteral("to date")},
                                         .emptyMessage = QStringLiteral(" You must enter a range of dates"),
                                         .unreadBox = patterns::UnreadBox::Silent};
    // A refused search leaves the grid showing the last rows.
    query = kGetCustomers;
    // The callback is the only place here that rebinds the grid. The text in query is set before
    // the search runs, so after a refused search it names the attempt, not the rows on display.
    patterns::DateRangeReport(prompt, boxes, query, [this](data::Recordset& rs) { showRows(rs); });
}

// Reads all orders and ignores the date boxes, so it widens the list after a date search instead
// of repeating that search.
void Form8::refresh()
{
    query = kAllOrders;
    // The query is tried only once the connection is open, and either failure is reported through
    // lastError. Returning here keeps rows() from being dereferenced after a failure. The
    // parameter list is empty because kAllOrders has no placeholders.
    if (!prompt.openConnection() || !prompt.query(query, {})) {
        patterns::RecordForm::ReportError(prompt.lastError());
        return;
    }
    showRows(*prompt.rows());
}

// Empties only the boxes; the grid and query keep the last search. Get Customers pressed straight
// afterwards finds empty boxes and ends silently.
void Form8::clearDates()
{
    txtfields1->clear();
    txtfields0->clear();
}

// The Find Terms button in FrmReceive opens this window by the name "Form8", so renaming the class
// means changing that string too.
VH_REGISTER_FORM(Form8);

} // namespace vh::receivables
