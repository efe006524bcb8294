#include "customers/CustomersGrid.h"

namespace vh::customers {

CustomersGrid::CustomersGrid()
    : SortableGridForm({
          .caption = QStringLiteral("Customers"),
          .widthTwips = 6675,
          .heightTwips = 4425,
          .background = QColor(0xC0, 0xC0, 0xC0),
          .query = QStringLiteral("select CustomerID,CompanyName,ContactName,ContactTitle,Address,City,Region,"
                                  "PostalCode,Country,Phone,Fax from Customers"),
          // CustomerID, CompanyName, ContactName, ContactTitle, Address, City,
          // Region, PostalCode, Country, Phone, Fax
          .colWidths = {1245, 2280, 1620, 1305, 2070, -1, -1, 1155, -1, 1575, 1275},
      })
{
}

VH_REGISTER_FORM(CustomersGrid);

} // namespace vh::customers
