#include "app/frmTip.h"

#include "app/WindowPlacing.h"
#include "common/procs/Procs.h"

#include <QCheckBox>

namespace vh::app {

VH_REGISTER_FORM(frmTip);

TipList& frmTip::savedTips()
{
    static TipList list;
    return list;
}

frmTip::frmTip()
    : TipWindow({QStringLiteral("Tip of the Day"), QColor(0x4A, 0x50, 0x93), 5415, QStringLiteral("TIPOFDAY.TXT"),
                 QStringLiteral("Some quick tips..."), false},
                savedTips())
{
    chkLoadTipsAtStartup->setGeometry(tw(120), tw(2400), tw(75), tw(135));
    storeOptionOnChange();
}

void frmTip::onLoad()
{
    centreOnScreen(this);
    MakeTopMost(this);
    // Ticking the hidden box stores "1": opening the checkout tips switches
    // the start-up tips back on.
    chkLoadTipsAtStartup->setChecked(true);
    loadTipFile();
}

} // namespace vh::app
