#pragma once
#include <cstdint>

namespace vh::rounding {

// The roundings of this system's figures, one function for each mode and named
// by it. Money, rates and hours are all rounded half away from zero: a half goes
// to the larger magnitude (2.5 → 3, −2.5 → −3), never half up (−2.5 → −2) and
// never to the even neighbour (2.5 → 2).

// numerator / denominator rounded to a whole number, half away from zero; the
// denominator is positive. Exact for every pair of the type: the remainder is
// compared with what is left of the denominator, never doubled.
template <typename Int>
constexpr Int quotientHalfAwayFromZero(Int numerator, Int denominator)
{
    Int quotient = numerator / denominator;
    const Int rest = numerator % denominator; // the sign of the numerator, smaller than the denominator
    if (rest > 0 && rest >= denominator - rest)
        ++quotient;
    else if (rest < 0 && -rest >= denominator + rest)
        --quotient;
    return quotient;
}

} // namespace vh::rounding
