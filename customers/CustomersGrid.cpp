/*
 * Supplies the window settings, query and column list of a customer browse grid. All of it goes to
 * the SortableGridForm base through its constructor.
 */
#include "customers/CustomersGrid.h"

namespace vh::customers {

// The query also reads City, Region and Country, which have no entry in the column list. The
// listed widths add up to 12525 twips against a window width of 6675, so the columns together are
// wider than the window.
CustomersGrid::CustomersGrid()
    : SortableGridForm({
          .caption = QStringLiteral("Customers"),
          .widthTwips = 6675,
          .heightTwips = 4425,
          .background = QColor(0xC0, 0xC0, 0xC0),
          .query = QStringLiteral("select CustomerID,CompanyName,ContactName,ContactTitle,Address,City,Region,"
                                  "PostalCode,Country,Phone,Fax from Customers"),
          .columns = {
              {.name = QStringLiteral("CustomerID"), .widthTwips = 1245},
              {.name = QStringLiteral("CompanyName"), .widthTwips = 2280},
              {.name = QStringLiteral("ContactName"), .widthTwips = 1620},
              {.name = QStringLiteral("ContactTitle"), .widthTwips = 1305},
              {.name = QStringLiteral("Address"), .widthTwips = 2070},
              {.name = QStringLiteral("PostalCode"), .widthTwips = 1155},
              {.name = QStringLiteral("Phone"), .widthTwips = 1575},
              {.name = QStringLiteral("Fax"), .widthTwips = 1275},
          },
      })
{
}

VH_REGISTER_FORM(CustomersGrid);

} // namespace vh::customers
