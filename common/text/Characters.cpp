/*
 * Counts and cuts UTF-16 text by whole characters, with one surrogate-pair test beneath every
 * step.
 */
#include "common/text/Characters.h"

#include <algorithm>

namespace vh::text {

namespace {
constexpr qsizetype kQuotedCharacters = 40;

// True when i is the second half of a pair; an unpaired half counts as a character.
bool pairAt(QStringView s, qsizetype i)
{
    return i > 0 && i < s.size() && s[i].isLowSurrogate() && s[i - 1].isHighSurrogate();
}
} // namespace

qsizetype characterCount(QStringView s)
{
    // Each pair gives back one unit: a letter and an emoji are 3 units, 2 characters.
    qsizetype n = s.size();
    for (qsizetype i = 1; i < s.size(); ++i)
        if (pairAt(s, i))
            --n;
    return n;
}

QString leftCharacters(const QString& s, qsizetype n)
{
    // A text never has more characters than units, so everything fits.
    if (n >= s.size())
        return s;
    qsizetype end = 0;
    for (qsizetype taken = 0; end < s.size() && taken < n; ++taken)
        end += pairAt(s, end + 1) ? 2 : 1;
    return s.left(end);
}

qsizetype charactersBefore(QStringView s, qsizetype end, qsizetype n)
{
    qsizetype from = std::clamp<qsizetype>(end, 0, s.size());
    for (; n > 0 && from > 0; --n)
        from -= pairAt(s, from - 1) ? 2 : 1;
    return from;
}

QString typedPiece(const QString& typed)
{
    const QString piece = leftCharacters(typed, kQuotedCharacters);
    return piece.size() < typed.size() ? piece + QStringLiteral("...") : piece;
}

} // namespace vh::text
