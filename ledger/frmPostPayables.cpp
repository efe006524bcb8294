/*
 * Sets up the posting of payables, with Frmpayables as the window whose entry is posted.
 */
#include "ledger/frmPostPayables.h"

namespace vh::ledger {

frmPostPayables::frmPostPayables()
    : PostingForm({&payablesPosting(), QStringLiteral("Frmpayables"), QStringLiteral("Post Payables"), QColor(128, 128, 128)})
{
}

VH_REGISTER_FORM(frmPostPayables);

} // namespace vh::ledger
