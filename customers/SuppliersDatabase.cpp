/*
 * Hands the sortable grid base class one description of the supplier list, made of caption, size,
 * select and columns, and adds no behaviour of its own.
 */
#include "customers/SuppliersDatabase.h"

namespace vh::customers {

// The twelve columns repeat the names in the select, in the same order, so a renamed column must
// be changed in both places. Their widths add up to 19530 twips against a window of 6675, so only
// about the first four, 6600 together, fit at the opening size.
SuppliersDatabase::SuppliersDatabase()
    : SortableGridForm({
          .caption = QStringLiteral("Suppliers"),
          .widthTwips = 6675,
          .heightTwips = 4545,
          .background = std::nullopt, // the system's button face
          .query = QStringLiteral("select SupplierID,Address,City,CompanyName,ContactName,ContactTitle,Country,"
                                  "Fax,HomePage,Phone,PostalCode,Region from Suppliers"),
          .columns = {
              {.name = QStringLiteral("SupplierID"), .widthTwips = 1215},
              {.name = QStringLiteral("Address"), .widthTwips = 1500},
              {.name = QStringLiteral("City"), .widthTwips = 2055},
              {.name = QStringLiteral("CompanyName"), .widthTwips = 1830},
              {.name = QStringLiteral("ContactName"), .widthTwips = 1725},
              {.name = QStringLiteral("ContactTitle"), .widthTwips = 2415},
              {.name = QStringLiteral("Country"), .widthTwips = 1125},
              {.name = QStringLiteral("Fax"), .widthTwips = 1230},
              {.name = QStringLiteral("HomePage"), .widthTwips = 1230},
              {.name = QStringLiteral("Phone"), .widthTwips = 1230},
              {.name = QStringLiteral("PostalCode"), .widthTwips = 1980},
              {.name = QStringLiteral("Region"), .widthTwips = 1995},
          },
      })
{
}

VH_REGISTER_FORM(SuppliersDatabase);

} // namespace vh::customers
