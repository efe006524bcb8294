#include "payroll/PP.h"

#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "payroll/rules/FederalWithholding.h"
#include "payroll/rules/PayRow.h"
#include "payroll/rules/TaxSettingsCheck.h"

namespace vh::payroll {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 3360;
constexpr int kStrip = 300;

} // namespace

PP::PP()
{
    setWindowTitle(QStringLiteral("Payroll income Tax Rates"));
    setQuery(QStringLiteral("select *  from SetTaxRate"));
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::BackToFirst;
    variant.refresh = patterns::RefreshKind::Nothing;
    variant.deleteQuestion = QStringLiteral("Delete the Current Record? ");
    variant.deleteIcon = ui::Icon::Exclamation;
    variant.topMost = false;
    variant.guard = patterns::SingleRecordGuard::taxInformation(MedicareRate);

    const QString real = QStringLiteral("Real");
    const QString rate = kSettingRateFormat;
    setFieldsTop(240);
    addFields({
        {.index = MedicareRate, .column = QStringLiteral("MedicareTaxRate"),
         .caption = QStringLiteral("MedicareTaxRate:"), .format = rate, .numeric = real},
        {.index = SsRate, .column = QStringLiteral("SSTaxRate"), .caption = QStringLiteral("SSTaxRate:"),
         .format = rate, .numeric = real},
        {.index = Allowance, .column = QStringLiteral("WitholdingAllowance"),
         .caption = QStringLiteral("Withholding Allowance:"), .format = text::formats::money, .numeric = real},
        {.index = PayPeriod, .column = QStringLiteral("Weekly")},
    });
    // The captions are wider than the default column leaves them.
    const int rows[] = {MedicareRate, SsRate, Allowance};
    for (int r = 0; r < 3; ++r) {
        place(lblLabels[rows[r]], 120, 255 + r * 340, 2460, 255);
        place(txtFields[rows[r]], 2640, 240 + r * 340, 1800, 285);
    }
    place(txtFields[PayPeriod], 2640, 1260, 1800, 285);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Pay Periods"));
    Combo1->addItems(payPeriodWords());
    Combo1->setCurrentIndex(-1);
    place(Combo1, 4500, 1245, 1335, 315);
    // A blank picture over the combo's text: the list is reached by its button alone.
    Picture1 = new QFrame(Combo1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    place(Picture1, 30, 30, 1335 - 330, 255);
    connect(Combo1, &QComboBox::activated, this, [this](int) { txtFields[PayPeriod]->setText(Combo1->currentText()); });
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            txtFields[PayPeriod]->clear();
    });

    Command1 = new QPushButton(QStringLiteral("Clear"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 120, 1740, 1095, 300);
    connect(Command1, &QPushButton::clicked, this, [this] { clearBoxes(); });

    m_note = new QLabel(QStringLiteral("You can only add one set of Taxes for payroll."), this);
    m_note->setObjectName(QStringLiteral("Label1"));
    m_note->setAlignment(Qt::AlignCenter);

    // The move strip is hidden: the moves are reached through the keys alone.
    picStatBox->hide();
    setSizeTwips(kWidth, kHeight);
    setFixedSize(size());
    setFixedDialogFlags(this);
}

void PP::layoutStrips()
{
    RecordForm::layoutStrips();
    if (!m_note)
        return;
    // The buttons above the note.
    picButtons->setGeometry(0, tw(2220), width(), tw(kStrip));
    m_note->setGeometry(0, tw(2220 + kStrip + 120), width(), tw(285));
}

void PP::clearBoxes()
{
    for (Box b : {Allowance, MedicareRate, SsRate, PayPeriod})
        txtFields[b]->clear();
}

bool PP::beforeSave()
{
    // The settings' own rules, in this order; the first that fails is said
    // and the row stays as typed. Payroll entry computes with these texts, so
    // each must read as what it is.
    const QString refusal = taxSettingsRefusal(rowAsTyped());
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal);
    return false;
}

void PP::afterSave(bool)
{
    // With its one row the Next move passes the end: every save ends with a beep.
    moveNext();
}

VH_REGISTER_FORM(PP);

} // namespace vh::payroll
