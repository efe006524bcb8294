/*
 * Reads money texts into their amounts in turn and stops at the first that does not parse.
 */
#include "common/text/AmountBoxes.h"

#include "common/text/CurOrZero.h"

namespace vh {

bool readAmountBoxes(std::initializer_list<AmountBox> boxes, UnreadableAmount* bad)
{
    for (const AmountBox& b : boxes) {
        const std::optional<Currency> v = CurOrZero(b.text);
        if (!v) {
            if (bad)
                *bad = {QString::fromLatin1(b.name), b.text};
            return false;
        }
        // Amounts stored before a later failure keep their new values.
        b.amount = *v;
    }
    return true;
}

} // namespace vh
