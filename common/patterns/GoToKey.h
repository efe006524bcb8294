#pragma once
#include "common/data/Recordset.h"

#include <QString>
#include <QVariant>

namespace vh::patterns {

// Puts a window's recordset on the row whose key column holds exactly the key
// (a window handing another one its order or product by number: order 5 is
// never order 15). The contains-finds stay for what a person types. Returns
// false and leaves the position as it was when no row holds the key.
bool goToKey(data::Recordset& rs, const QString& keyColumn, qint64 key);

} // namespace vh::patterns
