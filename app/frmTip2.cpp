/*
 * Sets up the shared tips window for showing tips on request: unlike frmTip1 it neither reads nor
 * stores the start-up option, and its list outlives each window.
 */
#include "app/frmTip2.h"

#include "app/WindowPlacing.h"
#include "common/procs/Procs.h"

namespace vh::app {

VH_REGISTER_FORM(frmTip2);

TipList& frmTip2::savedTips()
{
    static TipList list;
    return list;
}

frmTip2::frmTip2()
    : TipWindow({QStringLiteral("Quick Tips For Varnholt"), QColor(0xC0, 0xC0, 0xC0), 5925,
                 QStringLiteral("TIPOFDAY1.TXT"), QStringLiteral("Did you know..."), true},
                savedTips())
{
}

void frmTip2::onLoad()
{
    centreOnScreen(this);
    MakeTopMost(this);
    loadTipFile();
}

} // namespace vh::app
