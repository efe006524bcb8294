/*
 * Runs the customer window: one customer's record in edit boxes, that customer's orders in a grid
 * below, and buttons that find customers, search orders by date and open the order windows. The
 * constructor sets the query and builds the widgets. Loading then opens the customer recordset,
 * attaches the orders as its child and binds the grid to that child. The grid can show either this
 * child or a date search's own recordset, so code that frees a recordset must detach the grid from
 * it first. The hidden Text2 holds the number of the order last shown as current.
 */
#include "customers/Customers.h"
#include "common/forms/Banner.h"

#include "common/bind/Binding.h"
#include "common/bind/ReadOnlyGrid.h"
#include "common/data/DayRange.h"
#include "common/data/RowRules.h"
#include "common/forms/ClickLabel.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/data/ProgramFolder.h"
#include "common/patterns/CornerButton.h"
#include "common/patterns/DateRangeReport.h"
#include "common/procs/Procs.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace vh::customers {
namespace {

// Every column that addFields() binds to a box must be in this list. Sorting without regard to
// case keeps "alpha" beside "Alpha" instead of after every capitalised name.
const QString kCustomerQuery = QStringLiteral(
    "select CompanyName,ContactName,ContactTitle,CustomerID,Address,City,Region,PostalCode,Country,Phone,Fax,"
    "CardHoldersName,CreditCardNumber,CreditCardExpDate ,TypePayments from Customers Order by CompanyName COLLATE NOCASE");

// The order grid's columns, in the query's order.
const bind::ColumnSpecs& orderGridColumns()
{
    using text::formats::money;
    using text::formats::shortDate;
    // Built at the first call and shared by reference afterwards, so a caller that wants to change
    // a width has to copy it first, as setUpGrid() does. The order counts: lockedColumns() uses a
    // position in this list as the grid's column number, for example 2 for OrderID.
    static const bind::ColumnSpecs columns = {
        {.name = QStringLiteral("CustomerID"), .caption = QStringLiteral("CustomerID"), .widthTwips = 1350},
        {.name = QStringLiteral("OrderID1"), .caption = QStringLiteral("OrderID"), .widthTwips = 1000},
        {.name = QStringLiteral("OrderID"), .caption = QStringLiteral("OrderID"), .widthTwips = 1000},
        {.name = QStringLiteral("EmployeeID"), .caption = QStringLiteral("Employee"), .widthTwips = 1200},
        {.name = QStringLiteral("ShipName"), .caption = QStringLiteral("ShipName"), .widthTwips = 2200},
        {.name = QStringLiteral("OrderDate"), .caption = QStringLiteral("Order Date"), .format = shortDate, .widthTwips = 1300},
        {.name = QStringLiteral("ShippedDate"), .caption = QStringLiteral("ShippedDate"), .format = shortDate, .widthTwips = 1400},
        {.name = QStringLiteral("RequiredDate"), .caption = QStringLiteral("RequiredDate"), .format = shortDate, .widthTwips = 1500},
        {.name = QStringLiteral("ShipAddress"), .caption = QStringLiteral("ShipAddress"), .widthTwips = 2000},
        {.name = QStringLiteral("ShipCity"), .caption = QStringLiteral("ShipCity"), .widthTwips = 1300},
        {.name = QStringLiteral("ShipRegion"), .caption = QStringLiteral("ShipRegion"), .widthTwips = 1000},
        {.name = QStringLiteral("ShipPostalCode"), .caption = QStringLiteral("ShipPostalCode"), .widthTwips = 1300},
        {.name = QStringLiteral("ShipCountry"), .caption = QStringLiteral("ShipCountry"), .widthTwips = 1100},
        {.name = QStringLiteral("ShipVia"), .caption = QStringLiteral("ShipVia"), .widthTwips = 1500},
        {.name = QStringLiteral("Freight"), .caption = QStringLiteral("Freight"), .format = money, .widthTwips = 1000},
    };
    return columns;
}

// "CustomerID,OrderID1,...": the order grid's columns for its queries.
QString orderColumnList()
{
    // The customer's orders and the date search both select this list, so the grid's columns fit
    // whichever of the two recordsets it is bound to.
    QStringList names;
    for (const bind::ColumnSpec& c : orderGridColumns())
        names << c.name;
    return names.join(QLatin1Char(','));
}

// The order grid's columns by name.
const QString kCustomerColumn = QStringLiteral("CustomerID");
// The grid has two columns headed OrderID: this one, and OrderID itself, which is the one
// showOrderKey() and CurrentOrderSelection() read.
const QString kOrderCopyColumn = QStringLiteral("OrderID1");
const QString kOrderColumn = QStringLiteral("OrderID");
const QString kShipNameColumn = QStringLiteral("ShipName");

// The result is really a ClickLabel handed out as a QLabel. The cast in buildFields() that
// connects Label3's click is valid only as long as that is the class created here.
QLabel* redStar(QWidget* parent, const char* name)
{
    auto* l = new ClickLabel(QStringLiteral("*"), parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(boldFont(10));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    l->setFixedWidth(10);
    return l;
}

// A button of the frame: its designed height, and as wide as its caption
// needs (the layout never squeezes it below its size hint, so the caption
// stays whole when the window is narrower than its design).
void keepCaptionWhole(QPushButton* b, int designedHeight)
{
    b->setMinimumHeight(designedHeight);
}

// Text under a button. It wraps, so a long caption such as "Add an order to customer" takes more
// lines instead of forcing its column to the width of the whole sentence.
QLabel* captionBelow(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSizeF(7);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The order of the steps matters: addFields() creates the boxes, and buildWindow() then picks them
// up by index to place them. No data is read here; that waits for onLoad(). The member txtfields
// is a reference to the record window's own txtFields, so both names reach the same boxes.
Customers::Customers()
    : txtfields(txtFields),
      m_findCompany(QStringLiteral("CompanyName"), QStringLiteral("Enter company Name"),
                    QStringLiteral("Could not find the Company Name. ")),
      m_findPhone(QStringLiteral("Phone"), QStringLiteral("Enter company Phone #"),
                  QStringLiteral("Could not find the Company Phone. "))
{
    setWindowTitle(QStringLiteral("Customers"));
    setQuery(kCustomerQuery);

    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::BackToFirst;
    variant.deleteQuestion = QStringLiteral("Delete the Current Record? ") + QLatin1Char('\r') +
                             QStringLiteral("CAUTION!! You are deleting all records for this customer,") +
                             QLatin1Char('\r') +
                             QStringLiteral(" You cannot reverse this delete. This will not add products back to "
                                            "inventory.. Continue?");
    variant.deleteTitle = QStringLiteral("Delete Record");
    variant.deleteIcon = ui::Icon::Exclamation;
    // Fitted to the screen: the resize handler below calls FitFormToScreen
    // once the window has opened maximised (before that the frame passes
    // through its normal state, which must not scale the window's font).
    variant.fitToScreen = false;
    variant.topMost = false;
    variant.refresh = patterns::RefreshKind::Reload;

    m_deleteOrder.guardColumn = kCustomerColumn;
    m_deleteOrder.question =
        QStringLiteral("This will delete the order. This will not return products back to inventory.Continue?");
    m_deleteOrder.notice = QStringLiteral("Order will be deleted from grid.");
    m_deleteOrder.title = QStringLiteral("Delete Order");
    // Goes with afterCancel(), which turns the grid read-only. This text tells the person why an
    // order cannot be deleted then.
    m_deleteOrder.switchedOff =
        QStringLiteral("Orders cannot be deleted after Cancel. Click Refresh to delete orders again.");

    // The index, not the place in this list, is how the rest of the code finds a box:
    // CreditCardNumber is the fifteenth entry but is reached as txtfields[16]. Changing an index
    // means changing buildFields(), beforeSave() and NewOrderCustomer() with it. Boxes 48 and 49
    // name no column; they hold the from and to dates of the order search and are no part of the
    // customer's row.
    addFields({
        {.index = 0, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("CompanyName:")},
        {.index = 1, .column = QStringLiteral("ContactName"), .caption = QStringLiteral("ContactName:")},
        {.index = 2, .column = QStringLiteral("ContactTitle"), .caption = QStringLiteral("ContactTitle:")},
        {.index = 3, .column = QStringLiteral("CustomerID"), .caption = QStringLiteral("CustomerID:"), .maxLength = 5},
        {.index = 4, .column = QStringLiteral("Address"), .caption = QStringLiteral("Address:")},
        {.index = 5, .column = QStringLiteral("City"), .caption = QStringLiteral("City:")},
        {.index = 6, .column = QStringLiteral("Region"), .caption = QStringLiteral("State:")},
        {.index = 7, .column = QStringLiteral("PostalCode"), .caption = QStringLiteral("PostalCode:")},
        {.index = 8, .column = QStringLiteral("Country"), .caption = QStringLiteral("Country:")},
        {.index = 9, .column = QStringLiteral("Phone"), .caption = QStringLiteral("Phone:")},
        {.index = 10, .column = QStringLiteral("Fax"), .caption = QStringLiteral("Fax:")},
        {.index = 11, .column = QStringLiteral("TypePayments")},
        {.index = 14, .column = QStringLiteral("CardholdersName"), .caption = QStringLiteral("CardHolderName")},
        {.index = 15, .column = QStringLiteral("CreditCardExpDate"), .caption = QStringLiteral("CC Exp Date:")},
        {.index = 16, .column = QStringLiteral("CreditCardNumber"), .caption = QStringLiteral("CreditCardNumber:")},
        {.index = 48},
        {.index = 49},
    });
    for (int i : {48, 49})
        txtfields[i]->setObjectName(QStringLiteral("txtfields(%1)").arg(i));
    QPalette blue = txtfields[3]->palette();
    blue.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    txtfields[3]->setPalette(blue);
    // The card type, typed or picked from the list, goes in with Save alone.
    storedOnlyBySave(txtfields[11]);

    buildWindow();
}

Customers::~Customers()
{
    // The grid lets go of the recordsets before they go.
    if (grdDataGrid)
        grdDataGrid->unbind();
    // The child widgets are deleted by QWidget's destructor, which runs after the members of this
    // class and of RecordForm are gone. Without these two steps the grid and the picker would
    // still point at recordsets that had already been freed.
    if (picker)
        picker->DataCombo1->setRowSource(nullptr, QString());
}

// ---------------------------------------------------------------- layout

void Customers::buildWindow()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 4, 6, 6);
    v->setSpacing(4);

    Label1 = bannerLabel(this, QStringLiteral("                            Customer Order Entry"), 14,
                         QColor(0x00, 0x00, 0x80), QColor(0xff, 0xff, 0xc0));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumHeight(30);
    v->addWidget(Label1);

    // Top strip: the move buttons, Find, the company picker; the status at the right.
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    // Qt hides children along with their parent, and picButtons is hidden at the end of this
    // method. The buttons therefore need a new parent to stay on screen. The same goes for
    // lblStatus and picStatBox.
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) {
        b->setParent(this);
        b->setFixedSize(tw(400), tw(360));
        top->addWidget(b);
    }
    Command3 = new QPushButton(QStringLiteral("Find"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    top->addWidget(Command3);
    top->addSpacing(12);
    picker = new patterns::PickRecordByCombo(this);
    picker->setObjectName(QStringLiteral("picker"));
    // DataCombo1 and Text1 are shortcuts to the picker's own widgets, not further ones. Clearing
    // Text1 in beforeMove() thus empties the picker's typed text.
    DataCombo1 = picker->DataCombo1;
    Text1 = picker->Text1;
    Text1->setFont(boldFont(8.25));
    picker->setMinimumWidth(tw(4200));
    picker->setFixedHeight(tw(360));
    top->addWidget(picker, 2);
    top->addStretch(1);
    lblStatus->setParent(this);
    lblStatus->setMinimumWidth(tw(2400));
    lblStatus->setFixedHeight(tw(330));
    top->addWidget(lblStatus);
    v->addLayout(top);

    v->addWidget(buildFields());
    v->addWidget(buildButtonFrame());
    // The grid is the only row with a stretch factor, so it takes the height left over when the
    // window grows.
    v->addWidget(buildGrid(), 1);

    // Never shown by this code: showOrderKey() writes the current order's number into it.
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    // The record strips' own places stay empty: their buttons live in this layout.
    picButtons->hide();
    picStatBox->hide();

    connect(Command3, &QPushButton::clicked, this, [this] { findCompany(); });
}

// Lays the boxes out in a seven-column grid: label, star and box in columns 0 to 2, a gap in
// column 3, and the same three again in columns 4 to 6. Two rows are built by hand because several
// widgets share the box's cell: the customer ID with its hint, and the card number with its type.
QWidget* Customers::buildFields()
{
    auto* box = new QFrame(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);

    Label3 = redStar(box, "Label3");
    Label4 = redStar(box, "Label4");
    Label5 = redStar(box, "Label5");
    Label2 = redStar(box, "Label2");
    // The stars mark the boxes that must be filled in; the first also opens the help.
    for (QLabel* star : {Label3, Label4, Label5, Label2})
        star->setAccessibleName(QStringLiteral("Required"));
    Label3->setAccessibleName(QStringLiteral("Required, Help"));
    connect(static_cast<ClickLabel*>(Label3), &ClickLabel::clicked, this, [this] { showHelp(); });
    Label3->setCursor(Qt::PointingHandCursor);

    Picture2 = new patterns::ShowHint(
        QStringLiteral(" Use up to 5 letters and / or number combinations. Do not duplicate ID's."), box);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("Customer ID Hint"));

    // col is 0 for the left half and 1 for the right, and each half starts four columns after the
    // one before. For example row(4, 1, 14, nullptr) puts the label in column 4, leaves column 5
    // empty and puts the box in column 6. A box without a label gets its place all the same.
    auto row = [&](int r, int col, int index, QWidget* mark) {
        const int c = col * 4;
        if (QLabel* l = lblLabels.value(index)) {
            l->setParent(box);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(l, r, c);
        }
        if (mark)
            g->addWidget(mark, r, c + 1);
        txtfields[index]->setParent(box);
        txtfields[index]->setFixedHeight(tw(330));
        g->addWidget(txtfields[index], r, c + 2);
    };
    // Left column: who the customer is and where.
    row(0, 0, 0, Label3);
    row(1, 0, 1, Label4);
    row(2, 0, 2, Label5);
    {
        lblLabels[3]->setParent(box);
        lblLabels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(lblLabels[3], 3, 0);
        g->addWidget(Label2, 3, 1);
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        txtfields[3]->setParent(box);
        txtfields[3]->setFixedHeight(tw(330));
        txtfields[3]->setFixedWidth(tw(1500));
        h->addWidget(txtfields[3]);
        h->addWidget(Picture2);
        h->addStretch();
        g->addLayout(h, 3, 2);
    }
    row(4, 0, 4, nullptr);
    row(5, 0, 5, nullptr);
    row(6, 0, 6, nullptr);
    row(7, 0, 7, nullptr);
    // Right column: how to reach the customer and the card.
    row(0, 1, 8, nullptr);
    row(1, 1, 9, nullptr);
    row(2, 1, 10, nullptr);
    // The card number with the card-type list's button beside it, then the card type.
    {
        lblLabels[16]->setParent(box);
        lblLabels[16]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(lblLabels[16], 3, 4);
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        txtfields[16]->setParent(box);
        txtfields[16]->setFixedHeight(tw(330));
        h->addWidget(txtfields[16], 3);
        Combo1 = new QComboBox(box);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        Combo1->addItems({QStringLiteral("AMEX"), QStringLiteral("VISA"), QStringLiteral("MASTERCARD"),
                          QStringLiteral("DISCOVER")});
        // No card type is selected at the start, so the list does not suggest one the customer
        // does not have. The type itself is shown by txtfields[11], not by this list.
        Combo1->setCurrentIndex(-1);
        // Only its drop-down button shows, between the card number and the card type.
        Combo1->setFixedWidth(tw(300));
        Combo1->setFixedHeight(tw(330));
        // The closed box is only as wide as its arrow, so the opened list needs a width of its own
        // for "MASTERCARD" to be readable.
        Combo1->view()->setMinimumWidth(tw(1800));
        Combo1->setAccessibleName(QStringLiteral("Credit Card Type"));
        h->addWidget(Combo1);
        h->addSpacing(4);
        txtfields[11]->setParent(box);
        txtfields[11]->setFixedHeight(tw(330));
        h->addWidget(txtfields[11], 2);
        g->addLayout(h, 3, 6);
    }
    row(4, 1, 14, nullptr);
    row(5, 1, 15, nullptr);
    // Spans rows 6 and 7 and columns 4 to 6, beside the State and PostalCode boxes on the left.
    g->addWidget(buildDateSearch(box), 6, 4, 2, 3);
    g->setColumnStretch(2, 3);
    g->setColumnStretch(6, 3);
    g->setColumnMinimumWidth(3, 16);

    // activated is sent only for a choice made by the person, not when code changes the index, and
    // it is sent even when the same entry is chosen again. Picking VISA for one customer and then
    // VISA for the next therefore fills the box both times.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index < 0)
            return;
        // The person's pick: a change of the row, until Save stores it or
        // leaving the customer drops it.
        txtfields[11]->setText(Combo1->itemText(index));
        // The text was set by code and not typed, so the box is marked explicitly for the change
        // to count as an edit of the row.
        binder().markEdited(txtfields[11]);
    });
    return box;
}

QWidget* Customers::buildButtonFrame()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    QFont small = frame->font();
    small.setPointSizeF(8);
    frame->setFont(small);
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(4);

    const QSize buttonSize(tw(1200), tw(390));
    // Puts a widget above its small caption as one column of the frame. Columns appear from left
    // to right in the order of the calls.
    auto column = [&](QWidget* top, const QString& caption) {
        auto* v = new QVBoxLayout;
        v->setSpacing(1);
        v->addWidget(top);
        v->addWidget(captionBelow(caption, frame));
        h->addLayout(v);
    };

    // New, with Cancel on its upper half and Save on its lower half in edit mode.
    cmdAdd->setText(QStringLiteral("&New"));
    cmdEdit->setText(QStringLiteral("&Edit Customer"));
    cmdEdit->setToolTip(QStringLiteral("Edit the customer and the grid"));
    cmdDelete->setText(QStringLiteral("&Delete Customer"));
    // Command6 is another name for the record window's Cancel button, not a second button. Showing
    // or hiding one does the same to the other.
    Command6 = cmdCancel;
    Command6->setObjectName(QStringLiteral("Command6"));
    auto* slot = new QWidget(frame);
    // New is tall enough for Cancel and Save to share its place readably.
    const QSize newSize(buttonSize.width(), tw(540));
    // This holder has no layout, so its three buttons are placed by hand and its size has to be
    // fixed. New fills the whole area; Cancel and Save divide the same area between them.
    // SetBrowseButtons() must show either New or the other two, since they overlap.
    slot->setFixedSize(newSize);
    for (QPushButton* b : {cmdAdd, cmdUpdate, cmdCancel})
        b->setParent(slot);
    cmdAdd->setGeometry(0, 0, newSize.width(), newSize.height());
    Command6->setGeometry(0, 0, newSize.width(), newSize.height() / 2);
    // Save takes what is left after Cancel's half, so an odd height loses no pixel: a height of 37
    // gives 18 to Cancel and 19 to Save.
    cmdUpdate->setGeometry(0, newSize.height() / 2, newSize.width(), newSize.height() - newSize.height() / 2);
    column(slot, QStringLiteral("Add a New Customer"));

    for (QPushButton* b : {cmdEdit, cmdDelete, cmdRefresh, cmdClose}) {
        b->setParent(frame);
        keepCaptionWhole(b, buttonSize.height());
    }
    column(cmdEdit, QString());
    column(cmdDelete, QStringLiteral("Delete this customer"));
    column(cmdRefresh, QStringLiteral("Refresh Form"));
    column(cmdClose, QStringLiteral("Close this screen"));

    auto* sep = new QFrame(frame);
    sep->setFrameShape(QFrame::VLine);
    sep->setFrameShadow(QFrame::Sunken);
    h->addWidget(sep);

    // The order buttons.
    Cmdorder = new QPushButton(QStringLiteral("Add Order"), frame);
    Cmdorder->setObjectName(QStringLiteral("Cmdorder"));
    Command2 = new QPushButton(QStringLiteral("Add Products "), frame);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command4 = new QPushButton(QStringLiteral("Checkout-Order"), frame);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("View the order and Products ordered."));
    for (QPushButton* b : {Cmdorder, Command2, Command4})
        keepCaptionWhole(b, buttonSize.height());
    column(Cmdorder, QStringLiteral("Add an order to customer"));
    auto* pic = new ClickLabel(frame);
    connect(pic, &ClickLabel::clicked, this, [this] { showHelp(); });
    Picture1 = pic;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(icons::glyph(QStringLiteral("help"), 22));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->setAccessibleName(QStringLiteral("Help"));
    column(Picture1, QString());
    Command5 = new QPushButton(frame);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setIcon(icons::icon(QStringLiteral("phone"), 24));
    Command5->setIconSize(QSize(22, 22));
    Command5->setFixedSize(tw(540), tw(390));
    Command5->setAccessibleName(QStringLiteral("Find by Phone"));
    column(Command5, QString());
    column(Command2, QStringLiteral("Add Products "));
    column(Command4, QString());
    Image2 = new patterns::ShowHint(QStringLiteral(" Don't for get to double click the grid for all new orders, ") +
                                        QLatin1Char('\r') +
                                        QStringLiteral("before you click the add products button or checkout Button."),
                                    frame);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAccessibleName(QStringLiteral("New Orders Hint"));
    Image2->setCursor(Qt::WhatsThisCursor);
    column(Image2, QString());

    h->addStretch();

    connect(Cmdorder, &QPushButton::clicked, this, [] { Forms::showModal(QStringLiteral("Orders")); });
    connect(Command2, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("test")); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        // Text2 is brought up to date before the order window opens, in case the grid's current
        // row has changed since the last click.
        showOrderKey();
        Forms::show(QStringLiteral("frmOrders"));
    });
    connect(Command5, &QPushButton::clicked, this, [this] { findPhone(); });
    return frame;
}

// Builds the search strip from boxes 48 and 49 and three buttons. Clear only empties the two
// boxes; the grid goes on showing the orders it has.
QWidget* Customers::buildDateSearch(QWidget* parent)
{
    // The order searches by date: from date, to date, Clear, Find Ordered, Find Shipped.
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 6, 0, 0);
    h->setSpacing(4);
    txtfields[48]->setParent(w);
    txtfields[49]->setParent(w);
    txtfields[48]->setPlaceholderText(QStringLiteral("From date"));
    txtfields[49]->setPlaceholderText(QStringLiteral("To date"));
    for (int i : {48, 49}) {
        txtfields[i]->setFixedHeight(tw(330));
        txtfields[i]->setMinimumWidth(tw(1200));
    }
    Command10 = new QPushButton(QStringLiteral("Clear"), w);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    Command9 = new QPushButton(QStringLiteral("Find Ordered"), w);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command8 = new QPushButton(QStringLiteral("Find Shipped"), w);
    Command8->setObjectName(QStringLiteral("Command8"));
    h->addWidget(txtfields[48], 1);
    h->addWidget(txtfields[49], 1);
    h->addWidget(Command10);
    h->addWidget(Command9);
    h->addWidget(Command8);

    connect(Command10, &QPushButton::clicked, this, [this] {
        txtfields[48]->setText(QString());
        txtfields[49]->setText(QString());
    });
    // The column name goes into the SQL text in findOrdersByDate(), so it must be a column of
    // Orders fixed in the code, as here and for ShippedDate, and not something a person typed.
    connect(Command9, &QPushButton::clicked, this, [this] { findOrdersByDate(QStringLiteral("OrderDate")); });
    connect(Command8, &QPushButton::clicked, this, [this] { findOrdersByDate(QStringLiteral("ShippedDate")); });
    return w;
}

QWidget* Customers::buildGrid()
{
    grdDataGrid = new bind::DataGrid(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setRecordSelectors(true);
    grdDataGrid->setCornerButtonEnabled(false);
    grdDataGrid->setMinimumHeight(tw(2000));
    Command12 = patterns::addDeleteButton(grdDataGrid);
    Command12->setAccessibleName(QStringLiteral("Delete Order"));
    connect(Command12, &QPushButton::clicked, this, [this] { deleteOrder(); });
    // The Delete key and the corner button both end in deleteOrder(), so the same question and the
    // same settings apply to either.
    grdDataGrid->setDeleteKeyAction([this] { deleteOrder(); });
    // A click in the grid, on a cell or on a row's record selector.
    auto clicked = [this] {
        // Besides noting the order, a click locks the three key columns again. This matters after
        // a save or a cancel, which unlock CustomerID and OrderID1.
        showOrderKey();
        lockColumns({kCustomerColumn, kOrderCopyColumn, kOrderColumn}, true);
    };
    connect(grdDataGrid, &bind::DataGrid::click, this, clicked);
    connect(grdDataGrid->verticalHeader(), &QHeaderView::sectionClicked, this, clicked);
    connect(grdDataGrid, &bind::DataGrid::dblClick, this, [this] { showOrderKey(); });
    return grdDataGrid;
}

// Gives the grid its columns and what it allows. onLoad() calls this before it binds data or locks
// columns, because locking goes by the names of columns set here.
void Customers::setUpGrid()
{
    // A column is never narrower than its heading (which is bold on the
    // current cell's column).
    QHeaderView* header = grdDataGrid->horizontalHeader();
    QFont headerFont = header->font();
    // Measured in bold because that is the widest a heading gets. With the normal font a heading
    // could be cut off as soon as its column became current.
    headerFont.setBold(true);
    const QFontMetrics metrics(headerFont);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    // A copy, as the shared list must keep the designed widths. Widening works from them each
    // time: if a heading with its margins needs 1600, ShippedDate goes from 1400 to 1600, while a
    // column already wider than its heading stays as designed.
    bind::ColumnSpecs columns = orderGridColumns();
    for (bind::ColumnSpec& c : columns)
        c.widthTwips = std::max(c.widthTwips, toTwips(metrics.horizontalAdvance(c.caption) + margins));
    grdDataGrid->setColumns(columns);
    grdDataGrid->setAllowAddNew(false);
    grdDataGrid->setAllowDelete(true);
    grdDataGrid->setAllowUpdate(true);
    placeDeleteButton();
}

// The button is placed by calculation and not by a layout, so this has to be called again after
// whatever may move the grid's corner: new columns, a new data source, a resize or the window
// being shown.
void Customers::placeDeleteButton()
{
    patterns::placeOnCorner(grdDataGrid, Command12);
}

void Customers::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    m_maximised.resized();
    placeDeleteButton();
}

void Customers::showEvent(QShowEvent* e)
{
    RecordForm::showEvent(e);
    m_maximised.shown();
    placeDeleteButton();
}

// ---------------------------------------------------------------- load

bool Customers::openRecordset(QString* error)
{
    // The base opens the customer recordset first, since the orders are attached to it as a child.
    // If that fails, its error text is passed back and no child is added.
    if (!RecordForm::openRecordset(error))
        return false;
    // The two CustomerID arguments link an order to its customer. customerOrders() looks the child
    // up by the name "ChildCMD", so the two places must agree.
    adoPrimaryRS->addChild(QStringLiteral("ChildCMD"), QStringLiteral("select ") + orderColumnList() +
                                                           QStringLiteral(" from Orders"),
                           QStringLiteral("CustomerID"), QStringLiteral("CustomerID"));
    return true;
}

// The picker and the grid need the open customer recordset, so both are set up after the base's
// load. The grid gets its columns, then its data, then its locks, and only then can showOrderKey()
// read the current order from it. The window starts in browse mode.
void Customers::onLoad()
{
    m_maximised.load();
    RecordForm::onLoad();
    picker->setUp(adoPrimaryRS.get(), QStringLiteral("CompanyName"), QStringLiteral("CompanyName"));
    picker->rebindView = [this] { bindOrdersToCustomer(); };
    // The picker asks the same question as the move buttons and the finds before it goes to
    // another customer, so a pending edit is not passed over.
    picker->beforeMove = [this] { return readyToLeaveRecord(); };
    picker->afterPick = [this] { showOrderKey(); };
    setUpGrid();
    bindOrdersToCustomer();
    lockColumns({kCustomerColumn, kOrderCopyColumn, kOrderColumn}, true);
    showOrderKey();
    SetBrowseButtons(true);
}

void Customers::onUnload()
{
    // The search's recordset is released first, then the grid is detached from whatever it still
    // shows, and the base unloads last. In this order the grid never refers to a recordset while
    // that is being taken down.
    releaseSearch();
    if (grdDataGrid)
        grdDataGrid->unbind();
    RecordForm::onUnload();
}

// Showing the window writes nothing: the database keeps each order's key copy.
void Customers::onActivate() { showOrderKey(); }

// ---------------------------------------------------------------- modes

void Customers::SetBrowseButtons(bool browse)
{
    // With browse true, New is visible and the other buttons work. With browse false, Cancel and
    // Save take New's place, and the order buttons, Edit, Refresh, Delete and Close are disabled,
    // so that they cannot act on a customer who is only half entered.
    cmdAdd->setVisible(browse);
    cmdUpdate->setVisible(!browse);
    Command6->setVisible(!browse);
    for (QPushButton* b : {Cmdorder, Command2, cmdEdit, cmdRefresh, Command4, cmdDelete, cmdClose})
        if (b)
            b->setEnabled(browse);
    // The moves, the finds, the company list and the grid stay usable.
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setEnabled(true);
}

void Customers::afterAdd() { txtfields[0]->setFocus(); }

// OrderID is not in this list because nothing in this code unlocks it: onLoad() and each click
// lock it, and the unlocking after a save or a cancel leaves it out.
void Customers::afterEdit() { lockColumns({kOrderCopyColumn, kCustomerColumn}, true); }

// Compares what is typed in the boxes, not what is stored, with the rules for the Customers table.
// The row's ID is passed along to tell which row is being checked. An empty refusal means the row
// may be written; otherwise the person sees the refusal and the result is false.
bool Customers::rowChecks()
{
    // The customer file's rule (customers/rules/RowChecks), in Save's order.
    const QString refusal =
        data::rowRefusal(*db, QStringLiteral("Customers"), rowAsTyped(), adoPrimaryRS->rowId());
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal, ui::Buttons::Ok, ui::Icon::None, appName());
    return false;
}

// Only a broken row rule stops the save. A card number that is not numeric, for example one typed
// with letters, brings up a message and is then saved as it stands.
bool Customers::beforeSave()
{
    if (!rowChecks())
        return false;
    // Only a warning: the save goes on.
    if (!text::isNumeric(txtfields[16]->text()))
        ui::msgBox(QStringLiteral("You must put a numeric value only for Credit Card Field."), ui::Buttons::Ok,
                   ui::Icon::None, appName());
    return true;
}

// The argument is ignored, so the two columns are unlocked in either case. The next click in the
// grid locks them again.
void Customers::afterSave(bool) { lockColumns({kOrderCopyColumn, kCustomerColumn}, false); }

void Customers::afterCancel()
{
    // The grid's adding, deleting and typing stay off until the window loads again.
    bind::makeReadOnly(*grdDataGrid);
    lockColumns({kOrderCopyColumn, kCustomerColumn}, false);
}

bool Customers::beforeMove()
{
    // A pending add or edit is saved first; the picker's typed text goes.
    if (!readyToLeaveRecord())
        return false;
    // Cleared only once the move is allowed. When the record may not be left, the text typed in
    // the picker stays.
    Text1->clear();
    return true;
}

// ---------------------------------------------------------------- finds, help

void Customers::findCompany()
{
    // The first hook lets a pending edit be saved or refused before the search moves the record;
    // the second updates the position display.
    patterns::FindHooks hooks{[this] { return readyToLeaveRecord(); }, [this] { showPosition(); }};
    // The orders are bound again only after a successful find. This also takes the grid back to
    // the customer's orders if it was showing a date search.
    if (m_findCompany.run(adoPrimaryRS.get(), FindBookmark, hooks))
        bindOrdersToCustomer();
}

void Customers::findPhone()
{
    patterns::FindHooks hooks{[this] { return readyToLeaveRecord(); }, [this] { showPosition(); }};
    // Works as findCompany() does, on the Phone column, and shares FindBookmark with it.
    if (m_findPhone.run(adoPrimaryRS.get(), FindBookmark, hooks))
        bindOrdersToCustomer();
}

void Customers::showHelp() { Forms::show(QStringLiteral("Form1")); }

// ---------------------------------------------------------------- orders

data::Recordset* Customers::customerOrders() const
{
    // Null until the customer recordset exists. The result belongs to the current customer's
    // recordset and must not be used after that is closed.
    return adoPrimaryRS ? adoPrimaryRS->child(QStringLiteral("ChildCMD")) : nullptr;
}

// Makes the grid show the current customer's orders. A date search shown before is only replaced
// on screen: its recordset and connection are kept until the next successful search or until the
// window unloads.
void Customers::bindOrdersToCustomer()
{
    grdDataGrid->setDataSource(customerOrders());
    placeDeleteButton();
}

void Customers::lockColumns(std::initializer_list<QString> columns, bool locked)
{
    for (const QString& c : columns)
        grdDataGrid->setColumnLocked(c, locked);
}

// Returns column numbers in ascending order. After loading these are 0, 1 and 2, for CustomerID,
// OrderID1 and OrderID; after a save, until the next click in the grid, only 2 is left.
QList<int> Customers::lockedColumns() const
{
    QList<int> list;
    for (int c = 0; c < int(orderGridColumns().size()); ++c)
        if (grdDataGrid->isColumnLocked(c))
            list << c;
    return list;
}

// Without a data source or a current row, Text2 keeps what it had, which may be the number of an
// order shown earlier. CurrentOrderSelection() reads the grid itself and is the one that tells
// whether an order is current.
void Customers::showOrderKey()
{
    data::Recordset* rs = grdDataGrid ? grdDataGrid->dataSource() : nullptr;
    if (rs && rs->hasCurrent())
        Text2->setText(grdDataGrid->text(kOrderColumn));
}

// Returns an empty selection when no order is current, so a caller should check orderId before
// using it. The values are the grid's text for the row, taken at the time of the call.
OrderSelection Customers::CurrentOrderSelection() const
{
    OrderSelection s;
    if (!grdDataGrid || !grdDataGrid->dataSource() || !grdDataGrid->dataSource()->hasCurrent())
        return s;
    s.customerId = grdDataGrid->text(kCustomerColumn);
    s.orderId = grdDataGrid->text(kOrderColumn);
    s.shipName = grdDataGrid->text(kShipNameColumn);
    return s;
}

// Takes the values from the boxes and not from the recordset, so text typed but not yet saved is
// included. The indexes are those given in addFields(), which is why the card number is 16 here.
OrderCustomer Customers::NewOrderCustomer() const
{
    OrderCustomer c;
    c.companyName = txtfields[0]->text();
    c.contactName = txtfields[1]->text();
    c.contactTitle = txtfields[2]->text();
    c.customerId = txtfields[3]->text();
    c.address = txtfields[4]->text();
    c.city = txtfields[5]->text();
    c.region = txtfields[6]->text();
    c.postalCode = txtfields[7]->text();
    c.country = txtfields[8]->text();
    c.creditCardNumber = txtfields[16]->text();
    return c;
}

void Customers::deleteOrder() { patterns::deleteGridRow(grdDataGrid, m_deleteOrder); }

void Customers::releaseSearch()
{
    // The grid is detached only if it is showing the search. If it has gone back to the customer's
    // orders, that binding is left alone. The recordset is then freed before the connection it was
    // opened on.
    if (grdDataGrid && rscustomers && grdDataGrid->dataSource() == rscustomers.get())
        grdDataGrid->unbind();
    rscustomers.reset();
    m_searchDb.reset();
}

// Shows the orders whose given date column falls in the typed range. They come from all customers,
// not just the current one, since the query has no condition on CustomerID.
void Customers::findOrdersByDate(const QString& column)
{
    // Both boxes must hold dates; the grid keeps what it shows otherwise.
    const std::optional<patterns::DateRange> range = patterns::readDateRange(
        {.first = {txtfields[48], QStringLiteral("from date")},
         .last = {txtfields[49], QStringLiteral("to date")},
         .emptyMessage = QStringLiteral("Enter a range of dates:Example  4/5/02 to 5/5/02"),
         .emptyBoxMessage = QStringLiteral("Enter the %1:Example  4/5/02 to 5/5/02"),
         .notADateMessage =
             QStringLiteral("The %1 \"%2\" is not a date. Enter a range of dates:Example  4/5/02 to 5/5/02")});
    if (!range)
        return;
    // A new search connection and recordset replace the previous ones. The
    // range takes in the whole last day, whatever time of day is stored.
    auto conn = std::make_unique<data::Connection>();
    // The new connection and recordset stay local until both have opened. If either fails, the
    // error is reported and the grid keeps showing what it did, with the previous search intact.
    if (!conn->openWorkingDatabase()) {
        ReportError(conn->lastError());
        return;
    }
    // The dates are bound to the two question marks and are not put into the text. The upper limit
    // is exclusive: for 1 May to 31 May the test is from 1 May up to but not including 1 June, so
    // an order stored at 14:30 on 31 May is found.
    const QString sql = QStringLiteral("SELECT %1 from Orders WHERE %2 >= ? And %2 < ?").arg(orderColumnList(), column);
    auto rs = std::make_unique<data::Recordset>();
    if (!rs->open(*conn, sql, data::dayRange(range->first, range->last))) {
        ReportError(rs->lastError());
        return;
    }
    m_searchQuery = sql;
    // The grid moves to the new recordset before the old one is freed, so it is never left
    // pointing at a freed one. The swaps below change only who owns the objects and not their
    // addresses, so the pointer given here stays valid.
    grdDataGrid->setDataSource(rs.get());
    placeDeleteButton();
    rscustomers.swap(rs);
    m_searchDb.swap(conn);
    // The previous search's recordset goes before its connection.
    rs.reset();
    conn.reset();
}

VH_REGISTER_FORM(Customers);

} // namespace vh::customers
