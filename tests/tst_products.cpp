/*
 * Drives the product entry window through its own boxes and buttons and checks what it shows, what
 * it says and what reaches the Products table. A test sets up a TestEnv, then a TestDb on it,
 * opens the window through Forms, fills the boxes and clicks Update. It then compares the messages
 * recorded in env.ui with the expected texts and the table with the counts and values a save
 * should leave. The supplier is not typed: it comes from the suppliers window, so several tests
 * open or move that window first.
 */
#include "customers/Customers.h"
#include "customers/Products.h"
#include "customers/frmSuppliers.h"
#include "orders/test.h"
#include "support/ShownGrid.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QHeaderView>
#include <QtTest>

using namespace vh;
using vh::customers::frmSuppliers;
using vh::customers::Products;
using vh::ui::Answer;
using vh::ui::Buttons;
using vh::ui::Icon;

namespace {

// These texts are compared whole, so the leading blank and the missing full stop in some of them
// count. The kNum texts belong to the check for a number, the kReq texts to the check for an empty
// box.
const QString kNumCategory = QStringLiteral(" You must enter a numeric value for Category field.");
const QString kNumQuantity = QStringLiteral(" You must enter a numeric value for quantity per unit field.");
const QString kNumCost = QStringLiteral(" You must enter a numeric value for Cost Per Unit.");
const QString kNumStock = QStringLiteral(" You must enter a numeric value for Units in Stock.");
const QString kNumOnOrder = QStringLiteral(" You must enter a numeric value for Units on Order");
const QString kNumReorder = QStringLiteral(" You must enter a numeric value for Reorder-Level.");
const QString kReqCategory = QStringLiteral(
    " You must enter a category from category list. If the Category does not exist, you must create it first. ");
const QString kReqName = QStringLiteral(
    " You must enter a Product Name None or Zero (0) as applicable , but do not leave any blank fields.");
const QString kReqQuantity = QStringLiteral(
    " You must enter Quantity per unit. Enter None or Zero (0) as applicable , but do not leave any blank fields.");
const QString kReqCost = QStringLiteral(
    " You must enter Unit Price. Enter None or Zero (0) as applicable , but do not leave any blank fields.");
const QString kReqStock = QStringLiteral(" You must enter units you are placing in stock. Enter None or Zero (0) as "
                                         "applicable , but do not leave any blank fields.");
const QString kReqOnOrder = QStringLiteral(" You must enter units on order if any. Enter None or Zero (0) as "
                                           "applicable , but do not leave any blank fields.");
const QString kReqReorder = QStringLiteral(
    " You must enter reorder level. Enter None or Zero (0) as applicable , but do not leave any blank fields.");
// Seen after a successful save. A message list that equals just this text also proves that no
// warning came before it.
const QString kAdded = QStringLiteral(" Product added");

// Box numbers of the product window.
enum Box { Category = 1, Supplier = 2, Name = 3, PerUnit = 4, Cost = 5, Stock = 6, OnOrder = 7, Reorder = 8,
           // The values are indexes into txtFields, so they must follow the window's own
           // numbering. They are not contiguous: index 10 is the hidden box for the worked-out
           // stock, which the tests address by its plain number.
           Retail = 9, Wholesale = 13 };

// Activation and focus changes reach a window as events, so test::settle() runs before the caller
// types or reads a box.
void activate(QWidget* w)
{
    QApplication::setActiveWindow(w);
    test::settle();
}

// The reference is good only while the window is loaded. After cmdCancel and test::settle() Forms
// no longer has it loaded, so the tests stop using it there.
Products& showProducts()
{
    Products& p = Forms::show<Products>();
    activate(&p);
    return p;
}

// Sends real key presses, so a box's key filter takes part, unlike with fill(). An empty text
// sends no key and would leave the old content in place.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    // With everything selected the first key replaces the old text; otherwise the new text would
    // be added to it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A complete product; the map overrides single boxes.
void fill(Products& p, const QMap<int, QString>& with = {})
{
    // These defaults pass every check when a supplier is on screen. Supplier is left out because
    // that box is read-only and the window fills it. Category 2 is in the example data; a test on
    // another database must override it.
    QMap<int, QString> v{{Category, "2"}, {Name, "Hand Saw"}, {PerUnit, "12"}, {Cost, "$2.50"}, {Stock, "3"},
                         {OnOrder, "0"},  {Reorder, "5"},     {Retail, "$4.99"}, {Wholesale, "$3.75"}};
    // An override replaces the default of the same box, or adds a box the defaults lack. With
    // {{Cost, "$1,234.50"}} only the cost differs from the standard product.
    for (auto it = with.cbegin(); it != with.cend(); ++it)
        v[it.key()] = it.value();
    // setText() does not go through key events, so text that the key filter would stop, such as
    // letters in a number box, gets in. QMap runs in ascending key order, so Category is set first
    // and Wholesale last.
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        p.txtFields[it.key()]->setText(it.value());
}

// Counts the whole table. The example data has 10 products, so 10 means nothing was written and 11
// means one was added.
int products(test::TestDb& db) { return db.count(QStringLiteral("Products")); }

} // namespace

// The slots share no members: each test builds its own environment and database, so they can run
// alone or in any order. A private slot is a test to Qt Test, except one ending in _data, which
// supplies rows to the test of the same name.
class TestProducts : public QObject {
    Q_OBJECT
private slots:
    void windowStartsANewProductForTheSupplierOnScreen()
    {
        // The environment must come before the database, which takes it as an argument. Locals are
        // destroyed in reverse, so the database goes first at the end of the test.
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Without this starting point, the later check that the suppliers window is loaded would
        // not show that opening the product window loaded it.
        QVERIFY(!Forms::isLoaded<frmSuppliers>());
        Products& p = showProducts();
        QCOMPARE(p.windowTitle(), QStringLiteral("Products"));
        QVERIFY(p.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(p.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(p.IsAdding);
        // The recordset must agree with the IsAdding flag: the window already stands on a new row
        // before anything is typed.
        QCOMPARE(p.adoPrimaryRS->editState(), data::EditState::New);
        // The suppliers window was loaded hidden; its first supplier is used.
        QVERIFY(Forms::isLoaded<frmSuppliers>());
        QVERIFY(!Forms::get<frmSuppliers>().isVisible());
        QCOMPARE(p.txtFields[Supplier]->text(), QStringLiteral("1"));
        QVERIFY(p.txtFields[Supplier]->isReadOnly());
        QVERIFY(p.txtFields[Name]->text().isEmpty());
        // isHidden() asks about the box itself, whereas isVisible() would also be false if just a
        // parent were hidden.
        QVERIFY(p.txtFields[0]->isHidden());
        QVERIFY(p.txtFields[10]->isHidden());
        // Only Update and Close are to be seen.
        QCOMPARE(p.cmdUpdate->text(), QStringLiteral("&Update"));
        QCOMPARE(p.cmdCancel->text(), QStringLiteral("&Close"));
        QVERIFY(p.cmdUpdate->isVisible());
        QVERIFY(p.cmdCancel->isVisible());
        // The casts give the braced list one element type, which the range-based for needs to
        // deduce it. For these buttons it does not matter whether they or a parent are hidden, so
        // isVisible() is enough.
        for (QWidget* w : {static_cast<QWidget*>(p.cmdAdd), static_cast<QWidget*>(p.cmdEdit),
                           static_cast<QWidget*>(p.cmdDelete), static_cast<QWidget*>(p.cmdRefresh),
                           static_cast<QWidget*>(p.cmdClose), p.picStatBox})
            QVERIFY(!w->isVisible());

        // The categories to pick from.
        QCOMPARE(p.DataGrid1->rows(), 4);
        QCOMPARE(test::shownHeadings(*p.DataGrid1), (QStringList{"Category ID", "CategoryName", "Description"}));
        QVERIFY(!p.DataGrid1->isColumnShown(QStringLiteral("CategoryID1")));
        QCOMPARE(p.DataGrid1->cellIndex(1, QStringLiteral("CategoryName")).data().toString(), QStringLiteral("Hardware"));
    }

    void emptyUpdateShowsTheMessagesInOrderAndWritesNothing()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        env.ui.answer(Answer::Ok).answer(Answer::Ok); // the warning, then the question
        p.cmdUpdate->click();
        // Every required box but the supplier's is empty, yet only Category is reported. Update
        // stops at the first box that fails, so the later boxes are not mentioned.
        QCOMPARE(env.ui.messages(), QStringList({kNumCategory, kReqCategory}));
        QCOMPARE(env.ui.calls[0].buttons, Buttons::Ok);
        QCOMPARE(env.ui.calls[0].title, QStringLiteral("Varnholt"));
        QCOMPARE(env.ui.calls[1].buttons, Buttons::OkCancel);
        QCOMPARE(env.ui.calls[1].icon, Icon::Question);
        QCOMPARE(env.ui.calls[1].title, QStringLiteral("Varnholt"));
        // The table still has its 10 example rows, and the window stays on its new row so that the
        // user can go on.
        QCOMPARE(products(db), 10);
        QVERIFY(p.IsAdding);
    }

    void requiredBoxes_data()
    {
        // Column names and types must match the QFETCH lines in requiredBoxes(), which runs once
        // for each row added here.
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("expected");
        // A numeric box left empty is warned about before its required message.
        QTest::newRow("category") << int(Category) << QStringList{kNumCategory, kReqCategory};
        // Name takes any text, so it has no number warning and just the required message is
        // expected.
        QTest::newRow("name") << int(Name) << QStringList{kReqName};
        QTest::newRow("quantity per unit") << int(PerUnit) << QStringList{kNumQuantity, kReqQuantity};
        QTest::newRow("cost") << int(Cost) << QStringList{kNumCost, kReqCost};
        QTest::newRow("units in stock") << int(Stock) << QStringList{kNumStock, kReqStock};
        QTest::newRow("units on order") << int(OnOrder) << QStringList{kNumOnOrder, kReqOnOrder};
        QTest::newRow("reorder level") << int(Reorder) << QStringList{kNumReorder, kReqReorder};
    }

    void requiredBoxes()
    {
        QFETCH(int, box);
        QFETCH(QStringList, expected);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        // One box is emptied and the rest stay valid, so the messages can come from that box
        // alone. With box = Cost, for instance, the list is kNumCost, then kReqCost.
        fill(p, {{box, QString()}});
        env.ui.answer(Answer::Cancel); // the answer is not read
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), expected);
        QCOMPARE(products(db), 10);
        QVERIFY(p.IsAdding);
        // The refused product keeps what was typed. Name is the one exception, in the row where it
        // is the box that was emptied.
        QCOMPARE(p.txtFields[Name]->text(), box == Name ? QString() : QStringLiteral("Hand Saw"));
    }

    // With no supplier on screen (none saved yet) a complete product is not
    // stored: the products' rule warns of it after the required boxes.
    void aProductWithoutASupplierIsNotStored()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // This database is opened without the example data, so it needs a category of its own. The
        // product below names it as 1 in place of the default 2, which leaves the supplier as the
        // one thing missing.
        db.insert(QStringLiteral("Categories"), {QStringLiteral("CategoryName")}, {QStringLiteral("Hardware")});
        Products& p = showProducts();
        QVERIFY(p.txtFields[Supplier]->text().isEmpty());
        fill(p, {{Category, "1"}});
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(),
                 QStringList{" There is no supplier for this product. Show the supplier in the Suppliers window (save "
                             "a new supplier first), then click update again."});
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        QCOMPARE(env.ui.lastMessage().icon, Icon::Exclamation);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        QCOMPARE(products(db), 0);
        QVERIFY(p.IsAdding);
        QCOMPARE(p.txtFields[Name]->text(), QStringLiteral("Hand Saw"));
    }

    void blanksPassTheRequiredTest()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        // A single blank counts as filled in, so Name passes. Retail and Wholesale may be quite
        // empty, because neither is among the required boxes.
        fill(p, {{Name, " "}, {Retail, ""}, {Wholesale, ""}});
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{kAdded});
        QCOMPARE(products(db), 11);
    }

    void goodUpdateAddsProductAndStartsTheNext()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // The suppliers window shows its second supplier.
        frmSuppliers& s = Forms::show<frmSuppliers>();
        activate(&s);
        // The move must come before the product window opens, so that its Supplier box starts with
        // 2 and not with the first supplier.
        s.cmdNext->click();
        Products& p = showProducts();
        QCOMPARE(p.txtFields[Supplier]->text(), QStringLiteral("2"));
        typeInto(p.txtFields[Category], QStringLiteral("2"));
        typeInto(p.txtFields[Name], QStringLiteral("Hand Saw"));
        typeInto(p.txtFields[PerUnit], QStringLiteral("12"));
        typeInto(p.txtFields[Cost], QStringLiteral("$2.50"));
        typeInto(p.txtFields[Stock], QStringLiteral("3"));
        typeInto(p.txtFields[OnOrder], QStringLiteral("0"));
        typeInto(p.txtFields[Reorder], QStringLiteral("5"));
        typeInto(p.txtFields[Retail], QStringLiteral("$4.99"));
        // No click after typing: the stock is still worked out.
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{kAdded});
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        QCOMPARE(products(db), 11);
        // Appended straight after "where ", so the blank at the end of each query text is needed.
        const QString where = QStringLiteral("ProductName='Hand Saw'");
        // Exactly one match makes sure that the single values read below come from the new row.
        QCOMPARE(db.count(QStringLiteral("Products"), where), 1);
        // Written in the one insert: nothing else is pending after it.
        QCOMPARE(db.scalar(QStringLiteral("select StartingQuantity from Products where ") + where).toDouble(), 36.0);
        QCOMPARE(db.scalar(QStringLiteral("select SupplierID from Products where ") + where).toInt(), 2);
        QCOMPARE(db.scalar(QStringLiteral("select CategoryID from Products where ") + where).toInt(), 2);
        // The price is stored as a whole number of ten-thousandths: $2.50 gives 2.50 * 10000 =
        // 25000.
        QCOMPARE(db.scalar(QStringLiteral("select UnitPrice from Products where ") + where).toLongLong(), 25000);
        // The database gave the text key with the row.
        QCOMPARE(db.scalar(QStringLiteral("select ProductID1 from Products where ") + where).toString(),
                 db.scalar(QStringLiteral("select ProductID from Products where ") + where).toString());
        // The Wholesale box was never typed in, and an empty box is stored as null rather than as
        // zero.
        QVERIFY(db.scalar(QStringLiteral("select WholesalePrice from Products where ") + where).isNull());
        QCOMPARE(p.adoPrimaryRS->pendingCount(), 1); // only the next new row

        // A fresh empty row for the same supplier.
        QVERIFY(p.IsAdding);
        // A save leads directly into the next new row, so several products can be entered without
        // reopening the window.
        QCOMPARE(p.adoPrimaryRS->editState(), data::EditState::New);
        QVERIFY(p.txtFields[Name]->text().isEmpty());
        QVERIFY(p.txtFields[PerUnit]->text().isEmpty());
        QCOMPARE(p.txtFields[Supplier]->text(), QStringLiteral("2"));

        // Closing drops the empty row.
        p.cmdCancel->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<Products>());
        QCOMPARE(products(db), 11);
    }

    void clickInABoxWorksOutTheStock()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        typeInto(p.txtFields[PerUnit], QStringLiteral("12"));
        typeInto(p.txtFields[Stock], QStringLiteral("3"));
        // The click in another box is what sets off the calculation here, as Update is not
        // pressed. Quantity per unit times units in stock, 12 * 3, puts 36 in the hidden box 10.
        QTest::mouseClick(p.txtFields[Name], Qt::LeftButton);
        QCOMPARE(p.txtFields[10]->text(), QStringLiteral("36"));
    }

    void categoryThatDoesNotExistIsRefused()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        // 99 is a number and the box is not empty, so the window's own checks let it pass. The
        // refusal comes when the row is saved, which is why there is one message and no
        // kNumCategory.
        fill(p, {{Category, "99"}});
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        // The cause: the category the product names is not there.
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("The record cannot be saved because it refers to a record "
                                                           "that does not exist in a related table."));
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        QCOMPARE(products(db), 10);
        // Still adding, with the typed text: correct it and update again.
        QVERIFY(p.IsAdding);
        QCOMPARE(p.txtFields[Name]->text(), QStringLiteral("Hand Saw"));
        // Drops the refusal, so that the next comparison sees just the messages of the second
        // attempt.
        env.ui.clear();
        // Only the category is corrected. The other boxes still hold the refused product, and the
        // same new row is saved, so the count goes from 10 to 11.
        p.txtFields[Category]->setText(QStringLiteral("3"));
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{kAdded});
        QCOMPARE(products(db), 11);
        QCOMPARE(db.scalar(QStringLiteral("select CategoryID from Products where ProductName='Hand Saw'")).toInt(), 3);
    }

    void lettersInANumberBoxAreWarnedTwiceThenRefused()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        fill(p, {{PerUnit, "abc"}}); // pasted: the key filter does not see it
        p.cmdUpdate->click();
        const QStringList m = env.ui.messages();
        // The window warns but does not stop at the number check, because the box is not empty.
        // The third message is the refusal to store the text, and it names the field and the
        // value.
        QCOMPARE(m.size(), 3);
        QCOMPARE(m[0], kNumQuantity);
        QCOMPARE(m[1], kNumQuantity);
        QCOMPARE(m[2], QStringLiteral("The value \"abc\" cannot be stored in the field 'QuantityPerUnit': it takes "
                                      "a number."));
        QCOMPARE(products(db), 10);
        QVERIFY(p.IsAdding);
    }

    void costWithDollarSignPassesAndNumberBoxesFilterKeys()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        // The filter drops the x and keeps both digits, leaving 12. fill() puts Category back to 2
        // before the update.
        typeInto(p.txtFields[Category], QStringLiteral("1x2"));
        QCOMPARE(p.txtFields[Category]->text(), QStringLiteral("12"));
        // The cost box lets the dollar sign, the comma and the point through, where a plain number
        // box takes digits and drops letters.
        typeInto(p.txtFields[Cost], QStringLiteral("$1,234.50"));
        QCOMPARE(p.txtFields[Cost]->text(), QStringLiteral("$1,234.50"));
        // Completes the other boxes. Cost has to be given again, or the default $2.50 would
        // overwrite the typed amount.
        fill(p, {{Cost, "$1,234.50"}});
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{kAdded});
        // The dollar sign and the comma do not reach the stored value: 1234.50 * 10000 = 12345000.
        QCOMPARE(db.scalar(QStringLiteral("select UnitPrice from Products where ProductName='Hand Saw'")).toLongLong(),
                 12345000LL);
    }

    void activatingAgainKeepsTheHalfTypedProduct()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Opened before the product window so that the test holds a reference to it and can move
        // it to another supplier later.
        frmSuppliers& s = Forms::show<frmSuppliers>();
        Products& p = showProducts();
        typeInto(p.txtFields[Name], QStringLiteral("Half typed"));
        typeInto(p.txtFields[PerUnit], QStringLiteral("4"));
        // Away to the suppliers window, another supplier, and back.
        activate(&s);
        s.cmdNext->click();
        activate(&p);
        QCOMPARE(products(db), 10);
        // The count alone might hide a row swapped for another, so the name is looked up as well:
        // leaving the window must not save the half-typed product.
        QCOMPARE(db.count(QStringLiteral("Products"), QStringLiteral("ProductName='Half typed'")), 0);
        QCOMPARE(p.txtFields[Name]->text(), QStringLiteral("Half typed"));
        QCOMPARE(p.txtFields[PerUnit]->text(), QStringLiteral("4"));
        // One pending row means that coming back kept the row being entered and did not start a
        // second one beside it.
        QCOMPARE(p.adoPrimaryRS->pendingCount(), 1);
        QCOMPARE(p.txtFields[Supplier]->text(), QStringLiteral("2")); // the supplier now on screen
    }

    void updateWithoutSupplierIsRefused()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& s = Forms::show<frmSuppliers>();
        activate(&s);
        // The example data does have suppliers, but the one on screen is unsaved. The Supplier box
        // must then stay empty and not fall back to some supplier in the table.
        s.cmdAdd->click(); // a supplier being added has no key yet
        Products& p = showProducts();
        QVERIFY(p.txtFields[Supplier]->text().isEmpty());
        // fill() does not touch the Supplier box, so the product is complete except for its
        // supplier.
        fill(p);
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY(env.ui.lastMessage().text.contains(QStringLiteral("no supplier")));
        QCOMPARE(products(db), 10);
        QVERIFY(p.IsAdding);
        QCOMPARE(p.txtFields[Name]->text(), QStringLiteral("Hand Saw"));
    }

    void closeAfterTypingLeavesTableUnchanged()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        // A complete product would be saved by Update, so the unchanged count below shows that
        // closing does not save on its own.
        fill(p);
        p.cmdCancel->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<Products>());
        QCOMPARE(products(db), 10);
        // The typed product is dropped without a question or a warning.
        QVERIFY(env.ui.messages().isEmpty());
    }

    void hint()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        // The hint offers OK and Cancel, so a reply is queued before the click that brings it up.
        env.ui.answer(Answer::Cancel);
        QTest::mouseClick(p.Picture1, Qt::LeftButton);
        QCOMPARE(env.ui.lastMessage().text,
                 QStringLiteral("Find the CategoryID # on the grid and enter here. If you enter a non existing "
                                "category you will not be allowed to save."));
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::OkCancel);
        QCOMPARE(env.ui.lastMessage().icon, Icon::Question);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
    }

    void addedProductShowsInSuppliersGridAfterRefresh()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmSuppliers& s = Forms::show<frmSuppliers>();
        activate(&s);
        // Cmdorder opens the product window as a modal one, so the test cannot drive it from the
        // lines after the click. The hook does the work while the window is open, and so must be
        // set before the click.
        Forms::setModalHook([&](Form* w) {
            // The hook gets a plain Form pointer and the cast does not check it. It holds because
            // the window that Cmdorder opens is the product window.
            auto* p = static_cast<Products*>(w);
            activate(p);
            fill(*p);
            p->cmdUpdate->click();
            // Update leaves the window open on the next new row, so it has to be closed here to
            // end the modal call.
            p->cmdCancel->click();
        });
        s.Cmdorder->click();
        // The hook is set on Forms itself and not on a window, so it is taken off before anything
        // else is shown.
        Forms::setModalHook(nullptr);
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{kAdded});
        QCOMPARE(db.count(QStringLiteral("Products"), QStringLiteral("SupplierID=1")), 4);
        // The table has 4 products for supplier 1 but the grid still shows the 3 it had read. It
        // takes the refresh below to bring in the new one.
        QCOMPARE(s.grdDataGrid->rows(), 3);
        s.cmdRefresh->click();
        QCOMPARE(s.grdDataGrid->rows(), 4);
    }

    // A product saved a moment ago is found by its number in order entry's
    // picker, before any window has shown it.
    void aProductSavedAMomentAgoIsFoundByItsId()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Products& p = showProducts();
        // Both products go through the same open window: after each save it starts a new row, and
        // fill() sets all its boxes again.
        for (const char* name : {"Hand Saw", "Chisel"}) {
            fill(p, {{Name, QString::fromLatin1(name)}});
            p.cmdUpdate->click();
        }
        QCOMPARE(env.ui.messages(), (QStringList{kAdded, kAdded}));
        // The number of the first of the two is looked for, so finding just the latest product
        // would not pass.
        const QString saw = db.scalar("select ProductID from Products where ProductName = 'Hand Saw'").toString();
        p.cmdCancel->click();
        test::settle();
        // The picker over an order of the customer the Customers window shows first.
        const QVariant first = db.scalar("select CustomerID from Customers order by CompanyName collate nocase");
        // The customer needs an order, or the grid in the Customers window would have no row to
        // open the picker from.
        db.insert("Orders", {"CustomerID", "ShipName"}, {first, "counter"});
        auto& customers = Forms::show<customers::Customers>();
        test::settle();
        // With no rows, index(0, 4) would be invalid and no order would be current when the button
        // is clicked.
        QVERIFY(customers.grdDataGrid->model()->rowCount() > 0);
        customers.grdDataGrid->setCurrentIndex(customers.grdDataGrid->model()->index(0, 4));
        customers.Command2->click();
        test::settle();
        QVERIFY(Forms::isLoaded<orders::test>());
        orders::test& picker = Forms::get<orders::test>();
        picker.Command2->click();
        picker.Text1->setText(saw);
        picker.OKButton->click();
        // These are still the two messages from the saves, so the picker found the number without
        // a complaint.
        QCOMPARE(env.ui.messages().size(), 2);
        QCOMPARE(picker.txtfields[5]->text(), saw);
        // The text key in the table equals the product number too, as the search by number
        // expects.
        QCOMPARE(db.scalar("select ProductID1 from Products where ProductName = 'Hand Saw'").toString(), saw);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots. The moc output
// is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestProducts)
#include "tst_products.moc"
