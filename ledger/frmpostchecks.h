#pragma once
#include "ledger/parts/PostingForm.h"

namespace vh::ledger {

// "Post Checks": posts the check shown in the check register: its amount as a debit dated with the check's date.
class frmpostchecks : public PostingForm {
    Q_OBJECT
    VH_FORM(frmpostchecks)
public:
    frmpostchecks();
};

} // namespace vh::ledger
