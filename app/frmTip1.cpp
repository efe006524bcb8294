#include "app/frmTip1.h"

#include "app/WindowPlacing.h"
#include "common/procs/Procs.h"

#include <QCheckBox>
#include <QLabel>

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
    // The option sits at the bottom left, in the tip area's white strip under
    // the tip text, so the window keeps the height of the other two.
    chkLoadTipsAtStartup->setParent(Picture1);
    chkLoadTipsAtStartup->setChecked(true);
    const int top = lblTipText->geometry().bottom() + 1;
    chkLoadTipsAtStartup->setGeometry(tw(180), top, chkLoadTipsAtStartup->sizeHint().width(),
                                      Picture1->height() - 2 - top);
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
