/*
 * Lets the user pick a product from a grid and turn it into a line of the current order. The boxes
 * below the grid follow the current product row; the user adds a quantity and a discount, and
 * Enter checks both, copies the boxes into the OrderDetails form and clicks that form's update
 * button. Afterwards the products are read again so the grid shows the stock as stored. An order
 * must be current in the Customers window before this one opens: openRecordset checks that and
 * sets m_refused, and onLoad then closes the window. The grid, the boxes, both finds and the Enter
 * path share one recordset, so pending edits have to be settled before it moves.
 */
#include "orders/test.h"

#include "common/bind/ReadOnlyGrid.h"
#include "common/forms/Fonts.h"
#include "common/patterns/GoToKey.h"
#include "common/procs/Procs.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "customers/Customers.h"
#include "orders/Dialog.h"
#include "common/patterns/NamedControls.h"
#include "orders/Dialog2.h"
#include "orders/OrderDetails.h"
#include "orders/frmOrders1.h"
#include "orders/rules/LineBounds.h"

#include <QSignalBlocker>
#include <QStyle>

namespace vh::orders {
namespace {

// The parent owns the label, so a caller that needs no further access may drop the returned
// pointer. Positions and sizes come in twips and go through tw, because setGeometry takes pixels.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setFont(boldFont(8.25));
    l->setWordWrap(true);
    l->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return l;
}

} // namespace

// txtfields is a reference bound to the inherited txtFields, so both spellings reach the same
// boxes. addFields has to run before the loops that resize and hide boxes, since they index into
// that list.
test::test()
    : txtfields(txtFields),
      m_findByName(QStringLiteral("ProductName"), QStringLiteral("Enter a Product by Name"),
                   QStringLiteral("Could not find the Product by Name. ")),
      m_findById(QStringLiteral("ProductID1"), QString(),
                 QStringLiteral("Could not find the Product by ID# Is this product still in stock?...#"),
                 QStringLiteral("\r You cannot place this item back.\r Move to next record and double click to "
                                "unlock return button."))
{
    setWindowTitle(QStringLiteral("Add Products to Order"));
    withoutMaximizeButton();
    // The query gives no sort order, so the sequence of rows is the database's choice.
    // refreshStock finds its way back by row position, so a changed query also changes where it
    // lands.
    setQuery(QStringLiteral("select * from products"));
    // A move that cannot go (over no products) says nothing.
    variant.silentMoves = true;
    // The grid ends at 255 + 2385 = 2640 twips, so the first box starts 120 below it.
    setFieldsTop(2760);
    using text::formats::money;
    // Quantity names no column: what is typed there belongs to no product row, and code has to
    // fill it, as openRecordset and OrderLineEntry do with "0".
    addFields({
        {.index = ProductID, .column = QStringLiteral("ProductID"), .caption = QStringLiteral("ProductID:"), .locked = true,
         .grey = true},
        {.index = ProductName, .column = QStringLiteral("ProductName"), .caption = QStringLiteral("ProductName"),
         .locked = true},
        {.index = SalesPrice, .column = QStringLiteral("SalesPrice"), .caption = QStringLiteral("SalesPrice:"),
         .format = money, .locked = true},
        {.index = UnitPrice, .column = QStringLiteral("UnitPrice"), .caption = QStringLiteral("UnitPrice:"),
         .format = money, .locked = true},
        // The line's quantity is the person's; the discount box is the product's
        // own discount, which the person may type over for the line.
        {.index = Quantity, .caption = QStringLiteral("Enter Quantity!"), .numeric = QStringLiteral("Real")},
        {.index = Discount, .column = QStringLiteral("Discount"), .caption = QStringLiteral("Discount:"),
         .format = QStringLiteral("0"), .numeric = QStringLiteral("Real")},
        {.index = ProductID1, .column = QStringLiteral("ProductID1")},
        {.index = StartingQuantity, .column = QStringLiteral("StartingQuantity")},
        {.index = SalesTaxCityPercent, .column = QStringLiteral("SalesTaxCityPercent")},
        {.index = SalesTaxCountyPercent, .column = QStringLiteral("SalesTaxCountyPercent")},
        {.index = SalesTaxPercent, .column = QStringLiteral("SalesTaxPercent")},
        {.index = WholesalePrice, .column = QStringLiteral("WholesalePrice"), .format = money},
    });
    // The boxes leave room for Enter and Cancel on their right; the text key
    // stands in the row of the key, beside it.
    for (int box : {Quantity, Discount})
        txtfields[box]->resize(tw(2040), txtfields[box]->height());
    // geometry() returns a copy, so key keeps the old place and height after the resize. The key
    // box becomes 960 wide and the text key starts at 1080, which leaves a gap of 120 twips.
    const QRect key = txtfields[ProductID]->geometry();
    txtfields[ProductID]->resize(tw(960), key.height());
    txtfields[ProductID1]->setGeometry(key.x() + tw(1080), key.y(), tw(960), key.height());
    // Hidden but still filled from the row: OrderLineEntry reads the tax percentages, the
    // wholesale price and the stock from these boxes, so they cannot simply be removed.
    for (int box : {StartingQuantity, SalesTaxCityPercent, SalesTaxCountyPercent, SalesTaxPercent, WholesalePrice})
        txtfields[box]->hide();
    // A miss of the find by ID first locks the lines view's return button.
    m_findById.setOnMiss([] { Forms::get<frmOrders1>().Command7->setEnabled(false); });
    picButtons->hide();
    buildControls();
    setSizeTwips(8400, 5760);
}

// Lays the window out in twips on a width of 8400: the grid across the top, the actions from 5640
// rightwards. The connections come last, when the controls they use exist.
void test::buildControls()
{
    lblGridCaption = patterns::gridCaption(this, QStringLiteral("Products"));
    place(lblGridCaption, 0, 0, 8400, 255);
    grdDataGrid = new bind::DataGrid(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    lblGridCaption->setBuddy(grdDataGrid);
    bind::makeReadOnly(*grdDataGrid);
    // Tab goes on from the grid to the next control rather than through its
    // cells, which would make the next product current on the way.
    grdDataGrid->setTabKeyNavigation(false);
    // The grid shows these product columns only, none typed into.
    auto shown = [](const char* column, const char* caption, int widthTwips) {
        return bind::ColumnSpec{.name = QLatin1String(column), .caption = QLatin1String(caption),
                                .widthTwips = widthTwips, .locked = true};
    };
    // The query selects whole rows, so columns not listed here are hidden rather than shown by
    // default. The widths add up to 7700 of the grid's 8400 twips. StockReturnCell reads
    // StartingQuantity from the grid by name, so that column has to stay in the list.
    grdDataGrid->setColumns({shown("ProductID", "Product ID", 1100), shown("ProductName", "Product Name", 3600),
                             shown("QuantityPerUnit", "Quan/PerUnit", 1300),
                             shown("StartingQuantity", "Quantity In Stock", 1700)},
                            bind::Undeclared::hidden);
    place(grdDataGrid, 0, 255, 8400, 2385);

    lblInstruction = caption(this, QStringLiteral("Please Enter the Quantity  and discounts if any for this order!"),
                             5640, 2700, 2640, 660);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));

    caption(this, QStringLiteral("1."), 5640, 3360, 240, 255);
    Command4 = patterns::focusablePictureButton(this, "Command4", QStyle::SP_FileDialogListView, QStringLiteral("View All the Categories"));
    place(Command4, 5880, 3300, 495, 375);
    caption(this, QStringLiteral("Products"), 6420, 3360, 900, 255);
    caption(this, QStringLiteral("2."), 5640, 3780, 240, 255);
    Command2 = patterns::namedButton(this, "Command2", QStringLiteral("Find"));
    Command2->setToolTip(QStringLiteral("Select a product by ID"));
    place(Command2, 5880, 3720, 855, 375);
    bttnFind = patterns::focusablePictureButton(this, "bttnFind", QStyle::SP_FileDialogContentsView, QStringLiteral("Find By LastName"));
    // Its tip says last name; it finds a product by its name.
    bttnFind->setAccessibleName(QStringLiteral("Find Product By Name"));
    place(bttnFind, 6840, 3720, 495, 375);
    Picture4 = new patterns::ShowHint(QString(), this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setPixmap(patterns::hintPixmap(20));
    place(Picture4, 7560, 3780, 300, 300);

    Command1 = patterns::namedButton(this, "Command1", QStringLiteral("Enter"));
    Command1->setFont(boldFont(9.75));
    place(Command1, 4200, 4080, 1215, 375);
    Command5 = patterns::namedButton(this, "Command5", QStringLiteral("Cancel"));
    place(Command5, 4200, 4500, 1215, 375);
    Command6 = patterns::namedButton(this, "Command6", QStringLiteral("View"));
    Command6->setToolTip(QStringLiteral("View the current order"));
    place(Command6, 5880, 4260, 855, 375);
    caption(this, QStringLiteral("View current order"), 6840, 4230, 1440, 480);

    // The find panel's children are placed relative to its own corner and show and hide with it.
    // It stays hidden until Command2 opens it.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    place(Picture1, 5640, 4680, 2640, 720);
    Label7 = caption(Picture1, QStringLiteral("Enter Product ID # Then click OK"), 60, 30, 2520, 255);
    Label7->setObjectName(QStringLiteral("Label7"));
    Text1 = new QLineEdit(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    place(Text1, 60, 360, 1200, 285);
    OKButton = patterns::namedButton(Picture1, "OKButton", QStringLiteral("OK"));
    place(OKButton, 1320, 330, 615, 345);
    Command7 = patterns::namedButton(Picture1, "Command7", QStringLiteral("X"));
    Command7->setAccessibleName(QStringLiteral("Close Find By ID"));
    place(Command7, 2040, 330, 495, 345);
    Picture1->hide();

    connect(Command1, &QPushButton::clicked, this, [this] { OrderLineEntry(); });
    // onLoad brings in OrderDetails along with the picker, so Cancel unloads it as well. The
    // second call needs nothing of this window, which has been told to go by then.
    connect(Command5, &QPushButton::clicked, this, [this] {
        unloadMe();
        Forms::unload<OrderDetails>();
    });
    connect(Command6, &QPushButton::clicked, this, [] { Forms::show<frmOrders1>(); });
    // Opened by name, so this code needs no header of that form.
    connect(Command4, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("Form5")); });
    connect(Picture4, &patterns::ShowHint::clicked, this, [] { Forms::show<Dialog2>(); });
    // The hook is asked before the find moves, so that edits in the current row can be checked
    // first.
    connect(bttnFind, &QPushButton::clicked, this, [this] {
        patterns::FindHooks hooks;
        hooks.beforeMove = [this] { return readyToLeaveRecord(); };
        m_findByName.run(adoPrimaryRS.get(), FindBookmark, hooks);
    });
    // Each opening starts with an empty box. The caption beside Command6 reaches down to 4710
    // twips and the panel begins at 4680, so raise() keeps the panel on top where they overlap.
    connect(Command2, &QPushButton::clicked, this, [this] {
        Text1->clear();
        Picture1->show();
        Picture1->raise();
        Text1->setFocus();
    });
    connect(OKButton, &QPushButton::clicked, this, [this] { FindProductById(); });
    // This Command7 only closes the panel. The button of the same name that a missed search by ID
    // disables belongs to frmOrders1.
    connect(Command7, &QPushButton::clicked, Picture1, &QWidget::hide);
}

// A refusal still returns true: the user has already been told, and there is no database error to
// report. m_refused carries the refusal on to onLoad.
bool test::openRecordset(QString* error)
{
    // The order check comes first: without an order selected in the Customers
    // window the picker does not open.
    if (Forms::get<customers::Customers>().CurrentOrderSelection().isEmpty()) {
        m_refused = true;
        ui::msgBox(QStringLiteral("You have not created an order for this customer, and must add an order before "
                                  "you can add products ..Click Button # 2 ."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Click ok  !"));
        return true;
    }
    txtfields[Quantity]->setText(QStringLiteral("0"));
    return RecordForm::openRecordset(error);
}

// The flag is read after the base class's onLoad, because openRecordset sets it during the load. A
// refused window returns before the grid gets a data source. Otherwise the window ends on the
// first product, with OrderDetails already in place for the first Enter.
void test::onLoad()
{
    RecordForm::onLoad();
    if (m_refused) {
        unloadMe();
        return;
    }
    grdDataGrid->setDataSource(adoPrimaryRS.get());
    Forms::get<OrderDetails>();
    moveLast();
    moveFirst();
}

// True lets the row be left. A discount nobody touched is not judged, so a product can be passed
// whatever discount it has stored, and an emptied box passes too. discountRefusal returns nothing
// for an acceptable value and the message to show for any other.
bool test::rowChecks()
{
    if (!binder().isDirty(txtfields[Discount]))
        return true;
    const QString typed = txtfields[Discount]->text();
    if (typed.isEmpty())
        return true;
    const auto why = discountRefusal(typed);
    if (!why)
        return true;
    ui::msgBox(*why, ui::Buttons::Ok, ui::Icon::Exclamation, QString());
    return false;
}

void test::emptyDiscount()
{
    // Emptied for the next line, not typed: the product's discount stays as
    // stored when the picker leaves the row.
    const QSignalBlocker quiet(txtfields[Discount]);
    txtfields[Discount]->clear();
}

// The order of steps matters: the boxes are copied to the writer before binder().discard() takes
// the typed discount back and before the quantity returns to "0". Every check comes before the
// first copy, so a refused line leaves the writer's boxes as they were.
void test::OrderLineEntry()
{
    const QString quantity = txtfields[Quantity]->text();
    // The box rests at "0" after each line, which fails here, so pressing Enter twice does not
    // enter the same line again.
    if (quantity.isEmpty() || text::val(quantity) <= 0) {
        Dialog::showMessage(Dialog::Message::Quantity);
        return;
    }
    const QString discount = txtfields[Discount]->text();
    if (discount.isEmpty()) {
        Dialog::showMessage(Dialog::Message::Discount);
        return;
    }
    // Within the bounds that keep every figure of the line exact; nothing is
    // copied, lowered or stored otherwise. A discount out of bounds is not
    // left in the box either, where leaving the row would store it as the
    // product's: the box shows the stored discount again.
    const auto quantityWhy = quantityRefusal(quantity);
    const auto discountWhy = discountRefusal(discount);
    // With both values out of bounds only the quantity's message appears, but the discount is
    // still taken back.
    if (quantityWhy || discountWhy) {
        if (discountWhy)
            binder().discard(txtfields[Discount]);
        ui::msgBox(quantityWhy ? *quantityWhy : *discountWhy, ui::Buttons::Ok, ui::Icon::Exclamation, QString());
        return;
    }
    OrderDetails& writer = Forms::get<OrderDetails>();
    // click() does nothing on a disabled button, so the writer's button is enabled before it is
    // clicked below.
    writer.cmdUpdate->setEnabled(true);
    using Line = OrderDetails;
    // Each pair is the writer's box, then the picker's. The two forms number their boxes
    // separately, hence the Line prefix, and the picker's StartingQuantity lands in the writer's
    // UnitsInStock.
    const std::pair<int, int> copies[] = {{Line::ProductID, ProductID},
                                          {Line::UnitPrice, UnitPrice},
                                          {Line::SalesPrice, SalesPrice},
                                          {Line::SalesTaxPercent, SalesTaxPercent},
                                          {Line::SalesTaxCountyPercent, SalesTaxCountyPercent},
                                          {Line::SalesTaxCityPercent, SalesTaxCityPercent},
                                          {Line::WholesalePrice, WholesalePrice},
                                          {Line::ProductName, ProductName},
                                          {Line::UnitsInStock, StartingQuantity},
                                          {Line::Quantity, Quantity},
                                          {Line::Discount, Discount}};
    for (const auto& [to, from] : copies)
        writer.Txtfields[to]->setText(txtfields[from]->text());
    // A discount typed into the box is the product's new discount: the line
    // stores it in the product row together with the line and the stock, so
    // the picker does not write it first.
    writer.discountIsProducts = binder().isDirty(txtfields[Discount]);
    // Has to follow the isDirty question above, since discarding also ends the dirty state it asks
    // about.
    binder().discard();
    QString e;
    bind::leaveRow(adoPrimaryRS.get(), &e);
    txtfields[Quantity]->setText(QStringLiteral("0"));
    emptyDiscount();
    // click() runs the connected handlers before it returns, so refreshStock reads the products
    // after the writer has had its turn.
    writer.cmdUpdate->click();
    refreshStock();
    // Reading the rows again fills the box with the product's discount once more, so it is emptied
    // a second time.
    emptyDiscount();
}

void test::refreshStock()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->isOpen())
        return;
    QString e;
    bind::leaveRow(rs, &e);
    // Taken before the requery, which does not keep the current position.
    const int at = rs->currentIndex();
    if (!rs->requery())
        return;
    // The list may have become shorter: with position 7 and 5 rows left, min(7, 4) goes to the
    // last row. With no current row (-1) or no rows at all, nothing moves.
    if (at >= 0 && rs->recordCount() > 0)
        rs->moveTo(std::min(at, rs->recordCount() - 1));
}

QString test::StockReturnCell() const
{
    return grdDataGrid->text(QStringLiteral("StartingQuantity"));
}

// False means either that the current row could not be left, in which case no search is made, or
// that goToKey did not succeed.
bool test::goToProduct(qint64 productId)
{
    QString e;
    if (!bind::leaveRow(adoPrimaryRS.get(), &e))
        return false;
    return patterns::goToKey(*adoPrimaryRS, QStringLiteral("ProductID"), productId);
}

// A blank entry leaves the panel open for another try. Any other text is searched for and the
// panel closes, whether or not a product was found. Unlike the find by name, which uses run, this
// one passes its own text to search.
void test::FindProductById()
{
    const QString text = Text1->text().trimmed();
    if (text.isEmpty())
        return;
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    m_findById.search(adoPrimaryRS.get(), FindBookmark, text, hooks);
    Picture1->hide();
}

VH_REGISTER_FORM(test);

} // namespace vh::orders
