#pragma once
#include "common/data/RowRules.h"

#include <QString>

// What every work schedule must hold to be stored: the schedule window's Save
// tests it in this order, and so does every write of a schedule's employee or
// period, whatever writes it.
namespace vh::employees {

extern const QString kNoScheduleEmployee; // " You must now click cancel, ..."
extern const QString kNoScheduleBegin;    // "You must enter a Date for the Begin Schedule Period."
extern const QString kNoScheduleEnd;      // "You must enter a Date for the End Schedule Period"

// The refusal of a schedule holding these values (EmployeeID, then
// DateScheduledBegin, then DateScheduledEnd, then a period that runs
// forwards: periodProblem's text), or an empty text when it may be stored.
QString scheduleRefusal(const data::RowValues& row);

} // namespace vh::employees
