// The order-line service without a window: entering a line and giving one back,
// each all or nothing, and the checkout's deletion of a line with the order's
// new totals, read back from the database.
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/text/Currency.h"
#include "orders/rules/DeleteLine.h"
#include "orders/rules/OrderLines.h"
#include "support/OtherWriter.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <cmath>

using namespace vh;
using orders::OrderLines;
using Totals = std::optional<orders::CheckoutTotals>;

namespace {

// One customer with one order; products 1, 10 and 21 (the key of 1 is contained in
// the others' keys) with 10 in stock each.
struct World {
    test::TestEnv env;
    test::TestDb db{env};
    data::Connection c;
    qint64 order = 0;
    World()
    {
        db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
                  {"ACME", "Acme Tools", "Ann", "Owner"});
        order = db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "Acme Tools"});
        const QStringList pc{"ProductID", "ProductName", "UnitPrice", "SalesPrice", "WholesalePrice", "SalesTaxPercent",
                             "SalesTaxCityPercent", "SalesTaxCountyPercent", "StartingQuantity", "Discount"};
        db.insert("Products", pc, {1, "Coffee", "$6.40", "$1,211.95", "$8.50", 6.5, 1, 0.5, 10, 15});
        db.insert("Products", pc, {10, "Jacket", "$31.20", "$64.95", "$45.00", 6.5, 1, 0.5, 10, 0});
        db.insert("Products", pc, {21, "Cap", "$6.75", "$17.00", "$11.00", 6.5, 1, 0.5, 10, 0});
        QVERIFY(c.openWorkingDatabase());
    }
    double stock(qint64 product)
    {
        return db.scalar("select StartingQuantity from Products where ProductID = ?", {product}).toDouble();
    }
    int lines() { return db.count("OrderDetails"); }
    qint64 enter(qint64 product, double quantity, double discount = 0)
    {
        OrderLines service(c);
        orders::EnteredLine e;
        if (!service.enter({order, product, quantity, discount}, &e)) {
            QTest::qFail(qPrintable(service.lastError()), __FILE__, __LINE__);
            return 0;
        }
        entryKeys[e.lineKey] = e.entryKey;
        return e.lineKey;
    }
    // A line entered here, as a window picks it: its rowid and EntryKey.
    orders::LineOnOrder line(qint64 rowid, qint64 product) { return {rowid, order, product, entryKeys.value(rowid)}; }
    QHash<qint64, qint64> entryKeys;
};

} // namespace

class TestOrderLines : public QObject {
    Q_OBJECT
private slots:
    void enteringALineStoresTheSnapshotAndLowersTheStock()
    {
        World t;
        OrderLines service(t.c);
        orders::EnteredLine e;
        QVERIFY2(service.enter({t.order, 1, 3, 5}, &e), qPrintable(service.lastError()));
        QCOMPARE(e.stockLeft, 7.0);
        QCOMPARE(t.stock(1), 7.0);
        QCOMPARE(t.stock(10), 10.0);
        QCOMPARE(t.lines(), 1);
        const QStringList cols{"OrderID", "ProductID", "ProductName", "Quantity", "UnitPrice", "SalesPrice",
                               "WholesalePrice", "Discount", "SalesTaxPercent", "SalesTaxCityPercent",
                               "SalesTaxCountyPercent", "UnitsInStock"};
        QVariantList got;
        for (const QString& col : cols)
            got << t.db.scalar(QStringLiteral("select %1 from OrderDetails where rowid = ?").arg(col), {e.lineKey});
        // Money is copied exactly (1/10000 counts), the typed discount is the line's,
        // and the product's own discount is left alone unless the discount is the
        // product's.
        QCOMPARE(got, (QVariantList{t.order, 1, "Coffee", 3.0, 64000, 12119500, 85000, 5.0, 6.5, 1.0, 0.5, 7.0}));
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 15.0);
        QVERIFY(service.enter({t.order, 10, 1, 12.5, true}));
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 10").toDouble(), 12.5);
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 15.0);
    }

    // The line keeps each price as the picker shows it: to whole cents, half
    // away from zero; a price the product lacks stays empty.
    void theLinesPricesAreStoredToCents_data()
    {
        QTest::addColumn<QVariant>("catalogue"); // 1/10000 counts, or null
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("12.3456") << QVariant(123456) << QVariant(123500);
        QTest::newRow("half a cent up") << QVariant(123450) << QVariant(123500);
        QTest::newRow("just below half a cent") << QVariant(123449) << QVariant(123400);
        QTest::newRow("half a cent, negative") << QVariant(-50) << QVariant(-100);
        QTest::newRow("whole cents") << QVariant(12119500) << QVariant(12119500);
        QTest::newRow("none") << QVariant() << QVariant();
    }
    void theLinesPricesAreStoredToCents()
    {
        QFETCH(QVariant, catalogue);
        QFETCH(QVariant, stored);
        World t;
        t.db.exec("update Products set UnitPrice = ?, SalesPrice = ?, WholesalePrice = ? where ProductID = 21",
                  {catalogue, catalogue, catalogue});
        OrderLines service(t.c);
        orders::EnteredLine e;
        QVERIFY2(service.enter({t.order, 21, 2, 0}, &e), qPrintable(service.lastError()));
        for (const char* column : {"UnitPrice", "SalesPrice", "WholesalePrice"}) {
            const QVariant got =
                t.db.scalar(QStringLiteral("select %1 from OrderDetails where rowid = ?").arg(column), {e.lineKey});
            QCOMPARE(got.isNull(), stored.isNull());
            if (!stored.isNull())
                QCOMPARE(got.toLongLong(), stored.toLongLong());
        }
    }

    void enteringMoreThanTheStockGoesBelowZeroAndAnotherWindowsChangeIsKept()
    {
        World t;
        // Another connection sold two meanwhile; the stock this connection's line starts
        // from is the stored one, not one read earlier.
        t.db.exec("update Products set StartingQuantity = StartingQuantity - 2 where ProductID = 10");
        OrderLines service(t.c);
        orders::EnteredLine e;
        QVERIFY(service.enter({t.order, 10, 12.5, 0}, &e));
        QCOMPARE(t.stock(10), -4.5);
        QCOMPARE(e.stockLeft, -4.5);
    }

    void aRefusedLineChangesNothing_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<qint64>("product");
        QTest::addColumn<bool>("missingOrder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("order deleted meanwhile") << QString() << qint64(1) << true << "no longer exists";
        QTest::newRow("no such product") << QString() << qint64(2) << false << "Product 2 no longer exists";
        // The line is stored, then the stock cannot be lowered: the line goes too.
        QTest::newRow("stock refused after the line")
            << "create trigger t before update on Products begin select raise(abort, 'stock is locked'); end"
            << qint64(1) << false << "stock is locked";
        QTest::newRow("line refused by the database")
            << "create trigger t before insert on OrderDetails begin select raise(abort, 'lines are locked'); end"
            << qint64(1) << false << "lines are locked";
    }
    void aRefusedLineChangesNothing()
    {
        QFETCH(QString, setUp);
        QFETCH(qint64, product);
        QFETCH(bool, missingOrder);
        QFETCH(QString, reason);
        World t;
        if (!setUp.isEmpty())
            t.db.exec(setUp);
        qint64 order = t.order;
        if (missingOrder)
            t.db.exec("delete from Orders where OrderID = ?", {order});
        OrderLines service(t.c);
        QVERIFY(!service.enter({order, product, 3, 7, true}));
        QVERIFY2(service.lastError().contains(reason), qPrintable(service.lastError()));
        QCOMPARE(t.stock(1), 10.0);
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 15.0);
        QCOMPARE(t.lines(), 0);
        QVERIFY(!t.c.inTransaction());
        // The connection is fit for the next line.
        if (!missingOrder && setUp.isEmpty())
            QVERIFY(service.enter({order, 1, 1, 0}));
    }

    // The line's bounds, held by the service itself whatever window calls it:
    // a quantity above 0 and at most 1,000,000, a discount from 0 to 100, each
    // with as many decimals as given. A refused line says which and changes
    // nothing; one within them is stored as given, and the stock left is the
    // exact difference (10 − 2.00001 is 7.99999, not the binary arithmetic's
    // neighbour of it).
    void quantityAndDiscountBounds_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("refusal"); // "": stored
        QTest::addColumn<double>("left");     // the stock on hand after it, from 10
        const QString quantity = QStringLiteral("The quantity must be a number above 0");
        const QString discount = QStringLiteral("The discount must be a percent from 0 to 100");
        QTest::newRow("quantity 0") << 0.0 << 0.0 << quantity << 10.0;
        QTest::newRow("quantity -1") << -1.0 << 0.0 << quantity << 10.0;
        QTest::newRow("quantity below a ten-thousandth") << 0.00001 << 0.0 << QString() << 9.99999;
        QTest::newRow("quantity a ten-thousandth") << 0.0001 << 0.0 << QString() << 9.9999;
        QTest::newRow("quantity with 5 decimals") << 2.00001 << 0.0 << QString() << 7.99999;
        QTest::newRow("quantity with 9 decimals") << 0.123456789 << 0.0 << QString() << 9.876543211;
        QTest::newRow("quantity 9.99") << 9.99 << 0.0 << QString() << 0.01;
        QTest::newRow("quantity 1,000,000") << 1000000.0 << 0.0 << QString() << -999990.0;
        QTest::newRow("quantity past 1,000,000") << 1000000.0001 << 0.0 << quantity << 10.0;
        QTest::newRow("quantity not a number") << std::nan("") << 0.0 << quantity << 10.0;
        QTest::newRow("quantity infinite") << HUGE_VAL << 0.0 << quantity << 10.0;
        QTest::newRow("discount 0") << 1.0 << 0.0 << QString() << 9.0;
        QTest::newRow("discount 100") << 1.0 << 100.0 << QString() << 9.0;
        QTest::newRow("discount below 0") << 1.0 << -0.0001 << discount << 10.0;
        QTest::newRow("discount past 100") << 1.0 << 100.0001 << discount << 10.0;
        QTest::newRow("discount with 5 decimals") << 1.0 << 12.34567 << QString() << 9.0;
        QTest::newRow("discount not a number") << 1.0 << std::nan("") << discount << 10.0;
    }
    void quantityAndDiscountBounds()
    {
        QFETCH(double, quantity);
        QFETCH(double, discount);
        QFETCH(QString, refusal);
        QFETCH(double, left);
        World t;
        OrderLines service(t.c);
        orders::EnteredLine e;
        const bool entered = service.enter({t.order, 10, quantity, discount}, &e);
        QVERIFY(!t.c.inTransaction());
        // Exactly, not QCOMPARE's fuzzy comparison of doubles.
        const auto exactly = [](double stored, double expected) {
            return QStringLiteral("%1, not %2").arg(stored, 0, 'g', 17).arg(expected, 0, 'g', 17).toLocal8Bit();
        };
        QVERIFY2(t.stock(10) == left, exactly(t.stock(10), left).constData());
        if (!refusal.isEmpty()) {
            QVERIFY(!entered);
            QVERIFY2(service.lastError().contains(refusal), qPrintable(service.lastError()));
            QVERIFY2(service.lastError().endsWith("Nothing was entered."), qPrintable(service.lastError()));
            QCOMPARE(t.lines(), 0);
            return;
        }
        QVERIFY2(entered, qPrintable(service.lastError()));
        QCOMPARE(t.lines(), 1);
        QCOMPARE(t.db.scalar("select Quantity from OrderDetails where rowid = ?", {e.lineKey}).toDouble(), quantity);
        QCOMPARE(t.db.scalar("select Discount from OrderDetails where rowid = ?", {e.lineKey}).toDouble(), discount);
        const double unitsInStock =
            t.db.scalar("select UnitsInStock from OrderDetails where rowid = ?", {e.lineKey}).toDouble();
        QVERIFY2(unitsInStock == left, exactly(unitsInStock, left).constData());
        QVERIFY2(e.stockLeft == left, exactly(e.stockLeft, left).constData());
        // Given back, the stock is exactly what it was.
        QVERIFY2(service.giveBack({e.lineKey, t.order, 10, e.entryKey}), qPrintable(service.lastError()));
        QVERIFY2(t.stock(10) == 10.0, exactly(t.stock(10), 10.0).constData());
    }

    // The bounds are the rows' own rules: a line's quantity and discount and a
    // product's discount written by any path (here a recordset, as a window's
    // grid or boxes write) are held to them, and a refusal stores nothing.
    void theBoundsAreTheRowsOwnRules_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("refusal"); // "": stored
        const QString quantity = QStringLiteral("The quantity must be a number above 0");
        const QString discount = QStringLiteral("The discount must be a percent from 0 to 100");
        QTest::newRow("a line's quantity 0") << "OrderDetails" << "Quantity" << QVariant(0) << quantity;
        QTest::newRow("a line's quantity 2.5") << "OrderDetails" << "Quantity" << QVariant(2.5) << QString();
        QTest::newRow("a line's discount 150") << "OrderDetails" << "Discount" << QVariant(150) << discount;
        QTest::newRow("a line's discount emptied") << "OrderDetails" << "Discount" << QVariant() << QString();
        QTest::newRow("a product's discount -1") << "Products" << "Discount" << QVariant(-1) << discount;
        QTest::newRow("a product's discount 50") << "Products" << "Discount" << QVariant(50) << QString();
    }
    void theBoundsAreTheRowsOwnRules()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, refusal);
        World t;
        const qint64 line = t.enter(10, 2, 5);
        const QString row = QStringLiteral("select %1 from %2 where rowid = ?").arg(column, table);
        const qint64 rowid = table == "Products" ? 10 : line;
        const QVariant before = t.db.scalar(row, {rowid});
        data::Recordset rs;
        QVERIFY(rs.open(t.c, QStringLiteral("select * from %1 where rowid = ?").arg(table), {rowid}));
        QVERIFY(rs.setValue(column, value));
        const bool stored = rs.update();
        QCOMPARE(stored, refusal.isEmpty());
        if (stored) {
            QCOMPARE(t.db.scalar(row, {rowid}).toDouble(), value.toDouble());
            return;
        }
        QVERIFY2(rs.lastError().startsWith(refusal), qPrintable(rs.lastError()));
        QCOMPARE(t.db.scalar(row, {rowid}), before);
    }

    // Another program enters a line at the same moment: this line waits for the
    // other's to be stored, then lowers the stock the other left, instead of
    // being refused as busy once it comes to write after reading the order.
    void aLineWaitsForAnotherProgramsLine()
    {
        World t;
        test::OtherWriter other(t.db.path(), {"update Products set StartingQuantity = StartingQuantity - 4 "
                                              "where ProductID = 10"},
                                300);
        QVERIFY2(other.holding(), qPrintable(other.error()));
        OrderLines service(t.c);
        orders::EnteredLine e;
        QVERIFY2(service.enter({t.order, 10, 3, 0}, &e), qPrintable(service.lastError()));
        QVERIFY2(other.finish(), qPrintable(other.error()));
        QCOMPARE(e.stockLeft, 3.0);
        QCOMPARE(t.stock(10), 3.0);
        QCOMPARE(t.lines(), 1);
    }

    void givingBackReturnsExactlyThatLine()
    {
        World t;
        const qint64 first = t.enter(1, 2);
        const qint64 twin = t.enter(1, 2); // an identical line
        t.enter(10, 4);
        QCOMPARE(t.stock(1), 6.0);
        OrderLines service(t.c);
        orders::ReturnedLine r;
        QVERIFY2(service.giveBack(t.line(first, 1), &r), qPrintable(service.lastError()));
        QCOMPARE(r.productId, qint64(1));
        QCOMPARE(r.quantity, 2.0);
        QCOMPARE(r.stockNow, 8.0);
        QCOMPARE(t.stock(1), 8.0);
        QCOMPARE(t.stock(10), 6.0); // product 10 holds "1" in its key, and is not credited
        QCOMPARE(t.db.count("OrderDetails", "rowid = ?", {twin}), 1);
        QCOMPARE(t.lines(), 2);
        // The same line a second time: nothing is given back twice.
        QVERIFY(!service.giveBack(t.line(first, 1)));
        QVERIFY(service.lastError().contains("no longer on the order"));
        QCOMPARE(t.stock(1), 8.0);
        QCOMPARE(t.lines(), 2);
    }

    // SQLite stores the next line under the rowid of a deleted last line: the
    // line given back is not the one stored after it, equal as they are.
    void aLineStoredLaterUnderTheSameRowidIsAnotherLine()
    {
        World t;
        t.enter(10, 1);
        const qint64 last = t.enter(1, 2);
        const orders::LineOnOrder picked = t.line(last, 1);
        OrderLines service(t.c);
        QVERIFY(service.giveBack(picked));
        QCOMPARE(t.enter(1, 2), last);
        QVERIFY(!service.giveBack(picked));
        QVERIFY(service.lastError().contains("no longer on the order"));
        QCOMPARE(t.stock(1), 8.0);
        QCOMPARE(t.lines(), 2);
        QVERIFY(service.giveBack(t.line(last, 1)));
        QCOMPARE(t.stock(1), 10.0);
    }

    void aFractionalQuantityComesBackWhole()
    {
        World t;
        const qint64 line = t.enter(21, 2.5);
        OrderLines service(t.c);
        QVERIFY(service.giveBack(t.line(line, 21)));
        QCOMPARE(t.stock(21), 10.0);
    }

    void aRefusedGiveBackKeepsLineAndStock_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("reason");
        // Only possible with the relations switched off, as in a damaged file.
        QTest::newRow("product gone") << "pragma foreign_keys = off; delete from Products where ProductID = 1;"
                                      << "Product 1 no longer exists";
        QTest::newRow("line delete refused")
            << "create trigger t before delete on OrderDetails begin select raise(abort, 'lines are locked'); end;"
            << "lines are locked";
    }
    void aRefusedGiveBackKeepsLineAndStock()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, reason);
        World t;
        const qint64 line = t.enter(1, 2);
        QVERIFY(t.c.execScript(setUp));
        OrderLines service(t.c);
        QVERIFY(!service.giveBack(t.line(line, 1)));
        QVERIFY2(service.lastError().contains(reason), qPrintable(service.lastError()));
        QCOMPARE(t.lines(), 1);
        QCOMPARE(t.db.scalar("select coalesce(sum(StartingQuantity), 0) from Products where ProductID = 1").toDouble(),
                 t.db.count("Products", "ProductID = 1") ? 8.0 : 0.0);
        QVERIFY(!t.c.inTransaction());
    }

    // The checkout's X: the line and its stock go back, and the order is
    // stored with the totals of the lines left, in the same transaction.
    void deletingALineStoresTheOrdersNewTotals()
    {
        World t;
        const qint64 coffee = t.enter(1, 2); // 2 x $1,211.95
        t.enter(10, 1);                      // 1 x $64.95
        orders::OrderFigures figures;
        figures.choice = orders::SubtotalChoice::Retail;
        figures.rates.state = Decimal::fromInt(5);
        figures.freight = Currency::fromUnits(2);
        std::optional<orders::CheckoutTotals> given;
        const auto deletion = orders::deleteLine(t.c, t.line(coffee, 1), figures, [&](const Totals& totals, QString*) {
            given = totals;
            return t.c.inTransaction()
                && t.c.exec("update Orders set AllTotal = ? where OrderID = ?",
                            {qint64(totals->allTotal->raw()), t.order});
        });
        QVERIFY2(deletion.deleted, qPrintable(deletion.error));
        QVERIFY(given);
        QCOMPARE(given->retailTotal, Currency::fromCents(6495));
        QCOMPARE(given->stateTax, Currency::fromCents(325)); // 3.2475, to whole cents
        QCOMPARE(given->allTotal, Currency::fromCents(6495 + 325 + 200));
        QCOMPARE(t.db.scalar("select AllTotal from Orders").toLongLong(), Currency::fromCents(7020).raw());
        QCOMPARE(t.stock(1), 10.0);
        QCOMPARE(t.lines(), 1);
        QVERIFY(!t.c.inTransaction());

        // Without the header's figures the order is stored as it stands.
        const qint64 jacket = t.db.scalar("select rowid from OrderDetails").toLongLong();
        bool stored = false;
        QVERIFY(orders::deleteLine(t.c, t.line(jacket, 10), std::nullopt, [&](const Totals& totals, QString*) {
                    stored = !totals;
                    return true;
                }).deleted);
        QVERIFY(stored);
        QCOMPARE(t.lines(), 0);
        QCOMPARE(t.stock(10), 10.0);
    }

    // Whichever step refuses, the line, the stock and the order stay as they
    // were, and the reason is given.
    void aRefusedDeletionChangesNothing_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<qint64>("freight");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::newRow("line given back elsewhere") << "delete from OrderDetails where ProductID = 1; update Products set "
                                                      "StartingQuantity = 10 where ProductID = 1;"
                                                   << qint64(0) << "" << "no longer on the order";
        QTest::newRow("product gone") << "pragma foreign_keys = off; delete from Products where ProductID = 1;"
                                      << qint64(0) << "" << "Product 1 no longer exists";
        QTest::newRow("total beyond money") << "" << qint64(Currency::max().raw()) << "Total Order"
                                            << "The line was not deleted.";
        QTest::newRow("order refused")
            << "create trigger t before update on Orders begin select raise(abort, 'orders are locked'); end;"
            << qint64(0) << "" << "orders are locked";
    }
    void aRefusedDeletionChangesNothing()
    {
        QFETCH(QString, setUp);
        QFETCH(qint64, freight);
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        World t;
        const qint64 line = t.enter(1, 2);
        t.enter(10, 1); // left on the order
        if (!setUp.isEmpty())
            QVERIFY(t.c.execScript(setUp));
        const auto stockBefore = t.db.scalar("select group_concat(StartingQuantity) from Products");
        const int linesBefore = t.lines();
        orders::OrderFigures figures;
        figures.choice = orders::SubtotalChoice::Retail;
        figures.freight = Currency::fromRaw(freight);
        const auto deletion = orders::deleteLine(t.c, t.line(line, 1), figures, [&](const Totals&, QString* error) {
            if (t.c.exec("update Orders set AllTotal = 1 where OrderID = ?", {t.order}))
                return true;
            *error = t.c.lastError();
            return false;
        });
        QVERIFY(!deletion.deleted);
        QVERIFY2(deletion.error.contains(reason), qPrintable(deletion.error));
        QVERIFY2(refusal.isEmpty() ? deletion.totalsRefusal.isEmpty() : deletion.totalsRefusal.contains(refusal),
                 qPrintable(deletion.totalsRefusal));
        QCOMPARE(t.lines(), linesBefore);
        QCOMPARE(t.db.scalar("select group_concat(StartingQuantity) from Products"), stockBefore);
        QVERIFY(t.db.scalar("select AllTotal from Orders").isNull());
        QVERIFY(!t.c.inTransaction());
    }
};

QTEST_MAIN(TestOrderLines)
#include "tst_orderlines.moc"
