// The categories window, the category view and the all-products view, driven
// as a person would over the example data.
#include "customers/Form5.h"
#include "customers/Form9.h"
#include "customers/frmCategories.h"
#include "support/ShownGrid.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QHeaderView>
#include <QtTest>

using namespace vh;
using customers::Form5;
using customers::Form9;
using customers::frmCategories;
using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// Drives three windows (frmCategories, Form5 and Form9) with simulated clicks and keys, then
// compares their controls with the database and with the messages and questions recorded in
// env.ui. Each test builds its own TestEnv and TestDb first and shows the window after that, so
// nothing stored by one test reaches the next. Rows a window has to show at once are inserted
// before it is shown; rows inserted or changed later stand for another user's work and appear only
// after the window reads again. The helpers find grid rows by the text they show, and the tests
// often check the same fact twice, in the window and in the table.
const QString kInUse = QStringLiteral(
    "You cannot delete the Category if you have products using this category.\r"
    " Delete the products first. Then delete category.");

// Makes the window active as well as shown, because Qt gives keyboard focus only inside an active
// window and the tests type into boxes and press keys in the grid.
frmCategories& showCategories()
{
    frmCategories& f = Forms::show<frmCategories>();
    QApplication::setActiveWindow(&f);
    return f;
}

void clickRow(bind::DataGrid* g, int row, const QString& column)
{
    // visualRect() answers in viewport coordinates, so the click has to go to the viewport and not
    // to the grid itself. Nothing scrolls here: the row and column must already be in view.
    const QRect r = g->visualRect(g->cellIndex(row, column));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    // With the old text selected, the first key replaces it. An empty text sends no key at all and
    // would leave the old value standing.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The grid's texts of one column, top to bottom: the column shown at that
// place, or the named one.
QStringList column(bind::DataGrid* g, int col)
{
    QStringList out;
    // One entry is added per row, even for an empty cell, so a position in the list is also the
    // grid row. Callers rely on this when they pass an indexOf() result to clickRow().
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << g->model()->index(r, col).data().toString();
    return out;
}
// Finds the cells by field name through cellIndex(), for callers that should not depend on where
// the column stands.
QStringList column(bind::DataGrid* g, const QString& name)
{
    QStringList out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << g->cellIndex(r, name).data().toString();
    return out;
}
const QString kName = QStringLiteral("CategoryName");

// Moves the category window to the category with this name (by its grid).
void selectCategory(frmCategories& f, const QString& name)
{
    // The match is on the whole text and the first one wins, so a test needs distinct category
    // names. A name that is not there gives -1.
    const int row = column(f.DataGrid1, kName).indexOf(name);
    // A failed check returns from this helper only. The test is marked as failed, but the calling
    // slot carries on with its next line.
    QVERIFY2(row >= 0, qPrintable(name));
    clickRow(f.DataGrid1, row, kName);
    QCOMPARE(f.txtFields[1]->text(), name);
}

// Picks an entry of Form5's drop-down list, as a choice from the list does.
void pick(Form5& f, const QString& name)
{
    // findText() matches exactly by default, spaces included, so the padded "  Garden  " must be
    // passed with its blanks.
    const int at = f.DataCombo1->findText(name);
    QVERIFY2(at >= 0, qPrintable(name));
    f.DataCombo1->setCurrentIndex(at);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user. It is emitted by hand, after the index is set, so that a handler reading the
    // current entry finds the new one.
    emit f.DataCombo1->activated(at);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row with fresh local objects.
class TestCategories : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ frmCategories

    void categoriesWindowShowsRecordAndGrid()
    {
        test::TestEnv env;
        // The database is built from env, so env must be declared first; it is then also destroyed
        // last.
        test::TestDb db(env, test::TestDb::ExampleData);
        frmCategories& f = showCategories();
        QCOMPARE(f.windowTitle(), QStringLiteral("Categories"));
        QCOMPARE(f.lblLabels[0]->text(), QStringLiteral("CategoryID:"));
        QCOMPARE(f.lblLabels[1]->text(), QStringLiteral("CategoryName:"));
        QCOMPARE(f.lblLabels[2]->text(), QStringLiteral("Description:"));
        QVERIFY(f.txtFields[0]->isReadOnly());
        QCOMPARE(f.txtFields[0]->text(), QStringLiteral("1"));
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Beverages"));
        QCOMPARE(f.txtFields[2]->text(), QStringLiteral("Coffee, tea and drinks"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.Command3->text(), QStringLiteral("View all Products in each category"));

        // The grid: every category, showing only "ID" and "CategoryName".
        bind::DataGrid* g = f.DataGrid1;
        QCOMPARE(g->model()->rowCount(), db.count("Categories"));
        QCOMPARE(test::shownHeadings(*g), (QStringList{"ID", "CategoryName"}));
        QVERIFY(!g->isColumnShown(QStringLiteral("CategoryID1")) && !g->isColumnShown(QStringLiteral("Description")));

        // A click on a grid row makes that category current; the boxes follow.
        clickRow(g, 2, kName);
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Stationery"));
        // Grid rows count from 0 and the status from 1: the click on row 2 shows the third
        // category as "Record: 3".
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 3"));
        // The move buttons move the grid along.
        f.cmdNext->click();
        QCOMPARE(g->currentIndex().row(), 3);
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Apparel"));
        // A mapped key pressed in the grid moves once, not twice.
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Up);
        // From row 3, one step up is row 2, Stationery. If both the grid and the window handled
        // the key, the move would end on row 1, Hardware.
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Stationery"));
        QCOMPARE(g->currentIndex().row(), 2);
        // The grid's columns stay hidden when its rows are read again.
        f.cmdRefresh->click();
        QCOMPARE(test::shownHeadings(*g), (QStringList{"ID", "CategoryName"}));
        QVERIFY(!g->isColumnShown(QStringLiteral("CategoryID1")) && !g->isColumnShown(QStringLiteral("Description")));
        // Refresh also returns to the first record; the window stood on Stationery before it.
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Beverages"));
        QVERIFY(env.ui.calls.isEmpty());
    }

    void deleteCategory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Answer>("answer");
        // "kept" says whether the row is still in the table, "refused" whether a second message
        // follows the question. They differ for the answer No, where the row stays but nothing is
        // refused.
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("used by products") << "Hardware" << Answer::Yes << true << true << "Beverages";
        // The test appends Garden and Toys, in that order, to the example categories. Deleting
        // Garden therefore brings up its successor Toys, while deleting Toys, the last one, falls
        // back to Garden.
        QTest::newRow("unused") << "Garden" << Answer::Yes << false << false << "Toys";
        QTest::newRow("unused, answer No") << "Garden" << Answer::No << true << false << "Garden";
        QTest::newRow("unused, the last one") << "Toys" << Answer::Yes << false << false << "Garden";
    }

    void deleteCategory()
    {
        QFETCH(QString, name);
        QFETCH(Answer, answer);
        QFETCH(bool, kept);
        QFETCH(bool, refused);
        QFETCH(QString, shownAfter);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // No product uses these two categories, so they can be deleted, unlike Hardware. They are
        // inserted before the window opens so that its first read finds them.
        db.insert("Categories", {"CategoryName", "Description"}, {"Garden", "Seeds and tools"});
        db.insert("Categories", {"CategoryName", "Description"}, {"Toys", ""});
        frmCategories& f = showCategories();
        selectCategory(f, name);
        // Stored meanwhile by someone else: seen once the window reads again.
        db.exec("UPDATE Categories SET Description = 'Drinks' WHERE CategoryName = 'Beverages'");

        // The answer must be set before the click, since click() returns only after the handler
        // has asked its question.
        env.ui.answer(answer);
        f.cmdDelete->click();

        // value(0) gives a default UiCall if nothing was asked, so the comparisons below fail
        // cleanly instead of reading past the end of an empty list.
        const test::UiCall q = env.ui.calls.value(0);
        QCOMPARE(q.text, QStringLiteral("Delete the Current Record"));
        QCOMPARE(q.title, QStringLiteral("Delete Record"));
        QCOMPARE(q.icon, Icon::Question);
        QCOMPARE(q.buttons, Buttons::YesNo);
        QCOMPARE(db.count("Categories", "CategoryName = ?", {name}), kept ? 1 : 0);
        if (refused) {
            // Two calls: the question, then the refusal. A delete that succeeds or is answered No
            // leaves the question alone.
            QCOMPARE(env.ui.calls.size(), 2);
            const test::UiCall m = env.ui.lastMessage();
            QCOMPARE(m.text, kInUse);
            QCOMPARE(m.title, QStringLiteral("Varnholt"));
            QCOMPARE(m.buttons, Buttons::Ok);
            QCOMPARE(m.icon, Icon::None);
            // The window shows the categories as stored, from the first one.
            QCOMPARE(f.txtFields[2]->text(), QStringLiteral("Drinks"));
        } else {
            QCOMPARE(env.ui.calls.size(), 1);
        }
        QCOMPARE(f.txtFields[1]->text(), shownAfter);
        QCOMPARE(f.DataGrid1->model()->rowCount(), db.count("Categories"));
        // The grid's highlighted row and the recordset's position must still agree after rows have
        // gone or been read again.
        QCOMPARE(f.DataGrid1->currentIndex().row(), f.adoPrimaryRS->currentIndex());
        QVERIFY(!f.IsAdding && !f.IsEditing);
        // isHidden() reports the button's own show or hide state, whether or not its window is
        // visible at the moment.
        QVERIFY(!f.cmdAdd->isHidden() && f.cmdUpdate->isHidden());
    }

    void deleteOnlyAndNoCategory()
    {
        test::TestEnv env;
        // Without ExampleData the table holds just the row inserted next, so a single delete
        // empties it.
        test::TestDb db(env);
        db.insert("Categories", {"CategoryName"}, {"Only"});
        frmCategories& f = showCategories();
        // Deleting the only category is no failure: nothing more is said.
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        QCOMPARE(db.count("Categories"), 0);
        // The one message counted is the delete question itself.
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(f.txtFields[1]->text(), QString());
        // With no category shown, Delete after Yes has nothing to delete.
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        // The in-use text also appears for a Delete with no current category.
        QCOMPARE(env.ui.lastMessage().text, kInUse);
        QCOMPARE(f.DataGrid1->model()->rowCount(), 0);
    }

    void addSaveAndCancel()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmCategories& f = showCategories();
        selectCategory(f, "Hardware");

        // Add, then Cancel: back to the category shown before Add, rows re-read.
        f.cmdAdd->click();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Add record"));
        typeInto(f.txtFields[1], "Dropped");
        db.insert("Categories", {"CategoryName"}, {"Stored elsewhere"});
        f.cmdCancel->click();
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Hardware"));
        // Five rows are the four example categories plus "Stored elsewhere". That one was inserted
        // after Add was pressed, so its presence shows that Cancel read the table again.
        QCOMPARE(f.DataGrid1->model()->rowCount(), 5);
        QCOMPARE(db.count("Categories", "CategoryName = 'Dropped'"), 0);
        // Edit, then Cancel: to the category of the last Add, found again
        // among the re-read rows.
        selectCategory(f, "Apparel");
        f.cmdEdit->click();
        typeInto(f.txtFields[1], "Dropped too");
        f.cmdCancel->click();
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Hardware"));
        QCOMPARE(db.count("Categories", "CategoryName = 'Apparel'"), 1);

        // A category with an empty name and description can be saved.
        f.cmdAdd->click();
        f.cmdUpdate->click();
        QVERIFY(!f.IsAdding);
        // Four example categories, the one stored elsewhere and the new one make 6.
        QCOMPARE(db.count("Categories"), 6);
        const QString key = f.txtFields[0]->text();
        QVERIFY(!key.isEmpty());
        // Empty boxes are stored as NULL, not as empty strings, so the check has to use IS NULL.
        // The row is found by the key the window shows after Save.
        QCOMPARE(db.count("Categories", "CategoryID = ? AND CategoryName IS NULL AND CategoryID1 IS NULL", {key}), 1);
        QCOMPARE(f.DataGrid1->model()->rowCount(), 6);
        QVERIFY(env.ui.calls.isEmpty());
    }

    // While a category is edited or added the grid still makes another one
    // current, by a click or its keys, and the boxes follow; the move writes
    // nothing: what was typed stays pending in its row until Save stores it
    // or Cancel drops it.
    void gridMovesWhileEditingOrAdding_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("save");
        QTest::newRow("edit, Save") << false << true;
        QTest::newRow("edit, Cancel") << false << false;
        QTest::newRow("add, Save") << true << true;
        QTest::newRow("add, Cancel") << true << false;
    }
    void gridMovesWhileEditingOrAdding()
    {
        QFETCH(bool, adding);
        QFETCH(bool, save);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmCategories& f = showCategories();
        selectCategory(f, "Hardware");
        if (adding)
            f.cmdAdd->click();
        else
            f.cmdEdit->click();
        typeInto(f.txtFields[1], "Tools");
        // Looked up after Add or Edit was pressed, so the row number fits the grid as it stands
        // now.
        const int apparel = column(f.DataGrid1, kName).indexOf("Apparel");
        clickRow(f.DataGrid1, apparel, kName);
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("Apparel"));
        QCOMPARE(f.adoPrimaryRS->currentIndex(), apparel);
        QCOMPARE(f.IsAdding, adding);
        QCOMPARE(f.IsEditing, !adding);
        f.DataGrid1->setFocus();
        QTest::keyClick(f.DataGrid1, Qt::Key_Up);
        QCOMPARE(f.adoPrimaryRS->currentIndex(), apparel - 1);
        QCOMPARE(f.txtFields[1]->text(), column(f.DataGrid1, kName).at(apparel - 1));
        QCOMPARE(db.count("Categories", "CategoryName = 'Tools'"), 0);
        // Still four rows, even while adding: moving off the new record has not inserted it.
        QCOMPARE(db.count("Categories"), 4);
        (save ? f.cmdUpdate : f.cmdCancel)->click();
        QVERIFY(!f.IsAdding && !f.IsEditing);
        QVERIFY(env.ui.calls.isEmpty());
        QCOMPARE(db.count("Categories", "CategoryName = 'Tools'"), save ? 1 : 0);
        // The condition groups as (save && !adding) ? 0 : 1. Only a saved edit renames Hardware to
        // Tools; a saved add leaves Hardware alone and raises the count below from 4 to 5.
        QCOMPARE(db.count("Categories", "CategoryName = 'Hardware'"), save && !adding ? 0 : 1);
        QCOMPARE(db.count("Categories"), save && adding ? 5 : 4);
    }

    void refusedSaveShowsTheDescription()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmCategories& f = showCategories();
        f.cmdAdd->click();
        typeInto(f.txtFields[1], QString(300, QLatin1Char('x')));
        f.cmdUpdate->click();
        const test::UiCall m = env.ui.lastMessage();
        QVERIFY(!m.text.isEmpty());
        // The exact wording is left open. It must only be a real message, and not the one that
        // starts with "You must have something".
        QVERIFY2(!m.text.startsWith("You must have something"), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("Varnholt"));
        QCOMPARE(m.icon, Icon::None);
        // Still adding, with what was typed.
        QVERIFY(f.IsAdding);
        QCOMPARE(f.txtFields[1]->text().size(), 300);
        QCOMPARE(db.count("Categories"), 4);
        // Typing replaces the 300 characters, and Save is pressed without a second Add: the
        // refused record is still pending and can be corrected in place.
        typeInto(f.txtFields[1], "Garden");
        f.cmdUpdate->click();
        QVERIFY(!f.IsAdding);
        QCOMPARE(db.count("Categories", "CategoryName = 'Garden'"), 1);
    }

    void command3ShowsTheCategoryViewModal()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmCategories& f = showCategories();
        QString shown;
        bool modal = false;
        // The hook runs during the click on Command3, so the form's name and modality are copied
        // out there and compared once the click has returned.
        Forms::setModalHook([&](Form* w) {
            shown = w->formName();
            modal = w->isModal();
        });
        f.Command3->click();
        QCOMPARE(shown, QStringLiteral("Form5"));
        QVERIFY(modal);
    }

    // ------------------------------------------------------------ Form5

    void categoryViewShowsTheProductsOfTheChosenCategory()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // The product belongs to category 2, Hardware, and gets ProductID 11. Its prices are
        // written in three different styles to show that the grid formats them alike: "$1234.5"
        // appears as $1,234.50 and "0.5" as $0.50.
        db.insert("Products", {"ProductName", "SupplierID", "CategoryID", "UnitPrice", "SalesPrice", "WholesalePrice"},
                  {"Shop Vacuum", 2, 2, "$1234.5", "$2,000", "0.5"});
        db.insert("Categories", {"CategoryName"}, {"  Garden  "});
        // Joins every key and name into one text, such as "1Beverages;2Hardware", to compare at
        // the end. The blanks around Garden are part of it, so storing the trimmed name would show
        // up.
        const QByteArray before = db.scalar("SELECT group_concat(CategoryID || CategoryName, ';') FROM Categories")
                                      .toString()
                                      .toUtf8();
        Form5& f = Forms::show<Form5>();
        QCOMPARE(f.windowTitle(), QStringLiteral("View Categories"));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.DataCombo1->count(), 5);
        QCOMPARE(f.DataCombo1->itemText(1), QStringLiteral("Hardware"));
        QVERIFY(f.Text1->text().isEmpty());
        // Before any choice: the first category's products.
        QCOMPARE(column(f.DataGrid1, 1), (QStringList{"1", "2", "3"}));
        // The order here fixes the column numbers used below: 1 is ProductID, 2 the category, 4 to
        // 6 the prices. Column 3, headed "Description", shows the product's name.
        const QStringList headings{"Supplier ID", "ProductID",          "Category ID",    "Description",
                                   "Unit Price",  "Retail Sales Price", "Wholesale Price"};
        QCOMPARE(f.DataGrid1->model()->columnCount(), headings.size());
        for (int c = 0; c < headings.size(); ++c)
            QCOMPARE(f.DataGrid1->model()->headerData(c, Qt::Horizontal).toString(), headings[c]);

        pick(f, "Hardware");
        QCOMPARE(f.Text1->text(), QStringLiteral("Hardware"));
        QCOMPARE(column(f.DataGrid1, 1), (QStringList{"4", "5", "6", "11"}));
        QCOMPARE(column(f.DataGrid1, 2), (QStringList{"2", "2", "2", "2"}));
        QCOMPARE(column(f.DataGrid1, 3).last(), QStringLiteral("Shop Vacuum"));
        QCOMPARE(column(f.DataGrid1, 4).last(), QStringLiteral("$1,234.50"));
        QCOMPARE(column(f.DataGrid1, 5).last(), QStringLiteral("$2,000.00"));
        QCOMPARE(column(f.DataGrid1, 6).last(), QStringLiteral("$0.50"));
        QCOMPARE(column(f.DataGrid1, 5).first(), QStringLiteral("$19.99"));

        // A category without products empties the grid; its name is trimmed.
        pick(f, "  Garden  ");
        QCOMPARE(f.Text1->text(), QStringLiteral("Garden"));
        QCOMPARE(f.DataGrid1->model()->rowCount(), 0);
        // A choice after the empty category must fill the grid again.
        pick(f, "Apparel");
        QCOMPARE(column(f.DataGrid1, 1), (QStringList{"9", "10"}));

        // Choosing writes nothing.
        QCOMPARE(db.scalar("SELECT group_concat(CategoryID || CategoryName, ';') FROM Categories").toString().toUtf8(),
                 before);
        QVERIFY(!f.DataGrid1->allowUpdate());
        QVERIFY(env.ui.calls.isEmpty());
    }

    // ------------------------------------------------------------ Form9

    void allProductsByStoreOrderOfSupplier()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Supplier 1 and no WholesalePrice: the row sorts among the first supplier's products and
        // leaves one price cell empty.
        db.insert("Products", {"ProductName", "SupplierID", "CategoryID", "UnitPrice", "SalesPrice"},
                  {"Decaf Blend", 1, 1, "$5", "$9.5"});
        Form9& f = Forms::show<Form9>();
        QCOMPARE(f.windowTitle(), QStringLiteral("All Products in Database"));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        bind::DataGrid* g = f.DataGrid1;
        const QStringList headings{"Supplier ID", "ProductID",     "Category ID",    "Description",
                                   "Cost",        "R Sales Price", "Wholesale Price"};
        QCOMPARE(g->model()->columnCount(), headings.size());
        for (int c = 0; c < headings.size(); ++c)
            QCOMPARE(g->model()->headerData(c, Qt::Horizontal).toString(), headings[c]);
        // Every product, those of the lowest supplier first.
        QCOMPARE(g->model()->rowCount(), db.count("Products"));
        const QStringList suppliers = column(g, 0);
        // Comparing neighbours is enough to prove the whole order. The values are compared as
        // numbers, because as text "10" would come before "2".
        for (int r = 1; r < suppliers.size(); ++r)
            QVERIFY(suppliers[r - 1].toInt() <= suppliers[r].toInt());
        // Product 11 in fourth place shows that the supplier decides the order; sorted by
        // ProductID alone, product 4 would stand there.
        QCOMPARE(column(g, 1).mid(0, 4), (QStringList{"1", "2", "3", "11"}));
        QCOMPARE(column(g, 4).at(3), QStringLiteral("$5.00"));
        QCOMPARE(column(g, 5).at(3), QStringLiteral("$9.50"));
        QCOMPARE(column(g, 6).at(3), QString()); // no wholesale price
        // The grid fills the window after every resize.
        for (const QSize s : {QSize(900, 500), QSize(400, 250)}) {
            f.resize(s);
            // Checked straight after resize(), with no event loop in between, so the grid has to
            // follow within the resize itself. Both a larger and a smaller size are tried.
            QCOMPARE(g->geometry(), f.rect());
        }
        QVERIFY(env.ui.calls.isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCategories)
#include "tst_categories.moc"
