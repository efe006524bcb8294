#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"
#include "orders/rules/OrderLines.h"

#include <QLabel>
#include <QPushButton>

namespace vh::orders {

// The order-lines view "Orders": the lines of the order selected in the
// Customers window, and the return of a highlighted line to stock (its
// quantity goes back to its product and the line is deleted, together).
class frmOrders1 : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmOrders1)
public:
    frmOrders1();

    // The boxes by their design numbers: the order's, named as their columns;
    // the find's text (hidden); the line last clicked.
    enum Box {
        CustomerID = 0, OrderID = 1, ShipName = 2, FindText = 3, OrderID1 = 4, Hidden5 = 5, ProductID = 6,
        Quantity = 10,
    };
    QVector<bind::TextBox*>& Txtfields;

    bind::DataGrid* grdDataGrid = nullptr;
    QLabel* lblGridCaption = nullptr;
    QPushButton* Command7 = nullptr; // the return ("undo") button
    QPushButton* Command5 = nullptr; // "Close"
    QPushButton* Command6 = nullptr; // "Refresh"
    patterns::ShowHint* Picture1 = nullptr;

    // Goes to the order selected in the Customers window, by its number.
    void findSelectedOrder();
    // A click on a line: its product and quantity into boxes 6 and 10, and the
    // picker, when open, on that product.
    void lineClicked();
    // The return button: gives the highlighted line back to stock.
    void returnToStock();

    // The lines of the current order.
    data::Recordset* lines() const;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    // The line the person picked in the grid; a key of 0 for none.
    LineOnOrder pickedLine() const;
    // The picker, when open, on the product.
    void showInPicker(qint64 productId);
    QString m_lastMissed; // the selection that was last not found (said once)
};

} // namespace vh::orders
