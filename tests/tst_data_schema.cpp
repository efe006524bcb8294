#include "common/data/Recordset.h"
#include "db/Table.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QtTest>

using namespace vh;
using namespace vh::data;

// The database's own keys and relations: what it refuses and what it deletes with a row.
class TestDataSchema : public QObject {
    Q_OBJECT
private slots:
    void connectionRules()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        QCOMPARE(c.scalar("PRAGMA foreign_keys")->toInt(), 1);
        QCOMPARE(c.scalar("PRAGMA journal_mode")->toString(), QString("delete"));
        QCOMPARE(c.scalar("PRAGMA synchronous")->toInt(), 2);
        QVERIFY(c.scalar("PRAGMA busy_timeout")->toInt() >= 1000);
    }

    void everyTableHasItsColumnsInOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("Shippers") << "Shippers"
                                  << QStringList{"ShipperID", "CompanyName", "Phone", "Address", "City", "State", "PostalCode", "Country"};
        QTest::newRow("TblProducts") << "TblProducts" << QStringList{"ItemID", "Item", "Description", "Quantity", "Price", "ItemID1"};
        QTest::newRow("TaxTable") << "TaxTable" << QStringList{"SalesTaxID", "SalesTaxState", "SalesTaxCity", "SalesTaxCounty"};
        QTest::newRow("Categories") << "Categories" << QStringList{"CategoryID", "CategoryID1", "CategoryName", "Description"};
        QTest::newRow("OrderDetails") << "OrderDetails"
                                      << QStringList{"OrderID", "ProductID", "ProductName", "Quantity", "UnitPrice", "SalesPrice",
                                                     "WholesalePrice", "Discount", "SalesTaxPercent", "SalesTaxCityPercent",
                                                     "SalesTaxCountyPercent", "UnitsInStock", "EntryKey"};
        QTest::newRow("Employees") << "Employees"
                                   << QStringList{"EmployeeID", "LastName", "FirstName", "Gender", "EmployeeSS", "BirthDate",
                                                  "Address", "City", "Region", "PostalCode", "Country", "EmgContact",
                                                  "EmgPhone", "HomePhone", "Extension", "PayRate", "TypeRate", "Dependents",
                                                  "HireDate", "TerminationDate", "ReasonForTermination", "Title",
                                                  "ReportsTo", "Notes", "Photo", "EmployeeID1", "Married", "Single"};
        QTest::newRow("Payroll") << "Payroll"
                                 << QStringList{"PayrollID", "PayrollID1", "EmployeeID", "LastName", "FirstName",
                                                "DatePaid", "PayPeriodEnd", "HoursWorked", "OverTime", "PayRate",
                                                "TypeRate", "Dependents", "Single", "Married", "Totals", "Medicare",
                                                "FICA", "FedTax", "SubjecttoWithholding", "FederalIncomeTax",
                                                "StateTax", "CityTax", "Medical", "MiscDed", "XtraWitholding",
                                                "DeductionTotals", "TaxableThisPeriod", "StateTaxRate", "CityTaxRate"};
    }
    void everyTableHasItsColumnsInOrder()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        test::TestEnv env;
        test::TestDb db(env);
        Recordset rs;
        QVERIFY(rs.open(db.connection(), QStringLiteral("select * from %1").arg(table)));
        QCOMPARE(rs.columnNames(), columns);
    }

    // Every text copy of a key is the database's own: a table with a text column
    // named after its key (or a unique number) with "1" appended declares it as
    // the key's twin. The one exception is Categories.CategoryID1, which
    // nothing writes.
    void everyKeyCopyIsDeclared()
    {
        QStringList undeclared;
        for (const db::Table* t : db::allTables())
            for (const db::Column& c : t->columns) {
                if (c.kind != ColumnKind::Text || !c.name.endsWith(QLatin1Char('1')))
                    continue;
                const db::Column* copied = t->column(c.name.chopped(1));
                if (!copied || (copied->name != t->key && !copied->isUnique))
                    continue;
                const QString of = t->keyTwin && !t->keyTwin->of.isEmpty() ? t->keyTwin->of : t->key;
                if (!t->keyTwin || t->keyTwin->column != c.name || of != copied->name)
                    undeclared << t->name + QLatin1Char('.') + c.name;
            }
        QCOMPARE(undeclared, QStringList{"Categories.CategoryID1"});
        // The bills' twin holds the bill's own key.
        QCOMPARE(db::findTable("Supplier")->keyTwin->column, QString("SupplierID1"));
    }

    // The twin is filled in the statement that inserts the row, so the recordset
    // that stored it has it at once, and a write of the twin or of what it copies
    // is put right in the same statement.
    void keyTwinsAreFilledAndKeptByTheDatabase_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("twin");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("columns"); // a new row's own values
        QTest::addColumn<QVariantList>("values");
        // A product holds what product entry requires (the products' row rule).
        QTest::newRow("Products") << "Products" << "ProductID1" << "ProductID" << ""
                                  << QStringList{"ProductName", "CategoryID", "SupplierID", "QuantityPerUnit",
                                                 "UnitPrice", "UnitsInStock", "UnitsOnOrder", "ReorderLevel"}
                                  << QVariantList{"Mugs", 1, 1, 6, "$2.00", 10, 0, 2};
        QTest::newRow("Orders") << "Orders" << "OrderID1" << "OrderID" << ""
                                << QStringList{"CustomerID", "ShipName", "OrderDate", "Freight"}
                                << QVariantList{"C1", "C", "3/5/2024", "0"};
        QTest::newRow("Suppliers") << "Suppliers" << "SupplierID1" << "SupplierID" << ""
                                   << QStringList{"CompanyName"} << QVariantList{"Acme"};
        // A bill holds what every bill must (the bills' row rule).
        QTest::newRow("Supplier (bills)")
            << "Supplier" << "SupplierID1" << "BusinessID" << ""
            << QStringList{"Name", "Address", "City", "State", "Zip", "Phone", "Due", "AmountDue", "Paid", "SupplierID"}
            << QVariantList{"Acme", "1 Main St", "Salem", "OR", "97301", "555-0100", "1/15/2004", "$10.00", "$0.00", 0};
        QTest::newRow("AddressBook") << "AddressBook" << "BusinessID1" << "BusinessID" << ""
                                     << QStringList{"BusinessID", "CompanyName"} << QVariantList{77, "Acme"};
        QTest::newRow("EmpSchedule") << "EmpSchedule" << "EmpSchedID1" << "EmpSchedID" << ""
                                     << QStringList{"EmployeeID", "DateScheduledBegin", "DateScheduledEnd"}
                                     << QVariantList{1, "1/5/2003", "1/11/2003"};
        QTest::newRow("TblProducts") << "TblProducts" << "ItemID1" << "ItemID" << "" << QStringList{"Item"}
                                     << QVariantList{"Bolt"};
        QTest::newRow("Employees")
            << "Employees" << "EmployeeID1" << "EmployeeID" << "E122"
            << QStringList{"LastName", "Dependents", "PayRate", "TypeRate", "Single", "EmployeeSS"}
            << QVariantList{"Ames", 1, "12.50", "Hourly", "Single", "123"};
        QTest::newRow("Payroll") << "Payroll" << "PayrollID1" << "PayrollID" << ""
                                 << QStringList{"EmployeeID", "DatePaid", "PayPeriodEnd", "Dependents", "Single"}
                                 << QVariantList{1, "1/5/2026", "1/9/2026", 1, "Single"};
    }
    void keyTwinsAreFilledAndKeptByTheDatabase()
    {
        QFETCH(QString, table);
        QFETCH(QString, twin);
        QFETCH(QString, copied);
        QFETCH(QString, prefix);
        QFETCH(QStringList, columns);
        QFETCH(QVariantList, values);
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"}, {"C1", "C", "c", "t"});
        db.insert("Employees", {"EmployeeID", "LastName"}, {1, "First"});
        db.insert("Categories", {"CategoryName"}, {"Cups"});
        db.insert("Suppliers", {"CompanyName"}, {"Potter"});
        db.insert("SetTaxRate", {"Weekly", "WitholdingAllowance", "MedicareTaxRate", "SSTaxRate"},
                  {"Weekly", "$59.62", "1.45", "6.20"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("select * from %1").arg(table)));
        QVERIFY(rs.addNew());
        for (int k = 0; k < columns.size(); ++k)
            QVERIFY2(rs.setValue(columns[k], values[k]), qPrintable(rs.lastError()));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        const QString expected = prefix + rs.value(copied).toString();
        QVERIFY(!rs.value(copied).isNull());
        QCOMPARE(rs.value(twin).toString(), expected);
        const QVariant copiedValue = rs.value(copied);
        QCOMPARE(db.scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(twin, table, copied), {copiedValue}).toString(),
                 expected);
        // A twin written wrongly, or emptied, is put right as it is stored.
        for (const QVariant& wrong : {QVariant("999"), QVariant()}) {
            QVERIFY(rs.setValue(twin, wrong));
            QVERIFY2(rs.update(), qPrintable(rs.lastError()));
            QCOMPARE(rs.value(twin).toString(), expected);
            QCOMPARE(db.count(table, QStringLiteral("%1 IS NOT '%2' || %3").arg(twin, prefix, copied)), 0);
        }
    }

    // A twin that copies a number other than the key follows it when it changes.
    void aTwinFollowsTheNumberItCopies()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("AddressBook", {"BusinessID", "CompanyName"}, {5, "Acme"});
        db.insert("AddressBook", {"CompanyName"}, {"Typed by hand"});
        QCOMPARE(db.scalar("select BusinessID1 from AddressBook where CompanyName = 'Acme'").toString(), QString("5"));
        QVERIFY(db.scalar("select BusinessID1 from AddressBook where CompanyName = 'Typed by hand'").isNull());
        db.exec("update AddressBook set BusinessID = 12 where BusinessID = 5");
        QCOMPARE(db.scalar("select BusinessID1 from AddressBook where CompanyName = 'Acme'").toString(), QString("12"));
    }

    // Categories.CategoryID1 is no key twin: a new category leaves it empty,
    // and a file whose earlier version filled it loses those triggers when it
    // is opened, keeping the values already stored.
    void categoryID1IsNotWrittenByTheDatabase()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Categories", {"CategoryName"}, {"Cups"});
        QVERIFY(db.scalar("select CategoryID1 from Categories where CategoryName = 'Cups'").isNull());
        db.exec("CREATE TRIGGER TW_Categories_CategoryID1 AFTER INSERT ON Categories BEGIN "
                "UPDATE Categories SET CategoryID1 = NEW.CategoryID WHERE CategoryID = NEW.CategoryID; END");
        db.exec("CREATE TRIGGER TWU_Categories_CategoryID1 AFTER UPDATE ON Categories BEGIN "
                "UPDATE Categories SET CategoryID1 = NEW.CategoryID WHERE CategoryID = NEW.CategoryID "
                "AND CategoryID1 IS NOT NEW.CategoryID; END");
        db.insert("Categories", {"CategoryName"}, {"Plates"});
        const QVariant platesTwin = db.scalar("select CategoryID1 from Categories where CategoryName = 'Plates'");
        QVERIFY(!platesTwin.isNull());
        Connection c;
        QVERIFY2(c.openWorkingDatabase(), qPrintable(c.lastError()));
        QCOMPARE(db.count("sqlite_schema", "type = 'trigger' AND name LIKE '%Categories_CategoryID1'"), 0);
        QVERIFY(c.exec("INSERT INTO Categories (CategoryName) VALUES ('Bowls')"));
        QVERIFY(db.scalar("select CategoryID1 from Categories where CategoryName = 'Bowls'").isNull());
        QCOMPARE(db.scalar("select CategoryID1 from Categories where CategoryName = 'Plates'"), platesTwin);
    }

    // The ledger's amount copies are the database's to keep, as a key twin is:
    // a row inserted by plain SQL has them, and a write of an amount or of a
    // copy leaves each copy equal to its amount.
    void theLedgersAmountCopiesAreKeptByTheDatabase()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const auto row = [&db](int payment) {
            QStringList out;
            for (const char* c : {"TransactionAmount", "TransactionAmountNeg", "DepositAmount", "WithdrawalAmount"}) {
                const QVariant v = db.scalar(QStringLiteral("select %1 from BusinessLedger where PaymentID = ?").arg(c),
                                             {payment});
                out << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            return out.join('|');
        };
        db.exec("insert into BusinessLedger (PaymentID, AccountType, TransactionAmount) values (1, 'Sale', 125000)");
        db.exec("insert into BusinessLedger (PaymentID, AccountType, TransactionAmountNeg, DepositAmount, "
                "WithdrawalAmount) values (2, 'Rent', 18500000, 77, 5)");
        QCOMPARE(row(1), QString("125000|NULL|125000|NULL"));
        QCOMPARE(row(2), QString("NULL|18500000|NULL|18500000"));
        // One column a statement: each copy follows its own amount, and a copy
        // written alone is put back.
        const struct {
            const char* set;
            int payment;
            const char* row;
        } steps[] = {
            {"TransactionAmount = 250000", 1, "250000|NULL|250000|NULL"},
            {"TransactionAmountNeg = 10000", 1, "250000|10000|250000|10000"},
            {"DepositAmount = 1", 1, "250000|10000|250000|10000"},
            {"WithdrawalAmount = NULL", 1, "250000|10000|250000|10000"},
            {"TransactionAmount = NULL", 1, "NULL|10000|NULL|10000"},
            {"TransactionAmountNeg = NULL", 2, "NULL|NULL|NULL|NULL"},
        };
        for (const auto& step : steps) {
            db.exec(QStringLiteral("update BusinessLedger set %1 where PaymentID = ?").arg(step.set), {step.payment});
            const QString after = QStringLiteral(" after ") + step.set;
            QCOMPARE(row(step.payment) + after, step.row + after);
        }
    }

    void exampleDataFillsEveryTable()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        for (const char* t : {"Shippers", "TaxTable", "Customers", "Suppliers", "Categories", "Products", "TblProducts",
                              "Orders", "OrderDetails", "Employees", "Payroll"})
            QVERIFY2(db.count(t) > 0, t);
        QCOMPARE(db.count("TaxTable"), 1);
        // New rows after the example rows get the next numbers.
        qint64 id = db.insert("Orders", {"CustomerID"}, {"ALDER"});
        QCOMPARE(id, db.scalar("select max(OrderID) from Orders").toLongLong());
        QVERIFY(id > 5);
    }

    void deletingACustomerDeletesOrdersAndLines()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const int lines = db.count("OrderDetails", "OrderID in (select OrderID from Orders where CustomerID='ALDER')");
        QVERIFY(lines > 0);
        const int allLines = db.count("OrderDetails");
        const double stock = db.scalar("select sum(StartingQuantity) from Products").toDouble();
        db.exec("delete from Customers where CustomerID = ?", {"alder"}); // any letter case names it
        QCOMPARE(db.count("Orders", "CustomerID = 'ALDER'"), 0);
        QCOMPARE(db.count("OrderDetails"), allLines - lines);
        QCOMPARE(db.scalar("select sum(StartingQuantity) from Products").toDouble(), stock); // no stock goes back
    }

    void deletingAnOrderOrProductDeletesItsLines()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        QVERIFY(db.count("OrderDetails", "OrderID = 2") > 0);
        db.exec("delete from Orders where OrderID = 2");
        QCOMPARE(db.count("OrderDetails", "OrderID = 2"), 0);
        QVERIFY(db.count("OrderDetails", "ProductID = 9") > 0);
        db.exec("delete from Products where ProductID = 9");
        QCOMPARE(db.count("OrderDetails", "ProductID = 9"), 0);
    }

    void deletingAnEmployeeDeletesTheirPayroll()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const int all = db.count("Payroll");
        QCOMPARE(db.count("Payroll", "EmployeeID = 1"), 2);
        db.exec("delete from Employees where EmployeeID = 1");
        QCOMPARE(db.count("Payroll", "EmployeeID = 1"), 0);
        QCOMPARE(db.count("Payroll"), all - 2);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QString>("words"); // part of the description a person reads
        QTest::newRow("line for a missing product") << "insert into OrderDetails (OrderID, ProductID) values (1, 999)"
                                                    << QVariantList{} << "does not exist";
        QTest::newRow("line for a missing order") << "insert into OrderDetails (OrderID, ProductID) values (999, 1)"
                                                  << QVariantList{} << "does not exist";
        QTest::newRow("line without a product") << "insert into OrderDetails (OrderID) values (1)" << QVariantList{}
                                                << "OrderDetails.ProductID";
        QTest::newRow("used category") << "delete from Categories where CategoryID = 1" << QVariantList{} << "refer to it";
        QTest::newRow("supplier with products") << "delete from Suppliers where SupplierID = 2" << QVariantList{}
                                                << "refer to it";
        QTest::newRow("product in a missing category") << "update Products set CategoryID = 77 where ProductID = 1"
                                                       << QVariantList{} << "does not exist";
        QTest::newRow("duplicate Item") << "insert into TblProducts (Item) values (?)" << QVariantList{"Desk Chair"}
                                        << "duplicate";
        QTest::newRow("Item differing in case") << "insert into TblProducts (Item) values (?)" << QVariantList{"DESK chair"}
                                                << "duplicate";
        QTest::newRow("no Item") << "insert into TblProducts (Description) values ('x')" << QVariantList{}
                                 << "TblProducts.Item";
        QTest::newRow("CustomerID differing in case")
            << "insert into Customers (CustomerID, CompanyName, ContactName, ContactTitle) values (?, 'x', 'x', 'x')"
            << QVariantList{"alder"} << "duplicate";
        QTest::newRow("CustomerID of 6 characters")
            << "insert into Customers (CustomerID, CompanyName, ContactName, ContactTitle) values (?, 'x', 'x', 'x')"
            << QVariantList{"ABCDEF"} << "at most 5 characters";
        QTest::newRow("payroll of a missing employee")
            << "insert into Payroll (EmployeeID, DatePaid) values (99, '2026-12-14')" << QVariantList{}
            << "does not exist";
        QTest::newRow("payroll of no employee") << "insert into Payroll (DatePaid) values ('2026-12-14')"
                                                << QVariantList{} << "Payroll.EmployeeID";
        QTest::newRow("order of a missing customer") << "insert into Orders (CustomerID) values ('NOONE')"
                                                     << QVariantList{} << "does not exist";
    }
    void refusals()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(QString, words);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        const int before = db.count("OrderDetails") + db.count("TblProducts") + db.count("Customers")
                           + db.count("Categories") + db.count("Suppliers") + db.count("Orders") + db.count("Payroll");
        const Operation op = sql.startsWith("delete") ? Operation::Delete : Operation::Insert;
        QVERIFY(!c.exec(sql, params, op));
        QVERIFY2(c.lastError().contains(words), qPrintable(c.lastError()));
        const int after = db.count("OrderDetails") + db.count("TblProducts") + db.count("Customers")
                          + db.count("Categories") + db.count("Suppliers") + db.count("Orders") + db.count("Payroll");
        QCOMPARE(after, before);
    }

    void unusedCategoryAndSupplierCanBeDeleted()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        qint64 cat = db.insert("Categories", {"CategoryName"}, {"Spare"});
        qint64 sup = db.insert("Suppliers", {"CompanyName"}, {"Spare Co"});
        db.exec("delete from Categories where CategoryID = ?", {cat});
        db.exec("delete from Suppliers where SupplierID = ?", {sup});
        QCOMPARE(db.count("Categories", "CategoryID = ?", {cat}), 0);
        QCOMPARE(db.count("Suppliers", "SupplierID = ?", {sup}), 0);
    }

    void changedCustomerKeyIsCarriedIntoOrders()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const int orders = db.count("Orders", "CustomerID = 'ALDER'");
        QVERIFY(orders > 0);
        db.exec("update Customers set CustomerID = 'ALDR2' where CustomerID = 'ALDER'");
        QCOMPARE(db.count("Orders", "CustomerID = 'ALDR2'"), orders);
    }

    void twoEqualLinesAreToldApart()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Order 4 holds two equal lines of product 2 (but for the stock left).
        db.exec("update OrderDetails set UnitsInStock = 59 where OrderID = 4");
        QCOMPARE(db.count("OrderDetails", "OrderID = 4"), 2);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, "select * from OrderDetails where OrderID = ?", {4}));
        QCOMPARE(rs.recordCount(), 2);
        QVERIFY2(rs.del(), qPrintable(rs.lastError()));
        QCOMPARE(db.count("OrderDetails", "OrderID = 4"), 1);
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.setValue("Quantity", "3"));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select Quantity from OrderDetails where OrderID = 4").toDouble(), 3.0);
    }

    void createDatabaseNeverOverwrites()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        db.insert("Shippers", {"CompanyName"}, {"Kept by the user"});
        QString error;
        QVERIFY(!db::createDatabase(db.path(), true, &error));
        QVERIFY(error.contains("already exists"));
        QCOMPARE(db.count("Shippers", "CompanyName = 'Kept by the user'"), 1);
        QVERIFY(!QFile::exists(db.path() + ".new"));
        // A fresh one next to it is complete.
        const QString other = env.file("other.mdb");
        QVERIFY2(db::createDatabase(other, false, &error), qPrintable(error));
        Connection c;
        QVERIFY(c.open(other));
        QCOMPARE(c.scalar("select count(*) from Customers")->toInt(), 0);
    }

    void createStatementsNameTheRules()
    {
        const db::Table* t = db::findTable("OrderDetails");
        QVERIFY(t);
        const QString sql = db::createStatements(*t).join("\n");
        QVERIFY(sql.contains("REFERENCES \"Orders\" (\"OrderID\") ON DELETE CASCADE"));
        QVERIFY(sql.contains("REFERENCES \"Products\" (\"ProductID\") ON DELETE CASCADE"));
        QVERIFY(sql.contains("CREATE INDEX \"IX_OrderDetails_OrderID\""));
        QVERIFY(sql.contains("CREATE INDEX \"IX_OrderDetails_ProductID\""));
        QVERIFY(db::createStatements(*db::findTable("Orders")).join("\n").contains("\"Check\" TEXT"));
    }

    void makedbCreatesOnceAndKeepsTheUsersRows()
    {
        const QString tool = QCoreApplication::applicationDirPath() + "/../makedb";
        QVERIFY2(QFileInfo(tool).isExecutable(), "makedb is not built beside the tests");
        test::TestEnv env;
        const QString path = env.file("Varnholt2.mdb");
        auto run = [&] {
            QProcess p;
            p.start(tool, {path});
            p.waitForFinished(60000);
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QCOMPARE(run(), 0);
        {
            Connection c;
            QVERIFY(c.open(path));
            QVERIFY(c.scalar("select count(*) from Customers")->toInt() > 0);
            QVERIFY(c.exec("insert into Shippers (CompanyName) values ('Mine')"));
        }
        QCOMPARE(run(), 0);
        Connection c;
        QVERIFY(c.open(path));
        QCOMPARE(c.scalar("select count(*) from Shippers where CompanyName = 'Mine'")->toInt(), 1);
        // A folder that does not exist: a failure with a description, no file.
        QProcess p;
        p.start(tool, {env.file("no/such/folder/Varnholt2.mdb")});
        p.waitForFinished(60000);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains("could not be created"));
    }
};

QTEST_MAIN(TestDataSchema)
#include "tst_data_schema.moc"
