#pragma once
#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace vh {

// Money: a 64-bit count of 1/10000 units. All money arithmetic uses it, never double.
//
// The range is ±922,337,203,685,477.5807. Arithmetic is checked: a sum,
// difference or product that falls outside the range gives no wrapped figure
// but the out-of-range value, which every later step keeps (out of range plus
// anything is out of range). Whoever shows or stores a figure asks
// isOutOfRange() first and refuses it; the data layer refuses to store it.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.m_raw = tenThousandths; return c; }
    static constexpr Currency fromUnits(std::int64_t units) { return fromRaw(10000).times(units); }
    static constexpr Currency fromCents(std::int64_t cents) { return fromRaw(100).times(cents); }
    // Rounds to the nearest 1/10000, half away from zero; out of range beyond it.
    static Currency fromDouble(double value);
    // The value a figure beyond the range takes.
    static constexpr Currency outOfRange() { return fromRaw(kOutOfRange); }
    // The largest amount money holds (the smallest is its negative).
    static constexpr Currency max() { return fromRaw(std::numeric_limits<std::int64_t>::max()); }

    constexpr std::int64_t raw() const { return m_raw; }
    constexpr bool isOutOfRange() const { return m_raw == kOutOfRange; }
    // The figure, or nothing when it is out of range.
    constexpr std::optional<Currency> checked() const
    {
        return isOutOfRange() ? std::nullopt : std::optional<Currency>(*this);
    }
    double toDouble() const;

    // Rounded to whole cents, half away from zero (out of range beyond the last whole cent).
    Currency roundedToCents() const;
    // The count of whole cents, half away from zero; exact across the whole
    // range (the out-of-range value gives its own count).
    std::int64_t centsHalfAwayFromZero() const;

    constexpr Currency operator+(Currency o) const
    {
        std::int64_t r = 0;
        if (isOutOfRange() || o.isOutOfRange() || __builtin_add_overflow(m_raw, o.m_raw, &r))
            return outOfRange();
        return fromRaw(r);
    }
    constexpr Currency operator-(Currency o) const
    {
        std::int64_t r = 0;
        if (isOutOfRange() || o.isOutOfRange() || __builtin_sub_overflow(m_raw, o.m_raw, &r))
            return outOfRange();
        return fromRaw(r);
    }
    constexpr Currency operator-() const { return isOutOfRange() ? outOfRange() : fromRaw(-m_raw); }
    constexpr Currency& operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency& operator-=(Currency o) { return *this = *this - o; }
    // Multiply by a whole count (quantity × price).
    constexpr Currency operator*(std::int64_t n) const { return times(n); }
    constexpr Currency times(std::int64_t n) const
    {
        std::int64_t r = 0;
        if (isOutOfRange() || __builtin_mul_overflow(m_raw, n, &r))
            return outOfRange();
        return fromRaw(r);
    }
    // Multiply by a decimal factor given in 1/10000 units (a rate), rounded half away from zero.
    Currency mulRaw(std::int64_t factorTenThousandths) const;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    // Never a sum of amounts within the range: the range is symmetric, and
    // this one value beyond its negative end marks a figure out of range.
    static constexpr std::int64_t kOutOfRange = std::numeric_limits<std::int64_t>::min();
    std::int64_t m_raw = 0;
};

} // namespace vh

Q_DECLARE_METATYPE(vh::Currency)
