#pragma once
#include "common/data/Connection.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace vh::test {

class TestEnv;

// A fresh working database (Varnholt2.mdb) in a test's program folder, made from the
// schema, with the example data or empty, and a connection of its own for fixtures
// and for reading the database back.
class TestDb {
public:
    enum Content { Empty, ExampleData };
    explicit TestDb(TestEnv& env, Content content = Empty);
    ~TestDb();

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }
    // The test's own connection (windows open their own).
    data::Connection& connection() { return *m_conn; }

    // Inserts one fixture row: columns and values as a person would type them
    // ("3/5/2024", "$12.50"), converted by the columns' kinds. Fails the running test
    // when the row is refused. Returns the new rowid.
    qint64 insert(const QString& table, const QStringList& columns, const QVariantList& values);
    // Runs a statement with bound parameters; fails the running test when it fails.
    void exec(const QString& sql, const QVariantList& params = {});
    // The first column of the first row (an invalid QVariant for none / NULL).
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Number of rows of a table, optionally with a WHERE clause with parameters.
    int count(const QString& table, const QString& where = QString(), const QVariantList& params = {});

private:
    QString m_path;
    std::unique_ptr<data::Connection> m_conn;
    bool m_valid = false;
};

} // namespace vh::test
