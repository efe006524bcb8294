/*
 * Supplies the select and the column layout for a grid of products that can be read but not
 * changed. The two functions are tied by position: setUp addresses columns 0 to 6 in the order in
 * which query names them, so a column added or moved in one must follow in the other.
 */
#include "customers/ProductGrid.h"

namespace vh::customers::ProductGrid {

QString query()
{
    return QStringLiteral("select SupplierID,ProductID,CategoryID,ProductName,UnitPrice,SalesPrice,WholesalePrice "
                          "from Products");
}

void setUp(bind::DataGrid& grid, Headings headings)
{
    // Just two captions depend on headings; formats and widths are the same for both kinds.
    const bool all = headings == Headings::AllProducts;
    const QString money = QStringLiteral("\"$\"#,##0.00");
    const struct {
        QString caption;
        QString format;
        int width;
    } columns[] = {
        {QStringLiteral("Supplier ID"), {}, 1150},
        {QStringLiteral("ProductID"), {}, 1000},
        {QStringLiteral("Category ID"), {}, 1200},
        {QStringLiteral("Description"), {}, 2700},
        {all ? QStringLiteral("Cost") : QStringLiteral("Unit Price"), money, 1200},
        {all ? QStringLiteral("R Sales Price") : QStringLiteral("Retail Sales Price"), money, 1800},
        {QStringLiteral("Wholesale Price"), money, 1650},
    };
    for (int c = 0; c < 7; ++c) {
        grid.setCaption(c, columns[c].caption);
        grid.setColumnFormat(c, columns[c].format);
        grid.setColumnWidthTwips(c, columns[c].width);
    }
    grid.setAllowUpdate(false);
    grid.setAllowAddNew(false);
    grid.setAllowDelete(false);
}

} // namespace vh::customers::ProductGrid
