/*
 * The constructor hands the record form its query, boxes and look, and the two delete hooks then
 * handle the case where no row is current, before a delete and after one.
 */
#include "ledger/AccountType.h"

#include "common/forms/Banner.h"

namespace vh::ledger {

const QString AccountType::kDeletedLast = QStringLiteral("You have deleted the last record.");

AccountType::AccountType()
{
    setWindowTitle(QStringLiteral("AccountType"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    variant.topMost = false;
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::Unconfirmed;
    variant.selectAllOnFocus = false;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(74, 80, 147));
    setPalette(pal);
    cmdUpdate->setText(QStringLiteral("&Update"));

    setQuery(QStringLiteral("select AccountTypeID,AccountType from AccountType"));
    setFieldsTop(240);
    addFields({
        {.index = bAccountTypeId, .column = QStringLiteral("AccountTypeID"),
         .caption = QStringLiteral("Account Type ID:"),
         .locked = true, .grey = true},
        {.index = bAccountType, .column = QStringLiteral("AccountType"), .caption = QStringLiteral("AccountType:")},
    });
    // Runs after addFields so that the captions exist; white keeps them readable on the dark blue
    // set above, and an empty entry is skipped.
    for (QLabel* l : lblLabels)
        if (l)
            setInk(l, Qt::white);
    setSizeTwips(5850, 1620);
    // Fixes the window at the size just set, so this has to follow setSizeTwips.
    setFixedSize(size());
}

bool AccountType::beforeDelete()
{
    if (adoPrimaryRS->hasCurrent())
        return true;
    ui::msgBox(kDeletedLast, ui::Buttons::Ok, ui::Icon::None, QString());
    return false;
}

// Stays silent when the delete did not happen or another row is current; only a delete that leaves
// no current row gets the message.
void AccountType::afterDelete(bool deleted)
{
    if (!deleted || adoPrimaryRS->hasCurrent())
        return;
    // Refreshed before the message, which holds up the code until it is answered.
    binder().refresh();
    ui::msgBox(kDeletedLast, ui::Buttons::Ok, ui::Icon::None, QString());
}

VH_REGISTER_FORM(AccountType);

} // namespace vh::ledger
