#pragma once

namespace vh::bind {

class DataGrid;

// Widens each shown money column of the grid (a column in the "$" or the
// "Currency" format) to the widest of its figures in the rows in view, so
// that a figure is shown with every digit, never cut; a column is never made
// narrower. The grid runs it whenever its widths are set and whenever other
// rows come into view or change.
void widenMoneyColumns(DataGrid& grid);

} // namespace vh::bind
