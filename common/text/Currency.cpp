#include "common/text/Currency.h"

#include <cmath>

namespace vh {

Currency Currency::fromDouble(double value)
{
    return fromRaw(static_cast<std::int64_t>(std::llround(value * 10000.0)));
}

Currency Currency::roundedToCents() const
{
    std::int64_t r = m_raw;
    std::int64_t q = r / 100;
    std::int64_t rem = r % 100;
    if (rem >= 50)
        ++q;
    else if (rem <= -50)
        --q;
    return fromRaw(q * 100);
}

Currency Currency::mulRaw(std::int64_t factor) const
{
    __int128 p = static_cast<__int128>(m_raw) * factor;
    __int128 q = p / 10000;
    __int128 rem = p % 10000;
    if (rem >= 5000)
        ++q;
    else if (rem <= -5000)
        --q;
    return fromRaw(static_cast<std::int64_t>(q));
}

} // namespace vh
