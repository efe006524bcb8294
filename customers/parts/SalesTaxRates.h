#pragma once
#include <QString>

namespace vh::customers {

// The sales-tax rates as the checkout reads them: the texts of the sales-tax
// window's three rate boxes. Reading loads that window hidden (at its table's
// first row) when it is not loaded; it stays loaded afterwards, and later
// reads see what it shows, typing not yet saved included. A read writes
// nothing and changes nothing in the window. Each text is a plain decimal
// number in percent ("6.5"), or empty when the table has no row.
struct SalesTaxRates {
    enum class Rate { State = 1, City = 2, County = 3 }; // the box numbers txtFields(1..3)

    QString state;
    QString city;
    QString county;

    // One rate's box text.
    static QString text(Rate rate);
    // All three at once.
    static SalesTaxRates read();
};

} // namespace vh::customers
