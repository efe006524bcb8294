/*
 * Describes the TaxTable table, a single row holding the state, city and county sales-tax rates as
 * separate numbers.
 */
#include "db/Table.h"

namespace vh::db {

// The one row of sales-tax rates, in percent (6.5 means 6.5 %).
const Table& TaxTable()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("TaxTable");
        t.note = QStringLiteral("the sales-tax rates in percent");
        t.columns = {autoNumber("SalesTaxID"), number("SalesTaxState"), number("SalesTaxCity"), number("SalesTaxCounty")};
        t.key = QStringLiteral("SalesTaxID");
        t.exampleColumns = QStringList{"SalesTaxID", "SalesTaxState", "SalesTaxCity", "SalesTaxCounty"};
        // Together the rates make 8 %; the example products carry the same three.
        t.exampleRows = {{1, "6.5", "1", "0.5"}};
        t.oneRow = true;
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(TaxTable);

} // namespace vh::db
