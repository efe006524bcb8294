/*
 * Turns a check amount into its words line and reads typed amounts. AmountInWords rounds to whole
 * cents, has dollarWords spell the dollars, then appends the cents as a fraction. dollarWords
 * works from the last digit to the first and puts each piece in front of the text so far, so a
 * group's name is settled at its last digit, before its tens and hundreds are seen.
 */
#include "payables/rules/AmountInWords.h"

#include "common/text/Text.h"

#include <array>

namespace vh::payables {

const QString kAmountInWordsError = QStringLiteral("#Error#");

namespace {

// Entry 0 is reached only when the whole number is the single digit 0, since QString::number
// writes no leading zeros. The blank ending each other entry and the one added in dollarWords make
// the two blanks of the words line.
const std::array<const char*, 10> kUnits = {"zero dollars", "One ", "Two ",   "Three ", "Four ",
                                            "Five ",        "Six ", "Seven ", "Eight ", "Nine "};
const std::array<const char*, 10> kTeens = {"Ten ",      "Eleven ",  "Twelve ",    "Thirteen ", "Fourteen ",
                                            "Fifteen ",  "Sixteen ", "Seventeen ", "Eighteen ", "Nineteen "};
const std::array<const char*, 10> kTens = {"", "ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy",
                                           "eighty", "ninety"};
const std::array<const char*, 5> kGroups = {"", "thousand", "million", "billion", "trillion"};

int digitAt(const QString& digits, int i) { return digits.at(i).digitValue(); }

// The whole dollars in words, walking the digits from the right; "" when a
// group index runs past the table.
std::optional<QString> dollarWords(qint64 dollars)
{
    // Must not be negative: a minus sign would be walked as if it were a digit. AmountInWords
    // turns such amounts away first.
    const QString digits = QString::number(dollars);
    const int n = int(digits.size());
    QString text;
    bool firstGroup = true;
    for (int i = n - 1; i >= 0; --i) {
        // Counts from 1 at the right, so place % 3 is 1 for a group's last digit, 2 for its tens
        // and 0 for its hundreds. In 1234 the 4 has place 1 and the 1 has place 4.
        const int place = n - i;
        const int value = digitAt(digits, i);
        QString piece;
        switch (place % 3) {
        case 0: // hundreds
            if (value > 0)
                piece = QLatin1String(kUnits[size_t(value)]) + QStringLiteral(" hundred ");
            break;
        case 2: // tens
            // A tens digit has a digit to its right, so i + 1 stays inside the text. 34 gives
            // "thirty-" before "Four", 30 gives "thirty ".
            if (value > 0)
                piece = QLatin1String(kTens[size_t(value)])
                        + (digits.at(i + 1) != QLatin1Char('0') ? QStringLiteral("-") : QStringLiteral(" "));
            break;
        default: { // the last digit of a group
            bool counts = true;
            if (i == 0) {
                piece = QLatin1String(kUnits[size_t(value)]) + QLatin1Char(' ');
            } else if (digits.at(i - 1) == QLatin1Char('1')) {
                piece = QLatin1String(kTeens[size_t(value)]) + QLatin1Char(' ');
                // Together with the loop's own step this skips the tens case, which would
                // otherwise add "ten" as well. place was taken before the step and still names the
                // right group.
                --i; // the "1" of the teen is used up
            } else if (value > 0) {
                piece = QLatin1String(kUnits[size_t(value)]) + QLatin1Char(' ');
            } else {
                // A group of zeros gives no words; a group with a digit above
                // 0 counts even where that digit gives its own words.
                counts = digits.at(i - 1) != QLatin1Char('0') || (i >= 2 && digits.at(i - 2) != QLatin1Char('0'));
            }
            // For 20000 the digit at place 4 is 0 but has a 2 before it, so "thousand" is still
            // written. For 1000000 that whole group is zeros and is passed over.
            if (counts) {
                if (place > 1) {
                    // Places 4, 7, 10 and 13 give groups 1 to 4; place 16 gives 5, which has no
                    // name, so amounts of sixteen digits or more end here.
                    const size_t group = size_t(place / 3);
                    if (group >= kGroups.size())
                        return std::nullopt;
                    piece += QLatin1String(kGroups[group])
                             + (firstGroup ? QStringLiteral(" ") : QStringLiteral(", "));
                }
                // Later groups now end in a comma, because words already follow them: 1020 gives
                // "One  thousand, twenty", while 1000 gives "One  thousand" with no comma.
                firstGroup = false;
            }
            break;
        }
        }
        text.prepend(piece);
    }
    return text;
}

} // namespace

QString AmountInWords(Currency amount)
{
    // Dollars and cents are both taken from this one rounded number, so they cannot disagree. The
    // sign is tested after rounding: -0.004 becomes 0 and gets the words for zero.
    const qint64 cents = amount.centsHalfAwayFromZero();
    if (cents < 0)
        return kAmountInWordsError;
    const auto dollars = dollarWords(cents / 100);
    if (!dollars)
        return kAmountInWordsError;
    QString text = *dollars + QStringLiteral("and ")
                   + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("/100");
    text[0] = text.at(0).toUpper();
    return text;
}

std::optional<Currency> checkAmount(const QString& typed)
{
    const auto exact = text::parseDecimal(typed.trimmed());
    if (!exact)
        return std::nullopt;
    return exact->toCents();
}

} // namespace vh::payables
