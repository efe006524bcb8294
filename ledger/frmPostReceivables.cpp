/*
 * Sets up the posting of receivables, with frmreceive1 as the window whose entry is posted.
 */
#include "ledger/frmPostReceivables.h"

namespace vh::ledger {

frmPostReceivables::frmPostReceivables()
    : PostingForm({&receivablesPosting(), QStringLiteral("frmreceive1"), QStringLiteral("Post Receivables"), QColor(128, 128, 128)})
{
}

VH_REGISTER_FORM(frmPostReceivables);

} // namespace vh::ledger
