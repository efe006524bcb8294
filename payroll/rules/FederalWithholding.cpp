/*
 * Computes federal withholding from fixed bracket tables, one for each pair of pay-period word and
 * filing status. The cent constants are expanded once into a static array of tables, which the
 * lookups search by exact text. The text form of computeFedTax first turns the two filing boxes
 * into a status and then hands over to the typed form, which finds the table, raises a negative
 * subject amount to zero and applies the matching bracket. Problems come back as message text
 * built by the failure functions, where an empty string means that nothing is wrong.
 */
#include "payroll/rules/FederalWithholding.h"

#include "common/text/Characters.h"
#include "common/text/Decimal.h"

namespace vh::payroll {

namespace {

// The percentages of the six brackets, the same in every table, in tenths of a percent.
constexpr int kPerMille[6] = {100, 150, 270, 300, 350, 386};

// One bracket's lower bound and base, in cents.
struct Cells {
    std::int64_t lowerBound;
    // Tax already due at lowerBound. Weekly Single, third bracket: 11.30 + (570.00 - 164.00) × 15%
    // = 72.20. Changing a bound or a percentage therefore means recomputing the bases above it.
    std::int64_t base;
};

// The tables by pay-period word, in the order they are tried, each with its
// Single and its Married brackets. Amounts in cents (5938'00 is $5,938.00).
// Each base is the tax the bracket below reaches at the bracket's lower bound,
// rounded to the cent.
struct PeriodTables {
    const char* payPeriod;
    Cells single[6];
    Cells married[6];
};

// The period words here must stay the same set as payPeriodWords(), though the order may differ. A
// word listed there but absent here would find no table and still get an empty failure message, so
// a zero tax would look like a valid result.
constexpr PeriodTables kTables[8] = {
    {"Weekly",
     {{51'00, 0}, {164'00, 11'30}, {570'00, 72'20}, {1247'00, 254'99}, {2749'00, 705'59}, {5938'00, 1821'74}},
     {{124'00, 0}, {355'00, 23'10}, {991'00, 118'50}, {2110'00, 420'63}, {3400'00, 807'63}, {5998'00, 1716'93}}},
    {"Bi-Weekly",
     {{102'00, 0}, {329'00, 22'70}, {1140'00, 144'35}, {2493'00, 509'66}, {5498'00, 1411'16}, {11875'00, 3643'11}},
     {{248'00, 0}, {710'00, 46'20}, {1983'00, 237'15}, {4219'00, 840'87}, {6800'00, 1615'17}, {11996'00, 3433'77}}},
    {"Quarterly",
     {{663'00, 0}, {2138'00, 147'50}, {7413'00, 938'75}, {16205'00, 3312'59}, {35738'00, 9172'49},
      {77188'00, 23679'99}},
     {{1613'00, 0}, {4613'00, 300'00}, {12888'00, 1541'25}, {27425'00, 5466'24}, {44200'00, 10498'74},
      {77975'00, 22319'99}}},
    {"Monthly",
     {{221'00, 0}, {713'00, 49'20}, {2471'00, 312'90}, {5402'00, 1104'27}, {11913'00, 3057'57}, {25729'00, 7893'17}},
     {{538'00, 0}, {1538'00, 100'00}, {4296'00, 513'70}, {9142'00, 1822'12}, {14733'00, 3499'42},
      {25992'00, 7440'07}}},
    {"Semi-Monthly",
     {{110'00, 0}, {356'00, 24'60}, {1235'00, 156'45}, {2701'00, 552'27}, {5956'00, 1528'77}, {12865'00, 3946'92}},
     {{269'00, 0}, {769'00, 50'00}, {2148'00, 256'85}, {4571'00, 911'06}, {7367'00, 1749'86}, {12996'00, 3720'01}}},
    {"Semi-Annual",
     {{1325'00, 0}, {4275'00, 295'00}, {14825'00, 1877'50}, {32410'00, 6625'45}, {71475'00, 18344'95},
      {154375'00, 47359'95}},
     {{3225'00, 0}, {9225'00, 600'00}, {25775'00, 3082'50}, {54850'00, 10932'75}, {88400'00, 20997'75},
      {155950'00, 44640'25}}},
    {"Annual",
     {{2650'00, 0}, {8550'00, 590'00}, {29650'00, 3755'00}, {64820'00, 13250'90}, {142950'00, 36689'90},
      {308750'00, 94719'90}},
     {{6450'00, 0}, {18450'00, 1200'00}, {51550'00, 6165'00}, {109700'00, 21865'50}, {176800'00, 41995'50},
      {311900'00, 89280'50}}},
    {"Daily",
     {{10'20, 0}, {32'90, 2'27}, {114'00, 14'44}, {249'30, 50'97}, {549'80, 141'12}, {1187'50, 364'32}},
     {{24'80, 0}, {71'00, 4'62}, {198'30, 23'72}, {421'90, 84'09}, {680'00, 161'52}, {1199'60, 343'38}}},
};

// Pairs each bound and base with the percentage at the same index, so the six cells must stay in
// the order of kPerMille.
WithholdingTable makeTable(const PeriodTables& p, FilingStatus status)
{
    WithholdingTable t{QString::fromLatin1(p.payPeriod), status, {}};
    const Cells* cells = status == FilingStatus::Single ? p.single : p.married;
    for (int i = 0; i < 6; ++i)
        t.brackets[i] = {Currency::fromCents(cells[i].lowerBound), Currency::fromCents(cells[i].base), kPerMille[i]};
    return t;
}

} // namespace

const std::array<WithholdingTable, 16>& withholdingTables()
{
    // Built on the first call and kept for the life of the program, which is why
    // findWithholdingTable can return pointers into it.
    static const std::array<WithholdingTable, 16> tables = [] {
        std::array<WithholdingTable, 16> t;
        for (int i = 0; i < 8; ++i) {
            // Period i fills slots 2i and 2i + 1: Bi-Weekly, at index 1, takes slot 2 for Single
            // and slot 3 for Married.
            t[2 * i] = makeTable(kTables[i], FilingStatus::Single);
            t[2 * i + 1] = makeTable(kTables[i], FilingStatus::Married);
        }
        return t;
    }();
    return tables;
}

const QStringList& payPeriodWords()
{
    static const QStringList words{"Weekly", "Bi-Weekly",   "Monthly", "Semi-Monthly",
                                   "Quarterly", "Semi-Annual", "Annual",  "Daily"};
    return words;
}

// Matches the exact text, letter case included. Single is tested first, so it wins when both boxes
// are filled; with neither matching there is no status.
std::optional<FilingStatus> filingStatus(const QString& single, const QString& married)
{
    if (single == QLatin1String("Single"))
        return FilingStatus::Single;
    if (married == QLatin1String("Married"))
        return FilingStatus::Married;
    return std::nullopt;
}

const WithholdingTable* findWithholdingTable(const QString& payPeriod, FilingStatus status)
{
    for (const WithholdingTable& t : withholdingTables())
        if (t.payPeriod == payPeriod && t.status == status)
            return &t;
    return nullptr;
}

// Null means either an unknown period or no filing status; withholdingTableFailure tells the two
// apart.
const WithholdingTable* findWithholdingTable(const QString& payPeriod, const QString& single, const QString& married)
{
    const auto status = filingStatus(single, married);
    return status ? findWithholdingTable(payPeriod, *status) : nullptr;
}

QString payPeriodFailure(const QString& payPeriod)
{
    const QString words = payPeriodWords().join(QStringLiteral(", "));
    if (payPeriod.isEmpty())
        return QStringLiteral("The payroll tax settings hold no pay period; choose one of %1.").arg(words);
    if (!payPeriodWords().contains(payPeriod, Qt::CaseSensitive))
        return QStringLiteral("The pay period \"%1\" of the payroll tax settings is none of %2 (letter case counts).")
            .arg(text::typedPiece(payPeriod), words);
    return QString();
}

// Reports both problems at once, one per line, so a bad period does not hide a missing filing
// status.
QString withholdingTableFailure(const QString& payPeriod, const QString& single, const QString& married)
{
    if (findWithholdingTable(payPeriod, single, married))
        return QString();
    QStringList lines;
    if (const QString period = payPeriodFailure(payPeriod); !period.isEmpty())
        lines << period;
    if (!filingStatus(single, married))
        lines << QStringLiteral("The employee has no filing status: Single must read \"Single\" or Married "
                                "\"Married\".");
    return lines.join(u'\n');
}

Currency withholdingTax(const WithholdingTable& table, Currency subject)
{
    const WithholdingBracket* bracket = nullptr;
    // No early exit: the last bracket reached wins, which relies on ascending bounds. An amount
    // equal to a bound already belongs to the upper bracket, with zero excess.
    for (const WithholdingBracket& b : table.brackets)
        if (subject >= b.lowerBound)
            bracket = &b;
    if (!bracket)
        return Currency();
    // base + excess × percentage, exact, then to whole cents. Amounts held as
    // Currency cannot overflow here.
    const Decimal excess = Decimal::fromCurrency(subject - bracket->lowerBound);
    // Weekly Single with 500.00 subject: the bracket from 164.00 applies, the excess is 336.00,
    // and 11.30 + 336.00 × 0.150 = 61.70.
    const Decimal tax = *Decimal::fromCurrency(bracket->base).plus(*excess.times(*Decimal::of(bracket->perMille, 3)));
    return *tax.toCents();
}

FedTaxResult computeFedTax(const QString& payPeriod, const QString& single, const QString& married,
                           Currency subject)
{
    const auto status = filingStatus(single, married);
    // Without a status the message is built from all three texts, so it also names a bad pay
    // period.
    if (!status)
        return {withholdingTableFailure(payPeriod, single, married), {}, {}};
    return computeFedTax(payPeriod, *status, subject);
}

FedTaxResult computeFedTax(const QString& payPeriod, FilingStatus status, Currency subject)
{
    FedTaxResult r;
    const WithholdingTable* table = findWithholdingTable(payPeriod, status);
    if (!table) {
        r.failure = payPeriodFailure(payPeriod);
        return r;
    }
    // The result carries the amount actually taxed, so a negative input is reported as zero.
    r.subject = subject > Currency() ? subject : Currency();
    r.tax = withholdingTax(*table, r.subject);
    return r;
}

} // namespace vh::payroll
