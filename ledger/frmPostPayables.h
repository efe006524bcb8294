#pragma once
#include "ledger/parts/PostingForm.h"

namespace vh::ledger {

// "Post Payables": posts the bill shown in the payables window: its amount invoiced as a debit dated with its due date.
class frmPostPayables : public PostingForm {
    Q_OBJECT
    VH_FORM(frmPostPayables)
public:
    frmPostPayables();
};

} // namespace vh::ledger
