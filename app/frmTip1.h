#pragma once
#include "app/frmTipBase.h"

namespace vh::app {

// "Quick Tips for Varnholt": the start-up tips from TIPOFDAY1.TXT, with the
// "Show Tips at Startup" option. It closes itself at once when the option is
// off.
class frmTip1 : public TipWindow {
    Q_OBJECT
    VH_FORM(frmTip1)
public:
    frmTip1();
    // The tips read and the tip shown, kept for the whole run.
    static TipList& savedTips();

protected:
    void onLoad() override;
};

} // namespace vh::app
