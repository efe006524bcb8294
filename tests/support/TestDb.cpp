/*
 * Builds a working database for one test and gives the means to fill and read it. The constructor
 * makes the file and opens the connection that the other methods share. Failures are recorded with
 * QTest::qFail(), which does not stop the caller, so the methods that return a value then give 0
 * or an invalid QVariant.
 */
#include "support/TestDb.h"

#include "db/Table.h"
#include "support/TestEnv.h"

#include <QtTest>

namespace vh::test {

TestDb::TestDb(TestEnv& env, Content content)
    : m_path(env.file(QString::fromLatin1(data::kWorkingDatabaseName)))
    , m_conn(std::make_unique<data::Connection>())
{
    QFile::remove(m_path);
    QString error;
    if (!db::createDatabase(m_path, content == ExampleData, &error)) {
        QTest::qFail(qPrintable(QStringLiteral("The test database could not be made: ") + error), __FILE__, __LINE__);
        return;
    }
    if (!m_conn->open(m_path)) {
        QTest::qFail(qPrintable(m_conn->lastError()), __FILE__, __LINE__);
        return;
    }
    // Reached only when file and connection are both ready; a test asks isValid(), as construction
    // completes even after a failure.
    m_valid = true;
}

TestDb::~TestDb() = default;

qint64 TestDb::insert(const QString& table, const QStringList& columns, const QVariantList& values)
{
    const db::Table* t = db::findTable(table);
    if (!t) {
        QTest::qFail(qPrintable(QStringLiteral("No table definition named ") + table), __FILE__, __LINE__);
        return 0;
    }
    QStringList names, marks;
    QVariantList params;
    for (int i = 0; i < columns.size(); ++i) {
        const db::Column* c = t->column(columns[i]);
        if (!c) {
            QTest::qFail(qPrintable(QStringLiteral("%1 has no column %2").arg(table, columns[i])), __FILE__, __LINE__);
            return 0;
        }
        QVariant v;
        QString error;
        // value(i) gives an invalid QVariant when there are fewer values than columns, rather than
        // reading past the end.
        if (!data::convertForWrite(c->kind, c->size, c->name, values.value(i), &v, &error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return 0;
        }
        names << QLatin1Char('"') + c->name + QLatin1Char('"');
        marks << QStringLiteral("?");
        params << v;
    }
    // Names come from the table's definition and the values are bound: columns Name and City give
    // ("Name", "City") VALUES (?, ?).
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(t->name, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!m_conn->exec(sql, params, data::Operation::Insert)) {
        QTest::qFail(qPrintable(QStringLiteral("Fixture row refused: ") + m_conn->lastError()), __FILE__, __LINE__);
        return 0;
    }
    return m_conn->lastInsertRowId();
}

void TestDb::exec(const QString& sql, const QVariantList& params)
{
    if (!m_conn->exec(sql, params))
        QTest::qFail(qPrintable(m_conn->lastError()), __FILE__, __LINE__);
}

QVariant TestDb::scalar(const QString& sql, const QVariantList& params)
{
    auto v = m_conn->scalar(sql, params);
    if (!v) {
        QTest::qFail(qPrintable(m_conn->lastError()), __FILE__, __LINE__);
        return QVariant();
    }
    return *v;
}

int TestDb::count(const QString& table, const QString& where, const QVariantList& params)
{
    QString sql = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // The where text goes into the statement as written, its values through params. A failed query
    // counts as 0, besides failing the test.
    return scalar(sql, params).toInt();
}

} // namespace vh::test
