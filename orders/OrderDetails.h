#pragma once
#include "common/patterns/RecordForm.h"
#include "orders/rules/OrderLines.h"

namespace vh::orders {

// The order-line writer: never shown. The product picker fills its boxes with
// the chosen product, the quantity and the discount and presses its Save,
// which stores the line for the order selected in the Customers window at
// that moment, with the stock movement, through the order-line service. It
// always holds one pending new line in its boxes.
class OrderDetails : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(OrderDetails)
public:
    OrderDetails();

    // The boxes by their design numbers, each named as the line's column it holds.
    enum Box {
        OrderID = 0, ProductID = 1, Quantity = 2, UnitPrice = 3, Discount = 4, SalesPrice = 5, SalesTaxPercent = 6,
        ProductName = 7, UnitsInStock = 8, SalesTaxCityPercent = 11, SalesTaxCountyPercent = 12, WholesalePrice = 13,
    };
    QVector<bind::TextBox*>& Txtfields;

    // Save (cmdUpdate): takes the order, refuses a line without a product
    // (Dialog3), stores the line or shows why not (Dialog1), and starts the
    // next line.
    void saveLine();
    // After a failure: the product, quantity, price, discount and name boxes
    // are emptied; the order, tax, wholesale price and stock boxes stay.
    void clearFailedLine();

    // Whether the discount box holds a discount typed into the product's own
    // discount (the picker's Enter says so before pressing Save): the next Save
    // stores it in the product row too, with the line.
    bool discountIsProducts = false;

    // The line the last successful Save stored.
    EnteredLine lastLine() const { return m_last; }

protected:
    void onLoad() override;
    bool keyMap(int, Qt::KeyboardModifiers) override { return false; }

private:
    void startNewLine();
    void takeCurrentOrder();
    EnteredLine m_last;
};

} // namespace vh::orders
