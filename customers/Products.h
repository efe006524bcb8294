#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"

#include <QLabel>

#include <memory>

namespace vh::customers {

// Product entry: adds new products, one after the other, for the supplier
// that the suppliers window shows. From its first activation until it closes
// a new row is pending; Update checks and writes it and starts the next.
class Products : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(Products)
public:
    Products();

    std::unique_ptr<data::Recordset> adoprimaryrs1; // the categories, for DataGrid1
    bind::DataGrid* DataGrid1 = nullptr;            // the categories to pick a CategoryID from
    patterns::ShowHint* Picture1 = nullptr;         // hint beside "CategoryID: "
    QLabel* Label1 = nullptr;                       // "A Product ID # will be ..."
    QLabel* Label2 = nullptr;                       // "After you click update, ..."

    // The numeric warnings: the first box, in the window's order, whose text
    // is not a number shows its message.
    void CheckProductNumbers();

protected:
    // cmdCancel "&Close": the new product dropped, the window closes.
    void afterCancel() override;
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // cmdUpdate "&Update": check, write the new product, start the next.
    bool rowChecks() override;
    bool beforeSave() override;
    void afterSave(bool added) override;

private:
    void startNewProduct();
    void refreshStock();
    QString stockText() const;
};

// The product being entered belongs to the supplier on screen in the
// suppliers window: copies that window's SupplierID box into the product
// window's SupplierID box (loading either window hidden when it is not).
void CopySupplierToProduct();

} // namespace vh::customers
