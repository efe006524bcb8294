/*
 * Builds a small fixed window over the tax rates row: a yellow notice on top, three rate boxes
 * below it and a hidden key box. Loading, editing and saving come from the record form, which the
 * variant settings adjust. The one step added to that path is beforeSave, which submits the typed
 * row to the table's rule and stops the save with a message when it is refused.
 */
#include "customers/TaxTable.h"


namespace vh::customers {
namespace {
const QColor kBackground(0x00, 0x00, 0x80);
const QColor kNotice(0xFF, 0xFF, 0x00);
} // namespace

TaxTable::TaxTable()
{
    setWindowTitle(QStringLiteral("TaxTable"));
    setQuery(QStringLiteral("select *  from TaxTable"));
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::BackToFirst;
    variant.deleteQuestion = QStringLiteral("Delete the Current Record? ");
    variant.deleteIcon = ui::Icon::Exclamation;
    variant.statusFollowsWidth = true;
    variant.selectAllOnFocus = false;
    // The 0 is the index of the SalesTaxID box added below, so that field has to keep its number
    // even though it is hidden.
    variant.guard = patterns::SingleRecordGuard::taxInformation(0);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    setFieldsTop(240);
    addFields({
        {.index = 0, .column = QStringLiteral("SalesTaxID"), .caption = QStringLiteral("SalesTaxID:"), .locked = true,
         .grey = true},
        {.index = 1, .column = QStringLiteral("SalesTaxState"), .caption = QStringLiteral("Sales Tax State:"),
         .numeric = QStringLiteral("Real")},
        {.index = 2, .column = QStringLiteral("SalesTaxCity"), .caption = QStringLiteral("Sales Tax City:"),
         .numeric = QStringLiteral("Real")},
        {.index = 3, .column = QStringLiteral("SalesTaxCounty"), .caption = QStringLiteral("Sales Tax County:"),
         .numeric = QStringLiteral("Real")},
    });
    // The key box doubles as the guard box; neither it nor its label shows.
    txtFields[0]->hide();
    lblLabels[0]->hide();
    // The rates close up under the notice.
    for (int i = 1; i <= 3; ++i) {
        // The boxes land at 720, 1140 and 1560, with each label 15 lower. The notice ends at 120 +
        // 435 = 555, so the first rate clears it.
        place(txtFields[i], 2040, 720 + (i - 1) * 420, 1800, 285);
        place(lblLabels[i], 120, 735 + (i - 1) * 420, 1815, 255);
    }

    // The four fields use labels 0 to 3. The list must grow before slot 4 is assigned, as indexing
    // past its end is undefined.
    lblLabels.resize(5, nullptr);
    lblLabels[4] = new QLabel(QStringLiteral("You can only add one set of Taxes for this entry. "), this);
    lblLabels[4]->setObjectName(QStringLiteral("lblLabels(4)"));
    // A label does not paint its own background by default; without this the notice's yellow would
    // not show.
    lblLabels[4]->setAutoFillBackground(true);
    lblLabels[4]->setWordWrap(true);
    lblLabels[4]->setAlignment(Qt::AlignCenter);
    {
        QPalette np = lblLabels[4]->palette();
        np.setColor(QPalette::Window, kNotice);
        np.setColor(QPalette::WindowText, Qt::black);
        lblLabels[4]->setPalette(np);
        QFont f = lblLabels[4]->font();
        f.setBold(true);
        lblLabels[4]->setFont(f);
    }
    place(lblLabels[4], 120, 120, 5400, 435);

    Command1 = new QPushButton(QStringLiteral("Clear"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 4080, 1140, 1095, 300);

    // The move strip with the status is hidden; the key map still works.
    picStatBox->hide();
    setSizeTwips(5760, 2700);
    // This freezes the size the window has at that moment, so it must follow setSizeTwips.
    setFixedSize(size());
    // A fixed dialog border without minimise or maximise buttons.
    setFixedDialogFlags(this);
}

bool TaxTable::beforeSave()
{
    // The rates' rule (customers/rules/RowChecks): each rate typed, 0 for none.
    const QString refusal = data::rowRefusal(*db, QStringLiteral("TaxTable"), rowAsTyped(), adoPrimaryRS->rowId());
    // An empty text means the rule accepts the row; otherwise the text itself is the message
    // shown.
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal);
    return false;
}

VH_REGISTER_FORM(TaxTable);

} // namespace vh::customers
