#pragma once
#include "common/patterns/SortableGridForm.h"

namespace vh::customers {

// The customer browse list: every customer in a sortable, read-only grid.
class CustomersGrid : public patterns::SortableGridForm {
    Q_OBJECT
    VH_FORM(CustomersGrid)
public:
    CustomersGrid();
};

} // namespace vh::customers
