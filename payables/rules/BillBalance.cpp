#include "payables/rules/BillBalance.h"

#include "common/text/CurOrZero.h"
#include "common/text/Text.h"

namespace vh::payables {

std::optional<BillAmounts> readBillAmounts(const BillAmountTexts& t, QString* bad)
{
    BillAmounts a;
    const struct {
        const QString& text;
        Currency& amount;
        const char* name;
    } fields[] = {{t.amountDue, a.amountDue, "Amount Invoiced"},
                  {t.paid, a.paid, "Paid on account"},
                  {t.paid30, a.paid30, "Paid 30 Days"},
                  {t.paid60, a.paid60, "Paid 60 Days"},
                  {t.paid90, a.paid90, "Paid 90 Days"}};
    for (const auto& f : fields) {
        const auto v = CurOrZero(f.text);
        if (!v) {
            if (bad)
                *bad = QString::fromLatin1(f.name);
            return std::nullopt;
        }
        f.amount = *v;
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
