#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/RecordForm.h"

#include <QLabel>

namespace vh::customers {

// The card data of every customer: the current customer's first four values
// in locked boxes, all customers in a grid below them where the values of
// existing rows are typed, and the move strip. A changed row is written when
// it is left (the grid's current row changes, a move button or key); a row
// refused keeps what was typed and stays current.
class CreditCardDatabase : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(CreditCardDatabase)
public:
    CreditCardDatabase();

    // The boxes as this window names them (the record window's txtFields).
    QVector<bind::TextBox*>& Txtfields;
    bind::DataGrid* Grddatagrid = nullptr;
    QLabel* lblGridCaption = nullptr;

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* e) override;
    bool rowChecks() override;

private:
    void layoutGrid();
};

} // namespace vh::customers
