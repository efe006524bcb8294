#pragma once
#include "common/patterns/MessageDialog.h"

namespace vh::orders {

// "Message !": the product picker's refusal of a bad quantity or a missing
// discount. One of its two messages shows at a time.
class Dialog : public patterns::MessageDialog {
    Q_OBJECT
    VH_FORM(Dialog)
public:
    Dialog();

    QLabel* Label3 = nullptr; // the red "!"
    QLabel* Label1 = nullptr; // the quantity message
    QLabel* Label2 = nullptr; // the discount message

    enum class Message { Quantity, Discount };
    // Shows the window (not modal) with exactly that message.
    static void showMessage(Message which);
};

} // namespace vh::orders
