#pragma once
#include "common/patterns/DatabaseGridForm.h"

namespace vh::payroll {

// The payroll grid view: every pay of every employee in one grid, the rows of
// one employee together, for looking through the pay history and correcting a
// value in place. The grid and the keys are its whole interface: the button
// and move strips stay hidden. It reads the table once, when it loads.
class PayrollDatabase : public patterns::DatabaseGridForm {
    Q_OBJECT
    VH_FORM(PayrollDatabase)
public:
    PayrollDatabase();
};

} // namespace vh::payroll
