#pragma once
#include <QString>

namespace vh::data {
class Connection;
}

namespace vh::customers {

// Writes every row of TblProducts, in stored order, as a comma-separated file:
// a title line naming the web site, a header line of captions, then one line
// per item, every field followed by a comma and every line by CR LF. A value
// holding a comma, a quotation mark or a line break is quoted. The file is
// written beside its target and renamed into place; on failure the target is
// untouched and *reason says why.
bool writeInventoryCsv(data::Connection& db, const QString& path, const QString& webSite, QString* reason);

} // namespace vh::customers
