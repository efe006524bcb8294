#pragma once
#include <QString>

#include <optional>

namespace vh::text {

// The whole text as a number (what parseNumber accepts), told exactly: how the
// stored forms hold it. nullopt for a text that is not a number.
struct ExactNumber {
    double value = 0; // the nearest double (infinite beyond a double's range)
    // The double reads back as the number written (at most 15 significant
    // digits always do): "0.1" yes, twenty nines or "1e-400" no.
    bool exactAsDouble = false;
    std::optional<qint64> whole; // the number, when it is a whole number within 64 bits
    int decimals = 0;            // decimals written, trailing zeros not counted
};
std::optional<ExactNumber> parseExactNumber(const QString& text);

} // namespace vh::text
