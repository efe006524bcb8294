// A working database made by an earlier build: opened, it gets the tables and columns
// it lacks with the reference rows, keeps every row it had, and every area opens on it;
// what cannot be added is named with what the user can do, and nothing is opened.
#include "app/CloseLists.h"
#include "app/MDIForm1.h"
#include "common/data/Connection.h"
#include "common/forms/Form.h"
#include "db/Table.h"
#include "db/Upgrade.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

using namespace vh;
using data::Connection;

namespace {

// The tables the first release made, with its fixture rows.
const QStringList kFirstReleaseTables = {"Categories", "Customers", "OrderDetails", "Orders",     "Products",
                                         "Shippers",   "Suppliers", "TaxTable",     "TblProducts"};

QString firstReleaseSql()
{
    QFile f(qEnvironmentVariable("VARNHOLT_TEST_SOURCE") + QStringLiteral("/tests/fixtures/first-release.sql"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Writes the working database of the test's program folder from SQL text (the first
// release's, changed by edits), plus extra statements.
void makeDatabase(test::TestEnv& env, const QString& sql)
{
    const QString path = env.file(QString::fromLatin1(data::kWorkingDatabaseName));
    QFile::remove(path);
    Connection c;
    QVERIFY2(c.create(path), qPrintable(c.lastError()));
    QVERIFY2(!sql.isEmpty() && c.execScript(sql), qPrintable(c.lastError()));
}

void makeFirstRelease(test::TestEnv& env, const QString& extra = QString())
{
    makeDatabase(env, firstReleaseSql() + QLatin1Char('\n') + extra);
}

// Every row of a table in rowid order, each value with its stored type, exactly.
QStringList rowsOf(Connection& c, const QString& table)
{
    QStringList out;
    data::Statement st(c, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoted(table)));
    while (st.next()) {
        QStringList row;
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant v = st.value(i);
            const QString shown = v.isNull()                       ? QStringLiteral("NULL")
                                  : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                  : v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                                     : v.toString();
            row << (v.isNull() ? shown : QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), shown));
        }
        out << row.join(QLatin1Char('|'));
    }
    if (st.failed())
        out << QStringLiteral("failed: ") + c.lastError();
    return out;
}

// The stored definitions (type, name, root page, SQL) of the objects the file holds.
QStringList schemaOf(Connection& c)
{
    QStringList out;
    data::Statement st(c, QStringLiteral("SELECT type, name, rootpage, sql FROM sqlite_schema ORDER BY name"));
    while (st.next())
        out << QStringLiteral("%1 %2 %3 %4").arg(st.value(0).toString(), st.value(1).toString(),
                                                st.value(2).toString(), st.value(3).toString());
    return out;
}

// Everything the first release's tables hold, row by row.
QMap<QString, QStringList> oldRows(Connection& c)
{
    QMap<QString, QStringList> rows;
    for (const QString& t : kFirstReleaseTables)
        rows[t] = rowsOf(c, t);
    return rows;
}

// The old rows as they read once a later build's columns are added: the order
// lines' EntryKey, which lines of the first release do not have.
QMap<QString, QStringList> withLaterColumns(QMap<QString, QStringList> rows)
{
    for (QString& line : rows[QStringLiteral("OrderDetails")])
        line += QStringLiteral("|NULL");
    return rows;
}

// The stored definitions of a table and its indexes.
QStringList definitionOf(Connection& c, const QString& table)
{
    QStringList out;
    data::Statement st(c, QStringLiteral("SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = ? ORDER BY name"));
    st.bind({table});
    while (st.next())
        out << QStringLiteral("%1 %2 %3").arg(st.value(0).toString(), st.value(1).toString(), st.value(2).toString());
    return out;
}

// The same in a database the build makes new.
QStringList freshDefinitionOf(const QString& table)
{
    QTemporaryDir fresh;
    const QString path = fresh.filePath(QStringLiteral("fresh.mdb"));
    QString error;
    if (!db::createDatabase(path, false, &error))
        return {error};
    Connection c;
    c.open(path);
    return definitionOf(c, table);
}

// The windows of the areas: the side bar's, the shippers, and those the areas open
// from their buttons over the newer tables.
QStringList areaWindows()
{
    QStringList names;
    for (const app::SideBarArea& a : app::sideBarAreas())
        names << a.shows;
    names << "frmShippers" << "Form6" << "Frmdatabases" << "PP" << "frmPayroll2" << "Addressbook" << "frmchecks"
          << "CompanyInformation" << "AccountType" << "EmployeeDatabase" << "PayrollDatabase" << "PayablesDatabase"
          << "ReceivablesDatabase" << "CustomersGrid" << "SuppliersDatabase";
    return names;
}

} // namespace

class TestUpgrade : public QObject {
    Q_OBJECT
private slots:
    void firstReleaseGetsTheNewerTablesAndKeepsItsRows()
    {
        test::TestEnv env;
        makeFirstRelease(env);
        QMap<QString, QStringList> before;
        QStringList schemaBefore;
        {
            Connection c;
            QVERIFY(c.open(env.file("Varnholt2.mdb")));
            before = oldRows(c);
            schemaBefore = schemaOf(c);
            QVERIFY(!c.scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'Employees'")->toInt());
        }
        QCOMPARE(before["Orders"].size(), 2);

        Connection c;
        QVERIFY2(c.openWorkingDatabase(), qPrintable(c.lastError()));
        // Every old row and definition as it was, byte for byte, but for the
        // column a later build added to the order lines.
        QCOMPARE(oldRows(c), withLaterColumns(before));
        const QStringList schemaAfter = schemaOf(c);
        for (const QString& line : schemaBefore) {
            if (line.startsWith("table OrderDetails ")) {
                QString added = line;
                added.replace("\"UnitsInStock\" DOUBLE,", "\"UnitsInStock\" DOUBLE, \"EntryKey\" INTEGER,");
                QVERIFY2(schemaAfter.contains(added), qPrintable(schemaAfter.filter("table OrderDetails ").join("")));
                continue;
            }
            QVERIFY2(schemaAfter.contains(line), qPrintable(line));
        }
        // Every newer table made as a new database makes it, with its indexes, and
        // empty but for the reference rows.
        for (const db::Table* t : db::allTables()) {
            if (kFirstReleaseTables.contains(t->name))
                continue;
            QCOMPARE(definitionOf(c, t->name), freshDefinitionOf(t->name));
            const int rows = c.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::quoted(t->name)))->toInt();
            QCOMPARE(rows, t->exampleRowsAreReference ? int(t->exampleRows.size()) : 0);
        }
        QCOMPARE(c.scalar("SELECT group_concat(AccountType, ', ') FROM AccountType")->toString(),
                 QString("Opening Balance, Rent, Utilities, Office Supplies, Freight, Sales Income"));
        QCOMPARE(c.scalar("SELECT Weekly || ' ' || WitholdingAllowance || ' ' || MedicareTaxRate || ' ' || SSTaxRate "
                          "FROM SetTaxRate")->toString(),
                 QString("Weekly 596200 1.45 6.2"));
        QCOMPARE(c.scalar("SELECT count(*) FROM CompanyInformation")->toInt(), 0);
        QVERIFY(c.scalar("PRAGMA foreign_key_check")->isNull());
        QCOMPARE(c.scalar("PRAGMA integrity_check")->toString(), QString("ok"));

        // Opened again, nothing more changes.
        const int version = c.scalar("PRAGMA schema_version")->toInt();
        const QStringList rowsOfLedgerTypes = rowsOf(c, "AccountType");
        Connection again;
        QVERIFY2(again.openWorkingDatabase(), qPrintable(again.lastError()));
        QCOMPARE(again.scalar("PRAGMA schema_version")->toInt(), version);
        QCOMPARE(rowsOf(again, "AccountType"), rowsOfLedgerTypes);
    }

    // The build's database maker brings an existing file up the same way and says so.
    void makedbBringsAnOlderDatabaseUp()
    {
        const QString tool = QCoreApplication::applicationDirPath() + "/../makedb";
        QVERIFY2(QFileInfo(tool).isExecutable(), "makedb is not built beside the tests");
        test::TestEnv env;
        makeFirstRelease(env);
        QMap<QString, QStringList> before;
        {
            Connection c;
            QVERIFY(c.open(env.file("Varnholt2.mdb")));
            before = oldRows(c);
        }
        QProcess p;
        p.start(tool, {env.file("Varnholt2.mdb")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).startsWith("Added the tables AccountType, AddressBook, "));
        Connection c;
        QVERIFY(c.open(env.file("Varnholt2.mdb")));
        QCOMPARE(oldRows(c), withLaterColumns(before));
        QCOMPARE(c.scalar("SELECT count(*) FROM Employees")->toInt(), 0);
        QCOMPARE(c.scalar("SELECT count(*) FROM AccountType")->toInt(), 6);
    }

    void everyAreaOpensOnAnUpgradedDatabase_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : areaWindows())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyAreaOpensOnAnUpgradedDatabase()
    {
        QFETCH(QString, window);
        test::TestEnv env;
        makeFirstRelease(env);
        Forms::show(window);
        test::settle();
        QVERIFY(Forms::isLoaded(window));
        QCOMPARE(env.ui.messages(), QStringList());
    }

    // A file whose tables cannot all be made: the message names the table and what the
    // user can do, the file stays as it was, and nothing is opened.
    void whatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<QString>("extra");      // SQL after the first release's
        QTest::addColumn<QString>("hindrance");  // "": none; "read-only", "full": of the connection
        QTest::addColumn<QStringList>("says");
        QTest::newRow("another program's table of a newer table's name")
            << "CREATE TABLE Supplier (Name TEXT, Phone TEXT); INSERT INTO Supplier VALUES ('Mine', '555-0100');"
            << "" << QStringList{"a table named Supplier that is not the program's own table of that name",
                                 "it has no column BusinessID", "rename or remove that table"};
        QTest::newRow("a view of a newer table's name")
            << "CREATE VIEW Echeck AS SELECT 1 AS AccountNumber;" << ""
            << QStringList{"a view named Echeck", "rename or remove that view"};
        QTest::newRow("a keyless table with none of its columns")
            << "CREATE TABLE SetTaxRate (Rate DOUBLE);" << ""
            << QStringList{"a table named SetTaxRate", "it has none of its columns"};
        QTest::newRow("a file that cannot be written")
            << "" << "read-only"
            << QStringList{"lacks the tables AccountType, AddressBook, ",
                           "Supplier and EmpSchedule, the column EntryKey of OrderDetails, the filling of the column ",
                           "the filling of the column ProductID1 of Products and the rule that TaxTable holds "
                           "one row, which this version",
                           "the file cannot be written",
                           "Make the file and its folder writable"};
        QTest::newRow("a full disk") << "" << "full"
                                     << QStringList{"lacks the tables AccountType, ", "the disk is full",
                                                    "Free some space on it"};
    }
    void whatCannotBeMadeIsNamed()
    {
        QFETCH(QString, extra);
        QFETCH(QString, hindrance);
        QFETCH(QStringList, says);
        test::TestEnv env;
        makeFirstRelease(env, extra);
        Connection c;
        QVERIFY(c.open(env.file("Varnholt2.mdb")));
        const QStringList schemaBefore = schemaOf(c);
        const auto rowsBefore = oldRows(c);
        QString message;
        if (hindrance.isEmpty()) {
            // As the program opens it: refused.
            Connection opened;
            QVERIFY(!opened.openWorkingDatabase());
            QVERIFY(!opened.isOpen());
            message = opened.lastError();
            QVERIFY2(message.endsWith("Nothing was opened."), qPrintable(message));
        } else {
            if (hindrance == "read-only")
                QVERIFY(c.exec("PRAGMA query_only = ON"));
            else
                QVERIFY(c.exec(QStringLiteral("PRAGMA max_page_count = %1")
                                   .arg(c.scalar("PRAGMA page_count")->toInt())));
            QVERIFY(!db::upgradeDatabase(c));
            message = c.lastError();
            QVERIFY(!c.inTransaction());
        }
        for (const QString& s : says)
            QVERIFY2(message.contains(s), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(env.file("Varnholt2.mdb"))), qPrintable(message));
        QVERIFY2(!message.contains("SQL") && !message.contains("no such table"), qPrintable(message));
        Connection after;
        QVERIFY(after.open(env.file("Varnholt2.mdb")));
        QCOMPARE(schemaOf(after), schemaBefore);
        QCOMPARE(oldRows(after), rowsBefore);
    }

    // An area's window on such a file shows that message and reaches no table.
    void aWindowOnAFileThatCannotBeBroughtUpSaysWhy()
    {
        test::TestEnv env;
        makeFirstRelease(env, "CREATE TABLE Supplier (Name TEXT, Phone TEXT);");
        Forms::show("Frmpayables");
        test::settle();
        const QStringList messages = env.ui.messages();
        QVERIFY(!messages.isEmpty());
        for (const QString& m : messages) {
            QVERIFY2(m.contains("a table named Supplier that is not the program's own"), qPrintable(m));
            QVERIFY2(!m.contains("no such table"), qPrintable(m));
        }
    }

    // The start touches no database: the file keeps its bytes through the start,
    // whatever it holds. The first window that opens it brings an older file up
    // without a word; a file that cannot be brought up is left as it was, and that
    // window says why.
    void theFirstWindowBringsTheFileUpNotTheStart_data()
    {
        QTest::addColumn<QString>("extra"); // SQL after the first release's
        QTest::addColumn<QString>("says");  // what the first window says; "": nothing
        QTest::newRow("an older file") << "" << "";
        QTest::newRow("a file that cannot be brought up")
            << "CREATE TABLE Supplier (Name TEXT, Phone TEXT);"
            << "a table named Supplier that is not the program's own";
    }
    void theFirstWindowBringsTheFileUpNotTheStart()
    {
        QFETCH(QString, extra);
        QFETCH(QString, says);
        test::TestEnv env;
        makeFirstRelease(env, extra);
        const QString path = env.file("Varnholt2.mdb");
        const auto bytes = [&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        QVERIFY(!before.isEmpty());
        std::unique_ptr<app::MDIForm1> w(app::MDIForm1::startProgram());
        test::settle();
        QVERIFY(bytes() == before);
        QVERIFY(env.ui.calls.isEmpty());

        Forms::show("Customers");
        test::settle();
        QVERIFY(Forms::isLoaded("Customers"));
        const QStringList messages = env.ui.messages();
        Connection c;
        QVERIFY(c.open(path));
        const int newer = c.scalar("SELECT count(*) FROM sqlite_schema WHERE name IN ('Employees', 'AccountType')")->toInt();
        if (says.isEmpty()) {
            QCOMPARE(messages, QStringList());
            QCOMPARE(newer, 2);
        } else {
            QVERIFY(!messages.isEmpty());
            QVERIFY2(messages.first().contains(says), qPrintable(messages.first()));
            QVERIFY(bytes() == before);
        }
    }

    // A column a newer build added to a table that exists is added with its default
    // where SQLite can; one it cannot add is named.
    void aMissingColumnIsAddedWithItsDefault()
    {
        test::TestEnv env;
        QString sql = firstReleaseSql();
        // Products as if SupplierID (a relation, indexed) and Discontinued (yes/no) came later.
        sql.replace("  \"SupplierID\" INTEGER,\n  \"CategoryID\" INTEGER,", "  \"CategoryID\" INTEGER,");
        sql.replace("  \"Discontinued\" YESNO NOT NULL DEFAULT 0,\n", "");
        sql.replace("  FOREIGN KEY (\"SupplierID\") REFERENCES \"Suppliers\" (\"SupplierID\") ON DELETE RESTRICT ON "
                    "UPDATE CASCADE,\n",
                    "");
        sql.replace("CREATE INDEX \"IX_Products_SupplierID\" ON \"Products\" (\"SupplierID\");\n", "");
        sql.replace("INSERT INTO \"Products\" VALUES (1, '1', 'House Blend 1 lb', 1, 1, 1.0, 85000, 40.0, 0.0, 10.0, "
                    "129900, 85000, 50.0, 0,",
                    "INSERT INTO \"Products\" VALUES (1, '1', 'House Blend 1 lb', 1, 1.0, 85000, 40.0, 0.0, 10.0, "
                    "129900, 85000, 50.0,");
        sql.replace("INSERT INTO \"Products\" VALUES (2, '2', 'Claw hammer', NULL, 2, 1.0, 60000, 7.0, 2.0, 3.0, "
                    "99500, 60000, 7.0, 1,",
                    "INSERT INTO \"Products\" VALUES (2, '2', 'Claw hammer', 2, 1.0, 60000, 7.0, 2.0, 3.0, 99500, "
                    "60000, 7.0,");
        makeDatabase(env, sql);
        QStringList productsBefore;
        {
            Connection c;
            QVERIFY(c.open(env.file("Varnholt2.mdb")));
            QVERIFY(!c.scalar("SELECT count(*) FROM pragma_table_info('Products') WHERE name = 'SupplierID'")->toInt());
            productsBefore = rowsOf(c, "Products");
        }
        Connection c;
        QVERIFY(c.open(env.file("Varnholt2.mdb")));
        db::Upgrade done;
        QVERIFY2(db::upgradeDatabase(c, &done), qPrintable(c.lastError()));
        QCOMPARE(done.columns, QStringList({"Products.SupplierID", "Products.Discontinued", "OrderDetails.EntryKey"}));
        QVERIFY(done.tables.contains("Employees"));
        // The rows keep their values; the new columns hold their defaults.
        QStringList expected;
        for (const QString& row : productsBefore)
            expected << row + "|NULL|qlonglong:0";
        QCOMPARE(rowsOf(c, "Products"), expected);
        QCOMPARE(c.scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'IX_Products_SupplierID'")->toInt(), 1);
        // The added relation holds: a product of a supplier that does not exist is refused.
        QVERIFY(!c.exec("UPDATE Products SET SupplierID = 99 WHERE ProductID = 1"));
        QVERIFY(c.exec("UPDATE Products SET SupplierID = 1 WHERE ProductID = 1"));
    }

    // A file of an earlier build, whose key twins the program wrote itself: the
    // database fills them from now on, and the rows stored without one get it.
    void keyTwinsOfAnEarlierBuildAreFilled()
    {
        test::TestEnv env;
        const QString path = env.file("Varnholt2.mdb");
        QFile::remove(path);
        QString error;
        QVERIFY2(db::createDatabase(path, true, &error), qPrintable(error));
        const QStringList twinTables{"Employees", "Payroll", "Products", "Orders", "Suppliers", "Supplier",
                                     "AddressBook", "EmpSchedule", "TblProducts"};
        {
            Connection c;
            QVERIFY(c.open(path));
            for (const QString& t : twinTables)
                for (const QString& trigger : db::keyTwinTriggerNames(*db::findTable(t)))
                    QVERIFY(c.exec(QStringLiteral("DROP TRIGGER %1").arg(trigger)));
            QVERIFY(c.exec("UPDATE Employees SET EmployeeID1 = NULL WHERE EmployeeID <> 2"));
            QVERIFY(c.exec("UPDATE Payroll SET PayrollID1 = '' WHERE PayrollID = 3"));
            // Windows wrote the others when they got round to it: some never did.
            QVERIFY(c.exec("UPDATE Products SET ProductID1 = NULL WHERE ProductID > 2"));
            QVERIFY(c.exec("UPDATE Supplier SET SupplierID1 = '' WHERE BusinessID = 2"));
            QVERIFY(c.exec("UPDATE AddressBook SET BusinessID1 = NULL"));
            QVERIFY(c.exec("UPDATE Products SET ProductID1 = 'typed' WHERE ProductID = 2"));
        }
        Connection c;
        QVERIFY(c.open(path));
        QVERIFY2(db::upgradeDatabase(c), qPrintable(c.lastError()));
        for (const QString& t : twinTables)
            QCOMPARE(definitionOf(c, t), freshDefinitionOf(t));
        QCOMPARE(c.scalar("SELECT group_concat(coalesce(ProductID1, 'NULL'), ' ') FROM (SELECT ProductID1 FROM "
                          "Products ORDER BY ProductID)")->toString(),
                 QStringLiteral("1 typed 3 4 5 6 7 8 9 10"));
        QCOMPARE(c.scalar("SELECT SupplierID1 FROM Supplier WHERE BusinessID = 2")->toString(), QStringLiteral("2"));
        QCOMPARE(c.scalar("SELECT group_concat(BusinessID1, ' ') FROM AddressBook")->toString(), QStringLiteral("1 2"));
        QCOMPARE(c.scalar("SELECT group_concat(EmployeeID1, ' ') FROM (SELECT EmployeeID1 FROM Employees "
                          "ORDER BY EmployeeID)")->toString(),
                 QStringLiteral("E1221 E1222 E1223 E1224"));
        QCOMPARE(c.scalar("SELECT PayrollID1 FROM Payroll WHERE PayrollID = 3")->toString(), QStringLiteral("3"));
        QVERIFY(c.exec("INSERT INTO Employees (LastName) VALUES ('New')"));
        QCOMPARE(c.scalar("SELECT EmployeeID1 FROM Employees WHERE LastName = 'New'")->toString(),
                 QStringLiteral("E1225"));
    }

    // A file of an earlier build, whose postings left the ledger's amount
    // copies empty and whose database did not keep them: its first opening
    // fills every empty copy from its amount, leaves the copies that hold a
    // value as they are, marks the file as filled (a file the build makes new
    // is so from the start), and from then on the database keeps the copies.
    void amountCopiesOfAnEarlierBuildAreFilled()
    {
        test::TestEnv env;
        const QString path = env.file("Varnholt2.mdb");
        QFile::remove(path);
        QString error;
        QVERIFY2(db::createDatabase(path, false, &error), qPrintable(error));
        const QString insert = QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, TransactionAmount, "
                                              "TransactionAmountNeg, DepositAmount, WithdrawalAmount) VALUES (?, ?, ?, ?, ?, ?)");
        {
            Connection c;
            QVERIFY(c.open(path));
            QCOMPARE(c.scalar("PRAGMA user_version")->toInt(), db::kDataVersion);
            QVERIFY(c.exec("PRAGMA user_version = 0"));
            for (const QString& trigger : db::copyTriggerNames(*db::findTable("BusinessLedger")))
                QVERIFY(c.exec(QStringLiteral("DROP TRIGGER %1").arg(db::quoted(trigger))));
            const QVariant none;
            QVERIFY(c.exec(insert, {1, "Checks", none, 999500, none, none}));        // a posted check
            QVERIFY(c.exec(insert, {2, "Receivables", 10383600, none, none, none})); // a posted order
            QVERIFY(c.exec(insert, {3, "Rent", 0, 18500000, 0, 18500000}));           // typed in the window
            QVERIFY(c.exec(insert, {4, "Odd", 5000, 7000, 1000, none}));              // a copy that differs
        }
        Connection c;
        QVERIFY(c.open(path));
        QVERIFY2(db::upgradeDatabase(c), qPrintable(c.lastError()));
        const QStringList expected{"1|NULL|qlonglong:999500|NULL|qlonglong:999500",
                                   "2|qlonglong:10383600|NULL|qlonglong:10383600|NULL",
                                   "3|qlonglong:0|qlonglong:18500000|qlonglong:0|qlonglong:18500000",
                                   "4|qlonglong:5000|qlonglong:7000|qlonglong:1000|qlonglong:7000"};
        auto stored = [&c] {
            QStringList out;
            data::Statement st(c, "SELECT PaymentID, TransactionAmount, TransactionAmountNeg, DepositAmount, "
                                  "WithdrawalAmount FROM BusinessLedger ORDER BY PaymentID");
            while (st.next()) {
                QStringList row{st.value(0).toString()};
                for (int i = 1; i < 5; ++i)
                    row << (st.value(i).isNull() ? QStringLiteral("NULL")
                                                 : QStringLiteral("%1:%2").arg(QString::fromLatin1(st.value(i).typeName()),
                                                                              st.value(i).toString()));
                out << row.join('|');
            }
            return out;
        };
        QCOMPARE(stored(), expected);
        QCOMPARE(c.scalar("PRAGMA user_version")->toInt(), db::kDataVersion);
        QVERIFY(c.exec(insert, {5, "Later", 2500, QVariant(), QVariant(), 300}));
        QVERIFY(c.exec("UPDATE BusinessLedger SET TransactionAmount = 6000 WHERE PaymentID = 4"));
        QCOMPARE(stored().mid(3), (QStringList{"4|qlonglong:6000|qlonglong:7000|qlonglong:6000|qlonglong:7000",
                                               "5|qlonglong:2500|NULL|qlonglong:2500|NULL"}));
    }

    // A file of an earlier build, whose one-row tables the windows alone kept so:
    // its opening gives them the rule against a second row, the rows they
    // already hold stay (a second one stored by two saves at once included),
    // and no further row goes in by any path.
    void oneRowTablesOfAnEarlierBuildGetTheirRule()
    {
        test::TestEnv env;
        const QString path = env.file("Varnholt2.mdb");
        QFile::remove(path);
        QString error;
        QVERIFY2(db::createDatabase(path, true, &error), qPrintable(error));
        const QStringList oneRow{"SetTaxRate", "TaxTable", "CompanyInformation"};
        {
            Connection c;
            QVERIFY(c.open(path));
            for (const QString& t : oneRow) {
                const QStringList names = db::oneRowTriggerNames(*db::findTable(t));
                QCOMPARE(names.size(), 1);
                QVERIFY(c.exec(QStringLiteral("DROP TRIGGER %1").arg(db::quoted(names[0]))));
            }
            QVERIFY(c.exec("INSERT INTO SetTaxRate (Weekly) VALUES ('Bi-Weekly')"));
        }
        Connection c;
        QVERIFY(c.open(path));
        QVERIFY2(db::upgradeDatabase(c), qPrintable(c.lastError()));
        for (const QString& t : oneRow)
            QCOMPARE(definitionOf(c, t), freshDefinitionOf(t));
        QCOMPARE(c.scalar("SELECT group_concat(Weekly, ' ') FROM SetTaxRate")->toString(),
                 QStringLiteral("Weekly Bi-Weekly"));
        for (const QString& t : oneRow) {
            QVERIFY(!c.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::quoted(t))));
            QCOMPARE(c.lastError(), QString::fromUtf8(data::kSecondRowRefused));
        }
        // Emptied, a table takes its one row again.
        QVERIFY(c.exec("DELETE FROM TaxTable"));
        QVERIFY(c.exec("INSERT INTO TaxTable (SalesTaxState) VALUES (5)"));
        QCOMPARE(c.scalar("SELECT count(*) FROM TaxTable")->toInt(), 1);
    }

    void aColumnThatCannotBeAddedIsNamed_data()
    {
        QTest::addColumn<QString>("column"); // its line in the first release's table
        QTest::addColumn<QString>("says");
        QTest::newRow("unique") << "  \"Item\" TEXT(255) NOT NULL COLLATE NOCASE UNIQUE CONSTRAINT \"Item holds at "
                                   "most 255 characters\" CHECK (length(\"Item\") <= 255),\n"
                                << "Its table TblProducts lacks the column Item, which cannot be added to a "
                                         "table that exists (its values must be unique)";
        QTest::newRow("required") << "  \"ContactTitle\" TEXT(255) NOT NULL COLLATE NOCASE CONSTRAINT \"ContactTitle "
                                     "holds at most 255 characters\" CHECK (length(\"ContactTitle\") <= 255),\n"
                                  << "Its table Customers lacks the column ContactTitle, which cannot be added "
                                           "to a table that exists (it must hold a value in every row)";
    }
    void aColumnThatCannotBeAddedIsNamed()
    {
        QFETCH(QString, column);
        QFETCH(QString, says);
        test::TestEnv env;
        QString sql = firstReleaseSql();
        QVERIFY(sql.contains(column));
        sql.remove(column);
        // Without rows (they come last): they would name the removed column.
        sql.truncate(sql.indexOf("\nINSERT"));
        makeDatabase(env, sql);
        Connection c;
        QVERIFY(!c.openWorkingDatabase());
        QVERIFY2(c.lastError().contains(says), qPrintable(c.lastError()));
        QVERIFY2(c.lastError().contains("ask for support"), qPrintable(c.lastError()));
        Connection after;
        QVERIFY(after.open(env.file("Varnholt2.mdb")));
        QCOMPARE(after.scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'Employees'")->toInt(), 0);
    }
};

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
