#pragma once
#include "common/data/RowRules.h"

#include <QString>

namespace vh::payables {

// What every bill (a Supplier row) must hold to be stored: the payee's name,
// address, city, state, zip and phone, the due date, the amount invoiced and
// the first payment, tested in that order. A value fails when it is empty (a
// blank counts as filled; 0 is an amount). The refusal is the payables
// window's Save message for the first that fails, "" when the bill may be
// stored. Registered as the row rule of Supplier, so the payables window's
// Save and leaves, its grid and the grid view keep it alike.
QString billRefusal(const data::RowValues& row);

} // namespace vh::payables
