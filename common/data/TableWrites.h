#pragma once
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

namespace vh::data {

// Word that rows of tables were written, whatever wrote them: a window's
// recordset, an area's service, any connection of the program. Every
// connection's writes are watched in one place (SQLite's update hook, set when
// a connection opens); the tables written are told on the main thread once the
// writing step is over, once however many rows were written. A window that
// shows figures worked out from stored rows another window writes (a
// customer's balances over its orders) shows them again on it, not only when
// it is made active again. A rolled-back write is told too: reading again
// what is stored costs nothing wrong.
class TableWrites : public QObject {
    Q_OBJECT
public:
    static TableWrites& instance();

    // From a connection's update hook: a row of table was inserted, updated or
    // deleted. Any thread; cheap while one table is written row after row.
    void note(const char* table);

signals:
    void written(const QSet<QString>& tables);

private:
    TableWrites() = default;
    void tell();

    QMutex m_lock;
    QSet<QString> m_tables; // written since the last word
    QByteArray m_last;      // the table noted last, while a word is on its way
};

} // namespace vh::data
