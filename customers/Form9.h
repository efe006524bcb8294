#pragma once
#include "common/bind/DataGrid.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"

#include <memory>

namespace vh::customers {

// "All Products in Database": every product in one grid, ordered by
// supplier. The grid fills the window.
class Form9 : public Form {
    Q_OBJECT
    VH_FORM(Form9)
public:
    Form9();

    bind::DataGrid* DataGrid1 = nullptr;
    std::unique_ptr<data::Connection> db;
    std::unique_ptr<data::Recordset> adoPrimaryRS;

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace vh::customers
