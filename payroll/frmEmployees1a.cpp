/*
 * Shows the employees one at a time in locked boxes and hands the chosen one to payroll entry.
 * Enter copies a fixed list of boxes into the entry window, while Close cancels the entry there.
 * The two windows work on each other's state, so payrollEntry is asked for the entry window each
 * time, and each caller copes with getting none. Whichever way the chooser closes, onUnload sets
 * the entry window's buttons to match what it holds by then.
 */
#include "payroll/frmEmployees1a.h"

#include "common/forms/Fonts.h"
#include "common/forms/PictureButton.h"
#include "common/patterns/FillTargetForm.h"
#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"
#include "payroll/frmPayroll2.h"

#include <QPointer>
#include <QStyle>

namespace vh::payroll {

namespace {

// Positions are in twips. Row r of the boxes starts at kTop + r * kStep, so the fifth row, the pay
// rate, lies at 960 + 4 * 340 = 2320.
constexpr int kWidth = 4965;
constexpr int kHeight = 3420;
constexpr int kLabel = 120;
constexpr int kBox = 1560;
constexpr int kTop = 960;
constexpr int kStep = 340;

// What Enter copies: a box of the chooser into a box of payroll entry, in this order.
constexpr std::pair<int, int> kHandOver[] = {
    {frmEmployees1a::EmployeeID, frmPayroll2::EmployeeID}, {frmEmployees1a::LastName, frmPayroll2::LastName},
    {frmEmployees1a::Dependents, frmPayroll2::Dependents}, {frmEmployees1a::FirstName, frmPayroll2::FirstName},
    {frmEmployees1a::PayRate, frmPayroll2::PayRate},       {frmEmployees1a::TypeRate, frmPayroll2::TypeRate},
    {frmEmployees1a::Single, frmPayroll2::Single},         {frmEmployees1a::Married, frmPayroll2::Married},
};


} // namespace

// The two finds differ in their column and messages. The find by ID searches EmployeeID1, not the
// EmployeeID column that the boxes show.
frmEmployees1a::frmEmployees1a()
    : m_findId(QStringLiteral("EmployeeID1"), QStringLiteral("Enter an employee's ID#"),
               QStringLiteral("Could not find the Employee by ID. ")),
      m_findName(QStringLiteral("LastName"), QStringLiteral("Enter an employee's Last Name"),
                 QStringLiteral("Could not find the Employee Name. "))
{
    setWindowTitle(QStringLiteral("Employees"));
    setQuery(QStringLiteral("select * from Employees"));
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.browseSwitch = patterns::BrowseSwitch::None;

    // EmployeeID and PayRate are each bound to two boxes, one with a display format and one
    // without. Enter copies from the unformatted ones, so payroll entry receives the values
    // without the display format.
    addFields({
        {.index = EmployeeIDShown, .column = QStringLiteral("EmployeeID"), .caption = QStringLiteral("EmployeeID:"),
         .format = text::kEmployeeIdFormat, .locked = true},
        {.index = LastName, .column = QStringLiteral("LastName"), .caption = QStringLiteral("LastName:"),
         .locked = true},
        {.index = FirstName, .column = QStringLiteral("FirstName"), .caption = QStringLiteral("First Name:"),
         .locked = true},
        {.index = Dependents, .column = QStringLiteral("Dependents"), .caption = QStringLiteral("Dependents:"),
         .locked = true},
        {.index = PayRate, .column = QStringLiteral("PayRate"), .caption = QStringLiteral("PayRate:"), .locked = true},
        {.index = EmployeeID, .column = QStringLiteral("EmployeeID"), .locked = true},
        {.index = PayRateShown, .column = QStringLiteral("PayRate"), .format = text::formats::money, .locked = true},
        {.index = TypeRate, .column = QStringLiteral("TypeRate"), .locked = true},
        {.index = Single, .column = QStringLiteral("Single"), .locked = true},
        {.index = Married, .column = QStringLiteral("Married"), .locked = true},
        {.index = EmployeeID1, .column = QStringLiteral("EmployeeID1"), .locked = true},
    });
    // The order here fixes the rows on the window. PayRate has to stay fifth, since the boxes
    // placed at 4 * kStep below are meant to share its row.
    const int rows[] = {EmployeeIDShown, LastName, FirstName, Dependents, PayRate};
    for (int r = 0; r < int(std::size(rows)); ++r) {
        place(lblLabels[rows[r]], kLabel, kTop + r * kStep + 15, kBox - kLabel - 60, 255);
        place(txtFields[rows[r]], kBox, kTop + r * kStep, 1800, 285);
        txtFields[rows[r]]->setFont(boldFont(8.25));
    }
    // The stored identifier and the money rate lie under the shown ones.
    place(txtFields[EmployeeID], kBox, kTop, 1800, 285);
    place(txtFields[PayRateShown], kBox, kTop + 4 * kStep, 1800, 285);
    txtFields[EmployeeIDShown]->raise();
    txtFields[PayRate]->raise();
    place(txtFields[TypeRate], kBox + 1860, kTop + 4 * kStep, 1080, 285);
    // Hidden boxes stay bound to the current employee, which is how Single, Married and the
    // unformatted EmployeeID can still be copied by Enter. PayRateShown is hidden despite its
    // name; the rate on view is PayRate.
    for (int b : {EmployeeID, PayRateShown, Single, Married, EmployeeID1})
        txtFields[b]->hide();

    // Along the top: the two finds, Close and Enter.
    Command3 = pictureButton(this, "Command3", QStyle::SP_FileDialogInfoView, QStringLiteral("Find By employeeID"));
    bttnFind = pictureButton(this, "bttnFind", QStyle::SP_FileDialogContentsView, QStringLiteral("Find By LastName"));
    Command2 = new QPushButton(QStringLiteral("&Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Enter"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Enter this employee to Payroll"));
    place(Command3, 120, 90, 375, 375);
    place(bttnFind, 540, 90, 375, 375);
    place(Command2, 2400, 120, 1140, 330);
    place(Command1, 3660, 120, 1140, 330);

    // The name picker.
    picker = new patterns::PickRecordByCombo(this);
    picker->setObjectName(QStringLiteral("PickRecordByCombo"));
    DataCombo1 = picker->DataCombo1;
    Text1 = picker->Text1;
    picker->showPickWhiteOnNavy();
    place(picker, 120, 540, 4680, 330);

    // The record buttons are never shown; the moves and the status are.
    picButtons->hide();
    setSizeTwips(kWidth, kHeight);
    setFixedSize(size());
    setWindowFlags(Qt::Dialog);

    connect(Command1, &QPushButton::clicked, this, [this] { enter(); });
    connect(Command2, &QPushButton::clicked, this, [this] { closeChooser(); });
    connect(Command3, &QPushButton::clicked, this, [this] { findById(); });
    connect(bttnFind, &QPushButton::clicked, this, [this] { findByName(); });
}

void frmEmployees1a::onLoad()
{
    // The title bar keeps its close box and system menu: closing there is
    // one more way out, as Escape is.
    RecordForm::onLoad();
    // The picker works on the window's own rows, so it can be set up only after the base class has
    // loaded them. A pick moves that same recordset, and the boxes are then refreshed from it.
    picker->setUp(adoPrimaryRS.get(), QStringLiteral("LastName"), QStringLiteral("EmployeeID"));
    picker->rebindView = [this] { binder().refresh(); };
    // The first employee shown, or an empty list, counts one allowance when
    // none is stored: shown only, never written to the employee.
    if (txtFields[Dependents]->text().isEmpty())
        binder().showText(txtFields[Dependents], QStringLiteral("1"));
}

// Looks the window up without loading it. One that is already unloading counts as closed, so
// callers never touch its boxes while it is going away; they get null instead.
frmPayroll2* frmEmployees1a::payrollEntry()
{
    Form* f = Forms::find(frmPayroll2::staticFormName());
    return f && !f->isUnloading() ? static_cast<frmPayroll2*>(f) : nullptr;
}

void frmEmployees1a::enter()
{
    // Without payroll entry there is nothing to fill, and Enter merely closes the chooser.
    frmPayroll2* entry = payrollEntry();
    if (!entry) {
        unloadMe();
        return;
    }
    QList<patterns::BoxCopy> copies;
    for (const auto& [from, to] : kHandOver)
        copies.append(patterns::BoxCopy{txtFields[from], entry->txtFields[to]});
    // The last step reads payroll entry's own boxes, so it depends on the copies having been made.
    // For an employee with no Dependents and the TypeRate "Flat", the entry gets 1 in Dependents
    // and Option2 is clicked. The match is exact, including case.
    patterns::FillTargetForm(*this, entry->cmdAdd, copies, [entry] {
        // An employee without a number of allowances is handed one.
        bind::TextBox* dependents = entry->txtFields[frmPayroll2::Dependents];
        if (dependents->text().isEmpty())
            dependents->setText(QStringLiteral("1"));
        if (entry->txtFields[frmPayroll2::TypeRate]->text() == QLatin1String("Flat"))
            entry->Option2->click();
    });
}

void frmEmployees1a::closeChooser()
{
    // Clicking Cancel in payroll entry can close and destroy this window while this method is
    // still running. The guarded pointer turns null in that case, so it is tested before any
    // member is used again.
    QPointer<frmEmployees1a> self(this);
    if (frmPayroll2* entry = payrollEntry()) {
        entry->cmdUpdate->setEnabled(false);
        entry->cmdRefresh->setEnabled(false);
        // Pending changes in the chooser's boxes are dropped before Cancel starts closing windows.
        binder().discard();
        entry->cmdCancel->click(); // payroll entry's Cancel closes the chooser as well
    }
    // Reached with the window still open when payroll entry was absent or its Cancel left the
    // chooser alone; the second test avoids unloading it twice.
    if (self && !self->isUnloading())
        unloadMe();
}

void frmEmployees1a::onUnload()
{
    // This runs for Enter, Close and the title bar alike, so the entry window's buttons are
    // settled here and not in each of those paths.
    RecordForm::onUnload();
    frmPayroll2* entry = payrollEntry();
    if (!entry)
        return; // payroll entry is closed: nothing to hand back
    // Undoes the disabling done by closeChooser; the empty case below turns the button off again.
    entry->cmdUpdate->setEnabled(true);
    // Both boxes must be empty for the entry to count as blank. After an employee was handed over,
    // the EmployeeID is filled and Update stays enabled.
    if (entry->txtFields[frmPayroll2::EmployeeID]->text().isEmpty() &&
        entry->txtFields[frmPayroll2::LastName]->text().isEmpty()) {
        // Nothing to save or edit there: Cancel is the way on.
        entry->cmdEdit->hide();
        entry->cmdUpdate->show();
        entry->cmdUpdate->setEnabled(false);
        entry->cmdCancel->setEnabled(true);
    }
}

void frmEmployees1a::runFind(const patterns::FindByLike& find)
{
    // Both finds share one FindBookmark, so they work from the same remembered position. The hook
    // refreshes the boxes to show the employee that was found.
    patterns::FindHooks hooks;
    hooks.showCurrent = [this] { binder().refresh(); };
    find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

void frmEmployees1a::findById() { runFind(m_findId); }

void frmEmployees1a::findByName() { runFind(m_findName); }

VH_REGISTER_FORM(frmEmployees1a);

} // namespace vh::payroll
