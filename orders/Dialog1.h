#pragma once
#include "common/patterns/MessageDialog.h"

namespace vh::orders {

// The order-line writer's failure: the line was not stored (and no stock was
// taken), with the database's reason. Modal, without a frame, centred on the
// screen. OK empties the line's product, quantity, price, discount and name
// boxes in the writer.
class Dialog1 : public patterns::MessageDialog {
    Q_OBJECT
    VH_FORM(Dialog1)
public:
    Dialog1();

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblReason = nullptr; // why the line was not stored

    void ok() override;

    // Shows the window modally with the reason.
    static void showFailure(const QString& reason);
};

} // namespace vh::orders
