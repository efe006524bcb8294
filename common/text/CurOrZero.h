#pragma once
#include "common/text/Currency.h"

#include <QString>

#include <optional>

namespace vh {

// The text of a money box as currency: the empty text is 0; otherwise what
// the "Currency" format makes ("$1,234.50", "($3.20)") or a plain number.
// A text that is not a number gives nullopt: the caller handles it.
std::optional<Currency> CurOrZero(const QString& text);

} // namespace vh
