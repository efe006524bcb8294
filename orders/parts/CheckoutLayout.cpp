/*
 * Creates the checkout's own buttons, check boxes, options, captions and lines grid, and moves the
 * record form's existing boxes to their design places. buildControls works through the window in
 * blocks, each measured from a few starting values, so changing one of those shifts its whole
 * block. It fills the member pointers the rest of frmOrders works with, and needs Txtfields and
 * the inherited buttons to exist before it runs. layoutStrips keeps the button strip at a fixed
 * place and gives the status strip no room.
 */
#include "orders/frmOrders.h"

#include "common/bind/ReadOnlyGrid.h"
#include "common/forms/Fonts.h"
#include "common/patterns/NamedControls.h"
#include "common/patterns/ShowHint.h"
#include "common/text/Formats.h"

#include <QStyle>

// The checkout's controls where its design places them. The window itself
// (orders/frmOrders.cpp) binds, wires and works them.
namespace vh::orders {
namespace {

using text::formats::currency;

// Design rows and columns of the window (twips).
constexpr int kRow = 390;
// The vertical plan hangs on these values. Header row 7 starts at 600 + 7 * 390 = 3330 and ends at
// 3645, above the tax block at 3900. The button strip runs from 7050 to 7425, just above the
// lines' caption at 7500. A further header row or a taller strip would run into the block below
// it.
constexpr int kTop = 600;
constexpr int kBoxHeight = 315;
constexpr int kButtonsTop = 7050;
constexpr int kGridTop = 7800;
constexpr int kGridWidth = 10095;
constexpr int kGridHeight = 1785;

void colourText(QWidget* w, const QColor& colour)
{
    // Entry boxes draw with the Text role and labels with WindowText, so setting both makes the
    // helper work for either kind of widget.
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

void frmOrders::buildControls()
{
    // Returns the label so the caller can go on with it: the title takes a larger font, and others
    // get a buddy, which ties the caption to its box for keyboard and screen reader use.
    auto label = [this](const char* name, const QString& text, int l, int t, int w, int h = 255) {
        auto* lbl = new QLabel(text, this);
        lbl->setObjectName(QLatin1String(name));
        lbl->setFont(boldFont(8.25));
        place(lbl, l, t, w, h);
        return lbl;
    };
    auto row = [](int r) { return kTop + r * kRow; };
    // A label and its box on one row.
    auto field = [&](int box, int labelLeft, int labelWidth, int boxWidth, int r) {
        // A box without a label is still placed, at the same left edge as its neighbours. value()
        // gives null for a missing label.
        if (lblLabels.value(box))
            place(lblLabels[box], labelLeft, row(r) + 30, labelWidth, 255);
        // With a label at 120 and 1500 wide, the box starts at 120 + 1500 + 60 = 1680.
        place(Txtfields[box], labelLeft + labelWidth + 60, row(r), boxWidth, kBoxHeight);
    };

    // The move strip and the caption.
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    place(Picture2, 120, 90, 1860, 375);
    Command14 = patterns::focusablePictureButton(Picture2, "Command14", QStyle::SP_MediaSkipBackward, QString());
    Command10 = patterns::focusablePictureButton(Picture2, "Command10", QStyle::SP_MediaSeekBackward, QString());
    Command9 = patterns::focusablePictureButton(Picture2, "Command9", QStyle::SP_MediaSeekForward, QString());
    Command8 = patterns::focusablePictureButton(Picture2, "Command8", QStyle::SP_MediaSkipForward, QString());
    // Positions inside the strip count from its own left edge. Four buttons of 450 with gaps of 15
    // start at 0, 465, 930 and 1395 and end at 1845, within the strip's 1860.
    int x = 0;
    for (auto [b, name] : {std::pair{Command14, "First Record"}, {Command10, "Previous Record"},
                           {Command9, "Next Record"}, {Command8, "Last Record"}}) {
        place(b, x, 0, 450, 375);
        // These buttons carry a picture and no text, so the accessible name is what a screen
        // reader has to announce.
        b->setAccessibleName(QLatin1String(name));
        x += 465;
    }
    QLabel* title = label("Label1(0)", QStringLiteral("Order Details and POS"), 2220, 120, 3600, 330);
    title->setFont(boldFont(12));

    // Header: order and dates on the left, ship-to on the right.
    int r = 0;
    // The order of this list is the order of the rows, from CustomerID in row 0 to Freight in row
    // 7. The "Find" button below counts on OrderID being in row 1.
    for (int box : {CustomerID, OrderID, EmployeeID, OrderDate, RequiredDate, ShippedDate, ShipVia, Freight})
        field(box, 120, 1500, 2400, r++);
    // "Find" stands before the OrderID box, after its caption.
    Command1 = patterns::namedButton(this, "Command1", QStringLiteral("Find"));
    // Narrows the caption that field() has just placed, from 1500 to 840, to make room. The
    // caption then ends at 960, the button runs from 1020 to 1620, and the box stays at 1680.
    place(lblLabels[OrderID], 120, row(1) + 30, 840, 255);
    place(Command1, 1020, row(1), 600, kBoxHeight);
    r = 0;
    for (int box : {ShipName, ShipAddress, ShipCity, ShipRegion, ShipPostalCode, ShipCountry})
        field(box, 5280, 1620, 3000, r++);
    Command3 = patterns::namedButton(this, "Command3", QStringLiteral("CC Info"));
    // The button stands where a caption would, so the card number lines up with the ship-to boxes:
    // 5280 + 1620 + 60 = 6960. The six ship-to rows end at row 5, which leaves rows 6 and 7 for
    // the card and the terms.
    place(Command3, 5280, row(6), 1620, kBoxHeight);
    place(Txtfields[CreditCardNumber], 6960, row(6), 3000, kBoxHeight);
    Chkfields1 = new QCheckBox(QStringLiteral("Terms ?"), this);
    Chkfields1->setObjectName(QStringLiteral("Chkfields(1)"));
    Chkfields1->setFont(boldFont(8.25));
    place(Chkfields1, 6960, row(7), 1500, kBoxHeight);
    binder().bind(Chkfields1, QStringLiteral("Terms"));
    // Tab goes down the left column, then down the ship-to column.
    QWidget* previous = nullptr;
    for (int box : {CustomerID, OrderID, EmployeeID, OrderDate, RequiredDate, ShippedDate, ShipVia, Freight, ShipName, ShipAddress, ShipCity, ShipRegion, ShipPostalCode, ShipCountry, CreditCardNumber}) {
        // setTabOrder only puts its second widget after its first, so the chain has to be built
        // link by link from the top; the first box has nothing before it.
        if (previous)
            setTabOrder(previous, Txtfields[box]);
        previous = Txtfields[box];
    }
    setTabOrder(previous, Chkfields1);

    // The totals column.
    const int tl = 10380, tb = 12660, tw_ = 2100;
    Command4 = patterns::focusablePictureButton(this, "Command4", QStyle::SP_ArrowRight, QStringLiteral("Retail Total"));
    Command6 = patterns::focusablePictureButton(this, "Command6", QStyle::SP_ArrowRight, QStringLiteral("Wholesale Total"));
    place(Command4, tl, row(0), 375, kBoxHeight);
    place(Command6, tl, row(1), 375, kBoxHeight);
    // The arrows take a total as the subtotal; the boxes beside them show the totals.
    Command4->setAccessibleName(QStringLiteral("Use Retail Total"));
    Command6->setAccessibleName(QStringLiteral("Use Wholesale Total"));
    label("Label2", QStringLiteral("Retail Total"), tl + 450, row(0) + 30, 1800)->setBuddy(Txtfields[RetailTotal]);
    label("Label4", QStringLiteral("Wholesale Total"), tl + 450, row(1) + 30, 1800)->setBuddy(Txtfields[WholesaleTotal]);
    place(Txtfields[RetailTotal], tb, row(0), tw_, kBoxHeight);
    place(Txtfields[WholesaleTotal], tb, row(1), tw_, kBoxHeight);
    label("Label1(1)", QStringLiteral("{"), tl, row(2) + 30, 300);
    label("Label3", QStringLiteral("SubTotal "), tl + 450, row(2) + 30, 1800)->setBuddy(Txtfields[SubTotal]);
    label("Label5", QStringLiteral("Freight"), tl + 450, row(3) + 30, 1800);
    // The header's freight box is read "Freight"; this one shows it again in the sum.
    Txtfields[TotalsFreight]->setAccessibleName(QStringLiteral("Freight in Total"));
    label("Label6", QStringLiteral("Tax"), tl + 450, row(4) + 30, 1800)->setBuddy(Txtfields[TaxTotal]);
    label("lblLabels(14)", QStringLiteral("="), tl, row(5) + 30, 300);
    label("Label10", QStringLiteral("Total Order"), tl + 450, row(5) + 30, 1800)->setBuddy(Txtfields[AllTotal]);
    place(Txtfields[SubTotal], tb, row(2), tw_, kBoxHeight);
    place(Txtfields[TotalsFreight], tb, row(3), tw_, kBoxHeight);
    place(Txtfields[TaxTotal], tb, row(4), tw_, kBoxHeight);
    place(Txtfields[AllTotal], tb, row(5), tw_, kBoxHeight);
    for (int box : {SubTotal, AllTotal})
        colourText(Txtfields[box], Qt::red);

    // Tips and the receipt.
    Picture1 = new ClickLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(patterns::hintPixmap(24));
    Picture1->setToolTip(QStringLiteral("Tips"));
    place(Picture1, tl, row(6) + 60, 450, 450);
    Command16 = patterns::focusablePictureButton(this, "Command16", QStyle::SP_FileDialogDetailedView, QStringLiteral("Print Receipt?"));
    place(Command16, tl + 600, row(6) + 60, 600, 450);

    // Sales tax.
    const int taxTop = 3900;
    label("Label7", QStringLiteral("Check Tax Boxes and click to Re-Total Order"), 120, taxTop, 5000);
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, 120, taxTop + 270, 5000, 480);
    Check3 = new QCheckBox(QStringLiteral("City Tax"), Frame2);
    Check2 = new QCheckBox(QStringLiteral("State Tax"), Frame2);
    Check4 = new QCheckBox(QStringLiteral("County Tax"), Frame2);
    // Counted from Frame2's left edge, since the check boxes are its children: 150, 1750 and 3350.
    // They stand as city, state, county, while the rate rows below run state, city, county.
    x = 150;
    for (auto [box, name] : {std::pair{Check3, "Check3"}, {Check2, "Check2"}, {Check4, "Check4"}}) {
        box->setObjectName(QLatin1String(name));
        box->setFont(boldFont(8.25));
        place(box, x, 90, 1500, 315);
        x += 1600;
    }
    const int rateTop = taxTop + 840;
    // One rate row: the caption's own number, its text, and the box indexes of the rate and of the
    // tax amount beside it.
    struct TaxRow {
        int label;
        const char* caption;
        int percent;
        int amount;
    };
    int tr = 0;
    for (const TaxRow& t : {TaxRow{17, "SalesTax % State:", PercentState, StateTax},
                            TaxRow{16, "SalesTax % City:", PercentCity, CityTax},
                            TaxRow{15, "SalesTax % County:", PercentCounty, CountyTax}}) {
        // From rateTop at 4740 the rows start at 4740, 5130 and 5520, which puts "Tax Re-total" at
        // 5910. tr moves on here, once for each row.
        const int top = rateTop + tr++ * kRow;
        auto* l = new QLabel(QString::fromLatin1(t.caption), this);
        l->setObjectName(QStringLiteral("lblLabels(%1)").arg(t.label));
        l->setFont(boldFont(8.25));
        place(l, 120, top + 30, 1800, 255);
        // The key is the caption's number and not a box index: 17 is the state rate's caption,
        // while box 17 is TotalsFreight. Looking up a caption here by the box index of SubTotal or
        // TotalsFreight would find a tax caption.
        lblLabels[t.label] = l;
        l->setBuddy(Txtfields[t.percent]);
        place(Txtfields[t.percent], 1980, top, 900, kBoxHeight);
        place(Txtfields[t.amount], 3000, top, 1500, kBoxHeight);
    }
    Command13 = patterns::namedButton(this, "Command13", QStringLiteral("Tax Re-total"));
    place(Command13, 3000, rateTop + 3 * kRow, 1500, 360);
    label("lblLabels(19)", QStringLiteral("="), 2700, rateTop + 3 * kRow + 60, 240);
    for (int box : {StateRateCopy, CityRateCopy, CountyRateCopy})
        Txtfields[box]->hide();

    // Payment.
    const int pl = 5280;
    label("lblLabels(20)", QStringLiteral("Choose"), pl, taxTop, 1500);
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    place(Frame3, pl, taxTop + 270, 6300, 1260);
    // Sharing the parent Frame3 is what makes the three options exclude each other; Qt does this
    // for radio buttons with the same parent.
    Option3 = new QRadioButton(QStringLiteral("Credit Card"), Frame3);
    Option4 = new QRadioButton(QStringLiteral("Cash"), Frame3);
    Option5 = new QRadioButton(QStringLiteral("Check"), Frame3);
    x = 150;
    for (auto [option, box, name, paid] :
         {std::tuple{Option3, CreditCard, "Option3", "Credit Card Payment"}, {Option4, Cash, "Option4", "Cash Payment"},
          {Option5, Check, "Option5", "Check Payment"}}) {
        option->setObjectName(QLatin1String(name));
        // The box under an option holds what the order was paid with that way.
        Txtfields[box]->setAccessibleName(QLatin1String(paid));
        option->setFont(boldFont(8.25));
        place(option, x, 90, 1950, 315);
        // The box moves into the frame before it is placed, because its position then counts from
        // the frame's corner and lines up with the option above it.
        Txtfields[box]->setParent(Frame3);
        place(Txtfields[box], x, 480, 1950, kBoxHeight);
        // Qt hides a widget when its parent is changed, so without this the payment boxes would
        // stay invisible.
        Txtfields[box]->show();
        x += 2040;
    }
    // The frame ends at 3900 + 270 + 1260 = 5430, so this row starts at 5550. It reads as a sum
    // from left to right: amount tendered, the "$" button, the equals sign, the change, with
    // "Clear" one row below the change.
    const int payTop = taxTop + 1650;
    label("Label56", QStringLiteral("Amount Tendered:"), pl, payTop + 30, 1800)->setBuddy(Txtfields[AmountTendered]);
    place(Txtfields[AmountTendered], pl + 1860, payTop, 1500, kBoxHeight);
    Command17 = patterns::namedButton(this, "Command17", QStringLiteral("$"));
    Command17->setAccessibleName(QStringLiteral("Work Out Change"));
    place(Command17, pl + 3420, payTop, 450, kBoxHeight);
    label("lblLabels(18)", QStringLiteral("="), pl + 3960, payTop + 30, 240);
    label("Label55", QStringLiteral("Change:"), pl + 4200, payTop + 30, 900)->setBuddy(Txtfields[Change]);
    place(Txtfields[Change], pl + 5100, payTop, 1500, kBoxHeight);
    Command19 = patterns::namedButton(this, "Command19", QStringLiteral("Clear"));
    place(Command19, pl + 5100, payTop + kRow, 1500, kBoxHeight);

    // Save, Edit, Close and Refresh.
    for (QPushButton* b : {cmdAdd, cmdCancel, cmdDelete, cmdRefresh})
        b->hide();
    cmdUpdate->show();
    cmdEdit->setText(QStringLiteral("&Edit Customer"));
    // A button of the window's own stands in for the inherited cmdRefresh, hidden above. As a
    // child of the strip it is placed from the strip's corner and ends at 6480, inside the width
    // of 6600 that layoutStrips gives.
    Command20 = patterns::namedButton(picButtons, "Command20", QStringLiteral("&Refresh"));
    place(cmdUpdate, 0, 0, 1500, 375);
    place(cmdEdit, 1560, 0, 1800, 375);
    place(cmdClose, 3420, 0, 1500, 375);
    place(Command20, 4980, 0, 1500, 375);
    picStatBox->hide();

    // The lines.
    label("lblLabels(21)", QStringLiteral("Items on Order"), 120, kGridTop - 300, 2400);
    Command12 = patterns::namedButton(this, "Command12", QStringLiteral("X"));
    Command12->setToolTip(QStringLiteral("Highlight row then click X button to delete."));
    Command12->setAccessibleName(QStringLiteral("Delete Order Line"));
    lblGridCaption = patterns::gridCaption(this, QStringLiteral("Products On this Order"));
    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    lblGridCaption->setBuddy(DataGrid1);
    DataGrid1->setWholeRowSelection(true);
    // At most one whole row can be selected, so the highlight shows a single line as the one to
    // delete.
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the person's own click or key picks the line that X deletes; lines
    // read again keep the pick on its line, by its rowid and EntryKey, only
    // while it is there (and showStoredLines drops it when the order's lines
    // changed).
    DataGrid1->setPicking(true);
    DataGrid1->setPickKey({QStringLiteral("LineKey"), QStringLiteral("EntryKey")});
    bind::makeReadOnly(*DataGrid1);
    // Amounts of money take the currency format; Quantity and Discount show as they are. The
    // visible columns add up to 15200 twips against a grid width of 10095, so they do not all fit
    // at once. The two hidden keys serve the pick.
    DataGrid1->setColumns({
        {.name = QStringLiteral("OrderID"), .widthTwips = 1000},
        {.name = QStringLiteral("ProductID"), .widthTwips = 1100},
        {.name = QStringLiteral("ProductName"), .widthTwips = 3500},
        {.name = QStringLiteral("Quantity"), .widthTwips = 1000},
        {.name = QStringLiteral("Cost"), .format = currency, .widthTwips = 1100},
        {.name = QStringLiteral("SalesPrice"), .format = currency, .widthTwips = 1300},
        {.name = QStringLiteral("WholesalePrice"), .format = currency, .widthTwips = 1700},
        {.name = QStringLiteral("Discount"), .widthTwips = 1000},
        {.name = QStringLiteral("Retail_Totals"), .format = currency, .widthTwips = 1600},
        {.name = QStringLiteral("Wholesale_Totals"), .format = currency, .widthTwips = 1900},
        {.name = QStringLiteral("LineKey"), .hidden = true},
        {.name = QStringLiteral("EntryKey"), .hidden = true},
    });
    // The lines stand at the foot of the design, at its size, whatever the
    // window's; X and the caption bar on the grid's top edge.
    place(Command12, 120, kGridTop, 375, 255);
    // The caption bar gives up 390 twips to the delete button but keeps the grid's right edge: 510
    // + 9705 and 120 + 10095 both come to 10215.
    place(lblGridCaption, 510, kGridTop, kGridWidth - 390, 255);
    place(DataGrid1, 120, kGridTop + 270, kGridWidth, kGridHeight);
    setSizeTwips(17100, 10200);
}

void frmOrders::layoutStrips()
{
    // Nothing is laid out while the strip does not exist yet.
    if (!picButtons)
        return;
    // The place does not depend on the window's size, so the strip stays between the payment block
    // and the lines when the window is resized.
    picButtons->setGeometry(tw(120), tw(kButtonsTop), tw(6600), tw(375));
    picStatBox->setGeometry(0, 0, 0, 0);
}

} // namespace vh::orders
