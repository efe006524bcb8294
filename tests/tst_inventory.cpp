/*
 * Tests the inventory window together with the stock rules and the CSV export beneath it. A
 * typical test fills the products table, opens the window, types or clicks as a user would, then
 * compares the boxes, the two total grids, the recorded messages and the stored rows. Rows are
 * added before the window opens, since it reads them at opening. Money is stored as whole numbers
 * of 1/10000, so 20000 means $2.00, and items are listed by name, so the first name in order is
 * current at the start. Answers to dialogs are queued before the click that raises them.
 */
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/text/Formats.h"
#include "common/forms/Form.h"
#include "customers/FrmInventory.h"
#include "customers/rules/InventoryCsv.h"
#include "customers/rules/Stock.h"
#include "common/text/Text.h"
#include "support/FrameArea.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QScopeGuard>
#include <QtTest>

using namespace vh;
using customers::FrmInventory;
using ui::Answer;

namespace {
// Items "A", "B", "C" ... with the given quantities and prices.
void addItems(test::TestDb& db, const QList<QPair<QString, QVariantList>>& items)
{
    // The list after the name must hold Description, Quantity and Price in that order. The name is
    // put in front of it, which gives four values for the four columns.
    for (const auto& it : items)
        db.insert(QStringLiteral("TblProducts"), {"Item", "Description", "Quantity", "Price"},
                  QVariantList{it.first} + it.second);
}

FrmInventory& openInventory() { return Forms::show<FrmInventory>(); }

// An empty string means that the grid has no rows or an empty cell, which the tests tell apart
// from a total of "$0.00".
QString total(bind::DataGrid* grid) { return grid->rows() ? grid->recordsetModel()->cellText(0, 0) : QString(); }

// A total as its query over the whole table shows it in a grid with the
// window's column: "" when the query fails (the window's grid then shows
// nothing at opening).
QString totalBySql(test::TestDb& db, const QString& sql, bool money)
{
    // The sums call ItemValue and QuantityUnits, which the connection knows only after this
    // registration. The text returned on failure equals no total, so the comparison in the test
    // fails visibly.
    if (!customers::registerInventoryFunctions(db.connection()))
        return QStringLiteral("no functions");
    data::Recordset rs;
    // The kinds are declared before opening because the sums are computed columns, not columns of
    // the table.
    rs.declareKind(QStringLiteral("AllTotals"), data::ColumnKind::Currency);
    rs.declareKind(QStringLiteral("QuantityTotals"), data::ColumnKind::Double);
    if (!rs.open(db.connection(), sql))
        return QString();
    // Declared after the recordset it is bound to, so it is destroyed first.
    bind::DataGrid grid;
    if (money)
        grid.setColumns({{.name = QStringLiteral("AllTotals"), .caption = QStringLiteral("Inventory Totals"),
                          .format = text::formats::money}});
    grid.setDataSource(&rs);
    return grid.rows() ? grid.recordsetModel()->cellText(0, 0) : QString();
}

QString assetTotalBySql(test::TestDb& db)
{
    // Each item's value is rounded to the cent by ItemValue before the sum is taken, so the total
    // agrees with the values shown in the rows.
    return totalBySql(db, QStringLiteral("SELECT SUM(ItemValue(Quantity, Price)) AS AllTotals FROM TblProducts"), true);
}

QString quantityTotalBySql(test::TestDb& db)
{
    // Quantities are added as whole numbers of 1/10000 and divided only at the end: 0.1, 0.2 and 3
    // give 1000 + 2000 + 30000 = 33000, shown as 3.3.
    return totalBySql(db, QStringLiteral("SELECT SUM(QuantityUnits(Quantity)) / 10000.0 AS QuantityTotals FROM TblProducts"),
                      false);
}

void type(QLineEdit* box, const QString& text)
{
    // Taking the focus matters as much as the text, since entering one amount box empties the
    // other. The old content is selected and so replaced by the first key. With an empty text no
    // key is sent and the old content stays; tests that need an empty box press Delete instead.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row. A test that touches the window or the table starts with its own TestEnv and
// TestDb, in that order because the database is built on the environment.
class TestInventory : public QObject {
    Q_OBJECT
private slots:
    // One key, one move: the list grid moves through the items itself; the
    // window's key map, without key preview, acts only when no control has
    // the focus.
    void keyInTheListMovesOneItem()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Anvil", {"", 1, "$1.00"}}, {"Bench", {"", 1, "$1.00"}}, {"Clamp", {"", 1, "$1.00"}},
                      {"Drill", {"", 1, "$1.00"}}});
        FrmInventory& w = openInventory();
        // Keyboard focus only takes effect in the active window.
        QApplication::setActiveWindow(&w);
        w.DataGrid1->setFocus();
        w.DataGrid1->setCurrentIndex(w.DataGrid1->model()->index(0, 1));
        // From Anvil one step leads to Bench. If the grid and the window both acted on the key,
        // the box would show Clamp.
        QTest::keyClick(w.DataGrid1, Qt::Key_Down);
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Bench"));
        QTest::keyClick(w.DataGrid1, Qt::Key_Down);
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Clamp"));
        QTest::keyClick(w.DataGrid1, Qt::Key_Up);
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Bench"));
    }

    // The start is 10 drills at $2.00 and one saw at $5.00, so 11 pieces worth $25.00. Deducting 3
    // leaves 7 drills: 7 + 1 = 8 and 14 + 5 = $19.00. Adding 2.5 gives 12.5 drills: 13.5 and 25 +
    // 5 = $30.00.
    void amountsChangeTheQuantityAndTheTotals_data()
    {
        QTest::addColumn<QString>("deduct");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("quantities"); // the quantity total: the drill's and the saw's 1
        QTest::addColumn<QString>("assets");     // the drills at $2.00 and the saw's $5.00
        // The same amount goes through three buttons. Which box was filled decides between
        // deducting and adding, not which button was clicked, so Add with 3 in the deduct box also
        // leaves 7.
        QTest::newRow("deduct 3") << "3" << "" << "Command5" << 7.0 << "8" << "$19.00";
        QTest::newRow("same through Add") << "3" << "" << "Command4" << 7.0 << "8" << "$19.00";
        QTest::newRow("same through Refresh") << "3" << "" << "cmdRefresh" << 7.0 << "8" << "$19.00";
        QTest::newRow("add a fraction") << "" << "2.5" << "Command4" << 12.5 << "13.5" << "$30.00";
        // Stock may fall below zero: 10 - 12 = -2, which makes the quantities -2 + 1 = -1 and the
        // assets -4 + 5 = $1.00.
        QTest::newRow("below zero") << "12" << "" << "Command5" << -2.0 << "-1" << "$1.00";
    }
    void amountsChangeTheQuantityAndTheTotals()
    {
        QFETCH(QString, deduct);
        QFETCH(QString, add);
        QFETCH(QString, button);
        QFETCH(double, stored);
        QFETCH(QString, quantities);
        QFETCH(QString, assets);
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"cordless", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        FrmInventory& w = openInventory();
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Drill"));
        // The totals are checked before the change as well, so that the later figures are known to
        // come from the click.
        QCOMPARE(total(w.DataGrid2), QStringLiteral("$25.00"));
        QCOMPARE(total(w.DataGrid3), QStringLiteral("11"));
        // Typing in one amount box and then the other keeps only the second.
        if (!deduct.isEmpty())
            type(w.txtFields[4], deduct);
        if (!add.isEmpty())
            type(w.txtFields[5], add);
        // The button is looked up by its object name, so the names in the table must match the
        // window's controls exactly.
        w.findChild<QPushButton*>(button)->click();
        QCOMPARE(db.scalar("SELECT Quantity FROM TblProducts WHERE Item='Drill'").toDouble(), stored);
        // The rows are read again after the change; the same item must still be current
        // afterwards.
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Drill"));
        QCOMPARE(total(w.DataGrid3), quantities);
        QCOMPARE(total(w.DataGrid2), assets);
        // Both amounts are emptied once applied. An amount left in its box would be applied again
        // by the next click.
        QVERIFY(w.txtFields[4]->text().isEmpty());
        QVERIFY(w.txtFields[5]->text().isEmpty());
    }
    // The stock rules, exact: each item's value to the cent (half away from
    // zero), quantities added and multiplied without binary fractions, and the
    // window's totals the sum of what its rows show.
    void stockArithmeticIsExact_data()
    {
        // The figures are texts, so that no binary fraction slips in through the table itself.
        // Trailing zeros are dropped: 1.0005 + 0.0005 is 1.0010 and shows as 1.001. A product
        // keeps its full length, as in 1.0005 x 0.0005 = 0.00050025.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("product");
        QTest::newRow("tenths") << "0.1" << "0.2" << "0.3" << "0.02";
        QTest::newRow("whole") << "10" << "3" << "13" << "30";
        QTest::newRow("below zero") << "-2.5" << "1" << "-1.5" << "-2.5";
        QTest::newRow("four decimals") << "1.0005" << "0.0005" << "1.001" << "0.00050025";
    }
    void stockArithmeticIsExact()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, sum);
        QFETCH(QString, product);
        const auto x = text::parseDecimal(a);
        const auto y = text::parseDecimal(b);
        // Parsing yields no value for a text that is not a number, so both must be present before
        // they are used. The sum and the product are then dereferenced directly, which means a new
        // row has to use figures whose results exist.
        QVERIFY(x && y);
        QCOMPARE(customers::quantityText(*customers::restocked(*x, *y)), sum);
        QCOMPARE(customers::quantityText(*customers::unitsInStock(*x, *y)), product);
    }
    void itemValuesAndTotalsAreExact()
    {
        using customers::itemValue;
        // The raw 1250 is $0.125, and three of them make 0.375. Half a cent rounds away from zero,
        // to 0.38 here and to -0.38 in the next line.
        QCOMPARE(itemValue(text::parseDecimal("3"), Currency::fromRaw(1250)), Currency::fromCents(38)); // 0.375
        QCOMPARE(itemValue(text::parseDecimal("-3"), Currency::fromRaw(1250)), Currency::fromCents(-38));
        QCOMPARE(itemValue(text::parseDecimal("0.1"), Currency::fromCents(30)), Currency::fromCents(3));
        // A missing quantity gives no value at all, not zero, and a product too large for money
        // also gives none instead of the largest amount.
        QVERIFY(!itemValue(std::nullopt, Currency::fromCents(30)));
        QVERIFY(!itemValue(text::parseDecimal("1000000000"), Currency::max()));
        // A quantity in 1/10000 units, rounded half away from zero; nothing
        // beyond a hundredth of the largest whole number.
        const auto units = [](const char* quantity) {
            // The -999 stands for "no value". It works as a marker because none of the accepted
            // quantities below comes to -999 units.
            return customers::quantityUnits(text::parseDecimal(QString::fromLatin1(quantity))).value_or(-999);
        };
        QCOMPARE(units("12.5"), qint64(125000));
        QCOMPARE(units("-0.0001"), qint64(-1));
        // In units of 1/10000 this is exactly one half and rounds up to 1, while 0.000049999 is
        // just under one half and becomes 0.
        QCOMPARE(units("0.00005"), qint64(1));
        QCOMPARE(units("-0.00005"), qint64(-1));
        QCOMPARE(units("0.000049999"), qint64(0));
        QCOMPARE(units("9223372036854.7758"), qint64(92233720368547758));
        QCOMPARE(units("-9223372036854.7758"), qint64(-92233720368547758));
        // Rounding comes before the limit: the quantity is 92233720368547757.5 units, which rounds
        // to the largest one accepted. The last digit of the following case puts it one unit
        // above.
        QCOMPARE(units("9223372036854.77575"), qint64(92233720368547758));
        QCOMPARE(units("9223372036854.7759"), qint64(-999));
        // At 92233720368547758.5 units below zero, rounding away from zero passes the limit, so
        // there is no value.
        QCOMPARE(units("-9223372036854.77585"), qint64(-999));
        QCOMPARE(units("100000000000000000000"), qint64(-999));
        QVERIFY(!customers::quantityUnits(std::nullopt));
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Tenth", {"", 0.1, "$0.30"}}, {"Fifth", {"", 0.2, "$0.30"}}, {"Eighth", {"", 3, "$0.125"}}});
        FrmInventory& w = openInventory();
        // 0.1 + 0.2 + 3, without the stray digits that binary addition can leave.
        QCOMPARE(total(w.DataGrid3), QStringLiteral("3.3"));
        QCOMPARE(total(w.DataGrid2), QStringLiteral("$0.47")); // $0.38 + $0.03 + $0.06
        // Eighth was inserted last but comes first by name, so it is the current row: 3 x $0.125 =
        // $0.375, shown as $0.38.
        QCOMPARE(w.DataGrid1->text(QStringLiteral("Totals")), QStringLiteral("$0.38"));
        QVERIFY(env.ui.messages().isEmpty());
    }
    // The totals shown are the figures of the sums over the table, to the
    // digit, whatever the items hold: empty and odd stored quantities and
    // prices, values beyond money, sums that overflow.
    void totalsAreTheTablesSums_data()
    {
        // Each row is a piece of SQL, so that it can store what the window would not accept, such
        // as texts, blobs and NULL.
        QTest::addColumn<QStringList>("rows"); // (Quantity, Price) as stored, in SQL
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("quantity");
        // Prices are raw: 10 x $2.00 + 1 x $5.00 = $25.00.
        QTest::newRow("plain") << QStringList{"10, 20000", "1, 50000"} << "$25.00" << "11";
        // The item values that count are -3.09 (-2.5 x 1.2345), 7.00, 8.00, 12.00 (the blob spells
        // 12) and 0.03, together $23.94. The quantities are -2.5 + 7 + 3 + 2 + 4 + 12 + 0.1 +
        // 1000000000 = 1000000025.6, with the two amounts of 0.00005 rounding to one unit up and
        // one down. NULL, '', 'abc' and 1e300 add nothing.
        QTest::newRow("awkward")
            << QStringList{"NULL, 10000",      "'', 10000",         "-2.5, 12345",      "0.00005, 10000",
                           "'abc', 10000",     "' 7 ', 10000",      "3, NULL",          "2, 12.5",
                           "4, '20000'",       "x'3132', 10000",    "0.1, 3000",        "-0.00005, 10000",
                           "1e300, 10000",     "1000000000, 9223372036854775807"}
            << "$23.94" << "1000000025.6";
        // No row has both a quantity and a price, so the asset total is empty, not $0.00. The 3
        // still counts as a quantity although its price is missing.
        QTest::newRow("only empty values") << QStringList{"NULL, NULL", "NULL, 10000", "3, NULL"} << "" << "3";
        // An item whose own value does not fit into money is left out and the rest is still
        // summed: only 2 x $1.00 remains. Its quantity of a billion does count, while 1e300 is too
        // large even as a quantity.
        QTest::newRow("item values beyond money")
            << QStringList{"1000000000, 9223372036854775807", "1e300, 10000", "2, 10000"} << "$2.00" << "1000000002";
        // Here each value fits by itself, but two of 9000000000000000000 exceed the largest 64-bit
        // number, about 9.22e18. The sum fails as a whole and the total stays empty.
        QTest::newRow("asset sum overflows")
            << QStringList{"1, 9000000000000000000", "1, 9000000000000000000", "2, 10000"} << "" << "4";
        // One quantity is 9.2e16 units. A hundred of them make 9.2e18 and would still fit; the
        // 101st brings the sum to 9.292e18, over the 64-bit limit.
        QTest::newRow("quantity sum overflows")
            << QStringList(101, QStringLiteral("9200000000000, 0")) << "$0.00" << "";
    }
    // Compares the window's totals with the same sums made by SQL and with the literal figures, at
    // opening, after a change of stock and after Refresh. The item numbers are padded to three
    // digits so that names sort in the order of the rows: Item002 comes before Item010.
    void totalsAreTheTablesSums()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, asset);
        QFETCH(QString, quantity);
        test::TestEnv env;
        test::TestDb db(env);
        // Item names in list order: the first is the one whose stock changes.
        for (int i = 0; i < rows.size(); ++i)
            db.exec(QStringLiteral("INSERT INTO TblProducts (Item, Quantity, Price) VALUES ('%1', %2)")
                        .arg(QStringLiteral("Item%1").arg(i, 3, 10, QLatin1Char('0')), rows[i]));
        FrmInventory& w = openInventory();
        // Both comparisons are needed. The SQL shows that the window agrees with the table, the
        // literals below that the shared rules behind both give the right figure.
        QCOMPARE(total(w.DataGrid2), assetTotalBySql(db));
        QCOMPARE(total(w.DataGrid3), quantityTotalBySql(db));
        QCOMPARE(total(w.DataGrid2), asset);
        QCOMPARE(total(w.DataGrid3), quantity);
        // A change of stock, stored and read again with the totals.
        type(w.txtFields[5], "1.5");
        w.Command4->click();
        // The SQL is asked again because the first item has changed. Where it gives nothing, as
        // for a sum that overflows, the window is expected to show the figure from the test's
        // table.
        QCOMPARE(total(w.DataGrid2), assetTotalBySql(db).isEmpty() ? asset : assetTotalBySql(db));
        QCOMPARE(total(w.DataGrid3), quantityTotalBySql(db).isEmpty() ? quantity : quantityTotalBySql(db));
        // Refresh reads the same figures again.
        const QString shownAsset = total(w.DataGrid2);
        const QString shownQuantity = total(w.DataGrid3);
        w.cmdRefresh->click();
        QCOMPARE(total(w.DataGrid2), shownAsset);
        QCOMPARE(total(w.DataGrid3), shownQuantity);
    }
    void enteringAnotherBoxEmptiesTheAmounts()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}});
        FrmInventory& w = openInventory();
        QApplication::setActiveWindow(&w);
        // The amount boxes empty each other when they are entered, which depends on real focus
        // changes and so on an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w.txtFields[4], "3");
        type(w.txtFields[5], "1");
        QVERIFY(w.txtFields[4]->text().isEmpty());
        w.Command4->click();
        // Only the second amount counts: 10 + 1 = 11. Had the 3 survived, it would have been
        // deducted.
        QCOMPARE(db.scalar("SELECT Quantity FROM TblProducts").toDouble(), 11.0);
    }
    void emptyTableChangesNothing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        FrmInventory& w = openInventory();
        // With no items there is nothing to sum, so the totals are empty instead of zero.
        QVERIFY(total(w.DataGrid2).isEmpty());
        QVERIFY(total(w.DataGrid3).isEmpty());
        w.txtFields[4]->setText("2");
        // There is no current item to deduct from: the click must neither create a row nor raise a
        // message.
        w.Command5->click();
        QCOMPARE(db.count("TblProducts"), 0);
        QVERIFY(env.ui.messages().isEmpty());
    }
    void refusedItemKeepsWhatWasTyped()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        FrmInventory& w = openInventory();
        // A duplicate name typed in the always-editable box, then Refresh.
        type(w.txtFields[0], "Saw");
        w.cmdRefresh->click();
        QCOMPARE(env.ui.messages().size(), 1);
        // Only the beginning is compared here; tests further down check the whole text.
        QVERIFY(env.ui.lastMessage().text.startsWith("You have not entered any new information or have a duplicate entry"));
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Saw"));
        // The item keeps its stored name although the box goes on showing the refused one.
        QCOMPARE(db.count("TblProducts", "Item='Drill'"), 1);
    }
    // Leaving an item whose name was emptied or given another item's name
    // says what Save says, once; nothing is written and the item stays with
    // what was typed.
    void leavingARefusedNameSaysSavesText_data()
    {
        // The refused name is combined with three ways of leaving the item: the Next button, a
        // successful search and a click in the list. "SAW" against the stored "Saw" checks that
        // names are compared without regard to case.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave");
        for (const char* leave : {"Next", "Find", "click"}) {
            QTest::addRow("emptied, %s", leave) << "" << leave;
            QTest::addRow("another item's, %s", leave) << "SAW" << leave;
        }
    }
    void leavingARefusedNameSaysSavesText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        FrmInventory& w = openInventory();
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Drill"));
        w.txtFields[0]->setFocus();
        w.txtFields[0]->selectAll();
        // Typing an empty text sends no keys, so the old name is removed with Delete first. The
        // row with the emptied name depends on it.
        QTest::keyClick(w.txtFields[0], Qt::Key_Delete);
        QTest::keyClicks(w.txtFields[0], typed);
        // A second changed field shows that the whole edit is kept, not only the refused name.
        // Going from box to box within the item raises no message.
        type(w.txtFields[1], "cordless");
        if (leave == "Next") {
            w.cmdNext->click();
        } else if (leave == "click") {
            // A click on the other item's row in the list.
            bind::DataGrid* g = w.DataGrid1;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 0)).center());
        } else {
            // The search would find Saw, so it is the refused name that holds the window on Drill.
            env.ui.answerText("Saw");
            w.CmdFind->click();
        }
        // Comparing the whole list checks the wording and that the message appears once. A second
        // attempt to store on the way out would add another.
        QCOMPARE(env.ui.messages(),
                 QStringList{"You have not entered any new information or have a duplicate entry ( each stock Item "
                             "must have a different Name or #). Enter now, or cancel."});
        QCOMPARE(w.txtFields[0]->text(), typed);
        QCOMPARE(w.txtFields[1]->text(), QStringLiteral("cordless"));
        // The list marks and highlights the item still shown, and no other.
        QCOMPARE(w.adoPrimaryRS->currentIndex(), 0);
        // The grid may already have moved its own highlight to the clicked row, so its current row
        // is checked apart from the recordset's.
        QCOMPARE(w.DataGrid1->currentIndex().row(), 0);
        for (const QModelIndex& i : w.DataGrid1->selectionModel()->selectedIndexes())
            QCOMPARE(i.row(), 0);
        // The description typed along with the bad name must not be stored on its own.
        QCOMPARE(db.count("TblProducts", "Item = 'Drill' AND ifnull(Description, '') = ''"), 1);
        QCOMPARE(db.count("TblProducts"), 2);
    }
    // A name that is blank, empty or another item's is refused by every path
    // that stores the item, typed into the box or into the list's cell: Save's
    // text once, nothing stored (the amounts neither), the typing kept and
    // the item still current. The inventory's rule refuses it where the rows
    // are written, too.
    void badNameIsRefusedByEveryPath_data()
    {
        // Six paths with three bad names make 18 rows for the box, and four paths with a blank
        // name make 4 for the cell.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("where"); // "box" or "cell"
        QTest::addColumn<QString>("path");
        const QStringList boxPaths{"Save", "Next", "list click", "Refresh", "Deduct", "Add Quantity"};
        for (const QString& path : boxPaths) {
            QTest::addRow("blanks in the box, %s", qPrintable(path)) << "   " << "box" << path;
            QTest::addRow("emptied box, %s", qPrintable(path)) << "" << "box" << path;
            QTest::addRow("another item's in the box, %s", qPrintable(path)) << "SAW" << "box" << path;
        }
        for (const char* path : {"Next", "Refresh", "Deduct", "Add Quantity"})
            QTest::addRow("blanks in the cell, %s", path) << "   " << "cell" << path;
    }
    void badNameIsRefusedByEveryPath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, where);
        QFETCH(QString, path);
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        // Created before the window, which then opens inside this frame.
        test::FrameArea frame({1200, 700});
        FrmInventory& w = openInventory();
        test::settle();
        test::activate(&w);
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Drill"));
        bind::DataGrid* g = w.DataGrid1;
        const QModelIndex itemCell = g->cellIndex(0, QStringLiteral("Item"));
        if (where == "box") {
            w.txtFields[0]->setFocus();
            w.txtFields[0]->selectAll();
            QTest::keyClick(w.txtFields[0], Qt::Key_Delete);
            QTest::keyClicks(w.txtFields[0], typed);
            // An amount is filled in as well, to show that it is not applied when the name is
            // refused. Otherwise the quantity would become 7 or 13 instead of staying 10.
            if (path == "Deduct" || path == "Add Quantity")
                type(w.txtFields[path == "Deduct" ? 4 : 5], QStringLiteral("3"));
        } else {
            g->setFocus();
            g->setCurrentIndex(itemCell);
            g->edit(itemCell);
            // Opening the cell for editing gives the focus to its line editor, and that is how the
            // test gets hold of it. The check that follows stops the test if no editor has opened.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, typed);
        }
        // Save and Next are triggered with click(), which leaves the focus where it is. The list,
        // Refresh, Deduct and Add get a real mouse click, which can also take the focus from the
        // box or cell being edited.
        if (path == "Save")
            w.cmdUpdate->click();
        else if (path == "Next")
            w.cmdNext->click();
        else if (path == "list click")
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
        else if (path == "Refresh")
            QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
        else if (path == "Deduct")
            QTest::mouseClick(w.Command5, Qt::LeftButton);
        else
            QTest::mouseClick(w.Command4, Qt::LeftButton);
        test::settle();
        QCOMPARE(env.ui.messages(),
                 QStringList{"You have not entered any new information or have a duplicate entry ( each stock Item "
                             "must have a different Name or #). Enter now, or cancel."});
        if (where == "box") {
            QCOMPARE(w.txtFields[0]->text(), typed);
        } else {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            // The typing may survive in the open editor or, once that has closed, as the pending
            // text of the cell. Either form is accepted as long as it is unchanged.
            QCOMPARE(editor ? editor->text() : g->recordsetModel()->cellText(0, g->columnIndex(QStringLiteral("Item"))), typed);
        }
        QCOMPARE(w.adoPrimaryRS->currentIndex(), 0);
        // Nothing stored: the item keeps its name and its quantity.
        QCOMPARE(db.count("TblProducts", "Item = 'Drill' AND Quantity = 10"), 1);
        QCOMPARE(db.count("TblProducts"), 2);
    }
    // The inventory's rule where the rows are written: a blank name is
    // refused whatever stores it, with Save's text; a row stored blank by an
    // earlier build can still be changed in its other columns.
    void storedRowsKeepTheNameRule()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}});
        // The blank row is put in with plain SQL, because a recordset's update refuses to set such
        // a name, as the next steps show.
        db.exec("INSERT INTO TblProducts (Item, Quantity) VALUES ('  ', 1)");
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT Item, Quantity FROM TblProducts ORDER BY ItemID")));
        // Tabs count as blank just like spaces.
        QVERIFY(rs.setValue(QStringLiteral("Item"), QStringLiteral(" \t ")));
        QVERIFY(!rs.update());
        QVERIFY(rs.lastError().startsWith("You have not entered any new information or have a duplicate entry"));
        // Drops the refused name, so that no pending change is left when the recordset moves on.
        rs.cancelUpdate();
        QCOMPARE(db.count("TblProducts", "Item = 'Drill'"), 1);
        QVERIFY(rs.moveNext());
        // Only the quantity is changed. The row still has its blank name, so the update passes
        // only if the rule looks at names that are being set.
        QVERIFY(rs.setValue(QStringLiteral("Quantity"), 4));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        QCOMPARE(db.count("TblProducts", "Item = '  ' AND Quantity = 4"), 1);
    }
    // A quantity typed or pasted into the Quantity box is stored as typed, or
    // refused with the field named and nothing stored.
    void quantityBoxStoresWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored"); // NaN: refused
        // NaN is different from every number, itself included, so it cannot be mistaken for a
        // quantity. The test must ask isnan, since a comparison with == would be false.
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("beyond a billion") << "1e308" << refused;
        QTest::newRow("twenty nines") << "99999999999999999999" << refused;
        // Exactly four decimals, so this one is refused for its size alone, while 2.12345 is
        // refused for its decimals alone.
        QTest::newRow("money's largest") << "922337203685477.5807" << refused;
        QTest::newRow("five decimals") << "2.12345" << refused;
        QTest::newRow("four decimals") << "2.1234" << 2.1234;
        // Exactly on the limit, which still belongs to the range.
        QTest::newRow("a billion below") << "-1000000000" << -1e9;
    }
    void quantityBoxStoresWhatWasTyped()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}});
        FrmInventory& w = openInventory();
        // setText replaces the content without sending keys, so filtering of single key presses
        // has no part in the result.
        w.txtFields[3]->setText(typed); // pasted
        w.cmdUpdate->click();
        if (std::isnan(stored)) {
            // The message quotes the text as it was typed, not as a converted number.
            QCOMPARE(env.ui.messages(),
                     QStringList{QStringLiteral("The value \"%1\" cannot be stored in the field 'Quantity': it takes a "
                                                "number from -1,000,000,000 to 1,000,000,000 with at most 4 decimals.")
                                     .arg(typed)});
            QCOMPARE(w.txtFields[3]->text(), typed);
            QCOMPARE(db.scalar("SELECT Quantity FROM TblProducts").toDouble(), 10.0);
            return;
        }
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('\n')));
        QCOMPARE(db.scalar("SELECT Quantity FROM TblProducts").toDouble(), stored);
    }
    void itemChangedElsewhereShowsTheConflict_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save") << "cmdUpdate";
        QTest::newRow("Refresh") << "cmdRefresh";
    }
    void itemChangedElsewhereShowsTheConflict()
    {
        // Another window stores the item while this one has it on screen:
        // the write is refused with the database's description, not with the
        // duplicate text, and what was typed stays.
        QFETCH(QString, button);
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        FrmInventory& w = openInventory();
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Drill"));
        type(w.txtFields[1], "cordless");
        // Changes the row behind the window's back. The window still holds the quantity 10 it has
        // read, which lets it notice the conflict when it writes.
        db.exec("UPDATE TblProducts SET Quantity = 4 WHERE Item = 'Drill'");
        w.findChild<QPushButton*>(button)->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains("changed by another user or window"),
                 qPrintable(env.ui.lastMessage().text));
        QVERIFY(!env.ui.lastMessage().text.contains("duplicate"));
        QCOMPARE(w.txtFields[1]->text(), QStringLiteral("cordless"));
        // The other change wins: 4 stays, and neither the old 10 nor the typed description is
        // written over it.
        QCOMPARE(db.scalar("SELECT Quantity FROM TblProducts WHERE Item = 'Drill'").toDouble(), 4.0);
        QVERIFY(db.scalar("SELECT Description FROM TblProducts WHERE Item = 'Drill'").toString().isEmpty());
    }
    void duplicateNewItemKeepsAddingAndCancelGoesBack()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Anvil", {"", 1, "$1.00"}}, {"Drill", {"", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        FrmInventory& w = openInventory();
        // Goes to the middle item first. Cancel must return to the item that was current before
        // Add, which could not be told from a jump to the first or last one otherwise.
        w.cmdNext->click();
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Drill"));
        w.cmdAdd->click();
        QVERIFY(w.IsAdding);
        QVERIFY(!w.CmdFind->isEnabled());
        // Differs from the stored "Saw" only in case and is still a duplicate.
        type(w.txtFields[0], "saw");
        w.cmdUpdate->click();
        QVERIFY(env.ui.lastMessage().text.startsWith("You have not entered any new information"));
        // The refusal leaves the window in adding mode with the typing in place, so the user can
        // correct the name or cancel.
        QVERIFY(w.IsAdding);
        QVERIFY(w.cmdCancel->isVisible());
        w.cmdCancel->click();
        QVERIFY(!w.IsAdding);
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Drill"));
        QVERIFY(w.CmdFind->isEnabled());
        QVERIFY(w.cmdUpdate->isVisible());
        // The refused item has left no row behind.
        QCOMPARE(db.count("TblProducts"), 3);
    }
    void listIsOffWhileAdding()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"half", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        FrmInventory& w = openInventory();
        // Lets the window finish its pending work, so that the rows have their place before one is
        // clicked.
        test::settle();
        w.cmdAdd->click();
        type(w.txtFields[0], "Bench");
        type(w.txtFields[1], "typed");
        // A click on another item of the list.
        bind::DataGrid* list = w.DataGrid1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 1)).center());
        test::settle();
        w.cmdCancel->click();
        QVERIFY(!w.IsAdding);
        // The list is switched off only for as long as an item is being added.
        QVERIFY(list->isEnabled());
        QCOMPARE(db.count("TblProducts"), 2);
        // The click must not store the half-typed item, either as a row of its own or by writing
        // its fields into an existing one. The next line checks that Drill is unchanged.
        QCOMPARE(db.count("TblProducts", "Item='Bench' OR Description='typed'"), 0);
        QCOMPARE(db.count("TblProducts", "Item='Drill' AND Description='half'"), 1);
    }
    void newItemIsSavedAndTheListReRead()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}});
        FrmInventory& w = openInventory();
        w.cmdAdd->click();
        type(w.txtFields[0], "Bench");
        type(w.txtFields[2], "40");
        type(w.txtFields[3], "2");
        w.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(!w.IsAdding);
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Bench")); // first in Item order
        // 2 x $40.00 for the new item and 10 x $2.00 for the drills.
        QCOMPARE(total(w.DataGrid2), QStringLiteral("$100.00"));
        // The key's text copy came with the row.
        QCOMPARE(db.scalar("SELECT ItemID1 FROM TblProducts WHERE Item='Bench'").toString(),
                 db.scalar("SELECT ItemID FROM TblProducts WHERE Item='Bench'").toString());
    }
    // A click into the price box selects the price, so ".01" typed after it
    // is the new price (not $18,500.0001).
    void aClickIntoThePriceSelectsIt()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 1, "$18,500.00"}}});
        FrmInventory& w = openInventory();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* price = w.txtFields[2];
        QCOMPARE(price->text(), QStringLiteral("18500"));
        // The click lands near the right edge, behind the digits. If it merely set the cursor
        // there, the typed text would be appended to 18500 instead of replacing it.
        QTest::mouseClick(price, Qt::LeftButton, {}, QPoint(price->width() - 8, price->height() / 2));
        QTest::keyClicks(price, QStringLiteral(".01"));
        QCOMPARE(price->text(), QStringLiteral(".01"));
        w.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        // $0.01 is 100 units of 1/10000.
        QCOMPARE(db.scalar("SELECT Price FROM TblProducts WHERE Item = 'Drill'").toLongLong(), 100LL);
    }
    // The price box shows the price as a plain number, every digit kept, and
    // a Save of another change stores it as it was.
    void thePriceShowsAsAPlainNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The price in units of 1/10000: 18500.5 is 185005000 and 0.125 is 1250. Showing only
        // cents would lose the last digit of the latter when it is saved again.
        QTest::addColumn<qlonglong>("units");
        QTest::newRow("whole") << "$899.00" << "899" << 8990000LL;
        QTest::newRow("cents") << "$18,500.50" << "18500.5" << 185005000LL;
        QTest::newRow("below a cent") << "$0.125" << "0.125" << 1250LL;
    }
    void thePriceShowsAsAPlainNumber()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(qlonglong, units);
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 1, stored}}});
        FrmInventory& w = openInventory();
        QCOMPARE(w.txtFields[2]->text(), shown);
        // Another field is changed so that Save really has something to write while the price
        // stays untouched.
        type(w.txtFields[1], "cordless");
        w.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.scalar("SELECT Price FROM TblProducts WHERE Item = 'Drill'").toLongLong(), units);
        QCOMPARE(w.txtFields[2]->text(), shown);
    }
    void deleteAsksOkCancel()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Drill", {"", 10, "$2.00"}}, {"Saw", {"", 1, "$5.00"}}});
        FrmInventory& w = openInventory();
        // The answer queued first is Cancel, which must leave both rows. Only the second click,
        // answered with Ok, deletes the current item, Drill.
        env.ui.answer(Answer::Cancel);
        w.cmdDelete->click();
        QCOMPARE(db.count("TblProducts"), 2);
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Do you really want to delete this record?"));
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Delete Record"));
        QCOMPARE(env.ui.lastMessage().buttons, ui::Buttons::OkCancel);
        env.ui.answer(Answer::Ok);
        w.cmdDelete->click();
        QCOMPARE(db.count("TblProducts"), 1);
        // The totals are read again after the deletion: only the saw's $5.00 is left.
        QCOMPARE(total(w.DataGrid2), QStringLiteral("$5.00"));
    }
    void findsByNameAndById()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Alpha", {"", 1, "$1.00"}}, {"Beta", {"", 1, "$1.00"}}, {"O'Brien lamp", {"", 1, "$1.00"}}});
        // Gives the directly inserted rows the second copy of their number, equal to ItemID.
        db.exec("UPDATE TblProducts SET ItemID1 = ItemID");
        FrmInventory& w = openInventory();
        // A beginning in lower case is enough to find the item, and the apostrophe must not break
        // the search.
        env.ui.answerText("o'brien");
        w.CmdFind->click();
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("O'Brien lamp"));
        env.ui.answerText("zzz");
        w.CmdFind->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Could not find anything comparable in inventory for this stock Item.  zzz"));
        // A search without a result leaves the current item where it was.
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("O'Brien lamp"));
        // The stock number of the second item inserted, Beta.
        env.ui.answerText("2");
        w.Command6->click();
        QCOMPARE(w.txtFields[0]->text(), QStringLiteral("Beta"));
        QCOMPARE(env.ui.callsOf("input").last().text, QStringLiteral("To find an Item in inventory enter the stock # or item name"));
    }

    // This window's Refresh applies the amounts, which keeps what was typed:
    // clicked over a refused quantity cell it says why once and the cell keeps
    // its typing; nothing is applied or stored.
    void applyingOverARefusedCellKeepsTheTyping()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // One item is enough, since the test is about a refused cell and not about moving between
        // rows.
        addItems(db, {{"A", {"Apples", 2, 5}}});
        test::FrameArea frame({1200, 700});
        FrmInventory& w = openInventory();
        test::settle();
        QVERIFY(w.subWindow());
        test::activate(&w);
        bind::DataGrid* g = w.DataGrid1;
        const QModelIndex quantity = g->cellIndex(0, QStringLiteral("Quantity"));
        g->setFocus();
        g->setCurrentIndex(quantity);
        // A key typed on the cell opens its editor and becomes the first letter; the other two go
        // to the editor itself, which makes "abc".
        QTest::keyClick(g, 'a');
        // A QPointer turns null when its widget is deleted. The later check on it therefore proves
        // that the same editor is still open, not a new one with the same text.
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("bc"));
        // Clears what was recorded so far, so that the count below covers the click alone.
        env.ui.clear();
        QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
        test::settle();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        // The quantity is still the one inserted at the start.
        QCOMPARE(db.scalar(QStringLiteral("select Quantity from TblProducts where Item = 'A'")).toString(),
                 QStringLiteral("2"));
    }

    void childWindowKeepsItsControlsFonts()
    {
        test::TestEnv env;
        test::TestDb db(env);
        QMdiArea area;
        area.resize(800, 600);
        area.show();
        // Set before the window opens, so that it becomes a child of this area. It is reset at the
        // end, because the area is a local and Forms must not keep a pointer to it.
        Forms::setMdiArea(&area);
        // The reference is the application's own font size, so the test does not depend on the
        // machine's settings.
        const double normal = QApplication::font().pointSizeF();
        FrmInventory& w = openInventory();
        test::settle();
        QVERIFY(w.subWindow());
        QVERIFY(w.subWindow()->isMaximized());
        QCOMPARE(w.Command5->font().pointSizeF(), normal);
        QCOMPARE(w.DataGrid1->font().pointSizeF(), normal);
        QCOMPARE(w.cmdAdd->font().pointSizeF(), normal);
        // Restored, it snaps to the screen; its controls keep their fonts.
        w.subWindow()->showNormal();
        test::settle();
        QCOMPARE(w.cmdAdd->font().pointSizeF(), normal);
        QCOMPARE(w.DataGrid1->horizontalHeader()->font().pointSizeF(), normal);
        // The window is unloaded before the area that holds it goes away.
        Forms::unload(&w);
        test::settle();
        Forms::setMdiArea(nullptr);
    }

    void titleBandSpansTheWindowAndTotalsAreNotHighlighted()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"A", {"", 2, 5}}});
        test::FrameArea frame({1200, 700});
        FrmInventory& w = openInventory();
        test::settle();
        // Makes sure that the window is wider than 11400 twips; the check that the band fills the
        // width would say little otherwise.
        QVERIFY(w.width() > tw(11400));
        QCOMPARE(w.lblTitle->x(), 0);
        QCOMPARE(w.lblTitle->width(), w.width());
        // A total is read, not picked: its cell is never shown highlighted.
        for (auto* g : {w.DataGrid2, w.DataGrid3}) {
            // A grid without a total would have no cell to highlight and would pass for nothing.
            QVERIFY(!total(g).isEmpty());
            const QImage shown = g->grab().toImage();
            // The colour is taken from the list grid's palette. The loops then compare each pixel
            // of the picture, so a single highlighted one fails the test.
            const QRgb highlight = w.DataGrid1->palette().color(QPalette::Highlight).rgb();
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    QVERIFY(shown.pixel(x, y) != highlight);
        }
        Forms::unload(&w);
        test::settle();
    }

    // ------------------------------------------------------------ export
    void exportWritesEveryRowQuoted()
    {
        test::TestEnv env;
        test::TestDb db(env);
        QFile ini(env.file("Installation.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The address from this file goes into the first line of the export.
        ini.write("WebSiteAddress=https://shop.example/\n");
        ini.close();
        addItems(db, {{"Shelf", {"steel, 5 shelves", 6, "$74.25"}}, {"Chair", {"the \"good\" one", 2.5, "$3.00"}}});
        FrmInventory& w = openInventory();
        w.cmdLast->click(); // the list stands on a later row: every row is still written
        const QString path = env.file("out.csv");
        env.ui.answerText(path);
        w.cmdExport->click();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The title line and the column names come first, lines end with a carriage return and a
        // line feed, and a comma follows the last field too. Only fields holding a comma or a
        // quote are quoted, with inner quotes doubled. Prices are plain numbers: $3.00 is written
        // as 3.
        const QByteArray expected = "CVS Export- (https://shop.example/)\r\n"
                                    "ItemID,Inventory Item,Description,Quantity,Price,ItemID1,\r\n"
                                    "1,Shelf,\"steel, 5 shelves\",6,74.25,1,\r\n"
                                    "2,Chair,\"the \"\"good\"\" one\",2.5,3,2,\r\n";
        QCOMPARE(f.readAll(), expected);
        QCOMPARE(env.ui.callsOf("save").first().title, QStringLiteral("Export to CSV"));
    }
    // Each value written as its plain form, straight from the stored rows or the
    // general way: money, fractions, large numbers, empty fields, line breaks.
    void exportWritesEachValueInItsPlainForm_data()
    {
        // The price is given in units of 1/10000, so -5000 becomes -0.5 and 1 becomes 0.0001. The
        // expected line holds the description, quantity and price, each followed by its comma.
        QTest::addColumn<QVariant>("quantity");
        QTest::addColumn<qlonglong>("priceRaw");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("whole numbers") << QVariant(7) << 12340000LL << "plain" << QByteArray("plain,7,1234,");
        QTest::newRow("negative money below one") << QVariant(-0.25) << -5000LL << "a\nb"
                                                  << QByteArray("\"a\nb\",-0.25,-0.5,");
        // Very large and very small quantities take the exponent form, as 1E+16 and 1E-05 in these
        // rows.
        QTest::newRow("smallest money") << QVariant(1e16) << 1LL << "" << QByteArray(",1E+16,0.0001,");
        QTest::newRow("negative money with cents") << QVariant(1234567.5) << -123456789LL << "x"
                                                   << QByteArray("x,1234567.5,-12345.6789,");
        // A missing quantity leaves its field empty, while a price of zero is written as 0.
        QTest::newRow("no quantity") << QVariant() << 0LL << "\"q\"" << QByteArray("\"\"\"q\"\"\",,0,");
        QTest::newRow("fraction binary cannot hold") << QVariant(0.1) << 10000LL << "y" << QByteArray("y,0.1,1,");
        QTest::newRow("fraction past four places") << QVariant(0.00001) << 0LL << "y" << QByteArray("y,1E-05,0,");
        QTest::newRow("many decimal places") << QVariant(-123.456789) << 0LL << "y" << QByteArray("y,-123.456789,0,");
        QTest::newRow("large with four places") << QVariant(98765432109.5) << 0LL << "y"
                                                << QByteArray("y,98765432109.5,0,");
    }
    void exportWritesEachValueInItsPlainForm()
    {
        QFETCH(QVariant, quantity);
        QFETCH(qlonglong, priceRaw);
        QFETCH(QString, description);
        QFETCH(QByteArray, line);
        test::TestEnv env;
        test::TestDb db(env);
        // An empty description is stored as NULL. The values are bound instead of written into the
        // SQL, so quotes and line breaks arrive unchanged.
        db.exec(QStringLiteral("INSERT INTO TblProducts (Item, Description, Quantity, Price) VALUES ('Thing', ?, ?, ?)"),
                {description.isEmpty() ? QVariant() : QVariant(description), quantity, priceRaw});
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        QString reason;
        const QString path = env.file("values.csv");
        // Calls the export directly on a connection of its own, without the window and its
        // dialogs.
        QVERIFY2(customers::writeInventoryCsv(c, path, QStringLiteral("w"), &reason), qPrintable(reason));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Splitting also cuts a record whose description holds a line break. The loop below
        // therefore skips the two heading lines and joins the rest again, putting back each break,
        // so "a\nb" is compared as one record.
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(f.size() > 0, true);
        QByteArray all;
        for (int i = 2; i < lines.size(); ++i)
            all += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        QCOMPARE(all, "1,Thing," + line + "1,\r\n"); // ItemID1 last
    }

    void exportNeverReplacesTheWorkingDatabase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the database") << "Varnholt2.mdb";
        // The database's journal belongs to it and is protected like the database itself, even
        // though no such file exists at this point.
        QTest::newRow("its journal") << "Varnholt2.mdb-journal";
    }
    void exportNeverReplacesTheWorkingDatabase()
    {
        QFETCH(QString, name);
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Shelf", {"", 1, "$1.00"}}});
        FrmInventory& w = openInventory();
        const QString path = env.file(name);
        // The name is refused before any question about replacing the
        // file: the file is not written.
        env.ui.answerText(path);
        w.cmdExport->click();
        // Only the file name was queued as an answer. The refusal has to come before the question
        // about overwriting.
        QCOMPARE(env.ui.lastMessage().text,
                 QStringLiteral("%1 is in use: it is the program's working database. Choose another name.").arg(path));
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Export to CSV"));
        QVERIFY(!QFile::exists(env.file("Varnholt2.mdb-journal")));
        Forms::unload<FrmInventory>();
        test::settle();
        // After the window is gone the file is opened anew, which shows that it is still a
        // readable database and has its row.
        data::Connection fresh;
        QVERIFY2(fresh.open(db.path()), qPrintable(fresh.lastError()));
        QCOMPARE(fresh.scalar(QStringLiteral("SELECT Item FROM TblProducts"))->toString(), QStringLiteral("Shelf"));
    }
    void exportAsksBeforeReplacing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addItems(db, {{"Shelf", {"", 1, "$1.00"}}});
        FrmInventory& w = openInventory();
        const QString path = env.file("exists.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
        f.close();
        // No, then Cancel: nothing is written.
        env.ui.answerText(path).answer(Answer::No).answerText(QString());
        w.cmdExport->click();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
        f.close();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("File Exists. Overwrite?"));
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("File Exists"));
        // Yes replaces the file.
        env.ui.answerText(path).answer(Answer::Yes);
        w.cmdExport->click();
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Yes writes over the old content from the start of the file; "keep" is gone.
        QVERIFY(f.readAll().startsWith("CVS Export- ("));
    }
    void failedExportIsReported()
    {
        test::TestEnv env;
        test::TestDb db(env);
        FrmInventory& w = openInventory();
        // The folder does not exist, so the file cannot be created. The user must be told, and no
        // file may appear.
        env.ui.answerText(env.file("no/such/folder/x.csv"));
        w.cmdExport->click();
        QVERIFY(env.ui.lastMessage().text.startsWith("The inventory could not be exported"));
        QVERIFY(!QFile::exists(env.file("no/such/folder/x.csv")));
    }
};

QTEST_MAIN(TestInventory)
#include "tst_inventory.moc"
