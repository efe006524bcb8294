#pragma once
#include "common/bind/DataGrid.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/patterns/PickRecordByCombo.h"

#include <memory>

namespace vh::customers {

// "View Categories": pick a category from the drop-down list and see its
// products in the grid. Writes nothing.
class Form5 : public Form {
    Q_OBJECT
    VH_FORM(Form5)
public:
    Form5();

    patterns::PickRecordByCombo* picker = nullptr; // DataCombo1 with Text1 over it
    patterns::DataCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    bind::DataGrid* DataGrid1 = nullptr; // the products of the current category

    std::unique_ptr<data::Connection> db;
    std::unique_ptr<data::Recordset> adoPrimaryRS; // every category; ChildCMD: its products

protected:
    void onLoad() override;
};

} // namespace vh::customers
