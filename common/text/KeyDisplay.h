#pragma once
#include <QString>

#include <optional>

// Keys shown through a display format made of a fixed prefix and a "0"
// placeholder. format() renders them ("E1220": the literal "E122" followed by
// the number, so employee 5 shows as "E1225" and 17 as "E12217"); the text
// twins of such keys hold that text, and whatever hands the text over turns
// it back into the key here.
namespace vh::text {

// The display format of employee numbers.
inline const QString kEmployeeIdFormat = QStringLiteral("E1220");

// The key a displayed text stands for: the text with the format's prefix (the
// format before its trailing "0" placeholders) removed, read as a whole number
// ("E12217" → 17). Blanks around the text and the prefix's letter case do not
// matter. nullopt when the format is not a prefix and placeholder, the text
// does not start with the prefix, or the rest is not a whole number.
std::optional<qint64> keyFromDisplay(const QString& text, const QString& fmt);

} // namespace vh::text
