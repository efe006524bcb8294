/*
 * Steps forward through a query's rows and decodes cells by their columns' declared types. The
 * constructor prepares and binds; next must then return true before a cell is read. An error ends
 * the reading.
 */
#include "common/data/RowReader.h"

#include "common/data/StoredValue.h"

#include <sqlite3.h>

namespace vh::data {

RowReader::RowReader(Connection& c, const QString& sql, const QVariantList& params)
    : m_conn(c), m_st(c, sql)
{
    if (!m_st.isValid() || !m_st.bind(params)) {
        m_error = m_st.failed() ? c.lastError() : QStringLiteral("The query is empty.");
        return;
    }
    for (int i = 0; i < m_st.columnCount(); ++i) {
        // SQLite gives null for an expression, which has no declared type; its kind then comes
        // from an empty string.
        const char* decl = sqlite3_column_decltype(m_st.handle(), i);
        m_kinds.push_back(kindFromDeclaredType(decl ? QString::fromUtf8(decl) : QString()));
    }
}

bool RowReader::next()
{
    if (m_done || !m_error.isEmpty())
        return false;
    if (m_st.next())
        return true;
    m_done = true; // the statement starts over when stepped again
    if (m_st.failed())
        m_error = m_conn.lastError();
    return false;
}

StoredCell RowReader::stored(int column) const { return storedCell(m_st.handle(), column); }

QVariant RowReader::value(int column) const { return cellToValue(stored(column), columnKind(column)); }

} // namespace vh::data
