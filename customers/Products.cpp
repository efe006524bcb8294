/*
 * Builds the product entry window and keeps a new row pending in it. Activation starts a row if
 * none is pending and copies in the supplier shown in the suppliers window. Update passes through
 * beforeSave, which checks the typed row and computes the stock before it lets the save go on;
 * afterSave then starts the next row and copies the supplier again. Whether a row is pending is
 * judged from two things together, the form's IsAdding flag and the recordset's edit state. The
 * categories grid has a recordset of its own, opened on load and unbound on unload.
 */
#include "customers/Products.h"

#include "common/bind/ReadOnlyGrid.h"
#include "common/forms/Fonts.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "customers/frmSuppliers.h"
#include "customers/rules/RowChecks.h"
#include "customers/rules/Stock.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace vh::customers {
namespace {


using text::formats::money;
const QString kWhole = QStringLiteral("0");

// Box numbers.
constexpr int kProductId = 0;
constexpr int kCategoryId = 1;
// CopySupplierToProduct addresses this box by the literal 2, so a change of this number has to be
// made there as well.
constexpr int kSupplierId = 2;
constexpr int kProductName = 3;
constexpr int kQuantityPerUnit = 4;
constexpr int kUnitPrice = 5;
constexpr int kUnitsInStock = 6;
constexpr int kUnitsOnOrder = 7;
constexpr int kReorderLevel = 8;
constexpr int kSalesPrice = 9;
constexpr int kStartingQuantity = 10;
// Numbers 11 and 12 are not given to a field here, and eventFilter tests each entry of txtFields
// for null before it compares.
constexpr int kWholesalePrice = 13;

// The text is converted with fromLatin1 when it is shown, so it has to stay within Latin-1.
struct BoxMessage {
    int box;
    const char* text;
};

// The numeric warnings, in the order they are tested.
const BoxMessage kNumberMessages[] = {
    {kCategoryId, " You must enter a numeric value for Category field."},
    {kQuantityPerUnit, " You must enter a numeric value for quantity per unit field."},
    {kUnitPrice, " You must enter a numeric value for Cost Per Unit."},
    {kUnitsInStock, " You must enter a numeric value for Units in Stock."},
    {kUnitsOnOrder, " You must enter a numeric value for Units on Order"},
    {kReorderLevel, " You must enter a numeric value for Reorder-Level."},
};

// Layout (twips).
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1800;
constexpr int kBoxLeft = 1980;
constexpr int kBoxWidth = 2160;
constexpr int kBoxHeight = 285;
constexpr int kTop = 240;
constexpr int kStep = 360;
constexpr int kStarLeft = 4170;
constexpr int kRightLeft = 5400;
constexpr int kRightWidth = 5400;

} // namespace

Products::Products()
{
    setWindowTitle(QStringLiteral("Products"));
    withoutMaximizeButton();
    setQuery(QStringLiteral("select * from Products"));
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::Unconfirmed;
    variant.browseSwitch = patterns::BrowseSwitch::None;

    addFields({
        {.index = kProductId, .column = QStringLiteral("ProductID"), .caption = QStringLiteral("ProductID:"),
         .locked = true},
        {.index = kSupplierId, .column = QStringLiteral("SupplierID"), .caption = QStringLiteral("SupplierID:"),
         .locked = true, .grey = true},
        {.index = kCategoryId, .column = QStringLiteral("CategoryID"), .caption = QStringLiteral("CategoryID: "),
         .numeric = QStringLiteral("Real")},
        {.index = kProductName, .column = QStringLiteral("ProductName"), .caption = QStringLiteral("ProductName:")},
        {.index = kQuantityPerUnit, .column = QStringLiteral("QuantityPerUnit"),
         .caption = QStringLiteral("QuantityPerUnit:"), .format = kWhole, .numeric = QStringLiteral("Real")},
        {.index = kUnitPrice, .column = QStringLiteral("UnitPrice"), .caption = QStringLiteral("Cost Per Unit:"),
         .format = money},
        {.index = kUnitsInStock, .column = QStringLiteral("UnitsInStock"),
         .caption = QStringLiteral("Units in Stock:"), .format = kWhole, .numeric = QStringLiteral("Real")},
        {.index = kUnitsOnOrder, .column = QStringLiteral("UnitsOnOrder"), .caption = QStringLiteral("UnitsOnOrder:"),
         .format = kWhole, .numeric = QStringLiteral("Real")},
        {.index = kReorderLevel, .column = QStringLiteral("ReorderLevel"), .caption = QStringLiteral("ReorderLevel:"),
         .format = kWhole, .numeric = QStringLiteral("Real")},
        {.index = kSalesPrice, .column = QStringLiteral("SalesPrice"),
         .caption = QStringLiteral("Retail Sales Price:"), .format = money},
        {.index = kWholesalePrice, .column = QStringLiteral("WholesalePrice"),
         .caption = QStringLiteral("Wholesale Price:"), .format = money},
        {.index = kStartingQuantity, .column = QStringLiteral("StartingQuantity")},
    });

    // The boxes in one column; the two prices on a coloured band below.
    const int column[] = {kSupplierId, kCategoryId, kProductName, kQuantityPerUnit,
                          kUnitPrice,  kUnitsInStock, kUnitsOnOrder, kReorderLevel};
    // Row 2, the product name, gets its box at 240 + 2 * 360 = 960 and its label at 990; the extra
    // 30 lines the label up with the text in the box.
    for (int row = 0; row < 8; ++row) {
        const int i = column[row];
        place(txtFields[i], kBoxLeft, kTop + row * kStep, kBoxWidth, kBoxHeight);
        place(lblLabels[i], kLabelLeft, kTop + row * kStep + 30, kLabelWidth, 255);
    }
    // These boxes are hidden, not left out: refreshStock writes the computed stock into the
    // StartingQuantity box, and stockText reads it back as its fallback.
    txtFields[kProductId]->hide();
    lblLabels[kProductId]->hide();
    txtFields[kStartingQuantity]->hide();

    // The band starts below the eight rows, at 240 + 8 * 360 + 60 = 3180. The price boxes, the
    // last star and the buttons are measured from here, so they move along when a row is added.
    const int bandTop = kTop + 8 * kStep + 60;
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("Shape1"));
    band->setAutoFillBackground(true);
    QPalette bp = band->palette();
    bp.setColor(QPalette::Window, QColor(0x80, 0xC0, 0xC0));
    band->setPalette(bp);
    place(band, 60, bandTop, 4440, 2 * kStep + 120);
    // The band is created after the boxes and would be stacked over them; lowering it puts it
    // behind the two prices.
    band->lower();
    for (int row = 0; row < 2; ++row) {
        const int i = row == 0 ? kSalesPrice : kWholesalePrice;
        place(txtFields[i], kBoxLeft, bandTop + 60 + row * kStep, kBoxWidth, kBoxHeight);
        place(lblLabels[i], kLabelLeft, bandTop + 90 + row * kStep, kLabelWidth, 255);
    }

    // Red asterisks mark the boxes Update requires and the price band.
    auto star = [this](int top) {
        auto* s = new QLabel(QStringLiteral("*"), this);
        s->setFont(boldFont(18));
        QPalette p = s->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        s->setPalette(p);
        place(s, kStarLeft, top - 60, 300, 400);
    };
    // Rows 1 to 5 of the column array are the category, name, quantity per unit, cost and units in
    // stock. Reordering that array moves the stars to other boxes.
    for (int row = 1; row <= 5; ++row)
        star(kTop + row * kStep);
    // One star serves both prices: half a step puts it midway between their two rows.
    star(bandTop + 60 + kStep / 2);

    // The hint right of the "CategoryID: " label.
    Picture1 = new patterns::ShowHint(
        QStringLiteral("Find the CategoryID # on the grid and enter here. If you enter a non existing category you "
                       "will not be allowed to save."),
        this, ui::Buttons::OkCancel, ui::Icon::Question);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(tw(kLabelLeft + 1380), tw(kTop + kStep + 15));
    // Placed a second time, now 1260 wide instead of 1800: the label ends at 1380 and leaves room
    // for the hint, which starts at 1500.
    place(lblLabels[kCategoryId], kLabelLeft, kTop + kStep + 30, 1260, 255);

    // The two buttons below the boxes; the rest of the record window's strips
    // exist but are never shown.
    const int buttonsTop = bandTop + 2 * kStep + 240;
    // Qt hides a widget when its parent changes, so both buttons need the show() calls below. As
    // direct children of the window they stay visible when picButtons is hidden.
    cmdUpdate->setParent(this);
    cmdCancel->setParent(this);
    cmdUpdate->setText(QStringLiteral("&Update"));
    cmdCancel->setText(QStringLiteral("&Close"));
    cmdUpdate->setFont(boldFont(8.25));
    cmdCancel->setFont(boldFont(8.25));
    place(cmdUpdate, kBoxLeft - 600, buttonsTop, 1095, 375);
    place(cmdCancel, kBoxLeft + 600, buttonsTop, 1095, 375);
    cmdUpdate->show();
    cmdCancel->show();
    picButtons->hide();
    picStatBox->hide();

    // At the right: the categories and the two notes.
    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    bind::makeReadOnly(*DataGrid1);
    // The three columns side by side in the grid's width, the description
    // taking what the other two leave.
    DataGrid1->setColumns({
        {.name = QStringLiteral("CategoryID"), .caption = QStringLiteral("Category ID"), .widthTwips = 1200},
        {.name = QStringLiteral("CategoryID1"), .hidden = true}, // the key's text twin
        {.name = QStringLiteral("CategoryName"), .widthTwips = 1500},
        {.name = QStringLiteral("Description"), .widthTwips = 2100},
    });
    DataGrid1->horizontalHeader()->setStretchLastSection(true);
    DataGrid1->setFocusPolicy(Qt::ClickFocus);
    place(DataGrid1, kRightLeft, kTop, kRightWidth, 2760);
    Label1 = new QLabel(
        QStringLiteral("A Product ID # will be automatically generated for you when you click update."), this);
    Label2 = new QLabel(
        QStringLiteral("After you click update, your item is entered and you may now enter another product."), this);
    for (QLabel* l : {Label1, Label2}) {
        l->setWordWrap(true);
        l->setFont(boldFont(8.25));
    }
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    place(Label1, kRightLeft, kTop + 2760 + 120, kRightWidth, 420);
    place(Label2, kRightLeft, kTop + 2760 + 600, kRightWidth, 420);

    // The width is the right column's end plus a margin, 5400 + 5400 + 180 = 10980. The height
    // follows the buttons and so the number of rows.
    setSizeTwips(kRightLeft + kRightWidth + 180, buttonsTop + 375 + 240);
}

// ---------------------------------------------------------------- load

void Products::onLoad()
{
    RecordForm::onLoad();
    adoprimaryrs1 = std::make_unique<data::Recordset>();
    // With the database closed or the select failing, the grid is left without a source and no
    // message is shown here; the entry boxes do not depend on it.
    if (db->isOpen() && adoprimaryrs1->open(*db, QStringLiteral("select* from Categories"))) {
        DataGrid1->setDataSource(adoprimaryrs1.get());
    }
}

void Products::onUnload()
{
    // The grid was given a plain pointer to the recordset that adoprimaryrs1 owns, so it lets go
    // of it before the base class unloads.
    if (DataGrid1)
        DataGrid1->unbind();
    RecordForm::onUnload();
}

// ---------------------------------------------------------------- activation

void Products::startNewProduct()
{
    // A new row is started only when none is pending: a half-typed product is
    // kept, never written without Update's checks.
    if (!IsAdding || adoPrimaryRS->editState() != data::EditState::New)
        addRecord();
}

void Products::onActivate()
{
    // The row comes first, because the supplier has to land in the new row's boxes. A row that was
    // already pending keeps what was typed but takes the supplier shown now, which may have
    // changed since the last activation.
    startNewProduct();
    CopySupplierToProduct();
}

void CopySupplierToProduct()
{
    Products& p = Forms::get<Products>();
    frmSuppliers& s = Forms::get<frmSuppliers>();
    // The text on screen is copied, not the stored value, so an empty supplier box empties the
    // product's box too. Box 2 is kSupplierId.
    p.txtFields[2]->setText(s.txtfields[0]->text());
}

// ---------------------------------------------------------------- boxes

QString Products::stockText() const
{
    // Each box read once, as its leading number (an empty box is 0); a
    // product too large to hold leaves the stock box as it is.
    const auto perUnit = text::leadingDecimal(txtFields[kQuantityPerUnit]->text());
    const auto packages = text::leadingDecimal(txtFields[kUnitsInStock]->text());
    // Nothing can come from either reading or from the multiplication. In each case stock stays
    // empty and the box's present text is returned, so refreshStock writes back what was already
    // there.
    const auto stock = perUnit && packages ? unitsInStock(*perUnit, *packages) : std::nullopt;
    return stock ? quantityText(*stock) : txtFields[kStartingQuantity]->text();
}

// Called after a left click in a box and once more right before the save, so the hidden box may
// lag behind the typing in between.
void Products::refreshStock() { txtFields[kStartingQuantity]->setText(stockText()); }

// The stock is recomputed when the left button is released over one of the boxes. The event is
// then passed on to the base class, so the click still does its usual work.
bool Products::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        !isUnloading()) {
        for (auto* box : txtFields)
            if (box && watched == box) {
                refreshStock();
                break;
            }
    }
    return RecordForm::eventFilter(watched, e);
}

// ---------------------------------------------------------------- update and close

void Products::CheckProductNumbers()
{
    // The loop stops at the first text that is not a number, so one call shows at most one
    // message. It hands no verdict back: beforeSave goes on after a warning, and a refusal comes
    // from rowChecks.
    for (const BoxMessage& m : kNumberMessages) {
        if (!text::isNumeric(txtFields[m.box]->text())) {
            ui::msgBox(QString::fromLatin1(m.text), ui::Buttons::Ok, ui::Icon::None, appName());
            return;
        }
    }
}

bool Products::rowChecks()
{
    // The products' rule (customers/rules/RowChecks): a required box left
    // empty is asked about, a product without a supplier warned of.
    const QString refusal = data::rowRefusal(*db, QStringLiteral("Products"), rowAsTyped(), adoPrimaryRS->rowId());
    if (refusal.isEmpty())
        return true;
    // The refusal's kind selects the buttons and the icon only. The answer to the question is not
    // read, so OK and Cancel both leave the product unsaved.
    if (refusesTheSupplier(refusal))
        ui::msgBox(refusal, ui::Buttons::Ok, ui::Icon::Exclamation, appName());
    else
        ui::msgBox(refusal, ui::Buttons::OkCancel, ui::Icon::Question, appName());
    return false;
}

bool Products::beforeSave()
{
    // Returning false keeps the base class from writing. This branch ends that way even if the new
    // row could be started, because nothing has been typed into it yet.
    if (!IsAdding || adoPrimaryRS->editState() != data::EditState::New) {
        // No new row pending (starting it failed): start one; nothing is written.
        startNewProduct();
        CopySupplierToProduct();
        return false;
    }
    CheckProductNumbers();
    if (!rowChecks())
        return false;
    CheckProductNumbers();
    // The stock on hand goes in with the product, in the same insert.
    refreshStock();
    return true;
}

void Products::afterSave(bool)
{
    ui::msgBox(QStringLiteral(" Product added"), ui::Buttons::Ok, ui::Icon::None, appName());
    // The same order as on activation: first the empty row, then the supplier, so that products
    // can be entered one after the other without returning to the suppliers window.
    startNewProduct();
    CopySupplierToProduct();
}

void Products::afterCancel() { unloadMe(); }

VH_REGISTER_FORM(Products);

} // namespace vh::customers
