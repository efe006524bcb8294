#include "ledger/frmpostchecks.h"

namespace vh::ledger {

frmpostchecks::frmpostchecks()
    : PostingForm({&checksPosting(), QStringLiteral("frmchecks"), QStringLiteral("Post Checks"), QColor(74, 80, 147)})
{
    // Opens at its own place rather than centred.
    move(tw(2400), tw(1800));
}

VH_REGISTER_FORM(frmpostchecks);

} // namespace vh::ledger
