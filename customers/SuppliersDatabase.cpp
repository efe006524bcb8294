#include "customers/SuppliersDatabase.h"

namespace vh::customers {

SuppliersDatabase::SuppliersDatabase()
    : SortableGridForm({
          .caption = QStringLiteral("Suppliers"),
          .widthTwips = 6675,
          .heightTwips = 4545,
          .background = std::nullopt, // the system's button face
          .query = QStringLiteral("select SupplierID,Address,City,CompanyName,ContactName,ContactTitle,Country,"
                                  "Fax,HomePage,Phone,PostalCode,Region from Suppliers"),
          // SupplierID, Address, City, CompanyName, ContactName, ContactTitle,
          // Country, Fax, HomePage, Phone, PostalCode, Region
          .colWidths = {1215, 1500, 2055, 1830, 1725, 2415, 1125, 1230, 1230, 1230, 1980, 1995},
      })
{
}

VH_REGISTER_FORM(SuppliersDatabase);

} // namespace vh::customers
