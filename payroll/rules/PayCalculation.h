#pragma once
#include "common/text/Currency.h"
#include "common/text/Decimal.h"
#include "payroll/rules/FederalWithholding.h"

#include <QString>

#include <optional>

// The pay of one payroll row: gross pay with overtime, Medicare, Social
// Security, the allowance amount, the pay subject to withholding, the federal
// income tax, the deduction total and the net pay. Every amount the payroll
// windows show or store comes from here. Pure: no window, no database. The
// calculation takes figures; the payroll window's box texts are read into them
// once by readPay, which says what it could not read.
namespace vh::payroll {

// The payroll tax settings.
struct PaySettings {
    QString payPeriod;           // one of payPeriodWords(): picks the withholding table
    Decimal witholdingAllowance; // one withholding allowance for the pay period, in dollars, as set
    Decimal medicareTaxRate;     // percent (1.45)
    Decimal ssTaxRate;           // Social Security, percent (6.20)
};

enum class RateType { Hourly, Flat };

// One payroll row's figures. A negative hours, overtime, rate or allowances
// count is computed with as it stands (negative hours give a negative gross).
struct PayInput {
    RateType rateType = RateType::Hourly;
    Decimal hoursWorked;         // regular hours (a flat rate is paid one hour)
    Decimal overTime;            // overtime hours, paid at 1.5 times the rate (none for a flat rate)
    Decimal payRate;             // per hour, or per pay period for a flat rate
    Decimal dependents;          // the number of withholding allowances (the stored count may hold a fraction)
    FilingStatus filingStatus = FilingStatus::Single;
    // Deductions the user types, each rounded to cents by the calculation.
    Currency stateTax;
    Currency cityTax;
    Currency miscDed;
    Currency medical;
    Currency xtraWitholding;
    // A federal income tax typed over the one the tables give: kept, and the
    // net pay follows it. None: the tables' tax.
    std::optional<Currency> federalIncomeTax = {};
    // Figures a pay row was stored with, kept as they are (not rounded): the
    // figures worked out from them follow them (from a kept gross pay, Medicare,
    // Social Security and the subject amount; from a kept deduction total, the
    // net pay). None: worked out.
    std::optional<Currency> totals = {};
    std::optional<Currency> medicare = {};
    std::optional<Currency> fica = {};
    std::optional<Currency> allowanceAmount = {};
    std::optional<Currency> subjecttoWithholding = {};
    std::optional<Currency> deductionTotals = {};
    std::optional<Currency> netPay = {};
};

// The amounts of one pay, each rounded to cents. Named by what they are; the
// payroll row stores each in the column of the same name, except
// allowanceAmount (stored as FedTax) and netPay (stored as TaxableThisPeriod).
struct PayAmounts {
    Currency totals;                // gross pay
    Currency medicare;
    Currency fica;                  // Social Security
    Currency allowanceAmount;       // allowance × dependents (no tax)
    Currency subjecttoWithholding;  // gross less the allowance amount, 0 when not positive
    Currency federalIncomeTax;
    Currency stateTax;              // the typed deductions, rounded to cents
    Currency cityTax;
    Currency miscDed;
    Currency medical;
    Currency xtraWitholding;
    Currency deductionTotals;       // Medicare, FICA and the five typed deductions
    Currency netPay;                // gross − (federal income tax + deduction total)
};

struct PayResult {
    // Empty when the pay was computed; else why not, and nothing was computed.
    QString failure;
    PayAmounts amounts;
    bool ok() const { return failure.isEmpty(); }
};

// Gross = hours × rate + overtime × rate × 1.5 (a flat rate: the rate once).
// Medicare, Social Security and the subject amount (gross less allowance ×
// dependents) are computed from the gross and the allowance amount as they
// are, not rounded; every amount is rounded to cents once, half away from
// zero; the deduction total and the net pay add the rounded amounts.
// Fails when the federal tax is worked out and the pay period is none of the
// pay-period words, or when a figure is too large to compute.
PayResult computePay(const PayInput& input, const PaySettings& settings);

// The subject amount as payroll entry shows it: in the Currency format
// ("$474.51"), "0" when it is not positive.
QString subjectText(Currency subject);

// ---------------------------------------------------------------- reading the boxes

// The payroll tax settings as the settings window shows them.
struct PaySettingTexts {
    QString payPeriod;           // "Weekly", "Bi-Weekly", ...
    QString witholdingAllowance; // money ("$59.62")
    QString medicareTaxRate;     // percent ("1.45")
    QString ssTaxRate;           // percent ("6.20")
};

// One payroll row's inputs as its boxes hold them.
struct PayTexts {
    QString hoursWorked; // regular hours
    QString overTime;    // overtime hours
    QString payRate;     // per hour, or per pay period for a flat rate
    QString typeRate;    // "Flat" for a flat rate; anything else is by the hour
    QString dependents;  // the number of withholding allowances
    QString single;      // "Single" for an employee who files single
    QString married;     // "Married" for an employee who files married
    // Deductions the user types; empty means $0.00.
    QString stateTax;
    QString cityTax;
    QString miscDed;
    QString medical;
    QString xtraWitholding;
    // A federal income tax typed over the one the tables give; empty: the
    // tables' tax.
    QString federalIncomeTax = {};
    // Amounts a pay row was stored with, kept as they are (into PayInput's
    // figures of the same names); empty: worked out. What only kept amounts
    // would need is not read (a kept Medicare tax needs no Medicare rate, a
    // kept federal tax no withholding table).
    struct Kept {
        QString totals;
        QString medicare;
        QString fica;
        QString allowanceAmount;
        QString subjecttoWithholding;
        QString federalIncomeTax;
        QString deductionTotals;
        QString netPay;
    } kept = {};
};

// The texts read once into the calculation's figures.
struct PayReading {
    // Empty when everything read; else one line for each thing missing or
    // unreadable, and the figures are left empty.
    QString failure;
    PayInput input;
    PaySettings settings;
    // The hours and overtime as the row stores them: "1" and "0" for a flat
    // rate, else as typed.
    QString hoursWorked;
    QString overTime;
    bool ok() const { return failure.isEmpty(); }
};

// Hours, overtime and rate are read as a whole by the rule the bound boxes
// store them with ("1,000" is 1000, "" is 0, "12.5 h" is no number), so the pay
// is that of the stored figures; a flat rate's hours and overtime are not read.
// Each setting and the allowances count must read as a number as a whole
// ("$59.62" and "1.45" do), each deduction as money. The pay period must be one
// of the pay-period words and the employee must have a filing status.
// Negative hours, overtime, rate or allowances are read as typed. The lines of
// the failure come in this order: pay period, filing status, settings, allowances,
// hours, overtime, rate, deductions, kept amounts. Only what the amounts worked
// out need is read: the pay period and filing status for the federal tax, a
// rate for its tax, the allowance and the allowances count for the allowance
// amount, the hours, overtime and rate for the gross pay.
PayReading readPay(const PayTexts& texts, const PaySettingTexts& settings);

// The pay of what was read; the reading's failure when something did not read.
PayResult computePay(const PayReading& reading);

} // namespace vh::payroll
