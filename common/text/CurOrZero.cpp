/*
 * Sends every text but the empty one, blanks included, to parseCurrency.
 */
#include "common/text/CurOrZero.h"

#include "common/text/Text.h"

namespace vh {

std::optional<Currency> CurOrZero(const QString& text)
{
    if (text.isEmpty())
        return Currency();
    return text::parseCurrency(text);
}

} // namespace vh
