#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/RecordForm.h"

#include <QLabel>

namespace vh::customers {

// The card data of every customer: the current customer's first four values
// in locked boxes, all customers in a grid below them where the card columns
// of existing rows are typed, and the move strip. A changed row is written
// when the grid's current row changes; a row the database refuses is
// reported and shows its stored values again.
class CreditCardDatabase : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(CreditCardDatabase)
public:
    CreditCardDatabase();

    // The boxes as this window names them (the record window's txtFields).
    QVector<bind::TextBox*>& Txtfields;
    bind::DataGrid* Grddatagrid = nullptr;
    QLabel* lblGridCaption = nullptr;

    // Writes the current row when it holds typed changes. A refusal is shown
    // with the database's description and the row goes back to its stored
    // values. Returns false when the row was refused.
    bool storeChangedRow();

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* e) override;
    bool beforeMove() override;
    void beforeKeyMap() override;

private:
    void layoutGrid();
};

} // namespace vh::customers
