#pragma once
#include "common/text/Currency.h"

#include <QString>

// The pay of one payroll row: gross pay with overtime, Medicare, Social
// Security, the allowance amount, the pay subject to withholding, the federal
// income tax, the deduction total and the net pay. Every amount the payroll
// windows show or store comes from here. Pure: no window, no database.
namespace vh::payroll {

// The payroll tax settings as the settings window shows them.
struct PaySettings {
    QString payPeriod;           // "Weekly", "Bi-Weekly", ...: picks the withholding table
    QString witholdingAllowance; // one withholding allowance for the pay period, money ("$59.62")
    QString medicareTaxRate;     // percent ("1.45")
    QString ssTaxRate;           // Social Security, percent ("6.20")
};

// One payroll row's inputs, as its boxes hold them.
struct PayInput {
    QString hoursWorked; // regular hours
    QString overTime;    // overtime hours, paid at 1.5 times the rate
    QString payRate;     // per hour, or per pay period for a flat rate
    QString typeRate;    // "Hourly" or "Flat"
    QString dependents;  // the number of withholding allowances
    QString single;      // "Single" for an employee who files single
    QString married;     // "Married" for an employee who files married
    // Deductions the user types; empty means $0.00.
    QString stateTax;
    QString cityTax;
    QString miscDed;
    QString medical;
    QString xtraWitholding;
    // A federal income tax typed over the one the tables give: kept, and the
    // net pay follows it. Empty: the tables' tax.
    QString federalIncomeTax = {};
};

// The amounts of one pay, each rounded to cents. Named by what they are; the
// payroll row stores each in the column of the same name, except
// allowanceAmount (stored as FedTax) and netPay (stored as TaxableThisPeriod).
struct PayAmounts {
    QString hoursWorked;            // as stored: "1" for a flat rate, else as typed
    QString overTime;               // as stored: "0" for a flat rate, else as typed
    Currency totals;                // gross pay
    Currency medicare;
    Currency fica;                  // Social Security
    Currency allowanceAmount;       // allowance × dependents (no tax)
    Currency subjecttoWithholding;  // gross less the allowance amount, 0 when not positive
    Currency federalIncomeTax;
    Currency stateTax;              // the typed deductions as read
    Currency cityTax;
    Currency miscDed;
    Currency medical;
    Currency xtraWitholding;
    Currency deductionTotals;       // Medicare, FICA and the five typed deductions
    Currency netPay;                // gross − (federal income tax + deduction total)
};

struct PayResult {
    // Empty when the pay was computed; else one line for each thing missing or
    // unreadable, and nothing was computed.
    QString failure;
    PayAmounts amounts;
    bool ok() const { return failure.isEmpty(); }
};

// Gross = hours × rate + overtime × rate × 1.5 (a flat rate: the rate once),
// rounded to cents; every further amount is computed from the rounded gross and
// rounded to cents once, half away from zero; totals add the rounded amounts.
// Hours, overtime and rate are read as a whole by the rule the bound boxes
// store them with ("1,000" is 1000, "" is 0, "12.5 h" is no number), so the pay
// is that of the stored figures; each setting and the allowances count must read
// as a number as a whole ("$59.62" and "1.45" do), each deduction as money.
// Negative hours, overtime, rate or allowances are refused.
PayResult computePay(const PayInput& input, const PaySettings& settings);

} // namespace vh::payroll
