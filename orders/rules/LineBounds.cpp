#include "orders/rules/LineBounds.h"

#include "common/text/Characters.h"
#include "common/text/Text.h"

#include <QRegularExpression>

#include <cmath>

namespace vh::orders {
namespace {

const QString kQuantityRule = QStringLiteral(
    "The quantity must be a number above 0 and at most 1,000,000, with at most 4 decimals");
const QString kDiscountRule =
    QStringLiteral("The discount must be a percent from 0 to 100, with at most 4 decimals");

// A plain decimal number with at most `decimals` decimals: digits, at most
// one point, blanks around it.
std::optional<double> plainNumber(const QString& typed, int decimals)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto m = plain.match(typed);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()) || m.captured(2).size() > decimals
        || m.captured(1).size() > 12)
        return std::nullopt;
    return text::parseNumber(typed.trimmed());
}

// The number holds no more decimals than allowed (a stored number read back
// as its shortest written form).
bool withinDecimals(double value, int decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    return std::isfinite(scaled) && std::fabs(scaled - std::nearbyint(scaled)) < 1e-6;
}

QString refused(const QString& rule, const QString& typed)
{
    return QStringLiteral("%1 (\"%2\" was typed). Nothing was entered.").arg(rule, text::typedPiece(typed));
}

} // namespace

std::optional<QString> quantityRefusal(double quantity)
{
    if (!std::isfinite(quantity) || quantity <= 0 || quantity > kMaxQuantity
        || !withinDecimals(quantity, kQuantityDecimals))
        return refused(kQuantityRule, text::generalNumber(quantity));
    return std::nullopt;
}

std::optional<QString> discountRefusal(double discount)
{
    if (!std::isfinite(discount) || discount < 0 || discount > 100 || !withinDecimals(discount, kDiscountDecimals))
        return refused(kDiscountRule, text::generalNumber(discount));
    return std::nullopt;
}

std::optional<QString> quantityRefusal(const QString& typed)
{
    const auto q = plainNumber(typed, kQuantityDecimals);
    if (!q || *q <= 0 || *q > kMaxQuantity)
        return refused(kQuantityRule, typed);
    return std::nullopt;
}

std::optional<QString> discountRefusal(const QString& typed)
{
    const auto d = plainNumber(typed, kDiscountDecimals);
    if (!d || *d < 0 || *d > 100)
        return refused(kDiscountRule, typed);
    return std::nullopt;
}

} // namespace vh::orders
