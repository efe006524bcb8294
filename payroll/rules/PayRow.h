#pragma once
#include "payroll/rules/PayCalculation.h"

#include <QString>
#include <QStringList>

namespace vh::data {
class Connection;
}

// A pay row's figures kept with the row: whichever window, grid or step
// stores a pay row, its amounts are those the pay calculation gives for its
// hours, rate, allowances, filing status and deductions under the stored
// payroll tax settings. Widget-free.
namespace vh::payroll {

// The formats the payroll tax settings show their rates in: payroll entry
// computes with the rates as shown (a stored 1.455 as 1.46).
extern const QString kSettingRateFormat; // "0.00"

// The payroll tax settings as stored (the first row of SetTaxRate), in the
// texts the settings window shows them in: empty texts when there is no row.
// False, with the database's description, when they cannot be read.
bool storedPaySettings(data::Connection& db, PaySettingTexts* settings, QString* error);

// The columns of a pay row whose values its amounts are worked out from.
const QStringList& payInputColumns();
// The amounts themselves, as the row stores them.
const QStringList& payFigureColumns();

// The store rule of the pay rows (data::addStoreRuleOfChanges), run on every
// write that adds a pay row or changes one of its inputs or amounts. What the
// write gave (the columns it changed; a new row's values) decides: each
// amount worked out from a column it gave, or from an amount worked out so,
// is worked out again and stored where it differs (hours give the gross pay,
// the gross pay the taxes and the net pay, a deduction the deduction total and
// the net pay), while an amount the write gave itself is kept (payroll entry's
// computed amounts, a federal tax typed over the one shown, an amount
// corrected in a grid) and those after it follow it. A row whose amounts
// cannot be worked out (no settings, no filing status, a figure too large) is
// refused with what is missing, in payroll entry's words.
bool storePayFigures(data::Connection& db, qint64 rowid, const QStringList* changed, QString* error);

} // namespace vh::payroll
