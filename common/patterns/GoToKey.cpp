/*
 * Compares keys by row index and moves the recordset only at the first match.
 */
#include "common/patterns/GoToKey.h"

namespace vh::patterns {

bool goToKey(data::Recordset& rs, const QString& keyColumn, qint64 key)
{
    const int col = rs.columnIndex(keyColumn);
    if (!rs.isOpen() || col < 0)
        return false;
    const int n = rs.recordCount();
    for (int i = 0; i < n; ++i) {
        const QVariant v = rs.valueAt(i, col);
        // Without the null test, a missing key would convert to 0 and match key 0.
        if (!v.isNull() && v.toLongLong() == key)
            return rs.moveTo(i);
    }
    return false;
}

} // namespace vh::patterns
