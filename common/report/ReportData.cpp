/*
 * Presents a recordset as report rows: next() moves the recordset itself, value() reads where it
 * stands, and children() wraps a child recordset in a nested reader.
 */
#include "common/report/ReportData.h"

#include "common/data/Recordset.h"

namespace vh::report {

RecordsetRows::RecordsetRows(data::Recordset& rs) : m_rs(rs) {}

RecordsetRows::~RecordsetRows() = default;

QStringList RecordsetRows::fieldNames() const { return m_rs.columnNames(); }

bool RecordsetRows::next()
{
    // Ends the reader children() gave out for the row being left.
    m_child.reset();
    if (!m_started) {
        // From the first row, wherever the recordset stood; a forward-only
        // one stands on its first row once opened.
        m_started = true;
        // Other modes move only from before the first row, so none is skipped.
        if (m_rs.mode() == data::CursorMode::Static)
            m_rs.moveFirst();
        else if (m_rs.bof())
            m_rs.moveNext();
    } else if (!m_rs.eof()) {
        m_rs.moveNext();
    }
    return m_rs.hasCurrent();
}

QVariant RecordsetRows::value(int field) const { return m_rs.value(field); }

QStringList RecordsetRows::childFieldNames(const QString& member) const
{
    data::Recordset* c = m_rs.child(member);
    return c ? c->columnNames() : QStringList();
}

ReportRows* RecordsetRows::children(const QString& member)
{
    data::Recordset* c = m_rs.child(member);
    if (!c)
        return nullptr;
    // Replaces the previous reader, whichever member it was for; its pointer is then dead.
    m_child = std::make_unique<RecordsetRows>(*c);
    return m_child.get();
}

} // namespace vh::report
