#pragma once
#include "common/data/RowRules.h"

#include <QString>

namespace vh::orders {

// What every order must hold to be stored, tested in this order: a ship-to
// name, the date of the order and a freight amount ($0.00 when there is
// none). A value counts as missing when it is empty; a blank is a value. The
// refusal in the new-order window's words; an empty text when the order may be
// stored. Each check is a row rule of the Orders table over its own column
// (data::addRowRule), so every path that adds an order or changes one of these
// columns keeps it; an order an earlier build stored without one of them can
// still be changed in its other columns.
QString orderRowRefusal(const data::RowValues& row);

// The columns the rule reads.
QStringList orderRowColumns();

} // namespace vh::orders
