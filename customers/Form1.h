#pragma once
#include "common/forms/Form.h"

class QLabel;

namespace vh::customers {

// "Help with add products": a fixed-size help window of the Customers window,
// three notes on finding a customer, viewing and deleting an order, and an
// illustration. It has no actions of its own.
class Form1 : public Form {
    Q_OBJECT
    VH_FORM(Form1)
public:
    Form1();

    QLabel* Label1[3] = {};
    QLabel* Image1 = nullptr;   // the illustration
    QLabel* Label2 = nullptr;   // "Click Here ->"

protected:
    void onLoad() override;
};

} // namespace vh::customers
