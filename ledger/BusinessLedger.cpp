#include "ledger/BusinessLedger.h"

#include "common/data/Recordset.h"
#include "common/data/RowRules.h"
#include "common/forms/Banner.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/patterns/DeleteGridRow.h"
#include "common/patterns/MaximisedChild.h"
#include "common/procs/Procs.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "ledger/parts/LedgerGridPrint.h"
#include "ledger/rules/LedgerEntry.h"
#include "ledger/rules/LedgerTotals.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QResizeEvent>

namespace vh::ledger {
namespace {

const QString kQuery = QStringLiteral(
    "select  AccountID as TransactionID,PaymentID, AccountType,DepositAmount,WithdrawalAmount,TransactionAmount,"
    "TransactionAmountNeg,TransactionDate,TransactionDescription ,notes from BusinessLedger order by AccountType");
const QString kPaymentIdFormat = QStringLiteral("BU1001");
const QString kZero = QStringLiteral("$0.00");
const QString kReal = QStringLiteral("Real");
const QColor kDarkBlue(0x00, 0x00, 0x80);
const QColor kPanelGrey(0xC0, 0xC0, 0xC0);

// The windows that close when the ledger opens, the chooser before payroll entry.
const QString kPayrollHistory = QStringLiteral("frmPayroll");
const QString kPayrollChooser = QStringLiteral("frmEmployees1a");
const QString kPayrollEntry = QStringLiteral("frmPayroll2");

QLabel* label(QWidget* parent, const QString& text, const char* name, const QColor& colour = Qt::black)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(boldFont(8.25));
    setInk(l, colour);
    return l;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QWidget* panel(QWidget* parent, const QColor& colour, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    return w;
}

} // namespace

const QString& BusinessLedger::kNoPaymentId = kEntryWithoutPaymentId;
const QString& BusinessLedger::kNoAccountType = kEntryWithoutAccountType;
const QString& BusinessLedger::kNoDate = kEntryWithoutDate;
const QString BusinessLedger::kHint =
    QStringLiteral("Click Add button to create a new entry.\rClick Refresh button after deleting any entries.");
const QString BusinessLedger::kPayrollSaveWaits =
    QStringLiteral("Payroll entry cannot save while its employee is being chosen. Choose the employee or "
                   "cancel in payroll entry, then open the ledger again.");
const QString BusinessLedger::kPayrollUnsaved =
    QStringLiteral("Payroll entry holds changes that are not saved. The payroll windows close when the ledger "
                   "opens.\r\rYes: save them first. No: drop them. Cancel: keep payroll entry open and do not open "
                   "the ledger.");

BusinessLedger::BusinessLedger() : adoprimaryrs1(std::make_unique<data::Recordset>())
{
    setWindowTitle(QStringLiteral("BusinessLedger"));
    variant.topMost = false;
    variant.fitToScreen = true;
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::Unconfirmed;
    cmdUpdate->setText(QStringLiteral("&Update"));
    setQuery(kQuery);

    Picture2 = panel(this, kDarkBlue, "Picture2");
    Picture3 = panel(this, kPanelGrey, "Picture3");
    Picture2->lower();
    Picture3->lower();

    const QString money = text::formats::money;
    addFields({
        {.index = bPaymentId, .column = QStringLiteral("PaymentID"), .caption = QStringLiteral("PaymentID:"),
         .format = kPaymentIdFormat, .numeric = kReal},
        {.index = bAccountType, .column = QStringLiteral("AccountType"), .caption = QStringLiteral("Account Type:")},
        {.index = bDeposit, .column = QStringLiteral("TransactionAmount"),
         .caption = QStringLiteral("Transaction Amount :"),
         .format = money, .numeric = kReal},
        {.index = bDebit, .column = QStringLiteral("TransactionAmountNeg"), .format = money, .numeric = kReal},
        // The two copies of the amounts, kept by the database: shown as the
        // row holds them, never typed into, so nothing typed there is lost.
        {.index = bDepositCopy, .column = QStringLiteral("DepositAmount"), .caption = QStringLiteral("Deposit Amount:"),
         .format = money, .locked = true, .grey = true},
        {.index = bWithdrawalCopy, .column = QStringLiteral("WithdrawalAmount"),
         .caption = QStringLiteral("Withdrawal Amount:"),
         .format = money, .locked = true, .grey = true},
        {.index = bDate, .column = QStringLiteral("TransactionDate"), .caption = QStringLiteral("TransactionDate:"),
         .format = text::formats::shortDate},
        {.index = bDescription, .column = QStringLiteral("TransactionDescription"),
         .caption = QStringLiteral("Description:")},
        {.index = bNotes, .column = "notes", .caption = "Notes:", .multiLine = true,
         .scrollBars = bind::ScrollBars::Both},
        {.index = bDepositTotals, .caption = QStringLiteral("Deposit Totals:"), .locked = true},
        {.index = bDebitTotals, .caption = QStringLiteral("Debit Totals:"), .locked = true},
        {.index = bBalance, .caption = QStringLiteral("Balance:"), .locked = true},
    });
    // The captioned boxes in one column at the left.
    const int boxLeft = 2280;
    const int rowStep = 390;
    const int top = 1440;
    auto row = [&](int box, int r, int left, int width) {
        place(txtFields[box], left, top + r * rowStep, width, 300);
        if (lblLabels[box])
            place(lblLabels[box], 120, top + r * rowStep + 30, boxLeft - 180, 255);
    };
    // The debit beside the deposit shares its row's caption: read by what it holds.
    txtFields[bDebit]->setAccessibleName(QStringLiteral("Debit Amount"));
    row(bPaymentId, 0, boxLeft, 1800);
    row(bAccountType, 1, boxLeft + 2280, 2160);
    row(bDeposit, 2, boxLeft, 1800);
    row(bDebit, 2, boxLeft + 2280, 1800);
    row(bDepositCopy, 3, boxLeft, 1800);
    row(bWithdrawalCopy, 4, boxLeft, 1800);
    row(bDate, 5, boxLeft, 1800);
    row(bDescription, 6, boxLeft, 4160);
    place(lblLabels[bNotes], 7080, top + 30, 1200, 255);
    place(memoFields[bNotes], 7080, top + 300, 4560, 2100);

    accountTypePicker = new patterns::PickRecordByCombo(this);
    accountTypePicker->setObjectName(QStringLiteral("accountTypePicker"));
    // The box beside is read "Account Type:", the button that opens the types' window by what it does.
    accountTypePicker->setName(QStringLiteral("Account Type List"));
    DataCombo1 = accountTypePicker->DataCombo1;
    Text1 = accountTypePicker->Text1;
    place(accountTypePicker, boxLeft, top + rowStep, 2160, 300);
    place(lblLabels[bAccountType], 120, top + rowStep + 30, boxLeft - 180, 255);
    accountTypePicker->afterPick = [this] { pickAccountType(); };

    // The red marks: required boxes, and the signs of the two amounts.
    auto mark = [this](const QString& text, const char* name, int left, int t) {
        QLabel* l = label(this, text, name, Qt::red);
        l->setFont(boldFont(12));
        place(l, left, t, 240, 300);
    };
    mark(QStringLiteral("*"), "lblRequired1", boxLeft + 1860, top);
    mark(QStringLiteral("*"), "lblRequired2", boxLeft + 4500, top + rowStep);
    mark(QStringLiteral("+"), "lblPlus", boxLeft + 1860, top + 2 * rowStep);
    mark(QStringLiteral("-"), "lblMinus", boxLeft + 4140, top + 2 * rowStep);
    mark(QStringLiteral("}*"), "lblRequired3", boxLeft + 1860, top + 3 * rowStep + 180);
    mark(QStringLiteral("*"), "lblRequired4", boxLeft + 1860, top + 5 * rowStep);

    Picture1 = new patterns::ShowHint(kHint, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    place(Picture1, 6600, top, 300, 300);

    // The top strip: moves, then the three figures in white.
    int x = 1800;
    for (int box : {bDepositTotals, bDebitTotals, bBalance}) {
        setInk(lblLabels[box], Qt::white);
        place(lblLabels[box], x, 225, 1560, 255);
        place(txtFields[box], x + 1560, 195, 1560, 300);
        txtFields[box]->setGrey(true);
        x += 3300;
    }

    // The button row on the grey panel.
    Command1 = button(this, QStringLiteral("Account Type"), "Command1");
    place(Command1, 120, 855, 1320, 330);
    Command1->setAccessibleName(QStringLiteral("Edit Account Types"));
    Command2 = button(this, QStringLiteral("Report"), "Command2");
    Command16 = button(this, QString(), "Command16");
    Command16->setIcon(icons::icon(QStringLiteral("printer"), 20));
    Command16->setToolTip(QStringLiteral("Print Grid?"));
    Label2 = label(this, QStringLiteral("Negative balance will have {Brackets} surrounding the amount."), "Label2");
    Label2->setWordWrap(true);

    Grddatagrid = new bind::DataGrid(this);
    Grddatagrid->setObjectName(QStringLiteral("Grddatagrid"));
    Grddatagrid->setAllowDelete(true);
    Grddatagrid->setAllowUpdate(true);
    const QString currency = text::formats::currency;
    Grddatagrid->setColumns({
        {.name = QStringLiteral("PaymentID"), .format = kPaymentIdFormat},
        // As wide as the longest name posted, "Receivables/Sales Income".
        {.name = QStringLiteral("AccountType"), .widthTwips = 2700},
        {.name = QStringLiteral("DepositAmount"), .format = currency, .widthTwips = 1620},
        {.name = QStringLiteral("WithdrawalAmount"), .format = currency, .widthTwips = 1860},
        {.name = QStringLiteral("TransactionAmount"), .format = currency, .widthTwips = 1980},
        {.name = QStringLiteral("TransactionAmountNeg"), .format = currency, .widthTwips = 2280},
        {.name = QStringLiteral("TransactionDate"), .format = text::formats::shortDate, .widthTwips = 1740},
        {.name = QStringLiteral("TransactionDescription"), .widthTwips = 3500},
    });
    Command12 = button(this, QStringLiteral("X"), "Command12");
    Command12->setToolTip(QStringLiteral("Highlight row then click X button to delete."));
    Command12->setAccessibleName(QStringLiteral("Delete Grid Entry"));
    auto* gridCaption = label(this, QStringLiteral("Business Ledger"), "lblGridCaption");
    gridCaption->setObjectName(QStringLiteral("lblGridCaption"));
    place(gridCaption, 540, 4260, 3000, 255);
    gridCaption->setBuddy(Grddatagrid);

    connect(Command1, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("AccountType")); });
    connect(Command2, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("frmfindledger")); });
    connect(Command16, &QPushButton::clicked, this, &BusinessLedger::printGrid);
    // An empty amount reads as the zero it counts for, in the box's own ink.
    for (int box : kAmountBoxes) {
        QPalette ink = txtFields[box]->palette();
        ink.setColor(QPalette::PlaceholderText, ink.color(QPalette::Text));
        txtFields[box]->setPalette(ink);
    }
    showEmptyAmountsAsZero(true);

    connect(Command12, &QPushButton::clicked, this, &BusinessLedger::deleteGridRow);
    Grddatagrid->setDeleteKeyAction([this] { deleteGridRow(); });
    // A cell typed into a row of the grid counts at once; a row stored or
    // deleted, by whatever path (Save, a move, the grid, Delete, "X"), is
    // counted as stored.
    connect(Grddatagrid, &bind::DataGrid::afterColUpdate, this, [this] { SumGrid(); });
    connect(adoPrimaryRS.get(), &data::Recordset::rowsWritten, this, [this] { SumGrid(); });

    setSizeTwips(11880, 8400);
}

void BusinessLedger::layoutStrips()
{
    if (!picButtons || !Picture2)
        return;
    const int w = width();
    Picture2->setGeometry(0, 0, w, tw(690));
    Picture3->setGeometry(0, tw(690), w, tw(660));
    // The move buttons in the top strip; the status label has no width.
    picStatBox->setGeometry(tw(120), tw(195), tw(1400), tw(300));
    statusWithoutWidth();
    picStatBox->setAutoFillBackground(false);
    picButtons->setGeometry(tw(1560), tw(855), tw(5820), tw(330));
    place(Command2, 7440, 855, 1000, 330);
    place(Command16, 8520, 855, 450, 330);
    // Inside the window's width: at the least width its last word is whole.
    place(Label2, 9030, 735, 2820, 600);
    picStatBox->raise();
    picButtons->raise();
}

void BusinessLedger::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    if (!Grddatagrid)
        return;
    // The grid fills the lower part, the X button at its left edge.
    const int gridTop = tw(4530);
    place(Command12, 120, 4530, 360, 330);
    Grddatagrid->setGeometry(tw(540), gridTop, std::max(tw(3000), width() - tw(660)),
                             std::max(tw(900), height() - gridTop - tw(120)));
}

bool BusinessLedger::closePayrollWindows()
{
    auto* entry = qobject_cast<patterns::RecordForm*>(Forms::find(kPayrollEntry));
    if (entry && entry->holdsUnsavedChanges()) {
        switch (ui::msgBox(kPayrollUnsaved, ui::Buttons::YesNoCancel, ui::Icon::Question, appName())) {
        case ui::Answer::Yes:
            // Saved as its Save button saves, with payroll entry's own checks;
            // a save it refuses has said why, and payroll entry stays open
            // with what was typed. While its Save waits for the employee
            // chooser nothing can be saved: that is said.
            if (!entry->cmdUpdate->isEnabled()) {
                ui::msgBox(kPayrollSaveWaits, ui::Buttons::Ok, ui::Icon::None, appName());
                return false;
            }
            if (!entry->saveRecord())
                return false;
            break;
        case ui::Answer::No:
            break;
        default:
            return false;
        }
    }
    Forms::unload(kPayrollHistory);
    Forms::unload(kPayrollChooser);
    Forms::unload(kPayrollEntry);
    return true;
}

void BusinessLedger::onLoad()
{
    if (!closePayrollWindows()) {
        unloadMe();
        return;
    }
    // Maximised before the rows are bound: the grid is laid out once, at the
    // size it is shown in.
    patterns::openMaximised(this);
    RecordForm::onLoad();
    readAccountTypes();
    Grddatagrid->setDataSource(adoPrimaryRS.get());
    showTotalsAtLastDisplayedRow();
}

void BusinessLedger::readAccountTypes()
{
    if (!adoprimaryrs1->isOpen() && db->isOpen() &&
        adoprimaryrs1->open(*db, QStringLiteral("select * from AccountType ")))
        accountTypePicker->setUp(adoprimaryrs1.get(), QStringLiteral("AccountType"), QStringLiteral("AccountType"));
}

void BusinessLedger::afterRefresh()
{
    // The names that could not be read when the window opened (another
    // program held the database) are read with its rows; once read, they are
    // read again only when the window opens again.
    readAccountTypes();
    showTotalsAtLastDisplayedRow();
}

void BusinessLedger::onActivate() { showTotalsAtLastDisplayedRow(); }

void BusinessLedger::showTotalsAtLastDisplayedRow()
{
    SumGrid();
    if (!editingRow() && !Grddatagrid->toLastDisplayedRow() && !Grddatagrid->lastError().isEmpty())
        ReportError(Grddatagrid->lastError());
    ApplyLedgerDefaults();
}

bool BusinessLedger::eventFilter(QObject* watched, QEvent* e)
{
    // A click in any box shows the amounts' copies as the amounts read now.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        !isUnloading() && watched->isWidgetType()) {
        for (int i = 0; i < txtFields.size(); ++i)
            if (QWidget* box = fieldBox(i);
                box && (watched == box || (memoFields[i] && watched == memoFields[i]->viewport()))) {
                showAmountCopies();
                break;
            }
    }
    return RecordForm::eventFilter(watched, e);
}

void BusinessLedger::onUnload()
{
    Grddatagrid->unbind();
    adoprimaryrs1->close();
    RecordForm::onUnload();
}

void BusinessLedger::SumGrid()
{
    const LedgerTotals totals = ledgerTotals(*adoPrimaryRS);
    txtFields[bDepositTotals]->setText(text::formatCurrency(totals.deposits));
    txtFields[bDebitTotals]->setText(text::formatCurrency(totals.debits));
    txtFields[bBalance]->setText(text::formatCurrency(totals.balance()));
}

void BusinessLedger::showAmountCopies()
{
    binder().showText(txtFields[bWithdrawalCopy], txtFields[bDebit]->text());
    binder().showText(txtFields[bDepositCopy], txtFields[bDeposit]->text());
}

void BusinessLedger::ApplyLedgerDefaults()
{
    if (!editingRow())
        return;
    showAmountCopies();
    for (int box : kAmountBoxes) {
        if (!txtFields[box]->text().trimmed().isEmpty())
            continue;
        if (box == bDepositCopy || box == bWithdrawalCopy)
            binder().showText(txtFields[box], kZero);
        else
            txtFields[box]->setText(kZero);
    }
}

bool BusinessLedger::beforeSave()
{
    auto refuse = [](const QString& message) {
        ui::msgBox(message, ui::Buttons::Ok, ui::Icon::None, appName());
        return false;
    };
    // The entry's own rules: the payment number, then the account type; the
    // empty amounts then read "$0.00"; then the date.
    const QString refusal =
        data::rowRefusal(*db, QStringLiteral("BusinessLedger"), rowAsTyped(), adoPrimaryRS->rowId());
    if (!refusal.isEmpty() && refusal != kNoDate)
        return refuse(refusal);
    ApplyLedgerDefaults();
    if (!refusal.isEmpty())
        return refuse(refusal);
    return true;
}

void BusinessLedger::afterSave(bool) { showEmptyAmountsAsZero(true); }

void BusinessLedger::afterCancel()
{
    showEmptyAmountsAsZero(true);
    SumGrid();
}

void BusinessLedger::showEmptyAmountsAsZero(bool on)
{
    for (int box : kAmountBoxes)
        txtFields[box]->setPlaceholderText(on ? kZero : QString());
}

void BusinessLedger::afterDelete(bool deleted)
{
    // The entry shown after a delete meets the checks of a save, so an entry
    // left without its payment number, account type or date says so.
    if (deleted && adoPrimaryRS->hasCurrent())
        beforeSave();
}

void BusinessLedger::pickAccountType()
{
    // The pick names the account type of the current row. While browsing it
    // goes into the row at once, a change pending there until the row's next
    // write (a move, Save) stores it.
    txtFields[bAccountType]->setText(Text1->text());
    if (editingRow() || !adoPrimaryRS->hasCurrent())
        return;
    if (!adoPrimaryRS->setValue(QStringLiteral("AccountType"), Text1->text()))
        return;
    binder().discard(txtFields[bAccountType]);
}

void BusinessLedger::deleteGridRow()
{
    // The grid's current row, highlighted or not.
    patterns::deleteGridRow(Grddatagrid, {.guardColumn = QStringLiteral("TransactionID"),
                                          .question = QStringLiteral("This will delete the entry.Continue?"),
                                          .notice = QStringLiteral("Entry will be deleted from grid."),
                                          .rows = patterns::GridRowsDeleted::HighlightedOrCurrent});
}

void BusinessLedger::printGrid()
{
    CommonDialog1.title = QStringLiteral("Print");
    CommonDialog1.cancelError = true;
    print::Printer& p = print::printer();
    // High print quality; the page keeps the orientation the printer has.
    if (print::PromptPrinter(CommonDialog1, true, false, p)) {
        // The entries as they stand at this moment.
        data::Recordset rows;
        if (rows.open(*db, kQuery, {}, data::CursorMode::Static))
            printLedgerRows(p, rows);
        else
            ReportError(rows.lastError());
    }
    p.endDoc();
}

VH_REGISTER_FORM(BusinessLedger);

} // namespace vh::ledger
