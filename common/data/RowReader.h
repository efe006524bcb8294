#pragma once
#include "common/data/Connection.h"
#include "common/data/RowStore.h"
#include "common/data/Value.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace vh::data {

// The rows of a query read one at a time, front to back, and not kept: for
// writing a long list out, where a recordset would first hold every row. Each
// value reads as a recordset over the same query reads it.
class RowReader {
public:
    RowReader(Connection& c, const QString& sql, const QVariantList& params = {});

    // Steps to the next row: true with one; false at the end or when the query
    // could not be read (lastError() then says why).
    bool next();
    // Empty unless the query could not be prepared or read.
    QString lastError() const { return m_error; }
    int columnCount() const { return int(m_kinds.size()); }
    ColumnKind columnKind(int column) const { return m_kinds[size_t(column)]; }
    // A cell of the current row as stored; its text is valid until next().
    StoredCell stored(int column) const;
    QVariant value(int column) const;

private:
    Connection& m_conn;
    Statement m_st;
    std::vector<ColumnKind> m_kinds;
    QString m_error;
    bool m_done = false;
};

} // namespace vh::data
