/*
 * Sets up an order grid window by handing the base form a query, column settings and a grid
 * height.
 */
#include "receivables/ReceivablesDatabase.h"

#include "receivables/parts/OrderMoneyColumns.h"

namespace vh::receivables {

namespace {
// Sorting by CustomerID alone leaves the order of one customer's rows to the database.
const QString kQuery = QStringLiteral(
    "select OrderID,CustomerID,ShipName,ShipAddress,ShipCity,ShipRegion,ShipPostalCode,ShipCountry,ShippedDate,"
    "OrderDate,Freight,WholesaleTotal,RetailTotal,SalesTaxCounty,SalesTaxCity,SalesTaxState,TaxTotal,SubTotal,"
    "AllTotal from Orders order by CustomerID");
} // namespace

ReceivablesDatabase::ReceivablesDatabase()
{
    setWindowTitle(QStringLiteral("Receivables from customers"));
    setQuery(kQuery);
    // ShipName gets its own width first; the shared money columns are then appended to the same
    // list.
    bind::ColumnSpecs columns = {{.name = QStringLiteral("ShipName"), .widthTwips = 3500}};
    addCurrencyColumns(columns, orderMoneyColumns());
    grdDataGrid->setColumns(columns);
    setFirstGridHeightTwips(3495);
}

VH_REGISTER_FORM(ReceivablesDatabase);

} // namespace vh::receivables
