#pragma once
#include "common/text/Currency.h"

#include <QString>

#include <optional>

namespace vh::payables {

// The amount of a check as its words line shows it, for example
// "One  thousand, Two  hundred thirty-Four  and 56/100" for 1234.56: units and
// teens words capitalised and followed by two blanks, tens, "hundred" and the
// group words lower-case, a hyphen between tens and units, a comma between
// groups, the cents as a fraction over 100; only the very first letter of the
// whole text is turned upper-case ("One  thousand, twenty and 00/100").
// The amount is rounded to whole cents once, half away from zero, and 100
// cents carry into the dollars (12.999 is "Thirteen  and 00/100"). 0 is
// "Zero dollars and 00/100". A negative amount has no words on a check:
// the result is "#Error#".
QString AmountInWords(Currency amount);

// The failure text of AmountInWords.
extern const QString kAmountInWordsError;

// An amount as typed into a check, read exactly ("$1,234.50", "1234.5",
// "12.999") and rounded to whole cents once, half away from zero. nullopt
// for a text that is no amount (empty, a lone minus sign or point, letters).
std::optional<Currency> checkAmount(const QString& typed);

} // namespace vh::payables
