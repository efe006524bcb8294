/*
 * Reads numbers, money, dates and times from text or a QVariant and writes them back as text, by
 * named formats or by patterns made of characters such as "0", "#", "d" and "h". Numbers pass
 * through Dec, a string of decimal digits with a scale, so that rounding and grouping work on
 * decimal digits and not on a binary fraction; the readers fill one and the writers or converters
 * empty it. Dates pass through QDateTime, tied to plain numbers by a serial count of days from
 * kZeroDate. In format the named formats are tried first, then date patterns, and what is left is
 * a number pattern. Readers report text they can't take as an empty optional, while format falls
 * back to the value's general form.
 */
#include "common/text/Text.h"
#include "common/text/ExactNumber.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>

namespace vh::text {

namespace {

// Indexed from zero, so QDate::month() needs 1 taken off. The three-letter forms, both read and
// written, are the first three letters of these names.
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
// Monday comes first to match QDate::dayOfWeek(), which counts Monday as 1 and Sunday as 7; a
// lookup takes 1 off. Another order would print wrong day names.
const char* const kDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Just these four characters count as blanks; a no-break space, for one, does not, so readNumber
// refuses a text that carries one.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// A number read from text, kept as decimal digits: value = ±digits × 10^-scale.
struct Dec {
    // The sign is kept apart from the digits, so a zero could carry it; readNumber clears it for
    // zero, and writers that show a sign check for zero themselves.
    bool neg = false;
    QString digits; // no leading zeros; empty means 0
    int scale = 0;  // digits after the decimal point, >= 0

    // True for no digits at all as well as for a run of zeros, whatever the scale.
    bool isZero() const
    {
        for (QChar c : digits)
            if (c != u'0')
                return false;
        return true;
    }
    // Restores the two rules of the fields: no leading zeros and no negative scale. A negative
    // scale, as a positive exponent leaves it, becomes real zeros: "5" with scale -3 turns into
    // "5000" with scale 0.
    void normalise()
    {
        int i = 0;
        while (i < digits.size() && digits[i] == u'0')
            ++i;
        digits.remove(0, i);
        if (scale < 0) {
            // Zero stays the empty string; zeros appended to it would be taken for digits.
            if (!digits.isEmpty())
                digits.append(QString(-scale, u'0'));
            scale = 0;
        }
    }
    // Rounds half away from zero to n decimals.
    Dec rounded(int n) const
    {
        Dec r = *this;
        // Nothing to round away: the value is only padded, so the result has exactly n decimals.
        // 12.5 to four decimals goes from "125" scale 1 to "125000" scale 4.
        if (r.scale <= n) {
            if (!r.digits.isEmpty())
                r.digits.append(QString(n - r.scale, u'0'));
            r.scale = n;
            return r;
        }
        // The number of digits to drop. 12.345 to two decimals has digits "12345" and cut 1; the
        // dropped 5 rounds up and "1234" becomes "1235", read as 12.35. The steps are those of
        // digitsHalfAwayFromZero, so both treat a half alike.
        const int cut = r.scale - n;
        QString d = r.digits;
        // At least one digit must stay in front of the cut, or the index of the deciding digit
        // would be negative. 0.05 to no decimals has "5" and cut 2, is padded to "005", and its
        // deciding digit is the middle 0, so it rounds to 0.
        if (d.size() < cut + 1)
            d = QString(cut + 1 - d.size(), u'0') + d;
        const bool up = d[d.size() - cut] >= u'5';
        QString keep = d.left(d.size() - cut);
        if (up) {
            int i = keep.size() - 1;
            while (i >= 0 && keep[i] == u'9') {
                keep[i] = u'0';
                --i;
            }
            // Every kept digit was a nine and is now a zero, so the carry needs a new digit in
            // front: 9.996 to two decimals keeps "999", which becomes "1000", read as 10.00.
            if (i < 0)
                keep.prepend(u'1');
            else
                keep[i] = QChar(keep[i].unicode() + 1);
        }
        r.digits = keep;
        r.scale = n;
        const int s = r.scale;
        r.normalise();
        r.scale = s;
        return r;
    }
    // Digits before the point ("" for 0) and exactly `scale` digits after it.
    QString intPart() const
    {
        // A value below 1 has no whole digits: "5" with scale 2 is 0.05 and yields "". Callers
        // that want a "0" there add it themselves.
        if (digits.size() <= scale)
            return QString();
        QString s = digits.left(digits.size() - scale);
        int i = 0;
        while (i < s.size() && s[i] == u'0')
            ++i;
        return s.mid(i);
    }
    QString fracPart() const
    {
        if (scale == 0)
            return QString();
        if (digits.size() >= scale)
            return digits.right(scale);
        // Fills up the zeros between the point and the first digit, so "5" with scale 2 yields
        // "05". Zero, with its empty digits, yields as many zeros as the scale, and formatSection
        // indexes the result on that ground.
        return QString(scale - digits.size(), u'0') + digits;
    }
};

// The raw count is in ten-thousandths, hence the scale of 4: 12.5 is raw 125000 and becomes
// "125000" with scale 4. No digit is lost on this way, unlike a way through double.
Dec decFromCurrency(Currency c)
{
    Dec d;
    std::int64_t raw = c.raw();
    d.neg = raw < 0;
    // Avoid overflow on the most negative value.
    unsigned long long a = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    d.digits = QString::number(a);
    d.scale = 4;
    d.normalise();
    return d;
}

// Going by 15 significant digits drops the binary noise of a double: 0.30000000000000004 becomes
// 0.3. NaN and the infinities come back as zero, since Dec has no form for them.
Dec decFromDouble(double v)
{
    Dec d;
    if (!std::isfinite(v) || v == 0.0)
        return d;
    d.neg = v < 0;
    // 15 significant digits, as the general number form shows them.
    const QString e = QString::number(std::fabs(v), 'e', 14); // d.dddddddddddddde±xx
    const int ePos = e.indexOf(u'e');
    QString mant = e.left(ePos);
    mant.remove(u'.');
    const int exp = e.mid(ePos + 1).toInt();
    d.digits = mant;
    // The mantissa has 14 digits after its first, and the exponent moves the point: 0.1 is written
    // 1.00000000000000e-01, so the scale is 14 + 1 = 15. From 1e15 on the scale is negative, and
    // normalise turns it into zeros.
    d.scale = 14 - exp;
    d.normalise();
    return d;
}

// The magnitude is taken in unsigned arithmetic, because negating the most negative value would
// overflow the signed type. A whole number leaves the scale at 0.
Dec decFromInt(qlonglong v)
{
    Dec d;
    d.neg = v < 0;
    unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    d.digits = QString::number(a);
    d.normalise();
    return d;
}

// Reads a whole text as a number: blanks around it, "(…)" or a leading sign,
// "$" before or after the sign, grouped thousands, a point, an exponent.
std::optional<Dec> readNumber(const QString& text)
{
    QString s = text;
    int b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    s = s.mid(b, e - b);
    if (s.isEmpty())
        return std::nullopt;
    if (s[0] == u'(') {
        // "($3.20)": a negative amount in parentheses, never with a sign inside.
        if (s.size() < 3 || s[s.size() - 1] != u')')
            return std::nullopt;
        const QString inner = s.mid(1, s.size() - 2).trimmed();
        if (inner.isEmpty() || inner[0] == u'-' || inner[0] == u'+' || inner[0] == u'(')
            return std::nullopt;
        // This calls itself once at the most, as an inner text that starts with "(" has just been
        // refused. The parentheses set the sign, except for zero, which stays without one.
        auto r = readNumber(inner);
        if (r)
            r->neg = !r->isZero();
        return r;
    }
    Dec d;
    int i = 0;
    const int n = s.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(s[i]))
            ++i;
    };
    bool sawSign = false, sawDollar = false;
    // Two rounds let the sign and the "$" come in either order, each once: "-$5" and "$-5" both
    // read as -5. A second sign or "$" is left in place, and the digit loop then stops at it, so
    // the text is refused.
    for (int k = 0; k < 2 && i < n; ++k) {
        if (!sawSign && (s[i] == u'-' || s[i] == u'+')) {
            d.neg = s[i] == u'-';
            sawSign = true;
            ++i;
            skipBlanks();
        } else if (!sawDollar && s[i] == u'$') {
            sawDollar = true;
            ++i;
            skipBlanks();
        }
    }
    QString intDigits, fracDigits;
    bool any = false;
    bool lastWasDigit = false;
    while (i < n) {
        const QChar c = s[i];
        // isDigit() is also true for digits of other scripts; the bound of 128 keeps to 0-9, which
        // the later conversions rely on.
        if (c.isDigit() && c.unicode() < 128) {
            intDigits.append(c);
            any = true;
            // A comma is taken only between two digits, so "1,,000" and ",5" are refused. The size
            // of the groups is not checked: "1,2,3" reads as 123. After the point no comma is
            // accepted.
            lastWasDigit = true;
        } else if (c == u',' && lastWasDigit && i + 1 < n && s[i + 1].isDigit()) {
            lastWasDigit = false;
        } else {
            break;
        }
        ++i;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            fracDigits.append(s[i]);
            any = true;
            ++i;
        }
    }
    // At least one digit is required on either side of the point: ".5" and "5." are numbers, while
    // "." and "$" are not.
    if (!any)
        return std::nullopt;
    int exp = 0;
    // "d" marks an exponent just as "e" does, so "1D3" reads as 1000.
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == u'-' || s[i] == u'+')) {
            eneg = s[i] == u'-';
            ++i;
        }
        QString ed;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128)
            ed.append(s[i++]);
        // The limit of four digits bounds the zeros that normalise may append: "1e9999" already
        // makes a string of 10000 digits.
        if (ed.isEmpty() || ed.size() > 4)
            return std::nullopt;
        exp = eneg ? -ed.toInt() : ed.toInt();
    }
    // Whatever is still unread makes the whole text no number; this is where "12 apples" fails.
    // Reading only the start of a text is the job of leadingNumber.
    if (i != n)
        return std::nullopt;
    d.digits = intDigits + fracDigits;
    // The exponent shifts the point and no digit changes: "1.25e1" has the digits "125" and the
    // scale 2 - 1 = 1, that is 12.5.
    d.scale = int(fracDigits.size()) - exp;
    d.normalise();
    if (d.isZero())
        d.neg = false;
    return d;
}

// Writes the value as digits with an exponent and lets Qt read it, so the digits are turned into
// binary in one step: "-125" with scale 1 goes through "-125e-1". The result may be infinite for a
// huge value, which parseNumber and parseExactNumber test for.
double decToDouble(const Dec& d)
{
    if (d.digits.isEmpty())
        return 0.0;
    const QString s = (d.neg ? QStringLiteral("-") : QString()) + d.digits + QStringLiteral("e") + QString::number(-d.scale);
    return s.toDouble();
}

std::optional<Currency> decToCurrency(const Dec& d)
{
    const Dec r = d.rounded(4);
    if (r.digits.size() > 19)
        return std::nullopt;
    bool ok = false;
    const qulonglong a = r.digits.isEmpty() ? 0 : r.digits.toULongLong(&ok);
    if (!r.digits.isEmpty() && !ok)
        return std::nullopt;
    // The limit is the same for both signs, so negating the count below can't overflow. The most
    // negative 64-bit count itself is therefore refused.
    if (a > qulonglong(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    const std::int64_t raw = std::int64_t(a);
    return Currency::fromRaw(r.neg ? -raw : raw);
}

// Expects bare digits. A comma goes wherever the number of digits still to come is a multiple of
// three: in "1234567" that is before the 2 and before the 5, which gives "1,234,567".
QString groupThousands(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u',');
        out.append(digits[i]);
    }
    return out;
}

// ---- number patterns -------------------------------------------------------

enum class Tok { Lit, Zero, Hash, Point, Comma, Percent };
struct Token {
    Tok kind;
    QString text;
};

// Splits a pattern at each ";" outside quotes and not after a backslash. Quotes and backslashes
// stay in the pieces, because tokenizeNumber has to resolve them. At least one piece is returned,
// even for an empty pattern, so the first may be taken without a check.
QStringList splitSections(const QString& fmt)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == u'"')
            quoted = !quoted;
        // The escaped character is copied along with its backslash and thus can neither split the
        // pattern nor open a quote. Inside quotes a backslash is an ordinary character, here as in
        // tokenizeNumber.
        if (!quoted && c == u'\\' && i + 1 < fmt.size()) {
            cur.append(c);
            cur.append(fmt[++i]);
            continue;
        }
        if (!quoted && c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        cur.append(c);
    }
    out << cur;
    return out;
}

// Turns one section into tokens, so formatSection need not care about quotes. Only the first "."
// is the decimal point and later ones are plain text. An unclosed quote runs to the end of the
// section.
QList<Token> tokenizeNumber(const QString& sec)
{
    QList<Token> toks;
    bool point = false;
    for (int i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (c == u'"') {
            const int j = sec.indexOf(u'"', i + 1);
            const QString lit = j < 0 ? sec.mid(i + 1) : sec.mid(i + 1, j - i - 1);
            toks.append({Tok::Lit, lit});
            i = j < 0 ? sec.size() : j;
        } else if (c == u'\\' && i + 1 < sec.size()) {
            toks.append({Tok::Lit, QString(sec[++i])});
        } else if (c == u'0') {
            toks.append({Tok::Zero, {}});
        } else if (c == u'#') {
            toks.append({Tok::Hash, {}});
        } else if (c == u'.' && !point) {
            point = true;
            toks.append({Tok::Point, {}});
        } else if (c == u',') {
            toks.append({Tok::Comma, {}});
        } else if (c == u'%') {
            toks.append({Tok::Percent, {}});
        } else {
            toks.append({Tok::Lit, QString(c)});
        }
    }
    return toks;
}

bool isPlaceholder(const Token& t) { return t.kind == Tok::Zero || t.kind == Tok::Hash; }

// Formats the magnitude of d with one section (no sign handling).
QString formatSection(Dec d, const QString& sec)
{
    const QList<Token> toks = tokenizeNumber(sec);
    int pointAt = -1;
    bool percent = false;
    for (int i = 0; i < toks.size(); ++i) {
        if (toks[i].kind == Tok::Point && pointAt < 0)
            pointAt = i;
        if (toks[i].kind == Tok::Percent)
            percent = true;
    }
    // Index one past the whole-number tokens; a section without a point is whole-number part
    // throughout. Placeholders from here on set how many decimals the value is rounded to.
    const int intEnd = pointAt < 0 ? int(toks.size()) : pointAt;
    int fracCount = 0;
    for (int i = intEnd; i < toks.size(); ++i)
        if (isPlaceholder(toks[i]))
            ++fracCount;
    // Grouping: a comma with a placeholder on both sides in the whole-number part.
    bool grouping = false;
    int firstPh = -1, lastPh = -1, intPh = 0;
    for (int i = 0; i < intEnd; ++i)
        if (isPlaceholder(toks[i])) {
            if (firstPh < 0)
                firstPh = i;
            lastPh = i;
            ++intPh;
        }
    for (int i = 0; i < intEnd; ++i)
        if (toks[i].kind == Tok::Comma && firstPh >= 0 && i > firstPh && i < lastPh)
            grouping = true;

    // Times 100 by moving the point, and before the rounding, so that the decimals shown are those
    // of the percentage: 0.1256 under "0.0%" goes from scale 4 to 2, is 12.56, and shows as
    // "12.6%".
    if (percent) {
        d.scale -= 2;
        d.normalise();
    }
    d.neg = false;
    // Rounding to exactly the number of fraction placeholders gives F one digit for each of them,
    // which the indexing below needs.
    const Dec r = d.rounded(fracCount);
    const QString I = r.intPart();
    const QString F = r.fracPart();

    QString out;
    // Whole-number part.
    if (grouping) {
        // The least number of whole digits counts from the first "0" on, a later "#" included.
        // "0,000" asks for four, so 12 is padded to "0012" and shows as "0,012"; "#,##0" asks for
        // one, so zero shows as "0".
        int minDigits = 0;
        bool seenZero = false;
        for (int i = 0; i < intEnd; ++i) {
            if (toks[i].kind == Tok::Zero)
                seenZero = true;
            if (seenZero && isPlaceholder(toks[i]))
                ++minDigits;
        }
        QString digits = I;
        if (digits.size() < minDigits)
            digits = QString(minDigits - digits.size(), u'0') + digits;
        const QString grouped = groupThousands(digits);
        for (int i = 0; i < intEnd; ++i) {
            // With grouping, the whole number is printed at the first placeholder. The other
            // placeholders and the commas print nothing, so literals that stand between them come
            // out after the number.
            if (i == firstPh)
                out += grouped;
            else if (toks[i].kind == Tok::Lit)
                out += toks[i].text;
            else if (toks[i].kind == Tok::Percent)
                out += u'%';
        }
    } else {
        // Without grouping, each placeholder takes the digit at its own place counted from the
        // right, so literals may stand between digits: 5551234 under "000-0000" shows as
        // "555-1234".
        int j = 0;
        for (int i = 0; i < intEnd; ++i) {
            const Token& t = toks[i];
            if (isPlaceholder(t)) {
                const int fromRight = intPh - 1 - j;
                // Digits beyond the placeholders are never dropped; they go out before the first
                // one. 15551234 under "000-0000" has one digit too many and shows as "1555-1234".
                if (j == 0 && I.size() > intPh)
                    out += I.left(I.size() - intPh);
                if (fromRight < I.size())
                    out += I[I.size() - 1 - fromRight];
                else if (t.kind == Tok::Zero)
                    out += u'0';
                ++j;
            } else if (t.kind == Tok::Lit) {
                out += t.text;
            } else if (t.kind == Tok::Percent) {
                out += u'%';
            }
        }
        // A whole-number part without placeholders still shows its digits, so 12.5 under ".00"
        // gives "12.50". For zero there are none to add, and a section of pure literal text shows
        // just that text.
        if (intPh == 0)
            out += I;
    }
    // Fraction part.
    if (pointAt >= 0) {
        // The point is printed even if no digit follows it: 5 under "0.##" gives "5.".
        out += u'.';
        // Trailing "#" positions drop their zeros.
        QList<int> phIdx;
        for (int i = pointAt + 1; i < toks.size(); ++i)
            if (isPlaceholder(toks[i]))
                phIdx << i;
        int keep = phIdx.size();
        // Only "#" places at the end give up their zeros; a "0" place or another digit stops the
        // loop. 1.5 under "0.0##" has F "500", keep falls from 3 to 1, and the result is "1.5".
        while (keep > 0 && toks[phIdx[keep - 1]].kind == Tok::Hash && F[keep - 1] == u'0')
            --keep;
        int j = 0;
        for (int i = pointAt + 1; i < toks.size(); ++i) {
            const Token& t = toks[i];
            if (isPlaceholder(t)) {
                if (j < keep)
                    out += F[j];
                ++j;
            } else if (t.kind == Tok::Lit) {
                out += t.text;
            } else if (t.kind == Tok::Percent) {
                out += u'%';
            }
        }
    }
    return out;
}

// Picks the section by the value: the second for negatives, the third for zero, the first for the
// rest and wherever the chosen one is missing or empty. A negative shown by the second section
// gets no minus sign, as that section writes its own mark, such as parentheses.
QString formatNumberPattern(const Dec& d, const QString& fmt)
{
    const QStringList secs = splitSections(fmt);
    if (d.neg && secs.size() >= 2 && !secs[1].isEmpty())
        return formatSection(d, secs[1]);
    if (d.isZero() && secs.size() >= 3 && !secs[2].isEmpty())
        return formatSection(d, secs[2]);
    QString body = formatSection(d, secs[0]);
    if (d.neg) {
        // No minus sign in front of a value that shows as zero.
        bool nonZero = false;
        for (QChar c : body)
            if (c.isDigit() && c != u'0')
                nonZero = true;
        if (nonZero)
            body.prepend(u'-');
    }
    return body;
}

// ---- dates -----------------------------------------------------------------

const QDate kZeroDate(1899, 12, 30);

// Tells date patterns from number patterns. A "0" or "#" outside quotes decides for a number at
// once, whatever letters stand around it, so "0 days" is a number pattern. Quoted and escaped
// characters don't count.
bool isDatePattern(const QString& fmt)
{
    bool dateLetter = false;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == u'"') {
            const int j = fmt.indexOf(u'"', i + 1);
            i = j < 0 ? fmt.size() : j;
            continue;
        }
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#')
            return false;
        const QChar l = c.toLower();
        if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's' || l == u'w' || l == u'q')
            dateLetter = true;
    }
    return dateLetter;
}

// Midnight and noon both show as 12, and 13 shows as 1.
QString hour12(int h) { return QString::number(h % 12 == 0 ? 12 : h % 12); }

// Declared ahead because the fixed forms below are written through it, and it calls them in turn
// for "ddddd", longer runs of "d", and "c". The nested patterns hold none of these, so the calls
// end after a few steps.
QString formatDatePattern(const QDateTime& dt, const QString& fmt);

QString shortDate(const QDate& d) { return formatDatePattern(QDateTime(d, QTime(0, 0)), QStringLiteral("m/d/yyyy")); }
QString longDate(const QDate& d)
{
    return formatDatePattern(QDateTime(d, QTime(0, 0)), QStringLiteral("dddd, mmmm d, yyyy"));
}
QString longTime(const QTime& t)
{
    return formatDatePattern(QDateTime(kZeroDate, t), QStringLiteral("h:nn:ss AM/PM"));
}

QString generalDate(const QDateTime& dt)
{
    // A value without a day (a time of day) shows as a time, midnight too.
    if (dt.date() == kZeroDate)
        return longTime(dt.time());
    // Midnight on a real day counts as no time given, and only the date is shown.
    const bool hasTime = dt.time() != QTime(0, 0);
    if (!hasTime)
        return shortDate(dt.date());
    return shortDate(dt.date()) + u' ' + longTime(dt.time());
}

// Walks the pattern once, taking a run of the same letter, in either case, as one field whose
// length picks the form. Quoted text, escapes and the AM/PM marks are handled before the letters.
// An invalid date gives an empty text.
QString formatDatePattern(const QDateTime& dt, const QString& fmt)
{
    if (!dt.date().isValid())
        return QString();
    const QDate date = dt.date();
    const QTime time = dt.time();
    // Does the pattern carry AM/PM anywhere (12-hour clock)?
    const bool twelve = fmt.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive)
        || fmt.contains(QLatin1String("A/P"), Qt::CaseInsensitive) || fmt.contains(QLatin1String("AMPM"), Qt::CaseInsensitive);
    QString out;
    // Remembers whether the last field was an hour, because "m" means minutes right after one and
    // months anywhere else: "h:mm" shows minutes and "m/d" a month.
    bool lastWasHour = false;
    const int n = fmt.size();
    for (int i = 0; i < n;) {
        const QChar c = fmt[i];
        if (c == u'"') {
            const int j = fmt.indexOf(u'"', i + 1);
            out += j < 0 ? fmt.mid(i + 1) : fmt.mid(i + 1, j - i - 1);
            i = j < 0 ? n : j + 1;
            continue;
        }
        if (c == u'\\' && i + 1 < n) {
            out += fmt[i + 1];
            i += 2;
            continue;
        }
        // The three marks must be tested before the letter runs, or the "M" in them would be read
        // as a month. The case of the first letter in the pattern decides the case of "AM/PM" and
        // "A/P" in the output.
        if (fmt.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            const bool lower = fmt[i] == u'a';
            QString s = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += lower ? s.toLower() : s;
            i += 5;
            continue;
        }
        if (fmt.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            const bool lower = fmt[i] == u'a';
            QString s = time.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += lower ? s.toLower() : s;
            i += 3;
            continue;
        }
        if (fmt.mid(i, 4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 4;
            continue;
        }
        const QChar l = c.toLower();
        int run = 1;
        while (i + run < n && fmt[i + run].toLower() == l)
            ++run;
        bool hour = false;
        switch (l.unicode()) {
        case 'd':
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += QStringLiteral("%1").arg(date.day(), 2, 10, QChar(u'0'));
            else if (run == 3)
                out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]).left(3);
            else if (run == 4)
                out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]);
            else if (run == 5)
                out += shortDate(date);
            else
                out += longDate(date);
            break;
        case 'm':
            // Only one or two letters can be minutes; "mmm" and "mmmm" are month names even after
            // an hour.
            if (run <= 2 && lastWasHour) {
                out += run == 1 ? QString::number(time.minute())
                                : QStringLiteral("%1").arg(time.minute(), 2, 10, QChar(u'0'));
            } else if (run == 1) {
                out += QString::number(date.month());
            } else if (run == 2) {
                out += QStringLiteral("%1").arg(date.month(), 2, 10, QChar(u'0'));
            } else if (run == 3) {
                out += QString::fromLatin1(kMonths[date.month() - 1]).left(3);
            } else {
                out += QString::fromLatin1(kMonths[date.month() - 1]);
            }
            break;
        case 'y':
            // A single "y" is the day of the year, not a short year. Two or three letters show the
            // last two digits, so 2005 is "05".
            if (run == 1)
                out += QString::number(date.dayOfYear());
            else if (run <= 3)
                out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QChar(u'0'));
            else
                out += QString::number(date.year());
            break;
        case 'h':
            hour = true;
            {
                const QString h = twelve ? hour12(time.hour()) : QString::number(time.hour());
                out += run == 1 ? h : h.rightJustified(2, u'0');
            }
            break;
        case 'n':
            out += run == 1 ? QString::number(time.minute()) : QStringLiteral("%1").arg(time.minute(), 2, 10, QChar(u'0'));
            break;
        case 's':
            out += run == 1 ? QString::number(time.second()) : QStringLiteral("%1").arg(time.second(), 2, 10, QChar(u'0'));
            break;
        case 'w':
            // Qt counts Monday as 1 and Sunday as 7; the remainder shifts this to Sunday 1 through
            // Saturday 7. Sunday: 7 % 7 + 1 = 1.
            if (run == 1)
                out += QString::number(date.dayOfWeek() % 7 + 1);
            else
                out += QString::number(date.weekNumber());
            break;
        case 'q':
            // The whole-number division makes quarters of the months: November is (11 - 1) / 3 + 1
            // = 4.
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case 'c':
            out += generalDate(dt);
            break;
        default:
            // Other characters are copied from the pattern itself and not from the lowered letter,
            // so their case is kept.
            out += fmt.mid(i, run);
            if (c == u':' || c == u'/' || c == u' ' || c == u'-' || c == u',')
                hour = lastWasHour; // separators keep "h:mm" reading minutes
            break;
        }
        lastWasHour = hour;
        i += run;
    }
    return out;
}

// Days count from kZeroDate and the fraction is the time of day, rounded to a whole second: 1.5 is
// noon on December 31, 1899. The limit on the size, some 8200 years either way, also keeps the
// cast to a whole number of days in range.
std::optional<QDateTime> fromSerial(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6)
        return std::nullopt;
    const double days = std::trunc(serial);
    // The fraction counts forward from midnight for negative serials too: -1.25 is 6:00 on
    // December 29, 1899. toSerial reverses just this, so a change must be made in both.
    const double frac = std::fabs(serial - days);
    const QDate date = kZeroDate.addDays(qint64(days));
    const int secs = int(std::llround(frac * 86400.0));
    // A fraction such as 0.999999 rounds to the full 86400 seconds. QTime::addSecs wraps around at
    // midnight, so without this step the result would be the start of the same day, not of the
    // next.
    if (secs >= 86400)
        return QDateTime(date.addDays(1), QTime(0, 0));
    return QDateTime(date, QTime(0, 0).addSecs(secs));
}

double toSerial(const QDateTime& dt)
{
    const double days = double(kZeroDate.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before kZeroDate the time is subtracted, to match fromSerial: 6:00 on the day before is -1 -
    // 0.25 = -1.25.
    return days >= 0 ? days + frac : days - frac;
}

// Gives a value the date it stands for: dates as they are, a time alone on kZeroDate, and numbers
// as serials. Text is tried as a date with or without a time, then as a time, then as a number
// taken for a serial.
std::optional<QDateTime> variantToDateTime(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QTime:
        return QDateTime(kZeroDate, v.toTime());
    case QMetaType::QString: {
        const QString s = v.toString();
        if (auto dt = parseDateTime(s))
            return dt;
        if (auto t = parseTime(s))
            return QDateTime(kZeroDate, *t);
        if (auto n = readNumber(s))
            return fromSerial(decToDouble(*n));
        return std::nullopt;
    }
    default:
        break;
    }
    // The id of a registered type is no constant for a case label, so Currency is tested apart
    // from the switch.
    if (v.userType() == qMetaTypeId<Currency>())
        return fromSerial(v.value<Currency>().toDouble());
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return fromSerial(d);
    return std::nullopt;
}

// Brings a value to decimal digits by the most exact way its type allows: money and signed whole
// numbers keep all digits, text goes through readNumber, and doubles are held to 15 digits. Dates
// become their serial number.
std::optional<Dec> variantToDec(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<Currency>())
        return decFromCurrency(v.value<Currency>());
    switch (v.typeId()) {
    case QMetaType::Bool:
        // True counts as -1, so a number format shows it as "-1" and toCurrency makes it minus
        // one.
        return decFromInt(v.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
        return decFromInt(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        return decFromInt(qlonglong(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return decFromDouble(v.toDouble());
    case QMetaType::QString:
        return readNumber(v.toString());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        if (auto dt = variantToDateTime(v))
            return decFromDouble(toSerial(*dt));
        return std::nullopt;
    default:
        break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return decFromDouble(d);
    return std::nullopt;
}

QString decGeneral(const Dec& d)
{
    // The exact decimal, trailing zeros dropped (money values).
    QString I = d.intPart();
    QString F = d.fracPart();
    // Money always arrives with four decimals: 12.5 has the fraction "5000" and shows as "12.5",
    // and 12 loses its point as well.
    while (!F.isEmpty() && F.endsWith(u'0'))
        F.chop(1);
    if (I.isEmpty())
        I = QStringLiteral("0");
    QString s = F.isEmpty() ? I : I + u'.' + F;
    if (d.neg && !d.isZero())
        s.prepend(u'-');
    return s;
}

// The form a value takes without a pattern, and the one format falls back to if the value doesn't
// suit the pattern. Text comes back unchanged.
QString generalForm(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<Currency>())
        return decGeneral(decFromCurrency(v.value<Currency>()));
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return generalNumber(v.toDouble());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        if (auto dt = variantToDateTime(v))
            return generalDate(*dt);
        return QString();
    default:
        return v.toString();
    }
}

// Accepts the full name or its first three letters in any case, and returns 1 to 12, or 0 for no
// month. "Sept" needs its own test, being neither of the two.
int monthFromName(const QString& name)
{
    if (name.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const QString full = QString::fromLatin1(kMonths[m]);
        if (name.compare(full, Qt::CaseInsensitive) == 0 || name.compare(full.left(3), Qt::CaseInsensitive) == 0
            || (m == 8 && name.compare(QLatin1String("Sept"), Qt::CaseInsensitive) == 0))
            return m + 1;
    }
    return 0;
}

bool isDayName(const QString& name)
{
    for (auto day : kDays) {
        const QString full = QString::fromLatin1(day);
        if (name.compare(full, Qt::CaseInsensitive) == 0 || name.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A typed year: one or two digits by the two-digit-year rule, else as written.
std::optional<int> typedYear(const QString& y)
{
    bool ok = false;
    const int v = y.toInt(&ok);
    if (!ok)
        return std::nullopt;
    // The length as typed decides, not the value: "29" is 2029 and "30" is 1930, while "0029" is
    // refused below as a year under 100.
    if (y.size() <= 2)
        return v < 30 ? 2000 + v : 1900 + v;
    if (v < 100 || v > 9999)
        return std::nullopt;
    return v;
}

// Refuses days the calendar doesn't have, such as February 30, where QDate would hold an invalid
// date.
std::optional<QDate> makeDate(int y, int m, int d)
{
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

// Built at the first call and shared from then on; the reference stays valid until the program
// ends.
const QLocale& locale()
{
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}

namespace {

// What val reads of a text: the blanks dropped, either a "&H"/"&O" whole number
// (radix) or the text of a sign, digits, a point, digits and an exponent as far
// as they go (number; empty when no digit starts the text).
struct LeadingNumber {
    // Set only for the "&H" and "&O" forms, and then number is empty. The other form is handed on
    // as text, so that val can read it as a double and leadingDecimal exactly.
    std::optional<qulonglong> radix;
    QString number;
};

// Reads as far as the text makes sense and ignores the rest, where readNumber wants the whole
// text. Blanks are dropped everywhere first, so "1 234 Main" gives "1234".
LeadingNumber leadingNumber(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c))
            s.append(c);
    const int n = s.size();
    if (n >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        int base = k == u'H' ? 16 : k == u'O' ? 8 : 0;
        if (base) {
            int i = 2;
            QString digits;
            while (i < n) {
                const QChar c = s[i];
                // 99 marks a character that is no digit in either base and ends the loop. "&O19"
                // stops at the 9 and is 1.
                int dv = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                    : (c.toUpper() >= u'A' && c.toUpper() <= u'F') ? c.toUpper().unicode() - 'A' + 10
                                                                   : 99;
                if (dv >= base)
                    break;
                digits.append(c);
                ++i;
            }
            bool ok = false;
            const qulonglong u = digits.toULongLong(&ok, base);
            // No digits after the prefix, or more than 64 bits can hold, count as zero.
            return {ok ? u : 0ULL, QString()};
        }
    }
    int i = 0;
    QString num;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        num.append(s[i++]);
    bool any = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        num.append(s[i++]);
        any = true;
    }
    if (i < n && s[i] == u'.') {
        num.append(s[i++]);
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            num.append(s[i++]);
            any = true;
        }
    }
    if (!any)
        return {};
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        QString ex = QStringLiteral("e");
        if (j < n && (s[j] == u'-' || s[j] == u'+'))
            ex.append(s[j++]);
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            ex.append(s[j++]);
            expDigits = true;
        }
        // The mark belongs to the number only if digits follow it. In "12 east" the "e" is
        // followed by "a", so the number is "12".
        if (expDigits)
            num += ex;
    }
    if (num.endsWith(u'.'))
        num.chop(1);
    return {std::nullopt, num};
}

// The exact value of a number read from text, its decimals cut to eighteen.
std::optional<Decimal> decToDecimal(const Dec& d)
{
    // Longer decimals are rounded half away from zero at the eighteenth place; shorter ones keep
    // their own scale.
    const Dec r = d.scale > 18 ? d.rounded(18) : d;
    // 37 digits always fit in the 128-bit count, whose limit is about 1.7 × 10^38, so the loop
    // below can't overflow.
    if (r.digits.size() > 37)
        return std::nullopt;
    __int128 units = 0;
    for (QChar c : r.digits)
        units = units * 10 + (c.unicode() - '0');
    return Decimal::of(r.neg ? -units : units, r.scale);
}

} // namespace

// Never fails: a text without a leading number gives 0, and so does one too large for a double,
// such as "1e999".
double val(const QString& text)
{
    const LeadingNumber l = leadingNumber(text);
    if (l.radix)
        return double(*l.radix);
    if (l.number.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = l.number.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// The exact counterpart of val. A text without a number is zero here as well; an empty result
// means that a number was there but has an exponent of more than four digits or too many digits
// for decToDecimal.
std::optional<Decimal> leadingDecimal(const QString& text)
{
    const LeadingNumber l = leadingNumber(text);
    if (l.radix)
        return Decimal::of(static_cast<__int128>(*l.radix), 0);
    if (l.number.isEmpty())
        return Decimal();
    const auto d = readNumber(l.number);
    return d ? decToDecimal(*d) : std::nullopt;
}

std::optional<Decimal> parseDecimal(const QString& text)
{
    const auto d = readNumber(text);
    return d ? decToDecimal(*d) : std::nullopt;
}

bool isNumeric(const QString& text) { return parseNumber(text).has_value(); }

namespace {

// The same number written without trailing decimal zeros (1.50 as 1.5).
Dec withoutTrailingZeros(Dec d)
{
    // Only zeros after the point go. "1500" with scale 2 becomes "15" with scale 0, and 100 keeps
    // its zeros, as its scale is already 0.
    while (d.scale > 0 && d.digits.endsWith(u'0')) {
        d.digits.chop(1);
        --d.scale;
    }
    // All zeros take one form, without sign or scale, so that parseExactNumber may compare field
    // by field.
    if (d.isZero()) {
        d.digits.clear();
        d.scale = 0;
        d.neg = false;
    }
    return d;
}

} // namespace

// Reads a number along with how faithfully other types can hold it: as a double, by its count of
// decimals, and as a 64-bit whole number if it is one. Trailing zeros are removed first, so "1.50"
// has one decimal.
std::optional<ExactNumber> parseExactNumber(const QString& text)
{
    const auto read = readNumber(text);
    if (!read)
        return std::nullopt;
    const Dec d = withoutTrailingZeros(*read);
    ExactNumber n;
    n.value = decToDouble(d);
    n.decimals = d.scale;
    if (std::isfinite(n.value)) {
        // The double's shortest form reads back as the number it is nearest to.
        const auto back = readNumber(QString::number(n.value, 'g', QLocale::FloatingPointShortest));
        if (back) {
            const Dec b = withoutTrailingZeros(*back);
            // The test is a round trip, not binary equality: 0.1 passes, because its double prints
            // as 0.1 again. 9007199254740993 fails, because the nearest double is
            // 9007199254740992.
            n.exactAsDouble = b.neg == d.neg && b.digits == d.digits && b.scale == d.scale;
        }
    }
    if (d.scale == 0 && d.digits.size() <= 19) {
        bool ok = true;
        const qulonglong a = d.digits.isEmpty() ? 0 : d.digits.toULongLong(&ok);
        // The negative side reaches one further than the positive, and -9223372036854775808 is
        // still a whole number here. Negating in unsigned arithmetic keeps that value from
        // overflowing.
        const qulonglong most = qulonglong(std::numeric_limits<qint64>::max()) + (d.neg ? 1 : 0);
        if (ok && a <= most)
            n.whole = d.neg ? qint64(0ULL - a) : qint64(a);
    }
    return n;
}

// Empty for text that is no number and also for one beyond the range of a double, so a result is
// always finite.
std::optional<double> parseNumber(const QString& text)
{
    const auto d = readNumber(text);
    if (!d)
        return std::nullopt;
    const double v = decToDouble(*d);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// The digits go straight to money without a double between them. Empty may mean either no number
// or an amount money can't hold.
std::optional<Currency> parseCurrency(const QString& text)
{
    const auto d = readNumber(text);
    if (!d)
        return std::nullopt;
    return decToCurrency(*d);
}

// Tries four written forms in turn, each of which must cover the whole text: 2024-3-5, 3/5/2024,
// March 5, 2024, and 5-Mar-24. Once a form matches, its answer is final, even if the day doesn't
// exist.
std::optional<QDate> parseDate(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // The back reference requires the same separator twice, so "3/5-2024" is refused. The month
    // comes first, and the year may be left out, in which case the current one is taken.
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})(?:\\2(\\d{1,4}))?$"));
    static const QRegularExpression words(
        QStringLiteral("^(?:([A-Za-z]+),?\\s+)?([A-Za-z]+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{1,4})$"));
    static const QRegularExpression medium(QStringLiteral("^(\\d{1,2})[- ]([A-Za-z]+)[- ](\\d{1,4})$"));
    if (auto m = iso.match(s); m.hasMatch())
        return makeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (auto m = us.match(s); m.hasMatch()) {
        int year = QDate::currentDate().year();
        if (m.hasCaptured(4) && !m.captured(4).isEmpty()) {
            auto y = typedYear(m.captured(4));
            if (!y)
                return std::nullopt;
            year = *y;
        }
        return makeDate(year, m.captured(1).toInt(), m.captured(3).toInt());
    }
    if (auto m = words.match(s); m.hasMatch()) {
        // The weekday must be a real name, but it is not checked against the date.
        if (!m.captured(1).isEmpty() && !isDayName(m.captured(1)))
            return std::nullopt;
        const int month = monthFromName(m.captured(2));
        auto y = typedYear(m.captured(4));
        if (!month || !y)
            return std::nullopt;
        return makeDate(*y, month, m.captured(3).toInt());
    }
    if (auto m = medium.match(s); m.hasMatch()) {
        const int month = monthFromName(m.captured(2));
        auto y = typedYear(m.captured(3));
        if (!month || !y)
            return std::nullopt;
        return makeDate(*y, month, m.captured(1).toInt());
    }
    return std::nullopt;
}

// Reads hours with optional minutes, seconds and an AM/PM mark, of which a single letter is
// enough: "3p" is 15:00.
std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2}))?\\s*(?:([AaPp])\\.?[Mm]?\\.?)?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const bool hasMin = !m.captured(2).isEmpty();
    const bool hasAmPm = !m.captured(4).isEmpty();
    // A bare number such as "5" is not taken as a time; it needs minutes or a mark.
    if (!hasMin && !hasAmPm)
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int mi = hasMin ? m.captured(2).toInt() : 0;
    const int se = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (hasAmPm) {
        if (h > 12)
            return std::nullopt;
        const bool pm = m.captured(4).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
        // 12 is the zero of its half of the day: 12 AM becomes 0, and 12 PM becomes 0 + 12 = 12.
        if (h == 12)
            h = 0;
        if (pm)
            h += 12;
    }
    const QTime t(h, mi, se);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

std::optional<QDateTime> parseDateTime(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    // The ISO form has its own pattern, as a "T" may join the two parts. Fractions of a second are
    // accepted and dropped.
    static const QRegularExpression isoDt(
        QStringLiteral("^(\\d{4}-\\d{1,2}-\\d{1,2})[T ](\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:\\.\\d+)?$"));
    if (auto m = isoDt.match(s); m.hasMatch()) {
        auto d = parseDate(m.captured(1));
        const QTime t(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).isEmpty() ? 0 : m.captured(4).toInt());
        if (!d || !t.isValid())
            return std::nullopt;
        return QDateTime(*d, t);
    }
    if (auto d = parseDate(s))
        return QDateTime(*d, QTime(0, 0));
    // A date, then a time: try each blank from the right as the split.
    for (int i = s.size() - 1; i > 0; --i) {
        if (!isBlank(s[i]))
            continue;
        auto t = parseTime(s.mid(i + 1));
        if (!t)
            continue;
        if (auto d = parseDate(s.left(i)))
            return QDateTime(*d, *t);
    }
    return std::nullopt;
}

QString formatCurrency(Currency amount)
{
    // Never a wrapped figure: an amount beyond money's range says so.
    if (amount.isOutOfRange())
        return QStringLiteral("Out of range");
    const Dec d = decFromCurrency(amount);
    // formatSection ignores the sign, so the body holds the bare amount and the parentheses below
    // are the only mark of a negative.
    QString body = formatSection(d, QStringLiteral("\"$\"#,##0.00"));
    // The sign is judged after rounding to the cents shown: -0.004 gives "$0.00" without
    // parentheses, and -12.345 gives "($12.35)".
    const Dec r = d.rounded(2);
    if (d.neg && !r.isZero())
        return u'(' + body + u')';
    return body;
}

QString outOfRangeMessage(const QString& figure, const QString& notDone)
{
    // The three texts go into one arg call, which replaces all places in a single pass; chained
    // calls would also replace a "%2" that came in with the figure. notDone continues the sentence
    // after "so".
    return QStringLiteral("%1 is out of range: money holds at most %2 either way, so %3.")
        .arg(figure, formatCurrency(Currency::max()), notDone);
}

// Writes the amount without grouping or trailing zeros and returns its length; no terminating zero
// is written. out must have kPlainAmountRoom characters. 123450 splits into 12 and 3450 and is
// written "12.345".
int writePlainAmount(std::int64_t tenThousandths, char* out)
{
    char* p = out;
    const bool negative = tenThousandths < 0;
    // The magnitude without overflow for the most negative count.
    const std::uint64_t mag =
        negative ? std::uint64_t(0) - std::uint64_t(tenThousandths) : std::uint64_t(tenThousandths);
    if (negative)
        *p++ = '-';
    p = std::to_chars(p, out + kPlainAmountRoom, mag / 10000).ptr;
    const unsigned frac = unsigned(mag % 10000);
    if (frac != 0) {
        const char digits[4] = {char('0' + frac / 1000), char('0' + frac / 100 % 10), char('0' + frac / 10 % 10),
                                char('0' + frac % 10)};
        int n = 4;
        // The fraction is not zero here, so the loop meets another digit before it could run past
        // the front.
        while (digits[n - 1] == '0')
            --n;
        *p++ = '.';
        for (int i = 0; i < n; ++i)
            *p++ = digits[i];
    }
    return int(p - out);
}

QString plainAmount(Currency amount)
{
    char text[kPlainAmountRoom];
    return QString::fromLatin1(text, writePlainAmount(amount.raw(), text));
}

// Shows up to 15 significant digits without trailing zeros, in plain form for exponents from -4 to
// 14 and with "E" beyond: 0.0001 stays as it is, 0.00001 is "1E-05".
QString generalNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0.0)
        return QStringLiteral("0");
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const int ePos = e.indexOf(u'e');
    QString mant = e.left(ePos);
    mant.remove(u'.');
    // The exponent is read after the rounding to 15 digits, so the choice of form fits the digits
    // shown: 999999999999999.9 rounds up to 1 with exponent 15 and is "1E+15".
    int exp = e.mid(ePos + 1).toInt();
    while (mant.size() > 1 && mant.endsWith(u'0'))
        mant.chop(1);
    QString out;
    if (exp >= 15 || exp < -4) {
        out = mant.left(1);
        if (mant.size() > 1)
            out += u'.' + mant.mid(1);
        out += u'E';
        out += exp < 0 ? u'-' : u'+';
        out += QStringLiteral("%1").arg(std::abs(exp), 2, 10, QChar(u'0'));
    } else if (exp < 0) {
        // Exponent -3 means two zeros after the point before the first digit: 0.0015 is "0." +
        // "00" + "15".
        out = QStringLiteral("0.") + QString(-exp - 1, u'0') + mant;
    } else if (mant.size() <= exp + 1) {
        // The digits end before the point, so zeros fill up to it: 1500 has "15" and exponent 3,
        // and gets 4 - 2 = 2 zeros.
        out = mant + QString(exp + 1 - mant.size(), u'0');
    } else {
        out = mant.left(exp + 1) + u'.' + mant.mid(exp + 1);
    }
    if (value < 0)
        out.prepend(u'-');
    return out;
}

// Currency passes through unchanged, a missing value gives nothing, and the rest is rounded to
// four decimals by decToCurrency. Nothing is also the answer for an amount beyond its range.
std::optional<Currency> toCurrency(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<Currency>())
        return value.value<Currency>();
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString)
        return parseCurrency(value.toString());
    if (auto d = variantToDec(value))
        return decToCurrency(*d);
    return std::nullopt;
}

// A missing value shows as an empty text under each format, the yes/no ones included. A value that
// can't be read as the date or number the format asks for is shown in its general form, so the
// input stays visible.
QString format(const QVariant& value, const QString& fmt)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (fmt.isEmpty())
        return generalForm(value);

    const QString name = fmt.trimmed();
    // Names are compared whole, without case or outer blanks. They must be tested before
    // isDatePattern, which would take "Fixed" or "Yes/No" for date patterns because of their "d"
    // and "y".
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };

    auto asDate = [&](const QString& pattern, bool general = false) -> QString {
        auto dt = variantToDateTime(value);
        if (!dt || !dt->isValid())
            return generalForm(value);
        return general ? generalDate(*dt) : formatDatePattern(*dt, pattern);
    };
    auto asNumber = [&](auto&& fn) -> QString {
        auto d = variantToDec(value);
        if (!d)
            return generalForm(value);
        return fn(*d);
    };

    if (is("General Date"))
        return asDate(QString(), true);
    if (is("Long Date"))
        return asDate(QStringLiteral("dddd, mmmm d, yyyy"));
    if (is("Medium Date"))
        return asDate(QStringLiteral("dd-mmm-yy"));
    if (is("Short Date"))
        return asDate(QStringLiteral("m/d/yyyy"));
    if (is("Long Time"))
        return asDate(QStringLiteral("h:nn:ss AM/PM"));
    if (is("Medium Time"))
        return asDate(QStringLiteral("hh:nn AM/PM"));
    if (is("Short Time"))
        return asDate(QStringLiteral("hh:nn"));
    if (is("Currency"))
        return asNumber([](const Dec& d) {
            auto c = decToCurrency(d);
            // An amount too large for money is still shown in full from its digits. The second
            // section of that pattern gives negatives the same parentheses formatCurrency uses.
            return c ? formatCurrency(*c) : formatNumberPattern(d, QStringLiteral("\"$\"#,##0.00;(\"$\"#,##0.00)"));
        });
    if (is("General Number"))
        return asNumber([](const Dec& d) { return generalNumber(decToDouble(d)); });
    if (is("Fixed"))
        return asNumber([](const Dec& d) { return formatNumberPattern(d, QStringLiteral("0.00")); });
    if (is("Standard"))
        return asNumber([](const Dec& d) { return formatNumberPattern(d, QStringLiteral("#,##0.00")); });
    if (is("Percent"))
        return asNumber([](const Dec& d) { return formatNumberPattern(d, QStringLiteral("0.00%")); });
    // Any value but zero is the positive word, so -1, 1 and 0.5 all show "Yes". A text that is no
    // number comes back as it is.
    if (is("Yes/No"))
        return asNumber([](const Dec& d) { return d.isZero() ? QStringLiteral("No") : QStringLiteral("Yes"); });
    if (is("True/False"))
        return asNumber([](const Dec& d) { return d.isZero() ? QStringLiteral("False") : QStringLiteral("True"); });
    if (is("On/Off"))
        return asNumber([](const Dec& d) { return d.isZero() ? QStringLiteral("Off") : QStringLiteral("On"); });

    if (isDatePattern(fmt))
        return asDate(fmt);
    return asNumber([&](const Dec& d) { return formatNumberPattern(d, fmt); });
}

} // namespace vh::text
