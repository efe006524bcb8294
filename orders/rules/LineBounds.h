#pragma once
#include "common/data/RowRules.h"

#include <QString>

#include <optional>

namespace vh::orders {

// The bounds of an order line's quantity and discount. A quantity is above 0
// and at most kMaxQuantity; a discount is a percent from 0 to 100. Within
// them every figure of the line is exact: the quantity and the discount are
// held by the stored number as typed, the stock left is worked out exactly
// from the stored stock and the quantity, and the line's totals are worked out
// exactly (a total beyond money's range is refused as such).
inline constexpr double kMaxQuantity = 1000000;

// Why a typed quantity (or discount) is refused; nothing when it is within its
// bounds. The texts are plain decimal numbers ("2", "2.5", ".25", "1.23456");
// anything else (a date, an exponent, a sign, separators) is refused.
std::optional<QString> quantityRefusal(const QString& typed);
std::optional<QString> discountRefusal(const QString& typed);

// The same checks on stored numbers.
std::optional<QString> quantityRefusal(double quantity);
std::optional<QString> discountRefusal(double discount);

// The bounds as rules of the rows that store them: an order line's quantity
// and discount (OrderDetails) and the discount a product keeps for its next
// line (Products), registered as the tables' row rules (data::addRowRule) over
// those columns, so every path that writes one keeps its bounds. An empty
// value is not judged. The refusal as above; an empty text when the row may be
// stored.
QString lineRowRefusal(const data::RowValues& row);
QString productDiscountRefusal(const data::RowValues& row);

} // namespace vh::orders
