/*
 * Builds the description of one table on the first call and returns that same object on later
 * ones, for code such as the upgrade to read.
 */
#include "db/Table.h"

namespace vh::db {

// Product categories. A category that products use cannot be deleted.
const Table& Categories()
{
    static const Table t = [] {
        Table t;
        t.name = QStringLiteral("Categories");
        t.note = QStringLiteral("product categories");
        // No keyTwin ties CategoryID1 to CategoryID, so a row holds there only what its writer
        // supplies.
        t.columns = {autoNumber("CategoryID"), text("CategoryID1"), text("CategoryName"), memo("Description")};
        t.key = QStringLiteral("CategoryID");
        t.exampleColumns = QStringList{"CategoryID", "CategoryID1", "CategoryName", "Description"};
        t.exampleRows = {
            {1, "1", "Beverages", "Coffee, tea and drinks"},
            {2, "2", "Hardware", "Tools and fasteners"},
            {3, "3", "Stationery", "Paper, pens and office goods"},
            {4, "4", "Apparel", "Shirts, caps and jackets"},
        };
        return t;
    }();
    return t;
}
VH_REGISTER_TABLE(Categories);

} // namespace vh::db
