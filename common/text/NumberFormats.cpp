/*
 * Turns numbers, money, dates and other stored values into the text shown for them. format picks a
 * route from the format's name or pattern; the numeric routes first bring the value to a Dec, a
 * sign with decimal digits and a scale, so that rounding and layout work on written digits and not
 * on a double. formatNumberPattern then picks a section by sign, and formatSection lays the digits
 * out on its placeholders. A value that cannot be read as the number or date its format asks for
 * falls back to generalForm. decToCurrency and toCurrency lead the other way, from a value to
 * money.
 */
#include "common/text/TextParts.h"
#include "common/text/ExactNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

// Numbers shown: the named formats, number patterns, money, the general form; and format(), which shows any value.
namespace vh::text {

namespace detail {

// raw counts ten-thousandths, so its digits at scale 4 are the amount exactly: $12.50 is 125000 at
// scale 4, with no double in between.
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

// Reads the digits off the double's scientific form: 1234.5 prints as 1.23450000000000e+03, so the
// digits are 123450000000000 and the scale is 14 - 3 = 11. Stopping at 15 digits removes binary
// noise before any later rounding, so 0.1 + 0.2 counts as 0.3. Zero, NaN and the infinities all
// give a default Dec, and a caller cannot tell them apart afterwards.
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
    // An exponent above 14 makes the scale negative, meaning zeros to the right of the digits:
    // 1e20 gets 14 - 20 = -6.
    d.scale = 14 - exp;
    d.normalise();
    return d;
}

Dec decFromInt(qlonglong v)
{
    Dec d;
    d.neg = v < 0;
    // Negating in unsigned arithmetic also gives the right magnitude for the lowest 64-bit value,
    // where -v would overflow.
    unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    d.digits = QString::number(a);
    d.normalise();
    return d;
}

// Writes the number as digits and an exponent, such as "-125e-1" for -12.5, and lets Qt read it,
// so the value is rounded once. Beyond a double's range the result is infinite, which parseNumber
// and parseExactNumber test for.
double decToDouble(const Dec& d)
{
    if (d.digits.isEmpty())
        return 0.0;
    const QString s = (d.neg ? QStringLiteral("-") : QString()) + d.digits + QStringLiteral("e") + QString::number(-d.scale);
    return s.toDouble();
}

// Rounds to the four decimals money holds and takes the remaining digits as the raw count. A count
// that does not fit gives nullopt instead of a wrapped amount.
std::optional<Currency> decToCurrency(const Dec& d)
{
    const Dec r = d.rounded(4);
    // The largest 64-bit count, 9223372036854775807, has 19 digits, so anything longer cannot fit.
    if (r.digits.size() > 19)
        return std::nullopt;
    bool ok = false;
    // Empty digits stand for zero and leave ok false, which is why the next test asks for digits
    // as well.
    const qulonglong a = r.digits.isEmpty() ? 0 : r.digits.toULongLong(&ok);
    if (!r.digits.isEmpty() && !ok)
        return std::nullopt;
    // One limit serves both signs: the lowest 64-bit count is refused too, and in return -raw
    // cannot overflow.
    if (a > qulonglong(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    const std::int64_t raw = std::int64_t(a);
    return Currency::fromRaw(r.neg ? -raw : raw);
}

// A comma goes in wherever the number of digits still to come is a multiple of three: 1234567 gets
// one before index 1 (six left) and one before index 4 (three left), giving 1,234,567. It expects
// bare digits, with no sign or point.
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

// Cuts a format at its semicolons, except those quoted or escaped. Quotes and backslashes stay in
// the sections because tokenizeNumber needs them to tell literals from placeholders. There is at
// least one section even for an empty format, so callers may use the first without a check.
QStringList splitSections(const QString& fmt)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == u'"')
            quoted = !quoted;
        // The pair is copied whole, so an escaped semicolon does not split and an escaped quote
        // does not open a quoted run.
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

// Breaks one section into placeholders, marks and literals. An unclosed quote runs to the end of
// the section, and a character with no meaning of its own stands for itself.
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
            // Only the first point divides the whole part from the decimals; a later one fails
            // this branch's test and becomes a literal.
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
    // Without a point the whole section belongs to the whole-number part, and no decimals are
    // asked for.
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
    // A comma before the first or after the last whole-number placeholder has no effect: "#,##0"
    // groups, "0," does not.
    for (int i = 0; i < intEnd; ++i)
        if (toks[i].kind == Tok::Comma && firstPh >= 0 && i > firstPh && i < lastPh)
            grouping = true;

    if (percent) {
        // Taking two off the scale multiplies by 100, and it has to come before the rounding:
        // 0.125 becomes 12.5, which "0.00%" shows as 12.50%.
        d.scale -= 2;
        d.normalise();
    }
    // The sign is the caller's business: formatNumberPattern adds a minus or uses a negative
    // section, and formatCurrency adds parentheses.
    d.neg = false;
    const Dec r = d.rounded(fracCount);
    const QString I = r.intPart();
    const QString F = r.fracPart();

    QString out;
    // Whole-number part.
    if (grouping) {
        // Counts the placeholders from the first "0" rightwards, the least number of digits to
        // show. "#,##0" needs one, "0,000" needs four, so 5 is padded to 0005 and then grouped as
        // 0,005.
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
        // The grouped figure goes in as one piece at the first placeholder, so a literal written
        // between placeholders lands after it and not among its digits.
        for (int i = 0; i < intEnd; ++i) {
            if (i == firstPh)
                out += grouped;
            else if (toks[i].kind == Tok::Lit)
                out += toks[i].text;
            else if (toks[i].kind == Tok::Percent)
                out += u'%';
        }
    } else {
        int j = 0;
        for (int i = 0; i < intEnd; ++i) {
            const Token& t = toks[i];
            if (isPlaceholder(t)) {
                // Digits are matched to placeholders from the right. With "000" and 12, the first
                // placeholder finds no digit and writes 0, then 1 and 2 follow, giving 012. Digits
                // beyond the placeholders come out ahead of the first one, so 12345 in "00" is
                // still 12345.
                const int fromRight = intPh - 1 - j;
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
        // A section with no whole-number placeholder still shows the whole part, after its
        // literals: 12.5 in ".00" is 12.50.
        if (intPh == 0)
            out += I;
    }
    // Fraction part.
    if (pointAt >= 0) {
        out += u'.';
        // Trailing "#" positions drop their zeros.
        QList<int> phIdx;
        for (int i = pointAt + 1; i < toks.size(); ++i)
            if (isPlaceholder(toks[i]))
                phIdx << i;
        // The count runs back from the end and stops at a "0" placeholder or a nonzero digit: 1.5
        // in "0.0##" has decimals 500 and keeps one, giving 1.5. Decimals are indexed by
        // placeholder, so the rounding above has to leave one digit for each.
        int keep = phIdx.size();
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

// Sections go in the order positive, negative, zero; a missing or empty one falls back to the
// first. A negative section writes its own sign, so -5 in "0.00;(0.00)" is (5.00), while in plain
// "0.00" it gets a minus in front. In the same format -0.004 shows as 0.00, without one.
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

// Gives the number behind a value, or nullopt when it has none. Currency is a registered type with
// no case of its own in the switch, so it is tested first. True counts as -1, and therefore takes
// the negative section of a pattern such as "0;0". Dates count as their serial number, and text
// has to be a number from end to end.
std::optional<Dec> variantToDec(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<Currency>())
        return decFromCurrency(v.value<Currency>());
    switch (v.typeId()) {
    case QMetaType::Bool:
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
    while (!F.isEmpty() && F.endsWith(u'0'))
        F.chop(1);
    if (I.isEmpty())
        I = QStringLiteral("0");
    QString s = F.isEmpty() ? I : I + u'.' + F;
    // The sign is dropped for zero, so "-0" is not shown.
    if (d.neg && !d.isZero())
        s.prepend(u'-');
    return s;
}

// The form used when no format is given or the value does not fit the one given. Text comes back
// untouched, so "007" keeps its zeros, and money is written from its exact digits and not through
// a double.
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

} // namespace detail

using namespace detail;

// formatSection ignores the sign, so the parentheses are added here. They depend on the amount as
// rounded to cents: -$5 gives ($5.00), but -$0.004 gives $0.00.
QString formatCurrency(Currency amount)
{
    // Never a wrapped figure: an amount beyond money's range says so.
    if (amount.isOutOfRange())
        return QStringLiteral("Out of range");
    const Dec d = decFromCurrency(amount);
    QString body = formatSection(d, QStringLiteral("\"$\"#,##0.00"));
    const Dec r = d.rounded(2);
    if (d.neg && !r.isZero())
        return u'(' + body + u')';
    return body;
}

QString outOfRangeMessage(const QString& figure, const QString& notDone)
{
    // The three texts go in with a single arg call, so a "%2" inside figure would not be filled in
    // by mistake.
    return QStringLiteral("%1 is out of range: money holds at most %2 either way, so %3.")
        .arg(figure, formatCurrency(Currency::max()), notDone);
}

// Writes the shortest exact form: -12500 has whole part 1 and fraction 2500, which gives -1.25.
// out must have room for kPlainAmountRoom characters; no closing zero is written, so the caller
// has to use the returned length.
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
        // The fraction is not zero here, so the loop meets a nonzero digit before it runs off the
        // front.
        int n = 4;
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

// Shows up to 15 significant digits, plainly from 0.0001 up to below 1E+15 and with an exponent
// outside that. Thus 1200 keeps its zeros, 0.00001 becomes 1E-05 and 0.1 + 0.2 becomes 0.3.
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
    // The exponent is taken after rounding to 15 digits, so 999999999999999.9 already counts as
    // 1E+15.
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
        out = QStringLiteral("0.") + QString(-exp - 1, u'0') + mant;
    } else if (mant.size() <= exp + 1) {
        out = mant + QString(exp + 1 - mant.size(), u'0');
    } else {
        out = mant.left(exp + 1) + u'.' + mant.mid(exp + 1);
    }
    if (value < 0)
        out.prepend(u'-');
    return out;
}

// Money passes through unchanged, text is read as typed money, and other values go by variantToDec
// and are rounded to four decimals. nullopt covers null values, values that are not numbers and
// amounts that do not fit.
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

// Names are compared before patterns are considered, since a name like "Fixed" would otherwise be
// read letter by letter. What is not a name is a date pattern if isDatePattern says so, and a
// number pattern if not.
QString format(const QVariant& value, const QString& fmt)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (fmt.isEmpty())
        return generalForm(value);

    // Only the name test uses the trimmed text; a number pattern keeps its blanks, which print as
    // literals.
    const QString name = fmt.trimmed();
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };

    auto asDate = [&](const QString& pattern, bool general = false) -> QString {
        auto dt = variantToDateTime(value);
        if (!dt || !dt->isValid())
            return generalForm(value);
        return general ? generalDate(*dt) : formatDatePattern(*dt, pattern);
    };
    // Text that is not a number comes out as it stands, so "n/a" in a money column still shows
    // "n/a".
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
            // A value too large for Currency, such as 1e20, gets the same look from the
            // two-section pattern.
            auto c = decToCurrency(d);
            return c ? formatCurrency(*c) : formatNumberPattern(d, QStringLiteral("\"$\"#,##0.00;(\"$\"#,##0.00)"));
        });
    // Unlike the empty format, this goes through a double: money is limited to 15 digits and True
    // shows as -1.
    if (is("General Number"))
        return asNumber([](const Dec& d) { return generalNumber(decToDouble(d)); });
    if (is("Fixed"))
        return asNumber([](const Dec& d) { return formatNumberPattern(d, QStringLiteral("0.00")); });
    if (is("Standard"))
        return asNumber([](const Dec& d) { return formatNumberPattern(d, QStringLiteral("#,##0.00")); });
    if (is("Percent"))
        return asNumber([](const Dec& d) { return formatNumberPattern(d, QStringLiteral("0.00%")); });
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
