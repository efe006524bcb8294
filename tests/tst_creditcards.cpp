/*
 * Drives the credit card window with simulated clicks and keys, then checks the result on both
 * sides: in the grid, boxes and record label, and in the Customers table read back by SQL. Tests
 * set up their own TestEnv first, a TestDb on top of it where a database is wanted, and then show
 * the window through Forms. Messages and beeps are read from env.ui. Edits follow one path:
 * typeIntoCell leaves text in an open editor, the row is left by click, button or key, and that
 * step stores or refuses it.
 */
#include "app/Frmdatabases.h"
#include "customers/CreditCardDatabase.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

using namespace vh;
using customers::CreditCardDatabase;

namespace {

// Types text into a grid cell as a person would: the cell's editor opens and
// its text is replaced.
void typeIntoCell(bind::DataGrid* g, int row, int col, const QString& text)
{
    const QModelIndex idx = g->model()->index(row, col);
    // Focus and current cell are set before the editor opens, so the row being typed in is also
    // the current row.
    g->setFocus();
    g->setCurrentIndex(idx);
    g->edit(idx);
    QLineEdit* editor = nullptr; // a closed editor may linger until deleted
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    // A failure here returns from this helper alone; the test is marked as failed, but by default
    // the caller's next lines still run.
    QVERIFY(editor);
    editor->selectAll();
    // An empty text sends no keys of its own, so the selected old value has to be deleted
    // explicitly or it would stay in the cell.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    // No Enter or Tab follows, so the editor is still open when the caller leaves the row.
    QTest::keyClicks(editor, text);
}

void clickRow(bind::DataGrid* g, int row, int col = 0)
{
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the grid. The row must be scrolled into view for its centre to be clickable.
    const QRect r = g->visualRect(g->model()->index(row, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// Leaves the grid's current row: another row clicked, the Last or Next
// button, or the Down key in the cell being typed.
void leave(CreditCardDatabase& w, const QString& how)
{
    // The click lands on row index 2, so the edited row must be another one; the caller edits row
    // 0. Down goes to the focus widget because the cell's open editor has the focus at that point.
    if (how == "click")
        clickRow(w.Grddatagrid, 2);
    else if (how == "last")
        w.cmdLast->click();
    else if (how == "next")
        w.cmdNext->click();
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
}

// Reads through the database and not the window, so an edit still pending in the grid does not
// show. The column name is pasted into the SQL because a placeholder can only bind a value; pass
// literal column names only.
QString stored(test::TestDb& db, const QString& column, const QString& id)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM Customers WHERE CustomerID = ?").arg(column), {id}).toString();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestCreditCards : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheFirstCustomer()
    {
        // The environment is declared before the database that takes it, so it is also destroyed
        // after it.
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        auto& w = Forms::show<CreditCardDatabase>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Credit Card Database"));
        QCOMPARE(w.Txtfields[0]->text(), QStringLiteral("ALDER"));
        QCOMPARE(w.Txtfields[1]->text(), QStringLiteral("Maria Lindqvist"));
        QCOMPARE(w.Txtfields[2]->text(), QStringLiteral("4111 1111 1111 1111"));
        QCOMPARE(w.Txtfields[3]->text(), QStringLiteral("09/28"));
        const QStringList labels{"CustomerID:", "CardholdersName", "CreditCardNumber:", "CreditCardExpDate:"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(w.Txtfields[i]->isReadOnly());
            QVERIFY(w.Txtfields[i]->font().bold());
            QCOMPARE(w.Txtfields[i]->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
            QCOMPARE(w.lblLabels[i]->text(), labels[i]);
        }
        // Record numbers start at 1 while grid rows start at 0: row 0 is Record 1.
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Record: 1"));
        // All customers, the five columns; no new-row line.
        QCOMPARE(w.Grddatagrid->model()->rowCount(), db.count("Customers"));
        QCOMPARE(w.Grddatagrid->model()->columnCount(), 5);
        // Index 4 is the fifth and last column. The four boxes have no counterpart for it, so it
        // shows in the grid only.
        QCOMPARE(w.Grddatagrid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("TypePayments"));
        QVERIFY(!w.Grddatagrid->allowAddNew());
        QVERIFY(!w.Grddatagrid->allowDelete());
        // No action buttons on screen.
        for (QPushButton* b : {w.cmdAdd, w.cmdEdit, w.cmdUpdate, w.cmdCancel, w.cmdDelete, w.cmdRefresh, w.cmdClose})
            QVERIFY(!b->isVisible());
        QVERIFY(w.cmdFirst->isVisible() && w.cmdLast->isVisible());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        // Opening must cause no recorded user interface call of any kind, not just no message.
        QVERIFY(env.ui.calls.isEmpty());
    }

    void typedCardNumberIsStoredOnLeavingTheRow_data()
    {
        // The column's name and type must match the QFETCH in the test below.
        QTest::addColumn<QString>("how");
        QTest::newRow("another row clicked") << "click";
        QTest::newRow("Next button") << "next";
        QTest::newRow("Down key in the grid") << "down";
        QTest::newRow("Ctrl+End... Last button") << "last";
    }
    void typedCardNumberIsStoredOnLeavingTheRow()
    {
        QFETCH(QString, how);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        auto& w = Forms::show<CreditCardDatabase>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Spaces at both ends, letters and a gap: the exact comparison further down fails if the
        // text is trimmed, filtered to digits or regrouped.
        const QString typed = QStringLiteral("  12ab 34 X ");
        typeIntoCell(w.Grddatagrid, 1, 2, typed);
        // Nothing is written while the row is current.
        QCOMPARE(stored(db, "CreditCardNumber", "BRKWD"), QStringLiteral("5500 0000 0000 0004"));
        // The edited row is index 1, Record 2. Next and Down lead to Record 3, the click on index
        // 3 to Record 4, and Last to the end, so none of them may end on position 2.
        if (how == "click")
            clickRow(w.Grddatagrid, 3);
        else if (how == "next")
            w.cmdNext->click();
        else if (how == "down")
            QTest::keyClick(w.Grddatagrid->findChild<QLineEdit*>(), Qt::Key_Down);
        else
            w.cmdLast->click();
        QCOMPARE(stored(db, "CreditCardNumber", "BRKWD"), typed);
        QVERIFY(w.adoPrimaryRS->absolutePosition() != 2);
        QVERIFY(env.ui.callsOf("message").isEmpty());
        // The boxes show the row now current; moving back shows the stored text.
        w.cmdFirst->click();
        // First and then Next arrive at Record 2 again, so the box is filled anew from the record
        // and not left over from typing.
        w.cmdNext->click();
        QCOMPARE(w.Txtfields[2]->text(), typed);
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Record: 2"));
    }

    // A customer ID that is empty or another customer's is refused by the
    // customer file's rule, in the Customers window's words, however the row
    // is left: nothing is written, the row stays current and keeps what was
    // typed, and once put right it is stored.
    void refusedRowKeepsTheTyping_data()
    {
        // The values streamed into each row below must follow this column order: typed, how,
        // message.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // An empty key in the words of the Customers window's Save; a key
        // another customer has in the database's, as that Save shows them.
        const QString empty = QStringLiteral("You must create a unique customer ID. No duplicates allowed.");
        const QString taken = QStringLiteral("The changes were not saved: they would create a duplicate value in 'Customers.CustomerID', which must be unique (letter case does not count). Change that value and try again.");
        // Four ways of leaving times three bad keys gives twelve rows.
        for (const char* how : {"click", "last", "next", "down"}) {
            QTest::addRow("another customer's key, %s", how) << "BRKWD" << how << taken;
            QTest::addRow("another's in other letters, %s", how) << "brkwd" << how << taken;
            QTest::addRow("an empty key, %s", how) << "" << how << empty;
        }
    }
    void refusedRowKeepsTheTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const int customers = db.count("Customers");
        auto& w = Forms::show<CreditCardDatabase>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bind::DataGrid* g = w.Grddatagrid;
        typeIntoCell(g, 0, 0, typed);
        // Moving from column 0 to column 2 stays within the row, so the bad key must not be
        // reported yet. The single message expected after leave() confirms that.
        typeIntoCell(g, 0, 2, QStringLiteral("4000 0001"));
        leave(w, how);
        // The whole list is compared, so a second box for the same refusal would fail as well.
        QCOMPARE(env.ui.messages(), QStringList{message});
        const test::UiCall box = env.ui.lastMessage();
        QCOMPARE(box.buttons, ui::Buttons::Ok);
        QCOMPARE(box.icon, ui::Icon::None);
        QCOMPARE(box.title, QStringLiteral("Varnholt"));
        // Nothing written; the row is still current and shows what was typed.
        QCOMPARE(db.count("Customers"), customers);
        // Finding the row under ALDER shows that the old key is still stored, along with the old
        // card number.
        QCOMPARE(stored(db, "CreditCardNumber", "ALDER"), QStringLiteral("4111 1111 1111 1111"));
        // Recordset position and grid selection are checked separately, since both must stay on
        // the refused row: position 1 is grid row 0.
        QCOMPARE(w.adoPrimaryRS->absolutePosition(), 1);
        QCOMPARE(g->currentIndex().row(), 0);
        QCOMPARE(g->recordsetModel()->cellText(0, 0), typed);
        QCOMPARE(g->recordsetModel()->cellText(0, 2), QStringLiteral("4000 0001"));
        // Put right, the row is stored as it is left.
        env.ui.clear();
        // Only the key is typed again. The card number from the refused attempt must survive in
        // the row and be stored with the new key.
        typeIntoCell(g, 0, 0, QStringLiteral("ALDR3"));
        leave(w, how);
        // On failure the messages themselves are printed, which tells why the row was refused.
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('\n')));
        QCOMPARE(stored(db, "CreditCardNumber", "ALDR3"), QStringLiteral("4000 0001"));
        QVERIFY(w.adoPrimaryRS->absolutePosition() != 1);
    }

    void aNewKeyIsStoredWithTheCustomersOrders()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Counted before the key changes, to be compared with the orders found under the new key.
        const int orders = db.count("Orders", "CustomerID = ?", {"ALDER"});
        auto& w = Forms::show<CreditCardDatabase>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typeIntoCell(w.Grddatagrid, 0, 0, QStringLiteral("ALDR2"));
        // Leaving the row is what writes the new key; until then it is only typed.
        w.cmdNext->click();
        QVERIFY(env.ui.callsOf("message").isEmpty());
        QCOMPARE(db.count("Customers", "CustomerID = ?", {"ALDR2"}), 1);
        QCOMPARE(db.count("Orders", "CustomerID = ?", {"ALDR2"}), orders);
    }

    void windowKeepsItsDesignedSize()
    {
        // A fixed window of 5520 x 3345 twips, frame and title bar included,
        // whatever the rows; the grid lies between its caption and the move
        // strip and scrolls to the rest.
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        auto& w = Forms::show<CreditCardDatabase>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        test::settle();
        // The frame is measured only after the window is exposed, as its margins may be unknown
        // before. At 96 dots per inch 15 twips make a pixel, so the size would be 368 x 223.
        QCOMPARE(w.frameGeometry().size(), QSize(tw(5520), tw(3345)));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        bind::DataGrid* g = w.Grddatagrid;
        QVERIFY(g->height() > 0);
        // QRect::bottom() is top + height - 1, hence the + 1: a grid with top 20 and height 100
        // has bottom 119, and the strip must start at 120.
        QCOMPARE(g->geometry().bottom() + 1, w.picStatBox->geometry().top());
        QCOMPARE(g->width(), w.width());
        // A scroll bar maximum above 0 means some content lies outside the view; either direction
        // will do.
        QVERIFY(g->verticalScrollBar()->maximum() > 0 || g->horizontalScrollBar()->maximum() > 0);
    }

    void movesAtTheEndsBeep()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        auto& w = Forms::show<CreditCardDatabase>();
        const int n = db.count("Customers");
        w.cmdPrevious->click();
        QCOMPARE(env.ui.beeps(), 1);
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Record: 1"));
        w.cmdLast->click();
        w.cmdNext->click();
        // The count is cumulative: one beep from Previous on the first record and one from Next on
        // the last. The move to the last record adds none.
        QCOMPARE(env.ui.beeps(), 2);
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Record: %1").arg(n));
    }

    void keyMapWhileTheGridHasTheFocus()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        auto& w = Forms::show<CreditCardDatabase>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int n = db.count("Customers");
        w.Grddatagrid->setFocus();
        QTest::keyClick(w.Grddatagrid, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(w.adoPrimaryRS->absolutePosition(), n);
        // Position n is grid row n - 1; the grid's selection must follow the recordset.
        QCOMPARE(w.Grddatagrid->currentIndex().row(), n - 1);
        QTest::keyClick(w.Grddatagrid, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(w.adoPrimaryRS->absolutePosition(), 1);
        QTest::keyClick(w.Grddatagrid, Qt::Key_Down);
        QCOMPARE(w.adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(w.Txtfields[0]->text(), QStringLiteral("BRKWD"));
        // Typing into a locked box changes nothing.
        QTest::keyClicks(w.Txtfields[2], QStringLiteral("999"));
        QCOMPARE(w.Txtfields[2]->text(), QStringLiteral("5500 0000 0000 0004"));
        // Escape closes the window from the grid.
        w.Grddatagrid->setFocus();
        QTest::keyClick(w.Grddatagrid, Qt::Key_Escape);
        // The form is unloaded now, so w is not used again and the last check reads the database.
        QVERIFY(!Forms::isLoaded<CreditCardDatabase>());
        QCOMPARE(stored(db, "CreditCardNumber", "BRKWD"), QStringLiteral("5500 0000 0000 0004"));
    }

    void showingAgainKeepsTheCurrentCustomer()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        auto& dbs = Forms::show<app::Frmdatabases>();
        dbs.Label8->click();
        QVERIFY(Forms::isLoaded<CreditCardDatabase>());
        auto& w = Forms::get<CreditCardDatabase>();
        QVERIFY(w.isVisible());
        w.cmdNext->click();
        w.cmdNext->click();
        // The window is already open at Record 3. Opening it again must bring back the same object
        // without returning to Record 1.
        dbs.Label8->click();
        QCOMPARE(Forms::show(QStringLiteral("CreditCardDatabase")), &w);
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Record: 3"));
        QCOMPARE(w.Txtfields[0]->text(), QStringLiteral("CEDAR"));
    }

    void emptyTableAndMissingDatabase()
    {
        {
            // The inner block destroys this environment and its database before the second
            // environment is made.
            test::TestEnv env;
            test::TestDb db(env);
            auto& w = Forms::show<CreditCardDatabase>();
            QCOMPARE(w.Grddatagrid->model()->rowCount(), 0);
            QVERIFY(w.Txtfields[0]->text().isEmpty());
            w.cmdNext->click();
            // With no records Next stays silent, unlike Next on the last record of a filled table.
            QCOMPARE(env.ui.beeps(), 0);
        }
        test::TestEnv env;
        // The answer is set before the window is shown, because the message appears during show().
        // No TestDb is made here, so the database is missing.
        env.ui.answer(ui::Answer::Ok);
        auto& w = Forms::show<CreditCardDatabase>();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QVERIFY(env.ui.lastMessage().text.contains("Varnholt2.mdb"));
        // The window still opens after the message, with an empty grid.
        QCOMPARE(w.Grddatagrid->model()->rowCount(), 0);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestCreditCards)
#include "tst_creditcards.moc"
