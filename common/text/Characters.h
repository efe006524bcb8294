#pragma once
#include <QString>
#include <QStringView>

namespace vh::text {

// Characters as a person counts them, in a box's length limit and a column's
// alike: a pair of UTF-16 surrogates (an emoji) is one character, so a limit
// never keeps half of one.
qsizetype characterCount(QStringView s);
// The first n characters of s (all of s when it has no more).
QString leftCharacters(const QString& s, qsizetype n);
// Where the n characters that end at position end of s begin (fewer when s
// has fewer before end), never between the two halves of a character.
qsizetype charactersBefore(QStringView s, qsizetype end, qsizetype n);

// What a message quotes of a text a person typed: at most its first 40
// characters, followed by "..." when it was longer, so a long box makes a
// short message.
QString typedPiece(const QString& typed);

} // namespace vh::text
