#pragma once

class QWidget;

namespace vh::bind {
class FlexGrid;
}
namespace vh::data {
class Recordset;
}

namespace vh::patterns {

// Copies a query result into a flex grid: the column names in row 0, then one
// row per record from the result's current one on, each value as text (a
// missing value empty, a date in the short form with its time only when it has
// one, numbers and money as plain figures). The grid's fixed rows and column
// widths are left as they were; the result ends standing past its last record.
void FillFlexGridFromRecordset(bind::FlexGrid& grid, data::Recordset& rs);

// Widens every column of the grid to its widest text (fixed rows included),
// measured in the font of window, plus 500 twips.
void AutosizeGridColumns(bind::FlexGrid& grid, const QWidget& window);

} // namespace vh::patterns
