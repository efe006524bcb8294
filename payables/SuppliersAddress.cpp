/*
 * Shows the Suppliers table one row at a time in locked grey boxes and copies the row on show into
 * the address book. The constructor sets the query, creates the bound boxes and then has them laid
 * out, an order the layout depends on because it indexes the boxes already made. Find moves this
 * window's own recordset. Enter instead works the address book window through its Add, Save and
 * Cancel buttons, so that window's own handlers do the storing.
 */
#include "payables/SuppliersAddress.h"

#include "common/forms/Fonts.h"
#include "payables/Addressbook.h"

namespace vh::payables {
namespace {

// Each column bound to a box in the constructor is read here; a new box needs its column in both
// places.
const QString kQuery = QStringLiteral(
    "select SupplierID,SupplierID1,CompanyName,ContactName,ContactTitle,Address,City,Region,PostalCode,Country,"
    "Phone,Fax,HomePage from Suppliers");
const QString kHint = QStringLiteral(
    "You cannot have duplicates in the address book, but you MAY have duplicates on payables. If you try to enter "
    "duplicates for the suppliers you will generate an error");

// Layout (twips).
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1500;
// Leaves 60 twips after the labels: 120 + 1500 = 1620, and the boxes start at 1680.
constexpr int kBoxLeft = 1680;
constexpr int kBoxWidth = 3300;
// Boxes are 285 high, so a step of 330 leaves 45 between rows.
constexpr int kRowStep = 330;
constexpr int kFieldsTop = 240;

} // namespace

SuppliersAddress::SuppliersAddress()
    : m_find(QStringLiteral("SupplierID1"), QStringLiteral("Enter a supplier ID "),
             QStringLiteral("Could not find the supplier ID. "))
{
    setWindowTitle(QStringLiteral("Suppliers"));
    setQuery(kQuery);
    // The index is the key into txtFields and, for a captioned field, lblLabels. The layout loop
    // places both for 0 to 11, so those entries need a caption; bSupplierID1 is 12, has none and
    // is placed by itself.
    addFields({
        {.index = bSupplierID, .column = QStringLiteral("SupplierID"), .caption = QStringLiteral("SupplierID:"),
         .locked = true, .grey = true},
        {.index = bSupplierID1, .column = QStringLiteral("SupplierID1"), .locked = true, .grey = true},
        {.index = bCompanyName, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("CompanyName:"),
         .locked = true, .grey = true},
        {.index = bContactName, .column = QStringLiteral("ContactName"), .caption = QStringLiteral("ContactName:"),
         .locked = true, .grey = true},
        {.index = bContactTitle, .column = QStringLiteral("ContactTitle"), .caption = QStringLiteral("ContactTitle:"),
         .locked = true, .grey = true},
        {.index = bAddress, .column = QStringLiteral("Address"), .caption = QStringLiteral("Address:"),
         .locked = true, .grey = true},
        {.index = bCity, .column = QStringLiteral("City"), .caption = QStringLiteral("City:"), .locked = true,
         .grey = true},
        {.index = bRegion, .column = QStringLiteral("Region"), .caption = QStringLiteral("Region:"), .locked = true,
         .grey = true},
        {.index = bPostalCode, .column = QStringLiteral("PostalCode"), .caption = QStringLiteral("PostalCode:"),
         .locked = true, .grey = true},
        {.index = bCountry, .column = QStringLiteral("Country"), .caption = QStringLiteral("Country:"),
         .locked = true, .grey = true},
        {.index = bPhone, .column = QStringLiteral("Phone"), .caption = QStringLiteral("Phone:"), .locked = true,
         .grey = true},
        {.index = bFax, .column = QStringLiteral("Fax"), .caption = QStringLiteral("Fax:"), .locked = true,
         .grey = true},
        {.index = bHomePage, .column = QStringLiteral("HomePage"), .caption = QStringLiteral("HomePage:"),
         .locked = true, .grey = true},
    });
    buildControls();
    // Twelve rows and the foot: 240 + 12 * 330 + 900 = 5100 twips. This comes before the size is
    // fixed, because the fixed size is taken from the current one.
    setSizeTwips(7200, kFieldsTop + 12 * kRowStep + 900);
    // A small fixed dialog: no minimise or maximise box, its designed size.
    setFixedSize(size());
    setFixedDialogFlags(this);
}

void SuppliersAddress::buildControls()
{
    // A yellow band behind the first three rows, their labels dark blue.
    auto* band = new QLabel(this);
    band->setObjectName(QStringLiteral("Shape1"));
    band->setStyleSheet(QStringLiteral("background: rgb(255, 255, 128);"));
    // Ends where the fourth row begins: 180 + 1050 = 1230, which is also 240 + 3 * 330.
    place(band, 0, kFieldsTop - 60, 7200, 3 * kRowStep + 60);
    // The band is a sibling of the labels and boxes, so it has to go to the bottom of the stack or
    // it could cover them.
    band->lower();
    QPalette pal = palette();
    // The window turns dark blue, which is why labels below the band are white while those on it
    // can be dark blue.
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);
    int top = kFieldsTop;
    // Row order is the enum's numeric order, so renumbering Box rearranges the window.
    for (int box = bSupplierID; box <= bHomePage; ++box) {
        place(lblLabels[box], kLabelLeft, top + 30, kLabelWidth, 255);
        // The first box is cut to 1200 to make room for Find on its row: it ends at 2880 and Find
        // starts at 3000.
        place(txtFields[box], kBoxLeft, top, box == bSupplierID ? 1200 : kBoxWidth, 285);
        lblLabels[box]->setStyleSheet(box <= bContactName ? QStringLiteral("color: rgb(0, 0, 128);")
                                                          : QStringLiteral("color: white;"));
        if (box <= bContactName)
            txtFields[box]->setFont(boldFont(8.25));
        txtFields[box]->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224);"));
        top += kRowStep;
    }
    // Sits on the same spot as the SupplierID box and stays hidden; Find searches this column, not
    // the one displayed.
    place(txtFields[bSupplierID1], kBoxLeft, kFieldsTop, 600, 285);
    txtFields[bSupplierID1]->lower();
    txtFields[bSupplierID1]->hide();

    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(boldFont(8.25));
        return b;
    };
    Command2 = button("Command2", QStringLiteral("Find"));
    place(Command2, kBoxLeft + 1320, kFieldsTop - 15, 900, 315);
    Command1 = button("Command1", QStringLiteral("Enter"));
    place(Command1, 5400, kFieldsTop - 15, 1500, 375);
    Picture2 = new patterns::ShowHint(kHint, this, ui::Buttons::OkCancel, ui::Icon::Question);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    place(Picture2, 6000, kFieldsTop + 450, 255, 255);
    Command3 = button("Command3", QStringLiteral("Close"));
    place(Command3, 5400, kFieldsTop + 12 * kRowStep + 120, 1500, 375);

    // Nothing is changed here: the action strip is not offered.
    picButtons->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { enterIntoAddressBook(); });
    connect(Command2, &QPushButton::clicked, this, [this] { findBySupplierId(); });
    connect(Command3, &QPushButton::clicked, this, [this] { closeWindow(); });
}

// The search runs on this window's rows with two hooks: one asks whether the current record may be
// left, the other updates the position display. FindBookmark is a member, so it outlasts a single
// press.
void SuppliersAddress::findBySupplierId()
{
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    hooks.showCurrent = [this] { showPosition(); };
    m_find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

void SuppliersAddress::enterIntoAddressBook()
{
    // The address book is loaded (hidden) when it is not open.
    Addressbook& book = Forms::get<Addressbook>();
    // An entry being typed there is not swept into the vendor's new entry.
    if (book.IsAdding || book.IsEditing) {
        ui::msgBox(QStringLiteral(
            "Save or cancel the entry you are adding or editing in the address book before you enter a supplier."));
        return;
    }
    // A disabled button ignores click(), so IsAdding is tested afterwards; without that test the
    // copies could overwrite the entry already on show.
    book.cmdAdd->click();
    if (!book.IsAdding)
        return;
    using A = Addressbook;
    // Pairs run from address book box to supplier box. Names differ in places: SupplierID goes to
    // BusinessID, Region to State, and the whole ContactName to LastName. ContactTitle, Country
    // and HomePage are not carried over.
    const std::pair<int, int> copies[] = {{A::bCompanyName, bCompanyName}, {A::bBusinessID, bSupplierID},
                                          {A::bLastName, bContactName},    {A::bAddress, bAddress},
                                          {A::bCity, bCity},               {A::bState, bRegion},
                                          {A::bZip, bPostalCode},          {A::bPhone, bPhone},
                                          {A::bFax, bFax}};
    for (const auto& [to, from] : copies)
        book.txtFields[to]->setText(txtFields[from]->text());
    // The boxes must be filled before this click. Its outcome is not read here and Cancel is
    // pressed either way, so Cancel has to stay last.
    book.cmdUpdate->click();
    book.cmdCancel->click();
}

VH_REGISTER_FORM(SuppliersAddress);

} // namespace vh::payables
