/*
 * Runs the recordset layer against real SQLite files and checks both what the program shows and
 * what the file holds. A database test sets up a TestEnv first, puts a TestDb in it where a file
 * is wanted, opens a Connection, and then opens one or more Recordsets over it. Changes go in
 * through setValue, addNew or del and reach the file with update or updateBatch; TestDb then
 * queries the file over a connection of its own, so its answer is what was stored and not what the
 * recordset remembers. The packed row storage is also tested alone, with no database. Rules
 * registered in a test stay in force for the rest of the process, so later tests that write to the
 * same tables run them too.
 */
#include "common/data/Recordset.h"
#include "common/data/RowReader.h"
#include "common/data/RowRules.h"
#include "common/data/RowStore.h"
#include "common/data/StoreRules.h"
#include "common/data/StoredColumns.h"
#include "common/data/StoredValue.h"
#include "common/data/SumGrid.h"
#include "common/text/Currency.h"
#include "db/Table.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vh;
using namespace vh::data;

namespace {
// Shared by the Shippers tests, which depend on the order of its columns: valueAt(1, 0) reads
// CompanyName because it comes first. ShipperID is included so that the tests can see the number
// the database gives a new row.
const QString kShippers = QStringLiteral(
    "select CompanyName,Phone,ShipperID,Address,City,State,PostalCode,Country from Shippers");

// Fills in CompanyName alone, so ShipperID is numbered from 1 in the order of the names and the
// other columns stay NULL. Tests rely on both: "A" is expected at ShipperID 1, and a Phone that
// was not written reads as NULL.
void addShippers(test::TestDb& db, const QStringList& names)
{
    for (const QString& n : names)
        db.insert(QStringLiteral("Shippers"), {"CompanyName"}, {n});
}
} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. A data slot's columns must match the QFETCH
// names and types in its test.
class TestDataRecordset : public QObject {
    Q_OBJECT
private slots:
    // Walks the current row through both ends. The positions before the first row and after the
    // last are real places to stand: stepping onto one succeeds, and stepping further from it
    // fails with an error.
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
        // absolutePosition counts from 1, unlike the indexes taken by moveTo and valueAt, which
        // count from 0. The value 0 is left free to mean that no row is current, as the check at
        // the end of the rows below shows.
        QCOMPARE(rs.absolutePosition(), 1);
        QCOMPARE(rs.value("CompanyName").toString(), QString("A"));
        QVERIFY(!rs.bof() && !rs.eof());
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.value("CompanyName").toString(), QString("C"));
        // From the third of three rows this step succeeds and lands past the end. A loop can
        // therefore test eof() after a successful moveNext; failure is kept for the second step,
        // which has nowhere to go.
        QVERIFY(rs.moveNext());
        QVERIFY(rs.eof());
        QVERIFY(!rs.hasCurrent());
        QCOMPARE(rs.absolutePosition(), 0);
        QVERIFY(!rs.moveNext());
        QVERIFY(!rs.lastError().isEmpty());
        QVERIFY(rs.moveFirst());
        // The mirror image at the front: from row 1 the step back succeeds and sets bof, and the
        // next one fails.
        QVERIFY(rs.movePrevious());
        QVERIFY(rs.bof());
        QVERIFY(!rs.movePrevious());
        QVERIFY(rs.setAbsolutePosition(2));
        QCOMPARE(rs.value("CompanyName").toString(), QString("B"));
        // The spy is created here, after the earlier moves, so that it counts the signal of
        // move(0) alone.
        QSignalSpy spy(&rs, &Recordset::currentChanged);
        // A move of zero rows still announces the current row, once. Listeners can thus be made to
        // refresh without leaving the row.
        QVERIFY(rs.move(0));
        QCOMPARE(spy.count(), 1);
        // Position 2 plus 5 would be 7 in a set of 3 rows. The overshoot is not an error: the move
        // stops past the last row and reports success.
        QVERIFY(rs.move(5));
        QVERIFY(rs.eof());
    }

    // With no rows, bof and eof are true together, which is how an empty set is told from one
    // standing at an end. Moves to the first or last row fail here, whereas with rows they succeed
    // from either end.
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
        // Reading without a current row gives an invalid QVariant, not an error that the caller
        // has to catch.
        QVERIFY(!rs.value("CompanyName").isValid());
        QVERIFY(!rs.del());
    }

    // SQLite creates a missing file on open unless told not to. An empty database appearing in
    // place of a missing one would hide the real problem, so the refusal must name the file and
    // leave nothing on disk.
    void missingDatabaseIsRefusedNotCreated()
    {
        // There is no TestDb here on purpose: the environment alone gives a folder in which the
        // database file does not exist.
        test::TestEnv env;
        Connection c;
        QVERIFY(!c.openWorkingDatabase());
        QVERIFY(c.lastError().contains("Varnholt2.mdb"));
        QVERIFY(!QFile::exists(env.file("Varnholt2.mdb")));
    }

    void fileThatIsNoDatabaseIsRefused()
    {
        test::TestEnv env;
        QFile f(env.file("Varnholt2.mdb"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // SQLite recognises its files by a fixed header, and 4096 letters x do not have it. It
        // commonly accepts such a file on open and complains at the first read, so
        // openWorkingDatabase has to touch the content before it may report success.
        f.write(QByteArray(4096, 'x'));
        // Closing flushes the bytes to disk; until then the connection could find an empty file,
        // which SQLite takes as a new database.
        f.close();
        Connection c;
        QVERIFY(!c.openWorkingDatabase());
        QVERIFY2(c.lastError().contains("not a database"), qPrintable(c.lastError()));
        // A failed open must leave the connection closed, and a recordset opened on a closed
        // connection must fail with a message of its own and stay closed.
        QVERIFY(!c.isOpen());
        Recordset rs;
        QVERIFY(!rs.open(c, kShippers));
        QVERIFY(!rs.lastError().isEmpty());
        QVERIFY(!rs.isOpen());
    }

    // Follows a new row from addNew to the file. Its number is NULL while it is pending, cannot be
    // typed, and appears in the recordset after the write without a requery.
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
        // The new row joins the end of the rows and becomes current: one stored row, so position
        // 2. The setValue calls that follow need no move.
        QCOMPARE(rs.absolutePosition(), 2);
        QVERIFY(rs.value("ShipperID").isNull());
        QVERIFY(rs.setValue("CompanyName", "Zephyr"));
        // The refusal comes from setValue itself, with the field named, so the user hears of it at
        // the cell and not when the row is saved.
        QVERIFY(!rs.setValue("ShipperID", 99));
        QVERIFY(rs.lastError().contains("ShipperID"));
        QVERIFY2(rs.updateBatch(), qPrintable(rs.lastError()));
        QCOMPARE(rs.editState(), EditState::None);
        // Row 1 was stored by addShippers, so SQLite numbers this one 2. The recordset has to take
        // that number over after the insert, since later edits of the row depend on knowing which
        // one it is.
        QCOMPARE(rs.value("ShipperID").toLongLong(), 2LL);
        QCOMPARE(db.scalar("select CompanyName from Shippers where ShipperID=2").toString(), QString("Zephyr"));
        // Edit and store.
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.setValue("Phone", "555"));
        QVERIFY(rs.update());
        QCOMPARE(db.scalar("select Phone from Shippers where ShipperID=1").toString(), QString("555"));
    }

    // Cancelling has two scopes: cancelUpdate undoes the current row, cancelBatch undoes all
    // pending rows. Both work in memory, so the table still has its three rows at the end.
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
        // The row under work is a new one, so cancelling removes it altogether: the count returns
        // from 4 to 3, and the current row goes back to B, where addNew was called.
        QVERIFY(rs.cancelUpdate());
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.value("CompanyName").toString(), QString("B"));
        QVERIFY(rs.setValue("CompanyName", "Changed"));
        // On a stored row the same call keeps the row and puts back the value that was read.
        QVERIFY(rs.cancelUpdate());
        QCOMPARE(rs.value("CompanyName").toString(), QString("B"));
        // Several pending rows dropped together.
        QVERIFY(rs.setValue("CompanyName", "B2"));
        // Starting a new row does not store or drop the pending change of B. Both wait side by
        // side, which is why the pending count below is 2.
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue("CompanyName", "D"));
        QCOMPARE(rs.pendingCount(), 2);
        QVERIFY(rs.cancelBatch());
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.valueAt(1, 0).toString(), QString("B"));
        QCOMPARE(db.count("Shippers"), 3);
    }

    // After a delete no row is current, yet the place is remembered: moveNext goes to the row that
    // followed the deleted one. A loop that deletes and then moves on therefore skips nothing.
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
        // Taken before any delete, to show that bookmarks follow rows and not positions: the row
        // marked last has index 2 now and index 1 once B is gone.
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
        // C was the last row, so the place it left has nothing after it and the next move ends at
        // eof, with success.
        QVERIFY(rs.moveNext());
        QVERIFY(rs.eof());
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.value("CompanyName").toString(), QString("A"));
        // A bookmark of a deleted row must be recognised as dead. Going to it fails, where an
        // index would silently have given some other row.
        QVERIFY(!rs.isValidBookmark(last));
        QVERIFY(!rs.moveToBookmark(last));
    }

    // Totals cover every row, pending edits included and deleted rows left out, and
    // never move the current row (a grid over the recordset keeps the user's row).
    void sumGridCoversEveryRowAndKeepsTheCurrentRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // Row i costs i.25 and sells at $2i, so both totals can be worked out by hand. Row 7 has
        // no UnitPrice and row 9 no SalesPrice, which checks that NULL adds nothing and does not
        // spoil the sum.
        for (int i = 1; i <= 40; ++i)
            db.insert(QStringLiteral("Products"), {"ProductName", "UnitPrice", "UnitsInStock", "SalesPrice"},
                      {QStringLiteral("P%1").arg(i), i == 7 ? QVariant() : QVariant(QStringLiteral("%1.25").arg(i)),
                       i % 4, i == 9 ? QVariant() : QVariant(QStringLiteral("$%1").arg(2 * i))});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("select ProductName, UnitPrice, UnitsInStock, SalesPrice from Products "
                                          "order by ProductID")));
        // An arbitrary row away from both ends. The check on currentIndex after the sums would
        // miss a total that walks the rows and returns to the first, if the test stood there.
        QVERIFY(rs.moveTo(3));
        // Several columns at once, named in any order, total as each on its own.
        const QStringList several{"SalesPrice", "NoSuchColumn", "UnitPrice", "ProductName", "UnitsInStock",
                                  "UnitPrice"};
        auto sumsOneByOne = [&] {
            std::vector<Currency> sums;
            for (const QString& column : several)
                sums.push_back(SumGrid(rs, column));
            return sums;
        };
        // i + 0.25 for i = 1..40, less the empty 7th
        QCOMPARE(SumGrid(rs, QStringLiteral("UnitPrice")), Currency::fromCents(82000 - 700 + 39 * 25));
        // Twice 820 is 1640, less the $18 that row 9 would have had: $1622.
        QCOMPARE(SumGrid(rs, QStringLiteral("SalesPrice")), Currency::fromUnits(1640 - 18));
        QCOMPARE(SumGrid(rs, several), sumsOneByOne());
        QCOMPARE(rs.currentIndex(), 3);
        // Row index 0 is P1, so its price goes from $1.25 to $100, a gain of 9875 cents. The
        // change is left pending, and the totals must count it although the table still holds the
        // old price.
        QVERIFY(rs.setValueAt(0, 1, QVariant::fromValue(Currency::fromUnits(100))));
        QVERIFY(rs.setValueAt(2, 3, QVariant::fromValue(Currency::fromUnits(1000))));
        QVERIFY(rs.moveTo(1));
        // Index 1 is P2. Deleting it takes $2.25 off the UnitPrice total and $4 off the SalesPrice
        // total.
        QVERIFY(rs.del());
        // 82275 + 9875 - 225 gives 91925 cents. Here the column is given by index; 1 is UnitPrice
        // in the query above.
        QCOMPARE(SumGrid(rs, 1), Currency::fromCents(82000 - 700 + 39 * 25 + 9875 - 225));
        // 1622, less 4 for the deleted P2, less the old 6 and plus the new 1000 for P3, gives
        // $2612.
        QCOMPARE(SumGrid(rs, QStringLiteral("SalesPrice")), Currency::fromUnits(1640 - 18 - 4 - 6 + 1000));
        // An unknown column and a column of text both total zero, so a caller cannot tell a
        // misspelt name from an empty total.
        QCOMPARE(SumGrid(rs, QStringLiteral("NoSuchColumn")), Currency());
        QCOMPARE(SumGrid(rs, QStringLiteral("ProductName")), Currency());
        const std::vector<Currency> sums = SumGrid(rs, several);
        QCOMPARE(sums, sumsOneByOne());
        // UnitPrice is the third name in the list and column 1 of the query: sums follow the list
        // and not the table. Place 1 belongs to the unknown name and holds zero.
        QCOMPARE(sums[2], SumGrid(rs, 1));
        QCOMPARE(sums[1], Currency());
    }

    // A packed row gives back every cell as it was put in, of every kind and
    // size, whether asked for one at a time or several in one pass over the row.
    void theRowStoreGivesBackEveryCell()
    {
        // The blob begins with a zero byte, so its length is given outright; taken as a C string
        // it would be empty. The 300-byte text is long enough that its length does not fit in one
        // byte.
        const QByteArray shortText("Acme"), longText(300, 'x'), blob("\x00\x01\x02", 3), empty;
        // Cell 0 is left as constructed, so a cell without a value leads the row. The integers
        // that follow need 8, 16, 32 and 64 bits in turn: -100, 30000, -2000000000 and
        // 9000000000000000000.
        std::vector<StoredCell> row(12);
        row[1].type = StoredCell::Integer, row[1].integer = -100;
        row[2].type = StoredCell::Integer, row[2].integer = 30000;
        row[3].type = StoredCell::Integer, row[3].integer = -2000000000;
        row[4].type = StoredCell::Integer, row[4].integer = 9000000000000000000LL;
        row[5].type = StoredCell::Real, row[5].real = 12.5;
        row[6].type = StoredCell::Text, row[6].bytes = shortText.constData(), row[6].size = int(shortText.size());
        row[7].type = StoredCell::Text, row[7].bytes = longText.constData(), row[7].size = int(longText.size());
        row[8].type = StoredCell::Blob, row[8].bytes = blob.constData(), row[8].size = int(blob.size());
        row[9].type = StoredCell::Text, row[9].bytes = empty.constData(), row[9].size = 0;
        row[10].type = StoredCell::Integer, row[10].integer = 7;
        row[11].type = StoredCell::Integer, row[11].integer = 123456789;
        RowStore store;
        // With a row already in the store, the reference tested is not the very start of the
        // storage. Code that ignored it and read from the beginning would be caught.
        store.append(row.data(), 1); // another row before it
        const RowStore::Ref ref = store.append(row.data(), int(row.size()));
        // Compares the unused fields as well: a text cell must come back with integer and real at
        // their defaults, not with leftovers of the cell read before. Reals are compared exactly,
        // since storing must not round them.
        auto same = [](const StoredCell& a, const StoredCell& b) {
            return a.type == b.type && a.integer == b.integer && a.real == b.real && a.view() == b.view();
        };
        for (int i = 0; i < int(row.size()); ++i)
            QVERIFY2(same(store.cell(ref, i), row[size_t(i)]), qPrintable(QString::number(i)));
        // Gaps, cells of different sizes to be skipped, and cell 8 twice. The numbers ascend, as
        // in the other calls of cells() with a list in this test; columns in free order are the
        // business of StoredColumns.
        const std::vector<int> asked{0, 3, 7, 8, 8, 10, 11};
        std::vector<StoredCell> got(asked.size());
        store.cells(ref, asked.data(), int(asked.size()), got.data());
        for (size_t k = 0; k < asked.size(); ++k)
            QVERIFY2(same(got[k], row[size_t(asked[k])]), qPrintable(QString::number(asked[k])));

        // Rows narrow and wide (up to 2,100 cells), and rows with a cell of
        // more than 64 KB before the ones asked for.
        const QByteArray wide(70000, 'w');
        // A StoredCell points at its bytes and does not own them. The texts are therefore all made
        // first and kept in this vector for as long as the cells built from them are in use.
        std::vector<QByteArray> texts;
        for (int i = 0; i < 2100; ++i)
            texts.push_back(QByteArray("cell ") + QByteArray::number(i));
        struct Shape {
            int width;
            int large; // the cell holding 70,000 bytes; -1 for none
        };
        // Widths fall on both sides of 8 and 16, where a layout working in groups of eight would
        // change. The large cell sits near the front, in the middle or far into the row, so that
        // reads are tried both before and behind it.
        for (const Shape shape : {Shape{1, -1}, Shape{8, -1}, Shape{9, -1}, Shape{16, -1}, Shape{17, -1},
                                  Shape{21, -1}, Shape{40, 3}, Shape{40, 20}, Shape{2100, -1}, Shape{2100, 1000}}) {
            std::vector<StoredCell> cells(size_t(shape.width));
            for (int i = 0; i < shape.width; ++i) {
                StoredCell& c = cells[size_t(i)];
                // Tested first, so the large text wins over the pattern. Elsewhere the kind
                // follows from the index: 3 is the integer 250009, 4 the text "cell 4", 2 the real
                // 0.5, and 5 stays a default cell, because 5 % 3 is 2 but 5 % 7 is not.
                if (i == shape.large)
                    c.type = StoredCell::Text, c.bytes = wide.constData(), c.size = int(wide.size());
                else if (i % 3 == 0)
                    c.type = StoredCell::Integer, c.integer = qint64(i) * 100003 - 50000;
                else if (i % 3 == 1)
                    c.type = StoredCell::Text, c.bytes = texts[size_t(i)].constData(), c.size = int(texts[size_t(i)].size());
                else if (i % 7 == 2)
                    c.type = StoredCell::Real, c.real = i / 4.0;
            }
            RowStore wideStore;
            wideStore.append(cells.data(), 1);
            const RowStore::Ref at = wideStore.append(cells.data(), shape.width);
            const QString where = QStringLiteral("width %1, large cell %2, cell ").arg(shape.width).arg(shape.large);
            for (int i = 0; i < shape.width; ++i)
                QVERIFY2(same(wideStore.cell(at, i), cells[size_t(i)]), qPrintable(where + QString::number(i)));
            std::vector<StoredCell> all(cells.size());
            // This form takes a count in place of a list and reads that many cells from the front
            // of the row. It must agree with reading them singly, as checked just above.
            wideStore.cells(at, shape.width, all.data());
            for (int i = 0; i < shape.width; ++i)
                QVERIFY2(same(all[size_t(i)], cells[size_t(i)]), qPrintable(where + QString::number(i)));
            std::vector<int> some;
            // The list goes in pairs around multiples of eight and far into the widest row.
            // Indexes beyond the row are left out because cells() is asked for existing cells; a
            // row of width 1 keeps just 0, and one of width 16 keeps 0, 1, 7, 8, 9, 9 and 15.
            for (int c : {0, 1, 7, 8, 9, 9, 15, 16, 19, 20, 24, 31, 39, 40, 200, 1007, 1999, 2039, 2040, 2041, 2099})
                if (c < shape.width)
                    some.push_back(c);
            std::vector<StoredCell> picked(some.size());
            wideStore.cells(at, some.data(), int(some.size()), picked.data());
            for (size_t k = 0; k < some.size(); ++k)
                QVERIFY2(same(picked[k], cells[size_t(some[k])]), qPrintable(where + QString::number(some[k])));
        }
    }

    // A total beyond money's range is out of range: neither wrapped nor short
    // of a row.
    void sumGridBeyondMoneysRangeIsOutOfRange()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // Half the largest amount, rounded down, plus one: a value that is well within range
        // alone, while two of them exceed the maximum by one or two raw units. The smallest
        // possible overflow is the one most easily missed.
        const QVariant half = QVariant::fromValue(Currency::fromRaw(Currency::max().raw() / 2 + 1));
        db.insert(QStringLiteral("Products"), {"ProductName", "UnitPrice"}, {"A", half});
        db.insert(QStringLiteral("Products"), {"ProductName", "UnitPrice"}, {"B", half});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("select ProductName, UnitPrice from Products")));
        // The total says that it is out of range. A wrapped sum would appear as a believable
        // negative amount, and a clipped one as a believable large one.
        QVERIFY(SumGrid(rs, QStringLiteral("UnitPrice")).isOutOfRange());
        // An amount beyond the range is not stored, and the refusal names its field.
        QVERIFY(!rs.setValue(QStringLiteral("UnitPrice"), QVariant::fromValue(Currency::outOfRange())));
        QVERIFY2(rs.lastError().contains("'UnitPrice'") && rs.lastError().contains("out of range"),
                 qPrintable(rs.lastError()));
        QVERIFY(rs.setValue(QStringLiteral("UnitPrice"), QVariant::fromValue(Currency::fromUnits(1))));
        QVERIFY(rs.update());
        // The first row is now $1, which is 10000 raw units as money counts in ten-thousandths.
        // Added to the other row it is back within range, so the total is exact again.
        QCOMPARE(SumGrid(rs, QStringLiteral("UnitPrice")), Currency::fromRaw(Currency::max().raw() / 2 + 1 + 10000));
    }

    // A table's store rule runs on every row the recordset writes, in the
    // write's transaction: what it derives is stored and shown at once, and
    // its refusal stores nothing.
    void storeRulesDeriveFromTheValuesBeingStored()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // The static makes the registration happen once, however often the test runs in one
        // process; a second registration could run the rule twice for a write. The lambda captures
        // nothing, because it outlives this function.
        static const bool registered = addStoreRule(
            QStringLiteral("Categories"), [](Connection& c, qint64 rowid, QString* error) {
                // The rule reads through the connection that is writing and finds the new name
                // there: it runs after the row's own statement and before the commit. Over another
                // connection it would see the old name.
                const auto name = c.scalar(QStringLiteral("select CategoryName from Categories where rowid = ?"), {rowid});
                if (name && name->toString() == QLatin1String("refused")) {
                    *error = QStringLiteral("refused by the rule");
                    // Returning false takes back the row's write as well, and the text put in
                    // *error becomes the recordset's lastError word for word.
                    return false;
                }
                return c.exec(QStringLiteral("update Categories set Description = upper(CategoryName) where rowid = ?"),
                              {rowid});
            });
        QVERIFY(registered);
        // The Description "stale" is there to be replaced. Had the rule not run, or had the
        // recordset not read the row back after it, the check on "COFFEE" would show the old word.
        db.insert(QStringLiteral("Categories"), {"CategoryName", "Description"}, {"tea", "stale"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("select CategoryName, Description from Categories")));
        QVERIFY(rs.setValue(0, "coffee"));
        QVERIFY(rs.update());
        // No requery is needed: the recordset picks up what the rule wrote to a column that the
        // user had not touched.
        QCOMPARE(rs.value(1).toString(), QString("COFFEE"));
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue(0, "cocoa"));
        // A row that is added, and stored through updateBatch, goes through the same rule as an
        // edited one stored through update.
        QVERIFY(rs.updateBatch());
        QCOMPARE(rs.value(1).toString(), QString("COCOA"));
        QCOMPARE(db.scalar("select group_concat(Description, ',') from Categories").toString(), QString("COFFEE,COCOA"));
        // Refused: nothing of the write is stored, and the row keeps its change.
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.setValue(0, "refused"));
        QVERIFY(!rs.update());
        QCOMPARE(rs.lastError(), QString("refused by the rule"));
        // The typed name stays pending after the refusal, so the user can correct it, while the
        // query below still finds "coffee" in the table.
        QCOMPARE(rs.editState(), EditState::Edited);
        QCOMPARE(db.scalar("select group_concat(CategoryName, ',') from Categories").toString(), QString("coffee,cocoa"));
        // The refusal must also end the transaction that the write opened. One left open would
        // keep a lock on the file and pull later, unrelated writes into it.
        QVERIFY(!c.inTransaction());
    }

    // A table's row rule judges the row a recordset is about to write before
    // the statement runs: its words come before the schema's own refusal of a
    // required column, nothing is stored, and the row keeps what was typed.
    // A change of another column alone is not judged by it.
    void aRowRuleSpeaksBeforeTheSchema()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // NOT NULL refuses a missing name but accepts an empty one. The rule is stricter than the
        // schema, and that difference lets the test tell which of the two has spoken.
        db.exec(QStringLiteral("CREATE TABLE RuleProbe (Name TEXT NOT NULL, Note TEXT)"));
        // The second row already breaks the rule, standing for data stored before the rule
        // existed. It is used at the end to show that such a row can still be edited.
        db.exec(QStringLiteral("INSERT INTO RuleProbe (Name, Note) VALUES ('kept', 'a'), ('', 'older')"));
        static const bool registered =
            addRowRule(QStringLiteral("RuleProbe"), {QStringLiteral("Name")}, [](Connection&, const RowValues& row, qint64) {
                return row(QStringLiteral("Name")).toString().trimmed().isEmpty() ? QStringLiteral("Name the probe.")
                                                                                  : QString();
            });
        QVERIFY(registered);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("select Name, Note from RuleProbe order by rowid")));
        // Emptied: the schema would refuse it in its own words.
        QVERIFY(rs.setValue(0, QString()));
        QVERIFY(!rs.update());
        QCOMPARE(rs.lastError(), QStringLiteral("Name the probe."));
        QCOMPARE(rs.editState(), EditState::Edited);
        // Three blanks satisfy NOT NULL, so here the schema would let the row through; the refusal
        // can come from the rule's trimmed() test and nowhere else.
        QVERIFY(rs.setValue(0, QStringLiteral("   ")));
        QVERIFY(!rs.update());
        QCOMPARE(rs.lastError(), QStringLiteral("Name the probe."));
        QVERIFY(rs.cancelUpdate());
        // A row added without one.
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue(1, QStringLiteral("new")));
        QVERIFY(!rs.updateBatch());
        QCOMPARE(rs.lastError(), QStringLiteral("Name the probe."));
        QVERIFY(rs.cancelBatch());
        // Both rows are as they were created: "kept:a" and, with its empty name, ":older". Neither
        // the emptied name nor the added row got through.
        QCOMPARE(db.scalar("select group_concat(Name || ':' || Note, ',') from RuleProbe").toString(),
                 QStringLiteral("kept:a,:older"));
        QVERIFY(!c.inTransaction());
        // The older row without a name still takes a change of its note.
        QVERIFY(rs.moveLast());
        // This write leaves Name alone, so the rule is not asked, and the row with the empty name
        // is stored. Without the column list an old row could not be changed in any way until it
        // had a name.
        QVERIFY(rs.setValue(1, QStringLiteral("changed")));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select Note from RuleProbe where Name = ''").toString(), QStringLiteral("changed"));
    }

    // A store rule over named columns runs when a write changes one of them,
    // whatever its kind (an amount of money to another amount too), and not
    // for a value written again as it was or for another column.
    void aRuleOfColumnsRunsWhenOneOfThemChanges_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("runs");
        QTest::newRow("an amount to another") << "SalesPrice" << QVariant::fromValue(Currency::fromCents(600)) << 1;
        QTest::newRow("an amount typed to another") << "SalesPrice" << QVariant("$6.00") << 1;
        QTest::newRow("the same amount") << "SalesPrice" << QVariant::fromValue(Currency::fromCents(500)) << 0;
        QTest::newRow("the same amount typed") << "SalesPrice" << QVariant("5") << 0;
        // Going from an amount to NULL is a change like any other, so the rule runs.
        QTest::newRow("an amount emptied") << "SalesPrice" << QVariant() << 1;
        QTest::newRow("another column") << "ProductName" << QVariant("Tea") << 0;
    }
    void aRuleOfColumnsRunsWhenOneOfThemChanges()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(int, runs);
        // A static, because the rule is registered once with the first data row and must go on
        // counting in the same place for the later ones.
        static int ran = 0;
        // The counter is raised and the result compared with 0, so the rule accepts the write
        // while it leaves a trace of having run. The last argument limits it to changes of
        // SalesPrice.
        static const bool registered = addStoreRule(
            QStringLiteral("Products"), [](Connection&, qint64, QString*) { return ++ran > 0; },
            {QStringLiteral("SalesPrice")});
        QVERIFY(registered);
        test::TestEnv env;
        test::TestDb db(env);
        db.insert(QStringLiteral("Products"), {"ProductName", "SalesPrice"}, {"Coffee", "$5.00"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("select ProductName, SalesPrice from Products")));
        // Set back here, after the row is in place and the recordset open, so that runs of earlier
        // data rows are not counted in this one.
        ran = 0;
        QVERIFY(rs.setValue(column, value));
        // Writing the same amount again must also succeed. It differs from a real change in not
        // calling the rule, not in its result.
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(ran, runs);
    }

    // The text may stand anywhere in the column and letter case does not matter, but no character
    // has a special meaning. Were % a wildcard, "5%f" would match "50% Off"; were * one, the first
    // row would be found and not "Star*Co".
    void findTreatsEveryCharacterAsPlain_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found"); // CompanyName of the row found, empty for none
        QTest::newRow("apostrophe") << "ContactName" << "O'Brien" << "Brookwood";
        QTest::newRow("apostrophe, other case") << "ContactName" << "o'bRIEN" << "Brookwood";
        QTest::newRow("percent") << "CompanyName" << "50%" << "50% Off";
        QTest::newRow("percent is no wildcard") << "CompanyName" << "5%f" << "";
        QTest::newRow("underscore") << "Phone" << "a_b" << "Under_Score";
        QTest::newRow("underscore is no wildcard") << "Phone" << "a_c" << "";
        QTest::newRow("star") << "CompanyName" << "*" << "Star*Co";
        QTest::newRow("bracket") << "CompanyName" << "[x]" << "Bracket [x]";
        QTest::newRow("number as text") << "CustomerID" << "X1" << "Brookwood";
        QTest::newRow("none") << "CompanyName" << "zzz" << "";
    }
    void findTreatsEveryCharacterAsPlain()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, found);
        test::TestEnv env;
        test::TestDb db(env);
        const QStringList cols{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Phone"};
        db.insert("Customers", cols, {"X0", "Alder", "Maria", "Owner", "1"});
        db.insert("Customers", cols, {"X1", "Brookwood", "Tom O'Brien", "Buyer", "2"});
        db.insert("Customers", cols, {"X2", "50% Off", "Sam", "Owner", "3"});
        db.insert("Customers", cols, {"X3", "Under_Score", "Ann", "Owner", "a_b"});
        db.insert("Customers", cols, {"X4", "Star*Co", "Bo", "Owner", "4"});
        db.insert("Customers", cols, {"X5", "Bracket [x]", "Cy", "Owner", "5"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, "select * from Customers order by CustomerID"));
        // Starting from the last row shows that the default search also finds rows that lie before
        // the current one, such as Brookwood in second place.
        QVERIFY(rs.moveLast());
        const Bookmark before = rs.bookmark();
        const bool ok = rs.find(column, text);
        QCOMPARE(ok, !found.isEmpty());
        if (ok) {
            QCOMPARE(rs.value("CompanyName").toString(), found);
        } else {
            // Finding nothing is an ordinary answer: the current row stays where it was and
            // lastError is empty. Callers can tell it from a real failure, such as an unknown
            // column, by that empty message.
            QCOMPARE(rs.bookmark(), before);
            QVERIFY(rs.lastError().isEmpty());
        }
    }

    void findFromTheNextRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // OrderID numbers itself 1 to 21 alongside OrderID1, so a hit can be named by its number.
        // A search for "1" matches 1, 10, 11 and so on, since a part of the text is enough.
        for (int i = 1; i <= 21; ++i)
            db.insert("Orders", {"OrderID1"}, {QString::number(i)});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, "select OrderID, OrderID1 from Orders order by OrderID"));
        QVERIFY(rs.find("OrderID1", "1"));
        QCOMPARE(rs.value("OrderID").toInt(), 1);
        // Begins behind the current row: from 1 the next number containing a 1 is 10.
        QVERIFY(rs.find("OrderID1", "1", FindFrom::Next));
        QCOMPARE(rs.value("OrderID").toInt(), 10);
        // Begins with the current row itself, which still matches, so the search stays on 10. A
        // search that narrows as the user types needs this form to avoid jumping ahead.
        QVERIFY(rs.find("OrderID1", "1", FindFrom::Current));
        QCOMPARE(rs.value("OrderID").toInt(), 10);
        QVERIFY(rs.find("OrderID", "21")); // a number column compares its text
        QCOMPARE(rs.absolutePosition(), 21);
        // False as for a text not found, but with a message, because here the question itself was
        // wrong.
        QVERIFY(!rs.find("NoSuchColumn", "1"));
        QVERIFY(!rs.lastError().isEmpty());
    }

    // The stored column tells the form in the file: money as whole ten-thousandths, so $1,234.56
    // is 12345600; dates as text with the year first; yes and no as 1 and 0.
    void writesAreCheckedByKind_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("stored"); // as SQLite holds it
        QTest::newRow("letters into a number") << "Freight" << QVariant("abc") << false << QVariant();
        QTest::newRow("letters into a percent") << "SalesTaxPercentState" << QVariant("six") << false << QVariant();
        QTest::newRow("not a date") << "OrderDate" << QVariant("13/45/2024") << false << QVariant();
        QTest::newRow("letters into a date") << "OrderDate" << QVariant("soon") << false << QVariant();
        QTest::newRow("too long a key") << "CustomerID" << QVariant("ABCDEF") << false << QVariant();
        QTest::newRow("currency text") << "Freight" << QVariant("$1,234.56") << true << QVariant(12345600LL);
        QTest::newRow("negative currency") << "Freight" << QVariant("($5.00)") << true << QVariant(-50000LL);
        // 12.345678 is 123456.78 ten-thousandths and rounds to 123457. Digits past the fourth are
        // rounded for money, not refused.
        QTest::newRow("currency rounded to 4 places") << "Freight" << QVariant("12.345678") << true << QVariant(123457LL);
        QTest::newRow("currency from double") << "Freight" << QVariant(0.1) << true << QVariant(1000LL);
        QTest::newRow("empty currency is NULL") << "Paid1" << QVariant("") << true << QVariant();
        QTest::newRow("empty percent is NULL") << "SalesTaxPercentState" << QVariant("") << true << QVariant();
        QTest::newRow("percent") << "SalesTaxPercentState" << QVariant("6.5") << true << QVariant(6.5);
        QTest::newRow("typed date") << "OrderDate" << QVariant("3/5/2024") << true << QVariant("2024-03-05");
        QTest::newRow("two-digit year") << "OrderDate" << QVariant("3/5/29") << true << QVariant("2029-03-05");
        QTest::newRow("QDate") << "OrderDate" << QVariant(QDate(2026, 12, 14)) << true << QVariant("2026-12-14");
        QTest::newRow("yes/no text") << "Terms" << QVariant("True") << true << QVariant(1LL);
        // An empty entry means different things by kind: for money and percent it is NULL, for
        // yes/no it is No, stored as 0.
        QTest::newRow("yes/no empty is No") << "Terms" << QVariant("") << true << QVariant(0LL);
        QTest::newRow("yes/no letters") << "Terms" << QVariant("maybe") << false << QVariant();
        QTest::newRow("blanks are text") << "ShipName" << QVariant("  ") << true << QVariant("  ");
        // Length counts characters, as the column's check does: an emoji is one.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // One emoji takes two QChars in a QString, so 255 of them have a size() of 510. A check on
        // size() would refuse a text that the column accepts.
        QTest::newRow("255 emoji fit 255 characters") << "Memo" << QVariant(emoji.repeated(255)) << true
                                                      << QVariant(emoji.repeated(255));
        QTest::newRow("256 emoji are too long") << "Memo" << QVariant(emoji.repeated(256)) << false << QVariant();
        QTest::newRow("256 letters are too long") << "Memo" << QVariant(QString(256, 'x')) << false << QVariant();
    }
    void writesAreCheckedByKind()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, input);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"}, {"ALDER", "A", "B", "C"});
        // A whole order: the order's own rule takes every change tried here.
        const qint64 id = db.insert("Orders", {"CustomerID", "ShipName", "OrderDate", "Freight"},
                                    {"ALDER", "A", "2024-01-02", "$1.00"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, "select * from Orders"));
        // A column name cannot be bound as a parameter, so it goes into the text in quotes; the id
        // is bound. The value read here is what a refused entry must leave in the file.
        const QVariant before = db.scalar(QStringLiteral("select \"%1\" from Orders where OrderID = ?").arg(column), {id});
        QCOMPARE(rs.setValue(column, input), accepted);
        if (!accepted) {
            QVERIFY2(rs.lastError().contains(column), qPrintable(rs.lastError()));
            // A refused value must not mark the row as edited. The updateBatch that follows then
            // succeeds with nothing to do, and the stored value is the same as before.
            QCOMPARE(rs.editState(), EditState::None);
            QVERIFY(rs.updateBatch());
            QCOMPARE(db.scalar(QStringLiteral("select \"%1\" from Orders where OrderID = ?").arg(column), {id}), before);
            return;
        }
        QVERIFY2(rs.updateBatch(), qPrintable(rs.lastError()));
        const QVariant got = db.scalar(QStringLiteral("select \"%1\" from Orders where OrderID = ?").arg(column), {id});
        // NULL is tested apart, since an invalid QVariant in the table stands for it. Reals are
        // compared as numbers; the rest as text, so that whole numbers and strings can share one
        // column.
        if (!stored.isValid())
            QVERIFY(got.isNull());
        else if (stored.typeId() == QMetaType::Double)
            QCOMPARE(got.toDouble(), stored.toDouble());
        else
            QCOMPARE(got.toString(), stored.toString());
    }

    // A number typed (or pasted) is stored as typed or refused with a message
    // naming the field, as money is: a number column refuses what a double
    // would hold as another number, a whole-number column anything beyond 64
    // bits, a stock quantity anything beyond its bounds.
    void typedNumbersAreStoredAsTypedOrRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("stored"); // as SQLite holds it, as text; empty: refused
        QTest::addColumn<QString>("takes");  // the refusal's end
        const QString exact = "a number of at most 15 significant digits.";
        const QString whole = "a whole number from -9223372036854775808 to 9223372036854775807.";
        const QString stock = "a number from -1,000,000,000 to 1,000,000,000 with at most 4 decimals.";
        const QString moved = "a number from -1,000,000,000 to 1,000,000,000.";
        // Puts the values in the order in which the columns were added above. An empty stored text
        // marks an entry to be refused, and takes is then the end of the message expected.
        auto row = [](const char* name, const char* table, const char* column, const QVariant& in,
                      const QString& stored, const QString& takes) {
            QTest::newRow(name) << QString(table) << QString(column) << in << stored << takes;
        };
        row("twenty nines", "Products", "QuantityPerUnit", "99999999999999999999", "", exact);
        // Nineteen significant digits are more than a double can keep, so storing this would
        // quietly store another number.
        row("money's largest", "Products", "QuantityPerUnit", "922337203685477.5807", "", exact);
        // Too small for a double, where it would turn into 0, as 1e309 on the next row would turn
        // into infinity. Both are refused, not stored as something else.
        row("below a double", "Products", "QuantityPerUnit", "1e-400", "", exact);
        row("beyond a double", "Products", "QuantityPerUnit", "1e309", "", exact);
        row("a tenth", "Products", "QuantityPerUnit", "0.1", "0.1", "");
        row("15 digits", "Products", "QuantityPerUnit", "123456789012.345", "123456789012.345", "");
        row("grouped", "Products", "QuantityPerUnit", "$1,234.50", "1234.5", "");
        row("stock beyond", "Products", "StartingQuantity", "1e308", "", moved);
        // The bound itself is accepted. The text ends in .0 because SQLite holds this column's
        // value as a real and writes it that way when it is cast to text.
        row("stock a billion", "Products", "StartingQuantity", "1000000000", "1000000000.0", "");
        row("stock below", "Products", "StartingQuantity", "-1,000,000,000.0001", "", moved);
        row("stock 5 decimals", "Products", "StartingQuantity", "2.12345", "2.12345", "");
        // Trailing zeros carry no value, so 2.12340 is stored as 2.1234. In TblProducts below,
        // which takes at most 4 decimals, the same entry passes for that reason while 2.12345 does
        // not.
        row("stock 4 decimals", "Products", "StartingQuantity", "2.12340", "2.1234", "");
        row("stock from a double", "Products", "StartingQuantity", QVariant(1e308), "", moved);
        row("inventory beyond", "TblProducts", "Quantity", "1e308", "", stock);
        row("inventory 5 decimals", "TblProducts", "Quantity", "2.12345", "", stock);
        row("inventory 4 decimals", "TblProducts", "Quantity", "2.12340", "2.1234", "");
        row("line beyond", "OrderDetails", "Quantity", "10000000000", "", moved);
        row("line 5 decimals", "OrderDetails", "Quantity", "1.23456", "1.23456", "");
        row("whole largest", "Supplier", "SupplierID", "9223372036854775807", "9223372036854775807", "");
        row("whole smallest", "Supplier", "SupplierID", "-9223372036854775808", "-9223372036854775808", "");
        row("whole beyond", "Supplier", "SupplierID", "9223372036854775808", "", whole);
        row("whole twenty nines", "Supplier", "SupplierID", "99999999999999999999", "", whole);
        // This is 2^53 + 1, the first whole number that a double cannot hold; by way of a double
        // it would be stored as ...992. Whole numbers therefore have to be read as integers from
        // the text.
        row("whole past a double", "Supplier", "SupplierID", "9007199254740993", "9007199254740993", "");
        // Written with an exponent it is still a whole number and stored as 1000, while 12.5 is
        // refused for its fraction.
        row("whole as exponent", "Supplier", "SupplierID", "1e3", "1000", "");
        row("whole with a fraction", "Supplier", "SupplierID", "12.5", "", "a whole number.");
        row("whole from a number", "Supplier", "SupplierID", QVariant(qint64(9223372036854775807LL)),
            "9223372036854775807", "");
        // As a double this is exactly 2^63, one above the largest 64-bit value. The largest value
        // itself rounds to the same double, so a comparison made in doubles could let it through
        // into an undefined conversion.
        row("whole from 2^63", "Supplier", "SupplierID", QVariant(9223372036854775808.0), "", whole);
        row("money twenty nines", "Supplier", "AmountDue", "99999999999999999999", "", "an amount of money.");
    }
    void typedNumbersAreStoredAsTypedOrRefused()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, input);
        QFETCH(QString, stored);
        QFETCH(QString, takes);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        // The rowid is read under a name of its own, so that the stored row can be looked up
        // afterwards in whatever table the data row names.
        QVERIFY(rs.open(c, QStringLiteral("select rowid as RowKey, * from %1").arg(table)));
        QVERIFY(rs.hasCurrent());
        const qint64 row = rs.value("RowKey").toLongLong();
        // Casting to text lets one column of expected values serve reals and integers alike and
        // shows which of the two was stored, as 1000 or as 1000.0.
        const QString sql = QStringLiteral("select cast(\"%1\" as text) from %2 where rowid = ?").arg(column, table);
        const QVariant before = db.scalar(sql, {row});
        const bool accepted = rs.setValue(column, input);
        if (stored.isEmpty()) {
            QVERIFY(!accepted);
            // The whole sentence is compared: the entry as it was given, the field, and what the
            // field takes. All three reach the user.
            QCOMPARE(rs.lastError(), QStringLiteral("The value \"%1\" cannot be stored in the field '%2': it takes %3")
                                         .arg(input.toString(), column, takes));
            QVERIFY(rs.updateBatch());
            QCOMPARE(db.scalar(sql, {row}), before);
            return;
        }
        QVERIFY2(accepted, qPrintable(rs.lastError()));
        QVERIFY2(rs.updateBatch(), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar(sql, {row}).toString(), stored);
    }

    void valuesReadBackByKind()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, "select OrderID, Freight, OrderDate, Terms, SalesTaxPercentState, Memo from Orders where OrderID = 2"));
        // Freight is stored as whole ten-thousandths and comes back as a Currency of 1250 cents,
        // $12.50. Values are handed out by the kind of the column, so Terms is a bool and not the
        // integer in the file.
        QCOMPARE(rs.value("Freight").value<Currency>(), Currency::fromCents(1250));
        QCOMPARE(rs.value("OrderDate").toDate(), QDate(2026, 11, 10));
        QCOMPARE(rs.value("Terms").typeId(), int(QMetaType::Bool));
        QCOMPARE(rs.value("Terms").toBool(), true);
        QCOMPARE(rs.value("SalesTaxPercentState").toDouble(), 6.5);
        QCOMPARE(rs.columnKind(rs.columnIndex("OrderID")), ColumnKind::AutoNumber);
        QCOMPARE(rs.columnKind(rs.columnIndex("Memo")), ColumnKind::Text);
        QCOMPARE(rs.columnSize(rs.columnIndex("Memo")), 255);
    }

    // A stored day is read as the calendar reads it: every day of years where
    // the leap rule differs, and parts out of range (a year 0, a month 13, a
    // 30 February) read as no day, while text that is no date is refused.
    void storedDaysReadAsTheCalendarDoes()
    {
        // The years 100, 1900 and 2100 divide by 100 but not by 400 and have no 29 February; 400
        // and 2000 have one. Year 0 does not exist for QDate.
        for (int y : {0, 1, 4, 100, 400, 1582, 1900, 1999, 2000, 2024, 2026, 2100, 9999}) {
            // Months run from 0 to 13 and days from 0 to 32, one step outside the calendar at both
            // ends, so impossible parts are tried along with the real days.
            for (int m = 0; m <= 13; ++m) {
                for (int d = 0; d <= 32; ++d) {
                    const QByteArray text = QStringLiteral("%1-%2-%3")
                                                .arg(y, 4, 10, QLatin1Char('0'))
                                                .arg(m, 2, 10, QLatin1Char('0'))
                                                .arg(d, 2, 10, QLatin1Char('0'))
                                                .toLatin1();
                    bool ok = true;
                    const QDate read = isoDate(text.constData(), &ok);
                    QVERIFY2(ok, text.constData());
                    // QDate is the measure, for valid and invalid days alike. Validity is compared
                    // as well, so an impossible day has to read as none and not as a neighbouring
                    // one.
                    QVERIFY2(read == QDate(y, m, d) && read.isValid() == QDate(y, m, d).isValid(), text.constData());
                }
            }
        }
        // All four have the ten characters of a proper date, so the length alone does not give
        // them away: a letter, the wrong separator, a separator one place late, and a blank for a
        // digit.
        for (const char* text : {"2026-1a-01", "2026/11/01", "20261-1-01", " 026-11-01"}) {
            bool ok = true;
            QVERIFY2(!isoDate(text, &ok).isValid() && !ok, text);
        }
    }

    void computedColumnsAreReadOnly()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset list;
        // A computed column has no declared type in the table, so the recordset has to be told
        // that it holds money. This comes before open, and the rows are then read with it.
        list.declareKind("Totals", ColumnKind::Currency);
        QVERIFY(list.open(c, "SELECT TblProducts.Item,TblProducts.ItemID,TblProducts.ItemID1,TblProducts.Description, "
                             "TblProducts.Price ,TblProducts.Quantity,([Quantity]*[Price] )AS Totals From TblProducts ORDER BY Item"));
        QVERIFY(list.find("Item", "Copy Paper"));
        QCOMPARE(list.value("Totals").value<Currency>(), Currency::fromUnits(147)); // 3.5 × $42.00
        QVERIFY(list.isComputed(list.columnIndex("Totals")));
        // Refused because no table column stands behind the expression. Quantity, in the same row,
        // can still be written, as the next step shows.
        QVERIFY(!list.setValue("Totals", "$1.00"));
        QVERIFY(list.lastError().contains("Totals"));
        QVERIFY(list.setValue("Quantity", "4")); // the table's columns stay writable
        QVERIFY(list.update());
        Recordset sum;
        sum.declareKind("AllTotals", ColumnKind::Currency);
        QVERIFY(sum.open(c, "SELECT SUM ([Quantity]*[Price] )AS AllTotals From TblProducts"));
        QCOMPARE(sum.value("AllTotals").typeId(), qMetaTypeId<Currency>());
        QVERIFY(!sum.setValue("AllTotals", 1));
        // A row of a sum belongs to no table row, so a new one is refused along with the edit.
        QVERIFY(!sum.addNew());
        Recordset grouped;
        QVERIFY(grouped.open(c, "select CustomerID, count(*) as N from Orders group by CustomerID"));
        // CustomerID is a real column, but after GROUP BY one row may stand for several orders,
        // and there is no single row to write to.
        QVERIFY(grouped.isReadOnly(0));
        QVERIFY(!grouped.setValue("CustomerID", "X"));
    }

    void computedMoneyBeyondTheRangeOfMoneyReadsEmpty_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        // The expression gives raw ten-thousandths: 2.5 * 40000 is 100000, which is $10. The next
        // value, 9.2e18, lies just under the 64-bit limit of about 9.22e18 and must still be read
        // as money.
        QTest::newRow("within") << "2.5 * 40000" << QVariant::fromValue(Currency::fromUnits(10));
        QTest::newRow("largest") << "9.2e18" << QVariant::fromValue(Currency::fromRaw(9200000000000000000LL));
        QTest::newRow("beyond") << "2.0 * 9223372036854775807" << QVariant();
        QTest::newRow("far below") << "-1e300" << QVariant();
        QTest::newRow("infinite") << "9e999" << QVariant();
    }
    // A quantity times the largest price (computed as a real number) has no
    // money value: it reads as empty, never as a wrapped-around amount.
    void computedMoneyBeyondTheRangeOfMoneyReadsEmpty()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        rs.declareKind("Total", ColumnKind::Currency);
        QVERIFY(rs.open(c, QStringLiteral("SELECT %1 AS Total").arg(expression)));
        // The QVariants are compared whole, so beyond the range the answer has to be an invalid
        // one and not a Currency of zero.
        QCOMPARE(rs.value("Total"), expected);
    }

    void optimisticCheckAgainstAnotherConnection()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B"});
        Connection c1, c2;
        QVERIFY(c1.openWorkingDatabase() && c2.openWorkingDatabase());
        Recordset one, two;
        QVERIFY(one.open(c1, kShippers));
        QVERIFY(two.open(c2, kShippers));
        // The two windows change different columns of the same row. The second is refused all the
        // same: a write is checked against the row as it was read, not just against the column
        // being written.
        QVERIFY(one.setValue("Phone", "111"));
        QVERIFY(one.update());
        QVERIFY(two.setValue("City", "Elsewhere"));
        QVERIFY(!two.update());
        QVERIFY2(two.lastError().contains("changed by another"), qPrintable(two.lastError()));
        QCOMPARE(two.editState(), EditState::Edited); // the typed values stay
        // The refused City has not reached the file, and the other window's Phone is still there.
        QVERIFY(db.scalar("select City from Shippers where CompanyName='A'").isNull());
        QCOMPARE(db.scalar("select Phone from Shippers where CompanyName='A'").toString(), QString("111"));
        // After a requery the second window can store its change.
        QVERIFY(two.requery());
        QVERIFY(two.setValue("City", "Elsewhere"));
        QVERIFY(two.update());
        // A row deleted by another connection.
        QVERIFY(one.moveNext());
        QVERIFY(two.moveNext());
        QVERIFY(one.del());
        // The row is gone from the file but still shown in this window. The write must notice that
        // it met no row and say so; counting it as a success would lose the entry without a word.
        QVERIFY(two.setValue("Phone", "222"));
        QVERIFY(!two.updateBatch());
        QVERIFY2(two.lastError().contains("deleted by another"), qPrintable(two.lastError()));
        QCOMPARE(db.count("Shippers"), 1);
    }

    // A row read again shows what another connection stored since, and can then
    // be written without a conflict; a row with pending changes is not re-read.
    void resyncReadsTheStoredRowAgain()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, kShippers));
        db.exec("update Shippers set Phone = '555' where CompanyName = 'A'");
        QSignalSpy changed(&rs, &Recordset::rowChanged);
        // Re-reads the current row alone and signals rowChanged once, so views can redraw one line
        // and not the whole list.
        QVERIFY(rs.resync());
        QCOMPARE(rs.value("Phone").toString(), QString("555"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(rs.setValue("City", "Salem"));
        // Refused while a change is pending, because reading the row again would wipe out what the
        // user has typed.
        QVERIFY(!rs.resync());
        QCOMPARE(rs.value("City").toString(), QString("Salem"));
        // This succeeds although Phone was changed from outside after the open: resync made the
        // new row the one that writes are checked against.
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select City from Shippers where CompanyName = 'A'").toString(), QString("Salem"));
        QCOMPARE(db.scalar("select Phone from Shippers where CompanyName = 'A'").toString(), QString("555"));
        // Deleted meanwhile: said, and the row stays as read.
        QVERIFY(rs.moveNext());
        db.exec("delete from Shippers where CompanyName = 'B'");
        // The row is no longer there to read. The recordset reports it and keeps showing B, so the
        // user does not see the values vanish.
        QVERIFY(!rs.resync());
        QVERIFY(!rs.lastError().isEmpty());
        QCOMPARE(rs.value("CompanyName").toString(), QString("B"));
    }

    // Values another program stored in a form of its own read as converted values; a
    // fresh read of such a row can be saved, and a real change by another window is
    // still caught.
    void rowsStoredByAnotherProgramCanBeSaved_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        // The byte FF cannot occur in UTF-8, so the text read differs from the bytes stored. If
        // the conflict check compared the converted text, it would see a change in a row that
        // nobody has touched.
        QTest::newRow("text that is not UTF-8") << "ShipName" << "CAST(X'41FF42' AS TEXT)";
        QTest::newRow("a real number as money") << "Freight" << "12.5";
        QTest::newRow("a date with a time part") << "OrderDate" << "'2024-03-05T10:00:00'";
    }
    void rowsStoredByAnotherProgramCanBeSaved()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        test::TestEnv env;
        test::TestDb db(env);
        db.exec(QStringLiteral("insert into Orders (%1) values (%2)").arg(column, stored));
        // The type and the bytes together reveal any rewriting of the value, even one that looks
        // the same when printed, such as 12.5 as a real and as text.
        const QString raw = QStringLiteral("select typeof(%1) || ':' || hex(%1) from Orders").arg(column);
        const QString before = db.scalar(raw).toString();
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("select OrderID, ShipCity, %1 from Orders").arg(column)));
        // The edit is to another column than the odd one. The write must leave the odd value alone
        // and yet check it.
        QVERIFY(rs.setValue("ShipCity", "Salem"));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select ShipCity from Orders").toString(), QString("Salem"));
        QCOMPARE(db.scalar(raw).toString(), before); // left as the other program stored it
        // Saved again from the same read.
        QVERIFY(rs.setValue("ShipCity", "Eugene"));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select ShipCity from Orders").toString(), QString("Eugene"));
        // Another window changes the odd value: that is a conflict.
        db.exec(QStringLiteral("update Orders set %1 = NULL").arg(column));
        QVERIFY(rs.setValue("ShipCity", "Bend"));
        QVERIFY(!rs.update());
        QVERIFY2(rs.lastError().contains("changed by another"), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select ShipCity from Orders").toString(), QString("Eugene"));
    }

    void updateBatchIsAllOrNothing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("TblProducts", {"Item"}, {"Chair"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, "select * from TblProducts"));
        // Three rows become pending in turn: the changed Chair, the new Desk and the new CHAIR.
        // The third one fails, after the other two could already have been written.
        QVERIFY(rs.setValue("Quantity", "2"));
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue("Item", "Desk"));
        const Bookmark desk = rs.bookmark();
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue("Item", "CHAIR")); // a duplicate in other letter case
        QVERIFY(!rs.updateBatch());
        QVERIFY2(rs.lastError().contains("duplicate"), qPrintable(rs.lastError()));
        // The one row and its empty Quantity show that the writes before the failure were taken
        // back too.
        QCOMPARE(db.count("TblProducts"), 1);
        QVERIFY(db.scalar("select Quantity from TblProducts").isNull());
        // All three are pending again, so correcting the one bad name is enough to store the
        // batch. The failed row is still current, and the next setValue goes to it.
        QCOMPARE(rs.pendingCount(), 3);
        QVERIFY(rs.setValue("Item", "Lamp"));
        QVERIFY2(rs.updateBatch(), qPrintable(rs.lastError()));
        QCOMPARE(rs.pendingCount(), 0);
        QCOMPARE(db.count("TblProducts"), 3);
        // The bookmark was taken while Desk was a new row without a number. It still leads to the
        // same row after a failed and a successful batch, and ItemID has been filled in.
        QVERIFY(rs.moveToBookmark(desk));
        QCOMPARE(rs.value("ItemID").toLongLong(), db.scalar("select ItemID from TblProducts where Item='Desk'").toLongLong());
        QCOMPARE(rs.value("Item").toString(), QString("Desk"));
    }

    void requeryReadsOtherWindowsRows()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, kShippers));
        QVERIFY(rs.moveLast());
        addShippers(db, {"C"});
        // The recordset is a picture taken at open: the row added from outside stays unseen until
        // requery.
        QCOMPARE(rs.recordCount(), 2);
        QSignalSpy rows(&rs, &Recordset::rowsChanged);
        QVERIFY(rs.requery());
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rs.recordCount(), 3);
        // A requery starts again at the first row, although the last one was current before.
        QCOMPARE(rs.absolutePosition(), 1);
    }

    // Rows read are known to be as stored until a row is written anywhere (this
    // connection, another window's, another program's) or one is pending here.
    void unchangedSinceReadUntilARowIsWritten()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        // Before the first open there are no rows to vouch for, so the answer is no. The same
        // holds after close at the end.
        QVERIFY(!rs.unchangedSinceRead());
        QVERIFY(rs.open(c, kShippers));
        QVERIFY(rs.unchangedSinceRead());
        QVERIFY(rs.moveLast());
        QVERIFY(rs.unchangedSinceRead()); // moves read nothing
        addShippers(db, {"C"});           // another connection
        QVERIFY(!rs.unchangedSinceRead());
        QVERIFY(rs.requery());
        QVERIFY(rs.unchangedSinceRead());
        QVERIFY(rs.setValue("Phone", "555"));
        QVERIFY(!rs.unchangedSinceRead()); // pending
        QVERIFY(rs.update());
        // A recordset's own write counts as well, even though its row is now as stored. The
        // question is whether any row was written since the read, so the answer is yes again only
        // after a requery.
        QVERIFY(!rs.unchangedSinceRead()); // written through this connection
        QVERIFY(rs.requery());
        // Written on the same connection but past the recordset. SQLite's data_version does not
        // change for a connection's own writes, so noticing other connections alone would not be
        // enough.
        QVERIFY(c.exec("update Shippers set Phone = '556' where CompanyName = 'B'"));
        QVERIFY(!rs.unchangedSinceRead());
        QVERIFY(rs.requery());
        Recordset other;
        QVERIFY(other.open(c, kShippers));
        // The same connection once more, this time through another recordset, and a delete and not
        // an update. A, B and C less this one leave the two rows counted below.
        QVERIFY(other.moveFirst() && other.del());
        QVERIFY(!rs.unchangedSinceRead());
        QVERIFY(rs.requery());
        QCOMPARE(rs.recordCount(), 2);
        rs.close();
        QVERIFY(!rs.unchangedSinceRead());
    }

    void forwardOnlyIsReadOnly()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, {"A", "B", "C"});
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, kShippers, {}, CursorMode::ForwardOnly));
        // The rows are not counted ahead in this mode, so the count is unknown and given as -1.
        // Callers must not use it as a loop bound; the loop below goes by eof().
        QCOMPARE(rs.recordCount(), -1);
        // An open list holds no lock: another connection writes at once.
        Connection other;
        QVERIFY(other.openWorkingDatabase());
        // The list is open and not read to its end. A read statement left active could hold a
        // shared lock and block this write, so the cursor must not keep one.
        QVERIFY2(other.exec("update Shippers set Phone='1'"), qPrintable(other.lastError()));
        QStringList seen;
        while (!rs.eof()) {
            seen << rs.value("CompanyName").toString();
            QVERIFY(rs.moveNext());
        }
        QCOMPARE(seen, QStringList({"A", "B", "C"}));
        QVERIFY(!rs.movePrevious());
        // Going back one row is refused, but starting over is allowed and gives the first row
        // again.
        QVERIFY(rs.moveFirst());
        QCOMPARE(rs.value("CompanyName").toString(), QString("A"));
        QVERIFY(!rs.setValue("CompanyName", "X"));
        QVERIFY(!rs.addNew());
        QVERIFY(!rs.del());
        // A search is refused too, even for a name that lies ahead of the current row.
        QVERIFY(!rs.find("CompanyName", "B"));
    }

    void childRowsFollowTheParent()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset customers;
        QVERIFY(customers.open(c, "select CompanyName,CustomerID from Customers order by CompanyName"));
        // The child holds the rows that share the parent's CustomerID and is read anew when the
        // parent's current row changes. The pointer stays the same throughout, so a view can hold
        // on to it.
        Recordset* orders = customers.addChild("ChildCMD", "select * from Orders order by OrderID", "CustomerID", "CustomerID");
        QVERIFY2(orders, qPrintable(customers.lastError()));
        QCOMPARE(customers.child("ChildCMD"), orders);
        QCOMPARE(customers.value("CustomerID").toString(), QString("FROST")); // "50% Off Outlet" sorts first
        QCOMPARE(orders->recordCount(), 0);
        QSignalSpy childRows(orders, &Recordset::rowsChanged);
        QVERIFY(customers.find("CustomerID", "ALDER"));
        // One move of the parent means one refresh of the child, even though find may pass over
        // several customers on its way.
        QCOMPARE(childRows.count(), 1);
        QCOMPARE(orders->recordCount(), 2);
        QCOMPARE(orders->valueAt(0, orders->columnIndex("OrderID")).toInt(), 1);
        QCOMPARE(orders->valueAt(1, orders->columnIndex("OrderID")).toInt(), 4);
        // Grandchildren: the lines of the current order.
        Recordset* lines = orders->addChild("Lines", "select * from OrderDetails", "OrderID", "OrderID");
        // A child can be a parent in turn. Moving a customer thus reaches two levels down, and
        // moving an order refreshes its lines.
        QVERIFY(lines);
        QCOMPARE(lines->recordCount(), 2);
        QVERIFY(orders->moveNext());
        QCOMPARE(lines->recordCount(), 2); // order 4: two equal lines
        // Cell edits and deletes in the child are written.
        QVERIFY(orders->setValue("ShipCity", "Keizer"));
        QVERIFY(orders->update());
        QCOMPARE(db.scalar("select ShipCity from Orders where OrderID=4").toString(), QString("Keizer"));
        // The two lines are equal in their values, yet one goes and one stays. The delete must
        // therefore address the row itself and not look for matching values, which would take
        // both.
        QVERIFY(lines->del());
        QCOMPARE(db.count("OrderDetails", "OrderID=4"), 1);
        // A new child row gets its parent's key.
        QVERIFY(orders->addNew());
        QVERIFY(orders->setValue("ShipName", "Walk-in"));
        QVERIFY(orders->setValue("OrderDate", "3/5/2024"));
        QVERIFY(orders->setValue("Freight", "0"));
        QVERIFY2(orders->update(), qPrintable(orders->lastError()));
        QCOMPARE(db.count("Orders", "CustomerID='ALDER'"), 3);
        QVERIFY(!orders->value("OrderID").isNull());
        // The insert gave the order its number, and the lines follow that number: a new order has
        // none.
        QCOMPARE(lines->recordCount(), 0);
        // Another parent, then requery refreshes the children.
        QVERIFY(customers.find("CustomerID", "EVERG"));
        QCOMPARE(orders->recordCount(), 1);
        db.insert("Orders", {"CustomerID"}, {"EVERG"});
        // The order came from outside, so the child does not show it. Refreshing the parent is
        // enough, because its children are read again with it.
        QCOMPARE(orders->recordCount(), 1);
        QVERIFY(customers.requery());
        QVERIFY(customers.find("CustomerID", "everg"));
        QCOMPARE(orders->recordCount(), 2);
        // Asking for the same child again gives the same one; the parent reopened keeps it.
        QCOMPARE(customers.addChild("ChildCMD", "select * from Orders order by OrderID", "CustomerID", "CustomerID"), orders);
        QVERIFY(customers.open(c, "select CompanyName,CustomerID from Customers order by CompanyName"));
        QVERIFY(customers.find("CustomerID", "ALDER"));
        QCOMPARE(orders->recordCount(), 3);
        // No current parent: no children.
        QVERIFY(customers.moveLast());
        QVERIFY(customers.moveNext());
        // Past the last customer there is no key to match, so the child is empty. It also refuses
        // a new row, which would belong to nobody.
        QCOMPARE(orders->recordCount(), 0);
        QVERIFY(!orders->addNew());
    }

    void childUsesTheRelateIndex()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        // EXPLAIN QUERY PLAN returns the steps SQLite would take without running the query; the
        // description of a step is its fourth column, index 3. The steps are joined so that a
        // failure shows the entire plan.
        auto plan = [&](const QString& sql) {
            QStringList out;
            Statement st(c, "EXPLAIN QUERY PLAN " + sql);
            st.bind({"ALDER"});
            while (st.next())
                out << st.value(3).toString();
            return out.join("; ");
        };
        // The query is wrapped in an outer one that adds the rowid and filters by the parent's
        // key. The index has to be used through that wrapping, or each move of the parent would
        // scan the table.
        const QString p = plan("SELECT * FROM (SELECT \"Orders\".rowid AS \"__rowid_0\", * from Orders) WHERE \"CustomerID\" = ?");
        QVERIFY2(p.contains("IX_Orders_CustomerID"), qPrintable(p));
    }

    // Whether a query's rows can be written back is told from its text: a
    // SELECT (after any blanks and comments) whose rows are its table's own,
    // without GROUP BY, DISTINCT, UNION, INTERSECT, EXCEPT or HAVING as words
    // of the query (names, literals and comments do not count).
    void queriesOverGroupsOrSetsAreReadOnly_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("writable");
        // Begins with the columns and not with SELECT, so the cases can put DISTINCT, comments or
        // blanks in front of it.
        const QString from = QStringLiteral(" CustomerID, CompanyName FROM Customers");
        QTest::newRow("plain") << "SELECT" + from << true;
        QTest::newRow("lower case, blanks first") << " \n\tselect" + from << true;
        QTest::newRow("comments first") << "-- the list\n/* of customers */ SELECT" + from << true;
        // The rows do come from one table, but the text does not begin with SELECT, and that
        // decides it: the query is taken as read-only.
        QTest::newRow("not a select") << "WITH c AS (SELECT * FROM Customers) SELECT CustomerID, CompanyName FROM c" << false;
        QTest::newRow("distinct") << "SELECT DISTINCT" + from << false;
        QTest::newRow("group by over lines") << "SELECT" + from + " GROUP\n  by CustomerID, CompanyName" << false;
        QTest::newRow("having") << "SELECT" + from + " GROUP BY 1, 2 HAVING count(*) > 0" << false;
        QTest::newRow("union all") << "SELECT" + from + " UNION ALL SELECT" + from << false;
        QTest::newRow("except") << "SELECT" + from + " except SELECT" + from + " WHERE 0" << false;
        QTest::newRow("intersect") << "SELECT" + from + " INTERSECT SELECT" + from << false;
        QTest::newRow("keywords in a literal") << "SELECT" + from + " WHERE CompanyName <> 'Distinct Union, group by'" << true;
        // The quotes make Group By a name. In the same way the cases around it put the words in a
        // literal, in comments and inside longer words, and none of these may turn the query
        // read-only.
        QTest::newRow("keywords in a name") << "SELECT CustomerID AS \"Group By\", CompanyName FROM Customers" << true;
        QTest::newRow("keywords in a comment") << "SELECT" + from + " /* no DISTINCT here */ -- nor UNION\n" << true;
        QTest::newRow("keywords inside words") << "SELECT CustomerID AS Distinctive, CompanyName, ContactName AS GroupBy "
                                                  "FROM Customers WHERE CompanyName <> ''" << true;
        QTest::newRow("group, then no by") << "SELECT CustomerID AS \"group\", CompanyName FROM Customers" << true;
    }

    void queriesOverGroupsOrSetsAreReadOnly()
    {
        QFETCH(QString, sql);
        QFETCH(bool, writable);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY2(rs.open(c, sql), qPrintable(rs.lastError()));
        QVERIFY(rs.hasCurrent());
        // The recordset is asked first and then tried, so that what it announces and what it does
        // cannot drift apart. Nothing is written; setValue alone shows whether the edit is taken.
        QCOMPARE(!rs.isReadOnly(rs.columnIndex("CompanyName")), writable);
        QCOMPARE(rs.setValue("CompanyName", "Renamed"), writable);
    }

    void aliasedAndJoinedQueries()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset rs;
        QVERIFY(rs.open(c, "select o.OrderID, o.ShipCity, c.CompanyName from Orders AS o inner join Customers c "
                           "on c.CustomerID = o.CustomerID order by o.OrderID"));
        QCOMPARE(rs.value("CompanyName").toString(), QString("Alder Creek Cafe"));
        // The two edits lie in one shown row but belong to two tables, and the aliases o and c
        // hide the tables' names. One update has to send each value to its own table.
        QVERIFY(rs.setValue("ShipCity", "Keizer"));
        QVERIFY(rs.setValue("CompanyName", "Alder Creek Cafe & Bakery"));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(db.scalar("select ShipCity from Orders where OrderID=1").toString(), QString("Keizer"));
        QCOMPARE(db.scalar("select CompanyName from Customers where CustomerID='ALDER'").toString(),
                 QString("Alder Creek Cafe & Bakery"));
        QVERIFY(!rs.addNew()); // a new row of two tables is not taken
        QVERIFY(!rs.lastError().isEmpty());
    }

    void pendingChildEditsAreStoredWhenTheParentMoves()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset suppliers;
        QVERIFY(suppliers.open(c, "select * from Suppliers"));
        // Columns carry other names here than in the table. Edits are made by the alias and must
        // land in the real column: Current_Quantity in StartingQuantity, RetailPrice in
        // SalesPrice.
        Recordset* products = suppliers.addChild(
            "ChildCMD",
            "select ProductID,CategoryID,ProductName as Product_Description,SalesPrice as RetailPrice,SupplierID,"
            "StartingQuantity as Current_Quantity from Products",
            "SupplierID", "SupplierID");
        QVERIFY2(products, qPrintable(suppliers.lastError()));
        QCOMPARE(products->recordCount(), 3);
        QVERIFY(products->setValue("Current_Quantity", "130"));
        QVERIFY(products->setValue("RetailPrice", "$12.25"));
        // Moving the parent replaces the child's rows, so pending edits are stored first;
        // otherwise they would be lost with the rows. The price of $12.25 is found as 122500
        // below.
        QVERIFY(suppliers.moveNext());
        QCOMPARE(db.scalar("select StartingQuantity from Products where ProductID=1").toDouble(), 130.0);
        QCOMPARE(db.scalar("select SalesPrice from Products where ProductID=1").toLongLong(), 122500LL);
        QVERIFY(products->lastError().isEmpty());
        // A category that does not exist is refused when the parent moves: dropped, with a reason.
        QVERIFY(products->setValue("CategoryID", "99"));
        // The move itself succeeds although the child's edit is refused. The reason stays in the
        // child's lastError, so a caller has to look there after moving the parent.
        QVERIFY(suppliers.moveNext());
        QVERIFY(!products->lastError().isEmpty());
        QCOMPARE(db.count("Products", "CategoryID = 99"), 0);
    }

    void writesThatBelongTogether()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset products, lines;
        QVERIFY(products.open(c, "select * from Products where ProductID = 1"));
        QVERIFY(lines.open(c, "select * from OrderDetails"));
        const int before = db.count("OrderDetails");
        // The stock goes out, then the line is refused: both are taken back.
        QVERIFY(c.begin());
        QVERIFY(products.setValue("StartingQuantity", "100"));
        QVERIFY(products.update());
        QVERIFY(lines.addNew());
        QVERIFY(lines.setValue("OrderID", "1"));
        QVERIFY(lines.setValue("ProductID", "999"));
        QVERIFY(!lines.update());
        QVERIFY(c.rollback());
        QCOMPARE(db.scalar("select StartingQuantity from Products where ProductID = 1").toDouble(), 120.0);
        QCOMPARE(db.count("OrderDetails"), before);
        // The recordset had counted this row as stored. The rollback makes it pending again with
        // the typed 100, while the table is back at 120, so the second attempt needs no new entry.
        QCOMPARE(products.editState(), EditState::Edited); // pending again, value kept
        QCOMPARE(products.value("StartingQuantity").toDouble(), 100.0);
        // Both together.
        QVERIFY(c.begin());
        QVERIFY(products.update());
        // The refused line is still the current new row with its OrderID, so correcting the
        // product is enough.
        QVERIFY(lines.setValue("ProductID", "1"));
        QVERIFY(lines.update());
        QVERIFY(c.commit());
        QCOMPARE(products.editState(), EditState::None);
        QCOMPARE(db.scalar("select StartingQuantity from Products where ProductID = 1").toDouble(), 100.0);
        QCOMPARE(db.count("OrderDetails"), before + 1);
        QVERIFY(!lines.value("OrderID").isNull());
    }

    void aWriteTakenBackLeavesTheRowAsStored()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        Recordset products;
        QVERIFY(products.open(c, "select ProductID, ProductName, StartingQuantity from Products where ProductID = 1"));
        QVERIFY(c.begin());
        QVERIFY(products.setValue("StartingQuantity", "100"));
        QVERIFY(products.update());
        // storedAt gives the value that the next write will be checked against, apart from any
        // pending one. Inside the transaction it is already the 100 just written.
        QCOMPARE(products.storedAt(0, 2).real, 100.0);
        QVERIFY(c.rollback());
        // Cancelling the change that is pending again shows what the table holds.
        QVERIFY(products.cancelUpdate());
        QCOMPARE(products.value("StartingQuantity").toDouble(), 120.0);
        QCOMPARE(products.storedAt(0, 2).real, 120.0);
        // And a new write is checked against that, so it is stored.
        QVERIFY(products.setValue("StartingQuantity", "90"));
        QVERIFY2(products.update(), qPrintable(products.lastError()));
        QCOMPARE(db.scalar("select StartingQuantity from Products where ProductID = 1").toDouble(), 90.0);
    }

    // Rows are packed into the recordset's own store; every stored value comes
    // back as it went in, in every size class.
    // A reader gives each value as a recordset over the same query gives it, and
    // stays at its end once there.
    void aRowReaderReadsValuesAsARecordsetDoes()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        // Two plain tables and a query with a computed column, which has no declared type to tell
        // its kind.
        for (const char* sql : {"SELECT * FROM Orders ORDER BY OrderID", "SELECT * FROM Customers ORDER BY CustomerID",
                                "SELECT ItemID, Item, Quantity, Price, Quantity * Price AS Total FROM TblProducts"}) {
            Recordset rs;
            QVERIFY2(rs.open(c, QString::fromLatin1(sql), {}, CursorMode::ForwardOnly), qPrintable(rs.lastError()));
            RowReader rows(c, QString::fromLatin1(sql));
            QCOMPARE(rows.columnCount(), rs.columnCount());
            int read = 0;
            // Both readers step together, one row each per turn. The recordset stands on its first
            // row after open, while the reader needs next() to reach its own, hence the call at
            // the top of the loop.
            for (; !rs.eof(); rs.moveNext(), ++read) {
                QVERIFY(rows.next());
                for (int col = 0; col < rs.columnCount(); ++col) {
                    const QVariant want = rs.value(col), got = rows.value(col);
                    // The types are compared too, because QVariant treats an int and a double of
                    // the same value as equal.
                    QVERIFY2(got.typeId() == want.typeId() && got == want,
                             qPrintable(QStringLiteral("%1, row %2, %3").arg(sql).arg(read).arg(rs.columnName(col))));
                }
            }
            QVERIFY(read > 0);
            QVERIFY(!rows.next());
            // Asked again after its end, the reader still says no. SQLite would start a finished
            // statement over on a further step, which would give the first row once more.
            QVERIFY(!rows.next());
            QVERIFY(rows.lastError().isEmpty());
        }
        // The constructor returns nothing, so a bad query shows at the first next(). Since false
        // also means the end of the rows, lastError is what tells the two apart.
        RowReader wrong(c, QStringLiteral("SELECT Nothing FROM Orders"));
        QVERIFY(!wrong.next());
        QVERIFY(wrong.lastError().contains(QLatin1String("Nothing")));
    }

    void storedCellsComeBackAsStored()
    {
        const QByteArray longText(70000, 'x');   // beyond the first chunk
        const QByteArray shortMax(239, 'y');     // the longest text with its length in the tag
        // One byte more than the text above, so its length no longer fits in the tag and is stored
        // another way. The pair checks both sides of that border.
        const QByteArray justLonger = shortMax + 'z';
        const QByteArray blob("\0\1\2", 3);
        std::vector<StoredCell> cells;
        auto integer = [](qint64 v) { StoredCell c; c.type = StoredCell::Integer; c.integer = v; return c; };
        auto bytes = [](StoredCell::Type t, const QByteArray& b) {
            StoredCell c; c.type = t; c.bytes = b.constData(); c.size = int(b.size()); return c;
        };
        // Values at and just past the limits of 8, 16 and 32 bits, and both ends of 64: 127 fits
        // in a signed byte and 128 does not, 2147483648 is one too many for 32 bits. A wrong sign
        // or width would show here.
        for (qint64 v : {qint64(0), qint64(-128), qint64(127), qint64(128), qint64(-32769), qint64(40000),
                         qint64(-2147483648LL), qint64(2147483648LL), std::numeric_limits<qint64>::min(),
                         std::numeric_limits<qint64>::max()})
            cells.push_back(integer(v));
        StoredCell real;
        real.type = StoredCell::Real;
        real.real = -0.1;
        cells.push_back(real);
        cells.push_back(StoredCell());
        cells.push_back(bytes(StoredCell::Text, QByteArray()));
        cells.push_back(bytes(StoredCell::Text, shortMax));
        cells.push_back(bytes(StoredCell::Text, justLonger));
        cells.push_back(bytes(StoredCell::Text, longText));
        cells.push_back(bytes(StoredCell::Blob, blob));
        const QByteArray accented("Zoë");
        cells.push_back(bytes(StoredCell::Text, accented));
        RowStore store;
        std::vector<RowStore::Ref> refs;
        // Fifty rows of more than 70,000 bytes come to over 3.5 MB. References handed out early
        // have to stay good while the store grows, so the first, a middle and the last row are
        // read after all are in.
        for (int row = 0; row < 50; ++row)
            refs.push_back(store.append(cells.data(), int(cells.size())));
        for (RowStore::Ref ref : {refs.front(), refs[17], refs.back()}) {
            for (int i = 0; i < int(cells.size()); ++i) {
                const StoredCell got = store.cell(ref, i);
                const StoredCell& want = cells[size_t(i)];
                QCOMPARE(got.type, want.type);
                QCOMPARE(got.integer, want.integer);
                QCOMPARE(got.real, want.real);
                QCOMPARE(got.view(), want.view());
            }
        }
        // A cell larger than the largest chunk gets a chunk of its own.
        const QByteArray huge(5 * 1024 * 1024 + 3, 'h');
        // Small numbers stand on both sides of the large blob, so finding the last cell means
        // stepping over more than 5 MB.
        const StoredCell around[] = {integer(7), bytes(StoredCell::Blob, huge), integer(-9)};
        const RowStore::Ref big = store.append(around, 3);
        const RowStore::Ref after = store.append(cells.data(), int(cells.size()));
        QCOMPARE(store.cell(big, 1).view(), QByteArrayView(huge));
        QCOMPARE(store.cell(big, 2).integer, qint64(-9));
        QCOMPARE(store.cell(after, int(cells.size()) - 1).view(), QByteArrayView(accented));
        // A row stored before the huge one is read again, to show that giving that row a chunk of
        // its own did not disturb the others.
        QCOMPARE(store.cell(refs.back(), 0).integer, qint64(0));
        store.clear();
        // Clearing gives the memory back and does not keep it for reuse, so references and views
        // taken before are dead from here on.
        QCOMPARE(store.capacity(), size_t(0));
    }

    // Chosen columns come back in the order chosen, whatever the order of the
    // row's cells, a column chosen twice both times.
    void storedColumnsComeBackInTheOrderChosen()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Connection c;
        QVERIFY(c.openWorkingDatabase());
        QVERIFY(c.exec("INSERT INTO Shippers (CompanyName, Phone) VALUES ('North Freight', '555-0101'), "
                       "('Zoë Carriers', NULL), ('', '555-0199')"));
        Recordset rs;
        QVERIFY(rs.open(c, "SELECT ShipperID, CompanyName, Phone FROM Shippers ORDER BY ShipperID"));
        QVERIFY(rs.recordCount() > 1);
        // Ascending with a gap, out of order, and with a repeat. RowStore reads a row in one pass,
        // so the results have to be put back into the order asked for.
        for (const std::vector<int>& chosen : {std::vector<int>{0, 2}, std::vector<int>{2, 0, 1}, std::vector<int>{1, 1, 0}}) {
            // Built once for a choice of columns and then used for all rows, so any sorting of the
            // choice is paid for once.
            const StoredColumns columns(chosen);
            QCOMPARE(columns.size(), int(chosen.size()));
            std::vector<StoredCell> out(chosen.size());
            for (int row = 0; row < rs.recordCount(); ++row) {
                columns.read(rs, row, out.data());
                for (size_t k = 0; k < chosen.size(); ++k) {
                    const StoredCell want = rs.storedAt(row, chosen[k]);
                    QCOMPARE(out[k].type, want.type);
                    QCOMPARE(out[k].integer, want.integer);
                    QCOMPARE(out[k].view(), want.view());
                }
            }
        }
    }

    // Enough rows that the row list and the row store take their large blocks
    // (a megabyte and more): every row read, in order, found again by position
    // and bookmark, and read again by a requery.
    void manyRowsReadWhole()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // The same number is written out in the SQL below; the two must be changed together.
        constexpr int kRows = 80000;
        {
            // The writer lives in a block of its own and is closed before the reading connection
            // opens.
            Connection w;
            QVERIFY2(w.openWorkingDatabase(), qPrintable(w.lastError()));
            QVERIFY(w.begin());
            // The recursive query counts from 1 to 80000 inside SQLite, in one statement. Phone is
            // the row's position, so a row can check itself, and the random part makes the names
            // differ beyond their number.
            QVERIFY(w.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80000) "
                           "INSERT INTO Shippers (CompanyName, Phone) SELECT 'Shipper ' || i || ' ' || hex(randomblob(8)), i FROM n"));
            QVERIFY(w.commit());
        }
        Connection c;
        QVERIFY2(c.openWorkingDatabase(), qPrintable(c.lastError()));
        Recordset rs;
        QVERIFY2(rs.open(c, "SELECT CompanyName, Phone FROM Shippers ORDER BY ShipperID"), qPrintable(rs.lastError()));
        QCOMPARE(rs.recordCount(), kRows);
        for (int at : {1, 2, 40000, kRows - 1, kRows}) {
            QVERIFY(rs.setAbsolutePosition(at));
            QCOMPARE(rs.value("Phone").toString(), QString::number(at));
            // The blank after the number matters: without it "Shipper 1" would also accept row 10
            // or 40000's neighbour 10000.
            QVERIFY(rs.value("CompanyName").toString().startsWith(QStringLiteral("Shipper %1 ").arg(at)));
        }
        // One past 65536, so a position or bookmark cut to 16 bits would lead to the first row.
        QVERIFY(rs.setAbsolutePosition(65537));
        const auto mark = rs.bookmark();
        QVERIFY(rs.moveFirst());
        QVERIFY(rs.moveToBookmark(mark));
        QCOMPARE(rs.value("Phone").toString(), QString("65537"));
        QVERIFY(rs.requery());
        QCOMPARE(rs.recordCount(), kRows);
        QVERIFY(rs.moveLast());
        QCOMPARE(rs.value("Phone").toString(), QString::number(kRows));
    }

    void recordsetOutlivingItsConnection()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Recordset customers;
        Recordset* orders = nullptr;
        {
            Connection c;
            QVERIFY(c.openWorkingDatabase());
            QVERIFY(customers.open(c, "select * from Customers"));
            orders = customers.addChild("Orders", "select * from Orders", "CustomerID", "CustomerID");
            QVERIFY(orders);
        }
        // The recordsets learn of the connection's end and count as closed. The calls that follow
        // must fail on that state and not reach for the connection, which no longer exists.
        QVERIFY(!customers.isOpen());
        QVERIFY(!customers.hasCurrent());
        QVERIFY(!customers.moveNext());
        QVERIFY(!customers.setValue("City", "X"));
        QVERIFY(!customers.requery());
        // The child hangs on the same connection by way of its parent and has to refuse in the
        // same manner.
        QVERIFY(!orders->addNew());
        QVERIFY(!customers.lastError().isEmpty());
        // Opened again on a new connection, the child follows once more.
        Connection again;
        QVERIFY(again.openWorkingDatabase());
        // The child is not added again. The link between parent and child outlasts the connection,
        // and the first row, ALDER, brings its two orders.
        QVERIFY(customers.open(again, "select * from Customers where CustomerID = 'ALDER'"));
        QCOMPARE(orders->recordCount(), 2);
    }
};

// Supplies main and runs the slots in the order they are declared. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDataRecordset)
#include "tst_data_recordset.moc"
