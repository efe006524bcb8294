#pragma once
#include "common/data/RowRules.h"

#include <QString>

// What every employee must hold to be stored: the employee window's Save
// tests it in this order, and so does every write of these columns, whatever
// writes it (the employee grid included).
namespace vh::employees {

extern const QString kNoDependents; // " You cannot leave the dependents field blank. ..."
extern const QString kNoPayRate;    // " You must enter a Pay Rate for this employee. ..."
extern const QString kNoTypeRate;   // " You must enter either Hourly or Flat for this employee."
extern const QString kNoFiling;     // " You must enter married or single"
extern const QString kNoEmployeeSS; // "You cannot leave the Social Security field blank. ..."

// The Employees table's row rule: the refusal of an employee holding these
// values (Dependents, PayRate, TypeRate, Married or Single, EmployeeSS, in
// this order), or an empty text when the row may be stored. Empty is no
// value or the empty text; blanks pass, but Married and Single are both
// empty when they hold nothing but blanks.
QString employeeRefusal(const data::RowValues& row);

} // namespace vh::employees
