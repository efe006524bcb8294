#pragma once
// What the flex grid's sources share: the cells (FlexGrid.cpp), their sort
// (FlexGridSort.cpp) and their drawing, geometry, mouse and keys
// (FlexGridView.cpp). Not for use outside the grid.
#include <QString>

namespace vh::bind::flexgrid {

// A cell reads as a number when it is a plain decimal number: an optional
// sign, digits with an optional decimal point, an optional exponent. Such a
// cell sorts by its value and is drawn against the right edge.
bool readsAsNumber(const QString& text, double* value);

} // namespace vh::bind::flexgrid
