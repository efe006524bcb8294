#include "orders/frmOrders.h"

#include "common/patterns/DeleteGridRow.h"
#include "common/patterns/GoToKey.h"
#include "common/patterns/ReloadForm.h"
#include "common/procs/Procs.h"
#include "common/text/Characters.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "customers/Customers.h"
#include "customers/parts/SalesTaxRates.h"
#include "orders/rules/DeleteLine.h"
#include "orders/rules/OrderLines.h"
#include "orders/parts/Receipt.h"
#include "orders/test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace vh::orders {
namespace {

using text::formats::money;
using text::formats::shortDate;


const QString kDeleteQuestion = QStringLiteral("This will delete the product from the order. This will return "
                                               "products back to inventory.Continue? Refresh form when done.");

// The background of the chosen total (&H00F3D7D1&).
const QColor kChosen(209, 215, 243);

void setGround(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

} // namespace

frmOrders::frmOrders()
    : Txtfields(txtFields),
      m_find(QStringLiteral("OrderID1"), QStringLiteral("Enter Order ID#"),
             QStringLiteral("Could not find the Order by ID#. "))
{
    setActivatesFromAnyWindow(true); // coming back from the picker brings the lines and sums afresh
    setWindowTitle(QStringLiteral("Customer Orders and POS"));
    setQuery(QStringLiteral("select * from Orders"));
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.browseSwitch = patterns::BrowseSwitch::None;
    adoPrimaryRS->declareKind(QStringLiteral("Retail_Totals"), data::ColumnKind::Currency);
    adoPrimaryRS->declareKind(QStringLiteral("Wholesale_Totals"), data::ColumnKind::Currency);

    addFields({
        {.index = CustomerID, .column = QStringLiteral("CustomerID"), .caption = QStringLiteral("CustomerID:"), .locked = true,
         .grey = true},
        {.index = EmployeeID, .column = QStringLiteral("EmployeeID"), .caption = QStringLiteral("Employee:")},
        {.index = Freight, .column = QStringLiteral("Freight"), .caption = QStringLiteral("Freight:"), .format = money},
        {.index = OrderDate, .column = QStringLiteral("OrderDate"), .caption = QStringLiteral("OrderDate:"),
         .format = shortDate},
        {.index = OrderID, .column = QStringLiteral("OrderID"), .caption = QStringLiteral("OrderID:"), .locked = true,
         .grey = true},
        {.index = RequiredDate, .column = QStringLiteral("RequiredDate"), .caption = QStringLiteral("RequiredDate:"),
         .format = shortDate},
        {.index = ShipAddress, .column = QStringLiteral("ShipAddress"), .caption = QStringLiteral("ShipAddress:")},
        {.index = ShipCity, .column = QStringLiteral("ShipCity"), .caption = QStringLiteral("ShipCity:")},
        {.index = ShipCountry, .column = QStringLiteral("ShipCountry"), .caption = QStringLiteral("ShipCountry:")},
        {.index = ShipName, .column = QStringLiteral("ShipName"), .caption = QStringLiteral("ShipName:")},
        {.index = ShippedDate, .column = QStringLiteral("ShippedDate"), .caption = QStringLiteral("ShippedDate:"),
         .format = shortDate},
        {.index = ShipPostalCode, .column = QStringLiteral("ShipPostalCode"), .caption = QStringLiteral("ShipPostalCode:")},
        {.index = ShipRegion, .column = QStringLiteral("ShipRegion"), .caption = QStringLiteral("ShipRegion:")},
        {.index = ShipVia, .column = QStringLiteral("ShipVia"), .caption = QStringLiteral("ShipVia:")},
        // The totals column; the freight there mirrors the header's.
        {.index = SubTotal, .column = QStringLiteral("SubTotal"), .format = money, .locked = true},
        {.index = TotalsFreight, .locked = true},
        {.index = WholesaleTotal, .column = QStringLiteral("WholesaleTotal"), .format = money, .locked = true},
        {.index = RetailTotal, .column = QStringLiteral("RetailTotal"), .format = money, .locked = true},
        // The applied rates, their stored copies, the taxes and totals.
        {.index = PercentCounty, .column = QStringLiteral("SalesTaxPercentCounty"), .locked = true, .grey = true},
        {.index = PercentCity, .column = QStringLiteral("SalesTaxPercentCity"), .locked = true, .grey = true},
        {.index = PercentState, .column = QStringLiteral("SalesTaxPercentState"), .locked = true, .grey = true},
        {.index = StateRateCopy, .column = QStringLiteral("SalesTaxState1"), .locked = true},
        {.index = CityRateCopy, .column = QStringLiteral("SalesTaxCity1"), .locked = true},
        {.index = CountyRateCopy, .column = QStringLiteral("SalesTaxCounty1"), .locked = true},
        {.index = TaxTotal, .column = QStringLiteral("TaxTotal"), .format = money, .locked = true},
        {.index = AllTotal, .column = QStringLiteral("AllTotal"), .format = money, .locked = true},
        {.index = CountyTax, .column = QStringLiteral("SalesTaxCounty"), .format = money, .locked = true, .grey = true},
        {.index = CityTax, .column = QStringLiteral("SalesTaxCity"), .format = money, .locked = true, .grey = true},
        {.index = StateTax, .column = QStringLiteral("SalesTaxState"), .format = money, .locked = true, .grey = true},
        // Payment.
        {.index = CreditCard, .column = QStringLiteral("CreditCard")},
        {.index = Check, .column = QStringLiteral("Check")},
        {.index = Cash, .column = QStringLiteral("Cash")},
        {.index = CreditCardNumber, .column = QStringLiteral("CreditCardNumber")},
        {.index = Change, .column = QStringLiteral("Change"), .format = money, .locked = true},
        {.index = AmountTendered, .column = QStringLiteral("AmountTendered"), .format = money},
    });
    buildControls();
    connectControls();
}

// ---------------------------------------------------------------- controls

void frmOrders::connectControls()
{
    connect(Command14, &QPushButton::clicked, this, [this] { moveFirst(); });
    connect(Command10, &QPushButton::clicked, this, [this] { movePrevious(); });
    connect(Command9, &QPushButton::clicked, this, [this] { moveNext(); });
    connect(Command8, &QPushButton::clicked, this, [this] { moveLast(); });
    connect(Command1, &QPushButton::clicked, this, [this] { findOrder(); });
    connect(Command3, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("CreditCardDatabase")); });
    connect(Picture1, &ClickLabel::clicked, this, [] { Forms::show(QStringLiteral("frmTip")); });
    connect(Command12, &QPushButton::clicked, this, [this] { deleteLine(); });
    connect(Command16, &QPushButton::clicked, this, [this] { printReceipt(); });
    connect(Command4, &QPushButton::clicked, this, [this] { chooseSubtotal(SubtotalChoice::Retail); });
    connect(Command6, &QPushButton::clicked, this, [this] { chooseSubtotal(SubtotalChoice::Wholesale); });
    for (QCheckBox* box : {Check2, Check3, Check4})
        connect(box, &QCheckBox::clicked, this, [this, box] { taxBoxClicked(box); });
    connect(Command13, &QPushButton::clicked, this, [this] { taxRetotal(); });
    for (QRadioButton* option : {Option3, Option4, Option5})
        connect(option, &QRadioButton::clicked, this, [this, option] { choosePayment(option); });
    connect(Command17, &QPushButton::clicked, this, [this] { computeChange(); });
    connect(Command19, &QPushButton::clicked, this, [this] { clearTendered(); });
    connect(Command20, &QPushButton::clicked, this, [this] {
        // A typed value the order's Save refuses stays to be put right; a
        // store the database refuses is said as the window unloads, and the
        // order comes back as stored.
        if (!typedOrderReadable())
            return;
        if (auto* c = qobject_cast<customers::Customers*>(Forms::find(customers::Customers::staticFormName())))
            c->frame()->showMinimized();
        patterns::reloadForm(this);
    });
    // A freight the person changes is counted in the order total as soon as
    // the box is left.
    connect(Txtfields[Freight], &QLineEdit::editingFinished, this, [this] { followHeaderFreight(); });
}

void frmOrders::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    m_maximised.resized();
}

void frmOrders::showEvent(QShowEvent* e)
{
    RecordForm::showEvent(e);
    m_maximised.shown();
}

// ---------------------------------------------------------------- load

bool frmOrders::openRecordset(QString* error)
{
    if (!RecordForm::openRecordset(error))
        return false;
    if (!registerLineTotal(*db)) {
        *error = db->lastError();
        return false;
    }
    if (!adoPrimaryRS->addChild(QStringLiteral("ChildCMD"), checkoutLinesQuery(), QStringLiteral("OrderID"),
                                QStringLiteral("OrderID"))) {
        *error = adoPrimaryRS->lastError();
        return false;
    }
    return true;
}

void frmOrders::onLoad()
{
    RecordForm::onLoad();
    // Only an order selected in the Customers window can be checked out.
    if (Forms::get<customers::Customers>().CurrentOrderSelection().isEmpty()) {
        m_refused = true;
        ui::msgBox(QStringLiteral("You have not created an order for this customer, so there is nothing to view!  ."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Click ok  !"));
        unloadMe();
        return;
    }
    DataGrid1->setDataSource(lines());
    connect(adoPrimaryRS.get(), &data::Recordset::currentChanged, this, [this] { orderShown(); });
    orderShown();
    highlightChoice();
}

data::Recordset* frmOrders::lines() const { return adoPrimaryRS->child(QStringLiteral("ChildCMD")); }

void frmOrders::onActivate()
{
    if (m_refused || !adoPrimaryRS->isOpen())
        return;
    goToSelectedOrder();
    // Another window may have stored the order meanwhile (a grid its freight,
    // and so its total): an order holding nothing unstored shows as stored.
    data::Recordset* rs = adoPrimaryRS.get();
    if (rs->hasCurrent() && rs->editState() == data::EditState::None && !binder().isDirty()
        && !rs->unchangedSinceRead() && rs->resync())
        showHeaderFreight();
    // Another window may have added or given back lines meanwhile: the sums and
    // the grid follow the stored lines.
    writeLineSums();
}

bool frmOrders::typedOrderReadable()
{
    if (m_refused || !adoPrimaryRS->isOpen() || !adoPrimaryRS->hasCurrent())
        return true;
    if (writeLineSums() == Totalled::Refused)
        return false;
    if (binder().commit())
        return true;
    saveRefused(binder().lastError());
    return false;
}

bool frmOrders::leaveOrder()
{
    if (m_refused || !adoPrimaryRS->isOpen() || !adoPrimaryRS->hasCurrent())
        return true;
    return saveRecord(); // its check writes the line sums afresh first
}

void frmOrders::closeWindow()
{
    if (leaveOrder())
        unloadMe();
}

// The close box, as Close.
bool frmOrders::onQueryUnload() { return leaveOrder(); }

void frmOrders::onUnload()
{
    // Unloaded by the program (a close list, Refresh, the end): the shown
    // order is stored as Save stores it; a refusal is shown, and the window
    // goes all the same.
    leaveOrder();
    RecordForm::onUnload();
}

void frmOrders::orderShown()
{
    data::Recordset* rs = adoPrimaryRS.get();
    const bool any = rs->hasCurrent();
    // The order as stored now: other windows write orders too, and what this
    // window stores is checked against what it shows.
    if (any && rs->editState() == data::EditState::None)
        rs->resync();
    showHeaderFreight();
}

QString frmOrders::headerFreightShown() const
{
    const auto freight = text::parseCurrency(Txtfields[Freight]->text());
    return freight ? text::formatCurrency(*freight) : Txtfields[Freight]->text();
}

void frmOrders::showHeaderFreight() { Txtfields[TotalsFreight]->setText(headerFreightShown()); }

std::optional<OrderTotal> frmOrders::changedFreight(QString* outOfRange) const
{
    // The totals column shows the freight the order total counts; a header
    // freight that differs from it is the person's change.
    if (!adoPrimaryRS->hasCurrent())
        return std::nullopt;
    return totalWithChangedFreight(shownReading(), outOfRange);
}

bool frmOrders::followHeaderFreight()
{
    QString outOfRange;
    const auto changed = changedFreight(&outOfRange);
    if (!outOfRange.isEmpty()) {
        sayOutOfRange(outOfRange);
        return false;
    }
    if (changed) {
        if (changed->allTotal)
            setBox(AllTotal, text::formatCurrency(*changed->allTotal));
        setBox(Change, changed->change ? text::formatCurrency(*changed->change) : QString());
    }
    showHeaderFreight();
    return true;
}

void frmOrders::highlightChoice()
{
    setGround(Txtfields[RetailTotal], m_choice == SubtotalChoice::Retail ? kChosen : QColor(Qt::white));
    setGround(Txtfields[WholesaleTotal], m_choice == SubtotalChoice::Wholesale ? kChosen : QColor(Qt::white));
}

// ---------------------------------------------------------------- the calculation

CheckoutTexts frmOrders::shownTexts() const
{
    auto text = [this](int box) { return Txtfields[box]->text(); };
    return {.subTotal = text(SubTotal),
            .retailTotal = text(RetailTotal),
            .wholesaleTotal = text(WholesaleTotal),
            .stateRate = text(PercentState),
            .cityRate = text(PercentCity),
            .countyRate = text(PercentCounty),
            .freight = text(Freight),
            .countedFreight = text(TotalsFreight),
            .taxTotal = text(TaxTotal),
            .tendered = text(AmountTendered),
            .allTotal = text(AllTotal)};
}

CheckoutReading frmOrders::shownReading() const { return readCheckoutBoxes(shownTexts()); }

std::optional<OrderFigures> frmOrders::shownFigures() const
{
    const CheckoutReading read = shownReading();
    return read.ok() ? std::optional<OrderFigures>(read.figures) : std::nullopt;
}

frmOrders::Totalled frmOrders::retotal(std::optional<SubtotalChoice> chosen)
{
    if (!adoPrimaryRS->hasCurrent())
        return Totalled::Nothing;
    CheckoutReading read = shownReading();
    if (!read.ok()) {
        // Not an amount: nothing is totalled until it is one.
        ui::msgBox(read.failure, ui::Buttons::Ok, ui::Icon::None, QString());
        return Totalled::FreightNotAmount;
    }
    if (chosen)
        read.figures.choice = *chosen;
    Totalled how = Totalled::Nothing;
    const auto totals = totalsOf(read.figures, &how);
    if (totals) {
        show(*totals, true);
        if (read.freightEmpty)
            ui::msgBox(freightMessage(), ui::Buttons::Ok, ui::Icon::None, QString());
    }
    return how;
}

std::optional<CheckoutTotals> frmOrders::totalsOf(const OrderFigures& figures, Totalled* how)
{
    // The lines as they are stored now, not as the grid read them: another
    // window may have added or given back lines since.
    *how = Totalled::Refused;
    QString error;
    const auto in = checkoutInput(*db, adoPrimaryRS->value(QStringLiteral("OrderID")).toLongLong(), figures, &error);
    if (!in) {
        ReportError(error);
        return std::nullopt;
    }
    showStoredLines();
    QString figure;
    const auto totals = computeCheckout(*in, &figure);
    if (!totals) {
        sayOutOfRange(figure);
        return std::nullopt;
    }
    *how = Totalled::Done;
    return totals;
}

frmOrders::Totalled frmOrders::writeLineSums()
{
    if (!adoPrimaryRS->hasCurrent())
        return Totalled::Nothing;
    QString error;
    const auto sums = readLineSums(*db, adoPrimaryRS->value(QStringLiteral("OrderID")).toLongLong(), &error);
    if (!sums) {
        ReportError(error);
        return Totalled::Refused;
    }
    showStoredLines();
    if (sums->retail.isOutOfRange() || sums->wholesale.isOutOfRange()) {
        sayOutOfRange(sums->retail.isOutOfRange() ? QStringLiteral("Retail Total") : QStringLiteral("Wholesale Total"));
        return Totalled::Refused;
    }
    setBox(RetailTotal, text::formatCurrency(sums->retail));
    setBox(WholesaleTotal, text::formatCurrency(sums->wholesale));
    if (const auto subTotal = text::parseCurrency(Txtfields[SubTotal]->text()))
        setBox(SubTotal, text::formatCurrency(*subTotal));
    // A freight the person changed and has not left yet counts now.
    return followHeaderFreight() ? Totalled::Done : Totalled::Refused;
}

void frmOrders::sayOutOfRange(const QString& figure)
{
    ui::msgBox(text::outOfRangeMessage(QStringLiteral("The ") + figure,
                                       QStringLiteral("the order's totals were not worked out and the order is "
                                                      "not stored with them")),
               ui::Buttons::Ok, ui::Icon::None, QString());
}

void frmOrders::showStoredLines()
{
    data::Recordset* l = lines();
    if (!l || !l->isOpen() || !adoPrimaryRS->hasCurrent() || l->unchangedSinceRead())
        return;
    // Read again, staying on the line it stood on. The pick stays on its
    // line (by its key) only while the order holds the lines it was made
    // among: a line given back, entered or stored again under a given-back
    // line's rowid (another EntryKey) drops it.
    auto keys = [l] {
        QList<std::pair<qint64, qint64>> out;
        for (int i = 0; i < l->recordCount(); ++i) {
            const LineOnOrder line = lineOnOrder(*l, i);
            out << std::pair{line.lineKey, line.entryKey.toLongLong()};
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto shown = keys();
    l->requeryStayingOnRecord();
    if (keys() != shown)
        DataGrid1->dropPick();
}

void frmOrders::setBox(int index, const QString& text)
{
    // The same text again is no change: running the calculation twice leaves
    // the order as once did.
    if (Txtfields[index]->text() != text)
        Txtfields[index]->setText(text);
}

void frmOrders::show(const CheckoutTotals& t, bool taxesWithoutSubtotal)
{
    const auto money = [](Currency c) { return text::formatCurrency(c); };
    setBox(RetailTotal, money(t.retailTotal));
    setBox(WholesaleTotal, money(t.wholesaleTotal));
    if (t.subTotal)
        setBox(SubTotal, money(*t.subTotal));
    // The taxes follow a subtotal; the person's re-total writes them also
    // before one is chosen: $0.00, with nothing to tax.
    if (t.subTotal || taxesWithoutSubtotal) {
        setBox(StateTax, money(t.stateTax));
        setBox(CityTax, money(t.cityTax));
        setBox(CountyTax, money(t.countyTax));
        setBox(TaxTotal, money(t.taxTotal));
        setBox(StateRateCopy, Txtfields[PercentState]->text());
        setBox(CityRateCopy, Txtfields[PercentCity]->text());
        setBox(CountyRateCopy, Txtfields[PercentCounty]->text());
    }
    if (t.allTotal)
        setBox(AllTotal, money(*t.allTotal));
    setBox(Change, t.change ? money(*t.change) : QString());
    showHeaderFreight();
}

// ---------------------------------------------------------------- what the person does

void frmOrders::chooseSubtotal(SubtotalChoice choice)
{
    m_choice = choice;
    highlightChoice();
    retotal(choice);
}

void frmOrders::taxBoxClicked(QCheckBox* box)
{
    using Rate = customers::SalesTaxRates::Rate;
    const Rate rate = box == Check2 ? Rate::State : box == Check3 ? Rate::City : Rate::County;
    const int percentBox = box == Check2 ? PercentState : box == Check3 ? PercentCity : PercentCounty;
    if (box->isChecked()) {
        const QString text = customers::SalesTaxRates::text(rate).trimmed();
        if (!text.isEmpty() && !text::parseDecimal(text)) {
            box->setChecked(false);
            ui::msgBox(QStringLiteral("The sales-tax rate \"%1\" is not a number.").arg(text::typedPiece(text)), ui::Buttons::Ok,
                       ui::Icon::None, QString());
            return;
        }
        setBox(percentBox, text);
    } else {
        setBox(percentBox, QString());
    }
    retotal();
}

void frmOrders::taxRetotal() { retotal(); }

void frmOrders::computeChange()
{
    // The change against the order total as it stands: no re-total here.
    const auto money = [](Currency c) { return text::formatCurrency(c); };
    const OrderFigures shown = shownReading().figures;
    const auto total = shown.storedTotal;
    const auto tendered = shown.tendered;
    const auto change = changeDue(tendered, total);
    if (change && change->isOutOfRange()) {
        sayOutOfRange(QStringLiteral("Change"));
        return;
    }
    if (total)
        setBox(AllTotal, money(*total));
    if (tendered)
        setBox(AmountTendered, money(*tendered));
    if (change)
        setBox(Change, money(*change));
    else if (const auto kept = text::parseCurrency(Txtfields[Change]->text()))
        setBox(Change, money(*kept));
}

void frmOrders::clearTendered()
{
    Txtfields[Change]->clear();
    Txtfields[AmountTendered]->clear();
}

void frmOrders::choosePayment(QRadioButton* option)
{
    if (option == Option4) {
        setBox(Cash, QStringLiteral("CASH"));
        setBox(CreditCard, QString());
        setBox(Check, QString());
    } else if (option == Option5) {
        setBox(Cash, QString());
        setBox(CreditCard, QString());
    } else {
        setBox(Cash, QString());
        setBox(Check, QString());
        setBox(CreditCard, Txtfields[CreditCardNumber]->text());
    }
}

LineOnOrder frmOrders::pickedLine() const
{
    data::Recordset* l = lines();
    const int row = l ? l->indexOfBookmark(DataGrid1->pickedRow()) : -1;
    if (row < 0)
        return {};
    return lineOnOrder(*l, row);
}

void frmOrders::deleteLine()
{
    const LineOnOrder line = pickedLine();
    if (line.lineKey == 0) {
        ui::msgBox(QString::fromLatin1(patterns::kNothingToDelete), ui::Buttons::Ok, ui::Icon::None, QString());
        return;
    }
    if (ui::msgBox(kDeleteQuestion + QStringLiteral("\r\n"), ui::Buttons::YesNo, ui::Icon::Question,
                   QStringLiteral("Delete Order"), ui::TextAlign::Right)
        != ui::Answer::Yes)
        return;
    data::Recordset* l = lines();
    const auto figures = adoPrimaryRS->hasCurrent() ? shownFigures() : std::nullopt;
    const LineDeletion deletion =
        orders::deleteLine(*db, line, figures, [&](const std::optional<CheckoutTotals>& totals, QString* error) {
            if (!l->requery()) {
                *error = l->lastError();
                return false;
            }
            if (totals) {
                showStoredLines();
                show(*totals, false);
            }
            return bind::leaveRow(adoPrimaryRS.get(), error);
        });
    if (!deletion.deleted) {
        if (!deletion.totalsRefusal.isEmpty())
            ReportError(deletion.totalsRefusal);
        // The line is shown again as it is stored.
        l->requery();
        writeLineSums();
        ReportError(deletion.error);
        return;
    }
    DataGrid1->dropPick();
    if (auto* picker = qobject_cast<test*>(Forms::find(test::staticFormName())))
        picker->refreshStock();
    ui::msgBox(QStringLiteral("Order will be deleted from grid."), ui::Buttons::Ok, ui::Icon::None, QString());
}

void frmOrders::printReceipt()
{
    // The receipt prints the order as the window shows it and will store it:
    // a freight the person changed and has not left yet is counted in the
    // printed total and change, worked out apart; the window and the stored
    // order stay as they are. A freight that cannot be counted, or totals
    // beyond money's range, are said before the print dialog, and nothing is
    // printed.
    if (const CheckoutReading read = shownReading(); !read.ok()) {
        ui::msgBox(read.failure, ui::Buttons::Ok, ui::Icon::None, QString());
        return;
    }
    QString outOfRange;
    const auto changed = changedFreight(&outOfRange);
    if (!outOfRange.isEmpty()) {
        sayOutOfRange(outOfRange);
        return;
    }
    print::printPlainDocument(CommonDialog1, [&](print::Printer& out) {
        orders::printReceipt(out, receiptOf(*this, changed));
    });
}

bool frmOrders::moveWithin(const std::function<bool()>& move)
{
    if (writeLineSums() == Totalled::Refused || !readyToLeaveRecord())
        return false;
    return move();
}

void frmOrders::findOrder()
{
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return writeLineSums() != Totalled::Refused && readyToLeaveRecord(); };
    m_find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

bool frmOrders::orderExists(qint64 key)
{
    const auto found = db->scalar(QStringLiteral("select 1 from Orders where OrderID = ?"), {key});
    return found && found->isValid();
}

void frmOrders::goToSelectedOrder()
{
    data::Recordset* rs = adoPrimaryRS.get();
    const QString selected = Forms::get<customers::Customers>().CurrentOrderSelection().orderId.trimmed();
    if (selected.isEmpty())
        return;
    bool isNumber = false;
    const qint64 key = selected.toLongLong(&isNumber);
    if (isNumber && rs->hasCurrent() && rs->value(QStringLiteral("OrderID")).toLongLong() == key)
        return;
    if (isNumber && orderExists(key)) {
        // A shown order that may not be left (its refusal said) keeps the
        // checkout where it is, with nothing more to say.
        bool left = false;
        // An order stored since the window read the orders is read in first.
        const bool moved = moveWithin([&] {
            left = true;
            return patterns::goToKey(*rs, QStringLiteral("OrderID"), key)
                   || (rs->requery() && patterns::goToKey(*rs, QStringLiteral("OrderID"), key));
        });
        if (!left)
            return;
        if (moved) {
            m_lastMissed.clear();
            return;
        }
    }
    // Not there (deleted meanwhile): said once, and the shown order stays.
    if (m_lastMissed != selected) {
        m_lastMissed = selected;
        ui::msgBox(QStringLiteral("Order %1 no longer exists; the checkout stays on the order it shows.").arg(selected),
                   ui::Buttons::Ok, ui::Icon::None, QString());
    }
}

// ---------------------------------------------------------------- record steps

// Sums that cannot be worked out (beyond money's range) are said, and the
// order is neither left nor stored with stale ones.
bool frmOrders::beforeMove() { return writeLineSums() != Totalled::Refused; }

// Save offers Edit again first, whether the write then goes through or not
// (a refused write keeps the window in edit mode).
bool frmOrders::beforeSave()
{
    cmdEdit->setEnabled(true);
    return writeLineSums() != Totalled::Refused;
}

void frmOrders::afterEdit() { cmdEdit->setEnabled(false); }

bool frmOrders::eventFilter(QObject* watched, QEvent* e)
{
    // Enter moves on to the next control, as Tab does.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() && !isUnloading()) {
        auto* w = static_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (w == this || isAncestorOf(w))
            && w == QApplication::focusWidget()) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(w, &tab);
            return true;
        }
    }
    return RecordForm::eventFilter(watched, e);
}

VH_REGISTER_FORM(frmOrders);

} // namespace vh::orders
