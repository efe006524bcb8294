#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/DeleteGridRow.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"

#include <QLabel>
#include <QPushButton>

namespace vh::customers {

// The suppliers window: one supplier at a time, with a grid of that supplier's
// products under it. Products are edited in the grid, deleted from it, and
// topped up in stock through the restock strip.
class frmSuppliers : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmSuppliers)
public:
    frmSuppliers();

    // The boxes by the window's own numbering (the same array as txtFields):
    // 0 the key, 1 to 11 the supplier's columns, 12 the key's hidden text twin,
    // 13 to 15 the restock strip (Product ID, Quantity, ReStock).
    QVector<bind::TextBox*>& txtfields;

    bind::DataGrid* grdDataGrid = nullptr; // the supplier's products (rows of ChildCMD)
    QLabel* Label4 = nullptr;               // the red "*" beside the company name
    QPushButton* Command8 = nullptr;        // "+": restock
    QPushButton* Command9 = nullptr;        // "X": empties the ReStock box
    QPushButton* Command12 = nullptr;       // "X" on the grid: deletes the highlighted products
    QPushButton* Command2 = nullptr;        // Find by Company
    QPushButton* Command3 = nullptr;        // Find by Supplier ID
    QPushButton* Command4 = nullptr;        // Find by Phone #
    QPushButton* Cmdorder = nullptr;        // Add Products
    QPushButton* Command1 = nullptr;        // Add Categories
    QPushButton* Command5 = nullptr;        // View Categories (picture)
    QPushButton* Command6 = nullptr;        // All Products in Database (picture)
    QPushButton* Command7 = nullptr;        // Set Taxes for products
    QLabel* Picture2 = nullptr;             // opens the supplier help

    // The rows of the grid: the current supplier's products.
    data::Recordset* products() const;
    patterns::FindBookmark FindBookmark;

    // Handlers (the buttons and keys run these).
    void restock();             // "+"
    void clearRestock();        // "X" of the strip
    void deleteProducts();      // "X" of the grid and the Delete key
    void gridClicked();         // a click in the grid
    void findByCompany();
    void findBySupplierId();
    void findByPhone();

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    bool beforeSave() override;
    void afterSave(bool added) override;
    void afterRefresh() override;
    bool beforeMove() override;
    bool keyMap(int key, Qt::KeyboardModifiers mods) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildControls();
    void placeDeleteButton();
    void clearStrip();
    void takeCurrentProduct();
    void bindGrid();
    void runFind(const patterns::FindByLike& find);
    patterns::FindByLike m_findCompany;
    patterns::FindByLike m_findId;
    patterns::FindByLike m_findPhone;
    patterns::DeleteGridRowTexts m_deleteProduct;
};

} // namespace vh::customers
