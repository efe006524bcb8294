#pragma once
#include "common/forms/Form.h"

class QLabel;
class QPushButton;

namespace vh {
class RoundedShape;
}
namespace vh::bind {
class TextBox;
}

namespace vh::payables {

// "Register report": the checks-paid report over the checks dated between two
// typed dates. It opens a connection only for each Find.
class FrmCheckregister : public Form {
    Q_OBJECT
    VH_FORM(FrmCheckregister)
public:
    FrmCheckregister();

    QLabel* Label1 = nullptr; // "Find Check Register by dates"
    RoundedShape* Shape1 = nullptr;
    QLabel* Label2 = nullptr; // "Format dates 00/00/00"
    bind::TextBox* Txtfields48 = nullptr; // first date
    bind::TextBox* Txtfields49 = nullptr; // last date
    QPushButton* Command1 = nullptr;      // Find

    void find();
};

} // namespace vh::payables
