#pragma once
#include "common/patterns/SortableGridForm.h"

namespace vh::customers {

// The supplier browse list: every supplier in a sortable, read-only grid.
class SuppliersDatabase : public patterns::SortableGridForm {
    Q_OBJECT
    VH_FORM(SuppliersDatabase)
public:
    SuppliersDatabase();
};

} // namespace vh::customers
