/*
 * Takes one new order for the customer chosen in the Customers window. Its first activation checks
 * that customer, begins a record and fills in the customer's number and card; the user completes
 * the shipping data by hand or with a copy button. Saving first asks orderRowRefusal about the
 * typed row. After a new order is stored the window closes and refreshes Customers, and cancelling
 * closes it too. Two drop-down lists, read on the window's own connection, write their choice into
 * the text boxes beside them.
 */
#include "orders/Orders.h"

#include "common/forms/Fonts.h"
#include "customers/Customers.h"
#include "common/patterns/NamedControls.h"
#include "orders/rules/OrderRow.h"

#include <QPainter>
#include <QStyle>

namespace vh::orders {
namespace {

// A red "*" before the label of a box Save requires.
void markRequired(QWidget* parent, QLabel* label)
{
    auto* star = new QLabel(QStringLiteral("*"), parent);
    star->setFont(boldFont(10));
    QPalette p = star->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    star->setPalette(p);
    // The star's box ends where the label begins. The position is worked out once, so the label
    // must already be in its final place.
    star->setGeometry(label->x() - tw(105), label->y() - tw(15), tw(105), label->height());
    label->raise();
}

QPushButton* copyButton(QWidget* parent, const char* name)
{
    QPushButton* b =
        patterns::focusablePictureButton(parent, name, QStyle::SP_ArrowRight, QStringLiteral("Copy the customer's name and address"));
    // With Tab focus alone, a mouse click presses the button without taking the focus from the box
    // being typed in.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Top and height are in twips. The width is taken from the parent now, less 60 twips on both
// sides, so the parent must have its size before this is called.
QLabel* panelText(QWidget* parent, const QString& text, const QColor& colour, int top, int height)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setFont(boldFont(8.25));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->setGeometry(tw(60), tw(top), parent->width() - tw(120), tw(height));
    return l;
}

// The yellow note with rounded corners.
class RoundedNote : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xFF, 0xFF, 0x80));
        // Drawn one pixel inside the widget, so that the outline is not clipped at the edges.
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 10, 10);
    }
};

} // namespace

Orders::Orders() : txtfields(txtFields)
{
    setWindowTitle(QStringLiteral("Orders"));
    withoutMaximizeButton();
    variant.topMost = false;
    // A refused row is reported with the database's reason; the window stays
    // in add mode with what was typed.
    variant.saveFailure = patterns::SaveFailure::Plain;
    setQuery(QStringLiteral("select * from Orders"));
    addFields({
        {.index = CustomerID, .column = QStringLiteral("CustomerID"), .caption = QStringLiteral("CustomerID:"),
         .locked = true, .grey = true},
        {.index = EmployeeID, .column = QStringLiteral("EmployeeID"), .caption = QStringLiteral("Employee:")},
        {.index = ShipName, .column = QStringLiteral("ShipName"), .caption = QStringLiteral("ShipName:")},
        {.index = ShippedDate, .column = QStringLiteral("ShippedDate"), .caption = QStringLiteral("ShippedDate:")},
        {.index = OrderDate, .column = QStringLiteral("OrderDate"), .caption = QStringLiteral("OrderDate:")},
        {.index = RequiredDate, .column = QStringLiteral("RequiredDate"), .caption = QStringLiteral("RequiredDate:")},
        {.index = ShipAddress, .column = QStringLiteral("ShipAddress"), .caption = QStringLiteral("ShipAddress:")},
        {.index = ShipCity, .column = QStringLiteral("ShipCity"), .caption = QStringLiteral("ShipCity:")},
        {.index = ShipRegion, .column = QStringLiteral("ShipRegion"), .caption = QStringLiteral("ShipRegion:")},
        {.index = ShipPostalCode, .column = QStringLiteral("ShipPostalCode"), .caption = QStringLiteral("ShipPostalCode:")},
        {.index = ShipCountry, .column = QStringLiteral("ShipCountry"), .caption = QStringLiteral("ShipCountry:")},
        {.index = ShipVia, .column = QStringLiteral("ShipVia"), .caption = QStringLiteral("ShipVia:")},
        {.index = Freight, .column = QStringLiteral("Freight"), .caption = QStringLiteral("Freight:"),
         .numeric = QStringLiteral("Real")},
        {.index = OrderID, .column = QStringLiteral("OrderID"), .caption = QStringLiteral("OrderID:"), .locked = true},
        {.index = CreditCardNumber, .column = QStringLiteral("CreditCardNumber"), .locked = true},
    });
    // Hidden boxes are still fields of the record: checkCustomer puts the card number into its box
    // like any other value.
    txtfields[OrderID]->hide();
    lblLabels[OrderID]->hide();
    txtfields[CreditCardNumber]->hide();

    // The two lists lie under their boxes so that only the drop-down button shows.
    auto list = [this](int box, const char* name) {
        auto* combo = new patterns::DataCombo(this);
        combo->setObjectName(QLatin1String(name));
        const QRect r = txtfields[box]->geometry();
        // The list is 3375 twips wide and the box on top of it 3135, which leaves 240 twips at the
        // right for the drop-down button.
        combo->setGeometry(r.x(), r.y(), tw(3375), r.height());
        txtfields[box]->resize(tw(3135), r.height());
        txtfields[box]->raise();
        // The choice is copied as text into the box, which is the bound field. With nothing
        // selected, the text already in the box is kept.
        connect(combo, &patterns::DataCombo::clicked, this, [this, combo, box] {
            if (combo->selectedItem() != data::kNoBookmark)
                txtfields[box]->setText(combo->selectedText().trimmed());
        });
        return combo;
    };
    DataCombo1 = list(ShipVia, "DataCombo1");
    DataCombo2 = list(EmployeeID, "DataCombo2");
    // The boxes are read by their captions, the lists beside them by what they list.
    DataCombo1->setAccessibleName(QStringLiteral("Shippers List"));
    DataCombo2->setAccessibleName(QStringLiteral("Employees List"));

    for (int box : {CustomerID, ShipName, OrderDate})
        markRequired(this, lblLabels[box]);
    // Command2 stands on the ShipName row between the label's text and the box.
    Command2 = copyButton(this, "Command2");
    const QRect nameBox = txtfields[ShipName]->geometry();
    // The button starts 360 twips left of the box and is 330 wide, leaving a gap of 30.
    Command2->setGeometry(nameBox.x() - tw(360), nameBox.y(), tw(330), nameBox.height());
    connect(Command2, &QPushButton::clicked, this, [this] { copyShipTo(); });

    buildHelpPanel();
    setSizeTwips(8625, 5505);
}

void Orders::buildHelpPanel()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    Frame1->setPalette(p);
    // The frame gets its size before its texts are made, because panelText measures the parent's
    // width.
    place(Frame1, 5640, 120, 2835, 2880);
    // panelText gives its labels a small bold font; the returned label is enlarged here for the
    // "!" alone.
    panelText(Frame1, QStringLiteral("!"), Qt::white, 60, 300)->setFont(boldFont(14));
    panelText(Frame1, QStringLiteral("An order# will be generated for you when you click SAVE button."), Qt::white,
              420, 660);
    panelText(Frame1, QStringLiteral("If the shipping information for the order is the same as customer, click the "
                                     "button."),
              Qt::white, 1140, 660);
    Command1 = copyButton(Frame1, "Command1");
    // Centred in the frame: with 2835 twips of width and a button of 495, it starts at about 1170.
    Command1->setGeometry((Frame1->width() - tw(495)) / 2, tw(1860), tw(495), tw(375));
    connect(Command1, &QPushButton::clicked, this, [this] { copyShipTo(); });
    panelText(Frame1, QStringLiteral("Otherwise,type in the information."), Qt::white, 2340, 480);

    Frame2 = new RoundedNote(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, 5640, 3120, 2835, 1440);
    panelText(Frame2, QStringLiteral("The Shipped Date can be entered if you have a projected ship date.  "), Qt::black,
              120, 660);
    panelText(Frame2, QStringLiteral("Or you can enter actual shipped date on the checkout order screen."), Qt::black,
              780, 600);
}

void Orders::layoutStrips()
{
    // Without the button strip there is nothing to arrange yet, so a call that comes too early
    // does no harm.
    if (!picButtons)
        return;
    // Save and Cancel show in the strip; the other buttons lie beyond its edge.
    place(picButtons, 2520, 4680, 2445, 300);
    // Save covers 59 to 1154 and Cancel 1213 to 2308, so both fit in the strip's 2445 twips.
    place(cmdUpdate, 59, 0, 1095, 300);
    place(cmdCancel, 1213, 0, 1095, 300);
    // The first of the other buttons starts at 2505, past the strip's width of 2445, and the next
    // at 3660. A parent widget clips its children, so they stay out of sight although they still
    // exist.
    int beyond = 2445 + 60;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdRefresh, cmdClose}) {
        place(b, beyond, 0, 1095, 300);
        beyond += 1155;
    }
    place(picStatBox, 2160, 5040, 4740, 300);
}

void Orders::onLoad()
{
    RecordForm::onLoad();
    // The two lists read their rows on the window's own connection; a list that
    // cannot be read stays empty.
    adoprimaryrs1 = std::make_unique<data::Recordset>();
    adoprimaryrs2 = std::make_unique<data::Recordset>();
    if (db->isOpen()) {
        if (adoprimaryrs1->open(*db, QStringLiteral("select * from Shippers")))
            DataCombo1->setRowSource(adoprimaryrs1.get(), QStringLiteral("CompanyName"), QStringLiteral("CompanyName"));
        // The last name is both shown and chosen from, so picking an employee writes that name
        // into the EmployeeID box, not a number.
        if (adoprimaryrs2->open(*db, QStringLiteral("select * from Employees")))
            DataCombo2->setRowSource(adoprimaryrs2.get(), QStringLiteral("LastName"), QStringLiteral("LastName"));
    }
}

void Orders::onActivate()
{
    // The check runs once, when the window first becomes active; coming back
    // from one of its own messages must not start another order.
    if (m_checked)
        return;
    // Set before the check and not after it: the check opens message boxes, and closing one
    // activates this window again while the check is still running.
    m_checked = true;
    checkCustomer();
}

void Orders::checkCustomer()
{
    const customers::OrderCustomer c = Forms::get<customers::Customers>().NewOrderCustomer();
    // Without a company name there is no customer at all, so the window closes after the message.
    // An incomplete customer, tested next, leaves it open but without a new record.
    if (c.companyName.isEmpty()) {
        ui::msgBox(QStringLiteral("Do not add an order until you first have a customer !"), ui::Buttons::Ok,
                   ui::Icon::Critical, QStringLiteral("Please exit now !"));
        unloadMe();
        return;
    }
    if (c.contactName.isEmpty() || c.contactTitle.isEmpty() || c.customerId.isEmpty()) {
        ui::msgBox(QStringLiteral(" You cannot add an order until you have added a customer."));
        return;
    }
    if (!addRecord())
        return;
    // Filled after addRecord, so that the values belong to the new record. Both boxes are locked
    // to the user, which makes this the place where they get their contents.
    txtfields[CustomerID]->setText(c.customerId);
    txtfields[CreditCardNumber]->setText(c.creditCardNumber);
}

// Serves both copy buttons. The customer is read afresh at the click, and all six shipping boxes
// are overwritten, so typed text is lost and a value the customer lacks empties its box.
void Orders::copyShipTo()
{
    const customers::OrderCustomer c = Forms::get<customers::Customers>().NewOrderCustomer();
    txtfields[ShipAddress]->setText(c.address);
    txtfields[ShipCity]->setText(c.city);
    txtfields[ShipRegion]->setText(c.region);
    txtfields[ShipPostalCode]->setText(c.postalCode);
    txtfields[ShipCountry]->setText(c.country);
    txtfields[ShipName]->setText(c.companyName);
}

bool Orders::beforeSave()
{
    // The order's own rule, in its order; said as a question, whichever
    // button is chosen the order stays to be completed.
    const QString refusal = orderRowRefusal(rowAsTyped());
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal, ui::Buttons::OkCancel, ui::Icon::Question, QString());
    return false;
}

void Orders::afterSave(bool added)
{
    if (!added)
        return;
    // The window is given up first. What follows reaches Customers through Forms and uses none of
    // this window's members; keep it that way.
    unloadMe();
    // A Customers window that is not found is skipped, since the cast then gives null. Otherwise
    // its own refresh button is pressed, so its data is read as if the user had asked.
    if (auto* customers = qobject_cast<customers::Customers*>(Forms::find(customers::Customers::staticFormName())))
        customers->cmdRefresh->click();
}

// The window serves a single new order, so a cancelled one leaves nothing to show.
void Orders::afterCancel() { unloadMe(); }

VH_REGISTER_FORM(Orders);

} // namespace vh::orders
