/*
 * Shows the current order above a read-only grid of its lines and gives a picked line back to
 * stock. onLoad hangs the lines under the orders recordset; on activation the window moves to the
 * order selected in the Customers window, reads changed lines again and fills the product and
 * quantity boxes from the pick. That pick is the state shared by clicking, activation and the
 * return: returnToStock acts on it and not on the boxes, which may still name a line already gone.
 * Stock changes go through OrderLines, after which the lines and an open product picker are
 * refreshed.
 */
#include "orders/frmOrders1.h"

#include "common/bind/ReadOnlyGrid.h"
#include "common/forms/Fonts.h"
#include "common/forms/RoundedShape.h"
#include "common/patterns/DeleteGridRow.h"
#include "common/patterns/GoToKey.h"
#include "common/patterns/ReloadForm.h"
#include "customers/Customers.h"
#include "common/patterns/NamedControls.h"
#include "orders/rules/OrderLines.h"
#include "orders/test.h"

#include <QStyle>

namespace vh::orders {
namespace {

// A rowid alone can come to belong to another row once its line is deleted, so a line is known by
// rowid and EntryKey together. The two names selected here have to stay equal to kLineKey and
// kEntryKey.
const QString kLinesQuery =
    QStringLiteral("select OrderID,ProductID,ProductName,Quantity,rowid as LineKey,EntryKey from OrderDetails");
const QString kLineKey = QStringLiteral("LineKey");
const QString kEntryKey = QStringLiteral("EntryKey");

} // namespace

frmOrders1::frmOrders1() : Txtfields(txtFields)
{
    setWindowTitle(QStringLiteral("Orders"));
    withoutMaximizeButton();
    variant.selectAllOnFocus = false;
    setQuery(QStringLiteral("select CustomerID,OrderID,OrderID1,ShipName from Orders"));

    const QColor teal(0x00, 0x80, 0x80);
    auto* header = new RoundedShape(teal, teal, 8, this);
    header->setObjectName(QStringLiteral("Shape1"));
    place(header, 0, 0, 4815, 1080);

    setFieldsTop(60);
    // Entries without a column are not bound to the order record. ProductID and Quantity are such
    // boxes: onActivate and lineClicked fill them from the grid.
    addFields({
        {.index = CustomerID, .column = QStringLiteral("CustomerID"), .caption = QStringLiteral("CustomerID:"), .locked = true,
         .grey = true},
        {.index = OrderID, .column = QStringLiteral("OrderID"), .caption = QStringLiteral("OrderID:"), .locked = true,
         .grey = true},
        {.index = ShipName, .column = QStringLiteral("ShipName"), .caption = QStringLiteral("ShipName:"), .locked = true,
         .grey = true},
        {.index = ProductID, .caption = QStringLiteral("ProductID #"), .locked = true, .grey = true},
        {.index = Quantity, .caption = QStringLiteral("Quantity "), .locked = true, .grey = true},
        {.index = OrderID1, .column = QStringLiteral("OrderID1")},
        {.index = FindText},
        {.index = Hidden5},
    });
    for (int box : {CustomerID, OrderID, ShipName}) {
        place(Txtfields[box], 1320, box == CustomerID ? 60 : box == OrderID ? 360 : 700, 3375, 285);
        // Each label is placed from its box, 15 twips lower, and ends at 120 + 1150 = 1270, just
        // short of the boxes' left edge at 1320. setGeometry takes pixels, hence the tw()
        // conversions that place() does not need.
        lblLabels[box]->setGeometry(tw(120), Txtfields[box]->y() + tw(15), tw(1150), tw(255));
    }
    place(lblLabels[ProductID], 120, 1140, 1215, 195);
    place(Txtfields[ProductID], 120, 1320, 855, 285);
    place(lblLabels[Quantity], 1440, 1140, 1215, 195);
    place(Txtfields[Quantity], 1440, 1320, 855, 285);
    for (int box : {ProductID, Quantity}) {
        QPalette p = lblLabels[box]->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        lblLabels[box]->setPalette(p);
    }
    for (int box : {FindText, OrderID1, Hidden5})
        Txtfields[box]->hide();
    // The shape fills the area behind the order's boxes, so it goes to the bottom of the stacking
    // order; above them it would hide them.
    header->lower();

    Command7 = patterns::focusablePictureButton(this, "Command7", QStyle::SP_ArrowBack, QString());
    Command7->setAccessibleName(QStringLiteral("Return Item back to inventory"));
    place(Command7, 2520, 1320, 495, 375);
    Picture1 = new patterns::ShowHint(
        QStringLiteral("Highlight the row or item on the grid then press the undo button to return the item to stock "
                       "and delete from grid. Click refresh"),
        this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(patterns::hintPixmap(20));
    place(Picture1, 3120, 1320, 330, 330);
    auto* how = new QLabel(QStringLiteral("<-How To Return Item back to inventory"), this);
    how->setObjectName(QStringLiteral("lblLabels(5)"));
    how->setWordWrap(true);
    how->setFont(boldFont(8.25));
    QPalette wp = how->palette();
    wp.setColor(QPalette::WindowText, Qt::white);
    how->setPalette(wp);
    place(how, 3480, 1260, 2175, 480);
    Command5 = patterns::namedButton(this, "Command5", QStringLiteral("Close"));
    place(Command5, 4920, 120, 735, 315);
    Command6 = patterns::namedButton(this, "Command6", QStringLiteral("Refresh"));
    place(Command6, 4920, 480, 735, 315);

    lblGridCaption = patterns::gridCaption(this, QStringLiteral("Order Details"));
    place(lblGridCaption, 0, 1710, 5775, 255);
    grdDataGrid = new bind::DataGrid(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    lblGridCaption->setBuddy(grdDataGrid);
    grdDataGrid->setWholeRowSelection(true);
    // Only the person's own click or key picks the line to return.
    grdDataGrid->setPicking(true);
    // The pick is found again by these values after the lines are re-read, not by its row
    // position, which shifts when a line above it is deleted. Both columns are therefore in the
    // column list below, hidden.
    grdDataGrid->setPickKey({kLineKey, kEntryKey});
    bind::makeReadOnly(*grdDataGrid);
    auto shown = [](const char* column, const char* caption, int widthTwips) {
        return bind::ColumnSpec{.name = QLatin1String(column), .caption = QLatin1String(caption),
                                .widthTwips = widthTwips, .locked = true};
    };
    grdDataGrid->setColumns({shown("OrderID", "Order ID", 900), shown("ProductID", "Product ID", 1000),
                             shown("ProductName", "Product Name", 2300), shown("Quantity", "Quantity", 900),
                             {.name = kLineKey, .hidden = true}, {.name = kEntryKey, .hidden = true}});
    place(grdDataGrid, 0, 1965, 5775, 1770);

    picButtons->hide();
    picStatBox->hide();
    // The labels given white text above keep it on this navy background, because a colour set on a
    // widget itself wins over the one it inherits from the window.
    setPalette([this] {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
        return p;
    }());
    setSizeTwips(5775, 3735);

    // Close unloads the window and Refresh loads it again: a cell still
    // being typed goes with them.
    for (QPushButton* b : {Command5, Command6})
        bind::DataGrid::markDropsTyping(b);
    connect(Command5, &QPushButton::clicked, this, [this] { unloadMe(); });
    connect(Command6, &QPushButton::clicked, this, [this] { patterns::reloadForm(this); });
    connect(Command7, &QPushButton::clicked, this, [this] { returnToStock(); });
    connect(grdDataGrid, &bind::DataGrid::click, this, [this] { lineClicked(); });
    connect(grdDataGrid, &bind::DataGrid::dblClick, this, [this] { Command7->setEnabled(true); });
}

void frmOrders1::onLoad()
{
    RecordForm::onLoad();
    if (!adoPrimaryRS->isOpen())
        return;
    // lines() finds the child by this name. The two OrderID arguments tie its rows to the current
    // order, so a move in the orders also changes the lines in the grid.
    data::Recordset* child = adoPrimaryRS->addChild(QStringLiteral("ChildCMD"), kLinesQuery,
                                                    QStringLiteral("OrderID"), QStringLiteral("OrderID"));
    if (!child)
        return;
    grdDataGrid->setDataSource(child);
}

// Null until onLoad has added the child, and still null if that failed, so callers test the result
// before using it.
data::Recordset* frmOrders1::lines() const { return adoPrimaryRS->child(QStringLiteral("ChildCMD")); }

void frmOrders1::onActivate()
{
    // This comes first because the re-read and the pick below work on the order it lands on. After
    // a missed selection there is no current order, and the re-read is skipped.
    findSelectedOrder();
    // Lines entered or given back meanwhile show; lines as read are not
    // read again. Either way the line the person picked stays picked while
    // it is still on the order.
    if (data::Recordset* l = lines(); l && !l->unchangedSinceRead() && adoPrimaryRS->hasCurrent())
        adoPrimaryRS->move(0);
    // The boxes show the line a return gives back: the person's pick while
    // it is on the order, else the grid's current line, picked now as a
    // click on it would.
    if (grdDataGrid->pickedRow() == data::kNoBookmark)
        grdDataGrid->pickCurrentRow();
    Txtfields[Quantity]->setText(grdDataGrid->pickedText(QStringLiteral("Quantity")));
    Txtfields[ProductID]->setText(grdDataGrid->pickedText(QStringLiteral("ProductID")));
    // As a click on the line: an open picker goes to its product.
    if (const LineOnOrder line = pickedLine(); line.lineKey != 0)
        showInPicker(line.productId);
}

void frmOrders1::showInPicker(qint64 productId)
{
    if (auto* picker = qobject_cast<test*>(Forms::find(test::staticFormName())))
        picker->goToProduct(productId);
}

void frmOrders1::findSelectedOrder()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->isOpen())
        return;
    const QString selected = Forms::get<customers::Customers>().CurrentOrderSelection().orderId.trimmed();
    if (selected.isEmpty()) {
        // No order selected: the last order shows.
        rs->moveLast();
        return;
    }
    bool isNumber = false;
    // A selection of "1042" gives the key 1042. Text such as "A7" leaves isNumber false, so both
    // tests below fail and it is handled as an order not found.
    const qint64 key = selected.toLongLong(&isNumber);
    if (isNumber && rs->hasCurrent() && rs->value(QStringLiteral("OrderID")).toLongLong() == key)
        return; // already there: the lines stay as they are, highlighted or not
    if (isNumber && patterns::goToKey(*rs, QStringLiteral("OrderID"), key)) {
        // Forgetting the last miss lets the message appear again if the same order is selected
        // later and is gone by then.
        m_lastMissed.clear();
        return;
    }
    // The selected order is not (or no longer) there: nothing else shows.
    rs->moveLast();
    // Stepping on from the last record leaves the recordset past its end, with no current order.
    // With no orders at all it is at its end already, and the step is left out.
    if (!rs->eof())
        rs->moveNext();
    // The search runs at each activation, and closing the message can itself activate the window.
    // Without this memory the same message could come up over and over.
    if (m_lastMissed != selected) {
        m_lastMissed = selected;
        ui::msgBox(QStringLiteral("Order %1 was not found.").arg(selected));
    }
}

LineOnOrder frmOrders1::pickedLine() const
{
    data::Recordset* l = lines();
    // The pick is a bookmark, so it is turned into a row of the lines as they are now. Without
    // lines, or without such a row, the result is an empty LineOnOrder, whose lineKey of 0 callers
    // test for.
    const int row = l ? l->indexOfBookmark(grdDataGrid->pickedRow()) : -1;
    if (row < 0)
        return {};
    return lineOnOrder(*l, row);
}

void frmOrders1::lineClicked()
{
    data::Recordset* l = lines();
    if (!l || !l->hasCurrent())
        return;
    Txtfields[Quantity]->setText(grdDataGrid->text(QStringLiteral("Quantity")));
    Txtfields[ProductID]->setText(grdDataGrid->text(QStringLiteral("ProductID")));
    // The product number comes from the lines' current record while the boxes take the grid's
    // text, so both rely on the clicked row being the current one.
    showInPicker(l->value(QStringLiteral("ProductID")).toLongLong());
}

void frmOrders1::returnToStock()
{
    const LineOnOrder line = pickedLine();
    if (line.lineKey == 0) {
        ui::msgBox(QString::fromLatin1(patterns::kNothingToDelete));
        return;
    }
    OrderLines service(*db);
    // A refusal returns before anything is cleared, so the line stays picked and the person can
    // try again.
    if (!service.giveBack(line)) {
        ui::msgBox(service.lastError());
        return;
    }
    // Stored: the line is gone and its quantity is back in stock. The boxes
    // still name it until another line is clicked; nothing is picked, so a
    // second press gives nothing back twice.
    grdDataGrid->clearSelection();
    if (adoPrimaryRS->hasCurrent())
        adoPrimaryRS->move(0);
    // Cleared a second time because the re-read came in between; the line that has moved into the
    // returned one's place must not be left as the pick.
    grdDataGrid->clearSelection();
    // The stock figures in an open picker date from before the return, so it is told to refresh
    // them.
    if (auto* picker = qobject_cast<test*>(Forms::find(test::staticFormName())))
        picker->refreshStock();
    ui::msgBox(QStringLiteral("Product was placed back in inventory.Selection will be deleted from grid."),
               ui::Buttons::Ok, ui::Icon::None, QString());
}

VH_REGISTER_FORM(frmOrders1);

} // namespace vh::orders
