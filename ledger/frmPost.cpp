/*
 * Sets up payroll posting, with frmPayroll2 as the window whose entry is posted.
 */
#include "ledger/frmPost.h"

namespace vh::ledger {

frmPost::frmPost()
    : PostingForm({&payrollPosting(), QStringLiteral("frmPayroll2"), QStringLiteral("Post to Business Ledger"), QColor(128, 128, 128)})
{
}

VH_REGISTER_FORM(frmPost);

} // namespace vh::ledger
