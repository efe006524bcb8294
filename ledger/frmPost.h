#pragma once
#include "ledger/parts/PostingForm.h"

namespace vh::ledger {

// "Post to Business Ledger": posts the payroll record shown in payroll entry: its net pay as a debit dated with the first day of the pay period.
class frmPost : public PostingForm {
    Q_OBJECT
    VH_FORM(frmPost)
public:
    frmPost();
};

} // namespace vh::ledger
