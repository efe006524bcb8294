/*
 * Keeps the supplier address book as a record form and hands the current supplier to the payables
 * window. Two saves end in the same saveRecord: Command3, for entries typed here, insists on a
 * company name, while cmdUpdate, which serves the supplier picker, does not. m_pickerSave tells
 * beforeSave and saveRefused which of them is running. Command3 appears after Add or Edit and goes
 * when the form returns to browsing; cmdUpdate stays hidden throughout. Enter passes the
 * supplier's boxes to Frmpayables, but only while neither window has an entry in progress.
 */
#include "payables/Addressbook.h"

#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/patterns/FillTargetForm.h"
#include "common/ui/Ui.h"
#include "payables/Frmpayables.h"

namespace vh::payables {
namespace {

const QString kNoName = QStringLiteral("You must have a business name for this entry.");
// This message is about an unfinished entry in the address book itself; kPayablesBusy is about one
// in the payables window. enterIntoPayables checks them in that order.
const QString kFinishFirst =
    QStringLiteral("Save or cancel the entry you are adding or editing before you enter it into payables.");
const QString kPayablesBusy =
    QStringLiteral("Save or cancel the bill you are adding or editing in Payables before you enter a new one.");

// Layout (twips).
constexpr int kLabelLeft = 120;
// Labels end at 120 + 1500 = 1620, 60 twips before the boxes. Boxes end at 1680 + 3300 = 4980, 300
// before the right column. A step of 330 leaves 45 between boxes 285 high.
constexpr int kLabelWidth = 1500;
constexpr int kBoxLeft = 1680;
constexpr int kBoxWidth = 3300;
constexpr int kBoxHeight = 285;
constexpr int kRowStep = 330;
constexpr int kFieldsTop = 600;
constexpr int kRightLeft = 5280;

} // namespace

const QString Addressbook::kDuplicate =
    QStringLiteral("You cannot have duplicate entries of suppliers in the addressbook,") + QStringLiteral("\r\n") +
    QStringLiteral(" You must have already entered this supplier.");

Addressbook::Addressbook()
    : m_find(QStringLiteral("BusinessID1"), QStringLiteral("Enter Supplier ID"),
             QStringLiteral("Could not find the Supplier by ID. "))
{
    setWindowTitle(QStringLiteral("AddressBook"));
    // With CustomizeWindowHint only the hints named here apply, so the title bar has a close
    // button but none to minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setQuery(QStringLiteral("select * from AddressBook"));
    variant.topMost = false;
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteQuestion = QStringLiteral("Do you really want to delete this record? ") + QStringLiteral("\r\n") +
                             QStringLiteral("You will delete this supplier from the addressbook.");
    variant.deleteButtons = ui::Buttons::OkCancel;

    // Both forms of the identifier are locked, so neither can be typed in this window. The find
    // looks in BusinessID1, while the duplicate check in saveRefused compares BusinessID.
    addFields({
        {.index = bBusinessID, .column = QStringLiteral("BusinessID"), .caption = QStringLiteral("Supplier ID:"),
         .locked = true, .grey = true},
        {.index = bBusinessID1, .column = QStringLiteral("BusinessID1"), .locked = true, .grey = true},
        {.index = bCompanyName, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("BusinessName:")},
        {.index = bLastName, .column = QStringLiteral("LastName"), .caption = QStringLiteral("LastName:")},
        {.index = bFirstName, .column = QStringLiteral("FirstName"), .caption = QStringLiteral("FirstName:")},
        {.index = bMI, .column = QStringLiteral("MI"), .caption = QStringLiteral("MI:")},
        {.index = bAddress, .column = QStringLiteral("Address"), .caption = QStringLiteral("Address:")},
        {.index = bCity, .column = QStringLiteral("City"), .caption = QStringLiteral("City:")},
        {.index = bState, .column = QStringLiteral("State"), .caption = QStringLiteral("State or Region:")},
        {.index = bZip, .column = QStringLiteral("Zip"), .caption = QStringLiteral("Zip Code:")},
        {.index = bPhone, .column = QStringLiteral("Phone"), .caption = QStringLiteral("Phone:")},
        {.index = bFax, .column = QStringLiteral("Fax"), .caption = QStringLiteral("Fax:")},
        {.index = bEmail, .column = QStringLiteral("Email"), .caption = QStringLiteral("Email:")},
        {.index = bReminder, .column = QStringLiteral("Reminder"), .caption = QStringLiteral("Reminder:"),
         .format = QStringLiteral("MM/dd/yy")},
        {.index = bMemo, .column = QStringLiteral("Memo"), .caption = QStringLiteral("Memo:")},
    });
    buildControls();
    // 600 + 14 * 330 + 900 gives a height of 6120 twips. setFixedSize below takes the size set
    // here, so it has to come after this line.
    setSizeTwips(8400, kFieldsTop + 14 * kRowStep + 900);
    // A fixed border: the window keeps its designed size.
    setFixedSize(size());
}

void Addressbook::buildControls()
{
    int top = kFieldsTop;
    // Every number from bBusinessID to bMemo must have a label and a box, because the loop indexes
    // both lists with it. The numbers also decide the sequence on screen: rows start at 600, 930,
    // 1260 and so on.
    for (int box = bBusinessID; box <= bMemo; ++box) {
        place(lblLabels[box], kLabelLeft, top + 30, kLabelWidth, 255);
        place(txtFields[box], kBoxLeft, top, box == bBusinessID ? 1200 : kBoxWidth, kBoxHeight);
        top += kRowStep;
    }
    txtFields[bBusinessID]->setFont(boldFont(8.25));
    // The text twin lies under the identifier box.
    place(txtFields[bBusinessID1], kBoxLeft, kFieldsTop, 1200, kBoxHeight);
    txtFields[bBusinessID1]->lower();
    txtFields[bBusinessID1]->hide();
    // Placed a second time for its double height: it starts at 600 + 13 * 330 = 4890 and is 570
    // high, so it ends at 5460 of the window's 6120 twips.
    place(txtFields[bMemo], kBoxLeft, kFieldsTop + 13 * kRowStep, kBoxWidth, 2 * kBoxHeight);

    // The parent is a parameter because Command3 goes into the button strip while the other
    // buttons sit on the window itself.
    auto button = [this](const char* name, const QString& text, QWidget* parent) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QLatin1String(name));
        b->setFont(boldFont(8.25));
        return b;
    };
    Command2 = button("Command2", QStringLiteral("Find"), this);
    // Starts at 3000, beside the identifier box, which is only 1200 wide and ends at 2880.
    place(Command2, kBoxLeft + 1320, kFieldsTop - 15, 900, 315);

    Command1 = button("Command1", QStringLiteral("Enter"), this);
    place(Command1, kRightLeft + 600, 120, 1500, 375);
    Label1 = new QLabel(
        QStringLiteral("To enter this business directly into the payables screen, open payables then click enter above."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFont(boldFont(8.25));
    Label1->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 128); padding: 3px;"));
    place(Label1, kRightLeft, 560, 2900, 900);

    // The yellow panel with the picker's button.
    auto* shape = new QLabel(this);
    // Created before Image1, Label2 and Command4, because later siblings are drawn above earlier
    // ones. The transparent backgrounds of the two labels let the yellow show through.
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setStyleSheet(QStringLiteral("background: rgb(255, 255, 128); border-radius: 10px;"));
    place(shape, kRightLeft, 1800, 2900, 1900);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(icons::glyph(QStringLiteral("suppliers"), 32));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setStyleSheet(QStringLiteral("background: transparent;"));
    place(Image1, kRightLeft + 120, 1920, 2660, 540);
    Label2 = new QLabel(QStringLiteral("Enter Suppliers to address book"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(boldFont(8.25));
    Label2->setStyleSheet(QStringLiteral("background: transparent;"));
    place(Label2, kRightLeft + 120, 2500, 2660, 500);
    Command4 = button("Command4", QStringLiteral("Suppliers"), this);
    place(Command4, kRightLeft + 700, 3100, 1500, 375);

    // The strip reads Edit, Add: Save on Edit's place, Cancel on Delete's.
    const QRect first = cmdAdd->geometry();
    // Both places are copied before any button moves. Reading this one after cmdEdit had moved
    // would give Add and Edit the same spot.
    const QRect second = cmdEdit->geometry();
    cmdEdit->setGeometry(first);
    cmdUpdate->setGeometry(first);
    cmdAdd->setGeometry(second);
    cmdCancel->setGeometry(cmdDelete->geometry());
    QWidget::setTabOrder(cmdEdit, cmdAdd);
    // The entry Save shares the place of Add.
    Command3 = button("Command3", QStringLiteral("&Save"), picButtons);
    // Read after the swap, so this is the place Add has just been given. Both buttons sit in the
    // strip, so the same coordinates mean the same spot.
    Command3->setGeometry(cmdAdd->geometry());
    Command3->hide();
    cmdUpdate->hide();

    connect(Command1, &QPushButton::clicked, this, [this] { enterIntoPayables(); });
    connect(Command2, &QPushButton::clicked, this, [this] { findBySupplierId(); });
    connect(Command3, &QPushButton::clicked, this, [this] { saveEntry(); });
    connect(Command4, &QPushButton::clicked, this, [this] { showSuppliers(); });
    // The strip's Save is the picker's.
    disconnect(cmdUpdate, &QPushButton::clicked, nullptr, nullptr);
    // Without the disconnect, the handlers already attached to the button would run first, before
    // m_pickerSave is set. The button is hidden, but click() called from code still works on a
    // hidden button.
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { saveFromPicker(); });
}

// The base class sets its buttons first and cmdUpdate is hidden afterwards, so it stays out of
// sight whatever the base did. With browse false Command3 is left as it is: afterAdd and afterEdit
// are what show it.
void Addressbook::SetBrowseButtons(bool browse)
{
    RecordForm::SetBrowseButtons(browse);
    cmdUpdate->hide();
    Command3->setGeometry(cmdAdd->geometry());
    if (browse)
        Command3->hide();
}

// Only an empty book with nothing being entered gets the fixed text. A first record being added
// also has a count of 0, but its edit state is not None, so the base class describes it.
void Addressbook::showPosition()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (rs->recordCount() == 0 && rs->editState() == data::EditState::None)
        setStatus(QStringLiteral("Record: 0"));
    else
        RecordForm::showPosition();
}

void Addressbook::afterAdd() { Command3->show(); }

void Addressbook::afterEdit() { Command3->show(); }

// Clears the flag so that beforeSave asks for the company name.
void Addressbook::saveEntry()
{
    m_pickerSave = false;
    saveRecord();
}

bool Addressbook::beforeSave()
{
    // The picker's Save checks no name; every other save wants one.
    if (!m_pickerSave && txtFields[bCompanyName]->text().isEmpty()) {
        ui::msgBox(kNoName);
        return false;
    }
    return true;
}

// The flag covers this one save only. Left set, it would let later saves through without a company
// name. When the save fails no message is added here.
void Addressbook::saveFromPicker()
{
    m_pickerSave = true;
    const bool stored = saveRecord();
    m_pickerSave = false;
    if (stored)
        ui::msgBox(QStringLiteral("Supplier Entered"));
}

void Addressbook::afterSave(bool) { binder().refresh(); }

void Addressbook::saveRefused(const QString& description)
{
    // The duplicate message only when the vendor really is in the book already;
    // any other refusal shows its own cause.
    const QString key = txtFields[bBusinessID]->text().trimmed();
    if (m_pickerSave && !key.isEmpty()) {
        // A count of 1 or more brings the duplicate message. A count of 0, or a query that gives
        // no result, falls through to the description of the refusal.
        const auto n = db->scalar(QStringLiteral("select count(*) from AddressBook where BusinessID = ?"), {key});
        if (n && n->toLongLong() > 0) {
            ui::msgBox(kDuplicate, ui::Buttons::OkCancel);
            return;
        }
    }
    ReportError(description);
}

// After a refresh the form stands on the last record; a closed or empty recordset has none to go
// to.
void Addressbook::afterRefresh()
{
    if (adoPrimaryRS->isOpen() && adoPrimaryRS->recordCount() > 0)
        adoPrimaryRS->moveLast();
}

// readyToLeaveRecord is asked before the move, and showPosition brings the record line up to date
// for the record found.
void Addressbook::findBySupplierId()
{
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    hooks.showCurrent = [this] { showPosition(); };
    m_find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

void Addressbook::showSuppliers() { Forms::show(QStringLiteral("SuppliersAddress")); }

// Both windows must be idle, since filling the payables boxes would write over a bill being typed
// there. The check on this window comes first, so Frmpayables is not even fetched while an entry
// here is unfinished.
void Addressbook::enterIntoPayables()
{
    // A half-typed entry is neither handed over unchecked nor dropped.
    if (IsAdding || IsEditing) {
        ui::msgBox(kFinishFirst);
        return;
    }
    Frmpayables& payables = Forms::get<Frmpayables>();
    if (payables.IsAdding || payables.IsEditing) {
        ui::msgBox(kPayablesBusy);
        return;
    }
    using B = Frmpayables;
    // Each pair is a box here, then the payables box that receives it; the company name goes to
    // bName and the identifier to bSupplierID. The contact's name, fax, email, reminder and memo
    // are not passed on. The target's cmdAdd goes along because the supplier is meant for a new
    // bill.
    patterns::FillTargetForm(*this, payables.cmdAdd,
                             {{txtFields[bCompanyName], payables.Txtfields[B::bName]},
                              {txtFields[bBusinessID], payables.Txtfields[B::bSupplierID]},
                              {txtFields[bAddress], payables.Txtfields[B::bAddress]},
                              {txtFields[bCity], payables.Txtfields[B::bCity]},
                              {txtFields[bState], payables.Txtfields[B::bState]},
                              {txtFields[bZip], payables.Txtfields[B::bZip]},
                              {txtFields[bPhone], payables.Txtfields[B::bPhone]}});
    Forms::show<Frmpayables>();
}

VH_REGISTER_FORM(Addressbook);

} // namespace vh::payables
