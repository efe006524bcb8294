#include "payroll/frmPayroll2.h"
#include "common/forms/Banner.h"

#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/forms/PictureButton.h"
#include "common/patterns/MaximisedChild.h"
#include "common/text/Formats.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Text.h"
#include "payroll/PP.h"
#include "payroll/PayrollDatabase.h"
#include "payroll/frmEmployees1a.h"
#include "payroll/rules/PayPeriodCheck.h"
#include "payroll/rules/PayEmployee.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QStyle>

namespace vh::payroll {

namespace {

const QString kQuery = QStringLiteral("select* from Payroll order by EmployeeID");
const QString kDateFormat = QStringLiteral("M/dd/yy");
const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kRed(0xC0, 0x00, 0x00);

// The boxes that pass typed keys through the number filter.
constexpr int kNumberBoxes[] = {frmPayroll2::MiscDed, frmPayroll2::StateTax, frmPayroll2::Medical,
                                frmPayroll2::Hours,   frmPayroll2::CityTax,  frmPayroll2::OverTime,
                                frmPayroll2::Xtra};
// The deductions the user types, in the order Compute fills the empty ones.
constexpr int kDeductionBoxes[] = {frmPayroll2::StateTax, frmPayroll2::MiscDed, frmPayroll2::CityTax,
                                   frmPayroll2::Medical, frmPayroll2::Xtra};

// Layout (twips): labels at the left, boxes from kBox, one row per kStep.
constexpr int kLabel = 120;
constexpr int kLabelWidth = 2880;
constexpr int kBox = 3060;
constexpr int kTop = 1500;
constexpr int kStep = 390;
constexpr int kHeight = 285;
constexpr int kRight = 6360; // the second column of the lower rows
constexpr int kStripLeft = 7500;

int rowTop(int row) { return kTop + row * kStep; }

QString hint()
{
    return QStringLiteral("Enter the hours, dates and all information requested for this employee.Click compute "
                          "button. ") +
           QLatin1Char('\r') +
           QStringLiteral("If this is Flat Rate it is automatically computed for you using the FlatRate which is "
                          "Equal to 1 hour.") +
           QLatin1Char('\r') + QStringLiteral("Enter OT hours separately.");
}

} // namespace

frmPayroll2::frmPayroll2()
    : m_find(QStringLiteral("PayrollID1"), QStringLiteral("Enter a Payroll ID # Number"),
             QStringLiteral("Could not find the Payroll ID # Number. "))
{
    setWindowTitle(QStringLiteral("Payroll"));
    setQuery(kQuery);
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.browseSwitch = patterns::BrowseSwitch::None;
    variant.fitToScreen = true;

    // The figures' "$" format: a negative one as -$1,211.92.
    const QString money = text::formats::money;
    const QString real = QStringLiteral("Real");
    addFields({
        // Locked: the database numbers the row. Once anything is typed here
        // every store of the row is refused, even with its own number typed
        // back, and only Cancel, which drops everything else typed, would
        // get out of it.
        {.index = PayrollID, .column = QStringLiteral("PayrollID"), .locked = true, .grey = true},
        {.index = PayrollIDHidden, .column = QStringLiteral("PayrollID")},
        {.index = PayrollIDCopy, .column = QStringLiteral("PayrollID1")},
        {.index = PayrollIDCopy2, .column = QStringLiteral("PayrollID1")},
        {.index = EmployeeID, .column = QStringLiteral("EmployeeID"), .format = text::kEmployeeIdFormat,
         .locked = true, .grey = true},
        {.index = LastName, .column = QStringLiteral("LastName"), .locked = true, .grey = true},
        {.index = FirstName, .column = QStringLiteral("FirstName"), .locked = true, .grey = true},
        {.index = Dependents, .column = QStringLiteral("Dependents"), .locked = true, .grey = true},
        {.index = Single, .column = QStringLiteral("Single"), .locked = true, .grey = true},
        {.index = Married, .column = QStringLiteral("Married"), .locked = true, .grey = true},
        {.index = TypeRate, .column = QStringLiteral("TypeRate"), .locked = true, .grey = true},
        {.index = PayRate, .column = QStringLiteral("PayRate"), .locked = true, .grey = true},
        {.index = PayRateShown, .column = QStringLiteral("PayRate"), .format = text::formats::money, .locked = true,
         .grey = true},
        {.index = From, .column = QStringLiteral("DatePaid"), .format = kDateFormat},
        {.index = To, .column = QStringLiteral("PayPeriodEnd"), .format = kDateFormat},
        {.index = Hours, .column = QStringLiteral("HoursWorked"), .numeric = real},
        {.index = OverTime, .column = QStringLiteral("OverTime"), .numeric = real},
        {.index = Gross, .column = QStringLiteral("Totals"), .format = money, .locked = true, .grey = true},
        {.index = Net, .column = QStringLiteral("TaxableThisPeriod"), .format = money, .locked = true, .grey = true},
        {.index = Medicare, .column = QStringLiteral("Medicare"), .format = money, .locked = true, .grey = true},
        {.index = Fica, .column = QStringLiteral("FICA"), .format = money, .locked = true, .grey = true},
        {.index = AllowanceAmount, .column = QStringLiteral("FedTax"), .format = money, .locked = true, .grey = true},
        {.index = Subject, .column = QStringLiteral("SubjecttoWithholding"), .locked = true, .grey = true},
        {.index = StateTax, .column = QStringLiteral("StateTax"), .format = money, .numeric = real},
        {.index = CityTax, .column = QStringLiteral("CityTax"), .format = money, .numeric = real},
        {.index = MiscDed, .column = QStringLiteral("MiscDed"), .format = money, .numeric = real},
        {.index = Medical, .column = QStringLiteral("Medical"), .format = money, .numeric = real},
        {.index = Xtra, .column = QStringLiteral("XtraWitholding"), .format = money, .numeric = real},
        {.index = Deductions, .column = QStringLiteral("DeductionTotals"), .locked = true, .grey = true},
        {.index = FederalTax, .column = QStringLiteral("FederalIncomeTax"), .grey = true},
        {.index = StateTaxRate, .column = QStringLiteral("StateTaxRate")},
        {.index = CityTaxRate, .column = QStringLiteral("CityTaxRate")},
        // The settings, copied from the payroll tax settings.
        {.index = MedicareRate, .locked = true, .grey = true},
        {.index = SsRate, .locked = true, .grey = true},
        {.index = Allowance, .locked = true, .grey = true},
        {.index = PayPeriod, .locked = true, .grey = true},
    });
    buildControls();
    setSizeTwips(12000, 9600);
}

void frmPayroll2::buildControls()
{
    auto label = [this](const QString& text, int left, int top, int width, const char* name = nullptr) {
        auto* l = new QLabel(text, this);
        if (name)
            l->setObjectName(QLatin1String(name));
        l->setFont(boldFont(8.25));
        place(l, left, top + 30, width, 255);
        return l;
    };
    auto box = [this](int index, int left, int top, int width) {
        place(txtFields[index], left, top, width, kHeight);
        return fieldBox(index);
    };
    auto redStar = [this](int left, int top) {
        auto* l = new QLabel(QStringLiteral("*"), this);
        l->setFont(boldFont(12));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kRed);
        l->setPalette(p);
        place(l, left, top, 150, 285);
    };

    // The hidden boxes.
    for (int b : {PayrollIDHidden, PayrollIDCopy, PayrollIDCopy2, StateTaxRate, CityTaxRate})
        txtFields[b]->hide();

    // Top: the moves with the status, the payroll number, the record buttons.
    label(QStringLiteral("Payroll ID #"), 5040, 60, 1200, "Label2")->setBuddy(box(PayrollID, 6240, 60, 1080));
    // Edit and Cancel in one place, Edit over Cancel (Cancel shows where Edit
    // is hidden and is reached by Alt+C), then Save, Refresh, Close; Add and
    // Delete are not on this window.
    cmdAdd->hide();
    cmdDelete->hide();
    cmdCancel->show();
    cmdUpdate->show();
    place(cmdEdit, 0, 0, 900, 300);
    place(cmdCancel, 0, 0, 900, 300);
    cmdCancel->stackUnder(cmdEdit);
    int left = 930;
    for (QPushButton* b : {cmdUpdate, cmdRefresh, cmdClose}) {
        place(b, left, 0, 900, 300);
        left += 930;
    }
    m_buttonsWidth = left;

    Label1 = bannerLabel(this, QStringLiteral("Compute Payroll Taxes"), 18, QColor(74, 80, 147));
    Label1->setObjectName(QStringLiteral("Label1(0)"));
    place(Label1, 120, 480, 12000 - 240, 480);

    // Under the record buttons: Schedule, Calculator, the find, Post; the grid button below.
    Command2 = new QPushButton(QStringLiteral("Schedule"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Calculator"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command13 = pictureButton(this, "Command13", QStyle::SP_FileDialogContentsView);
    Command13->setAccessibleName(QStringLiteral("Find Payroll ID"));
    Command8 = new QPushButton(QStringLiteral("Post"), this);
    Command8->setObjectName(QStringLiteral("Command8"));
    place(Command2, kStripLeft, 1080, 1100, 330);
    place(Command3, kStripLeft + 1160, 1080, 1100, 330);
    place(Command13, kStripLeft + 2320, 1060, 375, 375);
    place(Command8, kStripLeft + 2760, 1080, 1100, 330);
    Label16 = label(QStringLiteral("Payroll Database"), kStripLeft, 1560, 1800, "Label16");
    Command9 = pictureButton(this, "Command9", QStyle::SP_FileDialogListView,
                             QStringLiteral("Find employee in database"));
    place(Command9, kStripLeft + 480, 1860, 375, 375);

    // The employee.
    QLabel* employeeCaption = label(QStringLiteral("EmployeeID:"), kLabel, rowTop(0), 1500);
    Command1 = new QPushButton(QStringLiteral("ADD"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 2040, rowTop(0) - 15, 900, 315);
    box(EmployeeID, kBox, rowTop(0), 1500);
    employeeCaption->setBuddy(fieldBox(EmployeeID));
    label(QStringLiteral("LastName:"), kLabel, rowTop(1), kLabelWidth)->setBuddy(box(LastName, kBox, rowTop(1), 2700));
    label(QStringLiteral("First Name:"), kLabel, rowTop(2), kLabelWidth)->setBuddy(
        box(FirstName, kBox, rowTop(2), 2700));
    label(QStringLiteral("Allowances (ie. Dependents):"), kLabel, rowTop(3), kLabelWidth)->setBuddy(
        box(Dependents, kBox, rowTop(3), 600));
    label(QStringLiteral("Single:"), 3840, rowTop(3), 720)->setBuddy(box(Single, 4560, rowTop(3), 1000));
    label(QStringLiteral("Married:"), 5760, rowTop(3), 840)->setBuddy(box(Married, 6600, rowTop(3), 1000));

    // The rate type and the rate.
    label(QStringLiteral("Hourly: /"), kLabel, rowTop(4), 900);
    label(QStringLiteral("FlatRate:"), 1020, rowTop(4), 1500);
    // The rate type ("Hourly" or "Flat") is read as what it holds, not by half of its caption.
    box(TypeRate, kBox, rowTop(4), 1200)->setAccessibleName(QStringLiteral("Rate Type"));
    Option1 = new QRadioButton(QStringLiteral("Hourly"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Flat"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    for (QRadioButton* o : {Option1, Option2})
        o->setFont(boldFont(8.25));
    place(Option1, 4440, rowTop(4), 1000, 285);
    place(Option2, 5520, rowTop(4), 900, 285);
    auto* options = new QButtonGroup(this);
    options->addButton(Option1);
    options->addButton(Option2);
    label(QStringLiteral("PayRate:"), kLabel, rowTop(5), kLabelWidth)->setBuddy(box(PayRate, kBox, rowTop(5), 1200));
    label(QStringLiteral("="), 4350, rowTop(5), 150);
    box(PayRateShown, 4560, rowTop(5), 1400);

    // The period and what was worked.
    redStar(0, rowTop(6));
    label(QStringLiteral("PayPeriod From ->To: "), kLabel, rowTop(6), kLabelWidth)->setBuddy(
        box(From, kBox, rowTop(6), 1200));
    box(To, 4380, rowTop(6), 1200);
    redStar(5640, rowTop(6));
    box(PayPeriod, 5880, rowTop(6), 1500);
    fieldBox(PayPeriod)->setAccessibleName(QStringLiteral("Pay Period"));
    redStar(0, rowTop(7));
    Picture2 = new patterns::ShowHint(hint(), this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    place(Picture2, 1500, rowTop(7) + 15, 270, 270);
    connect(Picture2, &patterns::ShowHint::clicked, Picture2, &patterns::ShowHint::showHint);
    label(QStringLiteral("HoursWorked:"), kLabel, rowTop(7), 1380)->setBuddy(box(Hours, kBox, rowTop(7), 900));
    label(QStringLiteral("OT"), 4080, rowTop(7), 300)->setBuddy(box(OverTime, 4380, rowTop(7), 900));
    label(QStringLiteral("<-OT computed @ Time and one Half"), 5400, rowTop(7), 3600);
    Command5 = new QPushButton(this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setIcon(icons::icon(QStringLiteral("padlock"), 20));
    Command5->setFocusPolicy(Qt::TabFocus);
    // The padlock has no caption or tooltip: named by what it does.
    Command5->setAccessibleName(QStringLiteral("Unlock Flat Hours"));
    place(Command5, 9120, rowTop(7) - 45, 375, 375);
    for (int b : {Hours, OverTime}) {
        QPalette p = txtFields[b]->palette();
        p.setColor(QPalette::Text, kRed);
        txtFields[b]->setPalette(p);
    }

    // The pay.
    label(QStringLiteral("Gross Total"), kLabel, rowTop(8), kLabelWidth)->setBuddy(box(Gross, kBox, rowTop(8), 1500));
    label(QStringLiteral("Net"), 4800, rowTop(8), 480)->setBuddy(box(Net, 5280, rowTop(8), 1500));
    label(QStringLiteral("<-Net Income This Period"), 6900, rowTop(8), 2700);
    // Each amount the settings give with its setting beside it.
    struct FromSetting {
        int amount;
        const char* caption;
        int setting;
        const char* after;
    };
    const FromSetting fromSettings[] = {{Medicare, "Medicare:", MedicareRate, "%"},
                                        {Fica, "SS Tax:", SsRate, "%"},
                                        {AllowanceAmount, "Allowances X Dep", Allowance, "<-Witholding Allowances"}};
    int row = 9;
    for (const FromSetting& r : fromSettings) {
        label(QString::fromLatin1(r.caption), kLabel, rowTop(row), kLabelWidth)->setBuddy(
            box(r.amount, kBox, rowTop(row), 1500));
        box(r.setting, 4800, rowTop(row), 900);
        // Named by the caption after it, or where that is only a sign, by its amount's.
        const QString after = QString::fromLatin1(r.after).remove(QStringLiteral("<-"));
        fieldBox(r.setting)->setAccessibleName(after.size() > 1 ? after
                                                                : QString::fromLatin1(r.caption).remove(QLatin1Char(':')) + QStringLiteral(" Rate"));
        label(QString::fromLatin1(r.after), 5760, rowTop(row), 2700);
        ++row;
    }
    label(QStringLiteral("Income subject to Witholding"), kLabel, rowTop(12), kLabelWidth)->setBuddy(
        box(Subject, kBox, rowTop(12), 1500));

    // The deductions down the left; their total and the federal tax to their right.
    struct Row {
        int box;
        const char* caption;
    };
    const Row deductions[] = {{StateTax, "State Income Tax:"}, {CityTax, "City Income Tax:"}, {MiscDed, "MiscDed:"},
                              {Medical, "Medical:"},          {Xtra, "Addtional Taxes"}};
    row = 13;
    for (const Row& r : deductions) {
        label(QString::fromLatin1(r.caption), kLabel, rowTop(row), kLabelWidth)->setBuddy(
            box(r.box, kBox, rowTop(row), 1500));
        ++row;
    }
    Command4 = new QPushButton(QStringLiteral("Compute"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setFont(boldFont(9.75));
    place(Command4, 4800, rowTop(13) - 30, 1500, 360);
    label(QStringLiteral("Deductions This Period:"), kRight - 1560, rowTop(14), 2400)->setBuddy(
        box(Deductions, kRight + 900, rowTop(14), 1500));
    label(QStringLiteral("Federal Tax this Period:"), kRight - 1560, rowTop(15), 2400)->setBuddy(
        box(FederalTax, kRight + 900, rowTop(15), 1500));
    Label17 = new QLabel(QStringLiteral("Do not forget to change the witholding allowances in the Set Tax Rate screen "
                                        "if you change from weekly to Bi-weekly or Bi-weekly back to Weekly."),
                         this);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setWordWrap(true);
    Label17->setFont(boldFont(8.25));
    place(Label17, 9120, rowTop(13), 3000, 1400);

    // The tab order starts with the inputs.
    const int order[] = {From, To, Hours, StateTax, CityTax, MiscDed, Medical, Xtra, OverTime};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(txtFields[order[i - 1]], txtFields[order[i]]);
    setTabOrder(txtFields[OverTime], Command4);

    connect(Command1, &QPushButton::clicked, this, [this] { startAdd(); });
    connect(Command2, &QPushButton::clicked, this, [] { Forms::showModal(QStringLiteral("frmEmpSchedule")); });
    connect(Command3, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("Calculator")); });
    connect(Command8, &QPushButton::clicked, this, [] { Forms::show(QStringLiteral("frmPost")); });
    connect(Command9, &QPushButton::clicked, this, [] { Forms::show<PayrollDatabase>(); });
    connect(Command13, &QPushButton::clicked, this, [this] { findPayrollId(); });
    connect(Command5, &QPushButton::clicked, this, [this] { UnlockFlatHours(); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (std::exchange(m_skipClick, false))
            return;
        compute();
    });
    // A row of another rate type (shown, or filled in by the chooser) locks or frees the hours.
    connect(txtFields[TypeRate], &QLineEdit::textChanged, this, [this] { ApplyRateTypeLocks(); });
    // Choosing "Flat" pays one hour at the rate, without overtime.
    connect(Option2, &QRadioButton::clicked, this, [this] {
        if (!Option2->isChecked())
            return;
        setBox(Hours, QStringLiteral("1"));
        setBox(OverTime, QString());
    });
}

void frmPayroll2::layoutStrips()
{
    // The moves at the top left, the record buttons at the upper right.
    if (!picButtons)
        return;
    place(picStatBox, 120, 60, 4740, 300);
    place(picButtons, kStripLeft, 60, m_buttonsWidth, 300);
}

// ---------------------------------------------------------------- load, activation, showing

void frmPayroll2::onLoad()
{
    patterns::openMaximised(this);
    RecordForm::onLoad();
    copySettings(true);
    // The row shown first counts at least one allowance: a count of 0, or
    // one that is no number, shows as 1 (stored only when the row is). The
    // count is read as the number it is, a fraction kept whole.
    const std::optional<Decimal> allowances = text::parseDecimal(txtFields[Dependents]->text());
    if (!allowances || *allowances == Decimal())
        txtFields[Dependents]->setText(QStringLiteral("1"));
    // An empty table shows its deductions as "$0.00"; there is no row to store.
    if (adoPrimaryRS->recordCount() == 0)
        for (int b : kDeductionBoxes)
            txtFields[b]->setText(text::formatCurrency(Currency()));
    showRow();
}

void frmPayroll2::onActivate()
{
    copySettings(true);
    ApplyRateTypeLocks();
}

void frmPayroll2::copySettings(bool all)
{
    // Reading the settings window loads it, hidden, when it is not loaded.
    PP& pp = Forms::get<PP>();
    txtFields[MedicareRate]->setText(pp.txtFields[PP::MedicareRate]->text());
    txtFields[Allowance]->setText(pp.txtFields[PP::Allowance]->text());
    if (!all)
        return;
    txtFields[SsRate]->setText(pp.txtFields[PP::SsRate]->text());
    txtFields[PayPeriod]->setText(pp.txtFields[PP::PayPeriod]->text());
}

void frmPayroll2::showRow()
{
    ApplyRateTypeLocks();
    // The subject amount, the deduction total and the federal tax, which have
    // no display format of their own, as Compute writes them.
    for (int b : {Subject, Deductions, FederalTax})
        if (const auto amount = text::parseCurrency(txtFields[b]->text()))
            setBox(b, b == Subject ? subjectText(*amount) : text::formatCurrency(*amount));
    m_federalTaxShown = txtFields[FederalTax]->text();
}

void frmPayroll2::setBox(int box, const QString& text)
{
    if (txtFields[box]->text() != text)
        txtFields[box]->setText(text);
}

void frmPayroll2::dropTypedChanges()
{
    // What stands in the boxes but is not to be stored (amounts worked out
    // again on screen; what was typed before a new row is begun) is given up.
    data::Recordset* rs = adoPrimaryRS.get();
    if (rs->hasCurrent() && rs->editState() == data::EditState::Edited)
        rs->cancelUpdate();
    binder().discard();
}

// ---------------------------------------------------------------- rate type

void frmPayroll2::lockHours(bool locked)
{
    for (int b : {Hours, OverTime}) {
        txtFields[b]->setLocked(locked);
        QPalette p = txtFields[b]->palette();
        p.setColor(QPalette::Base, locked ? kGrey : QColor(Qt::white));
        txtFields[b]->setPalette(p);
    }
}

void frmPayroll2::ApplyRateTypeLocks()
{
    const QString type = txtFields[TypeRate]->text();
    if (type == QLatin1String("Flat")) {
        setBox(Hours, QStringLiteral("1"));
        lockHours(true);
    } else if (type == QLatin1String("Hourly")) {
        lockHours(false);
    }
}

void frmPayroll2::UnlockFlatHours()
{
    const QString hours = txtFields[Hours]->text();
    if (hours.isEmpty())
        return;
    if (text::parseDecimal(hours) == Decimal::fromInt(1))
        lockHours(false);
}

void frmPayroll2::SetNavigationEnabled(bool enabled)
{
    for (QPushButton* b : {cmdNext, cmdFirst, cmdLast, cmdPrevious})
        b->setEnabled(enabled);
}

// ---------------------------------------------------------------- record actions

void frmPayroll2::startAdd()
{
    // While the employee is being chosen the row shown stays in view as ever:
    // its boxes, Compute, Edit, the moves and the keys keep working; only
    // ADD, Save, Refresh and Close wait for the chooser.
    UnlockFlatHours();
    Forms::show<frmEmployees1a>();
    Forms::unload(QStringLiteral("frmPayroll"));
    for (QPushButton* b : {Command1, cmdUpdate, cmdRefresh, cmdClose})
        b->setEnabled(false);
    setBox(Subject, QString());
    txtFields[EmployeeID]->setFocus();
}

bool frmPayroll2::beforeAdd()
{
    dropTypedChanges();
    return true;
}

void frmPayroll2::afterAdd()
{
    SetNavigationEnabled(false);
    m_federalTaxShown.clear();
}

void frmPayroll2::afterEdit()
{
    for (QPushButton* b : {cmdEdit, cmdClose, cmdRefresh})
        b->setEnabled(false);
    SetNavigationEnabled(false);
    cmdCancel->setEnabled(true);
    cmdUpdate->setEnabled(true);
}

void frmPayroll2::afterCancel()
{
    for (QPushButton* b : {Command1, cmdUpdate, cmdRefresh, cmdClose})
        b->setEnabled(true);
    SetNavigationEnabled(true);
    Forms::unload(frmEmployees1a::staticFormName());
    // Cancel stores nothing. Edit is back for a row that Save would take
    // (both dates of its period filled); otherwise it stays as it was.
    if (!txtFields[From]->text().isEmpty() && !txtFields[To]->text().isEmpty())
        cmdEdit->setEnabled(true);
    showRow();
}

void frmPayroll2::afterRefresh()
{
    // The tax settings, loaded hidden while another program held the database,
    // read their row now; what stops them is said once (this window's own
    // Refresh says it when its rows could not be read either).
    QString error;
    if (!Forms::get<PP>().readRowsNotRead(&error) && adoPrimaryRS->isOpen())
        ReportError(error);
    copySettings(true);
    showRow();
}

PaySettingTexts frmPayroll2::settingTexts() const
{
    return {txtFields[PayPeriod]->text(), txtFields[Allowance]->text(), txtFields[MedicareRate]->text(),
            txtFields[SsRate]->text()};
}

PayTexts frmPayroll2::payTexts() const
{
    PayTexts in;
    in.hoursWorked = txtFields[Hours]->text();
    in.overTime = txtFields[OverTime]->text();
    in.payRate = txtFields[PayRate]->text();
    in.typeRate = txtFields[TypeRate]->text();
    in.dependents = txtFields[Dependents]->text();
    in.single = txtFields[Single]->text();
    in.married = txtFields[Married]->text();
    in.stateTax = txtFields[StateTax]->text();
    in.cityTax = txtFields[CityTax]->text();
    in.miscDed = txtFields[MiscDed]->text();
    in.medical = txtFields[Medical]->text();
    in.xtraWitholding = txtFields[Xtra]->text();
    return in;
}

void frmPayroll2::showAmounts(const PayReading& read, const PayAmounts& a)
{
    setBox(Hours, read.hoursWorked);
    setBox(OverTime, read.overTime);
    const std::pair<int, Currency> amounts[] = {
        {Gross, a.totals},         {Medicare, a.medicare},       {Fica, a.fica},
        {AllowanceAmount, a.allowanceAmount}, {FederalTax, a.federalIncomeTax},
        {StateTax, a.stateTax},    {CityTax, a.cityTax},         {MiscDed, a.miscDed},
        {Medical, a.medical},      {Xtra, a.xtraWitholding},     {Deductions, a.deductionTotals},
        {Net, a.netPay},
    };
    for (const auto& [box, amount] : amounts)
        setBox(box, text::formatCurrency(amount));
    setBox(Subject, subjectText(a.subjecttoWithholding));
}

bool frmPayroll2::compute()
{
    if (!adoPrimaryRS->hasCurrent())
        return false;
    if (const QString refusal = payPeriodRefusal(rowAsTyped()); !refusal.isEmpty()) {
        ui::msgBox(refusal);
        return false;
    }
    copySettings(false);
    for (int b : kDeductionBoxes)
        if (txtFields[b]->text().isEmpty())
            txtFields[b]->setText(QStringLiteral("$0.00"));
    // Compute works the federal tax out afresh, whatever the box shows.
    m_federalTaxShown = txtFields[FederalTax]->text();
    const bool stored = saveRecord();
    ApplyRateTypeLocks();
    return stored;
}

bool frmPayroll2::beforeSave()
{
    if (const QString refusal = payPeriodRefusal(rowAsTyped()); !refusal.isEmpty()) {
        ui::msgBox(refusal);
        return false;
    }
    // Save and Compute on a row being browsed store it as it stands and the
    // window keeps browsing: it is not put into its Edit state, and its
    // status and buttons stay as they were (while the employee is being
    // chosen Save still waits for the chooser).
    // The whole pay, from the boxes as they stand (a flat rate is paid one
    // hour without overtime); a federal tax typed over the one the window
    // showed is kept, and the net pay follows it.
    PayTexts typed = payTexts();
    if (txtFields[FederalTax]->text() != m_federalTaxShown)
        typed.federalIncomeTax = txtFields[FederalTax]->text();
    // The boxes are read once; what does not read is named, and nothing is stored.
    const PayReading read = readPay(typed, settingTexts());
    const PayResult pay = computePay(read);
    if (!pay.ok()) {
        refuseStore(pay.failure);
        return false;
    }
    // The employee may have been deleted since the row was begun: say whom.
    if (const auto employee = shownEmployeeId()) {
        const QString refusal = missingEmployeeRefusal(
            *db, *employee, text::format(QVariant(*employee), text::kEmployeeIdFormat),
            txtFields[FirstName]->text() + QLatin1Char(' ') + txtFields[LastName]->text());
        if (!refusal.isEmpty()) {
            refuseStore(refusal);
            return false;
        }
    }
    showAmounts(read, pay.amounts);
    return true;
}

void frmPayroll2::refuseStore(const QString& message)
{
    ui::msgBox(message);
    keepBrowsingAfterRefusal();
}

void frmPayroll2::saveRefused(const QString& description)
{
    RecordForm::saveRefused(description);
    keepBrowsingAfterRefusal();
}

void frmPayroll2::keepBrowsingAfterRefusal()
{
    // A row being added or edited keeps its state and what was typed, to be
    // put right. A browsed row whose store was refused keeps browsing: the
    // row's pending change is given up, so nothing of it is stored by a later
    // write, while every box keeps its text to be put right and computed
    // again. The texts stay the person's changes: leaving the row stores them
    // as Save does, or is refused in turn.
    if (IsAdding || IsEditing)
        return;
    data::Recordset* rs = adoPrimaryRS.get();
    if (!rs->hasCurrent() || rs->editState() != data::EditState::Edited)
        return;
    QStringList texts;
    for (QLineEdit* box : txtFields)
        texts << (box ? box->text() : QString());
    rs->cancelUpdate();
    // The row shows as stored again; the boxes take back their texts, as typed.
    for (int i = 0; i < txtFields.size(); ++i)
        if (txtFields[i] && txtFields[i]->text() != texts[i]) {
            txtFields[i]->setText(texts[i]);
            binder().markEdited(txtFields[i]);
        }
}

std::optional<qint64> frmPayroll2::shownEmployeeId() const
{
    // Shown as "E1221" for a stored row, as the plain number the chooser hands over for a new one.
    const QString shown = txtFields[EmployeeID]->text().trimmed();
    bool ok = false;
    const qint64 key = bind::typedBack(shown, text::kEmployeeIdFormat).toLongLong(&ok);
    return ok ? std::optional<qint64>(key) : std::nullopt;
}

void frmPayroll2::afterSave(bool)
{
    // The key's text twin, for the find by payroll number, came with the row:
    // the database fills it as it stores a new row.
    binder().refresh();
    for (QPushButton* b : {Command1, cmdEdit, cmdClose, cmdRefresh})
        b->setEnabled(true);
    SetNavigationEnabled(true);
    showRow();
}

bool frmPayroll2::beforeMove()
{
    // A row the person changed is stored as Save stores it, its pay worked out
    // from the boxes, before the window leaves it: a refusal is said and the
    // window stays on the row with the typing. Amounts the window only worked
    // out again on screen are no change and are not stored.
    if (holdsUnsavedChanges())
        return saveRecord();
    dropTypedChanges();
    return true;
}

void frmPayroll2::afterMove() { showRow(); }

void frmPayroll2::findPayrollId()
{
    patterns::FindHooks hooks;
    hooks.beforeMove = [this] { return IsAdding || IsEditing ? readyToLeaveRecord() : beforeMove(); };
    hooks.showCurrent = [this] {
        binder().refresh();
        showRow();
    };
    m_find.run(adoPrimaryRS.get(), FindBookmark, hooks);
}

// ---------------------------------------------------------------- events

bool frmPayroll2::eventFilter(QObject* watched, QEvent* e)
{
    if (!isUnloading()) {
        if (watched == Command4) {
            // The mouse press runs Compute, and the click that follows runs it again.
            if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
                Command4->isEnabled())
                m_skipClick = !compute();
            if (e->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    Command4->click();
                    return true;
                }
            }
        }
        auto* box = qobject_cast<bind::TextBox*>(watched);
        if (e->type() == QEvent::FocusIn && box && txtFields.contains(box))
            ApplyRateTypeLocks(); // a flat rate's hours read 1 and lock again
    }
    return RecordForm::eventFilter(watched, e);
}

VH_REGISTER_FORM(frmPayroll2);

} // namespace vh::payroll
