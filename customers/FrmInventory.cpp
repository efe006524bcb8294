#include "customers/FrmInventory.h"

#include "common/bind/Binding.h"
#include "common/bind/ReadOnlyGrid.h"
#include "common/data/RowRules.h"
#include "common/forms/Fonts.h"
#include "common/forms/InstallationSettings.h"
#include "common/patterns/MaximisedChild.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "customers/DataReport1C.h"
#include "customers/rules/InventoryCsv.h"
#include "customers/rules/Stock.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMdiSubWindow>

namespace vh::customers {
namespace {
using text::formats::money;

QLabel* label(QWidget* parent, const QString& text, const char* name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(boldFont(8.25));
    return l;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

FrmInventory::FrmInventory()
    : m_findItem(QStringLiteral("Item"), QStringLiteral("To find an Item in inventory enter the stock Item"),
                 QStringLiteral("Could not find anything comparable in inventory for this stock Item.  ")),
      m_findId(QStringLiteral("ItemID1"), QStringLiteral("To find an Item in inventory enter the stock # or item name"),
               QStringLiteral("Could not find an item for this stock number. "))
{
    setWindowTitle(QStringLiteral("Inventory"));
    variant.hasEdit = false;
    variant.keyPreview = false;
    variant.fitToScreen = true;
    variant.topMost = false;
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteQuestion = QStringLiteral("Do you really want to delete this record?");
    variant.deleteButtons = ui::Buttons::OkCancel;
    setQuery(QStringLiteral("SELECT TblProducts.Item, TblProducts.ItemID, TblProducts.ItemID1, TblProducts.Description, "
                            "TblProducts.Price, TblProducts.Quantity, ItemValue(Quantity, Price) AS Totals "
                            "FROM TblProducts ORDER BY Item"));
    adoPrimaryRS->declareKind(QStringLiteral("Totals"), data::ColumnKind::Currency);

    lblTitle = new QLabel(QStringLiteral("Business Asset Inventory"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(boldFont(14));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAutoFillBackground(true);
    QPalette tp = lblTitle->palette();
    tp.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    tp.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(tp);
    place(lblTitle, 0, 0, 11400, 480);

    setFieldsTop(720);
    addFields({
        {.index = 0, .column = QStringLiteral("Item"), .caption = QStringLiteral("Item/Model:")},
        {.index = 1, .column = QStringLiteral("Description"), .caption = QStringLiteral("Description:")},
        {.index = 2, .column = QStringLiteral("Price"), .caption = QStringLiteral("Price:"),
         .numeric = QStringLiteral("Real")},
        {.index = 3, .column = QStringLiteral("Quantity"), .caption = QStringLiteral("Quantity:"),
         .numeric = QStringLiteral("Real")},
        {.index = 4, .caption = QStringLiteral("Deduct inventory:"), .numeric = QStringLiteral("Real")},
        {.index = 5, .caption = QStringLiteral("Add to inventory:"), .numeric = QStringLiteral("Real")},
        {.index = 6, .column = QStringLiteral("ItemID"), .locked = true},
        {.index = 7, .column = QStringLiteral("ItemID1")},
    });
    txtFields[6]->hide();
    txtFields[7]->hide();
    place(txtFields[4], 2040, 2280, 1200, 285);
    place(lblLabels[4], 120, 2295, 1815, 255);
    place(txtFields[5], 2040, 2640, 1200, 285);
    place(lblLabels[5], 120, 2655, 1815, 255);

    Command5 = button(this, QStringLiteral("Deduct"), "Command5");
    Command4 = button(this, QStringLiteral("Add "), "Command4");
    place(Command5, 3360, 2265, 1095, 315);
    place(Command4, 3360, 2625, 1095, 315);
    // Not the record strip's Add: it adds the quantity in the box beside it to the stock.
    Command4->setAccessibleName(QStringLiteral("Add Quantity"));
    auto* edited = label(this, QStringLiteral("Click Refresh if you have edited any information."), "lblEdited");
    place(edited, 120, 3060, 5400, 255);

    // The two totals: a caption, a one-cell grid (read, never picked or typed
    // into) and a reminder below it.
    auto totals = [this](const QString& caption, const char* captionName, const char* gridName, const char* refreshName,
                         int top) {
        QLabel* bar = label(this, caption, captionName);
        place(bar, 6000, top, 2400, 255);
        auto* g = new bind::DataGrid(this);
        g->setObjectName(QLatin1String(gridName));
        bar->setBuddy(g);
        place(g, 6000, top + 255, 3600, 600);
        place(label(this, QStringLiteral("Click Refresh to update totals."), refreshName), 6000, top + 870, 3600, 255);
        bind::makeReadOnly(*g);
        g->setRecordSelectors(false);
        g->horizontalHeader()->setStretchLastSection(true);
        QPalette unpicked = g->palette();
        unpicked.setColor(QPalette::Highlight, unpicked.color(QPalette::Base));
        unpicked.setColor(QPalette::HighlightedText, unpicked.color(QPalette::Text));
        g->setPalette(unpicked);
        g->setFocusPolicy(Qt::NoFocus);
        return g;
    };
    DataGrid2 = totals(QStringLiteral("Asset Totals:"), "lblAssetTotals", "DataGrid2", "lblRefresh1", 720);
    DataGrid2->setColumns({{.name = QStringLiteral("AllTotals"), .caption = QStringLiteral("Inventory Totals"), .format = money}});
    DataGrid3 = totals(QStringLiteral("Quantity Totals:"), "lblQuantityTotals", "DataGrid3", "lblRefresh2", 1920);

    CmdFind = button(this, QStringLiteral("Find"), "CmdFind");
    Command6 = button(this, QStringLiteral("Find ID"), "Command6");
    Command3 = button(this, QStringLiteral("Report"), "Command3");
    Command3->setToolTip(QStringLiteral("Report"));
    cmdExport = button(this, QStringLiteral("Export to CSV"), "cmdExport");
    place(CmdFind, 6000, 3060, 1095, 315);
    place(Command6, 7155, 3060, 1095, 315);
    place(Command3, 8310, 3060, 1095, 315);
    place(cmdExport, 9465, 3060, 1500, 315);
    Command1 = button(this, QStringLiteral("All Totals"), "Command1");
    Command2 = button(this, QStringLiteral("Qty Totals"), "Command2");
    Command1->hide();
    Command2->hide();

    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setColumns({
        {.name = QStringLiteral("ItemID"), .caption = QStringLiteral("ItemID"), .locked = true},
        {.name = QStringLiteral("Item"), .caption = QStringLiteral("Inventory Item"), .widthTwips = 2800},
        {.name = QStringLiteral("Description"), .caption = QStringLiteral("Description"), .widthTwips = 3400},
        {.name = QStringLiteral("Quantity"), .caption = QStringLiteral("Quantity")},
        {.name = QStringLiteral("Price"), .caption = QStringLiteral("Price"), .format = money},
        {.name = QStringLiteral("Totals"), .caption = QStringLiteral("Totals"), .format = money, .locked = true},
        {.name = QStringLiteral("ItemID1"), .hidden = true},
    }, bind::Undeclared::hidden);
    place(DataGrid1, 120, 3480, 11160, 3600);

    // Save stands beside Add here: it is shown in every state.
    place(cmdAdd, 59, 0, 1095, 300);
    place(cmdUpdate, 1213, 0, 1095, 300);
    place(cmdCancel, 2367, 0, 1095, 300);
    place(cmdDelete, 3521, 0, 1095, 300);
    place(cmdRefresh, 4675, 0, 1095, 300);
    place(cmdClose, 5829, 0, 1095, 300);
    setSizeTwips(11400, 8400);

    // Refresh is this window's third button that applies the amounts.
    disconnect(cmdRefresh, nullptr, this, nullptr);
    bind::DataGrid::markDropsTyping(cmdRefresh, false);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { ApplyInventoryChange(); });
    connect(Command5, &QPushButton::clicked, this, [this] { ApplyInventoryChange(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ApplyInventoryChange(); });
    connect(CmdFind, &QPushButton::clicked, this, [this] { runFind(m_findItem); });
    connect(Command6, &QPushButton::clicked, this, [this] { runFind(m_findId); });
    connect(Command3, &QPushButton::clicked, this, [] { showInventoryReport(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { exportToCsv(); });
    connect(Command1, &QPushButton::clicked, this, [this] { assetTotal(); });
    connect(Command2, &QPushButton::clicked, this, [this] { quantityTotal(); });
}

bool FrmInventory::connectionOpened(QString* error)
{
    // Each item's value and the totals, exact (customers/rules/Stock).
    if (!registerInventoryFunctions(*db)) {
        *error = db->lastError();
        return false;
    }
    return true;
}

void FrmInventory::onLoad()
{
    // Maximised before the rows are bound: the grids are laid out once, at
    // the size they are shown in.
    patterns::openMaximised(this);
    RecordForm::onLoad();
    lblStatus->hide();
    lblStatus->resize(0, lblStatus->height());
    cmdUpdate->show();
    for (auto* box : txtFields)
        if (box)
            box->installEventFilter(this);

    DataGrid1->setDataSource(adoPrimaryRS.get());

    showTotals();
}

void FrmInventory::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    // The title band runs across the whole window, however wide it is made.
    if (lblTitle)
        lblTitle->resize(std::max(tw(11400), width()), lblTitle->height());
    if (DataGrid1 && picButtons)
        DataGrid1->setGeometry(DataGrid1->x(), DataGrid1->y(), std::max(tw(3000), width() - 2 * DataGrid1->x()),
                               std::max(tw(900), picButtons->y() - DataGrid1->y() - tw(120)));
}

bool FrmInventory::eventFilter(QObject* watched, QEvent* e)
{
    // Entering any box empties both amounts: only what is typed after the
    // last change of box is applied. (The filter sees every object of the
    // program: only our own boxes count.)
    if (e->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<bind::TextBox*>(watched);
        if (box && txtFields.contains(box))
            emptyAmounts();
    }
    return RecordForm::eventFilter(watched, e);
}

void FrmInventory::emptyAmounts()
{
    txtFields[4]->clear();
    txtFields[5]->clear();
}

// ---------------------------------------------------------------- totals

bool FrmInventory::openTotal(std::unique_ptr<data::Recordset>& rs, bind::DataGrid* grid, const QString& sql)
{
    auto fresh = std::make_unique<data::Recordset>();
    fresh->declareKind(QStringLiteral("AllTotals"), data::ColumnKind::Currency);
    fresh->declareKind(QStringLiteral("QuantityTotals"), data::ColumnKind::Double);
    if (!db->isOpen() || !fresh->open(*db, sql))
        return false;
    grid->setDataSource(fresh.get());
    rs = std::move(fresh);
    return true;
}

// The sums go through the exact rules (ItemValue, QuantityUnits), whole
// numbers that SQL adds exactly; the quantity is counted in 1/10000 units.
void FrmInventory::assetTotal()
{
    openTotal(m_assetTotals, DataGrid2,
              QStringLiteral("SELECT SUM(ItemValue(Quantity, Price)) AS AllTotals FROM TblProducts"));
}

void FrmInventory::quantityTotal()
{
    openTotal(m_quantityTotals, DataGrid3,
              QStringLiteral("SELECT SUM(QuantityUnits(Quantity)) / 10000.0 AS QuantityTotals FROM TblProducts"));
}

void FrmInventory::showTotals()
{
    quantityTotal();
    assetTotal();
}

void FrmInventory::afterDelete(bool deleted)
{
    if (!deleted)
        return;
    RereadInventory();
    emptyAmounts();
}

void FrmInventory::RereadInventory()
{
    binder().discard();
    // Rows that could not be read when the window opened (another program
    // held the database) are read now.
    QString error;
    if (!adoPrimaryRS->isOpen()) {
        if (!openRecordset(&error))
            ReportError(error);
    } else {
        adoPrimaryRS->requery();
    }
    showTotals();
}

// ---------------------------------------------------------------- the amounts

bool FrmInventory::writePendingItem(QString* error)
{
    // Written as leaving the item writes it: the item's checks first, which
    // say why they refuse (an empty *error), then its changes stored.
    return bind::leaveRow(adoPrimaryRS.get(), error);
}

void FrmInventory::ApplyInventoryChange()
{
    bind::TextBox* quantity = txtFields[3];
    quantity->setText(text::generalNumber(text::val(quantity->text()) - text::val(txtFields[4]->text())));
    quantity->setText(text::generalNumber(text::val(quantity->text()) + text::val(txtFields[5]->text())));
    if (IsAdding) {
        // A new item is stored by Save, with its checks; the amounts are in
        // its quantity box until then.
        emptyAmounts();
        return;
    }
    if (!adoPrimaryRS->hasCurrent()) {
        RereadInventory();
        emptyAmounts();
        return;
    }
    QString error;
    if (!writePendingItem(&error)) {
        // The item keeps what was typed; the list is not read again.
        if (!error.isEmpty())
            saveRefused(error);
        emptyAmounts();
        return;
    }
    RereadInventory();
    emptyAmounts();
}

// ---------------------------------------------------------------- record handlers

void FrmInventory::SetBrowseButtons(bool browse)
{
    RecordForm::SetBrowseButtons(browse);
    cmdUpdate->show();
    // While an item is added or edited the list cannot move to another one
    // (a move would store the half-typed item).
    DataGrid1->setEnabled(browse);
}

void FrmInventory::afterAdd()
{
    CmdFind->setEnabled(false);
    Command6->setEnabled(false);
    txtFields[0]->setFocus();
}

void FrmInventory::afterSave(bool)
{
    RereadInventory();
    CmdFind->setEnabled(true);
    Command6->setEnabled(true);
    cmdUpdate->show();
}

bool FrmInventory::rowChecks()
{
    const QString refusal = itemRefusal();
    if (refusal.isEmpty())
        return true;
    ReportError(refusal);
    return false;
}

void FrmInventory::saveRefused(const QString& description)
{
    // An empty or duplicate name gets the item's own refusal, also where the
    // database refused it first; any other refusal (the item changed by
    // another window, a busy database) the database's description.
    const QString refusal = itemRefusal();
    ReportError(refusal.isEmpty() ? description : refusal);
}

QString FrmInventory::itemRefusal()
{
    if (!db->isOpen())
        return {};
    return data::rowRefusal(*db, QStringLiteral("TblProducts"), rowAsTyped(), adoPrimaryRS->rowId());
}

void FrmInventory::afterCancel()
{
    adoPrimaryRS->requeryStayingOnRecord();
    showTotals();
    CmdFind->setEnabled(true);
    Command6->setEnabled(true);
}

// ---------------------------------------------------------------- finds

void FrmInventory::runFind(const patterns::FindByLike& find)
{
    patterns::FindHooks hooks;
    // The item being left keeps what was typed into it.
    hooks.beforeMove = [this] {
        QString error;
        if (bind::leaveRow(adoPrimaryRS.get(), &error))
            return true;
        if (!error.isEmpty()) // else the item's checks said why
            saveRefused(error);
        return false;
    };
    find.run(adoPrimaryRS.get(), m_findBookmark, hooks);
}

// ---------------------------------------------------------------- export

bool FrmInventory::FileExists(const QString& fileName)
{
    const QFileInfo info(fileName);
    m_fileExists = info.exists() && info.isFile() && !info.isHidden();
    return m_fileExists;
}

void FrmInventory::exportToCsv()
{
    QString name;
    for (;;) {
        name = ui::saveFileName(QStringLiteral("Export to CSV"), QStringLiteral("Excel Import File (*.csv)"),
                                QStringLiteral("VarnholtCVS"));
        if (name.isEmpty())
            return;
        if (!FileExists(name))
            break;
        if (ui::msgBox(QStringLiteral("File Exists. Overwrite?"), ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("File Exists")) == ui::Answer::Yes)
            break;
    }
    QString reason;
    if (!db->isOpen() || !writeInventoryCsv(*db, name, InstallationSettings::read().webSiteAddress, &reason))
        ui::msgBox(QStringLiteral("The inventory could not be exported to %1.\r%2").arg(name, reason.isEmpty() ? db->lastError() : reason),
                   ui::Buttons::Ok, ui::Icon::Exclamation);
}

VH_REGISTER_FORM(FrmInventory);

} // namespace vh::customers
