#pragma once
#include "common/patterns/DatabaseGridForm.h"

namespace vh::payables {

// Every bill in one grid, for looking through them and correcting a value in
// place. The grid and the keys are the whole interface: the strips stay
// hidden, rows are neither added nor deleted here. A row changed here is
// stored under the bill's own rules, as the Payables window stores it: a
// required value emptied is refused with that window's message, and a changed
// amount or payment stores the balance that follows from it.
class PayablesDatabase : public patterns::DatabaseGridForm {
    Q_OBJECT
    VH_FORM(PayablesDatabase)
public:
    PayablesDatabase();
};

} // namespace vh::payables
