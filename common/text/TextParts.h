#pragma once
// What the text conversions' three sources share: the number formats
// (NumberFormats.cpp), the date formats (DateFormats.cpp) and the readings of
// typed text (Parsing.cpp). Not for use outside them.
#include "common/text/Rounding.h"
#include "common/text/Text.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace vh::text::detail {

inline const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
inline const char* const kDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

inline bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// A number read from text, kept as decimal digits: value = ±digits × 10^-scale.
struct Dec {
    bool neg = false;
    QString digits; // no leading zeros; empty means 0
    int scale = 0;  // digits after the decimal point, >= 0

    bool isZero() const
    {
        for (QChar c : digits)
            if (c != u'0')
                return false;
        return true;
    }
    void normalise()
    {
        int i = 0;
        while (i < digits.size() && digits[i] == u'0')
            ++i;
        digits.remove(0, i);
        if (scale < 0) {
            if (!digits.isEmpty())
                digits.append(QString(-scale, u'0'));
            scale = 0;
        }
    }
    // Rounds half away from zero to n decimals.
    Dec rounded(int n) const
    {
        Dec r = *this;
        if (r.scale <= n) {
            if (!r.digits.isEmpty())
                r.digits.append(QString(n - r.scale, u'0'));
            r.scale = n;
            return r;
        }
        r.digits = rounding::digitsHalfAwayFromZero(r.digits, r.scale - n);
        r.scale = n;
        const int s = r.scale;
        r.normalise();
        r.scale = s;
        return r;
    }
    // Digits before the point ("" for 0) and exactly `scale` digits after it.
    QString intPart() const
    {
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
        return QString(scale - digits.size(), u'0') + digits;
    }
};

Dec decFromCurrency(Currency c);
Dec decFromDouble(double v);
Dec decFromInt(qlonglong v);
double decToDouble(const Dec& d);
std::optional<Currency> decToCurrency(const Dec& d);
QString groupThousands(const QString& digits);
QStringList splitSections(const QString& fmt);
QString formatSection(Dec d, const QString& sec);
QString formatNumberPattern(const Dec& d, const QString& fmt);
std::optional<Dec> variantToDec(const QVariant& v);
QString decGeneral(const Dec& d);
QString generalForm(const QVariant& v);
extern const QDate kZeroDate;
bool isDatePattern(const QString& fmt);
QString longDate(const QDate& d);
QString longTime(const QTime& t);
QString generalDate(const QDateTime& dt);
QString formatDatePattern(const QDateTime& dt, const QString& fmt);
std::optional<QDateTime> fromSerial(double serial);
double toSerial(const QDateTime& dt);
std::optional<QDateTime> variantToDateTime(const QVariant& v);
std::optional<Dec> readNumber(const QString& text);
int monthFromName(const QString& name);
bool isDayName(const QString& name);
std::optional<int> typedYear(const QString& y);
std::optional<QDate> makeDate(int y, int m, int d);
std::optional<Decimal> decToDecimal(const Dec& d);

} // namespace vh::text::detail
