#pragma once
#include "common/patterns/MessageDialog.h"

namespace vh::orders {

// The product picker's hint.
class Dialog2 : public patterns::MessageDialog {
    Q_OBJECT
    VH_FORM(Dialog2)
public:
    Dialog2();
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
};

} // namespace vh::orders
