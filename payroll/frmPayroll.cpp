#include "payroll/frmPayroll.h"

#include "common/data/DayRange.h"
#include "common/data/Recordset.h"
#include "common/forms/Fonts.h"
#include "common/patterns/DateRangeReport.h"
#include "common/patterns/MaximisedChild.h"
#include "common/procs/ModifierKeys.h"
#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"
#include "payroll/PayrollByDate.h"
#include "payroll/rules/PayHistory.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <utility>

namespace vh::payroll {

namespace {

const QString kDateFormat = QStringLiteral("M/dd/yy");
const QString kDatesMissing = QStringLiteral(" You must enter a range of dates, ") + QLatin1Char('\r')
    + QStringLiteral("or if searching one date enter the same date into both textboxes.");
const QString kHint = QStringLiteral("Search For Employee using drop down box.") + QLatin1Char('\r')
    + QStringLiteral("Enter in the Date Begin and Date End Payroll Period. Click find.");

// The deduction totals: the pay-row column each sums, its box, its caption.
struct SumBox {
    Currency history::PayTotals::*total;
    int box;
    const char* caption;
};
const SumBox kSums[] = {
    {&history::PayTotals::medicare, 18, "Medicare:"}, {&history::PayTotals::miscDed, 19, "MiscDed:"},
    {&history::PayTotals::medical, 6, "Medical:"},    {&history::PayTotals::fica, 5, "SSTax :"},
    {&history::PayTotals::stateTax, 8, "StateTax:"},  {&history::PayTotals::cityTax, 10, "CityTax:"},
    {&history::PayTotals::xtraWitholding, 9, "Xtra Taxes"},
};

// The pay grid's columns, in the order of the pay-row query.
bind::ColumnSpecs payColumns()
{
    using text::formats::money;
    return {
        {.name = QStringLiteral("DatePaid"), .caption = QStringLiteral("PayPeriod"), .format = kDateFormat, .widthTwips = 1100},
        {.name = QStringLiteral("HoursWorked"), .caption = QStringLiteral("Hours"), .widthTwips = 700},
        {.name = QStringLiteral("PayRate"), .caption = QStringLiteral("Pay Rate"), .format = money, .widthTwips = 1000},
        {.name = QStringLiteral("Medicare"), .caption = QStringLiteral("Medicare"), .format = money, .widthTwips = 1000},
        {.name = QStringLiteral("MiscDed"), .caption = QStringLiteral("MiscDed"), .format = money, .widthTwips = 950},
        {.name = QStringLiteral("Medical"), .caption = QStringLiteral("Medical"), .format = money, .widthTwips = 950},
        {.name = QStringLiteral("FICA"), .caption = QStringLiteral("SS_Tax"), .format = money, .widthTwips = 900},
        {.name = QStringLiteral("StateTax"), .caption = QStringLiteral("StateTax"), .format = money, .widthTwips = 950},
        {.name = QStringLiteral("CityTax"), .caption = QStringLiteral("CityTax"), .format = money, .widthTwips = 900},
        {.name = QStringLiteral("FedTax"), .caption = QStringLiteral("Fed Witholding Allowance"), .format = money, .widthTwips = 2600},
        {.name = QStringLiteral("Totals"), .caption = QStringLiteral("Gross_Total"), .format = money, .widthTwips = 1250},
        {.name = QStringLiteral("TaxableThisPeriod"), .caption = QStringLiteral("Net This Period"), .format = money, .widthTwips = 1750},
        {.name = QStringLiteral("XtraWitholding"), .caption = QStringLiteral("Extra Taxes"), .format = money, .widthTwips = 1200},
        {.name = QStringLiteral("PayrollID"), .caption = QStringLiteral("Payroll ID"), .widthTwips = 1050},
        {.name = QStringLiteral("EmployeeID"), .hidden = true},
    };
}

QString moneyText(Currency amount)
{
    return text::format(QVariant::fromValue(amount), text::formats::money);
}

void paint(QWidget* w, const QColor& ground, const QColor& text)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::Base, ground);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

const QColor kNavy(0x4a, 0x50, 0x93);
const QColor kPaleYellow(0xff, 0xff, 0xc0);
const QColor kGrey(0xc0, 0xc0, 0xc0);
const QColor kRed(0xc0, 0x00, 0x00);

// Where the pay grid starts (twips from the window's top).
constexpr int kGridTop = 4200;

} // namespace

frmPayroll::frmPayroll()
    : Txtfields(txtFields),
      m_findId(QStringLiteral("EmployeeID1"), QStringLiteral("Enter an Employee ID # Number"),
               QStringLiteral("Could not find the Employee ID # Number. "))
{
    setWindowTitle(QStringLiteral("Employee Payroll"));
    variant.topMost = false;
    variant.fitToScreen = true;
    variant.hasEdit = false;
    variant.refresh = patterns::RefreshKind::Reload;
    m_deletePay.guardColumn = QStringLiteral("DatePaid");
    m_deletePay.question = QStringLiteral("This will delete this Payroll Period. Continue?");
    m_deletePay.notice = QStringLiteral("Selection will be deleted from grid.");

    addFields({
        {.index = 7, .column = QStringLiteral("EmployeeID"), .format = text::kEmployeeIdFormat, .locked = true,
         .grey = true},
        {.index = 0, .column = QStringLiteral("EmployeeID"), .locked = true, .grey = true},
        {.index = 1, .column = QStringLiteral("EmployeeSS"), .locked = true, .grey = true},
        {.index = 2, .column = QStringLiteral("LastName"), .locked = true, .grey = true},
        {.index = 3, .column = QStringLiteral("FirstName"), .locked = true, .grey = true},
        {.index = 4, .column = QStringLiteral("Dependents"), .locked = true, .grey = true},
        {.index = 13, .column = QStringLiteral("Married"), .locked = true, .grey = true},
        {.index = 14, .column = QStringLiteral("Single"), .locked = true, .grey = true},
        {.index = 35, .column = QStringLiteral("EmployeeID1")},
        {.index = 48},
        {.index = 49},
        {.index = 11, .locked = true},
    });
    for (const SumBox& s : kSums)
        addField({.index = s.box, .locked = true});
    buildWindow();
    setSizeTwips(10095, kGridTop + 3135);
}

frmPayroll::~frmPayroll()
{
    // The grid and the pick list let go of the rows before they go.
    if (GrdDataGrid)
        GrdDataGrid->unbind();
    if (DataCombo1)
        DataCombo1->setRowSource(nullptr, QString());
}

data::Recordset* frmPayroll::payRows() const
{
    return adoPrimaryRS ? adoPrimaryRS->child(QStringLiteral("ChildCMD")) : nullptr;
}

// ---------------------------------------------------------------- layout

QLabel* frmPayroll::caption(const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, this);
    l->setFont(boldFont(8.25));
    place(l, left, top, width, height);
    return l;
}

void frmPayroll::buildWindow()
{
    m_navy = new QLabel(QStringLiteral("Payroll"), this);
    m_navy->setObjectName(QStringLiteral("Label1"));
    m_navy->setFont(boldFont(12));
    m_navy->setAlignment(Qt::AlignCenter);
    paint(m_navy, kNavy, Qt::white);

    // The search by pay dates.
    lblLabels.resize(10, nullptr);
    lblLabels[8] = caption(QStringLiteral("Search records by range of dates"), 120, 480, 1860, 450);
    lblLabels[8]->setWordWrap(true);
    lblLabels[9] = caption(QStringLiteral("Format dates- mm/dd/yy"), 2400, 285, 2400, 195);
    lblLabels[8]->setObjectName(QStringLiteral("lblLabels(8)"));
    lblLabels[9]->setObjectName(QStringLiteral("lblLabels(9)"));
    place(Txtfields[48], 2040, 480, 1335, 285);
    place(Txtfields[49], 3480, 480, 1335, 285);
    // Named as the date search's messages name them.
    Txtfields[48]->setAccessibleName(QStringLiteral("From Date"));
    Txtfields[49]->setAccessibleName(QStringLiteral("To Date"));
    for (int i : {48, 49}) {
        Txtfields[i]->setObjectName(QStringLiteral("Txtfields(%1)").arg(i));
        Txtfields[i]->setFont(boldFont(8.25));
    }
    Command8 = new QPushButton(QStringLiteral("Clear"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    Command7 = new QPushButton(QStringLiteral("Find"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setToolTip(QStringLiteral("Find records by range of dates."));
    for (QPushButton* b : {Command8, Command7}) {
        b->setStyleSheet(QStringLiteral("padding: 0px;"));
        b->setFont(sansFont(7.5));
    }
    place(Command8, 4920, 350, 495, 255);
    place(Command7, 4920, 600, 495, 255);
    Image1 = new patterns::ShowHint(kHint, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    place(Image1, 5580, 480, 240, 240);

    // The employee pick with the searched name laid over it.
    caption(QStringLiteral("Search For Employee"), 120, 1005, 1900, 285)->setFont(boldFont(7.5));
    picker = new patterns::PickRecordByCombo(this);
    picker->setObjectName(QStringLiteral("picker"));
    DataCombo1 = picker->DataCombo1;
    Text1 = picker->Text1;
    // The name is typed into the box laid over the list, or picked from the list.
    picker->setName(QStringLiteral("Search For Employee"));
    DataCombo1->setAccessibleName(QStringLiteral("Employees List"));
    Text1->setReadOnly(false);
    Text1->setFocusPolicy(Qt::StrongFocus);
    picker->showPickWhiteOnNavy();
    place(picker, 2040, 960, 3375, 315);
    picker->rebindView = [this] { GrdDataGrid->setDataSource(payRows()); };
    picker->beforeMove = [this] { return readyToLeaveRecord(); };
    picker->afterPick = [this] { pickEmployee(); };

    // The moves at the top left, the record strips themselves unused.
    m_moves = new QWidget(this);
    m_moves->setObjectName(QStringLiteral("picStatBox"));
    int x = 0;
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) {
        b->setParent(m_moves);
        place(b, x, 0, 400, 360);
        x += 420;
    }
    place(m_moves, 120, 1440, 1700, 360);
    picButtons->hide();
    picStatBox->hide();
    lblStatus->hide();

    // The employee's boxes.
    struct Row {
        const char* text;
        int box;
        int top;
    };
    for (const Row& r : {Row{"EmployeeID:", 7, 1920}, Row{"EmployeeSS:", 1, 2250}, Row{"LastName:", 2, 2580},
                         Row{"FirstName:", 3, 2910}, Row{"Dependents", 4, 3240}}) {
        caption(QString::fromLatin1(r.text), 120, r.top + 30, 1200, 255)->setBuddy(Txtfields[r.box]);
        place(Txtfields[r.box], 1320, r.top, 2280, 285);
    }
    place(Txtfields[0], 2700, 1950, 840, 225);
    Txtfields[0]->setFont(sansFont(6.75));
    Txtfields[0]->raise();
    place(Txtfields[4], 1320, 3240, 500, 285);
    place(Txtfields[13], 1880, 3240, 840, 285);
    place(Txtfields[14], 2760, 3240, 840, 285);
    place(Txtfields[35], 1320, 1920, 1200, 285);
    Txtfields[35]->hide();
    for (int i : {7, 1, 2, 3, 4, 13, 14, 0})
        Txtfields[i]->setFont(boldFont(8.25));

    // Find by employee ID.
    Command13 = new QPushButton(this);
    Command13->setObjectName(QStringLiteral("Command13"));
    Command13->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    place(Command13, 6000, 1680, 615, 495);
    Command13->setAccessibleName(QStringLiteral("Find Employee By ID"));
    caption(QStringLiteral("Find Employee By ID"), 6690, 1800, 2040, 255)->setObjectName(QStringLiteral("Label2"));

    // The taxable income of the chosen pay period, under the employee's boxes.
    auto* tip = caption(QStringLiteral("Click Grid to get Taxable Income This Pay Period."), 120, 3600, 1620, 540);
    tip->setWordWrap(true);
    auto* taxPanel = new QLabel(this);
    paint(taxPanel, kRed, Qt::white);
    place(taxPanel, 1800, 3540, 1335, 660);
    auto* taxCaption = caption(QStringLiteral("Taxable Income"), 1800, 3545, 1335, 210);
    taxCaption->setAlignment(Qt::AlignCenter);
    taxCaption->setStyleSheet(QStringLiteral("color: white;"));
    place(Txtfields[11], 1860, 3760, 1215, 375);
    taxCaption->setBuddy(Txtfields[11]);
    Txtfields[11]->setFont(boldFont(12));
    Txtfields[11]->setAlignment(Qt::AlignCenter);
    paint(Txtfields[11], kPaleYellow, Qt::black);
    Txtfields[11]->raise();

    // The gross and net totals: a grey heading over the one value.
    auto total = [this](const QString& heading, const char* name, int top) {
        auto* panel = caption(heading, 6000, top, 2175, 255);
        panel->setAlignment(Qt::AlignCenter);
        paint(panel, kGrey, Qt::black);
        auto* box = new bind::TextBox(this);
        box->setObjectName(QLatin1String(name));
        box->setLocked(true);
        box->setFont(boldFont(8.25));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(box, 6000, top + 255, 2175, 300);
        panel->setBuddy(box);
        return box;
    };
    DataGrid2 = total(QStringLiteral("Total Gross Pay:"), "DataGrid2", 480);
    DataGrid1 = total(QStringLiteral("Total Net Pay:"), "DataGrid1", 1080);

    // The buttons that open other windows, Refresh and Close.
    auto button = [this](const QString& text, const char* name, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(boldFont(8.25));
        place(b, 8880, top, 975, 495);
        return b;
    };
    Command9 = button(QStringLiteral("Set Taxes "), "Command9", 480);
    Command5 = button(QStringLiteral("Rpt Dates"), "Command5", 1080);
    Command3 = button(QStringLiteral("Refresh"), "Command3", 1680);
    Command2 = button(QStringLiteral("Add "), "Command2", 2280);
    Command4 = button(QStringLiteral("Close"), "Command4", 2880);

    auto* note = caption(QStringLiteral("Note: If your employees yearly base limit for Social Security deductions exceed "
                                        "the current limit, you must not collect any more Social Security Tax on this "
                                        "employee."),
                         3720, 2280, 5040, 600);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::Box);
    note->setFont(sansFont(7.5));
    auto* remember = caption(QStringLiteral("Remember, you  must obtain the yearly updates to this program ! "), 3720,
                             2940, 5130, 450);
    remember->setWordWrap(true);
    remember->setStyleSheet(QStringLiteral("color: #c00000;"));

    // The deduction totals in one row above the grid, right of the taxable income.
    x = 3240;
    for (const SumBox& s : kSums) {
        caption(QString::fromLatin1(s.caption), x, 3540, 945, 225)->setBuddy(Txtfields[s.box]);
        place(Txtfields[s.box], x, 3780, 945, 270);
        Txtfields[s.box]->setObjectName(QStringLiteral("Txtfields(%1)").arg(s.box));
        paint(Txtfields[s.box], kPaleYellow, Qt::black);
        Txtfields[s.box]->setFont(boldFont(8.25));
        x += 975;
    }

    // The pay rows along the bottom, with the delete button at their corner.
    GrdDataGrid = new bind::DataGrid(this);
    GrdDataGrid->setObjectName(QStringLiteral("GrdDataGrid"));
    GrdDataGrid->setColumns(payColumns());
    GrdDataGrid->setAllowAddNew(false);
    // A pay row may be corrected in place; it is stored when the grid leaves it.
    GrdDataGrid->setAllowUpdate(true);
    GrdDataGrid->setAllowDelete(true);
    GrdDataGrid->setWholeRowSelection(true);
    Command6 = new QPushButton(QStringLiteral("X"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setToolTip(QStringLiteral("Highlight the row and then click X button."));
    // Read by what it does, not by the sign on it.
    Command6->setAccessibleName(QStringLiteral("Delete Payroll Period"));
    Command6->setFont(boldFont(7));
    Command6->setStyleSheet(QStringLiteral("padding: 0px;"));

    connect(Command7, &QPushButton::clicked, this, [this] { findByDates(); });
    connect(Command8, &QPushButton::clicked, this, [this] { clearDates(); });
    connect(Command13, &QPushButton::clicked, this, [this] { findById(); });
    connect(Command6, &QPushButton::clicked, this, [this] { deletePayPeriod(); });
    GrdDataGrid->setDeleteKeyAction([this] { deletePayPeriod(); });
    connect(Command2, &QPushButton::clicked, this, [this] { addPay(); });
    connect(Command9, &QPushButton::clicked, this, [this] { setTaxes(); });
    connect(Command5, &QPushButton::clicked, this, [this] { reportDates(); });
    connect(Command3, &QPushButton::clicked, this, [this] { refreshRecords(); });
    // Refresh reads the window again and Close unloads it: a pay cell still
    // being typed goes with them.
    for (QPushButton* b : {Command3, Command4})
        bind::DataGrid::markDropsTyping(b);
    connect(Command4, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(GrdDataGrid, &bind::DataGrid::click, this, [this] { ShowTaxableIncome(); });
    connect(GrdDataGrid, &bind::DataGrid::afterDelete, this, [this] { showEmployee(); });
    // Stepping past the first or the last employee beeps three times: the
    // employees, their net totals and their gross totals are three row sets
    // to this window's users, each stepping past its end (the record
    // window's own beep is the first).
    for (QPushButton* step : {cmdNext, cmdPrevious})
        connect(step, &QPushButton::clicked, this, [this] { beepPastEnd(); });
}

void frmPayroll::layoutStrips()
{
    // The record strips stay hidden; the moves stand at the top left.
}

void frmPayroll::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    if (m_navy)
        m_navy->setGeometry(0, 0, width(), tw(270));
    if (GrdDataGrid) {
        GrdDataGrid->setGeometry(0, tw(kGridTop), width(), std::max(tw(600), height() - tw(kGridTop)));
        Command6->setGeometry(tw(30), tw(4228), tw(300), tw(195));
        Command6->raise();
    }
}

// ---------------------------------------------------------------- load, activation

bool frmPayroll::openRecordset(QString* error)
{
    if (!db->openWorkingDatabase()) {
        *error = db->lastError();
        return false;
    }
    if (openHistory(history::employeesQuery(), {}, false, {}, error)) {
        // The pick lists the employees just read: every one, in the table's
        // order, the rows the names query would give again.
        m_employeeList = adoPrimaryRS.get();
        return true;
    }
    // Without the employees the pick still lists their names.
    m_ownEmployeeList = std::make_unique<data::Recordset>();
    if (m_ownEmployeeList->open(*db, history::employeeNamesQuery()))
        m_employeeList = m_ownEmployeeList.get();
    return false;
}

bool frmPayroll::openHistory(const QString& employeesSql, const QVariantList& employeeParams, bool inRange,
                             const QVariantList& payParams, QString* error)
{
    if (!db->isOpen() && !db->openWorkingDatabase()) {
        *error = db->lastError();
        return false;
    }
    auto rs = std::make_unique<data::Recordset>();
    if (!rs->open(*db, employeesSql, employeeParams)) {
        *error = rs->lastError();
        return false;
    }
    data::Recordset* pays = rs->addChild(QStringLiteral("ChildCMD"), history::payRowsQuery(inRange),
                                         QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID"));
    if (!pays || (inRange && !pays->requery(payParams))) {
        *error = pays ? pays->lastError() : rs->lastError();
        return false;
    }
    // Every pay cell takes typing; the database refuses a number of its own.
    pays->setAutoNumbersReadOnly(false);
    // A pay row changed in the grid is stored past the pay rows' own rules
    // (a refusal is said and the row stays with what was typed), whoever
    // leaves it; once stored, the totals follow it.
    connect(pays, &data::Recordset::rowChanged, this, [this, pays](int row) {
        if (pays == payRows() && pays->editStateAt(row) == data::EditState::None)
            SumGrid();
    });
    // The new rows replace the shown ones only now that all of them opened.
    if (GrdDataGrid)
        GrdDataGrid->unbind();
    binder().setRecordset(rs.get());
    std::swap(adoPrimaryRS, rs);
    // The rows shown now are left past the window's checks, as those read at
    // opening are.
    watchRows();
    if (GrdDataGrid)
        GrdDataGrid->setDataSource(pays);
    if (rs.get() == m_employeeList) {
        // The employees read at opening stay the pick's list, no longer the
        // window's rows.
        disconnect(rs.get(), nullptr, this, nullptr);
        bind::setLeaveCheck(rs.get(), {});
        m_ownEmployeeList = std::move(rs);
    }
    return true;
}

void frmPayroll::onLoad()
{
    patterns::openMaximised(this);
    RecordForm::onLoad();
    GrdDataGrid->setDataSource(payRows());
    picker->setUp(m_employeeList, QStringLiteral("LastName"), QStringLiteral("EmployeeID"));
    // The totals are there from the start, also before the first activation.
    showEmployee();
}

void frmPayroll::onUnload()
{
    GrdDataGrid->unbind();
    DataCombo1->setRowSource(nullptr, QString());
    RecordForm::onUnload();
}

void frmPayroll::onActivate()
{
    showEmployeeAtLastShownPay();
}

// ---------------------------------------------------------------- totals

void frmPayroll::showEmployee()
{
    // Taxable Income of the row a move lands on (the employee's first pay),
    // then the sums, which leave the grid on the last row it displays.
    ShowTaxableIncome();
    SumGrid();
    GrdDataGrid->toLastDisplayedRow();
}

void frmPayroll::showEmployeeAtLastShownPay()
{
    SumGrid();
    GrdDataGrid->toLastDisplayedRow();
    ShowTaxableIncome();
}

void frmPayroll::SumGrid()
{
    data::Recordset* rows = payRows();
    const history::PayTotals totals = rows ? history::payTotals(*rows) : history::PayTotals{};
    for (const SumBox& s : kSums)
        Txtfields[s.box]->setText(text::formatCurrency(totals.*(s.total)));
    // The gross and net totals show nothing for an employee without pay rows.
    DataGrid2->setText(totals.rows > 0 ? moneyText(totals.gross) : QString());
    DataGrid1->setText(totals.rows > 0 ? moneyText(totals.net) : QString());
}

void frmPayroll::ShowTaxableIncome()
{
    data::Recordset* rows = payRows();
    const std::optional<Currency> income = rows ? history::taxableIncome(*rows) : std::nullopt;
    Txtfields[11]->setText(income ? text::formatCurrency(*income) : QString());
}

// ---------------------------------------------------------------- moves

bool frmPayroll::keyMap(int key, Qt::KeyboardModifiers mods)
{
    m_stayedOnEnd = false;
    const bool acted = RecordForm::keyMap(key, mods);
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (acted && !ctrlAlone(mods))
            beepPastEnd();
        break;
    default: break;
    }
    return acted;
}

void frmPayroll::beepPastEnd()
{
    // A step to the next or previous employee that stayed on the end row
    // stepped past it, and the record window beeped once.
    if (std::exchange(m_stayedOnEnd, false)) {
        ui::beep();
        ui::beep();
    }
}

bool frmPayroll::beforeMove()
{
    m_stayedOnEnd = false;
    m_rowBeforeMove = adoPrimaryRS->hasCurrent() ? adoPrimaryRS->currentIndex() : -1;
    // The employee being left keeps the identifier as shown in its text twin.
    if (adoPrimaryRS->hasCurrent() && Txtfields[35]->text() != Txtfields[7]->text())
        Txtfields[35]->setText(Txtfields[7]->text());
    Text1->clear();
    return true;
}

void frmPayroll::afterMove()
{
    const int row = adoPrimaryRS->hasCurrent() ? adoPrimaryRS->currentIndex() : -1;
    m_stayedOnEnd = row >= 0 && row == m_rowBeforeMove && (row == 0 || row == adoPrimaryRS->recordCount() - 1);
    showEmployee();
}

bool frmPayroll::moveToEmployee(const QVariant& employeeId)
{
    data::Recordset* rs = adoPrimaryRS.get();
    const int col = rs->columnIndex(QStringLiteral("EmployeeID"));
    if (col < 0 || employeeId.isNull())
        return false;
    const qint64 id = employeeId.toLongLong();
    for (int i = 0; i < rs->recordCount(); ++i)
        if (!rs->valueAt(i, col).isNull() && rs->valueAt(i, col).toLongLong() == id)
            return rs->moveTo(i);
    return false;
}

// ---------------------------------------------------------------- actions

void frmPayroll::pickEmployee()
{
    if (!m_employeeList || !m_employeeList->hasCurrent() || DataCombo1->selectedItem() == data::kNoBookmark)
        return;
    const QVariant id = m_employeeList->value(QStringLiteral("EmployeeID"));
    // The picked employee by its key. While the list is the window's own rows
    // the pick has already moved there. One that a Find left out brings every
    // employee back, as the window opened.
    if (m_employeeList != adoPrimaryRS.get() && !moveToEmployee(id)) {
        // The rows read again replace the shown ones: the pay row being left
        // passes its checks first, or nothing is read.
        if (!readyToLeaveRecord())
            return;
        QString error;
        if (openHistory(history::employeesQuery(), {}, false, {}, &error))
            moveToEmployee(id);
        else
            ReportError(error);
    }
    showEmployeeAtLastShownPay();
}

void frmPayroll::findByDates()
{
    if (Txtfields[48]->text().isEmpty() || Txtfields[49]->text().isEmpty()) {
        ui::msgBox(kDatesMissing, ui::Buttons::Ok, ui::Icon::Information, appName());
        return;
    }
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        ui::msgBox(QStringLiteral("Please select a employee first"), ui::Buttons::Ok, ui::Icon::Information,
                   QStringLiteral("Statement"));
        return;
    }
    const std::optional<patterns::DateRange> range =
        patterns::readDateRange({{Txtfields[48], QStringLiteral("from-date")},
                                 {Txtfields[49], QStringLiteral("to-date")},
                                 kDatesMissing});
    if (!range)
        return;
    if (!readyToLeaveRecord())
        return;
    QString error;
    if (!openHistory(history::employeesByNameQuery(), {name}, true, data::dayRange(range->first, range->last),
                     &error)) {
        ReportError(error);
        return;
    }
    showEmployee();
}

void frmPayroll::findById()
{
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    if (m_findId.run(adoPrimaryRS.get(), m_findBookmark, hooks))
        showEmployee();
}

void frmPayroll::clearDates()
{
    Txtfields[48]->clear();
    Txtfields[49]->clear();
}

void frmPayroll::deletePayPeriod()
{
    if (patterns::deleteGridRow(GrdDataGrid, m_deletePay))
        showEmployee();
}

void frmPayroll::addPay()
{
    // Payroll entry reads the tax settings window, loaded hidden.
    if (Form* pp = Forms::load(QStringLiteral("PP")))
        pp->hide();
    Forms::show(QStringLiteral("frmPayroll2"));
    if (Form* pp = Forms::find(QStringLiteral("PP")))
        pp->hide();
    unloadMe();
}

void frmPayroll::setTaxes()
{
    Forms::show(QStringLiteral("PP"));
}

void frmPayroll::reportDates()
{
    Forms::show<PayrollByDate>();
}

VH_REGISTER_FORM(frmPayroll);

} // namespace vh::payroll
