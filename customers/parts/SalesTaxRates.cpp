/*
 * Takes the rates from the tax window's boxes, not from its table.
 */
#include "customers/parts/SalesTaxRates.h"

#include "customers/TaxTable.h"

namespace vh::customers {

QString SalesTaxRates::text(Rate rate)
{
    TaxTable& f = Forms::get<TaxTable>();
    const int box = static_cast<int>(rate);
    // The size test must come before the indexing; a missing box gives empty text.
    return box < f.txtFields.size() && f.txtFields[box] ? f.txtFields[box]->text() : QString();
}

SalesTaxRates SalesTaxRates::read()
{
    return {text(Rate::State), text(Rate::City), text(Rate::County)};
}

} // namespace vh::customers
