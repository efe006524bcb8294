#pragma once
#include "common/text/Currency.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Federal income-tax withholding by the percentage method: sixteen built-in
// tables, one for each pay-period word of the payroll tax settings and each
// filing status, each six brackets in rising order.
namespace vh::payroll {

enum class FilingStatus { Single, Married };

struct WithholdingBracket {
    Currency lowerBound; // the first amount of the bracket (the next bracket's lowerBound ends it)
    Currency base;       // the tax the brackets below reach at lowerBound
    int perMille;        // the percentage over lowerBound, in tenths of a percent (386 is 38.6 %)
};

struct WithholdingTable {
    QString payPeriod; // "Weekly", "Bi-Weekly", ... as the payroll tax settings hold it
    FilingStatus status;
    std::array<WithholdingBracket, 6> brackets;
};

// The sixteen tables in the order they are tried: Weekly Single, Weekly Married,
// Bi-Weekly Single, ... Daily Married.
const std::array<WithholdingTable, 16>& withholdingTables();

// The eight pay-period words, in the order the settings window lists them.
const QStringList& payPeriodWords();

// The status an employee files by the Single and Married fields: Single when
// single reads "Single", Married when married reads "Married" (exact words,
// letter case included, nothing trimmed), so Single wins when both are filled.
// nullopt when neither does.
std::optional<FilingStatus> filingStatus(const QString& single, const QString& married);

// The table of a pay-period word and a filing status; nullptr when the word is
// none of the pay-period words (letter case counts).
const WithholdingTable* findWithholdingTable(const QString& payPeriod, FilingStatus status);
// The same, the status read from the Single and Married fields; nullptr when
// the employee has no filing status.
const WithholdingTable* findWithholdingTable(const QString& payPeriod, const QString& single, const QString& married);

// The tax to withhold from an amount subject to withholding, rounded to cents
// (half away from zero): nothing below the first bracket, else the bracket's base
// plus its percentage of the amount over its lower bound. Exact: no double.
Currency withholdingTax(const WithholdingTable& table, Currency subject);

// The withholding of one pay: the table the pay period and filing status
// choose, applied to the amount subject to withholding (an amount of 0 or less
// counts as 0). The pay's calculation (computePay) takes its tax from here.
struct FedTaxResult {
    QString failure;       // empty when computed; else why no table can be chosen
    Currency subject;      // the amount used (0 for an amount of 0 or less)
    Currency tax;
    bool ok() const { return failure.isEmpty(); }
};
FedTaxResult computeFedTax(const QString& payPeriod, const QString& single, const QString& married,
                           Currency subject);
FedTaxResult computeFedTax(const QString& payPeriod, FilingStatus status, Currency subject);

// Why no table can be chosen: one line for the pay period and one for the
// filing status, as far as each is at fault; empty when a table is found.
QString withholdingTableFailure(const QString& payPeriod, const QString& single, const QString& married);
// The pay period's line alone: empty for a pay-period word.
QString payPeriodFailure(const QString& payPeriod);

} // namespace vh::payroll
