#pragma once
#include <QString>

class QAbstractButton;
class QPushButton;
class QTableView;

namespace vh::patterns {

// A button on a grid's top left corner (the "X" that deletes the highlighted
// rows): it covers the corner above the record selectors and beside the
// column headings, at least 18 pixels square.
void placeOnCorner(QTableView* grid, QAbstractButton* button);

// Places the button now and again whenever the grid or its headings change
// size or are shown.
void keepOnCorner(QTableView* grid, QAbstractButton* button);

// The grids' delete button: an "X" kept on the grid's top left corner, with
// the tip that tells how to use it. The window connects its click.
QPushButton* addDeleteButton(QTableView* grid, const QString& name = QStringLiteral("Command12"),
                             const QString& tip = QStringLiteral("Highlight row then click X button to delete."));

} // namespace vh::patterns
