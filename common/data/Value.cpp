/*
 * Carries values between the program's QVariants, a column's declared kind and the ISO text that
 * dates and times are stored as. kindFromDeclaredType turns a declared type into a ColumnKind and
 * a size; convertForWrite takes both and brings an incoming value to that kind, or refuses it with
 * a sentence for the user. Numbers may also be held to NumberBounds, which live in a registry
 * shared by the whole process and are passed in by the caller. isoText writes dates and times in
 * the forms that parseIsoDateTime recognises by their length, so what one writes the other reads
 * back.
 */
#include "common/data/Value.h"
#include "common/data/NumberBounds.h"
#include "common/data/StoredValue.h"

#include "common/text/Characters.h"
#include "common/text/Currency.h"
#include "common/text/ExactNumber.h"
#include "common/text/Text.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <cmath>
#include <limits>

namespace vh::data {

// The name before the parenthesis decides the kind and the number inside it is the size:
// "text(50)" is Text with size 50, while "DECIMAL(10,2)" is Double with size 0, since "10,2" is no
// whole number. A null size is allowed. AutoNumber is never returned: a COUNTER comes out as Long.
ColumnKind kindFromDeclaredType(const QString& declared, int* size)
{
    if (size)
        *size = 0;
    QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return ColumnKind::Unknown;
    int paren = t.indexOf(QLatin1Char('('));
    QString base = (paren >= 0 ? t.left(paren) : t).trimmed();
    if (paren >= 0 && size) {
        int close = t.indexOf(QLatin1Char(')'), paren);
        *size = t.mid(paren + 1, close - paren - 1).trimmed().toInt();
    }
    if (base == QLatin1String("CURRENCY") || base == QLatin1String("MONEY"))
        return ColumnKind::Currency;
    if (base == QLatin1String("DATE"))
        return ColumnKind::Date;
    if (base == QLatin1String("TIME"))
        return ColumnKind::Time;
    if (base == QLatin1String("DATETIME") || base == QLatin1String("TIMESTAMP"))
        return ColumnKind::DateTime;
    if (base == QLatin1String("YESNO") || base == QLatin1String("BOOLEAN") || base == QLatin1String("BOOL"))
        return ColumnKind::YesNo;
    // INT may stand anywhere in the name, so BIGINT and TINYINT count too. This test comes before
    // those for text and reals, so a name holding both INT and CHAR is a Long.
    if (base.contains(QLatin1String("INT")) || base == QLatin1String("LONG") || base == QLatin1String("COUNTER"))
        return ColumnKind::Long;
    if (base.contains(QLatin1String("CHAR")) || base.contains(QLatin1String("TEXT"))
        || base.contains(QLatin1String("CLOB")) || base == QLatin1String("MEMO"))
        return ColumnKind::Text;
    if (base.contains(QLatin1String("REAL")) || base.contains(QLatin1String("FLOA"))
        || base.contains(QLatin1String("DOUB")) || base == QLatin1String("NUMBER")
        || base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL"))
        return ColumnKind::Double;
    return ColumnKind::Unknown;
}

// The type given reads back through kindFromDeclaredType as the same kind, except that AutoNumber
// returns as Long. Text of size 50 gives TEXT(50), a size of 0 or less leaves the parentheses out,
// and Unknown gives an empty string, which reads as Unknown again.
QString declaredTypeOf(ColumnKind kind, int size)
{
    switch (kind) {
    case ColumnKind::AutoNumber:
    case ColumnKind::Long: return QStringLiteral("INTEGER");
    case ColumnKind::Double: return QStringLiteral("DOUBLE");
    case ColumnKind::Currency: return QStringLiteral("CURRENCY");
    case ColumnKind::Date: return QStringLiteral("DATE");
    case ColumnKind::Time: return QStringLiteral("TIME");
    case ColumnKind::DateTime: return QStringLiteral("DATETIME");
    case ColumnKind::YesNo: return QStringLiteral("YESNO");
    case ColumnKind::Text: return size > 0 ? QStringLiteral("TEXT(%1)").arg(size) : QStringLiteral("TEXT");
    case ColumnKind::Unknown: break;
    }
    return QString();
}

QString kindDescription(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::AutoNumber:
    case ColumnKind::Long: return QStringLiteral("a whole number");
    case ColumnKind::Double: return QStringLiteral("a number");
    case ColumnKind::Currency: return QStringLiteral("an amount of money");
    case ColumnKind::Date: return QStringLiteral("a date (month/day/year)");
    case ColumnKind::Time: return QStringLiteral("a time of day");
    case ColumnKind::DateTime: return QStringLiteral("a date or time");
    case ColumnKind::YesNo: return QStringLiteral("Yes or No");
    case ColumnKind::Text: return QStringLiteral("text");
    case ColumnKind::Unknown: break;
    }
    return QStringLiteral("a value");
}

namespace {

QString shown(const QVariant& v) { return text::typedPiece(v.toString()); }

QString refusal(const QString& column, const QString& takes, const QVariant& in)
{
    // The three pieces go into a single arg call, which fills the places in one pass, so a "%2"
    // inside the user's own text stays as typed.
    return QStringLiteral("The value \"%1\" cannot be stored in the field '%2': it takes %3.")
        .arg(shown(in), column, takes);
}

QString refusal(const QString& column, ColumnKind kind, const QVariant& in)
{
    return refusal(column, kindDescription(kind), in);
}

// What a column with bounds takes: "a number from -1,000,000,000 to 1,000,000,000",
// followed by its decimals when they are bounded ("with at most 4 decimals").
QString boundsDescription(const NumberBounds& b)
{
    const QString limit = text::format(QVariant(b.limit), QStringLiteral("#,##0"));
    const QString range = QStringLiteral("a number from -%1 to %1").arg(limit);
    if (!b.decimals)
        return range;
    const QString decimals = *b.decimals == 0 ? QStringLiteral("and no decimals")
                             : *b.decimals == 1 ? QStringLiteral("with at most 1 decimal")
                                                : QStringLiteral("with at most %1 decimals").arg(*b.decimals);
    return range + QLatin1Char(' ') + decimals;
}

const QString kExactNumber = QStringLiteral("a number of at most 15 significant digits");

// Built on first use, so bounds can be registered even while static objects of other files are
// still being set up.
QHash<QString, NumberBounds>& boundsRegistry()
{
    static QHash<QString, NumberBounds> r;
    return r;
}

// Case does not matter: "Orders" and "Total" give "orders.total" however either is written.
QString boundsKey(const QString& table, const QString& column)
{
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

QString outOfRangeRefusal(const QString& column)
{
    return text::outOfRangeMessage(QStringLiteral("The amount for '%1'").arg(column), QStringLiteral("it cannot be stored"));
}

// Bool is not among them: numberOf has its own reading for it, and currencyOf gives nothing for
// it.
bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isIntegerType(const QVariant& v)
{
    return isNumberType(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

bool isTextType(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
        || v.typeId() == QMetaType::QChar;
}

// A number from a value: numbers as they are, money as its amount, text as a
// whole number text (money forms such as "$12.50" and "(5.00)" included).
std::optional<double> numberOf(const QVariant& in)
{
    if (in.typeId() == qMetaTypeId<Currency>())
        return in.value<Currency>().toDouble();
    // True counts as -1, so a true value written to a Long or Double column becomes -1, not 1.
    if (in.typeId() == QMetaType::Bool)
        return in.toBool() ? -1.0 : 0.0;
    if (isNumberType(in))
        return in.toDouble();
    if (isTextType(in))
        return text::parseNumber(in.toString());
    return std::nullopt;
}

std::optional<Currency> currencyOf(const QVariant& in)
{
    if (in.typeId() == qMetaTypeId<Currency>())
        return in.value<Currency>();
    if (isIntegerType(in))
        return Currency::fromUnits(in.toLongLong()); // out of range beyond money's range
    if (isNumberType(in)) {
        double d = in.toDouble();
        // Money is counted in 1/10000s in 64 bits, which ends near 9.22e14 whole units. A real
        // beyond 9.2e14 is turned away here, before the conversion could overflow.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e14)
            return std::nullopt;
        return Currency::fromDouble(d);
    }
    if (isTextType(in))
        return text::parseCurrency(in.toString());
    return std::nullopt;
}

} // namespace

// A second call for the same column replaces its bounds. The result is always true, so a call can
// serve as the initialiser of a static constant.
bool setNumberBounds(const QString& table, const QString& column, NumberBounds bounds)
{
    boundsRegistry().insert(boundsKey(table, column), bounds);
    return true;
}

// Null when the column has no bounds. The pointer leads into the registry itself: a later
// setNumberBounds may move the entries, so it must not be kept across one.
const NumberBounds* numberBounds(const QString& table, const QString& column)
{
    const auto& r = boundsRegistry();
    if (r.isEmpty())
        return nullptr;
    const auto it = r.constFind(boundsKey(table, column));
    return it == r.constEnd() ? nullptr : &*it;
}

bool convertForWrite(ColumnKind kind, int size, const QString& column, const QVariant& in,
                     QVariant* out, QString* error)
{
    // Only the column's name is known here, not its table, so no bounds can be looked up and none
    // apply.
    return convertForWrite(kind, size, column, in, out, error, nullptr);
}

// On true, *out holds the converted value and *error is left alone; on false, *error holds the
// refusal and *out is left alone. error and bounds may be null, out may not. The column's name
// serves only the messages.
bool convertForWrite(ColumnKind kind, int size, const QString& column, const QVariant& in,
                     QVariant* out, QString* error, const NumberBounds* bounds)
{
    // NULL stays NULL; empty text is NULL for every kind (a cleared box). A yes/no
    // column is never empty: nothing there means No.
    if (!in.isValid() || in.isNull() || (isTextType(in) && in.toString().isEmpty())) {
        *out = kind == ColumnKind::YesNo ? QVariant(false) : QVariant();
        return true;
    }
    auto fail = [&]() {
        if (error)
            *error = refusal(column, kind, in);
        return false;
    };
    auto failTaking = [&](const QString& takes) {
        if (error)
            *error = refusal(column, takes, in);
        return false;
    };
    // Typed numbers are read exactly: stored as typed, or refused.
    const std::optional<text::ExactNumber> typed =
        (kind == ColumnKind::Long || kind == ColumnKind::AutoNumber || kind == ColumnKind::Double) && isTextType(in)
            ? text::parseExactNumber(in.toString())
            : std::nullopt;
    // With a limit of 1,000,000,000 and 4 decimals, a typed 12.34567 is refused for its five
    // decimals and 1000000001 for its size. Writing the comparison negated refuses a NaN as well.
    // Text that parseExactNumber gives nothing for skips this test and is read by numberOf further
    // down.
    if (typed && bounds
        && ((bounds->decimals && typed->decimals > *bounds->decimals)
            || !(std::fabs(typed->value) <= double(bounds->limit))))
        return failTaking(boundsDescription(*bounds));

    switch (kind) {
    case ColumnKind::Unknown:
        *out = in;
        return true;
    case ColumnKind::Text: {
        QString s;
        if (in.typeId() == qMetaTypeId<Currency>())
            s = text::formatCurrency(in.value<Currency>());
        else if (in.typeId() == QMetaType::Double)
            s = text::generalNumber(in.toDouble());
        else if (in.typeId() == QMetaType::QDate || in.typeId() == QMetaType::QDateTime
                 || in.typeId() == QMetaType::QTime)
            s = text::format(in, QString());
        else if (in.typeId() == QMetaType::Bool)
            s = in.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else
            s = in.toString();
        // A size of 0 means no limit. Text of at most size UTF-16 units passes without a call to
        // characterCount; longer text is refused only if characterCount also finds it over, since
        // one character can take two units.
        if (size > 0 && s.size() > size && text::characterCount(s) > size) {
            if (error)
                *error = QStringLiteral("The text \"%1\" is too long for the field '%2', which holds at most %3 characters.")
                             .arg(shown(s), column)
                             .arg(size);
            return false;
        }
        *out = s;
        return true;
    }
    case ColumnKind::AutoNumber:
    case ColumnKind::Long: {
        const QString range = QStringLiteral("a whole number from %1 to %2")
                                  .arg(std::numeric_limits<qint64>::min())
                                  .arg(std::numeric_limits<qint64>::max());
        if (typed) {
            // A fraction is refused, never rounded away: 77.55 is no number of a check or payment.
            if (typed->decimals > 0)
                return fail();
            if (!typed->whole)
                return failTaking(range);
            *out = QVariant(qlonglong(*typed->whole));
            return true;
        }
        // Integers are copied directly, because a double holds whole numbers exactly only up to
        // 2^53: 9007199254740993 would come out as 9007199254740992. The unsigned 64-bit types are
        // kept out, as their upper half would wrap to negative numbers; they go on to the range
        // check below.
        if (isIntegerType(in) && in.typeId() != QMetaType::ULongLong && in.typeId() != QMetaType::ULong) {
            *out = QVariant(qlonglong(in.toLongLong()));
            return true;
        }
        auto d = numberOf(in);
        if (!d || !std::isfinite(*d))
            return fail();
        // Reals, money and yes/no values get here and are taken only when whole: 12.0 is stored as
        // 12, 12.5 is refused.
        double r = std::round(*d);
        if (r != *d)
            return fail();
        // 2^63 itself is beyond: the largest whole number is 2^63 - 1.
        if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
            return failTaking(range);
        *out = QVariant(qlonglong(r));
        return true;
    }
    case ColumnKind::Double: {
        if (typed) {
            // A typed number that a double cannot hold as typed is refused, so the user never
            // finds other digits stored than those entered.
            if (!typed->exactAsDouble)
                return failTaking(kExactNumber);
            *out = QVariant(typed->value);
            return true;
        }
        auto d = numberOf(in);
        if (!d || !std::isfinite(*d))
            return fail();
        // Only the limit is tested here. The number of decimals is a matter of typed text: a
        // double has no count of the decimals it was written with.
        if (bounds && !(std::fabs(*d) <= double(bounds->limit)))
            return failTaking(boundsDescription(*bounds));
        *out = QVariant(*d);
        return true;
    }
    case ColumnKind::Currency: {
        auto c = currencyOf(in);
        // An amount out of range is still an amount, not a missing one, so it gets a message about
        // its range instead of the general one about what the field takes.
        if (c && c->isOutOfRange()) {
            if (error)
                *error = outOfRangeRefusal(column);
            return false;
        }
        if (!c)
            return fail();
        *out = QVariant::fromValue(*c);
        return true;
    }
    case ColumnKind::YesNo: {
        if (in.typeId() == QMetaType::Bool) {
            *out = QVariant(in.toBool());
            return true;
        }
        if (isTextType(in)) {
            QString s = in.toString().trimmed().toLower();
            if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("on")) {
                *out = QVariant(true);
                return true;
            }
            if (s == QLatin1String("false") || s == QLatin1String("no") || s == QLatin1String("off")) {
                *out = QVariant(false);
                return true;
            }
        }
        // Any other text must read as a number, and so must the remaining types: 0 means No, and 1
        // and -1 both mean Yes.
        auto d = numberOf(in);
        if (!d)
            return fail();
        *out = QVariant(*d != 0.0);
        return true;
    }
    // Whatever arrives is cut down to its date: a QDateTime loses its time of day, and so does
    // text that only parseDateTime can read. A QTime has no date to give and is refused.
    case ColumnKind::Date: {
        if (in.typeId() == QMetaType::QDate) {
            if (!in.toDate().isValid())
                return fail();
            *out = in;
            return true;
        }
        if (in.typeId() == QMetaType::QDateTime) {
            if (!in.toDateTime().isValid())
                return fail();
            *out = QVariant(in.toDateTime().date());
            return true;
        }
        if (isTextType(in)) {
            QString s = in.toString().trimmed();
            if (auto d = text::parseDate(s)) {
                *out = QVariant(*d);
                return true;
            }
            if (auto dt = text::parseDateTime(s)) {
                *out = QVariant(dt->date());
                return true;
            }
        }
        return fail();
    }
    // The counterpart of the Date case: a QDateTime gives up its date, and a QDate, which has no
    // time of day, is refused. Text must be a time alone; unlike for a Date, text with both parts
    // is not tried.
    case ColumnKind::Time: {
        if (in.typeId() == QMetaType::QTime) {
            if (!in.toTime().isValid())
                return fail();
            *out = in;
            return true;
        }
        if (in.typeId() == QMetaType::QDateTime) {
            *out = QVariant(in.toDateTime().time());
            return true;
        }
        if (isTextType(in)) {
            if (auto t = text::parseTime(in.toString().trimmed())) {
                *out = QVariant(*t);
                return true;
            }
        }
        return fail();
    }
    // The column holds a date, a time or both, and the value keeps the type it came with. isoText
    // then writes a QDate as ten characters, and parseIsoDateTime reads those back as a QDate, so
    // a date alone does not gain a midnight on the way.
    case ColumnKind::DateTime: {
        if (in.typeId() == QMetaType::QDate || in.typeId() == QMetaType::QTime
            || in.typeId() == QMetaType::QDateTime) {
            bool valid = in.typeId() == QMetaType::QDate   ? in.toDate().isValid()
                         : in.typeId() == QMetaType::QTime ? in.toTime().isValid()
                                                           : in.toDateTime().isValid();
            if (!valid)
                return fail();
            *out = in;
            return true;
        }
        if (isTextType(in)) {
            QString s = in.toString().trimmed();
            if (auto d = text::parseDate(s)) {
                *out = QVariant(*d);
                return true;
            }
            if (auto t = text::parseTime(s)) {
                *out = QVariant(*t);
                return true;
            }
            if (auto dt = text::parseDateTime(s)) {
                *out = dt->time() == QTime(0, 0) ? QVariant(dt->date()) : QVariant(*dt);
                return true;
            }
        }
        return fail();
    }
    }
    // Every case above returns, so this is reached only by a kind that none of them names.
    return fail();
}

QString findText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    // Money is written here as a plain number, whereas convertForWrite puts it into a Text column
    // through formatCurrency.
    if (v.typeId() == qMetaTypeId<Currency>())
        return text::generalNumber(v.value<Currency>().toDouble());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return text::generalNumber(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return text::format(v, QString());
    default:
        return v.toString();
    }
}

namespace {
// Reads exactly n characters and needs no terminator; a sign or a space is refused like a letter.
// *ok is only ever cleared, never set, so several calls can share one flag that is tested once at
// the end. "45" goes 4, then 4 * 10 + 5 = 45.
inline int digits(const char* p, int n, bool* ok)
{
    int r = 0;
    for (int i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < '0' || c > '9') {
            *ok = false;
            return 0;
        }
        r = r * 10 + (c - '0');
    }
    return r;
}

} // namespace

// Ten characters must be readable at p, and *ok must be true on entry, since nothing here sets it.
QDate isoDate(const char* p, bool* ok)
{
    if (p[4] != '-' || p[7] != '-') {
        *ok = false;
        return {};
    }
    const int y = digits(p, 4, ok), m = digits(p + 5, 2, ok), d = digits(p + 8, 2, ok);
    if (!*ok)
        return QDate();
    // Invalid for a year 0, a month or a day out of range.
    return QDate(y, m, d);
}

// Needs eight readable characters and, as isoDate does, a flag that is already true. An hour of 25
// leaves *ok true and gives an invalid QTime, so callers test both.
QTime isoTime(const char* p, bool* ok)
{
    if (p[2] != ':' || p[5] != ':') {
        *ok = false;
        return {};
    }
    int h = digits(p, 2, ok), n = digits(p + 3, 2, ok), s = digits(p + 6, 2, ok);
    return *ok ? QTime(h, n, s) : QTime();
}

int isoMinuteOfDay(const char* p)
{
    if (p[2] != ':' || p[5] != ':')
        return -1;
    bool ok = true;
    const int h = digits(p, 2, &ok), n = digits(p + 3, 2, &ok), s = digits(p + 6, 2, &ok);
    // "13:45:30" gives 13 * 60 + 45 = 825. The seconds must exist but are not counted, so the
    // result runs from 0 to 1439. digits never returns a negative number, which leaves only the
    // upper ends to test.
    return ok && h < 24 && n < 60 && s < 60 ? h * 60 + n : -1;
}

// The length picks the form: 10 characters for a date, 8 for a time, 19 for both, and it is tested
// before any character is read. Anything else gives an invalid QVariant, on which cellToValue
// hands the stored text back as it is.
QVariant parseIsoDateTime(const char* p, int len)
{
    bool ok = true;
    if (len == 10) {
        QDate d = isoDate(p, &ok);
        if (ok && d.isValid())
            return QVariant(d);
    } else if (len == 8) {
        QTime t = isoTime(p, &ok);
        if (ok && t.isValid())
            return QVariant(t);
    } else if (len == 19 && (p[10] == ' ' || p[10] == 'T')) {
        QDate d = isoDate(p, &ok);
        // The date fills characters 0 to 9 and the separator is character 10, so the time starts
        // at 11.
        QTime t = ok ? isoTime(p + 11, &ok) : QTime();
        if (ok && d.isValid() && t.isValid())
            return QVariant(QDateTime(d, t));
    }
    return QVariant();
}

// The forms are the 10, 8 and 19 characters that parseIsoDateTime looks for; changing one here
// would make stored values come back as plain text. Fractions of a second are dropped.
QString isoText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: return v.toString();
    }
}

} // namespace vh::data
