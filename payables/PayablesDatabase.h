#pragma once
#include "common/patterns/DatabaseGridForm.h"

namespace vh::payables {

// Every bill in one grid, for looking through them and correcting a value in
// place. The grid and the keys are the whole interface: the strips stay
// hidden, rows are neither added nor deleted here. Nothing is worked out
// again: a changed amount or payment keeps the stored balance, which the
// Payables window computes at its next Save of the bill.
class PayablesDatabase : public patterns::DatabaseGridForm {
    Q_OBJECT
    VH_FORM(PayablesDatabase)
public:
    PayablesDatabase();
};

} // namespace vh::payables
