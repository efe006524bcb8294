#pragma once
#include "common/patterns/DatabaseGridForm.h"

namespace vh::payables {

// Every bill in one grid, for looking through them and correcting a value in
// place. The grid and the keys are the whole interface: the strips stay
// hidden, rows are neither added nor deleted here. A changed amount or
// payment gives the row its new balance before the row is stored.
class PayablesDatabase : public patterns::DatabaseGridForm {
    Q_OBJECT
    VH_FORM(PayablesDatabase)
public:
    PayablesDatabase();

private:
    void rowAmountChanged();
};

} // namespace vh::payables
