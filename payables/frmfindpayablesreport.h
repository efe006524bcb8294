#pragma once
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"

class QLabel;
class QPushButton;

namespace vh::bind {
class TextBox;
}

namespace vh::payables {

// "Payables reports": the payables report over the bills due between two
// typed dates. It opens a connection only for each Find.
class frmfindpayablesreport : public Form {
    Q_OBJECT
    VH_FORM(frmfindpayablesreport)
public:
    frmfindpayablesreport();

    QLabel* Label1 = nullptr; // "Find Payables by dates"
    QLabel* Label2 = nullptr; // "Format dates 00/00/00"
    bind::TextBox* Txtfields48 = nullptr; // from
    bind::TextBox* Txtfields49 = nullptr; // to
    QPushButton* Command1 = nullptr;      // Find

    void find();
};

} // namespace vh::payables
