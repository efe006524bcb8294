#pragma once
#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>

namespace vh {

// Money: a 64-bit count of 1/10000 units. All money arithmetic uses it, never double.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.m_raw = tenThousandths; return c; }
    static constexpr Currency fromUnits(std::int64_t units) { return fromRaw(units * 10000); }
    static constexpr Currency fromCents(std::int64_t cents) { return fromRaw(cents * 100); }
    // Rounds to the nearest 1/10000, half away from zero.
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / 10000.0; }

    // Rounded to whole cents, half away from zero.
    Currency roundedToCents() const;

    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    Currency& operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency& operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    // Multiply by a whole count (quantity × price).
    constexpr Currency operator*(std::int64_t n) const { return fromRaw(m_raw * n); }
    // Multiply by a decimal factor given in 1/10000 units (a rate), rounded half away from zero.
    Currency mulRaw(std::int64_t factorTenThousandths) const;
    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t m_raw = 0;
};

} // namespace vh

Q_DECLARE_METATYPE(vh::Currency)
