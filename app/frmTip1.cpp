#include "app/frmTip1.h"

#include "app/WindowPlacing.h"
#include "common/procs/Procs.h"

#include <QCheckBox>

namespace vh::app {

VH_REGISTER_FORM(frmTip1);

TipList& frmTip1::savedTips()
{
    static TipList list;
    return list;
}

frmTip1::frmTip1()
    : TipWindow({QStringLiteral("Quick Tips for Varnholt"), QColor(0xBF, 0xBF, 0xBF), 5805,
                 QStringLiteral("TIPOFDAY1.TXT"), QStringLiteral("Did you know..."), true},
                savedTips())
{
    // The option sits at the bottom left, under the tip area.
    setFixedSize(width(), height() + tw(360));
    chkLoadTipsAtStartup->setChecked(true);
    chkLoadTipsAtStartup->adjustSize();
    chkLoadTipsAtStartup->move(tw(120), tw(2895));
    chkLoadTipsAtStartup->show();
    storeOptionOnChange();
}

void frmTip1::onLoad()
{
    centreOnScreen(this);
    MakeTopMost(this);
    bool whole = false;
    const int show = readShowTipsAtStartup().trimmed().toInt(&whole);
    if (whole && show == 0) {
        unloadMe();
        return;
    }
    // Ticked already: nothing is stored.
    chkLoadTipsAtStartup->setChecked(true);
    loadTipFile();
}

} // namespace vh::app
