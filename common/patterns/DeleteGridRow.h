#pragma once
#include <QString>

namespace vh::bind {
class DataGrid;
}

namespace vh::patterns {

// Which rows a grid delete button takes.
enum class GridRowsDeleted {
    Highlighted,          // the rows highlighted in the grid; none highlighted: nothing to delete
    HighlightedOrCurrent, // those, or the grid's current row when none is highlighted
};

// What each window with a grid delete button fixes.
struct DeleteGridRowTexts {
    QString guardColumn;   // by name: a row whose cell here is empty counts as no row
    QString question;      // asked before deleting (a carriage return and line feed follow it)
    QString notice;        // shown after the row is deleted
    QString title = QStringLiteral("Delete Order");
    // said instead of the question when the grid's deleting is switched off
    QString switchedOff = QStringLiteral("Deleting is switched off in this grid.");
    GridRowsDeleted rows = GridRowsDeleted::Highlighted;
};

// The click action of a grid's delete button ("X"): deletes the highlighted
// rows of the grid (or, where the window says so, its current row when none
// is highlighted) from its recordset and the database.
//
// 1. When the current row's guard cell is empty, or there is no row to take,
//    says "You have nothing to delete." and stops.
// 2. When the grid's deleting is switched off, says so and stops.
// 3. Asks the window's question (Yes/No, question icon, right-aligned); No stops.
// 4. Deletes those rows through the grid's recordset; a refusal by
//    the database is shown with its description.
// 5. Only after a row was really deleted, shows the window's notice.
// Returns true when a row was deleted.
bool deleteGridRow(bind::DataGrid* grid, const DeleteGridRowTexts& texts);

inline const char* const kNothingToDelete = "You have nothing to delete.";

} // namespace vh::patterns
