/*
 * Supplies the money column names of an order and turns names into currency column specs, appended
 * after whatever columns the caller's list already holds.
 */
#include "receivables/parts/OrderMoneyColumns.h"

#include "common/text/Formats.h"

namespace vh::receivables {

const QStringList& orderMoneyColumns()
{
    // Built on the first call and shared afterwards, so callers get a reference that stays valid.
    static const QStringList names = {
        QStringLiteral("Freight"),      QStringLiteral("WholesaleTotal"), QStringLiteral("RetailTotal"),
        QStringLiteral("SalesTaxCounty"), QStringLiteral("SalesTaxCity"), QStringLiteral("SalesTaxState"),
        QStringLiteral("TaxTotal"),     QStringLiteral("SubTotal"),       QStringLiteral("AllTotal"),
    };
    return names;
}

void addCurrencyColumns(bind::ColumnSpecs& columns, const QStringList& names)
{
    for (const QString& name : names)
        columns.push_back({.name = name, .format = text::formats::currency});
}

} // namespace vh::receivables
