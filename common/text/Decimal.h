#pragma once
#include "common/text/Currency.h"

#include <cstdint>
#include <optional>

namespace vh {

// An exact decimal number, units × 10^-scale, for products that must not pass
// through double and may need more than Currency's four decimals (hours × rate
// × 1.5, an amount × a percentage). Nothing rounds until toCents; an operation
// whose result would not fit gives nullopt instead of a wrong value.
class Decimal {
public:
    // At most this many decimals, so that rounding to cents stays exact.
    static constexpr int kMaxScale = 38;

    constexpr Decimal() = default;
    static constexpr Decimal fromCurrency(Currency c) { return Decimal(c.raw(), 4); }
    static constexpr Decimal fromInt(std::int64_t n) { return Decimal(n, 0); }
    // units × 10^-scale; nullopt for a scale outside 0..kMaxScale.
    static std::optional<Decimal> of(__int128 units, int scale);

    constexpr __int128 units() const { return m_units; }
    constexpr int scale() const { return m_scale; }
    constexpr bool isNegative() const { return m_units < 0; }
    constexpr bool isPositive() const { return m_units > 0; }

    // The same number, whatever the scales: 1.5 equals 1.50.
    bool operator==(const Decimal& other) const;

    std::optional<Decimal> plus(Decimal other) const;
    std::optional<Decimal> times(Decimal other) const;
    // The number divided by 10^decimals, exactly (a percentage is shifted(2)).
    std::optional<Decimal> shifted(int decimals) const;
    // Rounded to whole cents, half away from zero; nullopt beyond Currency's range.
    std::optional<Currency> toCents() const;
    // The double nearest the number: the one its written form reads as, so a
    // number of at most 15 significant digits is stored as written.
    double toDouble() const;

private:
    constexpr Decimal(__int128 units, int scale) : m_units(units), m_scale(scale) {}
    __int128 m_units = 0;
    int m_scale = 0;
};

} // namespace vh
