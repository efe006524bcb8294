#include "common/data/Recordset.h"
#include "common/data/RecordsetRows.h"

#include <sqlite3.h>

// Child rows: recordsets that follow their parent's current row.
namespace vh::data {

// --- parent and child rows --------------------------------------------------

Recordset* Recordset::addChild(const QString& name, const QString& childSql, const QString& parentColumn,
                               const QString& childColumn)
{
    m_error.clear();
    if (!m_open || m_mode != CursorMode::Static) {
        fail(QStringLiteral("Child rows need an open list of records above them."));
        return nullptr;
    }
    if (!m_conn || !m_conn->usable()) {
        fail(m_conn ? m_conn->lastError() : QStringLiteral("The database is not open."));
        return nullptr;
    }
    int pc = columnIndex(parentColumn);
    if (pc < 0) {
        fail(QStringLiteral("The list has no field named '%1'.").arg(parentColumn));
        return nullptr;
    }
    // The same child asked for again (a window that opens its recordset anew) is the
    // one it has; another definition under the same name replaces it.
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        Recordset* old = it->rs;
        if (old->m_sql == childSql && it->parentColumn == pc
            && old->columnName(old->m_childColumn).compare(childColumn, Qt::CaseInsensitive) == 0) {
            old->reloadAsChild();
            return old;
        }
        m_children.erase(it);
        old->m_parentRs = nullptr;
        old->deleteLater();
        break;
    }
    auto* rs = new Recordset(this);
    rs->setObjectName(name);
    rs->setConnection(m_conn);
    rs->m_sql = childSql;
    rs->m_mode = CursorMode::Static;
    // Computed columns of the child rows take the kinds declared on the parent.
    rs->m_declared = m_declared;
    rs->m_parentRs = this;
    rs->m_parentColumn = pc;
    rs->m_declared = m_declared;
    // Find the related column among the child query's columns first.
    rs->m_childColumn = -2;
    {
        sqlite3_stmt* probe = nullptr;
        QByteArray u = childSql.toUtf8();
        if (sqlite3_prepare_v2(m_conn->handle(), u.constData(), int(u.size()), &probe, nullptr) != SQLITE_OK) {
            fail(m_conn->describe(sqlite3_errcode(m_conn->handle()), Operation::Read));
            sqlite3_finalize(probe);
            delete rs;
            return nullptr;
        }
        for (int i = 0; probe && i < sqlite3_column_count(probe); ++i)
            if (QString::fromUtf8(sqlite3_column_name(probe, i)).compare(childColumn, Qt::CaseInsensitive) == 0)
                rs->m_childColumn = i;
        sqlite3_finalize(probe);
    }
    if (rs->m_childColumn < 0) {
        fail(QStringLiteral("The child rows have no field named '%1'.").arg(childColumn));
        delete rs;
        return nullptr;
    }
    if (!rs->analyse(childSql)) {
        fail(rs->m_error);
        delete rs;
        return nullptr;
    }
    rs->m_open = true;
    m_children.push_back({name, rs, pc});
    rs->reloadAsChild();
    return rs;
}

Recordset* Recordset::child(const QString& name) const
{
    for (const ChildLink& c : m_children)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c.rs;
    return nullptr;
}

std::vector<Recordset*> Recordset::children() const
{
    std::vector<Recordset*> all;
    for (const ChildLink& c : m_children)
        all.push_back(c.rs);
    return all;
}

void Recordset::refreshChildren()
{
    for (const ChildLink& c : m_children)
        c.rs->reloadAsChild();
}

void Recordset::reloadAsChild()
{
    if (!m_parentRs || !m_conn || !m_open)
        return;
    // Pending child edits are stored before the rows change; if they cannot be, they
    // are dropped and the reason stays in lastError().
    QString kept;
    if (m_pending > 0 && !updateBatch()) {
        kept = m_error;
        cancelBatch();
    }
    m_parentValue = m_parentRs->hasCurrent() ? m_parentRs->value(m_parentColumn) : QVariant();
    QVariantList p = m_params;
    p << m_parentValue;
    m_error.clear();
    if (m_parentValue.isNull()) {
        clearRows();
    } else if (!prepareAndRead(p)) {
        kept = m_error;
    }
    m_error = kept;
    emit rowsChanged();
    emitCurrent();
}

} // namespace vh::data
