/*
 * Posts the entry shown in another window to the ledger while this window loads, then shows the
 * row that was stored. onLoad gets the entry's key from shownEntryKey, passes it to postToLedger
 * and keeps the resulting account id, by which openRecordset selects the one row to show. An empty
 * refusal text means that the steps so far went well; any other text is shown and the window
 * closes. What differs between posting windows comes from m_setup and its variant.
 */
#include "ledger/parts/PostingForm.h"

#include "common/forms/Fonts.h"
#include "common/text/Formats.h"

namespace vh::ledger {

const QString PostingForm::kFinished = QStringLiteral(" Finished posting this entry to the Business Ledger.");
const QString PostingForm::kSaveFirst =
    QStringLiteral("Save this entry before posting it to the Business Ledger.");
const QString PostingForm::kNothingShown = QStringLiteral("There is no entry to post.");

// The setup is moved into m_setup, so the body has to read m_setup and not the parameter.
PostingForm::PostingForm(PostingWindowSetup setup) : m_setup(std::move(setup))
{
    setWindowTitle(m_setup.caption);
    variant.topMost = false;
    variant.keyPreview = false;
    variant.selectAllOnFocus = false;
    variant.browseSwitch = patterns::BrowseSwitch::None;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_setup.colour);
    setPalette(pal);

    setFieldsTop(600);
    // The amount box is bound to the variant's ledger column, the same one openRecordset selects,
    // so one box serves deposits and debits alike.
    const PostingVariant& v = *m_setup.variant;
    addFields({
        {.index = bPaymentId, .column = QStringLiteral("PaymentID"), .caption = QStringLiteral("PaymentID:"),
         .locked = true,
         .grey = true},
        {.index = bAccountType, .column = QStringLiteral("AccountType"), .caption = QStringLiteral("AccountType:"),
         .locked = true, .grey = true},
        {.index = bAmount, .column = v.ledgerAmountColumn, .caption = QStringLiteral("Payment Amount:"),
         .format = text::formats::money, .locked = true, .grey = true},
        {.index = bDate, .column = QStringLiteral("TransactionDate"), .caption = QStringLiteral("Date:"), .locked = true,
         .grey = true},
        {.index = bDescription, .column = QStringLiteral("TransactionDescription"),
         .caption = QStringLiteral("Description:"),
         .grey = true},
    });
    // The list can hold null entries, hence the test.
    for (QLabel* l : lblLabels)
        if (l)
            l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    Label1 = new QLabel(QStringLiteral("This entry has been posted. Click X to close."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(8.25));
    Label1->setStyleSheet(QStringLiteral("color: rgb(251, 215, 47); background: transparent;"));
    place(Label1, 120, 180, 4500, 285);

    Command1 = new QPushButton(QStringLiteral("X"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(boldFont(8.25));
    Command1->setAccessibleName(QStringLiteral("Close"));
    place(Command1, 5040, 60, 375, 330);
    connect(Command1, &QPushButton::clicked, this, &PostingForm::finish);

    // The record strips are never shown.
    picButtons->hide();
    picStatBox->hide();
    setSizeTwips(5535, 2500);
    picButtons->hide();
    picStatBox->hide();
}

// Returns the key and leaves refusal untouched, or returns an invalid value and sets refusal. The
// caller must pass a valid pointer to an empty text, because onLoad tests only the text.
QVariant PostingForm::shownEntryKey(QString* refusal) const
{
    // A null here, whether nothing was found or the window is no RecordForm, ends as
    // kNothingShown.
    auto* source = qobject_cast<patterns::RecordForm*>(Forms::find(m_setup.sourceWindow));
    data::Recordset* rs = source ? source->adoPrimaryRS.get() : nullptr;
    if (!rs || !rs->isOpen()) {
        *refusal = kNothingShown;
        return {};
    }
    // The window must show a stored row without changes it would still store
    // (no add or edit under way, not a new row, nothing typed in a window that
    // stores typing without Edit). What is posted is what is stored.
    if (source->holdsUnsavedChanges()) {
        *refusal = kSaveFirst;
        return {};
    }
    const QString& keyColumn = m_setup.variant->sourceKey;
    // With kRowId the key is the row id, and 0 counts as no row. Otherwise it is the named
    // column's value; a column the recordset lacks gives a null value, which is refused below.
    const int key = rs->columnIndex(keyColumn);
    const QVariant value = keyColumn == kRowId ? (rs->rowId() ? QVariant(rs->rowId()) : QVariant())
                           : key >= 0          ? rs->value(key)
                                               : QVariant();
    if (!rs->hasCurrent() || value.isNull()) {
        *refusal = kNothingShown;
        return {};
    }
    return value;
}

void PostingForm::onLoad()
{
    QString refusal;
    const QVariant key = shownEntryKey(&refusal);
    if (refusal.isEmpty()) {
        if (!db->openWorkingDatabase()) {
            refusal = db->lastError();
        } else {
            // This has to come before RecordForm::onLoad, since openRecordset needs the account id
            // set here.
            const PostResult r = postToLedger(*db, *m_setup.variant, key);
            refusal = postingRefusal(r, *m_setup.variant);
            m_accountId = r.accountId;
        }
    }
    if (!refusal.isEmpty()) {
        ui::msgBox(refusal, ui::Buttons::Ok, ui::Icon::None, QString());
        unloadMe();
        return;
    }
    // Shows the row just stored.
    RecordForm::onLoad();
}

bool PostingForm::openRecordset(QString* error)
{
    // Only the amount column's name is put into the text, since a column name cannot be bound as a
    // parameter; the account id is bound. The list must keep the columns that addFields names.
    const QString sql = QStringLiteral("select AccountID, PaymentID, AccountType, %1, TransactionDate, "
                                       "TransactionDescription from BusinessLedger where AccountID = ?")
                            .arg(m_setup.variant->ledgerAmountColumn);
    if (!adoPrimaryRS->open(*db, sql, {m_accountId})) {
        *error = adoPrimaryRS->lastError();
        return false;
    }
    return true;
}

void PostingForm::finish()
{
    // Closed first, so the message comes after the window; it uses only a static text and no
    // member of the closed window.
    unloadMe();
    ui::msgBox(kFinished, ui::Buttons::Ok, ui::Icon::None, QString());
}

} // namespace vh::ledger
