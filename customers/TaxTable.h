#pragma once
#include "common/patterns/RecordForm.h"

namespace vh::customers {

// The sales-tax window: the one row of state, city and county sales-tax
// rates in percent. The checkout reads its boxes (see SalesTaxRates.h).
class TaxTable : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(TaxTable)
public:
    TaxTable();

    QPushButton* Command1 = nullptr; // "Clear": no action

protected:
    bool beforeSave() override;
};

} // namespace vh::customers
