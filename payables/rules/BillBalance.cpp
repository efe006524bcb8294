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

QString plainAmount(Currency amount)
{
    const std::int64_t raw = amount.raw();
    const bool negative = raw < 0;
    // Magnitude without overflow for the most negative count.
    const std::uint64_t mag = negative ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    QString out = QString::number(mag / 10000);
    std::uint64_t frac = mag % 10000;
    if (frac != 0) {
        QString digits = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        out += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + out : out;
}

} // namespace vh::payables
