#pragma once

namespace vh::bind {

class DataGrid;

// A grid that only shows its rows: no add line, Delete takes no row, and no
// cell takes typing. Writes from code (DataGrid::setText) still go through.
void makeReadOnly(DataGrid& grid);

} // namespace vh::bind
