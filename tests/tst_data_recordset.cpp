#include "common/data/Recordset.h"
#include "common/text/Currency.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vh;
using namespace vh::data;

namespace {
const QString kShippers = QStringLiteral(
    "select CompanyName,Phone,ShipperID,Address,City,State,PostalCode,Country from Shippers");

void addShippers(test::TestDb& db, const QStringList& names)
{
    for (const QString& n : names)
        db.insert(QStringLiteral("Shippers"), {"CompanyName"}, {n});
}
} // namespace

class TestDataRecordset : public QObject {
    Q_OBJECT
private slots:
    void opensAtFirstRowAndMoves()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B", "C"});
        Connection c;
        QVERIFY2(c.openWorkingDatabase(), qPrintable(c.lastError()));
        Recordset rs;
        QVERIFY2(rs.open(c, kShippers), qPrintable(rs.lastError()));
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.absolutePosition(), 1);
        QCOMPARE(rs.value("CompanyName").toString(), QString("A"));
        QVERIFY(!rs.bof() && !rs.eof());
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.value("CompanyName").toString(), QString("C"));
        QVERIFY(rs.moveNext());
        QVERIFY(rs.eof());
        QVERIFY(!rs.hasCurrent());
        QCOMPARE(rs.absolutePosition(), 0);
        QVERIFY(!rs.moveNext());
        QVERIFY(!rs.lastError().isEmpty());
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.movePrevious());
        QVERIFY(rs.bof());
        QVERIFY(!rs.movePrevious());
        QVERIFY(rs.setAbsolutePosition(2));
        QCOMPARE(rs.value("CompanyName").toString(), QString("B"));
        QSignalSpy spy(&rs, &Recordset::currentChanged);
        QVERIFY(rs.move(0));
        QCOMPARE(spy.count(), 1);
        QVERIFY(rs.move(5));
        QVERIFY(rs.eof());
    }

    void emptyRecordset()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, kShippers));
        QVERIFY(rs.bof() && rs.eof());
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(!rs.moveFirst());
        QVERIFY(!rs.lastError().isEmpty());
        QVERIFY(!rs.moveLast());
        QVERIFY(!rs.value("CompanyName").isValid());
        QVERIFY(!rs.del());
    }

    void missingDatabaseIsRefusedNotCreated()
    {
        test::TestEnv env;
        Connection c;
        QVERIFY(!c.openWorkingDatabase());
        QVERIFY(c.lastError().contains("Varnholt2.mdb"));
        QVERIFY(!QFile::exists(env.file("Varnholt2.mdb")));
    }

    void addNewUpdateFillsAutonumber()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, kShippers));
        QVERIFY(rs.addNew());
        QCOMPARE(rs.editState(), EditState::New);
        QCOMPARE(rs.absolutePosition(), 2);
        QVERIFY(rs.value("ShipperID").isNull());
        QVERIFY(rs.setValue("CompanyName", "Zephyr"));
        QVERIFY(!rs.setValue("ShipperID", 99));
        QVERIFY(rs.lastError().contains("ShipperID"));
        QVERIFY2(rs.updateBatch(), qPrintable(rs.lastError()));
        QCOMPARE(rs.editState(), EditState::None);
        QCOMPARE(rs.value("ShipperID").toLongLong(), 2LL);
        QCOMPARE(db.scalar("select CompanyName from Shippers where ShipperID=2").toString(), QString("Zephyr"));
        // Edit and store.
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.setValue("Phone", "555"));
        QVERIFY(rs.update());
        QCOMPARE(db.scalar("select Phone from Shippers where ShipperID=1").toString(), QString("555"));
    }

    void cancelUpdateAndCancelBatch()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B", "C"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, kShippers));
        QVERIFY(rs.moveNext());
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue("CompanyName", "New"));
        QVERIFY(rs.cancelUpdate());
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.value("CompanyName").toString(), QString("B"));
        QVERIFY(rs.setValue("CompanyName", "Changed"));
        QVERIFY(rs.cancelUpdate());
        QCOMPARE(rs.value("CompanyName").toString(), QString("B"));
        // Several pending rows dropped together.
        QVERIFY(rs.setValue("CompanyName", "B2"));
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue("CompanyName", "D"));
        QCOMPARE(rs.pendingCount(), 2);
        QVERIFY(rs.cancelBatch());
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.valueAt(1, 0).toString(), QString("B"));
        QCOMPARE(db.count("Shippers"), 3);
    }

    void deleteKeepsPositionForNextMove()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B", "C"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, kShippers));
        QVERIFY(rs.moveNext());
        Bookmark first = rs.bookmarkAt(0), last = rs.bookmarkAt(2);
        QVERIFY(rs.del());
        QVERIFY(!rs.hasCurrent());
        QVERIFY(rs.moveNext());
        QCOMPARE(rs.value("CompanyName").toString(), QString("C"));
        QCOMPARE(db.count("Shippers"), 2);
        QVERIFY(rs.moveToBookmark(first));
        QCOMPARE(rs.value("CompanyName").toString(), QString("A"));
        QVERIFY(rs.moveToBookmark(last));
        QVERIFY(rs.del());
        QVERIFY(rs.moveNext());
        QVERIFY(rs.eof());
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.value("CompanyName").toString(), QString("A"));
        QVERIFY(!rs.isValidBookmark(last));
        QVERIFY(!rs.moveToBookmark(last));
    }
};

QTEST_MAIN(TestDataRecordset)
#include "tst_data_recordset.moc"
