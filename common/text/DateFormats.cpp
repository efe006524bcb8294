/*
 * Shows dates and times through letter patterns, and converts between QDateTime and serials, which
 * count days from 30 December 1899 with the time as a fraction. The named formats are fixed
 * patterns run through formatDatePattern, which calls back to them for long runs of d and for c. A
 * time without a day is carried on the zero date: variantToDateTime puts it there, and generalDate
 * relies on that to leave the date out.
 */
#include "common/text/TextParts.h"

#include <cmath>

// Dates and times shown: date patterns, the named date formats, serial day numbers.
namespace vh::text {

namespace detail {

// ---- dates -----------------------------------------------------------------

extern const QDate kZeroDate;
// Serial 0; serial 1 is 31 December 1899. The extern declaration above gives this const external
// linkage, which a namespace-scope const otherwise lacks.
const QDate kZeroDate(1899, 12, 30);

// Needs at least one date letter outside quotes and escapes, and no digit placeholder there: "m/d"
// passes, "0.00" fails, and so does "yyyy0".
bool isDatePattern(const QString& fmt)
{
    bool dateLetter = false;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == u'"') {
            const int j = fmt.indexOf(u'"', i + 1);
            // Lands on the closing quote, which the loop's own step then passes; an unclosed quote
            // takes the rest of the pattern.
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

// Hours 0 and 12 both show as 12, and 13 shows as 1.
QString hour12(int h) { return QString::number(h % 12 == 0 ? 12 : h % 12); }

// Declared ahead because it and the named formats call each other. The recursion ends, as the
// fixed patterns hold neither c nor a run of five d's.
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

// 5 March 2024 gives "3/5/2024" at midnight and "3/5/2024 2:05:00 PM" at 14:05.
QString generalDate(const QDateTime& dt)
{
    // A value without a day (a time of day) shows as a time, midnight too.
    if (dt.date() == kZeroDate)
        return longTime(dt.time());
    const bool hasTime = dt.time() != QTime(0, 0);
    if (!hasTime)
        return shortDate(dt.date());
    return shortDate(dt.date()) + u' ' + longTime(dt.time());
}

// Walks the pattern once: quoted text, escapes and AM/PM marks are taken first, then runs of one
// repeated letter, whose length picks the form.
QString formatDatePattern(const QDateTime& dt, const QString& fmt)
{
    // Also protects the name tables below: an invalid date has weekday and month 0, which would
    // index them at -1.
    if (!dt.date().isValid())
        return QString();
    const QDate date = dt.date();
    const QTime time = dt.time();
    // Does the pattern carry AM/PM anywhere (12-hour clock)?
    const bool twelve = fmt.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive)
        || fmt.contains(QLatin1String("A/P"), Qt::CaseInsensitive) || fmt.contains(QLatin1String("AMPM"), Qt::CaseInsensitive);
    QString out;
    // Tells minutes from months: in "h:mm" the h sets it, the colon keeps it, and mm reads as
    // minutes; in "m/d" it is unset, so m is the month. Quoted and escaped text leaves it
    // unchanged.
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
        // A backslash that ends the pattern has nothing to escape and is copied as it stands by
        // the default case.
        if (c == u'\\' && i + 1 < n) {
            out += fmt[i + 1];
            i += 2;
            continue;
        }
        // Must come before the letter runs, or each M of the mark would be read as a month or
        // minute. The case of the first letter decides the case shown.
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
        // Case is ignored, so "Dd" is a run of two.
        int run = 1;
        while (i + run < n && fmt[i + run].toLower() == l)
            ++run;
        bool hour = false;
        switch (l.unicode()) {
        case 'd':
            // For Tuesday 5 March 2024, one to four d's give 5, 05, Tue and Tuesday. The index
            // expects the day names to start at Monday, which Qt numbers 1.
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
            // Three or more m's are a month name even straight after an hour.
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
            // A single y is the day of the year: 5 March 2024 gives 65. Two or three give 24, more
            // give 2024.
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
            // Qt counts Monday 1 to Sunday 7; this turns it into Sunday 1 to Saturday 7. Longer
            // runs give Qt's ISO week number.
            if (run == 1)
                out += QString::number(date.dayOfWeek() % 7 + 1);
            else
                out += QString::number(date.weekNumber());
            break;
        case 'q':
            // Whole division groups the months by three: March gives 1, April gives 2.
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case 'c':
            out += generalDate(dt);
            break;
        default:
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

// The fraction is a time of day counted forward even for negative serials: -1.25 is 29 December
// 1899 at 06:00.
std::optional<QDateTime> fromSerial(double serial)
{
    // Checked before the cast to qint64, which is undefined for NaN and for values that do not
    // fit.
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6)
        return std::nullopt;
    const double days = std::trunc(serial);
    const double frac = std::fabs(serial - days);
    const QDate date = kZeroDate.addDays(qint64(days));
    const int secs = int(std::llround(frac * 86400.0));
    // Rounding to seconds can fill the day: 1.999999 gives 86400, which is the next midnight.
    // QTime::addSecs would wrap to midnight of the same day.
    if (secs >= 86400)
        return QDateTime(date.addDays(1), QTime(0, 0));
    return QDateTime(date, QTime(0, 0).addSecs(secs));
}

// Before the zero date the fraction is subtracted, to match fromSerial: 29 December 1899 at 06:00
// is -1 - 0.25 = -1.25. Milliseconds are kept here, while fromSerial rounds to seconds.
double toSerial(const QDateTime& dt)
{
    const double days = double(kZeroDate.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? days + frac : days - frac;
}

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
        // The order decides how a text is read: it counts as a serial number only when it parses
        // neither as a date nor as a time.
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
    // The id of a custom type is not a compile-time constant, so it cannot be a case label. An
    // out-of-range amount becomes NaN, which fromSerial refuses.
    if (v.userType() == qMetaTypeId<Currency>())
        return fromSerial(v.value<Currency>().toDouble());
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        return fromSerial(d);
    return std::nullopt;
}

} // namespace detail

using namespace detail;

const QLocale& locale()
{
    // Fixed to US English whatever the system's settings, and built once, on the first call.
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}

} // namespace vh::text
