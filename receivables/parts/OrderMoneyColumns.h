#pragma once
#include "common/bind/Columns.h"

#include <QStringList>

namespace vh::receivables {

// The money columns of an order as the receivables grids show them, in the
// table's order: Freight to AllTotal.
const QStringList& orderMoneyColumns();

// Adds a column in the "Currency" form for each name.
void addCurrencyColumns(bind::ColumnSpecs& columns, const QStringList& names);

} // namespace vh::receivables
