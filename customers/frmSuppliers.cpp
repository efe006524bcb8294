/*
 * Runs the suppliers window: one supplier at a time in the boxes, that supplier's products in a
 * grid below, and a strip that adds to the stock of the grid's current product. The products are a
 * child recordset of the supplier's, so the grid is bound after the base class has loaded and
 * bound again if a refresh brings another recordset. The strip's boxes hold copies, not bindings:
 * activation, grid clicks, restocking and refreshing fill them from the grid, and leaving the
 * supplier empties them. Three finds share one routine that moves the main recordset.
 */
#include "customers/frmSuppliers.h"

#include "common/bind/Binding.h"
#include "common/data/RowRules.h"
#include "common/forms/ClickLabel.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/patterns/CornerButton.h"
#include "common/procs/Procs.h"
#include "common/text/Characters.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "customers/Form3Help.h"
#include "customers/rules/Stock.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vh::customers {
namespace {

const QString kQuery = QStringLiteral("select * from Suppliers");
// The aliases are the names the rest of the code uses: productColumns and the kCol constants must
// match them, not the table's own column names.
const QString kProductsQuery = QStringLiteral(
    "select ProductID,CategoryID,ProductName as Product_Description,QuantityPerUnit,ReorderLevel,"
    "SalesPrice as RetailPrice,SupplierID,UnitPrice as CostPerUnit,UnitsInStock,UnitsOnOrder,WholesalePrice,"
    "StartingQuantity as Current_Quantity from Products");

// The product grid's columns by name.
const QString kColProductId = QStringLiteral("ProductID");
const QString kColCategoryId = QStringLiteral("CategoryID");
// This is the alias of StartingQuantity, so a restock written to this grid column changes that
// field of Products.
const QString kColCurrentQuantity = QStringLiteral("Current_Quantity");
// Built on the first call and kept for the whole run, so the returned reference stays valid.
// Columns missing from the list, such as ProductID and Current_Quantity, are still read by name
// through the grid.
const bind::ColumnSpecs& productColumns()
{
    using text::formats::currency;
    static const bind::ColumnSpecs columns = {
        {.name = QStringLiteral("Product_Description"), .widthTwips = 3500},
        {.name = QStringLiteral("RetailPrice"), .format = currency},
        {.name = QStringLiteral("CostPerUnit"), .format = currency},
        {.name = QStringLiteral("WholesalePrice"), .format = currency},
    };
    return columns;
}

// Layout (twips).
constexpr int kFieldsTop = 60;
// Only 5 more than a box is high. The twelfth box ends at 60 + 11 * 290 + 285 = 3535, just above
// the strip at 3600; a larger step or another row would run into it.
constexpr int kRowStep = 290;
constexpr int kLabelLeft = 150;
constexpr int kLabelWidth = 1500;
constexpr int kBoxLeft = 1710;
constexpr int kBoxWidth = 2970;
constexpr int kBoxHeight = 285;
constexpr int kRightLeft = 4980;
constexpr int kRightWidth = 2220;
constexpr int kStripTop = 3600;
// The strip's yellow band is 660 high and ends at 4260, which leaves 60 before the grid.
constexpr int kGridTop = 4320;

// A filled shape behind other controls: the dark rounded bands and the
// yellow restock band.
class Band : public QWidget {
public:
    Band(QWidget* parent, QColor colour, int radius) : QWidget(parent), m_colour(colour), m_radius(radius)
    {
        // A band is decoration, so mouse events pass through it to whatever lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_colour);
        // A radius of 0 gives a plain rectangle, as the yellow band uses.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    QColor m_colour;
    int m_radius;
};

} // namespace

frmSuppliers::frmSuppliers()
    : txtfields(txtFields),
      m_findCompany(QStringLiteral("CompanyName"), QStringLiteral("Enter a company name"),
                    QStringLiteral("Could not find the Company. ")),
      m_findId(QStringLiteral("SupplierID1"), QStringLiteral("Enter a supplier ID "),
               QStringLiteral("Could not find the supplier ID. ")),
      m_findPhone(QStringLiteral("Phone"),
                  QStringLiteral("Enter a supplier Phone #. Use the same format as you initially used when entering "
                                 "the phone # ie:555-1212 not 5551212 "),
                  QStringLiteral("Could not find the supplier by Phone #. "))
{
    // The initialiser above ties txtfields to txtFields while that list is still without the boxes
    // added below. It therefore has to be a reference: a copy would not see them, and
    // buildControls indexes it throughout.
    setWindowTitle(QStringLiteral("Suppliers"));
    withoutMaximizeButton();
    setQuery(kQuery);
    // The products are read as child rows, matched on SupplierID on both sides. products() fetches
    // the resulting recordset.
    variant.childRows = patterns::ChildRows{kProductsQuery, QStringLiteral("SupplierID"), QStringLiteral("SupplierID")};
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteQuestion = QStringLiteral("Delete the Current Record?");
    // The database keeps a supplier that still has products.
    variant.deleteRefused = QStringLiteral("You cannot delete the supplier if products have been entered.") +
                            QLatin1Char('\r') + QStringLiteral(" Delete the products first. Then delete supplier.");

    m_deleteProduct.guardColumn = kColProductId;
    m_deleteProduct.question = QStringLiteral(
        "This will delete the product from suppliers and will delete product from any existing orders...Continue?");
    m_deleteProduct.notice = QStringLiteral("Selection will be deleted from grid.");

    // Boxes 13 to 15 name no column and so belong to no field of the supplier; takeCurrentProduct
    // and restock fill them. Their numbers are written as literals throughout, so fields cannot be
    // renumbered here alone.
    addFields({
        {.index = 0, .column = QStringLiteral("SupplierID"), .caption = QStringLiteral("SupplierID:"), .locked = true,
         .grey = true},
        {.index = 1, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("CompanyName:")},
        {.index = 2, .column = QStringLiteral("ContactName"), .caption = QStringLiteral("ContactName:")},
        {.index = 3, .column = QStringLiteral("ContactTitle"), .caption = QStringLiteral("ContactTitle:")},
        {.index = 4, .column = QStringLiteral("Country"), .caption = QStringLiteral("Country:")},
        {.index = 5, .column = QStringLiteral("Address"), .caption = QStringLiteral("Address:")},
        {.index = 6, .column = QStringLiteral("City"), .caption = QStringLiteral("City:")},
        {.index = 7, .column = QStringLiteral("Region"), .caption = QStringLiteral("Region:")},
        {.index = 8, .column = QStringLiteral("PostalCode"), .caption = QStringLiteral("PostalCode:")},
        {.index = 9, .column = QStringLiteral("Phone"), .caption = QStringLiteral("Phone:")},
        {.index = 10, .column = QStringLiteral("Fax"), .caption = QStringLiteral("Fax:")},
        {.index = 11, .column = QStringLiteral("HomePage"), .caption = QStringLiteral("HomePage:")},
        {.index = 12, .column = QStringLiteral("SupplierID1")},
        {.index = 13, .caption = QStringLiteral("Product ID"), .locked = true, .grey = true},
        {.index = 14, .caption = QStringLiteral("Quantity "), .locked = true, .grey = true},
        {.index = 15, .caption = QStringLiteral("ReStock"), .numeric = QStringLiteral("Real")},
    });
    // The controls can be placed only now, because buildControls works on the boxes and labels
    // that addFields has made.
    buildControls();
    setOuterSizeTwips(7350, 6855);
}

void frmSuppliers::buildControls()
{
    // The supplier's boxes in one column, their labels before them.
    for (int i = 0; i <= 11; ++i) {
        // Box 3, for example, lies at 60 + 3 * 290 = 930 and its label at 960.
        const int top = kFieldsTop + i * kRowStep;
        place(txtfields[i], kBoxLeft, top, kBoxWidth, kBoxHeight);
        place(lblLabels[i], kLabelLeft, top + 30, kLabelWidth, 255);
    }
    // SupplierID1 has no place on screen, but it is the column that the find by supplier ID
    // searches.
    txtfields[12]->hide();

    // SupplierID and CompanyName: white labels on a dark band.
    auto* band = new Band(this, QColor(0x00, 0x00, 0x80), 6);
    place(band, 60, kFieldsTop - 30, kLabelWidth + 180, 2 * kRowStep + 20);
    // The band is created after the labels, so without this it would cover them.
    band->lower();
    for (int i : {0, 1}) {
        QPalette lp = lblLabels[i]->palette();
        lp.setColor(QPalette::WindowText, Qt::white);
        lblLabels[i]->setPalette(lp);
    }
    Label4 = new QLabel(QStringLiteral("*"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(boldFont(18));
    QPalette rp = Label4->palette();
    rp.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(rp);
    place(Label4, kBoxLeft + kBoxWidth + 30, kFieldsTop + kRowStep - 30, 240, 400);

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(boldFont(8.25));
        return b;
    };
    // At the right: the openers and, on a dark panel, the finds.
    Command1 = button("Command1", QStringLiteral("Add Categories"));
    Cmdorder = button("Cmdorder", QStringLiteral("Add Products"));
    Command7 = button("Command7", QStringLiteral("Set Taxes for products"));
    place(Command1, kRightLeft, 120, kRightWidth, 375);
    place(Cmdorder, kRightLeft, 555, kRightWidth, 375);
    place(Command7, kRightLeft, 990, kRightWidth, 375);
    auto* panel = new Band(this, QColor(0x00, 0x00, 0x80), 8);
    place(panel, kRightLeft - 60, 1500, kRightWidth + 120, 1560);
    // Here the band comes before its buttons, which stack above it in any case; lowering keeps it
    // behind the earlier controls too.
    panel->lower();
    Command2 = button("Command2", QStringLiteral("Find by Company"));
    Command3 = button("Command3", QStringLiteral("Find by Supplier ID"));
    Command4 = button("Command4", QStringLiteral("Find by Phone #"));
    place(Command2, kRightLeft + 60, 1620, kRightWidth - 120, 375);
    place(Command3, kRightLeft + 60, 2100, kRightWidth - 120, 375);
    place(Command4, kRightLeft + 60, 2580, kRightWidth - 120, 375);

    // Under the boxes: the help picture, the two picture buttons and the
    // restock strip on its yellow band.
    auto* help = new ClickLabel(this);
    help->setObjectName(QStringLiteral("Picture2"));
    help->setPixmap(icons::glyph(QStringLiteral("help"), 26));
    help->setAlignment(Qt::AlignCenter);
    help->setCursor(Qt::PointingHandCursor);
    help->setAccessibleName(QStringLiteral("Help"));
    connect(help, &ClickLabel::clicked, this, [] { Forms::show<Form3Help>(); });
    Picture2 = help;
    place(Picture2, 120, kStripTop + 150, 420, 420);
    Command5 = new QPushButton(this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setIcon(icons::icon(QStringLiteral("folder"), 24));
    Command5->setIconSize(QSize(24, 24));
    Command5->setAccessibleName(QStringLiteral("View Categories"));
    Command6 = new QPushButton(this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setIcon(icons::icon(QStringLiteral("boxes"), 24));
    Command6->setIconSize(QSize(24, 24));
    Command6->setAccessibleName(QStringLiteral("All Products in Database"));
    place(Command5, 660, kStripTop + 120, 540, 480);
    place(Command6, 1260, kStripTop + 120, 540, 480);

    auto* yellow = new Band(this, QColor(0xFF, 0xFF, 0x80), 0);
    place(yellow, 1920, kStripTop, 5370, 660);
    // The strip's boxes and labels already exist at this point, so the band has to go behind them.
    yellow->lower();
    const int labelTop = kStripTop + 45;
    const int boxTop = kStripTop + 330;
    place(lblLabels[13], 2040, labelTop, 1200, 255);
    place(txtfields[13], 2040, boxTop, 1200, kBoxHeight);
    place(lblLabels[14], 3360, labelTop, 1200, 255);
    place(txtfields[14], 3360, boxTop, 1200, kBoxHeight);
    place(lblLabels[15], 4680, labelTop, 780, 255);
    place(txtfields[15], 4680, boxTop, 1560, kBoxHeight);
    txtfields[15]->setAlignment(Qt::AlignCenter);
    Command8 = button("Command8", QStringLiteral("+"));
    Command8->setToolTip(QStringLiteral("Highlight row then click + button to add back to stock."));
    Command9 = button("Command9", QStringLiteral("X"));
    Command9->setToolTip(QStringLiteral("X Clears entry from textbox."));
    place(Command8, 5490, kStripTop + 20, 360, 285);
    place(Command9, 5880, kStripTop + 20, 360, 285);
    // Not the grid's X, which deletes products.
    Command9->setAccessibleName(QStringLiteral("Clear Restock Entry"));

    // The product grid across the window, its "X" on the top left corner.
    grdDataGrid = new bind::DataGrid(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setRecordSelectors(true);
    // Qt's own corner button selects the whole table; it is switched off because the delete button
    // takes that corner.
    grdDataGrid->setCornerButtonEnabled(false);
    // Products are not added in the grid, which has the Products window for that. Stored rows can
    // be edited and deleted here.
    grdDataGrid->setAllowAddNew(false);
    grdDataGrid->setAllowUpdate(true);
    grdDataGrid->setAllowDelete(true);
    grdDataGrid->setColumns(productColumns());
    // The height is what remains of the designed 6855 after the strips, the grid's top and a
    // margin: 6855 - 600 - 4320 - 45 = 1890. The 6855 repeats the height given to
    // setOuterSizeTwips, so change both together.
    place(grdDataGrid, 0, kGridTop, 7350, 6855 - 600 - kGridTop - 45);
    Command12 = patterns::addDeleteButton(grdDataGrid);
    Command12->setAccessibleName(QStringLiteral("Delete Product"));

    connect(Command8, &QPushButton::clicked, this, [this] { restock(); });
    connect(Command9, &QPushButton::clicked, this, [this] { clearRestock(); });
    connect(Command12, &QPushButton::clicked, this, [this] { deleteProducts(); });
    // The Delete key in the grid asks the same question, while browsing; while
    // editing or adding it deletes nothing.
    grdDataGrid->setDeleteKeyAction([this] {
        // The flags are read at each key press, so the same action follows the form as it changes
        // between browsing and editing.
        if (!IsEditing && !IsAdding)
            deleteProducts();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { findByCompany(); });
    connect(Command3, &QPushButton::clicked, this, [this] { findBySupplierId(); });
    connect(Command4, &QPushButton::clicked, this, [this] { findByPhone(); });
    connect(grdDataGrid, &bind::DataGrid::click, this, [this] { gridClicked(); });
    // A click on a row's header is signalled by the header, not by the grid's cells, so it needs
    // its own connection to fill the strip as well.
    connect(grdDataGrid->verticalHeader(), &QHeaderView::sectionClicked, this, [this] { gridClicked(); });
    // The windows it opens; nothing is passed to them.
    connect(Cmdorder, &QPushButton::clicked, this, [] { Forms::showModal(QStringLiteral("Products")); });
    connect(Command1, &QPushButton::clicked, this, [] { Forms::showModal(QStringLiteral("frmCategories")); });
    connect(Command5, &QPushButton::clicked, this, [] { Forms::showModal(QStringLiteral("Form5")); });
    connect(Command6, &QPushButton::clicked, this, [] { Forms::showModal(QStringLiteral("Form9")); });
    // Shown without blocking, unlike the four above, so the suppliers window stays usable beside
    // it.
    connect(Command7, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("TaxTable")); });
}

void frmSuppliers::placeDeleteButton() { patterns::placeOnCorner(grdDataGrid, Command12); }

void frmSuppliers::resizeEvent(QResizeEvent* e)
{
    // Nothing follows the window's size: the strips and the product grid are
    // laid out for the inside its designed size gives, and stay there.
    if (size() != designedInside()) {
        // The call names Form on purpose to pass over RecordForm's own resize handling, which
        // would lay the strips out again for the new size.
        Form::resizeEvent(e);
        return;
    }
    // The base class goes first, because the grid's height is measured up to picButtons. The
    // height does not fall below 600 twips, and the tests for null cover a resize that arrives
    // before the controls exist.
    RecordForm::resizeEvent(e);
    // The product grid takes the window's width and the height above the strips.
    if (grdDataGrid && picButtons)
        grdDataGrid->setGeometry(0, grdDataGrid->y(), width(), std::max(tw(600), picButtons->y() - grdDataGrid->y() - 3));
    // The button follows the grid's corner, so it is placed after the grid has its new geometry.
    placeDeleteButton();
}

// The result can be null when the products could not be read, which restock tests for. A refresh
// may replace the recordset, so callers ask again each time and do not keep the pointer.
data::Recordset* frmSuppliers::products() const { return adoPrimaryRS->child(QStringLiteral("ChildCMD")); }

// ---------------------------------------------------------------- load

void frmSuppliers::onLoad()
{
    RecordForm::onLoad();
    // products() goes through adoPrimaryRS, so the binding has to wait for the base class's load.
    bindGrid();
}

void frmSuppliers::onUnload()
{
    // The grid releases the child recordset before the base class unloads the data it hangs on.
    if (grdDataGrid)
        grdDataGrid->unbind();
    RecordForm::onUnload();
}

void frmSuppliers::bindGrid()
{
    grdDataGrid->setDataSource(products());
    placeDeleteButton();
}

// Runs again when a window opened from here is closed, so the strip shows the quantity the grid
// has by then.
void frmSuppliers::onActivate() { takeCurrentProduct(); }

// ---------------------------------------------------------------- restock strip

void frmSuppliers::takeCurrentProduct()
{
    // These are copies taken at the moment of the call. The amount typed into box 15 is left
    // alone, so choosing another product does not lose it.
    txtfields[13]->setText(grdDataGrid->text(kColProductId));
    txtfields[14]->setText(grdDataGrid->text(kColCurrentQuantity));
}

void frmSuppliers::clearStrip()
{
    // All three boxes go, because the product shown belongs to the supplier being left;
    // clearRestock empties the typed amount alone.
    txtfields[15]->clear();
    txtfields[13]->clear();
    txtfields[14]->clear();
}

void frmSuppliers::clearRestock() { txtfields[15]->clear(); }

void frmSuppliers::gridClicked()
{
    // The grid allows editing, so the two key columns are locked one by one; typing over them
    // would change which product or category the row stands for.
    grdDataGrid->setColumnLocked(kColProductId, true);
    grdDataGrid->setColumnLocked(kColCategoryId, true);
    takeCurrentProduct();
}

// Adds the typed amount to the current product's stock and stores it right away. With 40 on hand
// and 12 typed, the strip and the row both become 52. The typed amount stays in its box
// afterwards, so a second click starts from the stored 52 and makes it 64.
void frmSuppliers::restock()
{
    data::Recordset* rows = products();
    const bool hasProduct = rows && rows->hasCurrent();
    // The sum starts from the grid's current product as it now stands, never
    // from a strip left over from another row.
    if (hasProduct)
        takeCurrentProduct();
    // Each box read once, as its leading number (an empty box is 0).
    const auto added = text::leadingDecimal(txtfields[15]->text());
    const auto onHand = text::leadingDecimal(txtfields[14]->text());
    // The sum is missing if either text cannot be read as a number that fits or if restocked gives
    // none. The message then quotes both texts, and neither the strip nor the row has been given a
    // new quantity.
    const auto sum = added && onHand ? restocked(*onHand, *added) : std::nullopt;
    if (!sum) {
        ui::msgBox(QStringLiteral("The stock \"%1\" and the quantity added \"%2\" are too large to add; nothing was "
                                  "restocked.")
                       .arg(text::typedPiece(txtfields[14]->text()), text::typedPiece(txtfields[15]->text())),
                   ui::Buttons::Ok, ui::Icon::None, QString());
        return;
    }
    const QString quantity = quantityText(*sum);
    // Without a current product the sum appears in the strip only; the return below comes before
    // anything is written to a row.
    txtfields[14]->setText(quantity);
    if (!hasProduct)
        return;
    // What was typed into the product's other cells and not stored yet (a
    // row its rules refused) goes in with the restock, or stays typed.
    const bool typedBefore = rows->editState() != data::EditState::None;
    // Kept so that a refused update can put back this one cell.
    const QString storedQuantity = grdDataGrid->text(kColCurrentQuantity);
    if (!grdDataGrid->setText(kColCurrentQuantity, quantity)) {
        ReportError(grdDataGrid->lastError());
        return;
    }
    // Stored at once, as the grid stores a typed cell when it leaves the row.
    if (!rows->update()) {
        // A refused update is undone in one of two ways. If other cells had been typed before,
        // only the quantity goes back and the edit stays open; cancelling it would throw that
        // typing away. If the restock was the only change, the whole edit is cancelled.
        ReportError(rows->lastError());
        if (typedBefore)
            grdDataGrid->setText(kColCurrentQuantity, storedQuantity);
        else
            rows->cancelUpdate();
        // The strip already showed the new sum, so it is read again from the grid to show the
        // quantity that still holds.
        takeCurrentProduct();
    }
}

void frmSuppliers::deleteProducts()
{
    // The strip is filled first, so it names the product that the question is about.
    takeCurrentProduct();
    patterns::deleteGridRow(grdDataGrid, m_deleteProduct);
}

// ---------------------------------------------------------------- keys

bool frmSuppliers::keyMap(int key, Qt::KeyboardModifiers mods)
{
    // Delete runs the grid-row delete while browsing, wherever the focus is;
    // the key then still reaches the focused box, which deletes a character.
    // The grid asks the same question itself (its delete key action).
    if (key == Qt::Key_Delete && !IsEditing && !IsAdding && !grdDataGrid->hasFocus() &&
        !grdDataGrid->isAncestorOf(focusWidget())) {
        // The grid test above has two parts because a cell being edited has its editor, a child of
        // the grid, holding the focus; hasFocus() alone would miss it and ask the question here as
        // well.
        deleteProducts();
        return true;
    }
    return RecordForm::keyMap(key, mods);
}

// ---------------------------------------------------------------- moves, save

bool frmSuppliers::beforeMove()
{
    // Emptied before the move, while the strip still describes the old supplier's product. The
    // result is always true, so this step does not hold a move back.
    clearStrip();
    return true;
}

bool frmSuppliers::beforeSave()
{
    // The suppliers' rule (customers/rules/RowChecks): a company name.
    const QString refusal = data::rowRefusal(*db, QStringLiteral("Suppliers"), rowAsTyped(), adoPrimaryRS->rowId());
    // An empty text means the row is accepted. Otherwise false stops the save, and the typed
    // values remain in the boxes for correction.
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal, ui::Buttons::Ok, ui::Icon::None, appName());
    return false;
}

void frmSuppliers::afterSave(bool)
{
    // Loads the boxes again from the record after the save, whether it was a new supplier or a
    // changed one.
    binder().refresh();
}

// ---------------------------------------------------------------- refresh

void frmSuppliers::afterRefresh()
{
    // Products that could not be read when the window opened are there now.
    if (grdDataGrid->dataSource() != products())
        bindGrid();
    // The quantities may have changed in the refresh, so the strip is read again in both cases.
    takeCurrentProduct();
}

// ---------------------------------------------------------------- finds

void frmSuppliers::runFind(const patterns::FindByLike& find)
{
    // The three finds differ only in column and wording and share this path. One hook asks whether
    // the present record may be left before the find moves away from it; the other brings the
    // window up to date with the record shown.
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    hooks.showCurrent = [this] { showPosition(); };
    find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

void frmSuppliers::findByCompany() { runFind(m_findCompany); }
// Searches SupplierID1, the column behind hidden box 12, and not SupplierID itself.
void frmSuppliers::findBySupplierId() { runFind(m_findId); }
void frmSuppliers::findByPhone() { runFind(m_findPhone); }

VH_REGISTER_FORM(frmSuppliers);

} // namespace vh::customers
