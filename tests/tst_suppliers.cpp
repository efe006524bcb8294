/*
 * Drives the suppliers window and its help window the way a user would, and checks what the screen
 * shows against what the database holds. A test sets up its environment and, where it needs one, a
 * database with example data, adjusts rows by SQL, and then opens the form, because the form reads
 * its records as it opens. Answers to questions and prompts are queued on env.ui before the click
 * or key that raises them, and the recorded messages are compared afterwards. Shown text comes
 * from the public boxes and the grid's model, stored values from queries on db, so a change that
 * reaches just one side fails.
 */
#include "customers/Form3Help.h"
#include "customers/Products.h"
#include "customers/frmSuppliers.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QHeaderView>
#include <QtTest>

using namespace vh;
using vh::customers::Form3Help;
using vh::customers::frmSuppliers;
using vh::ui::Answer;
using vh::ui::Buttons;
using vh::ui::Icon;

namespace {

// Messages are compared as whole strings, so the dots and the trailing carriage return and line
// feed are part of the expected text.
const QString kProductQuestion = QStringLiteral(
    "This will delete the product from suppliers and will delete product from any existing orders...Continue?\r\n");
const QString kProductNotice = QStringLiteral("Selection will be deleted from grid.");
// The two adjacent literals join into one string with a lone carriage return between the
// sentences; the comparison needs that exact character.
const QString kRefusal = QStringLiteral("You cannot delete the supplier if products have been entered.\r"
                                        " Delete the products first. Then delete supplier.");

// Call this after the database rows are prepared: a row changed later is not on screen until the
// form reads again. The reference is to a form that Forms keeps, so callers must not delete it.
frmSuppliers& showSuppliers()
{
    frmSuppliers& f = Forms::show<frmSuppliers>();
    // Qt gives keyboard focus to a widget in the active window only. Without this the setFocus
    // calls in the tests would not take effect and QApplication::focusWidget() could be null.
    QApplication::setActiveWindow(&f);
    test::settle();
    return f;
}

// Replaces the box's content by selecting all and typing over it. An empty text sends no key at
// all, so the old content stays, merely selected; a test that wants the box emptied has to press
// Backspace or Delete afterwards.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Reads the stored quantity past the form, so a test can tell a saved restock from one that is
// only displayed. Callers compare it as a double because quantities may have fractions, such as
// 12.5.
QVariant stock(test::TestDb& db, int productId)
{
    return db.scalar(QStringLiteral("select StartingQuantity from Products where ProductID=?"), {productId});
}

// Returns what the company box shows at this moment, which may differ from the stored name while
// an edit is pending.
QString company(frmSuppliers& f) { return f.txtfields[1]->text(); }

// Types text into a grid cell as a person would and presses Enter: the cell's text
// is in the row, which is stored when the row is left.
void typeIntoCell(bind::DataGrid* g, int row, int col, const QString& text)
{
    const QModelIndex idx = g->model()->index(row, col);
    g->setFocus();
    g->setCurrentIndex(idx);
    g->edit(idx);
    QLineEdit* editor = nullptr;
    // The view creates its editor as a descendant widget when edit() is called. A closed editor is
    // hidden at once but deleted later, so an earlier one may still be among the children; the
    // visibility test picks the one now open.
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    // On failure QVERIFY returns from this helper alone: the test is marked as failed, but its
    // remaining lines still run.
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    test::settle(); // the grid takes the text from the closing editor
}

} // namespace

// Qt Test calls the private slots one by one, and a slot whose name ends in _data supplies the
// rows for the slot it is named after. Tests share no state through members: each builds its own
// TestEnv first, since TestDb is constructed from it, and the locals go in reverse order.
class TestSuppliers : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ load, grid

    void loadShowsFirstSupplierWithItsProducts()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        QCOMPARE(f.windowTitle(), QStringLiteral("Suppliers"));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Boxes are addressed by index throughout: 0 is the supplier's ID, 1 the company, 6 the
        // city and 9 the phone. Boxes 13, 14 and 15 form the restock strip: product ID, quantity
        // in stock and amount to add.
        QCOMPARE(f.txtfields[0]->text(), QStringLiteral("1"));
        QVERIFY(f.txtfields[0]->isReadOnly());
        QCOMPARE(company(f), QStringLiteral("Cascade Coffee Roasters"));
        QCOMPARE(f.txtfields[9]->text(), QStringLiteral("(503) 555-0200")); // Phone
        QVERIFY(f.txtfields[12]->isHidden());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));

        // The grid: the child query's columns headed by their names.
        const QStringList headings{"ProductID",  "CategoryID", "Product_Description", "QuantityPerUnit",
                                   "ReorderLevel", "RetailPrice", "SupplierID",        "CostPerUnit",
                                   "UnitsInStock", "UnitsOnOrder", "WholesalePrice",   "Current_Quantity"};
        // The pointer is fetched once and used again after cmdNext below, so the grid has to keep
        // the same model object when the supplier changes.
        auto* model = f.grdDataGrid->model();
        QCOMPARE(model->columnCount(), headings.size());
        // The order matters as much as the names, because other tests address cells by number: 0
        // is ProductID, 2 the description, 3 the quantity per unit and 11 the current quantity.
        for (int c = 0; c < headings.size(); ++c)
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headings[c]);
        QCOMPARE(f.grdDataGrid->rows(), 3);
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("House Blend Coffee 1 lb"));
        // data() without a role returns the display text, so this checks the money format,
        // currency sign and two decimals included, and not the raw number.
        QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("$11.95"));
        QCOMPARE(model->index(0, 7).data().toString(), QStringLiteral("$6.40"));
        QCOMPARE(f.grdDataGrid->columnWidth(2), tw(3500));
        // Activation filled the restock strip from the grid's current row.
        QCOMPARE(f.txtfields[13]->text(), QStringLiteral("1"));
        QCOMPARE(f.txtfields[14]->text(), QStringLiteral("120"));

        // The grid follows the supplier; a move empties the strip.
        f.txtfields[15]->setText(QStringLiteral("4"));
        // Box 15 was given a 4 just before the move. Finding it empty afterwards therefore proves
        // that the move clears it, which an untouched box could not show.
        f.cmdNext->click();
        QCOMPARE(company(f), QStringLiteral("Northwest Tool Supply"));
        QCOMPARE(f.grdDataGrid->rows(), 3);
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Claw Hammer 16 oz"));
        // The box index is passed as the failure text, since the line number alone would not tell
        // which of the three boxes kept its content.
        for (int i : {13, 14, 15})
            QVERIFY2(f.txtfields[i]->text().isEmpty(), qPrintable(QString::number(i)));
    }

    // One key, one move: in the product grid a mapped key moves the supplier,
    // and the grid shows the new supplier's products from its first row.
    // Nothing in the window follows its size: the strips along the bottom
    // and the product grid above them stay where they are.
    void nothingFollowsTheWindowsSize()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        const QRect grid = f.grdDataGrid->geometry();
        const QRect buttons = f.picButtons->geometry();
        const QRect moves = f.picStatBox->geometry();
        // QRect::bottom() is top plus height minus one, so adding 1 gives the first pixel row
        // below the grid. The button strip starts three pixels further down.
        QCOMPARE(grid.bottom() + 1, buttons.top() - 3);
        // Holds at the opening size only: the move strip touches the lower edge there, and the
        // loop below then requires it to stay put while the height changes.
        QCOMPARE(moves.bottom() + 1, f.height());
        // Both sizes are computed before the first resize. For an opening size of W by H the
        // window goes to W+120 by H+90, then to W-60 by H-45, so growing and shrinking are each
        // tried.
        for (const QSize size : {f.size() + QSize(120, 90), f.size() - QSize(60, 45)}) {
            f.resize(size);
            test::settle();
            QCOMPARE(f.grdDataGrid->geometry(), grid);
            QCOMPARE(f.picButtons->geometry(), buttons);
            QCOMPARE(f.picStatBox->geometry(), moves);
        }
    }

    void keyInProductGridMovesTheSupplierOnly()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        // Reads the ProductID of the grid's current row anew at each call, so it reports the row
        // that is current after the key and not the one at the start.
        const auto currentProduct = [&f] { return f.grdDataGrid->text(QStringLiteral("ProductID")); };
        f.grdDataGrid->setFocus();
        f.grdDataGrid->setCurrentIndex(f.grdDataGrid->model()->index(0, 2));
        // Each step starts where the one before ended, so the order of the rows is part of the
        // test. The supplier goes from 1 to 2, 3, back to 2, then to 4 and home to 1; the last
        // column is that supplier's first product.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            QString company;
            QString product;
        } steps[] = {
            {Qt::Key_Down, Qt::NoModifier, "Northwest Tool Supply", "4"},
            {Qt::Key_PageDown, Qt::NoModifier, "Paper Trail Stationers", "7"},
            {Qt::Key_Up, Qt::NoModifier, "Northwest Tool Supply", "4"},
            {Qt::Key_Down, Qt::ControlModifier, "Coastline Apparel", "9"},
            {Qt::Key_Home, Qt::NoModifier, "Cascade Coffee Roasters", "1"},
        };
        for (const auto& s : steps) {
            // If the grid also acted on the key, Down would leave it on row 1 of the new supplier,
            // showing product 5. Row 0 and product 4 prove that the key was used once.
            QTest::keyClick(f.grdDataGrid, s.key, s.mods);
            QCOMPARE(company(f), s.company);
            QCOMPARE(f.grdDataGrid->currentIndex().row(), 0);
            QCOMPARE(currentProduct(), s.product);
        }
    }

    void clickInGridLocksKeysAndFillsStrip()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        // The column is still unlocked after loading, which ties the locks checked below to the
        // click.
        QVERIFY(!f.grdDataGrid->isColumnLocked(0));
        // visualRect() answers in viewport coordinates, so the click has to be sent to viewport();
        // sent to the grid itself it would be offset by the header.
        const QRect cell = f.grdDataGrid->visualRect(f.grdDataGrid->model()->index(2, 0));
        QTest::mouseClick(f.grdDataGrid->viewport(), Qt::LeftButton, {}, cell.center());
        // The click locks the product and category IDs but leaves the description open for typing.
        QVERIFY(f.grdDataGrid->isColumnLocked(0));
        QVERIFY(f.grdDataGrid->isColumnLocked(1));
        QVERIFY(!f.grdDataGrid->isColumnLocked(2));
        // Row 2 is the third product, so the strip moves from product 1, filled on activation, to
        // product 3 with its stock of 48.
        QCOMPARE(f.txtfields[13]->text(), QStringLiteral("3"));
        QCOMPARE(f.txtfields[14]->text(), QStringLiteral("48"));
    }

    // ------------------------------------------------------------ restock

    void restock_data()
    {
        // The amount is what gets typed; the other two are the quantities expected after one and
        // two presses of "+", starting from 10. For "2.5" that is 10 + 2.5 = 12.5, then 15. They
        // are strings because the box text is compared literally: a whole result must read "15",
        // not "15.0".
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("once");
        QTest::addColumn<QString>("twice");
        QTest::newRow("whole") << "5" << "15" << "20";
        QTest::newRow("fraction") << "2.5" << "12.5" << "15";
        QTest::newRow("empty adds nothing") << "" << "10" << "10";
        QTest::newRow("negative lowers") << "-3" << "7" << "4";
    }

    void restock()
    {
        QFETCH(QString, amount);
        QFETCH(QString, once);
        QFETCH(QString, twice);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Sets a round starting stock before the form opens, so that the form reads 10 with the
        // rest of its rows.
        db.exec(QStringLiteral("update Products set StartingQuantity=10 where ProductID=1"));
        frmSuppliers& f = showSuppliers();
        QCOMPARE(f.txtfields[14]->text(), QStringLiteral("10"));
        // For the empty row this types nothing, and the box is still empty from loading, which is
        // the case wanted.
        typeInto(f.txtfields[15], amount);
        f.Command8->click();
        // One press has to show the new quantity in three places: the strip, the grid's quantity
        // column and the stored row.
        QCOMPARE(f.txtfields[14]->text(), once);
        QCOMPARE(f.grdDataGrid->text(11), once);
        QCOMPARE(stock(db, 1).toDouble(), once.toDouble());
        // The ReStock box keeps its text: "+" again adds it again.
        QCOMPARE(f.txtfields[15]->text(), amount);
        f.Command8->click();
        QCOMPARE(f.txtfields[14]->text(), twice);
        QCOMPARE(stock(db, 1).toDouble(), twice.toDouble());
        QCOMPARE(stock(db, 2).toDouble(), 60.0); // no other product touched
        QVERIFY(env.ui.messages().isEmpty());

        // "X" of the strip empties only the ReStock box.
        f.Command9->click();
        QVERIFY(f.txtfields[15]->text().isEmpty());
        QCOMPARE(f.txtfields[14]->text(), twice);
        QCOMPARE(f.txtfields[13]->text(), QStringLiteral("1"));
    }

    void restockUsesTheGridsCurrentRow()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        // After a move the strip is empty; "+" still adds to the stock of the
        // product the grid shows as current, never to a stale quantity.
        f.cmdNext->click();
        QVERIFY(f.txtfields[14]->text().isEmpty());
        typeInto(f.txtfields[15], QStringLiteral("5"));
        f.Command8->click();
        // The "+" refilled the strip from the grid's current row before adding: product 4 had 30
        // in stock and 30 + 5 gives 35.
        QCOMPARE(f.txtfields[13]->text(), QStringLiteral("4"));
        QCOMPARE(f.txtfields[14]->text(), QStringLiteral("35"));
        QCOMPARE(stock(db, 4).toDouble(), 35.0);

        // Moving through the grid by keyboard leaves the strip behind; "+" takes the new row.
        f.grdDataGrid->setFocus();
        // Setting the current index moves the row without a click, so the strip still belongs to
        // product 4 while the grid stands on product 5.
        f.grdDataGrid->setCurrentIndex(f.grdDataGrid->model()->index(1, 3));
        QCOMPARE(f.grdDataGrid->text(0), QStringLiteral("5"));
        f.Command8->click();
        QCOMPARE(f.txtfields[13]->text(), QStringLiteral("5"));
        // Box 15 still holds the 5 typed earlier, so product 5 goes from 120 to 125. Product 4
        // staying at 35 shows that the strip's old ID was not used.
        QCOMPARE(stock(db, 5).toDouble(), 125.0);
        QCOMPARE(stock(db, 4).toDouble(), 35.0);
    }

    void restockWithoutProductsWritesNothing()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Only the name is given. The row is inserted before the form opens and is reached with
        // cmdLast, giving a supplier whose grid has no rows.
        db.insert(QStringLiteral("Suppliers"), {QStringLiteral("CompanyName")}, {QStringLiteral("Empty Shelf Co")});
        frmSuppliers& f = showSuppliers();
        f.cmdLast->click();
        QCOMPARE(company(f), QStringLiteral("Empty Shelf Co"));
        QCOMPARE(f.grdDataGrid->rows(), 0);
        typeInto(f.txtfields[15], QStringLiteral("5"));
        f.Command8->click();
        // With no current product the sum starts from nothing, so the strip shows 0 + 5. That
        // figure is display only, as the unchanged total over all products confirms.
        QCOMPARE(f.txtfields[14]->text(), QStringLiteral("5"));
        QCOMPARE(db.scalar(QStringLiteral("select sum(StartingQuantity) from Products")).toDouble(), 607.0);

        // The grid's X has nothing to delete here.
        f.Command12->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("You have nothing to delete."));
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
    }

    // ------------------------------------------------------------ grid delete

    void gridDeleteRemovesProductAndItsOrderLines()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Makes sure there is an order line to lose; otherwise the count of 0 after the delete
        // would prove nothing.
        QCOMPARE(db.count(QStringLiteral("OrderDetails"), QStringLiteral("ProductID=1")), 1);
        frmSuppliers& f = showSuppliers();
        f.grdDataGrid->selectRow(0);

        // No keeps everything.
        env.ui.answer(Answer::No);
        f.Command12->click();
        QCOMPARE(env.ui.lastMessage().text, kProductQuestion);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Delete Order"));
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::YesNo);
        QCOMPARE(env.ui.lastMessage().icon, Icon::Question);
        QCOMPARE(db.count(QStringLiteral("Products")), 10);

        // Yes deletes the highlighted product and its order lines, then the notice.
        env.ui.clear();
        f.grdDataGrid->selectRow(0);
        env.ui.answer(Answer::Yes);
        f.Command12->click();
        // The order counts: the question comes first, and the notice follows only after Yes. After
        // No the notice must be absent.
        QCOMPARE(env.ui.messages(), QStringList({kProductQuestion, kProductNotice}));
        QCOMPARE(db.count(QStringLiteral("Products"), QStringLiteral("ProductID=1")), 0);
        QCOMPARE(db.count(QStringLiteral("OrderDetails"), QStringLiteral("ProductID=1")), 0);
        QCOMPARE(db.count(QStringLiteral("Products")), 9);
        QCOMPARE(f.grdDataGrid->rows(), 2);
        // The total covers the other products' order lines: 10 must remain once the single line of
        // product 1 is gone.
        QCOMPARE(db.count(QStringLiteral("OrderDetails")), 10);
    }

    void deleteKeyAsksTheGridQuestionWhileBrowsing()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();

        // In Phone with no row highlighted: the guard's message, and the key
        // still deletes the character after the caret.
        f.grdDataGrid->clearSelection();
        f.txtfields[9]->setFocus();
        QCOMPARE(f.txtfields[9]->text(), QStringLiteral("(503) 555-0200"));
        // Position 9 lies just before the hyphen: "(503) 555" is nine characters. Delete therefore
        // removes the hyphen and leaves "(503) 5550200".
        f.txtfields[9]->setCursorPosition(9);
        QTest::keyClick(f.txtfields[9], Qt::Key_Delete);
        QCOMPARE(env.ui.messages(), QStringList{"You have nothing to delete."});
        QCOMPARE(f.txtfields[9]->text(), QStringLiteral("(503) 5550200"));
        QCOMPARE(db.count(QStringLiteral("Products")), 10);
        env.ui.clear();

        // In a text box: the question, and the key still edits the box.
        f.grdDataGrid->selectRow(0);
        f.txtfields[2]->setFocus();
        f.txtfields[2]->setCursorPosition(0);
        env.ui.answer(Answer::No);
        QTest::keyClick(f.txtfields[2], Qt::Key_Delete);
        // The key does two things here: it raises the question about the highlighted product and
        // also deletes the first character of the box. Answering No stops the product delete but
        // not the edit of the text.
        QCOMPARE(env.ui.messages(), QStringList{kProductQuestion});
        QCOMPARE(f.txtfields[2]->text(), QStringLiteral("on Park"));
        QCOMPARE(db.count(QStringLiteral("Products")), 10);

        // In the grid: one Yes deletes the highlighted row once.
        env.ui.clear();
        f.grdDataGrid->setFocus();
        f.grdDataGrid->selectRow(1);
        env.ui.answer(Answer::Yes);
        QTest::keyClick(f.grdDataGrid, Qt::Key_Delete);
        // Exactly one question and one notice are allowed. If both the grid and the form handled
        // the key, the list would be longer and a second product could be lost.
        QCOMPARE(env.ui.messages(), QStringList({kProductQuestion, kProductNotice}));
        QCOMPARE(db.count(QStringLiteral("Products")), 9);
        QCOMPARE(db.count(QStringLiteral("Products"), QStringLiteral("ProductID=2")), 0);
        // ... and No in the grid deletes nothing.
        env.ui.clear();
        f.grdDataGrid->selectRow(0);
        env.ui.answer(Answer::No);
        QTest::keyClick(f.grdDataGrid, Qt::Key_Delete);
        QCOMPARE(db.count(QStringLiteral("Products")), 9);

        // While editing the key only edits.
        env.ui.clear();
        // Edit mode switches the key's product delete off. Row 0 is still highlighted from the
        // step above, so the silence that follows is not for want of a selection.
        f.cmdEdit->click();
        f.txtfields[2]->setFocus();
        QTest::keyClick(f.txtfields[2], Qt::Key_Delete);
        f.grdDataGrid->setFocus();
        QTest::keyClick(f.grdDataGrid, Qt::Key_Delete);
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count(QStringLiteral("Products")), 9);
    }

    // ------------------------------------------------------------ suppliers

    void deletingSupplierWithProductsIsRefused()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        f.cmdNext->click();
        QCOMPARE(company(f), QStringLiteral("Northwest Tool Supply"));
        // One answer is enough for two boxes: the first asks Yes or No, while the second is a
        // refusal with just an OK button.
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        // The confirmation comes before the check for products, so even a supplier that cannot be
        // deleted is asked about first.
        QCOMPARE(env.ui.messages(), QStringList({QStringLiteral("Delete the Current Record?"), kRefusal}));
        QCOMPARE(env.ui.calls[0].title, QStringLiteral("Delete Record"));
        QCOMPARE(env.ui.calls[0].icon, Icon::Question);
        QCOMPARE(env.ui.calls[1].title, QStringLiteral("Varnholt"));
        QCOMPARE(env.ui.calls[1].buttons, Buttons::Ok);
        QCOMPARE(db.count(QStringLiteral("Suppliers"), QStringLiteral("SupplierID=2")), 1);
        QCOMPARE(db.count(QStringLiteral("Products"), QStringLiteral("SupplierID=2")), 3);
        // Cancel: browse mode, on the first supplier (no Add saved a position).
        QCOMPARE(company(f), QStringLiteral("Cascade Coffee Roasters"));
        // The mode is read from the buttons: Add shown and Update hidden means browsing.
        // isHidden() looks at the widget's own hide flag, so it does not depend on the window
        // being on screen.
        QVERIFY(!f.cmdAdd->isHidden());
        QVERIFY(f.cmdUpdate->isHidden());
    }

    void deletingSupplierWithoutProducts()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // The example data has four suppliers, so this makes five. No must leave five and Yes
        // four.
        db.insert(QStringLiteral("Suppliers"), {QStringLiteral("CompanyName")}, {QStringLiteral("Empty Shelf Co")});
        frmSuppliers& f = showSuppliers();
        f.cmdLast->click();
        env.ui.answer(Answer::No);
        f.cmdDelete->click();
        QCOMPARE(db.count(QStringLiteral("Suppliers")), 5);
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        QCOMPARE(db.count(QStringLiteral("Suppliers")), 4);
        QCOMPARE(company(f), QStringLiteral("Coastline Apparel")); // the new last supplier
    }

    void addedSupplierIsFoundByItsIdAtOnce()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        f.cmdAdd->click();
        QVERIFY(f.IsAdding);
        typeInto(f.txtfields[1], QStringLiteral("Zephyr Parts"));
        typeInto(f.txtfields[9], QStringLiteral("555-1212"));
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(!f.IsAdding);
        // The database assigns the ID, so it is looked up by name and then compared with box 0;
        // the form has to show the new ID straight after saving.
        const QString id = db.scalar(QStringLiteral("select SupplierID from Suppliers where CompanyName=?"),
                                     {QStringLiteral("Zephyr Parts")})
                               .toString();
        QCOMPARE(f.txtfields[0]->text(), id);
        // SupplierID1 is a second copy of the ID in the same row, called the twin further on.
        // Saving a new supplier has to fill it with the same value.
        QCOMPARE(db.scalar(QStringLiteral("select SupplierID1 from Suppliers where SupplierID=?"), {id}).toString(), id);

        // Leaves the new supplier first, so that finding it by ID really has to move the record.
        f.cmdFirst->click();
        env.ui.answerText(id);
        f.Command3->click();
        // Prompts for text are recorded as "input" calls and do not appear in messages(), which is
        // why the list below can still be empty. The prompt's trailing space is part of the text.
        QCOMPARE(env.ui.callsOf(QStringLiteral("input")).last().text, QStringLiteral("Enter a supplier ID "));
        QCOMPARE(company(f), QStringLiteral("Zephyr Parts"));
        QVERIFY(env.ui.messages().isEmpty());
    }

    void findWhileAddingSavesFirst()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        // A find that would leave an unsaved new supplier runs Save first.
        f.cmdAdd->click();
        // The text is queued although the save fails for want of a name. Messages then hold that
        // refusal only, the form stays in add mode and the count stays at 4.
        env.ui.answerText(QStringLiteral("Paper"));
        f.Command2->click();
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral(" You MUST enter the Company Name.")});
        QVERIFY(f.IsAdding);
        QCOMPARE(db.count(QStringLiteral("Suppliers")), 4);
        typeInto(f.txtfields[1], QStringLiteral("Quill & Co"));
        env.ui.answerText(QStringLiteral("Paper"));
        f.Command2->click();
        QVERIFY(!f.IsAdding);
        QCOMPARE(company(f), QStringLiteral("Paper Trail Stationers"));
        // The save started by the find must be as complete as one from the Update button: the
        // fifth supplier gets ID 5 and its twin is stored too.
        QCOMPARE(db.count(QStringLiteral("Suppliers"), QStringLiteral("CompanyName='Quill & Co' and SupplierID1='5'")), 1);
    }

    void finds_data()
    {
        // The number picks the button: 2 searches by company, 3 by ID and 4 by phone. An empty
        // "found" means a miss, and then "message" holds the full text expected, which ends with
        // what was typed.
        QTest::addColumn<int>("button"); // 2, 3 or 4
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // empty: not found
        QTest::addColumn<QString>("message");
        // Part of the name in lower case is enough to match.
        QTest::newRow("company, lower case") << 2 << "paper trail" << "Paper Trail Stationers" << "";
        QTest::newRow("company missing") << 2 << "Acme" << ""
                                         << "Could not find the Company. Acme";
        // The phone is compared as text, not as digits: "555-0266" is found, while the next row's
        // "5550266" is missed for lack of the hyphen.
        QTest::newRow("phone") << 4 << "555-0266" << "Coastline Apparel" << "";
        QTest::newRow("phone missing") << 4 << "5550266" << ""
                                       << "Could not find the supplier by Phone #. 5550266";
        QTest::newRow("id missing") << 3 << "9" << ""
                                    << "Could not find the supplier ID. 9";
    }

    void finds()
    {
        QFETCH(int, button);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        // Starts from supplier 2, so that a miss that wrongly jumped to the first record would be
        // noticed.
        f.cmdNext->click();
        // The queued text has to be in place before the click, because the button asks for it
        // while the click is being handled.
        env.ui.answerText(typed);
        (button == 2 ? f.Command2 : button == 3 ? f.Command3 : f.Command4)->click();
        if (found.isEmpty()) {
            QCOMPARE(env.ui.messages(), QStringList{message});
            QCOMPARE(company(f), QStringLiteral("Northwest Tool Supply"));
        } else {
            QVERIFY(env.ui.messages().isEmpty());
            QCOMPARE(company(f), found);
        }
        // Checked after hits and misses alike: the status line must agree with the record set's
        // own position, wherever the search ended.
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: %1").arg(f.adoPrimaryRS->absolutePosition()));
    }

    void saveChecksCompanyNameAndStoresTwin()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Gives supplier 3 an empty twin before the form reads it; the last part of the test
        // relies on this.
        db.exec(QStringLiteral("update Suppliers set SupplierID1=NULL where SupplierID=3"));
        frmSuppliers& f = showSuppliers();
        f.cmdAdd->click();
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral(" You MUST enter the Company Name.")});
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        QVERIFY(f.IsAdding);
        QVERIFY(!f.cmdUpdate->isHidden());
        // The check refuses an empty box but accepts a single space as a name, so this save goes
        // through and makes the fifth supplier.
        typeInto(f.txtfields[1], QStringLiteral(" "));
        f.cmdUpdate->click();
        QVERIFY(!f.IsAdding);
        QCOMPARE(db.count(QStringLiteral("Suppliers")), 5);

        // Moving off a supplier whose twin was empty stores the twin.
        f.cmdFirst->click();
        // From supplier 1, two moves lead to supplier 3. The third move is the one that leaves it
        // and so writes the twin; the ID is checked just before to be sure of the place.
        f.cmdNext->click();
        f.cmdNext->click();
        QCOMPARE(f.txtfields[0]->text(), QStringLiteral("3"));
        f.cmdNext->click();
        QCOMPARE(db.scalar(QStringLiteral("select SupplierID1 from Suppliers where SupplierID=3")).toString(),
                 QStringLiteral("3"));
    }

    // A company name emptied without Edit is not stored by Add: Save's check
    // says so, Add does not start, and the supplier keeps its stored name.
    void anEmptiedCompanyNameIsNotStoredByAdd()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        const QString stored = company(f);
        QVERIFY(!stored.isEmpty());
        typeInto(f.txtfields[1], QString());
        // typeInto with an empty text has only selected the name; Backspace then removes the
        // selection, as a user would do it.
        QTest::keyClick(f.txtfields[1], Qt::Key_Backspace);
        QCOMPARE(company(f), QString());
        f.cmdAdd->click();
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral(" You MUST enter the Company Name.")});
        QVERIFY(!f.IsAdding);
        QCOMPARE(f.txtfields[0]->text(), QStringLiteral("1"));
        // The refusal leaves the box as the user left it. The box is empty while the database
        // keeps the name, so the two are checked separately.
        QCOMPARE(company(f), QString());
        QCOMPARE(db.scalar(QStringLiteral("select CompanyName from Suppliers where SupplierID=1")).toString(), stored);
        // Counts null and empty names alike, over all suppliers, so a blank new record would be
        // caught as well as a blanked old one.
        QCOMPARE(db.count(QStringLiteral("Suppliers"), QStringLiteral("ifnull(CompanyName, '') = ''")), 0);
        // Closing is another way to leave the record, and it must not store the empty name either.
        f.cmdClose->click();
        QCOMPARE(db.scalar(QStringLiteral("select CompanyName from Suppliers where SupplierID=1")).toString(), stored);
    }

    void refusedSaveIsReportedAndKeepsEditing()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        f.cmdEdit->click();
        typeInto(f.txtfields[6], QStringLiteral("Salem"));
        // Another connection changes the row meanwhile: the optimistic write is refused.
        db.exec(QStringLiteral("update Suppliers set Fax='1' where SupplierID=1"));
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        // Only the presence of a text is required here, so the wording of the refusal may change
        // without failing this test.
        QVERIFY(!env.ui.lastMessage().text.isEmpty());
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        // After a refusal nothing may be lost: the form stays in edit mode with Update shown,
        // moving is disabled and the typed city remains, while the stored city is still the old
        // one.
        QVERIFY(f.IsEditing);
        QVERIFY(!f.cmdUpdate->isHidden());
        QVERIFY(!f.cmdFirst->isEnabled());
        QCOMPARE(f.txtfields[6]->text(), QStringLiteral("Salem"));
        QCOMPARE(db.scalar(QStringLiteral("select City from Suppliers where SupplierID=1")).toString(),
                 QStringLiteral("Portland"));
    }

    // A product typed in the grid and refused when the supplier moves is reported, and
    // the supplier stays with the typed text; stored once the conflict is resolved.
    void refusedProductEditKeepsTheSupplier()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        // At this point the new name is in the grid's row only. It is written when the row is
        // left, which leaves time for the outside change below.
        typeIntoCell(f.grdDataGrid, 0, 2, QStringLiteral("Dark Roast 1 lb"));
        // The outside change touches another column than the one typed, yet the write is refused:
        // the conflict concerns the row as it was read, not just the edited cell.
        db.exec(QStringLiteral("update Products set StartingQuantity = 5 where ProductID = 1"));
        // The pending product has to be stored before the supplier can change, so the refused
        // write also stops the move.
        f.cmdNext->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains("changed by another"), qPrintable(env.ui.lastMessage().text));
        QCOMPARE(company(f), QStringLiteral("Cascade Coffee Roasters"));
        QCOMPARE(f.grdDataGrid->model()->index(0, 2).data().toString(), QStringLiteral("Dark Roast 1 lb"));
        QCOMPARE(db.scalar(QStringLiteral("select ProductName from Products where ProductID = 1")).toString(),
                 QStringLiteral("House Blend Coffee 1 lb"));
        // Saving the supplier meets the same refusal and keeps editing.
        f.cmdEdit->click();
        typeInto(f.txtfields[6], QStringLiteral("Salem"));
        f.cmdUpdate->click();
        // The messages are not cleared in this test, so the count runs on: one from the move, a
        // second from Save. It must still be 2 at the end, when the write succeeds.
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY(f.IsEditing);
        QCOMPARE(f.grdDataGrid->model()->index(0, 2).data().toString(), QStringLiteral("Dark Roast 1 lb"));
        // Typed again over a fresh read, the product is stored with the move.
        f.cmdCancel->click();
        // Refresh reads the row again, including the quantity of 5 set from outside. The next
        // write then compares against current values and is accepted.
        f.cmdRefresh->click();
        typeIntoCell(f.grdDataGrid, 0, 2, QStringLiteral("Dark Roast 1 lb"));
        f.cmdNext->click();
        QCOMPARE(env.ui.messages().size(), 2);
        QCOMPARE(company(f), QStringLiteral("Northwest Tool Supply"));
        QCOMPARE(db.scalar(QStringLiteral("select ProductName from Products where ProductID = 1")).toString(),
                 QStringLiteral("Dark Roast 1 lb"));
    }

    // A product's row keeps the products' rule wherever the suppliers window
    // stores it: an emptied name or quantity per unit typed into the grid is
    // refused with product entry's text, once, by leaving the product, moving
    // the supplier, Save or a restock; nothing is stored and the typing stays.
    void productGridKeepsTheProductRule_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("path");
        const QString name = QStringLiteral(
            " You must enter a Product Name None or Zero (0) as applicable , but do not leave any blank fields.");
        const QString perUnit = QStringLiteral(" You must enter Quantity per unit. Enter None or Zero (0) as "
                                               "applicable , but do not leave any blank fields.");
        // Five ways of storing a row times two columns gives ten cases. Column 2 is the product
        // name and column 3 the quantity per unit, each with its own message.
        for (const char* path : {"another product", "Next supplier", "Down key", "Save", "restock"}) {
            QTest::addRow("name, %s", path) << 2 << name << path;
            QTest::addRow("quantity per unit, %s", path) << 3 << perUnit << path;
        }
    }
    void productGridKeepsTheProductRule()
    {
        QFETCH(int, column);
        QFETCH(QString, message);
        QFETCH(QString, path);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        bind::DataGrid* g = f.grdDataGrid;
        // Update is hidden while browsing, so the Save case has to enter edit mode first. The
        // changed city gives the supplier itself something to save.
        if (path == "Save") {
            f.cmdEdit->click();
            typeInto(f.txtfields[6], QStringLiteral("Salem"));
        }
        const QModelIndex cell = g->model()->index(0, column);
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        // Opening the editor moves the focus into it, so the focus widget is the cell's line edit;
        // the cast gives null if anything else has the focus.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        // The key goes to the editor, where it removes the selected text; it must not raise the
        // form's question about deleting a product.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        test::settle();
        // Closing the editor checks nothing yet. The rule is applied when the row is about to be
        // stored, which the branches below bring about in different ways.
        QVERIFY(env.ui.messages().isEmpty());
        if (path == "another product") {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
        } else if (path == "Next supplier") {
            f.cmdNext->click();
        } else if (path == "Down key") {
            QTest::keyClick(g, Qt::Key_Down);
        } else if (path == "Save") {
            f.cmdUpdate->click();
        } else {
            // A restock writes the same product row, so it would carry the emptied cell along; the
            // rule has to stop the whole write, the added 5 included.
            typeInto(f.txtfields[15], QStringLiteral("5"));
            f.Command8->click();
        }
        test::settle();
        // Exactly one message is allowed, checked after settling, so that a second attempt to
        // store the row would show up as a repeat.
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        // Nothing stored, the restock neither; the supplier and the product
        // are still current, the cell still empty as typed.
        QCOMPARE(db.count(QStringLiteral("Products"), QStringLiteral("ProductID = 1 AND ProductName = 'House Blend "
                                                                    "Coffee 1 lb' AND QuantityPerUnit = 12")),
                 1);
        // The stock must still be 120 and not 125, which matters for the restock case.
        QCOMPARE(stock(db, 1).toDouble(), 120.0);
        QCOMPARE(db.count(QStringLiteral("Products"), QStringLiteral("ProductName IS NULL OR QuantityPerUnit IS NULL")),
                 0);
        QCOMPARE(company(f), QStringLiteral("Cascade Coffee Roasters"));
        QCOMPARE(g->currentIndex().row(), 0);
        QCOMPARE(g->model()->index(0, column).data().toString(), QString());
        QCOMPARE(g->text(11), QStringLiteral("120"));
        // Only the Save case had entered edit mode, and the refusal must keep it there; the other
        // four must not have switched it on.
        QCOMPARE(f.IsEditing, path == "Save");
    }

    // A product an earlier build stored without a quantity per unit can still
    // be changed in its other cells; the rule judges what a write changes.
    void olderProductWithoutAValueTakesOtherChanges()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Puts the gap in before the form opens, so the empty value is part of the row as read and
        // not a change made in the grid.
        db.exec(QStringLiteral("update Products set QuantityPerUnit = NULL where ProductID = 1"));
        frmSuppliers& f = showSuppliers();
        typeIntoCell(f.grdDataGrid, 0, 2, QStringLiteral("Dark Roast 1 lb"));
        typeInto(f.txtfields[15], QStringLiteral("5"));
        // The restock writes the row with its new name and 120 + 5 = 125, although the quantity
        // per unit is still empty; the move after it must find nothing to refuse.
        f.Command8->click();
        f.cmdNext->click();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('\n')));
        QCOMPARE(db.scalar(QStringLiteral("select ProductName from Products where ProductID = 1")).toString(),
                 QStringLiteral("Dark Roast 1 lb"));
        QCOMPARE(stock(db, 1).toDouble(), 125.0);
    }

    void refreshShowsProductsAddedElsewhere()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        // Inserted after the form has read its rows, so the new product cannot show until
        // something reads them again.
        db.insert(QStringLiteral("Products"),
                  {QStringLiteral("ProductName"), QStringLiteral("SupplierID"), QStringLiteral("CategoryID"),
                   QStringLiteral("StartingQuantity")},
                  {QStringLiteral("Decaf 1 lb"), 1, 1, 7});
        QCOMPARE(f.grdDataGrid->rows(), 3); // the rows as read
        // Moves to supplier 2 first, because Refresh is expected to end on the first supplier
        // whatever record it started from.
        f.cmdNext->click();
        f.cmdRefresh->click();
        QCOMPARE(company(f), QStringLiteral("Cascade Coffee Roasters"));
        QCOMPARE(f.grdDataGrid->rows(), 4);
        // Refresh also refills the strip from the first product, whereas a plain move leaves it
        // empty.
        QCOMPARE(f.txtfields[13]->text(), QStringLiteral("1"));
        QCOMPARE(f.txtfields[14]->text(), QStringLiteral("120"));
        // Reading again must not lose the column's width or the money format, so both are checked
        // after the refresh.
        QCOMPARE(f.grdDataGrid->columnWidth(2), tw(3500));
        QCOMPARE(f.grdDataGrid->model()->index(0, 10).data().toString(), QStringLiteral("$8.50"));
    }

    // ------------------------------------------------------------ other windows

    void opensProductsAndHelp()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& f = showSuppliers();
        QString shown;
        // The hook receives the modal form, notes its name and unloads it, so the test does not
        // wait for a user to close the window.
        Forms::setModalHook([&](Form* w) {
            shown = w->formName();
            Forms::unload(w);
        });
        f.Cmdorder->click();
        QCOMPARE(shown, QStringLiteral("Products"));
        // The lambda holds a reference to the local string, so it must not stay installed after
        // this test returns.
        Forms::setModalHook(nullptr);

        QTest::mouseClick(f.Picture2, Qt::LeftButton);
        QVERIFY(Forms::isLoaded<Form3Help>());
        // The address is kept to compare after the second click: the same address means that the
        // open window was reused and no new one made.
        Form3Help* help = &Forms::get<Form3Help>();
        QVERIFY(help->isVisible());
        QTest::mouseClick(f.Picture2, Qt::LeftButton);
        QCOMPARE(&Forms::get<Form3Help>(), help); // one shared window
    }

    void supplierHelpWindow()
    {
        // No database is created here: the help window shows fixed text and opens without one.
        test::TestEnv env;
        Form3Help& h = Forms::show<Form3Help>();
        QCOMPARE(h.windowTitle(), QStringLiteral("Help with supplier screen."));
        QVERIFY(h.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(h.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(h.windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(h.size(), QSize(tw(4485), tw(4785)));
        QVERIFY(h.Label1->text().startsWith(QStringLiteral("Add a new supplier to the database")));
        QVERIFY(h.Label2->text().endsWith(QStringLiteral("Use the button( X)!.")));
        QVERIFY(h.Label3->text().endsWith(QStringLiteral("The Supplier ID will already be entered for you.")));
        // Each label lies on its band, top to bottom.
        QVERIFY(h.Shape1->geometry().contains(h.Label1->geometry().topLeft()));
        QVERIFY(h.Shape2->geometry().contains(h.Label2->geometry().topLeft()));
        QVERIFY(h.Shape3->geometry().contains(h.Label3->geometry().topLeft()));
        // findChildren searches all levels below the form, so a button nested in a frame would
        // count as well.
        QVERIFY(h.findChildren<QPushButton*>().isEmpty());
    }
};

// Creates a QApplication, which the widgets need, and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSuppliers)
#include "tst_suppliers.moc"
