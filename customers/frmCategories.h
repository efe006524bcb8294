#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/RecordForm.h"

#include <QToolButton>

namespace vh::customers {

// The categories window: the product categories one record at a time, with
// a grid of every category over the same rows (a click on a grid row makes
// that category current). A category that products use cannot be deleted.
class frmCategories : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmCategories)
public:
    frmCategories();

    bind::DataGrid* DataGrid1 = nullptr; // "ID" and "CategoryName" of every category
    QToolButton* Command3 = nullptr;     // shows the category view Form5, modal

protected:
    void SetBrowseButtons(bool browse) override;
    void onLoad() override;
    // Cancel reads the categories again and stays on the one shown.
    void afterCancel() override;
};

} // namespace vh::customers
