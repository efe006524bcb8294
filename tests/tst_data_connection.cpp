#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/data/SqlFunction.h"
#include "common/data/TableWrites.h"
#include "support/OtherWriter.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>


using namespace vh;
using namespace vh::data;

namespace {
const QString kShippers = QStringLiteral("select CompanyName,Phone,City,ShipperID from Shippers");

// Another program holding a read transaction on the file: no one can commit a write
// until it lets go.
class OutsideReader {
public:
    explicit OutsideReader(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(m_db, "BEGIN; SELECT count(*) FROM sqlite_schema;", nullptr, nullptr, nullptr);
    }
    ~OutsideReader() { release(); }
    void release()
    {
        if (!m_db)
            return;
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
};

bool idle(Connection& c) { return !c.inTransaction() && sqlite3_get_autocommit(c.handle()); }
} // namespace

class TestDataConnection : public QObject {
    Q_OBJECT
private slots:
    // A save in a folder that cannot be written, the file itself writable,
    // names the folder: the journal of the change cannot be made beside the
    // file. (Run as someone the folder's mode binds: root is not.)
    void aReadOnlyFolderIsNamed()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("shop"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Varnholt2.mdb");
        sqlite3* made = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &made), SQLITE_OK);
        QCOMPARE(sqlite3_exec(made, "CREATE TABLE T (id INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(made);
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                QFile::WriteOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(2);
            Connection c;
            QByteArray said = "not opened";
            if (c.open(path))
                said = c.exec(QStringLiteral("INSERT INTO T VALUES (1)")) ? QByteArray("stored") : c.lastError().toUtf8();
            if (::write(pipe[1], said.constData(), size_t(said.size())) < 0)
                ::_exit(3);
            ::_exit(0);
        }
        ::close(pipe[1]);
        QByteArray said;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, int(n));
        ::close(pipe[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
        const QString message = QString::fromUtf8(said);
        QVERIFY2(message.contains(QStringLiteral("folder of the database file cannot be written")) &&
                     message.contains(QDir::toNativeSeparators(folder)) && !message.contains(QStringLiteral("file is read-only")),
                 qPrintable(message));
    }

    // A save refused as busy must end the transaction, so that the next save really
    // stores and other windows and programs can write again.
    void busyCommitEndsTheTransaction()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Shippers", {"CompanyName"}, {"A"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        sqlite3_busy_timeout(c.handle(), 100);
        Recordset rs;
        QVERIFY(rs.open(c, kShippers));

        // The recordset's own transaction.
        auto reader = std::make_unique<OutsideReader>(db.path());
        QVERIFY(rs.setValue("Phone", "111"));
        QVERIFY(!rs.update());
        QVERIFY2(rs.lastError().contains("busy"), qPrintable(rs.lastError()));
        QVERIFY(idle(c));
        QCOMPARE(rs.editState(), EditState::Edited);
        reader->release();
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QVERIFY(idle(c));
        QCOMPARE(db.scalar("select Phone from Shippers").toString(), QString("111"));
        db.exec("update Shippers set City = 'Elsewhere'"); // another connection can write

        // A window's transaction around the save: the refused commit rolls back every
        // level and the row is pending again.
        QVERIFY(rs.requery());
        reader = std::make_unique<OutsideReader>(db.path());
        QVERIFY(c.begin());
        QVERIFY(rs.setValue("Phone", "222"));
        QVERIFY(rs.update());
        QVERIFY(!c.commit());
        QVERIFY2(c.lastError().contains("busy"), qPrintable(c.lastError()));
        QVERIFY(c.rollback());
        QVERIFY(idle(c));
        QCOMPARE(rs.editState(), EditState::Edited);
        reader->release();
        QVERIFY(c.begin());
        QVERIFY(rs.update());
        QVERIFY(c.commit());
        QVERIFY(idle(c));
        QCOMPARE(db.scalar("select Phone from Shippers").toString(), QString("222"));
        db.exec("update Shippers set City = 'Home'");
    }

    // Another program is writing: a transaction that reads before it writes waits
    // for the other's commit (the busy timeout) and then sees its rows, instead of
    // being refused as busy the moment it comes to write. Its nested levels are
    // still taken back on their own.
    void aWriteThatReadsFirstWaitsForAnotherWriter()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        test::OtherWriter other(db.path(), {"insert into Shippers (CompanyName) values ('Theirs')"}, 300);
        QVERIFY2(other.holding(), qPrintable(other.error()));

        QVERIFY2(c.begin(), qPrintable(c.lastError()));
        QCOMPARE(c.scalar("select count(*) from Shippers")->toInt(), 1);
        QVERIFY2(c.exec("insert into Shippers (CompanyName) values ('Mine')"), qPrintable(c.lastError()));
        QVERIFY(c.begin());
        QVERIFY(c.exec("insert into Shippers (CompanyName) values ('Dropped')"));
        QVERIFY(c.rollback());
        QVERIFY(c.inTransaction());
        QVERIFY2(c.commit(), qPrintable(c.lastError()));
        QVERIFY(idle(c));
        QVERIFY2(other.finish(), qPrintable(other.error()));
        QCOMPARE(db.count("Shippers"), 2);
        QCOMPARE(db.count("Shippers", "CompanyName = 'Dropped'"), 0);
    }

    // SQLite may end a transaction on its own; the next begin must not nest inside a
    // level that no longer exists, and a stray open transaction is not carried along.
    void depthFollowsWhatSqliteHasOpen()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        QVERIFY(c.begin());
        QVERIFY(c.exec("insert into Shippers (CompanyName) values ('Gone')"));
        QVERIFY(c.exec("ROLLBACK")); // ended behind the connection's back
        QVERIFY(!c.inTransaction());
        QVERIFY(c.begin());
        QVERIFY(c.exec("insert into Shippers (CompanyName) values ('Kept')"));
        QVERIFY(c.commit());
        QVERIFY(idle(c));
        QCOMPARE(db.count("Shippers"), 1);
        QCOMPARE(db.scalar("select CompanyName from Shippers").toString(), QString("Kept"));

        QVERIFY(c.exec("BEGIN"));
        QVERIFY(c.exec("insert into Shippers (CompanyName) values ('Stray')"));
        QVERIFY(c.begin());
        QVERIFY(c.exec("insert into Shippers (CompanyName) values ('Mine')"));
        QVERIFY(c.commit());
        QVERIFY(idle(c));
        QCOMPARE(db.count("Shippers"), 2);
        QCOMPARE(db.count("Shippers", "CompanyName = 'Stray'"), 0);
    }

    // Statements are kept by their text and run again: each run starts afresh
    // (no value of the last run left bound, no row of it left to read), a
    // statement run inside another of the same text works, a refused run leaves
    // the next one free, and a table that another connection changes is seen as
    // it is now, also by the table's description.
    void keptStatementsRunAfresh()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        const QString insert = QStringLiteral("insert into Shippers (CompanyName, Phone) values (?, ?)");
        QVERIFY(c.exec(insert, {"A", "111"}));
        QVERIFY(c.exec(insert, {"B"})); // the phone of A is not kept for B
        QVERIFY(db.scalar("select Phone from Shippers where CompanyName = 'B'").isNull());

        const QString byName = QStringLiteral("select Phone from Shippers where CompanyName = ?");
        {
            Statement outer(c, byName);
            QVERIFY(outer.bind({"A"}));
            QVERIFY(outer.next()); // left in the middle of its rows
            {
                Statement inner(c, byName);
                QVERIFY(inner.bind({"B"}));
                QVERIFY(inner.next());
                QVERIFY(inner.value(0).isNull());
            }
            QCOMPARE(outer.value(0).toString(), QStringLiteral("111"));
        }
        QCOMPARE(c.scalar(byName, {"A"})->toString(), QStringLiteral("111"));
        QVERIFY(!c.scalar(byName, {"C"})->isValid()); // no row: nothing of A's run is left

        // A refused write, then the same statement again.
        QVERIFY(c.exec("create unique index ShipperNames on Shippers (CompanyName)"));
        QVERIFY(!c.exec(insert, {"A", "222"}, Operation::Insert));
        QVERIFY(c.lastError().contains("duplicate"));
        QVERIFY(c.exec(insert, {"C", "333"}, Operation::Insert));
        QCOMPARE(db.count("Shippers"), 3);

        // Another connection adds a column and changes a row.
        const QString columns = QStringLiteral("PRAGMA table_info(Shippers)");
        auto columnCount = [&] {
            Statement st(c, columns);
            int n = 0;
            while (st.next())
                ++n;
            return n;
        };
        const int before = columnCount();
        {
            Connection other;
            QVERIFY(other.openWorkingDatabase());
            QVERIFY(other.exec("alter table Shippers add column Remark TEXT"));
            QVERIFY(other.exec("update Shippers set Phone = '999', Remark = 'new' where CompanyName = 'A'"));
        }
        QCOMPARE(columnCount(), before + 1);
        QCOMPARE(c.scalar(byName, {"A"})->toString(), QStringLiteral("999"));
        QVERIFY(c.exec(insert, {"D", "444"}));
        QCOMPARE(db.count("Shippers"), 4);

        // Closed and opened again: the statements are made anew on the new handle.
        c.close();
        QVERIFY(c.openWorkingDatabase());
        QCOMPARE(c.scalar(byName, {"D"})->toString(), QStringLiteral("444"));
        QVERIFY(c.exec(insert, {"E", "555"}));
        QCOMPARE(db.count("Shippers"), 5);
    }

    // The change stamp moves with every row written, by this connection or
    // another, and only then.
    void changeStampFollowsEveryWrite()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        const Connection::ChangeStamp first = c.changeStamp();
        QVERIFY(first.known());
        QVERIFY(c.scalar("select count(*) from Shippers"));
        QVERIFY(c.changeStamp() == first);
        QVERIFY(c.exec("insert into Shippers (CompanyName) values ('Own')"));
        const Connection::ChangeStamp own = c.changeStamp();
        QVERIFY(own != first);
        db.exec("insert into Shippers (CompanyName) values ('Other')");
        QVERIFY(c.changeStamp() != own);
        c.close();
        QVERIFY(!c.changeStamp().known());
    }

    // The program's windows hear of every table a connection writes, once the
    // writing step is over and once however many rows; reading tells nothing.
    void tableWritesAreToldOnce()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        QSignalSpy told(&TableWrites::instance(), &TableWrites::written);
        QVERIFY(c.scalar("select count(*) from Shippers"));
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 0);
        QVERIFY(c.begin());
        for (const char* name : {"One", "Two", "Three"})
            QVERIFY(c.exec("insert into Shippers (CompanyName) values (?)", {QString::fromLatin1(name)}));
        QVERIFY(c.exec("insert into Categories (CategoryName) values ('Tea')"));
        QVERIFY(c.commit());
        QCOMPARE(told.size(), 0); // not within the writer's step
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).value<QSet<QString>>(),
                 (QSet<QString>{QStringLiteral("Shippers"), QStringLiteral("Categories")}));
        QVERIFY(c.exec("delete from Shippers where CompanyName = 'Two'"));
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(1).at(0).value<QSet<QString>>(), QSet<QString>{QStringLiteral("Shippers")});
    }

    // Files that are not the program's database are refused with a clear word and
    // left as they are.
    void filesThatAreNotTheWorkingDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << "empty" << "is not the program's working database";
        QTest::newRow("another program's database") << "other" << "is not the program's working database";
        QTest::newRow("link to itself") << "loop" << "is a link that cannot be followed";
    }
    void filesThatAreNotTheWorkingDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        test::TestEnv env;
        const QString path = env.file(QString::fromLatin1(kWorkingDatabaseName));
        if (kind == "empty") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == "other") {
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
            sqlite3_exec(other, "CREATE TABLE Notes (Line TEXT); INSERT INTO Notes VALUES ('x');", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        } else {
            QVERIFY(QFile::link(path, path));
        }
        auto content = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
        };
        const QByteArray before = kind == "loop" ? QByteArray() : content();
        Connection c;
        QVERIFY(!c.openWorkingDatabase());
        QVERIFY2(c.lastError().contains(message), qPrintable(c.lastError()));
        QVERIFY(c.lastError().contains(QString::fromLatin1(kWorkingDatabaseName)));
        QVERIFY(!c.isOpen());
        if (kind != "loop")
            QCOMPARE(content(), before);
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    // A connection is used only on the thread that opened it: any use from
    // another, closing it and a recordset letting go of it included, stops the
    // program there, before anything of the connection is touched (its error
    // text neither); nothing of it reaches the file. Each use runs in a child
    // process of its own; on its own thread the connection goes on as before.
    void aConnectionStopsAUseFromAnotherThread()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        QVERIFY(c.exec(QStringLiteral("INSERT INTO Shippers (CompanyName) VALUES ('Own')")));
        const Connection::ChangeStamp before = c.changeStamp();
        auto* kept = new Recordset; // opened here, let go of on the other thread
        QVERIFY2(kept->open(c, kShippers), qPrintable(kept->lastError()));
        // Statements made here, used on the other thread: one that writes, and
        // one that reads, standing on its first row.
        Statement insert(c, QStringLiteral("INSERT INTO Shippers (CompanyName) VALUES (?)"));
        QVERIFY(insert.bind({QStringLiteral("Other")}));
        Statement reading(c, QStringLiteral("SELECT ShipperID, CompanyName FROM Shippers"));
        QVERIFY(reading.next());
        const std::vector<std::pair<const char*, std::function<void()>>> uses = {
            {"exec", [&] { c.exec(QStringLiteral("INSERT INTO Shippers (CompanyName) VALUES ('Other')")); }},
            {"execScript", [&] { c.execScript(QStringLiteral("DELETE FROM Shippers;")); }},
            {"scalar", [&] { c.scalar(QStringLiteral("SELECT count(*) FROM Shippers")); }},
            {"begin", [&] { c.begin(); }},
            {"changeStamp", [&] { c.changeStamp(); }},
            {"defineFunction",
             [&] { defineFunction(c, QStringLiteral("Twice"), 1, [](const SqlArguments&) { return QVariant(2); }); }},
            {"recordset open", [&] { Recordset rs; rs.open(c, kShippers); }},
            {"statement stepped", [&] { insert.next(); }},
            {"statement bound", [&] { insert.bind({QStringLiteral("Another")}); }},
            {"statement reset", [&] { reading.reset(); }},
            {"statement read", [&] { reading.value(1); }},
            {"statement read as stored", [&] { reading.integer(0); }},
            {"statement's null read", [&] { reading.isNull(1); }},
            {"statement's columns", [&] { reading.columnCount(); }},
            {"recordset destroyed", [&] { delete kept; }},
            {"close", [&] { c.close(); }},
        };
        for (const auto& [name, use] : uses) {
            int out[2];
            QVERIFY(pipe(out) == 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                dup2(out[1], STDOUT_FILENO); // the test log's lines too
                dup2(out[1], STDERR_FILENO);
                std::thread other(use);
                other.join();
                _exit(0); // the use went through
            }
            ::close(out[1]);
            QByteArray said;
            char buffer[4096];
            for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
                said.append(buffer, n);
            ::close(out[0]);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, name);
            QVERIFY2(said.contains("used on another thread than the one that opened it"), name);
        }
        QVERIFY(!c.inTransaction());
        QCOMPARE(c.changeStamp(), before);
        QCOMPARE(c.scalar(QStringLiteral("SELECT group_concat(CompanyName) FROM Shippers"))->toString(),
                 QStringLiteral("Own"));
        delete kept;
        Recordset rs;
        QVERIFY2(rs.open(c, kShippers), qPrintable(rs.lastError()));
        QCOMPARE(rs.recordCount(), 1);
    }
};

QTEST_MAIN(TestDataConnection)
#include "tst_data_connection.moc"
