/*
 * Gathers the names of written tables under a lock and tells them in one queued signal, however
 * many rows were written.
 */
#include "common/data/TableWrites.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

namespace vh::data {

TableWrites& TableWrites::instance()
{
    static TableWrites* const writes = [] {
        auto* w = new TableWrites;
        // A queued call runs in the thread its object lives in, so the thread that happens to
        // write first must not decide it.
        if (QCoreApplication* app = QCoreApplication::instance())
            w->moveToThread(app->thread());
        return w;
    }();
    return *writes;
}

void TableWrites::note(const char* table)
{
    {
        QMutexLocker lock(&m_lock);
        if (!m_tables.isEmpty() && std::strcmp(m_last.constData(), table) == 0)
            return; // told with the word already on its way
        const bool first = m_tables.isEmpty();
        m_last = table;
        m_tables.insert(QString::fromUtf8(table));
        if (!first)
            return;
    }
    QMetaObject::invokeMethod(this, &TableWrites::tell, Qt::QueuedConnection);
}

void TableWrites::tell()
{
    QSet<QString> tables;
    {
        QMutexLocker lock(&m_lock);
        // Emptying the set under the lock makes the next note queue a new call.
        tables.swap(m_tables);
        m_last.clear();
    }
    if (!tables.isEmpty())
        emit written(tables);
}

} // namespace vh::data
