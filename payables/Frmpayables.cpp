/*
 * Keeps the bills of the Supplier table: one bill in the boxes at the left, the same recordset as
 * a grid at the right. The constructor sets the query and the base form's options, declares the
 * fields and then places them with the window's own buttons. On load the grid is tied to the
 * form's recordset, so both sides show the same bills. A Save passes beforeSave, then ends in
 * afterSave or saveRefused. The finds move within that recordset, and the remaining buttons open
 * other windows, one of them filled from the bill on show.
 */
#include "payables/Frmpayables.h"

#include "common/bind/Binding.h"
#include "common/data/RowRules.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/patterns/MaximisedChild.h"
#include "common/procs/Procs.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"
#include "payables/frmchecks.h"

#include <QFrame>
#include <QResizeEvent>

namespace vh::payables {
namespace {

// The order by Name matters beyond the display: after a new bill is saved the rows are read again
// and the last one in this order is shown.
const QString kQuery = QStringLiteral("select * from Supplier order by Name");
const QString kDate = QStringLiteral("M/dd/yy");
const QString kNote = QStringLiteral(
    "Red star denotes required field. Please enter information or use NONE if applicable. Do not leave field blank. ");
const QString kNothingEntered = QStringLiteral("You have not entered any information. Click cancel.");
const QString kHint = QStringLiteral(" You will only have a supplier ID") + QLatin1Char('\r') +
                      QStringLiteral(" if the supplier was added to the address book.") + QLatin1Char('\r') +
                      QStringLiteral(" Otherwise, you will have zero if you add on the fly.");

// Layout (twips).
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1860;
constexpr int kBoxLeft = 2040;
constexpr int kBoxWidth = 3120;
constexpr int kBoxHeight = 285;
constexpr int kRowStep = 345;
constexpr int kTopRow = 900;
constexpr int kFieldsTop = 1380;
// Three payment boxes with gaps of 60 fill the width of one ordinary box: 3 * 1000 + 2 * 60 = 3120
// = kBoxWidth.
constexpr int kPayWidth = 1000;
// Leaves room for the hint picture beside the left column, which ends at 2040 + 3120 + 60 + 255 =
// 5475.
constexpr int kRightLeft = 5700;

// The star is a child of parent, which deletes it, so a caller may ignore the returned pointer.
QLabel* redStar(QWidget* parent, int left, int top)
{
    auto* l = new QLabel(QStringLiteral("*"), parent);
    l->setFont(boldFont(12));
    l->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    l->setGeometry(tw(left), tw(top - 30), tw(150), tw(300));
    return l;
}

QFrame* rule(QWidget* parent, int left, int top, int width)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(tw(left), tw(top), tw(width), tw(30));
    return f;
}

} // namespace

// The two finders hold the column, the prompt and the not-found text of each find; runFind
// supplies the recordset, the bookmark and the hooks.
Frmpayables::Frmpayables()
    : Txtfields(txtFields),
      m_findInvoice(QStringLiteral("InvoiceNumber"), QStringLiteral("Enter an Invoice Number "),
                    QStringLiteral("Could not find the Invoice Number. ")),
      m_findRecord(QStringLiteral("SupplierID1"), QStringLiteral("Enter an Record ID # Number"),
                   QStringLiteral("Could not find the Record ID # Number. "))
{
    setWindowTitle(QStringLiteral("Payables"));
    setQuery(kQuery);
    variant.topMost = false;
    variant.keyPreview = false;
    variant.fitToScreen = true;
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteQuestion = QStringLiteral("Do you really want to delete this record?");
    variant.deleteButtons = ui::Buttons::OkCancel;

    using text::formats::money;
    // The payments and their dates carry no caption here because buildControls gives them shared
    // column heads and row labels. Balance is locked because it is worked out where the bill is
    // stored, not typed.
    addFields({
        {.index = bBusinessID, .column = QStringLiteral("BusinessID"), .caption = QStringLiteral("Record ID:"),
         .locked = true, .grey = true},
        {.index = bSupplierID, .column = QStringLiteral("SupplierID"), .caption = QStringLiteral("Supplier ID:"),
         .locked = true, .grey = true},
        {.index = bSupplierID1, .column = QStringLiteral("SupplierID1"), .locked = true},
        {.index = bName, .column = QStringLiteral("Name"), .caption = QStringLiteral("Name:")},
        {.index = bAddress, .column = QStringLiteral("Address"), .caption = QStringLiteral("Address:")},
        {.index = bCity, .column = QStringLiteral("City"), .caption = QStringLiteral("City:")},
        {.index = bState, .column = QStringLiteral("State"), .caption = QStringLiteral("State:")},
        {.index = bZip, .column = QStringLiteral("Zip"), .caption = QStringLiteral("Zip:")},
        {.index = bPhone, .column = QStringLiteral("Phone"), .caption = QStringLiteral("Phone:")},
        {.index = bInvoice, .column = QStringLiteral("InvoiceNumber"), .caption = QStringLiteral("Invoice Number:")},
        {.index = bDue, .column = QStringLiteral("Due"), .caption = QStringLiteral("Due Date:"), .format = kDate},
        {.index = bAmountDue, .column = QStringLiteral("AmountDue"), .caption = QStringLiteral("Amount Invoiced:"),
         .format = money, .numeric = QStringLiteral("Real")},
        {.index = bPaid, .column = QStringLiteral("Paid"), .caption = QStringLiteral("Paid on account:"),
         .format = money, .numeric = QStringLiteral("Real")},
        {.index = bPaid1, .column = QStringLiteral("Paid1"), .format = money, .numeric = QStringLiteral("Real")},
        {.index = bPaid2, .column = QStringLiteral("Paid2"), .format = money, .numeric = QStringLiteral("Real")},
        {.index = bPaid3, .column = QStringLiteral("Paid3"), .format = money, .numeric = QStringLiteral("Real")},
        {.index = bDate1, .column = QStringLiteral("Date1"), .format = kDate},
        {.index = bDate2, .column = QStringLiteral("Date2"), .format = kDate},
        {.index = bDate3, .column = QStringLiteral("Date3"), .format = kDate},
        {.index = bBalance, .column = QStringLiteral("Balance"), .caption = QStringLiteral("Balance Due:"),
         .format = money, .locked = true, .grey = true},
    });
    // Runs after addFields, because it looks up the boxes and labels of the declared fields by
    // index.
    buildControls();
    statusWithoutWidth();
    setSizeTwips(13200, 9000);
}

QPushButton* Frmpayables::button(const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setFont(boldFont(8.25));
    place(b, left, top, width, height);
    return b;
}

// With an empty caption the button shows the picture alone; the caller then has to give it an
// accessible name, as is done for Command2 and Command5.
QPushButton* Frmpayables::pictureButton(const char* name, const QString& glyph, const QString& caption, int left,
                                        int top, int width, int height)
{
    QPushButton* b = button(name, caption, left, top, width, height);
    b->setIcon(icons::icon(glyph, 16));
    return b;
}

// Set 30 lower and 30 shorter than a box in the same row, so that both end on one line: for top
// 900 the label covers 930 to 1185 and the box 900 to 1185.
QLabel* Frmpayables::caption(const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, this);
    l->setFont(boldFont(8.25));
    place(l, left, top + 30, width, 255);
    return l;
}

// Works down the left column with a running top, then places the right side at fixed offsets. From
// kFieldsTop 1380 the eight payee rows end at 4140, the two amounts start at 4260, the payments at
// 5250, their dates at 5595 and the balance panel at 6120. A row added to the payee list pushes
// all that follows on the left down by 345.
void Frmpayables::buildControls()
{
    // The banner across the top, the move strip at its left end.
    auto* banner = new QLabel(QStringLiteral("Payables"), this);
    // resizeEvent finds the banner by this name to widen it; with another name the banner would
    // stay at its first width, without any message.
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setFont(boldFont(13.5));
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128); color: white;"));
    place(banner, 0, 0, 13200, 420);
    // The move strip already exists when the banner is made, so the banner would lie over it if it
    // were not sent to the back.
    banner->lower();

    Label1 = new QLabel(kNote, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(8.25));
    place(Label1, kLabelLeft, 480, 12000, 285);

    // Top row: record number and invoice number with their finds, the register.
    place(lblLabels[bBusinessID], kLabelLeft, kTopRow + 30, 1000, 255);
    Command13 = button("Command13", QStringLiteral("Find"), 1140, kTopRow - 15, 700, 315);
    place(Txtfields[bBusinessID], 1900, kTopRow, 1000, kBoxHeight);
    place(lblLabels[bInvoice], 2960, kTopRow + 30, 1560, 255);
    Command2 = pictureButton("Command2", QStringLiteral("find"), {}, 4540, kTopRow - 15, 420, 315);
    // A picture without a tooltip: named by what it does.
    Command2->setAccessibleName(QStringLiteral("Find Invoice Number"));
    // The find by record number is read apart from the invoice number's.
    Command13->setAccessibleName(QStringLiteral("Find Record ID"));
    place(Txtfields[bInvoice], 5260, kTopRow, 1800, kBoxHeight);
    Txtfields[bInvoice]->setAlignment(Qt::AlignCenter);
    Command4 = pictureButton("Command4", QStringLiteral("payables"), QStringLiteral("Check Register"), 7300, kTopRow - 30,
                             1800, 345);
    // Hidden, but still a declared field of the record, so it must stay in the addFields list.
    Txtfields[bSupplierID1]->hide();

    // Left column: the payee and the due date.
    const int payee[] = {bSupplierID, bName, bAddress, bCity, bState, bZip, bPhone, bDue};
    int top = kFieldsTop;
    for (int box : payee) {
        place(lblLabels[box], kLabelLeft, top + 30, kLabelWidth, 255);
        place(Txtfields[box], kBoxLeft, top, kBoxWidth, kBoxHeight);
        // Supplier ID gets no star: when left empty it is filled with 0 by beforeSave.
        if (box != bSupplierID)
            redStar(this, kLabelLeft - 100, top);
        top += kRowStep;
    }
    Picture2 = new patterns::ShowHint(kHint, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    place(Picture2, kBoxLeft + kBoxWidth + 60, kFieldsTop + 15, 255, 255);

    // The amounts and payments.
    rule(this, kLabelLeft, top, kBoxLeft + kBoxWidth - kLabelLeft);
    top += 120;
    for (int box : {bAmountDue, bPaid}) {
        place(lblLabels[box], kLabelLeft, top + 30, kLabelWidth, 255);
        place(Txtfields[box], kBoxLeft, top, 1560, kBoxHeight);
        redStar(this, kLabelLeft - 100, top);
        top += kRowStep;
    }
    // These heads also name the boxes beneath them for accessibility, such as "Paid 30 Days" and
    // "Date Paid 30 Days", since those boxes have no label of their own.
    const char* days[] = {"30 Days", "60 Days", "90 Days"};
    for (int i = 0; i < 3; ++i)
        caption(QString::fromLatin1(days[i]), kBoxLeft + i * (kPayWidth + 60), top, kPayWidth)
            ->setAlignment(Qt::AlignCenter);
    top += 300;
    caption(QStringLiteral("Paid On account:"), kLabelLeft, top, kLabelWidth);
    const int payments[] = {bPaid1, bPaid2, bPaid3};
    // The boxes stand at 2040, 3100 and 4160, in the same steps as the heads above; the dates
    // below repeat them, so a change of step belongs in all three loops.
    for (int i = 0; i < 3; ++i) {
        place(Txtfields[payments[i]], kBoxLeft + i * (kPayWidth + 60), top, kPayWidth, kBoxHeight);
        Txtfields[payments[i]]->setAccessibleName(QStringLiteral("Paid %1").arg(QLatin1String(days[i])));
    }
    top += kRowStep;
    caption(QStringLiteral("Dates Paid on accn't"), kLabelLeft, top, kLabelWidth);
    const int dates[] = {bDate1, bDate2, bDate3};
    for (int i = 0; i < 3; ++i) {
        place(Txtfields[dates[i]], kBoxLeft + i * (kPayWidth + 60), top, kPayWidth, kBoxHeight);
        Txtfields[dates[i]]->setAccessibleName(QStringLiteral("Date Paid %1").arg(QLatin1String(days[i])));
    }
    top += kRowStep + 60;
    rule(this, kLabelLeft, top, kBoxLeft + kBoxWidth - kLabelLeft);
    top += 120;

    // The balance on its panel, a large "$" before it.
    auto* panel = new QLabel(this);
    panel->setStyleSheet(QStringLiteral("background: rgb(209, 215, 243); border-radius: 6px;"));
    place(panel, kLabelLeft, top, kBoxLeft + kBoxWidth - kLabelLeft, 600);
    // The balance box and its label were made earlier and would be covered by the panel if it
    // stayed on top.
    panel->lower();
    place(lblLabels[bBalance], kLabelLeft + 60, top + 180, 1500, 255);
    auto* dollar = new QLabel(QStringLiteral("$"), this);
    dollar->setFont(boldFont(18));
    dollar->setStyleSheet(QStringLiteral("background: transparent;"));
    place(dollar, kBoxLeft - 300, top + 60, 300, 480);
    place(Txtfields[bBalance], kBoxLeft, top + 120, 1800, 375);
    Txtfields[bBalance]->setFont(boldFont(12));

    // Right: post, report, the grid, the address book and the check.
    Command6 = button("Command6", QStringLiteral("Post"), kRightLeft, kFieldsTop - 30, 1200, 345);
    Command3 = button("Command3", QStringLiteral("Report"), kRightLeft + 1320, kFieldsTop - 30, 1200, 345);
    grdDataGrid = new bind::DataGrid(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    // New bills and deletions go through the form's own buttons, where beforeSave and the delete
    // question apply.
    grdDataGrid->setAllowAddNew(false);
    grdDataGrid->setAllowDelete(false);
    using text::formats::money;
    auto column = [](const char* name, const char* caption, const QString& format = {}) {
        return bind::ColumnSpec{.name = QLatin1String(name), .caption = QLatin1String(caption), .format = format};
    };
    // The query is a select *, so it brings more columns than are listed here; Undeclared::hidden
    // covers the rest, such as Paid1 and Date1.
    grdDataGrid->setColumns({column("SupplierID", "Supplier ID"), column("BusinessID", "Record ID"),
                             column("Name", "Name"), column("Address", "Address"), column("City", "City"),
                             column("State", "State"), column("Zip", "Zip"), column("Phone", "Phone"),
                             column("Balance", "Balance", money),
                             column("Due", "Due Date", text::formats::dayFirstDate),
                             column("InvoiceNumber", "Invoice #"), column("Paid", "Paid", money),
                             column("AmountDue", "Amount Invoiced", money)},
                            bind::Undeclared::hidden);
    // A starting size, which resizeEvent changes along with the places of the controls below. The
    // grid ends at 6000, Command1 stands 120 lower at 6120 and Command5 at 6580. resizeEvent
    // repeats these distances, so a change belongs in both places.
    place(grdDataGrid, kRightLeft, kFieldsTop + 420, 7300, 4200);
    Command1 = pictureButton("Command1", QStringLiteral("customers"), QStringLiteral("Address Book:"), kRightLeft,
                             kFieldsTop + 4740, 1800, 345);
    Command5 = pictureButton("Command5", QStringLiteral("payables"), {}, kRightLeft, kFieldsTop + 5200, 600, 345);
    QLabel* checkNote = caption(QStringLiteral("Click Check if you want to add this to the check register."),
                                kRightLeft + 680, kFieldsTop + 5230, 6000);
    // The picture is read by the caption beside it.
    Command5->setAccessibleName(QStringLiteral("Check"));
    checkNote->setObjectName(QStringLiteral("lblCheckNote"));

    // Passing this as the context ends each connection with the window, so no lambda runs on a
    // destroyed form.
    connect(Command13, &QPushButton::clicked, this, [this] { findByRecordId(); });
    connect(Command2, &QPushButton::clicked, this, [this] { findByInvoice(); });
    connect(Command4, &QPushButton::clicked, this, [this] { showCheckRegister(); });
    connect(Command5, &QPushButton::clicked, this, [this] { payByCheck(); });
    connect(Command6, &QPushButton::clicked, this, [this] { showPosting(); });
    connect(Command3, &QPushButton::clicked, this, [this] { showReportPrompt(); });
    connect(Command1, &QPushButton::clicked, this, [this] { showAddressBook(); });
}

// The base class goes first, because the place given to the move strip afterwards has to be the
// one that stays.
void Frmpayables::layoutStrips()
{
    RecordForm::layoutStrips();
    // The move strip sits at the left end of the banner.
    if (picStatBox)
        picStatBox->move(tw(60), tw(60));
}

void Frmpayables::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    // The banner runs across the whole window, however wide it is.
    if (auto* banner = findChild<QLabel*>(QStringLiteral("Banner"), Qt::FindDirectChildrenOnly))
        banner->resize(width(), banner->height());
    // The grid takes the room to the right and above the strips.
    if (grdDataGrid && picButtons) {
        const int right = width() - tw(120);
        // Keeps 1000 twips free above the button strip for the controls under the grid: a gap of
        // 120, 460 more down to Command5 and its height of 345 make 925.
        const int bottom = picButtons->y() - tw(1000);
        const QRect g = grdDataGrid->geometry();
        // In a small window the minimum wins, so the grid keeps at least 4000 by 2000 twips and
        // cannot get a negative size; the controls below are then placed from the grid's real
        // bottom, not from the strip. At a width of 13200 the grid gets 13080 - 5700 = 7380.
        grdDataGrid->setGeometry(g.x(), g.y(), std::max(tw(4000), right - g.x()), std::max(tw(2000), bottom - g.y()));
        const int below = grdDataGrid->geometry().bottom() + tw(120);
        Command1->move(Command1->x(), below);
        Command5->move(Command5->x(), below + tw(460));
        if (auto* note = findChild<QLabel*>(QStringLiteral("lblCheckNote"), Qt::FindDirectChildrenOnly))
            note->move(note->x(), below + tw(490));
    }
}

// ---------------------------------------------------------------- load

void Frmpayables::onLoad()
{
    // The grid is tied last, since the recordset it is given has to exist by then. It receives a
    // plain pointer, so the recordset must live as long as the grid uses it.
    patterns::openMaximised(this);
    RecordForm::onLoad();
    // The grid follows the bills through every save, cancel, refresh and delete.
    grdDataGrid->setDataSource(adoPrimaryRS.get());
}

// An open, empty table with no edit under way shows "Record: 0". While the first bill is being
// typed the edit state is not None, so the base form words the status, as it does for a recordset
// that is not open.
void Frmpayables::showPosition()
{
    data::Recordset* rs = adoPrimaryRS.get();
    if (rs->isOpen() && rs->recordCount() == 0 && rs->editState() == data::EditState::None)
        setStatus(QStringLiteral("Record: 0"));
    else
        RecordForm::showPosition();
}

// ---------------------------------------------------------------- save

bool Frmpayables::beforeSave()
{
    // The bill's own rules, the required boxes in their order; the balance is
    // worked out where the bill is stored. An amount that does not read, or a
    // balance beyond money's range, is refused by the write and said as any
    // refused Save of a bill.
    if (const QString refusal = data::rowRefusal(*db, QStringLiteral("Supplier"), rowAsTyped(), adoPrimaryRS->rowId());
        !refusal.isEmpty()) {
        // The rules are tested before the zero is filled in below, so a refused bill keeps its
        // empty supplier ID box and the rules see the row as it was typed.
        ui::msgBox(refusal);
        return false;
    }
    // A bill typed without the address book has supplier ID zero.
    if (Txtfields[bSupplierID]->text().isEmpty())
        Txtfields[bSupplierID]->setText(QStringLiteral("0"));
    return true;
}

// With payees Adams and Young on file, a new bill for Clark is stored, yet the window shows Young.
// An empty result skips moveLast, and a failed read or move is reported before the status is
// refreshed all the same. An edited bill returns early without a new read, so this method does not
// re-sort the list when a payee is renamed.
void Frmpayables::afterSave(bool added)
{
    // A new bill: the bills are read again in payee-name order and the window
    // goes to the last of them, which is the new bill only when its payee
    // sorts last.
    if (!added)
        return;
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->requery() || (rs->recordCount() > 0 && !rs->moveLast()))
        ReportError(rs->lastError());
    showPosition();
}

// Refusals reach the user in two ways: beforeSave shows the rule's own text, while a write that
// fails after it ends here and its description is dropped, hence the unnamed parameter.
void Frmpayables::saveRefused(const QString&)
{
    // A refused write says what every failed save of a bill says; the bill
    // stays in edit mode with what was typed.
    ui::msgBox(kNothingEntered);
}

// ---------------------------------------------------------------- finds

void Frmpayables::runFind(const patterns::FindByLike& find)
{
    // Both finds share this path and the one FindBookmark, and differ in the finder passed in.
    // beforeMove asks readyToLeaveRecord, so that a find does not simply walk away from a bill
    // being edited; showCurrent refreshes the status through this window's showPosition, including
    // its "Record: 0" case.
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    hooks.showCurrent = [this] { showPosition(); };
    find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

void Frmpayables::findByInvoice() { runFind(m_findInvoice); }
void Frmpayables::findByRecordId() { runFind(m_findRecord); }

// ---------------------------------------------------------------- other windows

void Frmpayables::showCheckRegister()
{
    // The typed form of show is needed because hideAmountSave belongs to frmchecks; the calls by
    // name below give no access to it.
    Forms::show<frmchecks>().hideAmountSave();
}

// Works on the check window through the object names of its controls, not through its class. A
// name that is not found is skipped without a message, so a control renamed in that window must be
// renamed here too.
void Frmpayables::payByCheck()
{
    // A check for the bill as its boxes stand, saved or not: the register
    // starts a new check, and its own Save judges the amount.
    Form* checks = Forms::show(QStringLiteral("frmchecks"));
    if (!checks)
        return;
    // Add is pressed before it is disabled below, since a disabled Qt button ignores click(), and
    // before the copying, so that the values are meant for the new check and not for the one shown
    // until then.
    if (auto* add = checks->findChild<QPushButton*>(QStringLiteral("cmdAdd")))
        add->click();
    if (auto* save = checks->findChild<QPushButton*>(QStringLiteral("Command3")))
        save->hide();
    for (const char* name : {"cmdAdd", "cmdRefresh", "cmdDelete", "cmdClose"})
        if (auto* b = checks->findChild<QPushButton*>(QLatin1String(name)))
            b->setEnabled(false);
    // Each entry pairs a box of the check window with the box here that fills it. The text is
    // taken as it stands on the screen, so a payee name typed but not yet saved goes across too.
    const struct {
        const char* box;
        int from;
    } copies[] = {{"TxtNumber", bBalance}, {"txtFields(10)", bName}, {"txtFields(16)", bSupplierID}};
    for (const auto& c : copies)
        if (auto* to = checks->findChild<QLineEdit*>(QLatin1String(c.box)))
            to->setText(Txtfields[c.from]->text());
}

// These windows are opened by a name in a string, so a misspelt or changed name shows up at run
// time and not when compiling.
void Frmpayables::showPosting() { Forms::show(QStringLiteral("frmPostPayables")); }
void Frmpayables::showReportPrompt() { Forms::show(QStringLiteral("frmfindpayablesreport")); }
void Frmpayables::showAddressBook() { Forms::show(QStringLiteral("Addressbook")); }

VH_REGISTER_FORM(Frmpayables);

} // namespace vh::payables
