#pragma once
#include <QString>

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

// A magnitude written as decimal digits ("12345" with the last `cut` of them
// after the point) rounded to a whole number of the digits before them, half
// away from zero: the digit after the cut decides, and a carry runs left
// through the nines ("9995" cut 1 is "1000"). For figures too long for any
// integer type, such as a number read from text or shown through a pattern.
// Digits missing on the left count as zeros ("4" cut 2 is "0").
inline QString digitsHalfAwayFromZero(QString digits, int cut)
{
    if (cut <= 0)
        return digits;
    if (digits.size() < cut + 1)
        digits.prepend(QString(cut + 1 - digits.size(), u'0'));
    const bool up = digits[digits.size() - cut] >= u'5';
    QString kept = digits.left(digits.size() - cut);
    if (up) {
        int i = kept.size() - 1;
        while (i >= 0 && kept[i] == u'9')
            kept[i--] = u'0';
        if (i < 0)
            kept.prepend(u'1');
        else
            kept[i] = QChar(kept[i].unicode() + 1);
    }
    return kept;
}

} // namespace vh::rounding
