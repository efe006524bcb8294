/*
 * Judges quantities and discounts that arrive either as typed text or as stored values, and gives
 * back the refusal to show. Typed text has to pass plainNumber's pattern before its range is
 * tested; stored values go through storedRefusal to the checks on doubles. The row rules
 * registered at start-up use the stored path, so both paths share the same limits and wording.
 */
#include "orders/rules/LineBounds.h"

#include "common/text/Characters.h"
#include "common/text/Text.h"

#include <QRegularExpression>

#include <cmath>

namespace vh::orders {
namespace {

const QString kQuantityRule = QStringLiteral("The quantity must be a number above 0 and at most 1,000,000");
const QString kDiscountRule = QStringLiteral("The discount must be a percent from 0 to 100");

// A plain decimal number: digits, at most one point, blanks around it.
std::optional<double> plainNumber(const QString& typed)
{
    // Both digit groups may be empty, so the test below turns away "" and "." while "5." and ".25"
    // pass. The limit of 12 counts leading zeros too: thirteen digits are refused even when their
    // value is 1.
    static const QRegularExpression plain(QStringLiteral("^\\s*(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto m = plain.match(typed);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()) || m.captured(1).size() > 12)
        return std::nullopt;
    return text::parseNumber(typed.trimmed());
}

QString refused(const QString& rule, const QString& typed)
{
    // The two-argument arg fills both places in one pass, so a "%1" inside the typed text is shown
    // as it is and not replaced.
    return QStringLiteral("%1 (\"%2\" was typed). Nothing was entered.").arg(rule, text::typedPiece(typed));
}

// A stored number's refusal; none for an empty value.
QString storedRefusal(const QVariant& value, std::optional<QString> (*refusal)(double))
{
    if (value.isNull() || !value.isValid())
        return {};
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return refusal(isNumber ? number : std::nan("")).value_or(QString());
}

const bool registered =
    data::addRowRule(QStringLiteral("OrderDetails"), {QStringLiteral("Quantity"), QStringLiteral("Discount")},
                     [](data::Connection&, const data::RowValues& row, qint64) { return lineRowRefusal(row); })
    && data::addRowRule(QStringLiteral("Products"), {QStringLiteral("Discount")},
                        [](data::Connection&, const data::RowValues& row, qint64) {
                            return productDiscountRefusal(row);
                        });

} // namespace

QString lineRowRefusal(const data::RowValues& row)
{
    // The first refusal wins: quantity 0 with discount 150 reports the quantity alone.
    if (QString why = storedRefusal(row(QStringLiteral("Quantity")), &quantityRefusal); !why.isEmpty())
        return why;
    return storedRefusal(row(QStringLiteral("Discount")), &discountRefusal);
}

QString productDiscountRefusal(const data::RowValues& row)
{
    return storedRefusal(row(QStringLiteral("Discount")), &discountRefusal);
}

std::optional<QString> quantityRefusal(double quantity)
{
    // NaN compares false with everything, so without isfinite it would pass both range tests. The
    // upper limit itself is allowed: 1000000 passes, 0 does not.
    if (!std::isfinite(quantity) || quantity <= 0 || quantity > kMaxQuantity)
        return refused(kQuantityRule, text::generalNumber(quantity));
    return std::nullopt;
}

std::optional<QString> discountRefusal(double discount)
{
    if (!std::isfinite(discount) || discount < 0 || discount > 100)
        return refused(kDiscountRule, text::generalNumber(discount));
    return std::nullopt;
}

std::optional<QString> quantityRefusal(const QString& typed)
{
    const auto q = plainNumber(typed);
    // "0.0" fits the pattern and is refused here by its value.
    if (!q || *q <= 0 || *q > kMaxQuantity)
        return refused(kQuantityRule, typed);
    return std::nullopt;
}

std::optional<QString> discountRefusal(const QString& typed)
{
    const auto d = plainNumber(typed);
    if (!d || *d < 0 || *d > 100)
        return refused(kDiscountRule, typed);
    return std::nullopt;
}

} // namespace vh::orders
