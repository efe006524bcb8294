#pragma once
#include "common/patterns/MessageDialog.h"

namespace vh::orders {

// The order-line writer's refusal of a line without a product.
class Dialog3 : public patterns::MessageDialog {
    Q_OBJECT
    VH_FORM(Dialog3)
public:
    Dialog3();
    QLabel* Label1 = nullptr;
};

} // namespace vh::orders
