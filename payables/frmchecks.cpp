#include "payables/frmchecks.h"

#include "common/forms/AccessibleNames.h"
#include "common/forms/Fonts.h"
#include "common/procs/ModifierKeys.h"
#include "common/procs/Procs.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "payables/parts/CheckPrint.h"
#include "payables/CompanyInformation.h"
#include "payables/rules/AmountInWords.h"
#include "payables/rules/CheckRegister.h"

#include <QLabel>

namespace vh::payables {
namespace {

constexpr int kWidth = 9720;
constexpr int kHeight = 6075;
constexpr int kStrip = 300;
constexpr int kMoveTop = 3420;
constexpr int kButtonsTop = 3780;
constexpr int kGridTop = 4140;
constexpr int kBoxHeight = 285;

const QColor kLightBlue(0xC0, 0xE0, 0xFF);

// Check and Date are words of the database's language: quoted as names.
const QString kQuery = QStringLiteral("select AccountNumber,Signature,ABA,\"Date\",\"Check\",Lastname,Address,City ,State,Zip,"
                                      "Payto,Amount,Dollaramount ,Memo from Echeck order by Accountnumber");

} // namespace

const QString& frmchecks::kNoDate = kCheckWithoutDate;
const QString& frmchecks::kNoCheckNumber = kCheckWithoutNumber;
const QString& frmchecks::kNoAba = kCheckWithoutAba;
const QString frmchecks::kNoAmount = QStringLiteral(" You must enter an Amount above $0.00");
const QString frmchecks::kPostWithoutDate =
    QStringLiteral(" You must fill in all the fields, such as Date, Check ABA number before you can post.");

frmchecks::frmchecks()
    : m_find(QStringLiteral("Lastname"), QStringLiteral("Enter Business or Individuals Name"),
             QStringLiteral("Could not find the Person by Last Name. "))
{
    setWindowTitle(QStringLiteral("Check Register"));
    setQuery(kQuery);
    variant.topMost = false;
    variant.keyPreview = false;
    variant.hasEdit = false;
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::Unconfirmed;
    // Cancel shows the checks as stored now, saved here or elsewhere.
    variant.cancelRereads = true;

    using text::formats::money;
    addFields({
        {.index = bMemo, .column = "Memo", .caption = "Internal Memo", .multiLine = true},
        {.index = bAccountNumber, .column = QStringLiteral("AccountNumber"),
         .caption = QStringLiteral("Account Number:")},
        // Eight characters were meant for "M/d/yy"; a stored date shows with
        // its four-digit year and must fit whole.
        {.index = bDate, .column = QStringLiteral("Date"), .caption = QStringLiteral("Date:"), .maxLength = 10},
        {.index = bCheck, .column = QStringLiteral("Check"), .caption = QStringLiteral("Check:"), .maxLength = 8},
        {.index = bABA, .column = QStringLiteral("ABA"), .caption = QStringLiteral("Aba:"), .maxLength = 12},
        // The payer block: filled from the company set-up, never stored; each
        // box takes at most so many characters.
        {.index = bPayerName, .caption = QStringLiteral("Name:"), .maxLength = 50},
        {.index = bPayerAddress, .caption = QStringLiteral("Address:"), .maxLength = 35},
        {.index = bPayerCity, .caption = QStringLiteral("City:"), .maxLength = 25},
        {.index = bPayerState, .caption = QStringLiteral("State:"), .maxLength = 2},
        {.index = bPayerZip, .caption = QStringLiteral("Zip:"), .maxLength = 5},
        {.index = bPayto, .column = QStringLiteral("Payto"), .maxLength = 50},
        {.index = bWords, .column = "Dollaramount", .caption = "Amount:", .locked = true, .grey = true, .multiLine = true},
        {.index = bAmount, .column = QStringLiteral("Amount"), .format = money, .locked = true, .grey = true},
        {.index = bSignature, .column = QStringLiteral("Signature"), .locked = true},
    });
    buildControls();
    setOuterSizeTwips(kWidth, kHeight, true);
    // A click on the window itself, not on a control, gives it the keys.
    setFocusPolicy(Qt::ClickFocus);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
}

QPushButton* frmchecks::button(const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    place(b, left, top, width, height);
    return b;
}

QLineEdit* frmchecks::lockedCaption(const char* name, const QString& text, int left, int top, int width)
{
    auto* box = new QLineEdit(text, this);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(boldFont(8.25));
    // A caption drawn as a locked box is read as the caption it is.
    readAsCaption(box);
    place(box, left, top, width, kBoxHeight);
    return box;
}

void frmchecks::buildControls()
{
    // The button row across the top.
    Command2 = button("Command2", QStringLiteral("Register Setup"), 120, 90, 1500, 345);
    Command9 = button("Command9", QStringLiteral("Print"), 1740, 90, 1000, 345);
    Command9->setToolTip(QStringLiteral("Print a check"));
    Command1 = button("Command1", QStringLiteral("Report"), 2860, 90, 1000, 345);
    cmdfind = button("cmdfind", QStringLiteral("Find"), 3980, 90, 1000, 345);
    cmdfind->setToolTip(QStringLiteral("Find a record in the database"));
    Command6 = button("Command6", QStringLiteral("Post"), 5100, 90, 1000, 345);

    auto label = [this](int box, int left, int top, int width) {
        if (QLabel* l = lblLabels.value(box))
            place(l, left, top + 15, width, 255);
    };
    // The memo.
    label(bMemo, 120, 540, 1400);
    place(memoFields[bMemo], 1560, 510, 7980, 400);
    QPalette blue = memoFields[bMemo]->palette();
    blue.setColor(QPalette::Base, kLightBlue);
    memoFields[bMemo]->setPalette(blue);

    // Account number, date, "#" check number, ABA.
    label(bAccountNumber, 120, 1020, 1620);
    place(txtFields[bAccountNumber], 1760, 1020, 1300, kBoxHeight);
    txtFields[bAccountNumber]->setToolTip(QStringLiteral("Create a unique account # "));
    label(bDate, 3160, 1020, 540);
    place(txtFields[bDate], 3700, 1020, 1200, kBoxHeight);
    Textsign = lockedCaption("Textsign", QStringLiteral("#"), 5000, 1020, 240);
    label(bCheck, 5300, 1020, 660);
    place(txtFields[bCheck], 5960, 1020, 1100, kBoxHeight);
    label(bABA, 7180, 1020, 520);
    place(txtFields[bABA], 7700, 1020, 1840, kBoxHeight);

    // The payer block.
    label(bPayerName, 120, 1440, 700);
    place(txtFields[bPayerName], 840, 1440, 3900, kBoxHeight);
    label(bPayerAddress, 4860, 1440, 900);
    place(txtFields[bPayerAddress], 5760, 1440, 3780, kBoxHeight);
    label(bPayerCity, 120, 1800, 700);
    place(txtFields[bPayerCity], 840, 1800, 2400, kBoxHeight);
    label(bPayerState, 3360, 1800, 600);
    place(txtFields[bPayerState], 3960, 1800, 600, kBoxHeight);
    label(bPayerZip, 4680, 1800, 500);
    place(txtFields[bPayerZip], 5220, 1800, 1200, kBoxHeight);

    // "Pay To" with the payee, the amount entry box at the right.
    Textpayto = lockedCaption("Textpayto", QStringLiteral("Pay To"), 120, 2280, 720);
    place(txtFields[bPayto], 900, 2280, 4480, kBoxHeight);
    // Its caption is drawn as a locked box, which cannot be tied to it; the
    // box is read by what it holds.
    txtFields[bPayto]->setAccessibleName(QStringLiteral("Payee"));
    auto* enter = new QLabel(QStringLiteral("Enter Amount ->:"), this);
    enter->setObjectName(QStringLiteral("Label8"));
    enter->setFont(boldFont(8.25));
    place(enter, 5500, 2295, 1760, 255);
    TxtNumber = new QLineEdit(this);
    TxtNumber->setObjectName(QStringLiteral("TxtNumber"));
    enter->setBuddy(TxtNumber);
    TxtNumber->setFont(boldFont(8.25));
    place(TxtNumber, 7300, 2280, 2240, kBoxHeight);
    InstallNumericKeyFilter(TxtNumber, QStringLiteral("Real"));
    connect(TxtNumber, &QLineEdit::textChanged, this, [this] { amountTyped(); });
    txtResult = new QLineEdit(this);
    txtResult->setObjectName(QStringLiteral("txtResult"));
    txtResult->hide();

    // The words with "$" and the amount.
    label(bWords, 120, 2700, 840);
    place(memoFields[bWords], 960, 2700, 6180, 500);
    lockedCaption("Text1", QStringLiteral("$"), 7260, 2700, 240);
    place(txtFields[bAmount], 7560, 2700, 1980, kBoxHeight);
    // The amount in figures; the box captioned "Amount:" holds it in words.
    txtFields[bAmount]->setAccessibleName(QStringLiteral("Check Amount"));
    txtFields[bSignature]->hide();
    txtFields[bSignature]->setText(QStringLiteral("Signature  line Here"));

    // Add, Cancel, Save, Delete, Refresh, Close; the plain Save on the
    // amount Save's place. Cancel is always there.
    place(cmdAdd, 59, 0, 1095, kStrip);
    place(cmdCancel, 1213, 0, 1095, kStrip);
    place(cmdUpdate, 2367, 0, 1095, kStrip);
    place(cmdDelete, 3521, 0, 1095, kStrip);
    place(cmdRefresh, 4675, 0, 1095, kStrip);
    place(cmdClose, 5829, 0, 1095, kStrip);
    cmdCancel->show();
    cmdUpdate->show();
    Command3 = new QPushButton(QStringLiteral("&Save"), picButtons);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setFocusPolicy(Qt::TabFocus);
    place(Command3, 2367, 0, 1095, kStrip);

    auto* caption = new QLabel(QStringLiteral("Checks Paid"), this);
    caption->setObjectName(QStringLiteral("lblGridCaption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setAutoFillBackground(true);
    QPalette cp = caption->palette();
    cp.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    cp.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(cp);
    caption->setFont(boldFont(8.25));
    place(caption, 0, kGridTop, kWidth, 255);
    Grddatagrid = new bind::DataGrid(this);
    Grddatagrid->setObjectName(QStringLiteral("Grddatagrid"));
    caption->setBuddy(Grddatagrid);
    Grddatagrid->setAllowAddNew(false);
    Grddatagrid->setAllowDelete(false);
    Grddatagrid->setAllowUpdate(false);
    place(Grddatagrid, 0, kGridTop + 255, kWidth, kHeight - kGridTop - 255);
    layoutStrips();
    // The check's number before its date, whatever order the query reads them in.
    Grddatagrid->setColumns({{.name = QStringLiteral("AccountNumber")},
                             {.name = QStringLiteral("ABA")},
                             {.name = QStringLiteral("Check")},
                             {.name = QStringLiteral("Date"), .format = text::formats::shortDate},
                             {.name = QStringLiteral("Payto")},
                             {.name = QStringLiteral("Amount")},
                             {.name = QStringLiteral("Dollaramount"), .caption = QStringLiteral("DollarAmount")},
                             {.name = QStringLiteral("Memo")}},
                            bind::Undeclared::hidden);

    connect(Command2, &QPushButton::clicked, this, [this] { showCompanySetup(); });
    connect(Command9, &QPushButton::clicked, this, [this] { printCheck(); });
    connect(Command1, &QPushButton::clicked, this, [this] { showReportPrompt(); });
    connect(cmdfind, &QPushButton::clicked, this, [this] { findByName(); });
    connect(Command6, &QPushButton::clicked, this, [this] { post(); });
    connect(Command3, &QPushButton::clicked, this, [this] { plainSave(); });
    // Every move but the one to the first check empties the amount entry box.
    for (QPushButton* b : {cmdPrevious, cmdNext, cmdLast})
        connect(b, &QPushButton::clicked, this, [this] { TxtNumber->clear(); });
}

void frmchecks::layoutStrips()
{
    if (!picButtons)
        return;
    picStatBox->setGeometry(0, tw(kMoveTop), width(), tw(kStrip));
    picButtons->setGeometry(0, tw(kButtonsTop), width(), tw(kStrip));
    // The grid along the window's bottom edge, under its caption.
    if (Grddatagrid)
        Grddatagrid->setGeometry(0, Grddatagrid->y(), width(), std::max(0, height() - Grddatagrid->y()));
}

// ---------------------------------------------------------------- load

void frmchecks::onLoad()
{
    FillPayerFromCompany();
    RecordForm::onLoad();
    // The grid selects the window's current check: it is bound to the same rows.
    connect(adoPrimaryRS.get(), &data::Recordset::currentChanged, this, [this] { showStoredWords(); });
    // The grid follows the checks through every save, cancel, refresh and find.
    Grddatagrid->setDataSource(adoPrimaryRS.get());
    showStoredWords();
}

void frmchecks::onActivate() { FillPayerFromCompany(); }

void frmchecks::afterRefresh()
{
    // The company set-up, loaded hidden for the payer block while another
    // program held the database, reads its row now. What stops it is said
    // once: by this window's own Refresh when its checks could not be read.
    QString error;
    if (!Forms::get<CompanyInformation>().readRowsNotRead(&error) && adoPrimaryRS->isOpen())
        ReportError(error);
    FillPayerFromCompany();
    showStoredWords();
}

void frmchecks::FillPayerFromCompany()
{
    const auto& company = Forms::get<CompanyInformation>();
    const struct {
        int to;
        int from;
    } copies[] = {{bPayerName, CompanyInformation::bCompanyName},
                  {bPayerAddress, CompanyInformation::bAddress},
                  {bPayerCity, CompanyInformation::bCity},
                  {bPayerState, CompanyInformation::bState},
                  {bPayerZip, CompanyInformation::bPostalCode}};
    for (const auto& c : copies)
        txtFields[c.to]->setText(company.txtFields[c.from]->text());
}

// ---------------------------------------------------------------- the amount

void frmchecks::amountTyped()
{
    // Text that is no amount (empty, a lone minus or point) leaves the words.
    if (const auto amount = checkAmount(TxtNumber->text()))
        txtResult->setText(AmountInWords(*amount));
    const int caret = TxtNumber->cursorPosition();
    const int rest = int(TxtNumber->text().size()) - caret;
    if (rest > 0)
        TxtNumber->setSelection(caret, rest);
}

void frmchecks::showStoredWords()
{
    // The words always belong to the check shown: a new check has none yet,
    // a stored one the words of its stored amount.
    data::Recordset* rs = adoPrimaryRS.get();
    const QVariant stored = rs->hasCurrent() && rs->editState() != data::EditState::New
                                ? rs->value(QStringLiteral("Amount"))
                                : QVariant();
    const auto amount = stored.isNull() ? std::nullopt : text::toCurrency(stored);
    txtResult->setText(amount ? AmountInWords(*amount) : QString());
}

// ---------------------------------------------------------------- modes

void frmchecks::SetBrowseButtons(bool browse)
{
    // Nothing is hidden, and the moves and the grid stay usable while a check
    // is being added: a move away stores it as its boxes stand, and the window
    // goes on adding until the amount Save or Cancel.
    for (QPushButton* b : {cmdAdd, cmdRefresh, cmdDelete, cmdClose})
        b->setEnabled(browse);
}

void frmchecks::afterAdd()
{
    FillPayerFromCompany();
    TxtNumber->clear();
    txtResult->clear();
    cmdUpdate->show();
    Command3->hide();
}

void frmchecks::hideAmountSave()
{
    if (!IsAdding)
        cmdUpdate->hide();
}

bool frmchecks::rowChecks()
{
    // The check's own rules, the date, number and ABA number in their order.
    const QString refusal = data::rowRefusal(*db, QStringLiteral("Echeck"), rowAsTyped(), adoPrimaryRS->rowId());
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal);
    return false;
}

bool frmchecks::beforeSave()
{
    if (!rowChecks())
        return false;
    if (!m_plainSave) {
        // The amount Save: the typed amount, rounded to cents once, and its
        // words go into the check. No check is written for nothing or less.
        const QString typed = TxtNumber->text();
        const auto amount = checkAmount(typed);
        const auto number = text::parseNumber(typed);
        if (amount ? *amount <= Currency() : !number || *number <= 0) {
            ui::msgBox(kNoAmount);
            return false;
        }
        if (amount) {
            txtFields[bAmount]->setText(text::plainAmount(*amount));
            memoFields[bWords]->setText(AmountInWords(*amount));
        } else {
            // A number money cannot hold goes in as typed: the write refuses
            // it with its reason and the check stays to be corrected.
            txtFields[bAmount]->setText(typed);
            memoFields[bWords]->setText(txtResult->text());
        }
    }
    // The payee's name is the name the register is searched and listed by.
    if (adoPrimaryRS->hasCurrent() || adoPrimaryRS->editState() == data::EditState::New)
        adoPrimaryRS->setValue(QStringLiteral("Lastname"), txtFields[bPayto]->text());
    return true;
}

void frmchecks::afterSave(bool)
{
    SetBrowseButtons(true);
    if (m_plainSave)
        return;
    cmdUpdate->hide();
    Command3->show();
    showStoredWords();
}

void frmchecks::plainSave()
{
    m_plainSave = true;
    saveRecord();
    m_plainSave = false;
}

void frmchecks::afterCancel()
{
    cmdUpdate->hide();
    Command3->show();
    showStoredWords();
}

bool frmchecks::keyMap(int key, Qt::KeyboardModifiers mods)
{
    if (!RecordForm::keyMap(key, mods))
        return false;
    const bool toFirst = key == Qt::Key_Home || (ctrlAlone(mods) && (key == Qt::Key_Up || key == Qt::Key_PageUp));
    if (key != Qt::Key_Escape && !toFirst && !isUnloading())
        TxtNumber->clear();
    return true;
}

// ---------------------------------------------------------------- other buttons

void frmchecks::findByName()
{
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return readyToLeaveRecord(); };
    hooks.showCurrent = [this] {
        showPosition();
        binder().refresh();
    };
    m_find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

void frmchecks::post()
{
    if (txtFields[bDate]->text().isEmpty()) {
        ui::msgBox(kPostWithoutDate);
        return;
    }
    Forms::show(QStringLiteral("frmpostchecks"));
}

void frmchecks::showCompanySetup() { Forms::show<CompanyInformation>(); }

void frmchecks::showReportPrompt() { Forms::show(QStringLiteral("FrmCheckregister")); }

void frmchecks::printCheck()
{
    // The check shown, as its boxes stand; its words are those stored with it.
    auto box = [this](Box b) { return fieldText(b); };
    PrintCheck(CommonDialog1, {.date = box(bDate),
                               .payerName = box(bPayerName),
                               .payerAddress = box(bPayerAddress),
                               .payerCity = box(bPayerCity),
                               .payerState = box(bPayerState),
                               .payerZip = box(bPayerZip),
                               .aba = box(bABA),
                               .sign = Textsign->text(),
                               .checkNumber = box(bCheck),
                               .payToCaption = Textpayto->text(),
                               .payee = box(bPayto),
                               .words = box(bWords),
                               .amount = box(bAmount),
                               .signature = box(bSignature)});
}

VH_REGISTER_FORM(frmchecks);

} // namespace vh::payables
