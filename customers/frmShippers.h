#pragma once
#include "common/patterns/RecordForm.h"

namespace vh::customers {

// The shippers window: the shipping companies, one record at a time.
class frmShippers : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmShippers)
public:
    frmShippers();

    QLabel* picBand = nullptr;    // the coloured band at the top left
    QLabel* imgShipper = nullptr; // the picture on it
};

} // namespace vh::customers
