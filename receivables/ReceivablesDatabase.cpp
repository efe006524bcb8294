#include "receivables/ReceivablesDatabase.h"

#include "common/text/Formats.h"

namespace vh::receivables {

namespace {
const QString kQuery = QStringLiteral(
    "select OrderID,CustomerID,ShipName,ShipAddress,ShipCity,ShipRegion,ShipPostalCode,ShipCountry,ShippedDate,"
    "OrderDate,Freight,WholesaleTotal,RetailTotal,SalesTaxCounty,SalesTaxCity,SalesTaxState,TaxTotal,SubTotal,"
    "AllTotal from Orders order by CustomerID");
} // namespace

ReceivablesDatabase::ReceivablesDatabase()
{
    setWindowTitle(QStringLiteral("Receivables from customers"));
    setQuery(kQuery);
    bind::ColumnSpecs columns = {{.name = QStringLiteral("ShipName"), .widthTwips = 3500}};
    for (const char* money : {"Freight", "WholesaleTotal", "RetailTotal", "SalesTaxCounty", "SalesTaxCity",
                              "SalesTaxState", "TaxTotal", "SubTotal", "AllTotal"})
        columns.push_back({.name = QLatin1String(money), .format = text::formats::currency});
    grdDataGrid->setColumns(columns);
}

VH_REGISTER_FORM(ReceivablesDatabase);

} // namespace vh::receivables
