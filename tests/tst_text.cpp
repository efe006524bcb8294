/*
 * Qt Test cases that pin down how text is read as numbers, money, dates and employee keys, and how
 * such values are written back as text. A slot ending in _data fills a table of named rows, and Qt
 * Test then runs the slot of the same name once per row, where QFETCH takes the columns by name.
 * Several cases put one row through more than one route, such as a double and an exact reading, so
 * the routes cannot drift apart. Money is mostly compared as its raw count of ten-thousandths,
 * which keeps doubles out of the comparison. The state shared by the cases is the default locale,
 * set before the first of them runs.
 */
#include "common/text/ExactNumber.h"
#include "common/text/KeyDisplay.h"
#include "common/text/Rounding.h"
#include "common/text/Text.h"

#include <QtTest>

#include <limits>

using namespace vh;
using namespace vh::text;

// Lets an optional be a column type of a test table. The parseCurrency table uses an empty one for
// text that has to be refused. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {
// Takes ten-thousandths, not dollars: cur(12345000) is $1,234.50. The variant holds a Currency
// rather than an integer, so format() and toCurrency() can tell money from a plain number.
QVariant cur(std::int64_t raw) { return QVariant::fromValue(Currency::fromRaw(raw)); }

// Spells the decimal out, units 325 with scale 2 becoming "325e-2", and has Qt convert that text,
// so rounding to binary happens once. The units pass through 64 bits, which limits this to figures
// as small as those in the tables using it. An empty optional gives NaN, which equals no expected
// value here.
double asDouble(const std::optional<Decimal>& d)
{
    return d ? QString("%1e-%2").arg(QString::number(qlonglong(d->units())), QString::number(d->scale())).toDouble()
             : qQNaN();
}

// Writes out a 128-bit integer, for which std::to_string has no overload, by peeling digits off
// the right and putting each in front.
std::string unitsText(__int128 units)
{
    // The loop below yields no digit at all for zero.
    if (units == 0)
        return "0";
    const bool negative = units < 0;
    // Negation is done on the unsigned type because the smallest __int128 has no positive
    // counterpart, and negating it as a signed value would overflow.
    unsigned __int128 u = negative ? -static_cast<unsigned __int128>(units) : units;
    std::string s;
    for (; u; u /= 10)
        s.insert(s.begin(), char('0' + int(u % 10)));
    return negative ? '-' + s : s;
}
} // namespace

// Qt Test finds the private slots through the class's meta-object, so a new case only has to be
// declared here as one. A helper that is not a test must stay out of this section, or it would be
// run as a case.
class TestText : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot of this name once, before all the others. German swaps the roles of
    // comma and point and has its own month names, so code that consulted the default locale would
    // miss expectations such as "$1,234.50" or "March 5, 2024".
    void initTestCase()
    {
        // The program's formats do not follow the machine's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // A lenient reading: blanks are skipped even between digits, the first character that cannot
    // continue the number ends it, and text without a leading number counts as zero.
    void valReadsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("trailing letters") << "12abc" << 12.0;
        QTest::newRow("dollar first") << "$12.50" << 0.0;
        QTest::newRow("decimals") << "3.25" << 3.25;
        QTest::newRow("negative") << "-7.5kg" << -7.5;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("blanks inside") << " 1 2 3 " << 123.0;
        // The comma ends the number here, whereas parseNumber takes it as grouping and reads
        // 1234.5 from "1,234.5".
        QTest::newRow("stops at comma") << "1,234" << 1.0;
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "-3.5e2x" << -350.0;
        // An exponent counts only with digits behind it; otherwise the number ends before the
        // letter.
        QTest::newRow("e without digits") << "5e" << 5.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "7." << 7.0;
        QTest::newRow("letters only") << "abc" << 0.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("parentheses") << "(5)" << 0.0;
    }
    // leadingDecimal has to return a zero, not an empty optional, for text such as "abc", since
    // asDouble would turn an empty one into NaN. QCOMPARE allows doubles a tiny relative
    // difference, so this checks the number rather than its last bit.
    void valReadsTheLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(val(text), expected);
        // The exact reading reads the same number.
        QCOMPARE(asDouble(leadingDecimal(text)), expected);
    }

    // Unlike val, these functions need the whole text to be a number: "12abc" is refused here but
    // reads as 12 there. Dollar sign, grouping commas and accounting parentheses are accepted.
    void isNumericAndParseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("integer") << "42" << true << 42.0;
        QTest::newRow("blanks around") << "  42  " << true << 42.0;
        QTest::newRow("decimal") << "-0.25" << true << -0.25;
        QTest::newRow("grouped") << "1,234.5" << true << 1234.5;
        QTest::newRow("currency") << "$1,234.50" << true << 1234.5;
        QTest::newRow("paren currency") << "($3.20)" << true << -3.2;
        QTest::newRow("minus dollar") << "-$3.20" << true << -3.2;
        QTest::newRow("dollar minus") << "$-3.20" << true << -3.2;
        QTest::newRow("exponent") << "1.5E3" << true << 1500.0;
        QTest::newRow("point only") << "." << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("dollar only") << "$" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("comma first") << ",5" << false << 0.0;
        // Commas are dropped without checking that they part groups of three, so this is fifteen
        // and not one and a half.
        QTest::newRow("comma decimal") << "1,5" << true << 15.0;
        // The parentheses already stand for the minus, so a second sign inside makes the text
        // invalid.
        QTest::newRow("sign in parentheses") << "(-5)" << false << 0.0;
        QTest::newRow("unclosed parenthesis") << "(5" << false << 0.0;
    }
    // The three functions must agree on which texts are numbers: a text isNumeric accepts has to
    // give a value from both parsers, and a text it rejects has to give none.
    void isNumericAndParseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QCOMPARE(isNumeric(text), numeric);
        auto v = parseNumber(text);
        QCOMPARE(v.has_value(), numeric);
        if (v)
            QCOMPARE(*v, value);
        const auto d = parseDecimal(text);
        QCOMPARE(d.has_value(), numeric);
        if (d)
            QCOMPARE(asDouble(d), value);
    }

    // Readings for exact arithmetic keep digits a double loses, round only past
    // the eighteenth decimal, and refuse what they cannot hold.
    void exactReadingsKeepEveryDigit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole"); // parseDecimal, else leadingDecimal
        QTest::addColumn<QString>("expected"); // units/scale, or "none"
        // Nineteen significant digits are more than a double can carry, which is at most about
        // seventeen.
        QTest::newRow("beyond double") << "$12,345,678,901,234,567.89" << true << "1234567890123456789/2";
        QTest::newRow("leading beyond double") << "12345678901234567.89 h" << false << "1234567890123456789/2";
        QTest::newRow("eighteen decimals") << "0.123456789012345678" << true << "123456789012345678/18";
        // This is 5e-19, exactly half of the last decimal kept, so it goes away from zero to one
        // negative unit at scale 18.
        QTest::newRow("nineteenth rounds half away") << "-0.0000000000000000005" << true << "-1/18";
        // A positive exponent is worked into the units, 25 times 100, instead of leaving a
        // negative scale.
        QTest::newRow("exponent") << "2.5e3" << true << "2500/0";
        // Forty nines exceed the 128-bit units, whose limit is about 1.7e38, so the reading has to
        // be empty rather than wrapped.
        QTest::newRow("too many digits") << QString(40, u'9') << true << "none";
        QTest::newRow("leading, too many digits") << QString(40, u'9') + "x" << false << "none";
        // The result is 2^64 - 1: sixteen F digits are read as an unsigned figure, not as -1.
        QTest::newRow("leading hex") << "&HFFFFFFFFFFFFFFFF" << false << "18446744073709551615/0";
    }
    // Units and scale are compared as text, so a right value held at another scale, such as
    // 25000/1 for 2500/0, would fail.
    void exactReadingsKeepEveryDigit()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(QString, expected);
        const auto d = whole ? parseDecimal(text) : leadingDecimal(text);
        QCOMPARE(d ? QString::fromStdString(unitsText(d->units())) + u'/' + QString::number(d->scale()) : "none",
                 expected);
    }

    // How a typed number is held: whether its double reads back as the number
    // written, the whole number it is within 64 bits, its decimals.
    void exactNumberTellsHowItIsHeld_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "exact|whole|decimals", or "none"
        // A tenth has no exact binary form, but its double reads back as 0.1, and that is what the
        // first field reports.
        QTest::newRow("a tenth") << "0.1" << "yes|-|1";
        // Trailing zeros are not counted: 1,234.5000 has one decimal, not four.
        QTest::newRow("trailing zeros") << "$1,234.5000" << "yes|-|1";
        QTest::newRow("fifteen digits") << "999999999999999" << "yes|999999999999999|0";
        QTest::newRow("twenty nines") << QString(20, u'9') << "no|-|0";
        // Twice the digits of a short amount: nineteen in all, so the double cannot give the text
        // back, and the fraction leaves the whole part unset.
        QTest::newRow("money's largest") << "922337203685477.5807" << "no|-|4";
        QTest::newRow("64 bits' largest") << "9223372036854775807" << "no|9223372036854775807|0";
        // The value -2^63 is itself a double, yet the row expects "no", so the first field does
        // not merely ask whether the two values are equal.
        QTest::newRow("64 bits' smallest") << "-9223372036854775808" << "no|-9223372036854775808|0";
        QTest::newRow("past 64 bits") << "9223372036854775808" << "no|-|0";
        QTest::newRow("exponent") << "1e308" << "yes|-|0";
        // Still a number although its double would overflow, so the result is filled in and marked
        // inexact. Only text that is no number gives "none".
        QTest::newRow("beyond a double") << "1e309" << "no|-|0";
        // As a double this underflows to zero, but its decimals are still counted in full, far
        // beyond the eighteen that parseDecimal keeps.
        QTest::newRow("below a double") << "1e-400" << "no|-|400";
        // A negated zero comes out as plain whole 0, with no sign left over.
        QTest::newRow("minus zero") << "(0.00)" << "yes|0|0";
        QTest::newRow("letters") << "12a" << "none";
    }
    void exactNumberTellsHowItIsHeld()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto n = parseExactNumber(text);
        // Joining the three fields into one string lets a single comparison cover them and shows
        // them together when it fails. A dash stands for a number with no whole value within 64
        // bits.
        const QString got = n ? QStringList{n->exactAsDouble ? "yes" : "no", n->whole ? QString::number(*n->whole) : "-",
                                            QString::number(n->decimals)}
                                    .join(u'|')
                              : QStringLiteral("none");
        QCOMPARE(got, expected);
    }

    // Exact arithmetic rounds once, to cents, half away from zero, and refuses
    // results it cannot hold instead of wrapping around.
    void decimalArithmetic()
    {
        // A rate in percent: the checks below multiply by it and then shift the point two places
        // left, which divides by 100.
        const Decimal rate = *parseDecimal("1.45");
        // 590 dollars times 1.45 is 855.5, shifted to 8.555 dollars. That is 855.5 cents, and the
        // half goes up to 856.
        QCOMPARE(*Decimal::fromCurrency(Currency::fromUnits(590)).times(rate)->shifted(2)->toCents(),
                 Currency::fromCents(856)); // 8.555
        // The mirror case: 362.5 cents below zero becomes -363, where rounding half up would give
        // -362.
        QCOMPARE(*Decimal::fromCurrency(Currency::fromUnits(-250)).times(rate)->shifted(2)->toCents(),
                 Currency::fromCents(-363)); // -3.625
        // In doubles this sum is slightly more than 0.3; here it is exactly thirty cents.
        QCOMPARE(*parseDecimal("0.1")->plus(*parseDecimal("0.2"))->toCents(), Currency::fromCents(30));
        // Thirty nines fit the 128-bit units, but their square has about sixty digits, and the
        // amount in cents is far beyond 64 bits. Both operations must therefore return empty.
        const Decimal big = *parseDecimal(QString(30, u'9'));
        QVERIFY(!big.times(big));
        QVERIFY(!big.toCents());
        // A scale above the maximum is refused when the value is made, even for units as small as
        // 1.
        QVERIFY(!Decimal::of(1, Decimal::kMaxScale + 1));
    }

    // Every rounding of a figure is half away from zero: the cases are the ones
    // where the other modes part from it (half up takes -2.5 to -2, half to
    // even takes 2.5 to 2 and -0.5 to 0), either side of a half, and the ends
    // of the range. With a denominator of 100 the same quotient is money's
    // cents (Currency, Decimal); of 10000, a rate's product (mulRaw).
    void roundingHalfAwayFromZero_data()
    {
        // Numerator and denominator stay integers so that each half is exact; the row names give
        // the quotient meant.
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<qint64>("rounded");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("2.5: away, not even") << qint64(250) << qint64(100) << qint64(3);
        QTest::newRow("-2.5: away, not up") << qint64(-250) << qint64(100) << qint64(-3);
        QTest::newRow("3.5: even and away agree") << qint64(350) << qint64(100) << qint64(4);
        QTest::newRow("0.5") << qint64(50) << qint64(100) << qint64(1);
        QTest::newRow("-0.5: away, not up nor even") << qint64(-50) << qint64(100) << qint64(-1);
        QTest::newRow("1.49") << qint64(149) << qint64(100) << qint64(1);
        QTest::newRow("-1.49") << qint64(-149) << qint64(100) << qint64(-1);
        QTest::newRow("1.51") << qint64(151) << qint64(100) << qint64(2);
        QTest::newRow("-1.51") << qint64(-151) << qint64(100) << qint64(-2);
        QTest::newRow("whole") << qint64(-700) << qint64(100) << qint64(-7);
        QTest::newRow("zero") << qint64(0) << qint64(100) << qint64(0);
        QTest::newRow("half of 1/10000") << qint64(-5000) << qint64(10000) << qint64(-1);
        QTest::newRow("just below half of 1/10000") << qint64(4999) << qint64(10000) << qint64(0);
        QTest::newRow("odd denominator: 1/3") << qint64(1) << qint64(3) << qint64(0);
        QTest::newRow("odd denominator: 2/3") << qint64(2) << qint64(3) << qint64(1);
        QTest::newRow("odd denominator: -2/3") << qint64(-2) << qint64(3) << qint64(-1);
        // 100/60 is 1.67 and rounds to 2; the next row's 200/60 is 3.33 and rounds to 3.
        QTest::newRow("minutes: 1 of an hour in hundredths") << qint64(100) << qint64(60) << qint64(2);
        QTest::newRow("minutes: 2 of an hour in hundredths") << qint64(200) << qint64(60) << qint64(3);
        QTest::newRow("minutes: -1 of an hour in hundredths") << qint64(-100) << qint64(60) << qint64(-2);
        // Finding the half by doubling the remainder, or by adding half the denominator to the
        // numerator, would overflow 64 bits here. The quotient is just below one, so it rounds to
        // 1.
        QTest::newRow("half, denominator beyond half the range") << max - 1 << max << qint64(1);
        // The largest value ends in 5807, so dividing by 100 leaves 7 over and plain truncation is
        // already the answer.
        QTest::newRow("largest numerator: .07 left") << max << qint64(100) << max / 100;
        // Taking off 57 makes the numerator end in 5750. The quotient then ends in 57.50 and
        // rounds up to the same figure as the row above.
        QTest::newRow("a half near the largest") << max - 57 << qint64(100) << max / 100;
        // The same half on the negative side: the numerator ends in 5750 again, and the quotient
        // moves away from zero to min / 100.
        QTest::newRow("a half near the smallest") << min + 58 << qint64(100) << min / 100;
        QTest::newRow("smallest numerator: -.08 left") << min << qint64(100) << min / 100;
        // The smallest value cannot be negated in 64 bits, so code that took its absolute value
        // first would fail on this row.
        QTest::newRow("smallest over 2: no half left") << min << qint64(2) << min / 2;
    }
    // One row is checked through both integer widths and, where the denominator fits, through the
    // money types, so that a figure rounds alike whichever route it takes.
    void roundingHalfAwayFromZero()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(qint64, rounded);
        const qint64 max = std::numeric_limits<qint64>::max();
        QCOMPARE(rounding::quotientHalfAwayFromZero(numerator, denominator), rounded);
        QCOMPARE(qint64(rounding::quotientHalfAwayFromZero(__int128(numerator), __int128(denominator))), rounded);
        // Raw money counts ten-thousandths, so dividing it by 100 gives cents and the row's
        // quotient must equal the rounded cents.
        if (denominator == 100) {
            const Currency amount = Currency::fromRaw(numerator);
            QCOMPARE(amount.centsHalfAwayFromZero(), rounded);
            // Turning cents back into raw money multiplies by 100. Rows at the ends of the range
            // are left out of these two checks, which keeps that product within 64 bits.
            if (!amount.isOutOfRange() && rounded > -max / 100 && rounded < max / 100) {
                QCOMPARE(amount.roundedToCents().raw(), rounded * 100);
                QCOMPARE(Decimal::fromCurrency(amount).toCents()->raw(), rounded * 100);
            }
        }
        // mulRaw takes its rate in ten-thousandths too, so a rate of 1 divides the amount by
        // 10000: raw -5000 gives -0.5 and rounds to -1.
        if (denominator == 10000)
            QCOMPARE(Currency::fromRaw(numerator).mulRaw(1).raw(), rounded);
    }
    // Beyond 64 bits: the exact rounding of an amount times a rate to cents.
    void roundingHalfAwayFromZeroBeyond64Bits()
    {
        // The cast comes before the multiplication because 10^36 does not fit the 64-bit type of
        // the two factors.
        const __int128 tenTo36 = __int128(1000000000000000000) * 1000000000000000000;
        // The quotient is 100.5, then -100.5, then a single unit short of 100.5, which has to stay
        // at 100.
        QVERIFY(rounding::quotientHalfAwayFromZero(tenTo36 * 100 + tenTo36 / 2, tenTo36) == 101);
        QVERIFY(rounding::quotientHalfAwayFromZero(-(tenTo36 * 100 + tenTo36 / 2), tenTo36) == -101);
        QVERIFY(rounding::quotientHalfAwayFromZero(tenTo36 * 100 + tenTo36 / 2 - 1, tenTo36) == 100);
        // 0.005 with 38 decimals is half a cent.
        QCOMPARE(*Decimal::of(tenTo36 / 2, 38)->toCents(), Currency::fromCents(1));
        QCOMPARE(*Decimal::of(-(tenTo36 / 2), 38)->toCents(), Currency::fromCents(-1));
        // One unit in the 38th decimal below half a cent. Rounding to four decimals first would
        // make it 0.0050 and then a full cent, so a result of zero shows that rounding happens
        // once.
        QCOMPARE(*Decimal::of(tenTo36 / 2 - 1, 38)->toCents(), Currency());
    }

    // The raw column counts ten-thousandths, so "12.5" is 125000. An empty optional marks text
    // that must be refused.
    void parseCurrencyKeepsFourDecimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("raw");
        using R = std::optional<qint64>;
        QTest::newRow("empty fails") << "" << R();
        QTest::newRow("letters fail") << "abc" << R();
        QTest::newRow("plain") << "12.5" << R(125000);
        QTest::newRow("integer") << "-7" << R(-70000);
        QTest::newRow("currency format") << "$1,234.50" << R(12345000);
        QTest::newRow("negative in parentheses") << "($3.20)" << R(-32000);
        QTest::newRow("negative with minus") << "-$3.20" << R(-32000);
        QTest::newRow("four decimals") << "0.1234" << R(1234);
        // 0.12345 is 1234.5 ten-thousandths, an exact half, and becomes 1235.
        QTest::newRow("fifth decimal rounds up") << "0.12345" << R(1235);
        QTest::newRow("fifth decimal rounds away from zero") << "-0.12345" << R(-1235);
        QTest::newRow("fifth decimal down") << "0.12344" << R(1234);
        QTest::newRow("zero in parentheses") << "($0.00)" << R(0);
        QTest::newRow("exponent") << "1.5e2" << R(1500000);
        // The raw count is the largest 64-bit integer; the next row adds one ten-thousandth and
        // must be refused, not clamped.
        QTest::newRow("largest") << "922337203685477.5807" << R(std::numeric_limits<qint64>::max());
        QTest::newRow("overflow") << "922337203685477.5808" << R();
        QTest::newRow("huge exponent") << "1e300" << R();
        QTest::newRow("exact where double is not") << "0.3" << R(3000);
    }
    // Presence is compared first, so the expected optional is read only when it holds a value.
    void parseCurrencyKeepsFourDecimals()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, raw);
        auto c = parseCurrency(text);
        QCOMPARE(c.has_value(), raw.has_value());
        if (c)
            QCOMPARE(c->raw(), *raw);
    }

    // Amounts are rounded to cents before sign and grouping are chosen. A raw 50 is half a cent
    // and is shown as one cent.
    void formatCurrencyShowsParenthesesForNegatives_data()
    {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "$0.00";
        QTest::newRow("thousands") << qint64(12345000) << "$1,234.50";
        QTest::newRow("millions") << qint64(12345678900000) << "$1,234,567,890.00";
        QTest::newRow("negative") << qint64(-50000) << "($5.00)";
        QTest::newRow("half cent rounds up") << qint64(50) << "$0.01";
        QTest::newRow("half cent rounds away") << qint64(-50) << "($0.01)";
        // This rounds to zero, so no parentheses may appear around it.
        QTest::newRow("below half cent") << qint64(-49) << "$0.00";
        // 999.995 carries into a fourth digit, and the comma has to follow from the rounded
        // figure.
        QTest::newRow("rounds to next dollar") << qint64(9999950) << "$1,000.00";
    }
    void formatCurrencyShowsParenthesesForNegatives()
    {
        QFETCH(qint64, raw);
        QFETCH(QString, text);
        QCOMPARE(formatCurrency(Currency::fromRaw(raw)), text);
        // What the format makes reads back as the amount rounded to cents.
        QCOMPARE(parseCurrency(text)->raw(), Currency::fromRaw(raw).roundedToCents().raw());
    }

    // At most fifteen significant digits are shown, which hides binary noise such as the
    // 0.30000000000000004 that 0.1 + 0.2 gives.
    void generalNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("integer") << 12.0 << "12";
        QTest::newRow("negative") << -12.0 << "-12";
        QTest::newRow("fraction") << 0.5 << "0.5";
        QTest::newRow("decimals") << 1234.5678 << "1234.5678";
        QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        // Sixteen digits before the point switch to exponent form, and the digits
        // 123456789012345|6 round up to end in 46.
        QTest::newRow("sixteen digits") << 1234567890123456.0 << "1.23456789012346E+15";
        QTest::newRow("power of ten") << 1e15 << "1E+15";
        QTest::newRow("small") << 0.0001 << "0.0001";
        // The last power of ten written out in full; the next row, a tenth of it, takes an
        // exponent padded to two digits.
        QTest::newRow("smaller") << 0.00001 << "1E-05";
        QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
    }
    void generalNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The qualifier is needed because this slot has the same name and hides the function. It
        // still names the namespace although a local variable is called text, since lookup before
        // :: ignores variables.
        QCOMPARE(text::generalNumber(value), text);
    }

    // Covers named formats and patterns, with money, numbers and text as values. Text holding a
    // number is formatted like that number; other text comes back unchanged.
    void formatNumbers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("fmt");
        QTest::addColumn<QString>("text");
        // The dollar sign is quoted within the pattern, which makes it a literal.
        const QString money = QStringLiteral("\"$\"#,##0.00");
        QTest::newRow("currency name") << cur(12345000) << "Currency" << "$1,234.50";
        QTest::newRow("currency name negative") << cur(-32000) << "Currency" << "($3.20)";
        QTest::newRow("currency of double") << QVariant(-5.0) << "Currency" << "($5.00)";
        QTest::newRow("currency of text") << QVariant("1234.5") << "Currency" << "$1,234.50";
        QTest::newRow("currency of letters") << QVariant("abc") << "Currency" << "abc";
        QTest::newRow("money pattern") << cur(12345000) << money << "$1,234.50";
        // A pattern with one section puts a minus in front of everything, while the named Currency
        // format uses parentheses.
        QTest::newRow("money pattern negative") << cur(-12345000) << money << "-$1,234.50";
        QTest::newRow("money pattern small") << cur(500) << money << "$0.05";
        QTest::newRow("money pattern zero") << cur(0) << money << "$0.00";
        QTest::newRow("money pattern of text") << QVariant("$7.5") << money << "$7.50";
        QTest::newRow("money pattern of int") << QVariant(1000000) << money << "$1,000,000.00";
        QTest::newRow("0 rounds half up") << QVariant(2.5) << "0" << "3";
        QTest::newRow("0 rounds half away") << QVariant(-2.5) << "0" << "-3";
        // The sign follows the rounded figure: -0.4 becomes 0 and loses its minus.
        QTest::newRow("0 small negative is zero") << QVariant(-0.4) << "0" << "0";
        // Raw 1234999 is 123.4999, below the half. Rounding to cents first would give 123.50 and
        // then 124.
        QTest::newRow("0 of currency") << cur(1234999) << "0" << "123";
        QTest::newRow("hours") << QVariant(7.5) << "#0.00" << "7.50";
        QTest::newRow("hours below one") << QVariant(0.25) << "#0.00" << "0.25";
        // The double nearest 1.005 lies slightly below it, so "1.01" comes only from rounding the
        // decimal digits, not the binary value.
        QTest::newRow("hours 1.005") << QVariant(1.005) << "#0.00" << "1.01";
        QTest::newRow("hours of text") << QVariant("40") << "#0.00" << "40.00";
        QTest::newRow("carry through the nines") << QVariant("9.995") << "#0.00" << "10.00";
        // Forty-five digits fit neither a double nor 128 bits, so the expected text demands
        // rounding on the digits themselves, with the carry adding a new leading 1.
        QTest::newRow("45 digits, a half carries") << QVariant(QString(45, u'9') + ".5") << "0"
                                                   << "1" + QString(45, u'0');
        QTest::newRow("45 digits, below a half") << QVariant("1" + QString(44, u'0') + ".49") << "0"
                                                 << "1" + QString(44, u'0');
        // The leading zeros must not reach the output or count against the size of the number.
        QTest::newRow("45 digits, negative half") << QVariant("-" + QString(44, u'0') + "2.5") << "0" << "-3";
        // A # shows a digit only where there is one, and the point stays in any case, so zero
        // leaves the point alone.
        QTest::newRow("optional digits") << QVariant(0.0) << "#.##" << ".";
        QTest::newRow("optional decimals") << QVariant(3.1) << "0.##" << "3.1";
        // Placeholders set a minimum width; digits beyond it are shown, not cut off.
        QTest::newRow("extra leading digits") << QVariant(12345) << "00" << "12345";
        QTest::newRow("padded") << QVariant(7) << "000" << "007";
        // Digits fill the placeholders while the dashes keep their places between them, giving
        // groups of three, two and four.
        QTest::newRow("literals between") << QVariant(123456789) << "000-00-0000" << "123-45-6789";
        // A separate negative section receives the figure without its sign, so the parentheses are
        // the only mark of it. A third section takes over for zero.
        QTest::newRow("sections negative") << QVariant(-4) << "0;(0)" << "(4)";
        QTest::newRow("sections zero") << QVariant(0) << "0;(0);\"none\"" << "none";
        QTest::newRow("escaped") << QVariant(5) << "\\#0" << "#5";
        QTest::newRow("percent") << QVariant(0.125) << "0.0%" << "12.5%";
        // Only the final 0 is a placeholder; E122 before it is literal text. A longer number
        // spreads out at that one place, as 17 does in the next row, and keyFromDisplay depends on
        // this.
        QTest::newRow("employee number") << QVariant(5) << "E1220" << "E1225";
        QTest::newRow("employee number, two digits") << QVariant(17) << "E1220" << "E12217";
        QTest::newRow("fixed") << QVariant(2) << "Fixed" << "2.00";
        QTest::newRow("standard") << QVariant(1234.567) << "Standard" << "1,234.57";
        QTest::newRow("percent name") << QVariant(0.5) << "Percent" << "50.00%";
        QTest::newRow("yes/no") << QVariant(true) << "Yes/No" << "Yes";
        QTest::newRow("general number") << cur(15000) << "General Number" << "1.5";
        // Null and empty text give an empty string, not "$0.00".
        QTest::newRow("null") << QVariant() << money << "";
        QTest::newRow("empty text") << QVariant(QString()) << money << "";
    }
    void formatNumbers()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, fmt);
        QFETCH(QString, text);
        QCOMPARE(format(value, fmt), text);
    }

    // Dates, times, serial numbers and text that reads as a date are all accepted. The same values
    // are also shown with an empty format, which picks a general form by the value's type.
    void formatDates_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("fmt");
        QTest::addColumn<QString>("text");
        const QDate d(2024, 3, 5);
        const QDateTime dt(d, QTime(21, 7, 9));
        QTest::newRow("M/d/yyyy") << QVariant(d) << "M/d/yyyy" << "3/5/2024";
        QTest::newRow("M/dd/yy") << QVariant(d) << "M/dd/yy" << "3/05/24";
        QTest::newRow("MM/dd/yy") << QVariant(d) << "MM/dd/yy" << "03/05/24";
        QTest::newRow("long date") << QVariant(d) << "Long Date" << "Tuesday, March 5, 2024";
        QTest::newRow("short date") << QVariant(QDate(1999, 12, 31)) << "Short Date" << "12/31/1999";
        QTest::newRow("medium date") << QVariant(d) << "Medium Date" << "05-Mar-24";
        QTest::newRow("clock pm") << QVariant(dt) << "h:nn AM/PM" << "9:07 PM";
        // On the twelve-hour clock hour 0 is written 12, and the case of the marker follows the
        // format.
        QTest::newRow("clock midnight") << QVariant(QTime(0, 5)) << "h:nn AM/PM" << "12:05 AM";
        QTest::newRow("clock noon") << QVariant(QTime(12, 0)) << "h:nn AM/PM" << "12:00 PM";
        QTest::newRow("clock lower") << QVariant(QTime(9, 30)) << "h:nn am/pm" << "9:30 am";
        QTest::newRow("24 hour") << QVariant(dt) << "hh:nn:ss" << "21:07:09";
        // The letter m means minutes after an hour, which a month must not replace. Without an
        // AM/PM marker the hour runs to 23.
        QTest::newRow("m after h is minutes") << QVariant(dt) << "h:mm" << "21:07";
        QTest::newRow("date from text") << QVariant("3/5/24") << "M/d/yyyy" << "3/5/2024";
        QTest::newRow("date from ISO text") << QVariant("2024-03-05") << "Long Date" << "Tuesday, March 5, 2024";
        QTest::newRow("time from text") << QVariant("21:07") << "h:nn AM/PM" << "9:07 PM";
        QTest::newRow("not a date") << QVariant("soon") << "M/d/yyyy" << "soon";
        QTest::newRow("null date") << QVariant(QDate()) << "Long Date" << "";
        // Serial numbers count days from 30 December 1899: 45356 is 5 March 2024, and the half day
        // is noon.
        QTest::newRow("serial number") << QVariant(45356.5) << "M/d/yyyy h:nn AM/PM" << "3/5/2024 12:00 PM";
        // Without the quotes, letters of the word would be taken for date codes.
        QTest::newRow("quoted literal") << QVariant(d) << "\"Day \"d" << "Day 5";
        QTest::newRow("general date only") << QVariant(d) << "" << "3/5/2024";
        QTest::newRow("general date and time") << QVariant(dt) << "" << "3/5/2024 9:07:09 PM";
        // A date at midnight shows the date alone, but a bare time of midnight, two rows down,
        // still shows its time, as the result would otherwise be empty.
        QTest::newRow("general midnight") << QVariant(QDateTime(d, QTime(0, 0))) << "" << "3/5/2024";
        QTest::newRow("general time") << QVariant(QTime(9, 5)) << "" << "9:05:00 AM";
        QTest::newRow("general time of midnight") << QVariant(QTime(0, 0)) << "" << "12:00:00 AM";
        QTest::newRow("named general midnight") << QVariant(QTime(0, 0)) << "General Date" << "12:00:00 AM";
        QTest::newRow("day first") << QVariant(QDate(2027, 1, 5)) << "dd/MM/yy" << "05/01/27";
        QTest::newRow("general double") << QVariant(2.50) << "" << "2.5";
        QTest::newRow("general currency") << cur(-125000) << "" << "-12.5";
        QTest::newRow("general text") << QVariant(" as is ") << "" << " as is ";
        QTest::newRow("general bool") << QVariant(false) << "" << "False";
        QTest::newRow("general int") << QVariant(-42) << "" << "-42";
    }
    void formatDates()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, fmt);
        QFETCH(QString, text);
        QCOMPARE(format(value, fmt), text);
    }

    // Years of one or two digits from 0 to 29 belong to the 2000s and from 30 to 99 to the 1900s.
    // A null QDate marks text that must be refused.
    void parseDateTwoDigitYears_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("full") << "3/5/2024" << QDate(2024, 3, 5);
        QTest::newRow("padded") << "03/05/2024" << QDate(2024, 3, 5);
        QTest::newRow("blanks around") << " 3/5/2024 " << QDate(2024, 3, 5);
        QTest::newRow("dashes") << "3-5-2024" << QDate(2024, 3, 5);
        QTest::newRow("00") << "1/1/00" << QDate(2000, 1, 1);
        QTest::newRow("29") << "12/31/29" << QDate(2029, 12, 31);
        QTest::newRow("30") << "1/1/30" << QDate(1930, 1, 1);
        QTest::newRow("99") << "6/15/99" << QDate(1999, 6, 15);
        QTest::newRow("one digit year") << "6/15/5" << QDate(2005, 6, 15);
        QTest::newRow("four digit 1929") << "1/1/1929" << QDate(1929, 1, 1);
        // Without a year the current one is assumed, so the expected date has to be worked out at
        // run time.
        QTest::newRow("no year") << "6/15" << QDate(QDate::currentDate().year(), 6, 15);
        QTest::newRow("leap day") << "2/29/2024" << QDate(2024, 2, 29);
        QTest::newRow("iso") << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("long") << "Tuesday, March 5, 2024" << QDate(2024, 3, 5);
        QTest::newRow("month name") << "Mar 5, 2024" << QDate(2024, 3, 5);
        QTest::newRow("medium") << "05-Mar-24" << QDate(2024, 3, 5);
        QTest::newRow("not leap") << "2/29/2023" << QDate();
        QTest::newRow("month 13") << "13/5/2024" << QDate();
        QTest::newRow("day 0") << "3/0/2024" << QDate();
        // Both separators must be the same character.
        QTest::newRow("mixed separators") << "3/5-2024" << QDate();
        // Three digits are neither a short year nor a full one, so the text is refused rather than
        // read as 24.
        QTest::newRow("three digit year") << "3/5/024" << QDate();
        QTest::newRow("letters") << "abc" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("number") << "12" << QDate();
        QTest::newRow("trailing text") << "3/5/2024x" << QDate();
        QTest::newRow("wrong day name") << "Someday, March 5, 2024" << QDate();
    }
    void parseDateTwoDigitYears()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        auto d = parseDate(text);
        QCOMPARE(d.has_value(), date.isValid());
        if (d)
            QCOMPARE(*d, date);
    }

    void parseTimeAndDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // date 1899-12-30 for a time alone
        // Day zero of the serial numbers serves as a marker: a row with this date holds a time
        // alone and goes to parseTime instead of parseDateTime.
        const QDate z(1899, 12, 30);
        QTest::newRow("am") << "9:05 AM" << QDateTime(z, QTime(9, 5));
        QTest::newRow("pm") << "9:05 PM" << QDateTime(z, QTime(21, 5));
        QTest::newRow("noon") << "12:00 PM" << QDateTime(z, QTime(12, 0));
        QTest::newRow("midnight") << "12:30 am" << QDateTime(z, QTime(0, 30));
        QTest::newRow("seconds") << "9:05:30 pm" << QDateTime(z, QTime(21, 5, 30));
        QTest::newRow("24h") << "21:05" << QDateTime(z, QTime(21, 5));
        QTest::newRow("hour and pm") << "9 PM" << QDateTime(z, QTime(21, 0));
        QTest::newRow("short p") << "9:05p" << QDateTime(z, QTime(21, 5));
        // With a marker the hour has to fit the twelve-hour clock, even though 13:00 alone would
        // be a valid time.
        QTest::newRow("13 pm") << "13:00 PM" << QDateTime();
        QTest::newRow("minute 60") << "9:60" << QDateTime();
        // A bare hour could be any number; "9 PM" above is accepted because the marker settles it.
        QTest::newRow("hour alone") << "9" << QDateTime();
        QTest::newRow("date and time") << "3/5/2024 9:05 PM" << QDateTime(QDate(2024, 3, 5), QTime(21, 5));
        QTest::newRow("date alone") << "3/5/24" << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("iso") << "2024-03-05T21:05:09" << QDateTime(QDate(2024, 3, 5), QTime(21, 5, 9));
        QTest::newRow("iso blank") << "2024-03-05 21:05:09" << QDateTime(QDate(2024, 3, 5), QTime(21, 5, 9));
        QTest::newRow("long date and time") << "March 5, 2024 9:05 AM" << QDateTime(QDate(2024, 3, 5), QTime(9, 5));
        QTest::newRow("bad time") << "3/5/2024 25:00" << QDateTime();
    }
    void parseTimeAndDateTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        if (expected.date() == QDate(1899, 12, 30)) {
            auto t = parseTime(text);
            QVERIFY(t.has_value());
            QCOMPARE(*t, expected.time());
            return;
        }
        auto dt = parseDateTime(text);
        QCOMPARE(dt.has_value(), expected.isValid());
        if (dt)
            QCOMPARE(*dt, expected);
        // Text refused as a date and time must not pass as a time either. Rows with a slash, such
        // as "3/5/2024 25:00", are exempt from this second check.
        if (!expected.isValid())
            QVERIFY(!parseTime(text).has_value() || text.contains(u'/'));
    }

    // Employee numbers shown as "E1220" and turned back into the number.
    void keyFromDisplay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("key"); // -1: not a key
        QTest::newRow("one digit") << "E1225" << qint64(5);
        QTest::newRow("two digits") << "E12217" << qint64(17);
        // The prefix is taken off once, from the front: "E122122" leaves 122, although those
        // digits match the prefix's own.
        QTest::newRow("number ending in the prefix's digits") << "E122122" << qint64(122);
        QTest::newRow("blanks and lower case") << " e12240 " << qint64(40);
        QTest::newRow("prefix alone") << "E122" << qint64(-1);
        QTest::newRow("other prefix") << "E1235" << qint64(-1);
        QTest::newRow("plain number") << "5" << qint64(-1);
        QTest::newRow("letters after the prefix") << "E1225a" << qint64(-1);
        // What follows the prefix must be digits only, so a signed number is not a key.
        QTest::newRow("sign after the prefix") << "E122-5" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void keyFromDisplay()
    {
        QFETCH(QString, text);
        QFETCH(qint64, key);
        // The full qualifier is needed because this slot's own name hides the function.
        const auto got = vh::text::keyFromDisplay(text, kEmployeeIdFormat);
        QCOMPARE(got.value_or(-1), key);
        // Whatever the display shows reads back as its key.
        if (key >= 0)
            QCOMPARE(vh::text::keyFromDisplay(format(QVariant(key), kEmployeeIdFormat), kEmployeeIdFormat), key);
    }
    // A format can be reversed only if a single 0 ends it. "0" has an empty prefix and works; "#"
    // and a format with decimals are refused, even where the text itself looks plausible.
    void keyFromDisplayNeedsAPrefixFormat()
    {
        QCOMPARE(vh::text::keyFromDisplay("5", "0").value_or(-1), 5);
        QVERIFY(!vh::text::keyFromDisplay("5", "#").has_value());
        QVERIFY(!vh::text::keyFromDisplay("E1225", "E1220.00").has_value());
    }

    // Money's arithmetic is checked at both ends of its range: a result beyond
    // it is out of range (never a wrapped figure), and stays so.
    void currencyArithmeticRefusesTheRangesEdges_data()
    {
        QTest::addColumn<Currency>("result");
        QTest::addColumn<qint64>("raw"); // the figure; 0 with outOfRange
        QTest::addColumn<bool>("outOfRange");
        const Currency max = Currency::max();
        // The lower end is the negated maximum, not the smallest 64-bit integer, so the range is
        // symmetric and changing the sign of a figure in it stays within it.
        const Currency min = -Currency::max();
        const Currency tick = Currency::fromRaw(1);
        QTest::newRow("max") << max << qint64(max.raw()) << false;
        QTest::newRow("max + 1/10000") << max + tick << qint64(0) << true;
        // The compound operators change their left side, so a copy is made and returned by a
        // lambda called on the spot.
        QTest::newRow("max += 1/10000") << [&] { Currency c = max; c += tick; return c; }() << qint64(0) << true;
        // Evaluated from left to right, each step stays in range. Adding first would leave the
        // range for good.
        QTest::newRow("max - 1/10000 + 1/10000") << max - tick + tick << qint64(max.raw()) << false;
        QTest::newRow("min") << min << qint64(min.raw()) << false;
        QTest::newRow("min - 1/10000") << min - tick << qint64(0) << true;
        QTest::newRow("min -= 1/10000") << [&] { Currency c = min; c -= tick; return c; }() << qint64(0) << true;
        QTest::newRow("max - min") << max - min << qint64(0) << true;
        QTest::newRow("max × 1") << max * 1 << qint64(max.raw()) << false;
        QTest::newRow("max × -1") << max * -1 << qint64(min.raw()) << false;
        QTest::newRow("max × 2") << max * 2 << qint64(0) << true;
        // Both amounts are valid by themselves, but the sum of 922,337,203,685,478 passes the
        // limit of 922,337,203,685,477.5807.
        QTest::newRow("$922,337,203,685,477 + $1") << Currency::fromUnits(922337203685477) + Currency::fromUnits(1)
                                                  << qint64(0) << true;
        QTest::newRow("$900 trillion twice") << Currency::fromUnits(900000000000000) * 2 << qint64(0) << true;
        QTest::newRow("units beyond") << Currency::fromUnits(922337203685478) << qint64(0) << true;
        // Cents become raw money times 100, so the largest integer divided by 50 comes to about
        // twice the maximum.
        QTest::newRow("cents beyond") << Currency::fromCents(std::numeric_limits<std::int64_t>::max() / 50)
                                      << qint64(0) << true;
        // 1e15 dollars are 1e19 ten-thousandths, above the 64-bit limit of about 9.22e18.
        QTest::newRow("double beyond") << Currency::fromDouble(1e15) << qint64(0) << true;
        QTest::newRow("rate beyond") << max.mulRaw(10001) << qint64(0) << true;
        // A rate of 10000 is exactly one. The product before dividing is far beyond 64 bits, yet
        // the result fits, so only the final figure may decide whether it is out of range.
        QTest::newRow("rate within") << max.mulRaw(10000) << qint64(max.raw()) << false;
        // Subtracting the maximum must not bring the marker back to an ordinary figure; negating
        // and rounding must keep it too.
        QTest::newRow("out of range stays") << Currency::outOfRange() - max << qint64(0) << true;
        QTest::newRow("out of range negated") << -Currency::outOfRange() << qint64(0) << true;
        QTest::newRow("out of range rounded") << Currency::outOfRange().roundedToCents() << qint64(0) << true;
    }
    // The raw figure is compared only for results in range. For the others the flag, checked() and
    // the displayed words have to agree.
    void currencyArithmeticRefusesTheRangesEdges()
    {
        QFETCH(Currency, result);
        QFETCH(qint64, raw);
        QFETCH(bool, outOfRange);
        QCOMPARE(result.isOutOfRange(), outOfRange);
        QCOMPARE(result.checked().has_value(), !outOfRange);
        if (outOfRange)
            QCOMPARE(formatCurrency(result), QString("Out of range"));
        else
            QCOMPARE(result.raw(), raw);
    }

    void theRangesEdgesShowAndReadBack()
    {
        // The maximum ends in .5807 and shows as .58, so reading it back gives a raw figure ending
        // in 5800, seven below the maximum.
        QCOMPARE(formatCurrency(Currency::max()), QString("$922,337,203,685,477.58"));
        QCOMPARE(formatCurrency(-Currency::max()), QString("($922,337,203,685,477.58)"));
        QCOMPARE(parseCurrency("$922,337,203,685,477.58")->raw(), 9223372036854775800);
        // One cent more would be a raw figure ending in 5900, past the limit, and is refused with
        // either sign.
        QVERIFY(!parseCurrency("$922,337,203,685,477.59").has_value());
        QVERIFY(!parseCurrency("($922,337,203,685,477.59)").has_value());
        // toCurrency hands over an out-of-range amount in a filled optional, so testing the
        // optional is not enough; checked() is what turns it down.
        QVERIFY(!toCurrency(QVariant::fromValue(Currency::outOfRange()))->checked());
        // The second argument is inserted as a complete clause after "so", and the caller leaves
        // out the final period.
        QCOMPARE(outOfRangeMessage("The Retail Total", "nothing was saved"),
                 QString("The Retail Total is out of range: money holds at most $922,337,203,685,477.58 either way, "
                         "so nothing was saved."));
    }

    // A Currency passes through with its raw count, so cur(5) stays 5, while plain numbers count
    // as dollars and 3 becomes 30000. Unreadable text and null give an empty optional, not zero.
    void toCurrencyFromValues()
    {
        QCOMPARE(toCurrency(cur(5))->raw(), 5);
        QCOMPARE(toCurrency(QVariant(2.5))->raw(), 25000);
        QCOMPARE(toCurrency(QVariant(3))->raw(), 30000);
        QCOMPARE(toCurrency(QVariant("($1.00)"))->raw(), -10000);
        QVERIFY(!toCurrency(QVariant("x")).has_value());
        QVERIFY(!toCurrency(QVariant()).has_value());
    }
};

// Supplies main() and runs the class's slots. The generated moc file is included below because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestText)
#include "tst_text.moc"
