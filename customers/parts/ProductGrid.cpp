/*
 * Supplies the two pieces a product grid needs: the SELECT that yields its rows and the column set
 * that displays them. The columns are matched by field name, so a name changed in query() has to
 * change in setUp() as well.
 */
#include "customers/parts/ProductGrid.h"

#include "common/bind/ReadOnlyGrid.h"
#include "common/text/Formats.h"

namespace vh::customers::ProductGrid {

QString query()
{
    // There is no WHERE or ORDER BY, so by itself this returns every product in whatever order the
    // database gives.
    return QStringLiteral("select SupplierID,ProductID,CategoryID,ProductName,UnitPrice,SalesPrice,WholesalePrice "
                          "from Products");
}

void setUp(bind::DataGrid& grid, Headings headings)
{
    // Only two captions depend on this: UnitPrice reads "Cost" and SalesPrice "R Sales Price" for
    // AllProducts.
    const bool all = headings == Headings::AllProducts;
    using text::formats::money;
    grid.setColumns({
        {.name = QStringLiteral("SupplierID"), .caption = QStringLiteral("Supplier ID"), .widthTwips = 1150},
        {.name = QStringLiteral("ProductID"), .caption = QStringLiteral("ProductID"), .widthTwips = 1000},
        {.name = QStringLiteral("CategoryID"), .caption = QStringLiteral("Category ID"), .widthTwips = 1200},
        {.name = QStringLiteral("ProductName"), .caption = QStringLiteral("Description"), .widthTwips = 2700},
        {.name = QStringLiteral("UnitPrice"), .caption = all ? QStringLiteral("Cost") : QStringLiteral("Unit Price"),
         .format = money, .widthTwips = 1200},
        {.name = QStringLiteral("SalesPrice"),
         .caption = all ? QStringLiteral("R Sales Price") : QStringLiteral("Retail Sales Price"), .format = money,
         .widthTwips = 1800},
        {.name = QStringLiteral("WholesalePrice"), .caption = QStringLiteral("Wholesale Price"), .format = money,
         .widthTwips = 1650},
    });
    bind::makeReadOnly(grid);
}

} // namespace vh::customers::ProductGrid
