#include "receivables/frmreceive1.h"

#include "common/forms/CloseReceivables.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/patterns/GoToKey.h"
#include "common/procs/Procs.h"
#include "common/text/Characters.h"
#include "common/text/CurOrZero.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "orders/rules/CheckoutTotals.h"
#include "receivables/FrmReceive.h"
#include "receivables/parts/Invoice.h"
#include "receivables/rules/Balance.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <span>
#include <utility>

namespace vh::receivables {

namespace {

const QString kOrderQuery = QStringLiteral("Select * from Orders Order by CustomerID");
// Each line's totals by the orders' own rule (LineTotal): exact, to the cent.
const QString kLinesQuery = QStringLiteral(
    "select OrderID,ProductID,ProductName,Quantity,UnitPrice,SalesPrice,WholesalePrice,Discount,"
    "LineTotal(SalesPrice,Quantity,Discount) as Retail_Totals,"
    "LineTotal(WholesalePrice,Quantity,Discount) as Wholesale_Totals from OrderDetails");
const QString kNotFound = QStringLiteral("Could not find the customers order. ");
const QString kDayDate = QStringLiteral("M/dd/yy");

// The right-hand column (buttons, memo, the order's lines) in twips: inside the
// 10,100 twips the receivables windows are laid out in, so that it shows whole
// on an 800 x 600 screen.
constexpr int kRight = 7200, kRightWidth = 2750, kButtonStep = 950;

// The six amount boxes in the order they are written back.
struct AmountBox {
    int box;
    Currency ReceivableAmounts::*amount;
};
using Box = frmreceive1::Box;
constexpr AmountBox kAmounts[] = {
    {Box::LateCharges, &ReceivableAmounts::lateCharges}, {Box::PaidOnAccount, &ReceivableAmounts::paidOnAccount},
    {Box::AllTotal, &ReceivableAmounts::allTotal},       {Box::Paid1, &ReceivableAmounts::paid1},
    {Box::Paid2, &ReceivableAmounts::paid2},             {Box::Paid3, &ReceivableAmounts::paid3},
};

// The flag labels: index, the design's caption, the caption a check sets.
struct FlagLabel {
    int index;
    const char* design;
    const char* set;
    bool ReceivableFlags::*flag;
};
const FlagLabel kOverdue[] = {
    {4, "30 + Days overdue!", "30+ days overdue!", &ReceivableFlags::overdue30},
    {6, "60 + Days overdue !", "60+ days overdue!", &ReceivableFlags::overdue60},
    {5, "90 + Days overdue !", "90+ days overdue!", &ReceivableFlags::overdue90},
};
const FlagLabel kReminders[] = {
    {1, "It's 30 + Days !", "30 Day Reminder!", &ReceivableFlags::reminder30},
    {2, "It's 60 + Days!", "60 Day Reminder!", &ReceivableFlags::reminder60},
    {3, "It's 90 + Days!", "90 Day Reminder!", &ReceivableFlags::reminder90},
};

QDate storedDate(const data::Recordset& rs, const char* column)
{
    const QVariant v = rs.value(QLatin1String(column));
    return v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}


} // namespace

frmreceive1::frmreceive1()
    : txtfields(txtFields),
      m_findOrder(QStringLiteral("OrderID1"), QStringLiteral("Enter an Order ID Number # "), kNotFound),
      m_maximised(this)
{
    setWindowTitle(QStringLiteral("Receivables"));
    setQuery(kOrderQuery);
    variant.childRows = patterns::ChildRows{kLinesQuery, QStringLiteral("OrderID"), QStringLiteral("OrderID")};
    adoPrimaryRS->declareKind(QStringLiteral("Retail_Totals"), data::ColumnKind::Currency);
    adoPrimaryRS->declareKind(QStringLiteral("Wholesale_Totals"), data::ColumnKind::Currency);
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.browseSwitch = patterns::BrowseSwitch::None;
    variant.refresh = patterns::RefreshKind::Nothing;
    // A move that cannot go (over no orders) says nothing.
    variant.silentMoves = true;

    using text::formats::money;
    const QString real = QStringLiteral("Real");
    addFields({
        {.index = CreditCard, .column = "CreditCard", .locked = true, .multiLine = true},
        {.index = CustomerID, .column = "CustomerID", .locked = true},
        {.index = OrderID, .column = "OrderID"},
        {.index = ShipName, .column = "ShipName", .locked = true},
        {.index = TodaysDate, .column = "TodaysDate", .format = text::formats::shortDate},
        {.index = AllTotal, .column = "AllTotal", .format = money, .numeric = real},
        {.index = OrderDate, .column = "OrderDate", .format = kDayDate, .locked = true},
        {.index = LateCharges, .column = "LateCharges", .format = money, .numeric = real},
        {.index = PaidOnAccount, .column = "PaidOnAccount", .format = money, .numeric = real},
        {.index = Paid1, .column = "Paid1", .format = money, .numeric = real},
        {.index = Paid2, .column = "Paid2", .format = money, .numeric = real},
        {.index = Paid3, .column = "Paid3", .format = money, .numeric = real},
        {.index = Date1, .column = "Date1", .format = kDayDate},
        {.index = Date2, .column = "Date2", .format = kDayDate},
        {.index = Date3, .column = "Date3", .format = kDayDate},
        {.index = BalanceOwed, .column = "BalanceOwed", .format = money, .locked = true},
        {.index = Memo, .column = "Memo", .maxLength = 255, .multiLine = true, .scrollBars = bind::ScrollBars::Vertical},
        {.index = OrderID1, .column = "OrderID1"},
        {.index = Terms, .column = "Terms", .format = text::formats::checkBoxValue, .locked = true},
        {.index = TermsText, .locked = true},
        {.index = Days30, .locked = true},
        {.index = Days60, .locked = true},
        {.index = Days90, .locked = true},
        {.index = LastOrder},
    });
    buildWindow();
}

frmreceive1::~frmreceive1()
{
    if (DataGrid1)
        DataGrid1->unbind();
}

// ---------------------------------------------------------------- layout

void frmreceive1::buildWindow()
{
    setSizeTwips(11880, 7860);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    setPalette(ground);

    Label1.resize(7);
    Label1[0] = new QLabel(QStringLiteral("Accounts receiveables details"), this);
    Label1[0]->setObjectName(QStringLiteral("Label1(0)"));
    Label1[0]->setFont(boldFont(14));
    Label1[0]->setAlignment(Qt::AlignCenter);
    Label1[0]->setAutoFillBackground(true);
    QPalette band = Label1[0]->palette();
    band.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    band.setColor(QPalette::WindowText, Qt::white);
    Label1[0]->setPalette(band);

    // Captions at the left, boxes beside them; one row per part of the receivable.
    constexpr int kCaptionLeft = 120, kCaptionWidth = 2200, kBoxLeft = 2400, kBoxWidth = 1500, kStep = 400;
    auto row = [&](int r) { return 600 + r * kStep; };
    auto caption = [&](QLabel* l, int r) {
        l->setFont(boldFont(8.25));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(l, kCaptionLeft, row(r), kCaptionWidth, 285);
    };
    // The captions by their design numbers (the invoice prints them).
    const struct {
        int label, r;
        const char* text;
    } captions[] = {
        {0, 0, "CustomerID:"},      {12, 1, "CustomerName:"},     {14, 2, "Today's Date:"},
        {1, 4, "Starting Balance"}, {3, 5, "Terms?"},             {13, 6, "Invoice Date:"},
        {15, 7, "Late /Other Charges:"}, {5, 8, "DownPayment:"}, {7, 9, "Terms: 30/60/90"},
        {6, 12, "Balance On Order:"},
    };
    for (const auto& c : captions) {
        auto* l = new QLabel(QLatin1String(c.text), this);
        l->setObjectName(QStringLiteral("lblLabels(%1)").arg(c.label));
        lblLabels[c.label] = l;
        caption(l, c.r);
    }
    lblCreditCard = new QLabel(QStringLiteral("Credit Card this Order:"), this);
    lblCreditCard->setObjectName(QStringLiteral("lblCreditCard"));
    caption(lblCreditCard, 3);
    const struct {
        int box, r, column, width;
    } boxes[] = {
        {CustomerID, 0, 0, kBoxWidth},  {ShipName, 1, 0, 2 * kBoxWidth + 100},
        {TodaysDate, 2, 0, kBoxWidth},  {CreditCard, 3, 0, 2 * kBoxWidth + 100},
        {AllTotal, 4, 0, kBoxWidth},    {TermsText, 5, 0, kBoxWidth},    {OrderDate, 6, 0, kBoxWidth},
        {LateCharges, 7, 0, kBoxWidth}, {PaidOnAccount, 8, 0, kBoxWidth}, {Date1, 10, 0, kBoxWidth},
        {Date2, 10, 1, kBoxWidth},      {Date3, 10, 2, kBoxWidth},       {Paid1, 11, 0, kBoxWidth},
        {Paid2, 11, 1, kBoxWidth},      {Paid3, 11, 2, kBoxWidth},       {BalanceOwed, 12, 0, kBoxWidth},
    };
    for (const auto& b : boxes)
        place(fieldBox(b.box), kBoxLeft + b.column * (kBoxWidth + 100), row(b.r), b.width, 285);
    txtfields[OrderID]->setFont(boldFont(12));
    place(txtfields[OrderID], kBoxLeft + kBoxWidth + 100, row(0) - 60, kBoxWidth, 405);

    QPalette red = txtfields[BalanceOwed]->palette();
    red.setColor(QPalette::Text, Qt::red);
    txtfields[BalanceOwed]->setPalette(red);
    txtfields[TermsText]->setPalette(red);

    // The terms row: a check box and its fixed number, three times.
    Chkfields.resize(4);
    const struct {
        int check, box;
    } ticks[] = {{3, Days30}, {2, Days60}, {1, Days90}};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("Chkfields(%1)").arg(ticks[i].check));
        Chkfields[ticks[i].check] = c;
        const int left = kBoxLeft + i * (kBoxWidth + 100);
        place(c, left, row(9), 300, 285);
        place(txtfields[ticks[i].box], left + 330, row(9), 600, 285);
        txtfields[ticks[i].box]->setAlignment(Qt::AlignCenter);
        txtfields[ticks[i].box]->setAccessibleName(QStringLiteral("%1 Days").arg(30 * (i + 1)));
        c->setAccessibleName(QStringLiteral("Terms %1 Days").arg(30 * (i + 1)));
    }
    Label4 = new QLabel(QStringLiteral("Dates Paid on accn't"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    caption(Label4, 10);
    Label2 = new QLabel(QStringLiteral("Paid On account:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    caption(Label2, 11);
    // A caption is the first box's on its row; the terms row's is the row's.
    const auto tie = [&](QLabel* l, int r) {
        for (const auto& b : boxes)
            if (b.r == r && b.column == 0)
                l->setBuddy(fieldBox(b.box));
    };
    for (const auto& c : captions)
        tie(lblLabels[c.label], c.r);
    tie(lblCreditCard, 3);
    tie(Label4, 10);
    tie(Label2, 11);

    // The hidden ones: the order number last taken, the text key, Terms, and
    // the load date behind box 9.
    for (int i : {LastOrder, OrderID1, Terms})
        txtfields[i]->hide();
    lblLabels[4] = new QLabel(this); // the load date, behind box 9
    lblLabels[4]->setObjectName(QStringLiteral("lblLabels(4)"));
    lblLabels[4]->hide();

    // Buttons and the memo at the right.
    Command4 = new QPushButton(QStringLiteral("Compute"), this);
    Command6 = new QPushButton(QStringLiteral("Invoice "), this);
    Command2 = new QPushButton(QStringLiteral("Post"), this);
    Command1 = new QPushButton(this);
    Command1->setIcon(icons::icon(QStringLiteral("find"), 24));
    Command1->setIconSize(QSize(24, 24));
    Command1->setToolTip(QStringLiteral("Find By OrderID"));
    const struct {
        QPushButton* b;
        const char* name;
        int left;
    } buttons[] = {{Command4, "Command4", kRight},
                   {Command6, "Command6", kRight + kButtonStep},
                   {Command2, "Command2", kRight + 2 * kButtonStep}};
    for (const auto& b : buttons) {
        b.b->setObjectName(QLatin1String(b.name));
        place(b.b, b.left, row(0) - 60, kButtonStep - 100, 405);
    }
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, kBoxLeft + 2 * (kBoxWidth + 100), row(0) - 60, 600, 405);

    lblNotes = new QLabel(QStringLiteral("Notes"), this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    lblNotes->setFont(boldFont(10));
    lblNotes->setFrameShape(QFrame::Panel);
    lblNotes->setFrameShadow(QFrame::Raised);
    lblNotes->setAlignment(Qt::AlignCenter);
    place(lblNotes, kRight, row(1) + 60, 900, 285);
    memoFields[Memo]->setToolTip(QStringLiteral("Type in Memo"));
    place(memoFields[Memo], kRight, row(2), kRightWidth, 1485);
    lblNotes->setBuddy(memoFields[Memo]);

    // The flags: hidden, overdue ones above the reminders.
    for (const auto* list : {kOverdue, kReminders})
        for (int i = 0; i < 3; ++i) {
            const FlagLabel& f = list[i];
            auto* l = new QLabel(QLatin1String(f.design), this);
            l->setObjectName(QStringLiteral("Label1(%1)").arg(f.index));
            l->hide();
            Label1[f.index] = l;
            place(l, kRight, row(6 + i + (list == kReminders ? 3 : 0)), 2400, 285);
        }

    lblGrid = new QLabel(QStringLiteral("Products On this Order"), this);
    lblGrid->setFont(boldFont(8.25));
    place(lblGrid, kRight, row(6), kRightWidth, 285);
    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    lblGrid->setBuddy(DataGrid1);
    DataGrid1->setAllowUpdate(false);
    DataGrid1->setAllowAddNew(false);
    using text::formats::currency;
    DataGrid1->setColumns({
        {.name = QStringLiteral("ProductName"), .widthTwips = 3500},
        {.name = QStringLiteral("UnitPrice"), .format = currency},
        {.name = QStringLiteral("SalesPrice"), .format = currency},
        {.name = QStringLiteral("WholesalePrice"), .format = currency},
        {.name = QStringLiteral("Retail_Totals"), .format = currency},
        {.name = QStringLiteral("Wholesale_Totals"), .format = currency},
    });

    // The strip holds Edit over Cancel, then Save and Close; there is no
    // Refresh. Cancel, under Edit, is reached by its access key Alt+C: Close
    // shows its "C" but leaves the key to Cancel.
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdRefresh})
        b->hide();
    place(cmdEdit, 59, 0, 1095, 300);
    place(cmdCancel, 59, 0, 1095, 300);
    cmdCancel->show();
    cmdCancel->stackUnder(cmdEdit);
    place(cmdUpdate, 1213, 0, 1095, 300);
    cmdUpdate->show();
    place(cmdClose, 2367, 0, 1095, 300);
    cmdClose->setShortcut(QKeySequence());
    lblStatus->resize(0, lblStatus->height());

    connect(Command4, &QPushButton::clicked, this, [this] { compute(); });
    connect(Command2, &QPushButton::clicked, this, [this] { post(); });
    connect(Command6, &QPushButton::clicked, this, [this] { printInvoice(); });
    connect(Command1, &QPushButton::clicked, this, [this] { findByOrderId(); });
}

void frmreceive1::layoutStrips()
{
    RecordForm::layoutStrips();
    if (!picStatBox)
        return;
    // The move buttons close up: the status has no width here.
    place(cmdNext, 690, 0, 345, 300);
    place(cmdLast, 1035, 0, 345, 300);
}

void frmreceive1::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    if (Label1.value(0))
        Label1[0]->setGeometry(0, 0, width(), tw(480));
    // The lines grid fills the rest of the right-hand side down to the strips.
    if (DataGrid1 && picButtons) {
        const int top = tw(600 + 7 * 400);
        const int left = lblGrid->x();
        DataGrid1->setGeometry(left, top, std::max(tw(kRightWidth), width() - left - tw(120)),
                               std::max(tw(1500), picButtons->y() - top - tw(120)));
    }
    m_maximised.resized();
}

void frmreceive1::showEvent(QShowEvent* e)
{
    RecordForm::showEvent(e);
    m_maximised.shown();
}

// ---------------------------------------------------------------- load

bool frmreceive1::connectionOpened(QString* error)
{
    // The lines' totals are the orders' own (LineTotal).
    if (!orders::registerLineTotal(*db)) {
        *error = db->lastError();
        return false;
    }
    return true;
}

void frmreceive1::onLoad()
{
    m_maximised.load();
    lblLabels[4]->setText(text::format(QDate::currentDate(), text::formats::shortDate));
    txtfields[Days30]->setText(QStringLiteral("30"));
    txtfields[Days60]->setText(QStringLiteral("60"));
    txtfields[Days90]->setText(QStringLiteral("90"));
    // A database that cannot be opened is reported; the window stays, empty.
    RecordForm::onLoad();
    const struct {
        int check;
        const char* column;
    } ticks[] = {{3, "Thirty"}, {2, "Sixty"}, {1, "Ninety"}};
    for (const auto& t : ticks)
        binder().bind(Chkfields[t.check], QLatin1String(t.column));
    binder().refresh();
    if (adoPrimaryRS->isOpen())
        DataGrid1->setDataSource(adoPrimaryRS->child(QStringLiteral("ChildCMD")));
    runFlags();
    // The first activation follows the load at once (a first child window of
    // the main window is already the active one when it shows).
    onActivate();
}

void frmreceive1::onUnload()
{
    // Leaving stores what the window shows; a refusal is reported.
    if (adoPrimaryRS && adoPrimaryRS->isOpen())
        saveRecord();
    if (DataGrid1)
        DataGrid1->unbind();
    RecordForm::onUnload();
}

bool frmreceive1::onQueryUnload()
{
    // The close box keeps the window when what it shows cannot be stored.
    return !adoPrimaryRS->isOpen() || saveRecord();
}

void frmreceive1::onActivate()
{
    // Made active again while it opens the accounts receivable window: the
    // activation under way goes on.
    if (m_reopening)
        return;
    // A closed accounts receivable window is opened again, its selection read,
    // as soon as the step that made this window active is over: a close list
    // may be unloading this window as well, and then nothing is opened.
    if (!Forms::find(FrmReceive::staticFormName()))
        QTimer::singleShot(0, this, [this] { reopenReceivables(); });
    activationSteps();
}

void frmreceive1::activationSteps()
{
    goToSelectedReceivable();
    txtfields[TodaysDate]->setText(loadDate());
    runFlags();
    RecomputeBalance();
    runFlags();
    ShowTermsText();
}

QString frmreceive1::loadDate() const { return lblLabels[4]->text(); }

// ---------------------------------------------------------------- balance, flags, terms

std::optional<ReceivableAmounts> frmreceive1::typedAmounts(UnreadableAmount* unreadable) const
{
    return readReceivableAmounts({txtfields[LateCharges]->text(), txtfields[PaidOnAccount]->text(),
                                  txtfields[AllTotal]->text(), txtfields[Paid1]->text(), txtfields[Paid2]->text(),
                                  txtfields[Paid3]->text()},
                                 unreadable);
}

bool frmreceive1::amountsReadable(const QString& notDone)
{
    UnreadableAmount bad;
    if (!typedAmounts(&bad)) {
        ui::msgBox(QStringLiteral("\"%1\" does not hold an amount (\"%2\"). Correct it or clear it; %3.")
                       .arg(bad.name, text::typedPiece(bad.text), notDone),
                   ui::Buttons::Ok, ui::Icon::None, QString());
        return false;
    }
    if (balanceOfBoxes().isOutOfRange()) {
        ui::msgBox(text::outOfRangeMessage(QStringLiteral("The balance on order"), notDone), ui::Buttons::Ok,
                   ui::Icon::None, QString());
        return false;
    }
    return true;
}

Currency frmreceive1::balanceOfBoxes() const
{
    // What is stored is what the boxes show: whole cents.
    const auto typed = typedAmounts();
    return typed ? balanceOwedInCents(*typed) : Currency::outOfRange();
}

bool frmreceive1::RecomputeBalance()
{
    const auto typed = typedAmounts();
    if (!typed)
        return false;
    const Currency balance = balanceOwedInCents(*typed);
    if (balance.isOutOfRange())
        return false;
    txtfields[BalanceOwed]->setText(text::formatCurrency(balance));
    const ReceivableAmounts shown = amountsInCents(*typed);
    for (const AmountBox& a : kAmounts)
        txtfields[a.box]->setText(text::formatCurrency(shown.*a.amount));
    return true;
}

FlagInputs frmreceive1::flagInputs() const
{
    FlagInputs in;
    const data::Recordset& rs = *adoPrimaryRS;
    if (!rs.hasCurrent())
        return in;
    in.datePaid = storedDate(rs, "DatePaid");
    in.date1 = storedDate(rs, "Date1");
    in.date2 = storedDate(rs, "Date2");
    in.date3 = storedDate(rs, "Date3");
    in.todaysDate = storedDate(rs, "TodaysDate");
    in.thirty = Chkfields[3]->isChecked();
    in.sixty = Chkfields[2]->isChecked();
    in.ninety = Chkfields[1]->isChecked();
    return in;
}

void frmreceive1::runFlags()
{
    const ReceivableFlags f = receivableFlags(flagInputs());
    for (const auto& labels : {std::span(kOverdue), std::span(kReminders)})
        for (const FlagLabel& l : labels)
            Label1[l.index]->setText(f.*l.flag ? QLatin1String(l.set) : QString());
}

void frmreceive1::ShowTermsText()
{
    if (!adoPrimaryRS->hasCurrent())
        return;
    const QVariant terms = adoPrimaryRS->value(QStringLiteral("Terms"));
    if (!terms.isNull())
        txtfields[TermsText]->setText(terms.toBool() ? QStringLiteral("YES") : QStringLiteral("No"));
}

// ---------------------------------------------------------------- going to an order

void frmreceive1::reopenReceivables()
{
    if (isUnloading() || Forms::find(FrmReceive::staticFormName()))
        return;
    {
        // It is shown, and this window, the one the person came to, stays in front.
        const QScopedValueRollback reopening(m_reopening, true);
        Forms::showForm(&Forms::get<FrmReceive>());
        if (isUnloading())
            return;
        Forms::showForm(this);
    }
    // The steps, not another activation: an accounts receivable window that
    // did not stay open is not opened again until the next activation.
    if (!isUnloading())
        activationSteps();
}

void frmreceive1::goToSelectedReceivable()
{
    if (auto* ar = static_cast<FrmReceive*>(Forms::find(FrmReceive::staticFormName())))
        if (const auto selected = ar->SelectedReceivable())
            txtfields[LastOrder]->setText(QString::number(*selected));
    const QString text = txtfields[LastOrder]->text().trimmed();
    bool isNumber = false;
    const qint64 key = text.toLongLong(&isNumber);
    data::Recordset* rs = adoPrimaryRS.get();
    if (text.isEmpty() || !rs->isOpen())
        return;
    if (isNumber && rs->hasCurrent() && rs->value(QStringLiteral("OrderID")).toLongLong() == key)
        return; // already there
    // The row being left keeps what was typed into it: in edit mode it is
    // saved first, with Save's checks, as before the find; a refusal is said
    // and the window stays on it.
    if (!readyToLeaveRecord())
        return;
    FindBookmark.save(*rs);
    if (!isNumber || !patterns::goToKey(*rs, QStringLiteral("OrderID"), key)) {
        ui::msgBox(kNotFound + text::typedPiece(text), ui::Buttons::Ok, ui::Icon::None, QString());
        FindBookmark.restore(*rs);
    }
}

void frmreceive1::findByOrderId()
{
    patterns::FindHooks hooks{[this] { return readyToLeaveRecord(); }, [this] { showPosition(); }};
    m_findOrder.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

// ---------------------------------------------------------------- actions

void frmreceive1::compute()
{
    // A balance beyond money's range is said; an amount that is no amount
    // leaves every box as it is.
    if (typedAmounts() && balanceOfBoxes().isOutOfRange())
        ui::msgBox(text::outOfRangeMessage(QStringLiteral("The balance on order"), QStringLiteral("it was not computed")),
                   ui::Buttons::Ok, ui::Icon::None, QString());
    RecomputeBalance();
    runFlags();
}

void frmreceive1::printInvoice()
{
    // The invoice shows the amounts and the balance the order is stored with:
    // they are recomputed, as Compute does, before the lines are printed. An
    // amount that cannot be read is said, and nothing is printed.
    if (!amountsReadable(QStringLiteral("nothing was printed")))
        return;
    print::printPlainDocument(CommonDialog1, [this](print::Printer& out) {
        compute();
        receivables::printInvoice(out, invoiceOf(*this));
    });
}

void frmreceive1::post() { Forms::show(QStringLiteral("frmPostReceivables")); }

bool frmreceive1::beforeSave()
{
    cmdEdit->setEnabled(true);
    if (!adoPrimaryRS->hasCurrent())
        return true; // nothing to store
    // The ship name is not asked for: its box is locked here, so an order
    // stored without one could otherwise never be saved or closed.
    if (!amountsReadable(QStringLiteral("nothing was saved")))
        return false;
    RecomputeBalance();
    runFlags();
    return true;
}

bool frmreceive1::beforeMove()
{
    txtfields[Days30]->setText(QStringLiteral("30"));
    txtfields[Days60]->setText(QStringLiteral("60"));
    txtfields[Days90]->setText(QStringLiteral("90"));
    if (adoPrimaryRS->hasCurrent())
        txtfields[TodaysDate]->setText(loadDate());
    return true;
}

void frmreceive1::afterMove()
{
    RecomputeBalance();
    runFlags();
    ShowTermsText();
}

void frmreceive1::SetBrowseButtons(bool browse)
{
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setEnabled(browse);
}

void frmreceive1::afterEdit() { cmdEdit->setEnabled(false); }

void frmreceive1::saveRefused(const QString& description)
{
    // The way back after a refusal is Cancel: this window has no Refresh.
    m_saveRefused = true;
    QString said = description;
    said.replace(QLatin1String("Refresh to see the stored record"), QLatin1String("Cancel to see the stored record"));
    RecordForm::saveRefused(said);
}

void frmreceive1::afterCancel()
{
    // After a refused save (another window changed the order meanwhile) the
    // orders are read again, so the window shows them as stored and the
    // next save of the order does not meet the same refusal.
    if (std::exchange(m_saveRefused, false) && adoPrimaryRS->isOpen())
        adoPrimaryRS->requery();
}

void frmreceive1::closeWindow()
{
    // A refused save is reported and the window stays with what it shows.
    if (adoPrimaryRS->isOpen() && !saveRecord())
        return;
    unloadMe();
    CloseReceivables();
}

VH_REGISTER_FORM(frmreceive1);

} // namespace vh::receivables
