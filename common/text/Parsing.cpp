/*
 * Reads typed text into numbers, money, dates and times. readNumber is strict and needs the whole
 * text to be a number, while leadingNumber takes as much as it can from the front; val and
 * leadingDecimal build on the second. Both keep the decimal digits as written, so money and
 * Decimal results do not pass through a double. parseDateTime builds on parseDate and parseTime.
 * Failure is nullopt throughout, except that val answers 0.
 */
#include "common/text/TextParts.h"
#include "common/text/ExactNumber.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

// Typed text read: numbers, money and dates.
namespace vh::text {

namespace detail {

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
        auto r = readNumber(inner);
        // Parentheses around zero do not make it negative: "(0)" is plain zero.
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
    // Two rounds let the sign and the dollar come in either order, each once: "-$5" and "$-5" both
    // read as -5. In "--5" the second minus is left standing, and the text is refused for want of
    // a digit there.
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
        // isDigit also accepts the digits of other scripts; the limit of 128 keeps to 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            intDigits.append(c);
            any = true;
            lastWasDigit = true;
        } else if (c == u',' && lastWasDigit && i + 1 < n && s[i + 1].isDigit()) {
            // A comma passes only between digits, but the size of the groups is not checked, so
            // "12,34" reads as 1234.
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
    if (!any)
        return std::nullopt;
    int exp = 0;
    // "d" marks an exponent just as "e" does.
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
        // Four digits at most keep the exponent far from overflowing an int; a longer one makes
        // the whole text unreadable.
        if (ed.isEmpty() || ed.size() > 4)
            return std::nullopt;
        exp = eneg ? -ed.toInt() : ed.toInt();
    }
    // Anything left over refuses the text, so "12 kg" is not a number here, though val reads it as
    // 12.
    if (i != n)
        return std::nullopt;
    d.digits = intDigits + fracDigits;
    // The exponent moves the point: "1.25e3" has digits 125 and scale 2 - 3 = -1, which is 1250.
    d.scale = int(fracDigits.size()) - exp;
    d.normalise();
    if (d.isZero())
        d.neg = false;
    return d;
}

// Gives 1 to 12, or 0 for no month, which callers must test for. Full names, three-letter forms
// and "Sept" match in any letter case; other shortenings do not.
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

// Accepts the full name or its first three letters, so "Tue" passes and "Tues" does not.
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
    // The rule goes by the digits typed and not by the value: "29" is 2029 and "30" is 1930, while
    // "0029" falls through to the range test and is refused.
    if (y.size() <= 2)
        return v < 30 ? 2000 + v : 1900 + v;
    if (v < 100 || v > 9999)
        return std::nullopt;
    return v;
}

// QDate knows the calendar, so February 30 or month 13 ends here as nullopt.
std::optional<QDate> makeDate(int y, int m, int d)
{
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// What val reads of a text: the blanks dropped, either a "&H"/"&O" whole number
// (radix) or the text of a sign, digits, a point, digits and an exponent as far
// as they go (number; empty when no digit starts the text).
struct LeadingNumber {
    std::optional<qulonglong> radix;
    QString number;
};

// Blanks are dropped everywhere first, so "1 234 kg" gives "1234". The result is text and not a
// value, which lets val make a double and leadingDecimal an exact number from the same reading.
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
                // 99 is above either base, so a character that is no digit ends the run; with base
                // 8 an 8 or 9 ends it too.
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
            // radix is set even when no digit follows or the number does not fit in 64 bits; both
            // count as 0.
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
        // The exponent is read ahead and added only if it has digits, so "12east" still gives
        // "12". It is written with "e" even when typed with "d", for the later reading as a
        // double.
        int j = i + 1;
        QString ex = QStringLiteral("e");
        if (j < n && (s[j] == u'-' || s[j] == u'+'))
            ex.append(s[j++]);
        bool expDigits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            ex.append(s[j++]);
            expDigits = true;
        }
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
    const Dec r = d.scale > 18 ? d.rounded(18) : d;
    // 37 digits stay below 10^37, well within a 128-bit integer, so the loop below cannot
    // overflow.
    if (r.digits.size() > 37)
        return std::nullopt;
    __int128 units = 0;
    for (QChar c : r.digits)
        units = units * 10 + (c.unicode() - '0');
    return Decimal::of(r.neg ? -units : units, r.scale);
}

} // namespace detail

using namespace detail;

// Never fails: text without a leading number gives 0, and so does a number too large for a double,
// such as "1e999". "&HFF" gives 255.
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

// Reads the same part of the text as val but exactly. No number gives zero, while one too long for
// a Decimal, or with an exponent of more than four digits, gives nullopt where val may still give
// a value.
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

// False also for a well-formed number beyond a double's range, since parseNumber refuses it.
bool isNumeric(const QString& text) { return parseNumber(text).has_value(); }

// The same number written without trailing decimal zeros (1.50 as 1.5).
Dec withoutTrailingZeros(Dec d)
{
    // Stops at scale 0, so the zeros of a whole number such as 100 stay.
    while (d.scale > 0 && d.digits.endsWith(u'0')) {
        d.digits.chop(1);
        --d.scale;
    }
    // Zero gets one single form, so that comparing digits, scale and sign works for it as well.
    if (d.isZero()) {
        d.digits.clear();
        d.scale = 0;
        d.neg = false;
    }
    return d;
}

std::optional<ExactNumber> parseExactNumber(const QString& text)
{
    const auto read = readNumber(text);
    if (!read)
        return std::nullopt;
    const Dec d = withoutTrailingZeros(*read);
    ExactNumber n;
    n.value = decToDouble(d);
    n.decimals = d.scale;
    // An infinite value leaves exactAsDouble false.
    if (std::isfinite(n.value)) {
        // The double's shortest form reads back as the number it is nearest to.
        const auto back = readNumber(QString::number(n.value, 'g', QLocale::FloatingPointShortest));
        if (back) {
            const Dec b = withoutTrailingZeros(*back);
            // Both sides have lost their trailing zeros, so "1.50" matches the 1.5 read back.
            // Twenty nines come back as 1e+20, whose digits differ, and fail.
            n.exactAsDouble = b.neg == d.neg && b.digits == d.digits && b.scale == d.scale;
        }
    }
    if (d.scale == 0 && d.digits.size() <= 19) {
        bool ok = true;
        const qulonglong a = d.digits.isEmpty() ? 0 : d.digits.toULongLong(&ok);
        // The negative side reaches one further, so -9223372036854775808 still counts as whole
        // while its positive twin does not.
        const qulonglong most = qulonglong(std::numeric_limits<qint64>::max()) + (d.neg ? 1 : 0);
        if (ok && a <= most)
            n.whole = d.neg ? qint64(0ULL - a) : qint64(a);
    }
    return n;
}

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

// Money is taken from the typed digits, so "0.1" is exactly 1000 ten-thousandths. Decimals past
// the fourth are rounded, and an amount that does not fit gives nullopt.
std::optional<Currency> parseCurrency(const QString& text)
{
    const auto d = readNumber(text);
    if (!d)
        return std::nullopt;
    return decToCurrency(*d);
}

// Tries four shapes in turn: year first, month first with "/" or "-", month in words, and day then
// month name. The first shape that matches decides: "13/5/2024" has the month-first shape, so it
// is refused for month 13 and not retried as day first.
std::optional<QDate> parseDate(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    // The second separator has to repeat the first, so "3/5-2024" does not match.
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})(?:\\2(\\d{1,4}))?$"));
    static const QRegularExpression words(
        QStringLiteral("^(?:([A-Za-z]+),?\\s+)?([A-Za-z]+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{1,4})$"));
    static const QRegularExpression medium(QStringLiteral("^(\\d{1,2})[- ]([A-Za-z]+)[- ](\\d{1,4})$"));
    if (auto m = iso.match(s); m.hasMatch())
        return makeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (auto m = us.match(s); m.hasMatch()) {
        // A date without a year falls in the current one, so "2/29" is valid only in a leap year.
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
        // The weekday must be a day's name but is not compared with the date.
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

std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2}))?\\s*(?:([AaPp])\\.?[Mm]?\\.?)?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const bool hasMin = !m.captured(2).isEmpty();
    const bool hasAmPm = !m.captured(4).isEmpty();
    // A bare number is no time: "5" is refused, while "5:00" and "5p" pass.
    if (!hasMin && !hasAmPm)
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int mi = hasMin ? m.captured(2).toInt() : 0;
    const int se = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (hasAmPm) {
        if (h > 12)
            return std::nullopt;
        const bool pm = m.captured(4).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
        // Twelve becomes 0 before the afternoon's 12 is added, so 12 AM is 0:00 and 12 PM is
        // 12:00.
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

// Accepts a date with or without a time; a time alone gives nullopt.
std::optional<QDateTime> parseDateTime(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    static const QRegularExpression isoDt(
        QStringLiteral("^(\\d{4}-\\d{1,2}-\\d{1,2})[T ](\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:\\.\\d+)?$"));
    // A match here is final, and fractions of a second are dropped.
    if (auto m = isoDt.match(s); m.hasMatch()) {
        auto d = parseDate(m.captured(1));
        const QTime t(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).isEmpty() ? 0 : m.captured(4).toInt());
        if (!d || !t.isValid())
            return std::nullopt;
        return QDateTime(*d, t);
    }
    // This comes before any splitting because a date can hold blanks itself, as "March 5, 2024"
    // does; it then means midnight.
    if (auto d = parseDate(s))
        return QDateTime(*d, QTime(0, 0));
    // A date, then a time: try each blank from the right as the split.
    for (int i = s.size() - 1; i > 0; --i) {
        if (!isBlank(s[i]))
            continue;
        // In "3/5/2024 2:30 PM" the last blank leaves "PM", which is no time, so the search moves
        // left and finds "2:30 PM" with a date before it.
        auto t = parseTime(s.mid(i + 1));
        if (!t)
            continue;
        if (auto d = parseDate(s.left(i)))
            return QDateTime(*d, *t);
    }
    return std::nullopt;
}

} // namespace vh::text
