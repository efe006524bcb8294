#pragma once
#include "common/data/RowRules.h"

#include <QString>

// What the payroll tax settings must hold to be stored: payroll entry computes
// every pay with them. The settings window's Save tests it in this order, and
// so does every write of the settings, whatever writes it.
namespace vh::payroll {

extern const QString kNoMedicareRate;  // "You must enter Medicare Tax Rate."
extern const QString kNoSsRate;        // "You must enter SS Tax Rate."
extern const QString kNoAllowance;     // "You must enter Witholding amount for ..."
extern const QString kNoPayPeriodWord; // "You must choose weekly,Bi weekly,..."

// The SetTaxRate table's row rule: the refusal of settings holding these
// values (a Medicare rate and a Social Security rate that are numbers, an
// allowance that is money, one of the pay-period words), or "" when they may
// be stored.
QString taxSettingsRefusal(const data::RowValues& row);

} // namespace vh::payroll
