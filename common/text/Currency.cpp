#include "common/text/Currency.h"

#include <cmath>

namespace vh {

Currency Currency::fromDouble(double value)
{
    const double scaled = std::round(value * 10000.0);
    // 2^63 itself does not fit; every double below it in size does.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775808.0)
        return outOfRange();
    return fromRaw(static_cast<std::int64_t>(scaled));
}

double Currency::toDouble() const
{
    return isOutOfRange() ? std::nan("") : double(m_raw) / 10000.0;
}

std::int64_t Currency::centsHalfAwayFromZero() const
{
    std::int64_t q = m_raw / 100;
    const std::int64_t rem = m_raw % 100;
    if (rem >= 50)
        ++q;
    else if (rem <= -50)
        --q;
    return q;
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
    const __int128 p = static_cast<__int128>(m_raw) * factor;
    __int128 q = p / 10000;
    const __int128 rem = p % 10000;
    if (rem >= 5000)
        ++q;
    else if (rem <= -5000)
        --q;
    if (q > std::numeric_limits<std::int64_t>::max() || q <= std::numeric_limits<std::int64_t>::min())
        return outOfRange();
    return fromRaw(static_cast<std::int64_t>(q));
}

} // namespace vh
