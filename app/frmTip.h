#pragma once
#include "app/frmTipBase.h"

namespace vh::app {

// "Tip of the Day": the checkout tips from TIPOFDAY.TXT. Opening it switches
// the start-up tips back on.
class frmTip : public TipWindow {
    Q_OBJECT
    VH_FORM(frmTip)
public:
    frmTip();
    // The tips read and the tip shown, kept for the whole run.
    static TipList& savedTips();

protected:
    void onLoad() override;
};

} // namespace vh::app
