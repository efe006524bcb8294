#include "payables/rules/BillBalance.h"

#include "common/text/Text.h"

namespace vh::payables {
namespace {

std::optional<Currency> amountOrZero(const QString& text)
{
    if (text.isEmpty())
        return Currency();
    return text::parseCurrency(text);
}

} // namespace

std::optional<Currency> billBalance(const BillAmounts& a, QString* bad)
{
    const struct {
        const QString& text;
        const char* name;
    } fields[] = {{a.amountDue, "Amount Invoiced"},
                  {a.paid, "Paid on account"},
                  {a.paid30, "Paid 30 Days"},
                  {a.paid60, "Paid 60 Days"},
                  {a.paid90, "Paid 90 Days"}};
    Currency balance;
    bool first = true;
    for (const auto& f : fields) {
        const auto v = amountOrZero(f.text);
        if (!v) {
            if (bad)
                *bad = QString::fromLatin1(f.name);
            return std::nullopt;
        }
        balance = first ? *v : balance - *v;
        first = false;
    }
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
