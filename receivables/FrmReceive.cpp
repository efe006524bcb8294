#include "receivables/FrmReceive.h"

#include "common/data/TableWrites.h"
#include "common/forms/Banner.h"

#include "common/forms/CloseReceivables.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/patterns/GoToKey.h"
#include "common/patterns/ReloadForm.h"
#include "common/report/ShowReport.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "receivables/DataReport4.h"
#include "receivables/parts/OrderMoneyColumns.h"
#include "receivables/rules/Balance.h"

#include <QFrame>

namespace vh::receivables {

namespace {

const QString kCustomerQuery = QStringLiteral("select *from Customers order by CustomerID");
const QString kOrderQuery = QStringLiteral(
    "select OrderID,OrderID1,CustomerID,ShipName,ShipAddress,ShipCity,ShipRegion,ShipPostalCode,ShipCountry,"
    "ShippedDate,OrderDate,Freight,WholesaleTotal,RetailTotal,SalesTaxCounty,SalesTaxCity,SalesTaxState,TaxTotal,"
    "SubTotal,AllTotal,BalanceOwed from Orders order by OrderID ");
const QString kOrderColumn = QStringLiteral("OrderID");

// Design sizes (twips).
constexpr int kWindowWidth = 11880;
constexpr int kWindowHeight = 7860;
constexpr int kGridTop = 2880;
// The band's buttons: the usual step from one left to the next, and the gap between two.
constexpr int kButtonStep = 1080;
constexpr int kButtonGap = 105;

// The order grid: the query's columns, headed by their names, the money
// columns in the "Currency" form.
bind::ColumnSpecs orderColumns()
{
    bind::ColumnSpecs columns = {
        {.name = QStringLiteral("CustomerID"), .widthTwips = 3500},
        {.name = QStringLiteral("ShipName"), .widthTwips = 3500},
    };
    addCurrencyColumns(columns, orderMoneyColumns() + QStringList{QStringLiteral("BalanceOwed")});
    return columns;
}

QFrame* panel(QWidget* parent, const QColor& colour)
{
    auto* f = new QFrame(parent);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, colour);
    f->setPalette(p);
    return f;
}


} // namespace

FrmReceive::FrmReceive()
    : m_findBusiness(QStringLiteral("CompanyName"), QStringLiteral("Enter Business Name."),
                     QStringLiteral("Could not find the Business by Name. ")),
      m_maximised(this)
{
    setWindowTitle(QStringLiteral("Customers"));
    setQuery(kCustomerQuery);
    variant.childRows =
        patterns::ChildRows{kOrderQuery, QStringLiteral("CustomerID"), QStringLiteral("CustomerID")};
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.topMost = false;
    variant.browseSwitch = patterns::BrowseSwitch::None;

    addFields({
        {.index = CompanyName, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("Business Name:")},
        {.index = CustomerIDUnder, .column = QStringLiteral("CustomerID")},
        {.index = CustomerID, .column = QStringLiteral("CustomerID"), .caption = QStringLiteral("CustomerID:"), .grey = true},
        {.index = BeginningBalance,
         .column = QStringLiteral("Totals"),
         .caption = QStringLiteral("Beginning Balance "),
         .format = text::formats::money,
         .locked = true,
         .grey = true},
        {.index = CurrentBalance, .caption = QStringLiteral("Current Balance"), .locked = true, .grey = true},
    });
    buildWindow();
}

FrmReceive::~FrmReceive()
{
    if (GrdDatagrid)
        GrdDatagrid->unbind();
    if (DataCombo1)
        DataCombo1->setRowSource(nullptr, QString());
}

// ---------------------------------------------------------------- layout

void FrmReceive::buildWindow()
{
    setSizeTwips(kWindowWidth, kWindowHeight);
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    setPalette(ground);

    Label1 = bannerLabel(this, QStringLiteral("Current Accounts Receivables"), 12, QColor(0x00, 0x00, 0xc0));
    Label1->setObjectName(QStringLiteral("Label1"));

    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setAlignment(Qt::AlignCenter);
    lblDate->setFont(boldFont(8.25));

    QFrame* grey = panel(this, QColor(0xc0, 0xc0, 0xc0));
    place(grey, 0, 600, kWindowWidth, 2280);
    QFrame* blue = panel(this, QColor(0x00, 0x00, 0x80));
    QFrame* yellow = panel(this, QColor(0xff, 0xff, 0x80));
    place(yellow, 120, 2040, 4935, 720);

    // The captions above their boxes.
    const struct {
        int box;
        int left, top, width;
    } boxes[] = {
        {CompanyName, 120, 840, 3375},         {CustomerIDUnder, 3600, 840, 1575}, {CustomerID, 3600, 840, 1575},
        {BeginningBalance, 240, 2280, 2055}, {CurrentBalance, 2760, 2280, 2175},
    };
    for (const auto& b : boxes) {
        const int height = b.box == BeginningBalance || b.box == CurrentBalance ? 405 : 285;
        place(txtFields[b.box], b.left, b.top, b.width, height);
        if (QLabel* l = lblLabels.value(b.box)) {
            l->setFont(boldFont(8.25));
            place(l, b.left, b.top - 240, b.width, 240);
        }
    }
    QPalette darkRed = txtFields[BeginningBalance]->palette();
    darkRed.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
    for (int i : {BeginningBalance, CurrentBalance}) {
        txtFields[i]->setFont(boldFont(10));
        txtFields[i]->setPalette(darkRed);
    }
    txtFields[CurrentBalance]->setObjectName(QStringLiteral("txtFields(1)"));
    // Box 0 lies under box 13, in the same place.
    txtFields[CustomerIDUnder]->lower();
    grey->lower();
    // The panels lie under everything else.
    for (QFrame* f : {blue, yellow})
        f->stackUnder(txtFields[CompanyName]);

    Command7 = new QPushButton(this);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setIcon(icons::icon(QStringLiteral("find"), 24));
    Command7->setIconSize(QSize(24, 24));
    // The design gives the picture no caption or tooltip: named by what it does.
    Command7->setAccessibleName(QStringLiteral("Find by Business Name"));
    place(Command7, 5760, 630, 615, 495);

    lblSearch = new QLabel(QStringLiteral("Search Customers By name"), this);
    lblSearch->setFont(boldFont(8.25));
    place(lblSearch, 7440, 600, 3000, 240);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Search Text"));
    place(Text1, 7440, 1200, 2295, 285);
    DataCombo1 = new patterns::DataCombo(this);
    DataCombo1->setObjectName(QStringLiteral("DataCombo1"));
    lblSearch->setBuddy(DataCombo1);
    place(DataCombo1, 7440, 840, 2295, 315);

    struct Button {
        QPushButton** button;
        const char* name;
        QString caption;
        int left;
    };
    const Button buttons[] = {
        {&Command4, "Command4", QStringLiteral("Invoice All "), 120},
        {&Command5, "Command5", QStringLiteral("Invoice by Dates"), 1200},
        {&Command1, "Command1", QStringLiteral("Refresh"), 2280},
        {&Command2, "Command2", QStringLiteral("&Close"), 3360},
        {&Command8, "Command8", QStringLiteral("&Save"), 4320},
        {&Command9, "Command9", QStringLiteral("Details"), 5280},
        {&Command6, "Command6", QStringLiteral("Find Terms"), 6360},
    };
    // Left to right along the blue band, each up to the next one's left less a gap.
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const Button& b = buttons[i];
        auto* button = new QPushButton(b.caption, this);
        *b.button = button;
        button->setObjectName(QLatin1String(b.name));
        const int next = i + 1 < std::size(buttons) ? buttons[i + 1].left : b.left + kButtonStep;
        place(button, b.left, 1320, next - b.left - kButtonGap, 495);
    }
    place(blue, 0, 1200, 6255, 735);

    GrdDatagrid = new bind::DataGrid(this);
    GrdDatagrid->setObjectName(QStringLiteral("GrdDatagrid"));
    GrdDatagrid->setRecordSelectors(true);
    GrdDatagrid->setColumns(orderColumns());
    place(GrdDatagrid, 0, kGridTop, 10100, 4455);

    // The pattern's action strip cannot be used here; its status stays hidden.
    picButtons->hide();
    lblStatus->hide();

    connect(Command7, &QPushButton::clicked, this, [this] { findBusiness(); });
    connect(DataCombo1, &patterns::DataCombo::clicked, this, [this] { pickCustomer(); });
    connect(Command4, &QPushButton::clicked, this, [this] { invoiceAll(); });
    connect(Command5, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("frminvoicereport")); });
    // Refresh loads the window again and Close unloads it: a cell still
    // being typed goes with them.
    for (QPushButton* b : {Command1, Command2})
        bind::DataGrid::markDropsTyping(b);
    connect(Command1, &QPushButton::clicked, this, [this] { refreshWindow(); });
    connect(Command2, &QPushButton::clicked, this, [this] { closeReceivables(); });
    connect(Command8, &QPushButton::clicked, this, [this] { saveCustomer(); });
    connect(Command9, &QPushButton::clicked, this, [this] { showDetails(); });
    connect(Command6, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("Form8")); });
}

void FrmReceive::layoutStrips()
{
    // The move strip stands at the top left, over the header band.
    if (!picStatBox)
        return;
    place(picStatBox, 0, 0, 4 * 345, 300);
    place(cmdNext, 690, 0, 345, 300);
    place(cmdLast, 1035, 0, 345, 300);
    picStatBox->raise();
}

void FrmReceive::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    if (Label1) {
        Label1->setGeometry(0, 0, width(), tw(360));
        lblDate->setGeometry(0, tw(360), width(), tw(240));
    }
    m_maximised.resized();
}

void FrmReceive::showEvent(QShowEvent* e)
{
    RecordForm::showEvent(e);
    m_maximised.shown();
}

// ---------------------------------------------------------------- load

void FrmReceive::onLoad()
{
    m_maximised.load();
    lblDate->setText(QStringLiteral("Today's date....") + text::format(QDate::currentDate(), text::formats::shortDate));
    // A database that cannot be opened is reported; the window stays, empty.
    RecordForm::onLoad();
    DataCombo1->setRowSource(adoPrimaryRS.get(), QStringLiteral("CompanyName"), QStringLiteral("CustomerID"));
    bindOrders();
    // Orders stored by another window (the detail's payments, a checkout) show
    // in the grid and the balances at once, not only when this window is made
    // active again: it may stand in front without being the active one.
    connect(&data::TableWrites::instance(), &data::TableWrites::written, this, [this](const QSet<QString>& tables) {
        if (tables.contains(QStringLiteral("Orders")) && !isUnloading())
            followStoredOrders();
    });
    // The first activation follows the load at once (a first child window of
    // the main window is already the active one when it shows).
    onActivate();
}

void FrmReceive::onUnload()
{
    if (GrdDatagrid)
        GrdDatagrid->unbind();
    DataCombo1->setRowSource(nullptr, QString());
    RecordForm::onUnload();
}

void FrmReceive::onActivate()
{
    followStoredOrders();
    // Whichever order was clicked before, the one selected when the person
    // comes back is the last one the grid displays, as after a pick.
    toLastDisplayedOrder();
}

void FrmReceive::followStoredOrders()
{
    rereadOrders();
    // Balances summed over these very rows, which no one has written since,
    // stand as they are shown.
    const data::Recordset* orders = customerOrders();
    if (!orders || m_watchedOrders != orders || !m_sumsFresh || orders->hasPendingChanges() ||
        !orders->unchangedSinceRead())
        SumGrid();
    ZeroUnchangedBalance();
}

void FrmReceive::rereadOrders()
{
    // The detail window stores balances and payments: the orders and the two
    // balances show what is stored whenever this window is shown again, the
    // grid over the same stretch of rows. Rows with typed changes not yet
    // stored are left as they are, and so are rows no one has written since
    // they were read.
    data::Recordset* orders = customerOrders();
    if (!orders || orders->hasPendingChanges() || orders->unchangedSinceRead())
        return;
    const QVariant selected = orders->hasCurrent() ? orders->value(kOrderColumn) : QVariant();
    if (!orders->requery())
        return;
    if (!selected.isNull())
        patterns::goToKey(*orders, kOrderColumn, selected.toLongLong());
}

// ---------------------------------------------------------------- orders and sums

data::Recordset* FrmReceive::customerOrders() const
{
    return adoPrimaryRS && adoPrimaryRS->isOpen() ? adoPrimaryRS->child(QStringLiteral("ChildCMD")) : nullptr;
}

void FrmReceive::bindOrders() { GrdDatagrid->setDataSource(customerOrders()); }

void FrmReceive::SumGrid()
{
    const data::Recordset* orders = customerOrders();
    if (!orders || !adoPrimaryRS->hasCurrent())
        return;
    const CustomerBalances b = customerBalances(*orders);
    txtFields[BeginningBalance]->setText(text::formatCurrency(b.beginning));
    txtFields[CurrentBalance]->setText(text::formatCurrency(b.current));
    if (m_watchedOrders != orders) {
        const auto changed = [this] { m_sumsFresh = false; };
        connect(orders, &data::Recordset::rowsChanged, this, changed);
        connect(orders, &data::Recordset::rowChanged, this, changed);
        m_watchedOrders = orders;
    }
    m_sumsFresh = true;
}

std::optional<qint64> FrmReceive::SelectedReceivable() const
{
    const data::Recordset* orders = customerOrders();
    if (!orders || !orders->hasCurrent())
        return std::nullopt;
    const QVariant key = orders->value(kOrderColumn);
    if (key.isNull())
        return std::nullopt;
    return key.toLongLong();
}

void FrmReceive::ZeroUnchangedBalance()
{
    // A customer whose orders add up to nothing, owed or in all (one without
    // orders), shows "0" as the current balance. Equal sums of real money
    // show as they are: a customer who has paid nothing owes the whole total.
    const QString current = txtFields[CurrentBalance]->text();
    if (current == txtFields[BeginningBalance]->text() && text::parseCurrency(current) == Currency())
        txtFields[CurrentBalance]->setText(QStringLiteral("0"));
}

void FrmReceive::toLastDisplayedOrder()
{
    // The order selected is the last one the grid displays, until the person
    // clicks another.
    GrdDatagrid->toLastDisplayedRow();
}

void FrmReceive::afterMove()
{
    SumGrid();
    ZeroUnchangedBalance();
    toLastDisplayedOrder();
}

// ---------------------------------------------------------------- actions

void FrmReceive::pickCustomer()
{
    const data::Bookmark chosen = DataCombo1->selectedItem();
    if (chosen != data::kNoBookmark && adoPrimaryRS->isValidBookmark(chosen) && chosen != adoPrimaryRS->bookmark()) {
        // The customer being left keeps what the window wrote into it.
        if (!readyToLeaveRecord())
            return;
        adoPrimaryRS->moveToBookmark(chosen);
    }
    SumGrid();
    toLastDisplayedOrder();
}

void FrmReceive::findBusiness()
{
    patterns::FindHooks hooks{[this] { return readyToLeaveRecord(); }, [this] { showPosition(); }};
    if (m_findBusiness.run(adoPrimaryRS.get(), FindBookmark, hooks)) {
        SumGrid();
        toLastDisplayedOrder();
    }
}

bool FrmReceive::saveCustomer() { return saveRecord(); }

void FrmReceive::closeReceivables()
{
    // A refused save is reported and the window stays with what it shows.
    if (!saveRecord())
        return;
    unloadMe();
    CloseReceivables();
}

void FrmReceive::showDetails() { Forms::show(QStringLiteral("frmreceive1")); }

void FrmReceive::invoiceAll() { ShowReport(DataReport4(), QStringLiteral("Select * from Orders Order by CustomerID")); }

void FrmReceive::refreshWindow() { patterns::reloadForm(this); }

VH_REGISTER_FORM(FrmReceive);

} // namespace vh::receivables
