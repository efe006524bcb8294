/*
 * Rounds and converts money, giving the out-of-range value where a result does not fit.
 */
#include "common/text/Currency.h"

#include "common/text/Rounding.h"

#include <cmath>

namespace vh {

Currency Currency::fromDouble(double value)
{
    // 1.23456 scales to 12345.6 and is kept as 12346.
    const double scaled = std::round(value * 10000.0);
    // 2^63 itself does not fit; every double below it in size does.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775808.0)
        return outOfRange();
    return fromRaw(static_cast<std::int64_t>(scaled));
}

double Currency::toDouble() const
{
    // NaN carries the out-of-range mark through a double; fromDouble turns it back.
    return isOutOfRange() ? std::nan("") : double(m_raw) / 10000.0;
}

std::int64_t Currency::centsHalfAwayFromZero() const
{
    return rounding::quotientHalfAwayFromZero<std::int64_t>(m_raw, 100);
}

Currency Currency::roundedToCents() const
{
    if (isOutOfRange())
        return *this;
    return fromRaw(100).times(centsHalfAwayFromZero());
}

Currency Currency::mulRaw(std::int64_t factor) const
{
    if (isOutOfRange())
        return *this;
    // The product of two 64-bit values fits 128 bits: 15000 times 825 over 10000 is 1237.5, giving
    // 1238.
    const __int128 q = rounding::quotientHalfAwayFromZero<__int128>(static_cast<__int128>(m_raw) * factor, 10000);
    // The minimum itself is refused too, being the out-of-range mark.
    if (q > std::numeric_limits<std::int64_t>::max() || q <= std::numeric_limits<std::int64_t>::min())
        return outOfRange();
    return fromRaw(static_cast<std::int64_t>(q));
}

} // namespace vh
