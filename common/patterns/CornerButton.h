#pragma once
class QAbstractButton;
class QTableView;

namespace vh::patterns {

// A button on a grid's top left corner (the "X" that deletes the highlighted
// rows): it covers the corner above the record selectors and beside the
// column headings, at least 18 pixels square.
void placeOnCorner(QTableView* grid, QAbstractButton* button);

// Places the button now and again whenever the grid or its headings change
// size or are shown.
void keepOnCorner(QTableView* grid, QAbstractButton* button);

} // namespace vh::patterns
