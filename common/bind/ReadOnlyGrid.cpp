/*
 * Switches off a grid's three ways of taking changes from the user.
 */
#include "common/bind/ReadOnlyGrid.h"

#include "common/bind/DataGrid.h"

namespace vh::bind {

void makeReadOnly(DataGrid& grid)
{
    grid.setAllowAddNew(false);
    grid.setAllowDelete(false);
    grid.setAllowUpdate(false);
}

} // namespace vh::bind
