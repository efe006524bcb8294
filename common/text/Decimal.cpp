#include "common/text/Decimal.h"

#include "common/text/Rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace vh {

namespace {

// 10^n for 0 <= n <= 38, from a table: figures are rounded and rescaled over and
// over (every line of an order), so no power is worked out twice.
constexpr auto kPowers = [] {
    std::array<__int128, Decimal::kMaxScale + 1> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

__int128 power10(int n) { return kPowers[size_t(n)]; }

// units × 10^n, or nullopt when it does not fit.
std::optional<__int128> scaledUp(__int128 units, int n)
{
    if (n == 0)
        return units;
    __int128 r = 0;
    if (n > Decimal::kMaxScale || __builtin_mul_overflow(units, power10(n), &r))
        return std::nullopt;
    return r;
}

} // namespace

std::optional<Decimal> Decimal::of(__int128 units, int scale)
{
    if (scale < 0 || scale > kMaxScale)
        return std::nullopt;
    return Decimal(units, scale);
}

bool Decimal::operator==(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    const auto a = scaledUp(m_units, scale - m_scale);
    const auto b = scaledUp(other.m_units, scale - other.m_scale);
    return a && b && *a == *b;
}

std::optional<Decimal> Decimal::plus(Decimal other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    const auto a = scaledUp(m_units, scale - m_scale);
    const auto b = scaledUp(other.m_units, scale - other.m_scale);
    __int128 sum = 0;
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum))
        return std::nullopt;
    return Decimal(sum, scale);
}

std::optional<Decimal> Decimal::times(Decimal other) const
{
    __int128 product = 0;
    if (__builtin_mul_overflow(m_units, other.m_units, &product))
        return std::nullopt;
    int scale = m_scale + other.m_scale;
    // Trailing zeros carry nothing; dropping them keeps the scale in range.
    while (scale > kMaxScale && product % 10 == 0) {
        product /= 10;
        --scale;
    }
    return of(product, scale);
}

std::optional<Decimal> Decimal::shifted(int decimals) const
{
    return of(m_units, m_scale + decimals);
}

std::optional<Currency> Decimal::toCents() const
{
    __int128 cents = 0;
    if (m_scale <= 2) {
        const auto up = scaledUp(m_units, 2 - m_scale);
        if (!up)
            return std::nullopt;
        cents = *up;
    } else {
        cents = rounding::quotientHalfAwayFromZero(m_units, power10(m_scale - 2));
    }
    constexpr __int128 limit = std::numeric_limits<std::int64_t>::max() / 100;
    if (cents > limit || cents < -limit)
        return std::nullopt;
    return Currency::fromCents(static_cast<std::int64_t>(cents));
}

double Decimal::toDouble() const
{
    // Written out as digits and read back: the reading rounds correctly, where
    // dividing by a power of ten would round twice.
    std::array<char, 48> text{};
    char* end = text.data() + text.size();
    char* begin = end;
    unsigned __int128 units = m_units < 0 ? -static_cast<unsigned __int128>(m_units) : m_units;
    for (int digit = 0; units != 0 || digit <= m_scale; ++digit) {
        if (digit == m_scale && m_scale > 0)
            *--begin = '.';
        *--begin = char('0' + int(units % 10));
        units /= 10;
    }
    if (m_units < 0)
        *--begin = '-';
    double value = 0;
    std::from_chars(begin, end, value);
    return value;
}

} // namespace vh
