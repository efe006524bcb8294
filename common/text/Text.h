#pragma once
#include "common/text/Currency.h"
#include "common/text/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

// Text conversions and display formats. The program has one fixed locale,
// US English, whatever the machine is set to: "." is the decimal mark, ","
// groups thousands, money shows as $1,234.50 and ($5.00), and typed dates are
// month/day/year.
namespace vh::text {

// The program's locale (US English), for month and day names.
const QLocale& locale();

// The leading number of a text, as far as it reads as one: "12abc" → 12,
// "  -3.5e2x" → -350, "$12.50" → 0, "" → 0. Blanks, tabs and line feeds are
// skipped anywhere; "&H1F" and "&O17" read hexadecimal and octal.
double val(const QString& text);

// Whether the whole text reads as a number: blanks around it, a leading sign
// or parentheses, a "$", thousands separators and an exponent are allowed.
// The empty text is not numeric.
bool isNumeric(const QString& text);

// The whole text as a number (what isNumeric accepts); nullopt otherwise.
std::optional<double> parseNumber(const QString& text);

// The same readings, exactly: the leading number as val reads it, and the whole
// text as parseNumber reads it. Decimals beyond the eighteenth are rounded half
// away from zero; a number with more digits than Decimal holds gives nullopt.
std::optional<Decimal> leadingDecimal(const QString& text);
std::optional<Decimal> parseDecimal(const QString& text);

// The whole text as money, kept to four decimals (further decimals rounded half
// away from zero). Accepts what formatCurrency and "$"#,##0.00 produce
// ("$1,234.50", "($3.20)", "-$3.20") and plain numbers ("1234.5", "-7").
// The empty text and anything that is not a number give nullopt.
std::optional<Currency> parseCurrency(const QString& text);

// Typed dates in the fixed US short form month/day/year ("3/5/2024",
// "03/05/24"; "-" may separate too). A one- or two-digit year 00–29 means
// 2000–2029 and 30–99 means 1930–1999. Also reads "3/5" (this year),
// ISO "2024-03-05", "March 5, 2024" and the long date "Tuesday, March 5, 2024".
std::optional<QDate> parseDate(const QString& text);
// Clock times: "9:05 AM", "9:05:30 pm", "21:05", "9 AM".
std::optional<QTime> parseTime(const QString& text);
// A date, optionally followed by a time ("3/5/2024 9:05 AM"), or an ISO
// date-time ("2024-03-05T09:05:00"). A date alone gives midnight.
std::optional<QDateTime> parseDateTime(const QString& text);

// The "Currency" format: "$1,234.50", "($5.00)", rounded to cents half away from zero;
// "Out of range" for a figure beyond money's range (never a wrapped one).
QString formatCurrency(Currency amount);

// What a window says when a figure it works out is beyond money's range:
// "<figure> is out of range: ..." followed by what was not done (for example
// "nothing was saved").
QString outOfRangeMessage(const QString& figure, const QString& notDone);

// The general number form: up to 15 significant digits, no grouping,
// "0.5", "-12", "1E+15", "1E-05".
QString generalNumber(double value);

// Money in its plain form: no currency sign, no grouping, a minus sign when
// negative, up to four decimals without trailing zeros ("350", "-12.5",
// "0.1234"). writePlainAmount writes the same for a count of ten-thousandths
// into out (room for kPlainAmountRoom characters) and returns how many it wrote.
QString plainAmount(Currency amount);
inline constexpr int kPlainAmountRoom = 24;
int writePlainAmount(std::int64_t tenThousandths, char* out);

// Displays a value with a display format:
//  - named formats: "Currency", "Fixed", "Standard", "Percent", "General Number",
//    "Short Date", "Long Date", "Medium Date", "General Date", "Long Time",
//    "Medium Time", "Short Time", "Yes/No", "True/False", "On/Off";
//  - number patterns: 0 # . , % "literal" \c and up to three sections
//    (positive;negative;zero), e.g. "\"$\"#,##0.00", "0", "#0.00";
//  - date patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss AM/PM
//    am/pm A/P a/p (letters in either case), e.g. "M/d/yyyy", "MM/dd/yy", "h:nn AM/PM";
//  - "" (the general form): numbers as generalNumber, dates as "3/5/2024",
//    times as "9:05:00 AM", both as "3/5/2024 9:05:00 AM", text unchanged.
// A null or invalid value shows as "". A text that does not fit the format
// (letters under a number format) is shown unchanged.
QString format(const QVariant& value, const QString& fmt);

// The value as money: Currency as is, numbers converted, text through parseCurrency.
std::optional<Currency> toCurrency(const QVariant& value);

} // namespace vh::text
