#pragma once
#include "app/frmTipBase.h"

namespace vh::app {

// "Quick Tips For Varnholt": the same tips as at start-up, on request, with
// their own place in the list.
class frmTip2 : public TipWindow {
    Q_OBJECT
    VH_FORM(frmTip2)
public:
    frmTip2();
    // The tips read and the tip shown, kept for the whole run.
    static TipList& savedTips();

protected:
    void onLoad() override;
};

} // namespace vh::app
