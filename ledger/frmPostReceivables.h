#pragma once
#include "ledger/parts/PostingForm.h"

namespace vh::ledger {

// "Post Receivables": posts the order shown in the receivable detail window: its whole order total as a deposit dated with its order date.
class frmPostReceivables : public PostingForm {
    Q_OBJECT
    VH_FORM(frmPostReceivables)
public:
    frmPostReceivables();
};

} // namespace vh::ledger
