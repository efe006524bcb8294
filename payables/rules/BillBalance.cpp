#include "payables/rules/BillBalance.h"

#include "common/text/AmountBoxes.h"
#include "common/text/Text.h"

namespace vh::payables {

std::optional<BillAmounts> readBillAmounts(const BillAmountTexts& t, QString* bad)
{
    BillAmounts a;
    UnreadableAmount unread;
    if (!readAmountBoxes({{t.amountDue, a.amountDue, "Amount Invoiced"},
                          {t.paid, a.paid, "Paid on account"},
                          {t.paid30, a.paid30, "Paid 30 Days"},
                          {t.paid60, a.paid60, "Paid 60 Days"},
                          {t.paid90, a.paid90, "Paid 90 Days"}},
                         &unread)) {
        if (bad)
            *bad = unread.name;
        return std::nullopt;
    }
    return a;
}

std::optional<Currency> billBalance(const BillAmounts& a, QString* bad)
{
    const Currency balance = a.amountDue - a.paid - a.paid30 - a.paid60 - a.paid90;
    if (balance.isOutOfRange()) {
        if (bad)
            *bad = QStringLiteral("Balance");
        return std::nullopt;
    }
    return balance;
}

} // namespace vh::payables
