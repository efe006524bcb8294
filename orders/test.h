#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vh::orders {

// The product picker "Add Products to Order": every product with its stock on
// hand; the person picks one, types a quantity and a discount and presses
// Enter, and the order-line writer stores the line for the order selected in
// the Customers window, taking the quantity out of stock.
class test : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(test)
public:
    test();

    // The boxes by their design numbers: the product's, named as their
    // columns (the stock box as the stock on hand), and the line's quantity.
    enum Box {
        ProductID1 = 0, ProductName = 1, StartingQuantity = 2, Quantity = 3, Discount = 4, ProductID = 5,
        SalesTaxCityPercent = 6, SalesTaxCountyPercent = 7, SalesPrice = 9, SalesTaxPercent = 10, UnitPrice = 12,
        WholesalePrice = 13,
    };
    QVector<bind::TextBox*>& txtfields;

    bind::DataGrid* grdDataGrid = nullptr;
    QLabel* lblGridCaption = nullptr;
    QPushButton* Command1 = nullptr; // "Enter"
    QPushButton* Command5 = nullptr; // "Cancel"
    QPushButton* Command6 = nullptr; // "View"
    QPushButton* Command2 = nullptr; // "Find" (by ID)
    QPushButton* Command4 = nullptr; // the categories
    QPushButton* bttnFind = nullptr; // find by name
    patterns::ShowHint* Picture4 = nullptr;
    QLabel* lblInstruction = nullptr;
    // The find-by-ID panel.
    QFrame* Picture1 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* Command7 = nullptr; // "X"

    // Enter: checks the quantity and discount, hands the line to the writer and
    // shows the stock as now stored.
    void OrderLineEntry();
    // The find panel's OK: the first product whose ID text contains Text1's text.
    void FindProductById();
    // The current product's stock on hand, as the grid shows it.
    QString StockReturnCell() const;
    // Puts the picker on a product by its number (from another window).
    bool goToProduct(qint64 productId);
    // Reads the products again after another window moved stock, staying on the
    // same product.
    void refreshStock();

protected:
    void onLoad() override;
    bool openRecordset(QString* error) override;
    // A discount typed over the product's own is stored with the row only
    // within its bounds, however the picker leaves the row.
    bool rowChecks() override;

private:
    void buildControls();
    void emptyDiscount();
    patterns::FindBookmark FindBookmark;
    patterns::FindByLike m_findByName;
    patterns::FindByLike m_findById;
    bool m_refused = false; // the load's order check refused: the window goes
};

} // namespace vh::orders
