// The Customers window: the customer file (record side) and its order grid,
// driven as a person would, then read back from the database.
#include "common/forms/Form.h"
#include "customers/Customers.h"
#include "customers/Form1.h"
#include "support/FrameArea.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace vh;
using customers::Customers;

namespace {

// Column order for every Customers row that addFixture inserts: each value list there gives its
// six values in this order, so a column added or moved here has to be matched in all four lists.
const QStringList kCustomerCols{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Phone", "CreditCardNumber"};

// Four customers (by company name: Acme, Brook, O'Brien, Zenith) and orders
// around January 2005.
void addFixture(test::TestDb& db)
{
    // The rows go in out of company order on purpose of the tests: ZENITH first, Acme second, so a
    // window that opens on ACME has sorted by company name and not by insertion. The capitals of
    // ZENITH and the apostrophe of O'Brien serve the find tests. Brook Cafe has an empty card
    // number and gets no order, which makes it the customer with an empty grid.
    db.insert("Customers", kCustomerCols, {"ZEN", "ZENITH MOTORS", "Zoe", "Owner", "555-0133", "4111"});
    db.insert("Customers", kCustomerCols, {"ACME", "Acme Tools", "Ann", "Owner", "555-0100", "5500"});
    db.insert("Customers", kCustomerCols, {"OBR", "O'Brien Supply", "Pat", "Buyer", "555-0111", "6011"});
    db.insert("Customers", kCustomerCols, {"BRK", "Brook Cafe", "Bo", "Chef", "555-0122", ""});
    // The orders' IDs follow the order of insertion, and tests ask for OrderID 1, 2 and 3
    // outright, so a new order belongs at the end. The shipped dates sit on the edges of January
    // 2005: 1/1 and 1/31 are inside, 12/31 and 2/1 one day outside. O'Brien has exactly one order,
    // which the refused-cell tests rely on.
    const QStringList oc{"CustomerID", "ShipName", "OrderDate", "ShippedDate", "Freight"};
    db.insert("Orders", oc, {"ACME", "Acme jan 1", "12/28/2004", "1/1/2005", "$5.00"});      // 1
    db.insert("Orders", oc, {"ACME", "Acme dec", "12/20/2004", "12/31/2004", "$5.00"});      // 2
    db.insert("Orders", oc, {"ZEN", "Zen jan 31", "1/15/2005", "1/31/2005", "$7.50"});       // 3
    db.insert("Orders", oc, {"ZEN", "Zen feb", "1/20/2005", "2/1/2005", "$7.50"});           // 4
    db.insert("Orders", oc, {"OBR", "OBrien mid jan", "1/2/2005", "1/14/2005", "$1.00"});    // 5
}

// What an order cell says of a date it cannot take.
const QString kNotADate = QStringLiteral(
    "The value \"notadate\" cannot be stored in the field 'OrderDate': it takes a date (month/day/year).");

// One test's surroundings: the environment, a filled database and the open window. Members are
// built in the order written and destroyed in reverse, so env has to stay above db, which is made
// from it. w is a plain pointer that does not follow the window: after Refresh or Close it must be
// fetched again with Forms::get or left alone.
struct World {
    test::TestEnv env;
    test::TestDb db{env};
    Customers* w = nullptr;
    World()
    {
        // The rows have to be in the database before the window is shown, since the window reads
        // its first customer, company list and orders as it opens. Rows inserted later appear only
        // after a Refresh, as newOrderHasItsTextKeyBeforeItIsClicked does it.
        addFixture(db);
        w = &Forms::show<Customers>();
        test::settle();
    }
    // Reads the CustomerID box, not the record underneath. While a customer is being edited or
    // added it therefore returns whatever was typed there; a test that must know which record the
    // window is on compares adoPrimaryRS->rowId() instead.
    QString shown() const { return w->txtfields[3]->text(); }
    // Reads one column from the grid's model as display text, top row first, so dates and amounts
    // come back as the person sees them ("12/28/2004", "$5.00"). The row order is kept and an
    // empty grid gives an empty list. Column 1 is the order's text key, 4 the ship name, 5 the
    // order date.
    QStringList gridColumn(int c) const
    {
        QStringList l;
        for (int r = 0; r < w->grdDataGrid->model()->rowCount(); ++r)
            l << w->grdDataGrid->model()->index(r, c).data().toString();
        return l;
    }
    // Clicks the middle of a row's header section, which highlights the row as the order deletion
    // needs it. The position is in the header viewport's own coordinates, so the click goes to
    // that viewport; the row must exist and be in view. Inside this method the local vh hides the
    // namespace of the same name.
    void clickRowSelector(int row)
    {
        QHeaderView* vh = w->grdDataGrid->verticalHeader();
        const QPoint p(vh->width() / 2, vh->sectionViewportPosition(row) + vh->sectionSize(row) / 2);
        QTest::mouseClick(vh->viewport(), Qt::LeftButton, {}, p);
    }
    // visualRect is given in viewport coordinates, hence the click on the viewport and not on the
    // grid itself. The cell must exist and be scrolled into view, so callers first go to a
    // customer that has orders.
    void clickCell(int row, int column)
    {
        auto* g = w->grdDataGrid;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
    }
    // Makes the window active and moves it to the customer with one order (OBR).
    bool activeOnOneOrderCustomer()
    {
        // The window has to be active before any typing test, because QApplication::focusWidget()
        // in typeIntoCell finds nothing when no window of the application has the focus. Two Next
        // clicks then lead from ACME over BRK to OBR; the returned comparison lets the caller stop
        // if the start was another one.
        test::activate(w);
        w->cmdNext->click();
        w->cmdNext->click();
        return shown() == QStringLiteral("OBR");
    }
    // Types text into the order grid's cell as a person does: a click on the
    // cell, the first key opens it, the rest goes into the open cell. Returns
    // the cell's editor (null when none opened); the messages so far are cleared.
    QPointer<QLineEdit> typeIntoCell(int row, int column, const QString& text)
    {
        // text must not be empty and its first character must be Latin-1, since that one is sent
        // as a plain key to the grid. With "notadate" the grid gets "n", which opens the cell, and
        // the editor that now has the focus gets "otadate".
        clickCell(row, column);
        QTest::keyClick(w->grdDataGrid, text.at(0).toLatin1());
        // The editor is found through the focus, not through the grid. The cast gives null when
        // the focus stayed on something other than a line edit. The QPointer also turns null when
        // the editor is destroyed later, which is how callers tell a cell still open from one that
        // was closed.
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor)
            QTest::keyClicks(editor, text.mid(1));
        env.ui.clear();
        return editor;
    }
    // Types text into the first order's Order Date cell.
    QPointer<QLineEdit> typeIntoOrderDate(const QString& text)
    {
        // The column is looked up by its field name, OrderDate; the heading shown over it is
        // "Order Date", with a blank.
        return typeIntoCell(0, w->grdDataGrid->columnIndex(QStringLiteral("OrderDate")), text);
    }
    // Replaces a box's whole content by real key presses. The old text is selected first, so the
    // first key overwrites it. An empty text needs the Delete key: keyClicks with an empty string
    // presses nothing and would leave the old value standing.
    void type(int box, const QString& text)
    {
        w->txtfields[box]->setFocus();
        w->txtfields[box]->selectAll();
        if (text.isEmpty())
            QTest::keyClick(w->txtfields[box], Qt::Key_Delete);
        else
            QTest::keyClicks(w->txtfields[box], text);
    }
    // Leaves the window adding, with nothing saved; the caller decides how to store or cancel. A
    // value's place in the list is its box: 0 company, 1 contact name, 2 contact title, 3 customer
    // ID. Empty values are skipped, so those boxes stay as Add left them. The card number is box
    // 16 and is typed separately.
    void newCustomer(const QStringList& values)
    {
        w->cmdAdd->click();
        for (int i = 0; i < values.size(); ++i)
            if (!values[i].isEmpty())
                type(i, values[i]);
    }
    // Editing an existing customer and adding a new one are two separate flags; a test that only
    // wants to know whether the window has left either mode asks here.
    bool editing() const { return w->IsEditing || w->IsAdding; }
};

} // namespace

// Each test builds a World of its own, so no test depends on what another one stored and they can
// run singly or in any order. QtTest runs a slot that has a partner ending in _data once per row
// of that partner, again with a fresh World each time.
class TestCustomers : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ record side
    void loadShowsFirstByCompanyWithItsOrders()
    {
        World t;
        QCOMPARE(t.w->windowTitle(), QString("Customers"));
        QCOMPARE(t.w->Label1->text(), QString(28, ' ') + "Customer Order Entry");
        QCOMPARE(t.shown(), QString("ACME"));
        QCOMPARE(t.w->txtfields[0]->text(), QString("Acme Tools"));
        QCOMPARE(t.w->lblStatus->text(), QString("Record: 1"));
        // Both orders of ACME are listed by OrderID: the one dated 12/28 stands before the one
        // dated 12/20, so a sort by date would fail here.
        QCOMPARE(t.gridColumn(4), (QStringList{"Acme jan 1", "Acme dec"}));
        // The company list holds all four customers in company order, so index 2 is O'Brien Supply
        // and index 3 is ZENITH MOTORS, which companyPick uses.
        QCOMPARE(t.w->DataCombo1->count(), 4);
        QCOMPARE(t.w->DataCombo1->itemText(2), QString("O'Brien Supply"));
        QVERIFY(t.w->Text1->text().isEmpty());
        QVERIFY(t.w->cmdAdd->isVisible());
        QVERIFY(!t.w->cmdUpdate->isVisible());
        QVERIFY(!t.w->Command6->isVisible());
        // As the window opens, the first three columns are locked. After a Save or a Cancel only
        // column 2 remains so, as editThenSaveStoresAndUnlocks and editModeButtons check.
        QCOMPARE(t.w->lockedColumns(), (QList<int>{0, 1, 2}));
        // The order's text key is the database's, there since the order was
        // stored; the window shows it and writes nothing.
        QCOMPARE(t.db.scalar("select OrderID1 from Orders where OrderID = 1").toString(), QString("1"));
        QCOMPARE(t.gridColumn(1).value(0), QString("1"));
        QCOMPARE(t.w->Text2->text(), QString("1"));
        // Activating the window must not change the selected order's key: Text2 reads the same
        // before and after.
        test::activate(&Forms::get<Customers>());
        QCOMPARE(t.w->Text2->text(), QString("1"));
    }

    // Measures each heading in the bold form of the header's font, so it also fits when it is
    // drawn bold. The comparison is strict, which asks for at least one pixel more than the text
    // itself. A failure names the heading that was too wide.
    void everyOrderHeadingFitsItsColumn()
    {
        World t;
        QHeaderView* header = t.w->grdDataGrid->horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int c = 0; c < t.w->grdDataGrid->model()->columnCount(); ++c) {
            const QString heading = t.w->grdDataGrid->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSize(c) > metrics.horizontalAdvance(heading), qPrintable(heading));
        }
    }

    void saveChecksInOrder_data()
    {
        QTest::addColumn<QStringList>("values"); // boxes 0..3
        QTest::addColumn<QString>("message");
        // Each row leaves the field under test empty and fills those checked before it. The
        // contact row leaves title and ID empty as well and still expects one message, which shows
        // that the first empty field ends the checks.
        QTest::newRow("company") << QStringList{"", "c", "t", "NEW1"} << "You must fill in Company Name.";
        QTest::newRow("contact, no full stop") << QStringList{"New Co", "", "", ""} << "You must fill in Contact Name";
        QTest::newRow("title") << QStringList{"New Co", "c", "", ""} << "You must fill in Contact Title.";
        QTest::newRow("id") << QStringList{"New Co", "c", "t", ""}
                            << "You must create a unique customer ID. No duplicates allowed.";
        // A single blank in company and contact gets past both checks, so the first complaint is
        // about the title, which is really empty. The checks look for an empty text and do not
        // trim.
        QTest::newRow("blanks count as text") << QStringList{" ", " ", "", "X"} << "You must fill in Contact Title.";
    }
    void saveChecksInOrder()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        World t;
        // Counted before Add is clicked, so the comparison at the end also catches a row stored by
        // Add itself.
        const int before = t.db.count("Customers");
        t.newCustomer(values);
        t.w->cmdUpdate->click();
        // Compares the whole list, so exactly one message was said. The card number is empty in
        // these rows too, and saveWarnsAboutTheCardAndStores shows that an empty card draws a
        // warning; its absence here means the required fields are checked first and a refusal
        // stops Save before the card is looked at.
        QCOMPARE(t.env.ui.messages(), QStringList{message});
        QCOMPARE(t.env.ui.lastMessage().title, QString("Varnholt"));
        QCOMPARE(t.env.ui.lastMessage().icon, ui::Icon::None);
        QVERIFY(t.w->IsAdding);
        QVERIFY(t.w->cmdUpdate->isVisible());
        QCOMPARE(t.db.count("Customers"), before);
        // What was typed is still there.
        QCOMPARE(t.w->txtfields[0]->text(), values[0]);
    }

    void saveWarnsAboutTheCardAndStores_data()
    {
        // The card check takes digits alone. Blanks, dashes and an empty card draw the warning,
        // but it is only a warning: every row expects the customer to be stored.
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("warned");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("groups with blanks") << "4111 1111" << true;
        QTest::newRow("dashes") << "4111-1111" << true;
        QTest::newRow("digits") << "41111111" << false;
    }
    void saveWarnsAboutTheCardAndStores()
    {
        QFETCH(QString, card);
        QFETCH(bool, warned);
        World t;
        t.newCustomer({"Newco", "Nina", "Boss", "NEWCO"});
        if (!card.isEmpty())
            t.type(16, card);
        t.w->cmdUpdate->click();
        const QStringList expected =
            warned ? QStringList{"You must put a numeric value only for Credit Card Field."} : QStringList{};
        QCOMPARE(t.env.ui.messages(), expected);
        // The window has left adding even in the warned rows, which is the difference between this
        // message and the refusals of saveChecksInOrder.
        QVERIFY(!t.editing());
        QCOMPARE(t.db.scalar("select CompanyName from Customers where CustomerID = 'NEWCO'").toString(), QString("Newco"));
        // The card number is stored as typed: "4111 1111" keeps its blank and "4111-1111" its
        // dash. Nothing is stripped or reformatted on the way.
        QCOMPARE(t.db.scalar("select CreditCardNumber from Customers where CustomerID = 'NEWCO'").toString(), card);
        // The new customer is the last record until the window reloads.
        QCOMPARE(t.shown(), QString("NEWCO"));
        // By company name Newco would be third, between Brook and O'Brien. It is number 5 because
        // the new record is put behind the four that were read at loading, and the sort is applied
        // only when the window reads them again.
        QCOMPARE(t.w->lblStatus->text(), QString("Record: 5"));
        QVERIFY(t.w->cmdAdd->isVisible());
        QVERIFY(!t.w->cmdUpdate->isVisible());
        QVERIFY(!t.w->Command6->isVisible());
    }

    // A customer the customer file's rule refuses is refused the same way
    // by every path that stores it from this window: Save, a move and a find
    // while editing, in Save's words; nothing is stored and the typing stays.
    void everyPathKeepsTheCustomerRule_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("path");
        const QString id = QStringLiteral("You must create a unique customer ID. No duplicates allowed.");
        // The ID's own message speaks for an empty one; one another customer
        // has is the database's to refuse, in its words.
        const QString taken = QStringLiteral("The changes were not saved: they would create a duplicate value in 'Customers.CustomerID', which must be unique (letter case does not count). Change that value and try again.");
        // Five bad values crossed with three paths give fifteen rows; addRow puts the path into
        // the row's name, so a failure tells both. A new way of storing a customer from this
        // window is covered by adding its name here and a branch in the test below.
        for (const char* path : {"Save", "Next", "Find"}) {
            QTest::addRow("company emptied, %s", path) << 0 << "" << "You must fill in Company Name." << path;
            QTest::addRow("title emptied, %s", path) << 2 << "" << "You must fill in Contact Title." << path;
            QTest::addRow("another's ID, %s", path) << 3 << "OBR" << taken << path;
            // The column compares IDs without regard to letter case, so "obr" collides with "OBR"
            // and gets the same words.
            QTest::addRow("another's ID in other letters, %s", path) << 3 << "obr" << taken << path;
            QTest::addRow("ID emptied, %s", path) << 3 << "" << id << path;
        }
    }
    void everyPathKeepsTheCustomerRule()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, path);
        World t;
        QCOMPARE(t.shown(), QString("ACME"));
        t.w->cmdEdit->click();
        t.type(box, typed);
        if (path == "Save") {
            t.w->cmdUpdate->click();
        } else if (path == "Next") {
            t.w->cmdNext->click();
        } else {
            // The answer is prepared before the click because the find asks for it while the click
            // is still being handled. "zenith" would match ZENITH MOTORS, so a find that went
            // ahead in spite of the refusal would leave ACME and fail the row ID check below.
            t.env.ui.answerText("zenith");
            t.w->Command3->click();
        }
        // One message only: a path that checked the customer twice, or moved on and complained
        // again, would make the list longer. The find's prompt is recorded under "input" and does
        // not count among the messages.
        QCOMPARE(t.env.ui.messages(), QStringList{message});
        QCOMPARE(t.env.ui.lastMessage().title, QString("Varnholt"));
        QCOMPARE(t.env.ui.lastMessage().icon, ui::Icon::None);
        QVERIFY(t.w->IsEditing);
        QCOMPARE(t.w->txtfields[box]->text(), typed);
        // The ID box may hold "OBR" or nothing at this point, so it cannot tell which customer the
        // window is on. The recordset's row ID can: it has to be the row that the database still
        // knows as ACME.
        QCOMPARE(t.w->adoPrimaryRS->rowId(), t.db.scalar("select rowid from Customers where CustomerID = 'ACME'").toLongLong());
        QCOMPARE(t.db.count("Customers"), 4);
        // All the original values are put into one condition, so a count of 1 proves that neither
        // the emptied company or title nor the changed ID reached the table.
        QCOMPARE(t.db.count("Customers", "CustomerID = 'ACME' AND CompanyName = 'Acme Tools' AND ContactTitle = 'Owner'"), 1);
    }

    // An ID another customer has passes Save's checks and is refused by the
    // database, after the card-number warning when the card number is no number.
    void duplicateKeyKeepsEditing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("card");
        QTest::newRow("same") << "OBR" << "1234";
        QTest::newRow("other case") << "obr" << "1234";
        QTest::newRow("card number no number") << "OBR" << "12-34";
    }
    void duplicateKeyKeepsEditing()
    {
        QFETCH(QString, id);
        QFETCH(QString, card);
        World t;
        t.newCustomer({"Twin Co", "Tina", "Boss", id});
        t.type(16, card);
        t.w->cmdUpdate->click();
        // A copy of the messages, so the card warning can be taken off the front and the remainder
        // compared in the same way for all rows. With "12-34" two messages are expected, the
        // warning first; with "1234" only the database's refusal.
        QStringList said = t.env.ui.messages();
        if (card == QLatin1String("12-34"))
            QCOMPARE(said.takeFirst(), QStringLiteral("You must put a numeric value only for Credit Card Field."));
        QCOMPARE(said, QStringList{QStringLiteral("The changes were not saved: they would create a duplicate value in 'Customers.CustomerID', which must be unique (letter case does not count). Change that value and try again.")});
        QVERIFY(t.w->IsAdding);
        QCOMPARE(t.w->txtfields[0]->text(), QString("Twin Co"));
        // shown() returns the typed ID here, not that of a stored customer: the refused entry is
        // still in the box, in the letters it was typed in.
        QCOMPARE(t.shown(), id);
        QCOMPARE(t.db.count("Customers"), 4);
        // Cancel drops the typed values and goes back.
        t.w->Command6->click();
        QVERIFY(!t.editing());
        QCOMPARE(t.shown(), QString("ACME"));
        QCOMPARE(t.db.count("Customers"), 4);
    }

    // The CustomerID box takes five characters as the column counts them
    // (an emoji, a skin-tone modifier each one): what is typed or pasted past
    // them is cut whole, and the customer is stored with what the box shows.
    void customerIdTakesFiveCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret"); // where the paste goes; -1: the end
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        const QString grin = QString::fromUtf8("\U0001F600"), thumb = QString::fromUtf8("\U0001F44D"),
                      tone = QString::fromUtf8("\U0001F3FD");
        QTest::newRow("typed letters") << "ABCDEF" << -1 << "" << "ABCDE";
        // Each of these emoji takes two UTF-16 units, so three of them have a QString size of 6
        // and yet are three characters to the column. A limit counted in QString units would cut
        // this text although it fits.
        QTest::newRow("three emoji in six UTF-16 units") << "" << -1 << grin + thumb + tone << grin + thumb + tone;
        // "AB" and the pasted "CD", grin, "E" would make six characters. The first five stay,
        // ending with the whole emoji, and only the "E" is dropped; the result is six UTF-16 units
        // long.
        QTest::newRow("an emoji that fits last") << "AB" << -1 << "CD" + grin + "E" << "ABCD" + grin;
        // Six characters are pasted into an empty box and the sixth, the second skin tone, goes.
        // The tone counts as a character of its own, so it can be separated from the thumb before
        // it.
        QTest::newRow("a paste past the limit loses its end")
            << "" << -1 << grin + thumb + tone + grin + thumb + tone << grin + thumb + tone + grin + thumb;
        // "ABCD" leaves room for one character. The first emoji goes in at the caret and the
        // second is dropped; the "CD" behind the caret is kept, so it is the pasted text that is
        // cut and not the end of the box.
        QTest::newRow("pasted in the middle") << "ABCD" << 2 << grin + grin << "AB" + grin + "CD";
    }
    void customerIdTakesFiveCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        World t;
        t.newCustomer({"Newco", "Nina", "Boss", typed});
        // A card number of digits alone keeps the card warning away, so the empty message list
        // below speaks for the ID alone.
        t.type(16, "41111111");
        QLineEdit* id = t.w->txtfields[3];
        id->setFocus();
        id->deselect();
        // The caret is counted in UTF-16 units, which equals characters here because the typed
        // part of every row is plain letters. A selection would be replaced by the paste, so it is
        // removed first.
        id->setCursorPosition(caret < 0 ? int(id->text().size()) : caret);
        // This overwrites the clipboard of the session the test runs in. In the row with nothing
        // to paste it is set to an empty text, so Ctrl+V adds nothing and the row checks the typed
        // letters alone.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(id, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(id->text(), expected);
        t.w->cmdUpdate->click();
        QCOMPARE(t.env.ui.messages(), QStringList());
        QVERIFY(!t.editing());
        QCOMPARE(t.db.scalar("select CustomerID from Customers where CompanyName = 'Newco'").toString(), expected);
    }

    void editModeButtons()
    {
        World t;
        t.w->cmdEdit->click();
        QCOMPARE(t.w->lblStatus->text(), QString("Edit record"));
        QVERIFY(!t.w->cmdAdd->isVisible());
        QVERIFY(t.w->cmdUpdate->isVisible());
        QVERIFY(t.w->Command6->isVisible());
        // While editing, the buttons that would start something else are disabled but stay in
        // sight; only Add gives way to Save and Cancel.
        for (QPushButton* b : {t.w->Cmdorder, t.w->Command2, t.w->cmdEdit, t.w->cmdRefresh, t.w->Command4,
                               t.w->cmdDelete, t.w->cmdClose}) {
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        }
        // The moves, the finds and the grid stay usable while editing, because they first store
        // the customer under Save's rules; moveWhileEditingSavesFirst and
        // findWhileAddingSavesFirst show that.
        for (QWidget* b : QList<QWidget*>{t.w->cmdFirst, t.w->cmdPrevious, t.w->cmdNext, t.w->cmdLast, t.w->Command3,
                                          t.w->Command5, t.w->DataCombo1, t.w->grdDataGrid, t.w->Command12})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(t.w->lockedColumns(), (QList<int>{0, 1, 2}));
        t.w->Command6->click();
        for (QPushButton* b : {t.w->Cmdorder, t.w->Command2, t.w->cmdEdit, t.w->cmdRefresh, t.w->Command4,
                               t.w->cmdDelete, t.w->cmdClose})
            QVERIFY(b->isEnabled());
        // Leaving edit mode unlocks columns 0 and 1, which were locked when the window opened. The
        // change holds after a Cancel as well as after a Save.
        QCOMPARE(t.w->lockedColumns(), (QList<int>{2}));
    }

    void editThenSaveStoresAndUnlocks()
    {
        World t;
        t.w->cmdNext->click();
        QCOMPARE(t.shown(), QString("BRK"));
        t.w->cmdEdit->click();
        t.type(1, "Bob");
        // Brook's card number is empty in the fixture; filling it in gives Save a number to
        // accept.
        t.type(16, "9999");
        t.w->cmdUpdate->click();
        QVERIFY(!t.editing());
        QCOMPARE(t.db.scalar("select ContactName from Customers where CustomerID = 'BRK'").toString(), QString("Bob"));
        // The label still reads "Edit record" after a Save although editing has ended, so it must
        // not be taken as the sign of the mode. IsEditing and IsAdding are.
        QCOMPARE(t.w->lblStatus->text(), QString("Edit record"));
        QCOMPARE(t.w->lockedColumns(), (QList<int>{2}));
    }

    void moveWhileEditingSavesFirst()
    {
        World t;
        t.w->cmdEdit->click();
        t.type(0, QString());
        t.w->cmdNext->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You must fill in Company Name."});
        QVERIFY(t.w->IsEditing);
        QCOMPARE(t.shown(), QString("ACME"));
        QCOMPARE(t.db.scalar("select CompanyName from Customers where CustomerID = 'ACME'").toString(),
                 QString("Acme Tools"));
        // Corrected, the move saves with every check and then moves.
        t.type(0, "Acme Tools Inc");
        t.w->cmdNext->click();
        // The list was not cleared after the first refusal, so a size of 1 means that the second,
        // corrected move said nothing at all.
        QCOMPARE(t.env.ui.messages().size(), 1);
        QVERIFY(!t.editing());
        // One click both saved and moved, and by one customer only: from ACME to BRK.
        QCOMPARE(t.shown(), QString("BRK"));
        QCOMPARE(t.db.scalar("select CompanyName from Customers where CustomerID = 'ACME'").toString(),
                 QString("Acme Tools Inc"));
    }

    void findWhileAddingSavesFirst()
    {
        World t;
        t.newCustomer({"Quick Co", "Q", "T", "QCK"});
        // Any number does; it keeps the card warning out of the save that the find sets off.
        t.type(16, "1");
        t.env.ui.answerText("zenith");
        t.w->Command3->click();
        QVERIFY(!t.editing());
        // The new customer is in the table although Save was never clicked. The find stored it
        // first and then went to ZEN, so both effects come from the single click on Command3.
        QCOMPARE(t.db.count("Customers", "CustomerID = 'QCK'"), 1);
        QCOMPARE(t.shown(), QString("ZEN"));
    }

    void findByCompany_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        // The rows cover letter case, an apostrophe that also delimits text in SQL, and a match
        // that starts in the middle of a name: "cafe" is found in Brook Cafe.
        QTest::newRow("lower case finds capitals") << "zenith motors" << "ZEN";
        QTest::newRow("apostrophe") << "O'Brien" << "OBR";
        QTest::newRow("part") << "cafe" << "BRK";
    }
    void findByCompany()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        World t;
        t.env.ui.answerText(typed);
        t.w->Command3->click();
        QCOMPARE(t.env.ui.callsOf("input").value(0).text, QString("Enter company Name"));
        QCOMPARE(t.shown(), found);
        QVERIFY(t.env.ui.messages().isEmpty());
        // Only the eight characters of "Record: " are compared, since the number differs from row
        // to row.
        QCOMPARE(t.w->lblStatus->text().left(8), QString("Record: "));
        // When the grid has orders, the first must belong to the customer found. Brook has none,
        // so value() falls back to the expected ID and the check passes on an empty grid.
        QCOMPARE(t.gridColumn(0).value(0, found), found);
    }

    void findMissGoesBackAndRebindsTheGrid()
    {
        World t;
        t.w->cmdNext->click();
        t.w->cmdNext->click();
        QCOMPARE(t.shown(), QString("OBR"));
        // A date search result in the grid first.
        t.type(48, "1/1/2005");
        t.type(49, "1/31/2005");
        t.w->Command8->click();
        // The grid shows one of two recordsets: the current customer's orders or the result of a
        // date search. Comparing the pointers tells which one is bound, even where both hold the
        // same orders.
        QCOMPARE(t.w->grdDataGrid->dataSource(), t.w->searchRecordset());
        t.env.ui.answerText("999");
        t.w->Command5->click();
        QCOMPARE(t.env.ui.callsOf("input").value(0).text, QString("Enter company Phone #"));
        QCOMPARE(t.env.ui.messages(), QStringList{"Could not find the Company Phone. 999"});
        QCOMPARE(t.shown(), QString("OBR"));
        QCOMPARE(t.w->lblStatus->text(), QString("Record: 3"));
        // A find that misses still binds the grid to the customer's own orders, so the search
        // result is gone from it while the customer stays the same.
        QCOMPARE(t.w->grdDataGrid->dataSource(), t.w->customerOrders());
        QCOMPARE(t.gridColumn(4), QStringList{"OBrien mid jan"});
        // A cancelled prompt ends the find before the grid is bound again.
        t.w->Command8->click();
        // An empty answer stands for a cancelled prompt. The date boxes still hold January, so the
        // click just before brought the search result back into the grid, and it must survive the
        // cancelled find.
        t.env.ui.answerText(QString());
        t.w->Command3->click();
        QCOMPARE(t.w->grdDataGrid->dataSource(), t.w->searchRecordset());
    }

    void companyPick()
    {
        World t;
        // setCurrentIndex alone does not emit activated, which Qt sends only for a person's
        // choice. The test therefore emits it by hand; the same pair of calls picks a card type in
        // the tests below.
        t.w->DataCombo1->setCurrentIndex(3);
        emit t.w->DataCombo1->activated(3);
        QCOMPARE(t.shown(), QString("ZEN"));
        QCOMPARE(t.w->Text1->text(), QString("ZENITH MOTORS"));
        QCOMPARE(t.gridColumn(4), (QStringList{"Zen jan 31", "Zen feb"}));
        QCOMPARE(t.db.scalar("select OrderID1 from Orders where OrderID = 3").toString(), QString("3"));
        // Still one customer of that name: picking a company moves to its record and neither
        // stores the picked text in another one nor adds a row.
        QCOMPARE(t.db.count("Customers", "CompanyName = 'ZENITH MOTORS'"), 1);
        t.w->cmdPrevious->click();
        // Text1 shows the company only as long as the pick is what led to the customer; the next
        // move empties it.
        QVERIFY(t.w->Text1->text().isEmpty());
        QCOMPARE(t.shown(), QString("OBR"));
    }

    void cardTypeList()
    {
        World t;
        t.w->cmdEdit->click();
        const int visa = t.w->Combo1->findText("VISA");
        QVERIFY(visa >= 0);
        t.w->Combo1->setCurrentIndex(visa);
        emit t.w->Combo1->activated(visa);
        QCOMPARE(t.w->txtfields[11]->text(), QString("VISA"));
        // The choice fills box 11 and goes no further. The table gets it only with the click on
        // Save two steps below.
        QVERIFY(t.db.scalar("select TypePayments from Customers where CustomerID = 'ACME'").toString().isEmpty());
        t.w->cmdUpdate->click();
        QCOMPARE(t.db.scalar("select TypePayments from Customers where CustomerID = 'ACME'").toString(), QString("VISA"));
    }

    // A card type picked while browsing goes in with the customer's next Save
    // alone: leaving the customer drops it, and stores what else was typed.
    void aCardTypeGoesInWithSaveAlone_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Next") << "Next";
        QTest::newRow("Add, then Cancel") << "Add, then Cancel";
        QTest::newRow("a find") << "a find";
    }
    void aCardTypeGoesInWithSaveAlone()
    {
        QFETCH(QString, way);
        World t;
        QCOMPARE(t.shown(), QString("ACME"));
        const int visa = t.w->Combo1->findText("VISA");
        t.w->Combo1->setCurrentIndex(visa);
        emit t.w->Combo1->activated(visa);
        QCOMPARE(t.w->txtfields[11]->text(), QString("VISA"));
        // Checked before the phone is typed, so it is the card type alone that makes the window
        // report unsaved changes.
        QVERIFY(t.w->holdsUnsavedChanges());
        // Typed without clicking Edit first. Box 9 is the phone, and it serves as the counterpart:
        // every way of leaving has to store it while the card type is dropped.
        t.type(9, "555-0199");
        if (way == QLatin1String("Next")) {
            t.w->cmdNext->click();
        } else if (way == QLatin1String("Add, then Cancel")) {
            t.w->cmdAdd->click();
            QVERIFY(t.w->IsAdding);
            t.w->cmdCancel->click();
            QCOMPARE(t.shown(), QString("ACME"));
            // After Cancel the window is back on ACME and box 11 is empty: the picked type is gone
            // from the screen too, not just absent from the table.
            QCOMPARE(t.w->txtfields[11]->text(), QString());
        } else {
            t.env.ui.answerText("zenith motors");
            t.w->Command3->click();
            QCOMPARE(t.shown(), QString("ZEN"));
        }
        QCOMPARE(t.db.scalar("select TypePayments from Customers where CustomerID = 'ACME'").toString(), QString());
        QCOMPARE(t.db.scalar("select Phone from Customers where CustomerID = 'ACME'").toString(), QString("555-0199"));
        QVERIFY(t.env.ui.messages().isEmpty());
        QVERIFY(!t.w->holdsUnsavedChanges());
    }

    void deleteCustomer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void deleteCustomer()
    {
        QFETCH(bool, yes);
        World t;
        // ZEN is deleted because it has two orders and is not the first customer, so both the
        // orders' removal and the jump to ACME can be seen.
        t.w->cmdLast->click();
        QCOMPARE(t.shown(), QString("ZEN"));
        // A card type picked from the list while browsing.
        const int visa = t.w->Combo1->findText("VISA");
        t.w->Combo1->setCurrentIndex(visa);
        emit t.w->Combo1->activated(visa);
        // The answer has to be waiting before the click, since the question is asked and answered
        // inside it.
        t.env.ui.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        t.w->cmdDelete->click();
        const auto m = t.env.ui.lastMessage();
        QCOMPARE(m.text, QString("Delete the Current Record? \rCAUTION!! You are deleting all records for this "
                                 "customer,\r You cannot reverse this delete. This will not add products back to "
                                 "inventory.. Continue?"));
        QCOMPARE(m.title, QString("Delete Record"));
        QCOMPARE(m.icon, ui::Icon::Exclamation);
        QCOMPARE(m.buttons, ui::Buttons::YesNo);
        // Both answers end on the first customer: No leaves ZEN in the table but does not stay on
        // it.
        QCOMPARE(t.shown(), QString("ACME"));
        QCOMPARE(t.db.count("Customers", "CustomerID = 'ZEN'"), yes ? 0 : 1);
        // The two orders go with their customer on Yes and both remain on No.
        QCOMPARE(t.db.count("Orders", "CustomerID = 'ZEN'"), yes ? 0 : 2);
        // Not stored: the card type goes in with Save alone.
        if (!yes)
            QCOMPARE(t.db.scalar("select TypePayments from Customers where CustomerID = 'ZEN'").toString(), QString());
    }

    void hintsAndHelp()
    {
        World t;
        QTest::mouseClick(t.w->Picture2, Qt::LeftButton);
        QTest::mouseClick(t.w->Image2, Qt::LeftButton);
        QCOMPARE(t.env.ui.messages(),
                 (QStringList{" Use up to 5 letters and / or number combinations. Do not duplicate ID's.",
                              " Don't for get to double click the grid for all new orders, \rbefore you click the add "
                              "products button or checkout Button."}));
        // These three marks have no help of their own to open; only Label3 and Picture1 lead to
        // Form1. Checking that it is not loaded afterwards also makes sure the next click is what
        // loads it.
        for (QLabel* mark : {t.w->Label4, t.w->Label5, t.w->Label2})
            QTest::mouseClick(mark, Qt::LeftButton);
        QVERIFY(!Forms::isLoaded("Form1"));
        QTest::mouseClick(t.w->Label3, Qt::LeftButton);
        QVERIFY(Forms::isLoaded("Form1"));
        auto& help = Forms::get<customers::Form1>();
        QVERIFY(help.isVisible());
        QCOMPARE(help.windowTitle(), QString("Help with add products"));
        QCOMPARE(help.Label1[1]->text(), QString("To view a specific order: Double-Click on the space next to the "
                                                 "Customer ID then the Checkout Order  or  Add products buttons. "
                                                 "Highlight the Entire Row !"));
        // Form1 is already open here. A second way in has to use that one again, so its name is
        // still listed once.
        QTest::mouseClick(t.w->Picture1, Qt::LeftButton);
        QCOMPARE(Forms::loadedNames().count("Form1"), 1);
    }

    void keyMapIgnoredWhileEditing()
    {
        World t;
        t.w->txtfields[5]->setFocus();
        // While browsing, Page Down in a customer box moves from ACME to BRK. The same key while
        // editing does nothing, not even a save, unlike the Next button, which stores the customer
        // and then moves.
        QTest::keyClick(t.w->txtfields[5], Qt::Key_PageDown);
        QCOMPARE(t.shown(), QString("BRK"));
        t.w->cmdEdit->click();
        QTest::keyClick(t.w->txtfields[5], Qt::Key_PageDown);
        QCOMPARE(t.shown(), QString("BRK"));
        QVERIFY(t.w->IsEditing);
    }

    // One key, one move: in the order grid a mapped key moves the customer,
    // and the grid shows the new customer's orders from its first row.
    // A key the window moves with, pressed in the focused order grid, moves
    // the customer once and nothing more: the grid does not take it as well,
    // so it stays on the new customer's first order, in the first column,
    // where the orders read again put it (the grid's own End would go to the
    // last column, its Down to the second order).
    void keyInOrderGridMovesTheCustomerOnly_data()
    {
        QTest::addColumn<int>("from");      // customers moved past from the first, by company name
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("order"); // the first order of the customer moved to
        const int none = Qt::NoModifier;
        // "from" is the number of Next clicks from ACME: 2 is OBR, 3 is ZEN, 0 stays on ACME. BRK
        // is never a start, because the test first clicks a cell and Brook's grid has none. Down
        // from OBR gives ZEN; Ctrl+Down and End reach ZEN straight from ACME.
        QTest::newRow("Down") << 2 << int(Qt::Key_Down) << none << "ZEN" << "Zen jan 31";
        QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << none << "ZEN" << "Zen jan 31";
        QTest::newRow("Ctrl+Down, to the last") << 0 << int(Qt::Key_Down) << int(Qt::ControlModifier) << "ZEN"
                                                << "Zen jan 31";
        QTest::newRow("End, to the last") << 0 << int(Qt::Key_End) << none << "ZEN" << "Zen jan 31";
        QTest::newRow("Up") << 3 << int(Qt::Key_Up) << none << "OBR" << "OBrien mid jan";
    }
    void keyInOrderGridMovesTheCustomerOnly()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, customer);
        QFETCH(QString, order);
        World t;
        for (int i = 0; i < from; ++i)
            t.w->cmdNext->click();
        // The click puts the grid on column 4, so finding column 0 after the key proves that the
        // orders were read again. Without it a grid that had never moved would pass.
        t.clickCell(0, 4);
        QCOMPARE(t.w->grdDataGrid->currentIndex().column(), 4);
        t.w->grdDataGrid->setFocus();
        QTest::keyClick(t.w->grdDataGrid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(t.shown(), customer);
        QCOMPARE(t.w->grdDataGrid->currentIndex().row(), 0);
        QCOMPARE(t.w->grdDataGrid->currentIndex().column(), 0);
        QCOMPARE(t.w->CurrentOrderSelection().shipName, order);
    }

    // An order's cell typed with a value the order refuses, then one of the
    // window's moves while it is typed -- a button clicked as a person does
    // (the window's buttons take no focus: the click gives it to the window
    // around the grid), or a key of the window's: the refusal is said once,
    // the window stays on the customer, the cell stays open with the typing
    // and nothing is stored.
    void aMoveOverARefusedOrderCellKeepsTheTyping_data()
    {
        // The first five names are buttons, the others are told apart by the ending " key". The
        // test picks its branch from the name, and a button name it does not know falls through to
        // Add.
        QTest::addColumn<QString>("move");
        for (const char* move : {"Next", "Previous", "First", "Last", "Add", "Down key", "Page Up key", "End key"})
            QTest::newRow(move) << QString::fromLatin1(move);
    }
    void aMoveOverARefusedOrderCellKeepsTheTyping()
    {
        QFETCH(QString, move);
        // Declared before the World, so the frame exists when the window is shown and is destroyed
        // after it. The test checks subWindow() next, because it needs the window inside a frame.
        test::FrameArea frame;
        World t;
        QVERIFY(t.w->subWindow());
        QVERIFY(t.activeOnOneOrderCustomer());
        // Joins the dates of all orders into one text, so a single comparison before and after
        // catches a change to any of them.
        const QString orderDates = QStringLiteral("select group_concat(OrderDate, '|') from Orders");
        const QVariant stored = t.db.scalar(orderDates);
        auto* g = t.w->grdDataGrid;
        const QPointer<QLineEdit> editor = t.typeIntoOrderDate(QStringLiteral("notadate"));
        QVERIFY(editor);
        if (move.endsWith(QStringLiteral(" key"))) {
            const Qt::Key key = move.startsWith(QStringLiteral("Down")) ? Qt::Key_Down
                                : move.startsWith(QStringLiteral("Page")) ? Qt::Key_PageUp
                                                                          : Qt::Key_End;
            // The key goes to the open editor, which has the focus, and not to the grid; that is
            // where a person's key would land.
            QTest::keyClick(editor, key);
        } else {
            QPushButton* button = move == "Next"       ? t.w->cmdNext
                                  : move == "Previous" ? t.w->cmdPrevious
                                  : move == "First"    ? t.w->cmdFirst
                                  : move == "Last"     ? t.w->cmdLast
                                                       : t.w->cmdAdd;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        test::settle();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{kNotADate});
        QCOMPARE(t.shown(), QString("OBR"));
        QVERIFY(!t.editing());
        QVERIFY(g->isEditingCell());
        QVERIFY(editor);
        // An open cell is not enough: the focus has to be back in the same editor, with the typing
        // whole, so the person can correct the date at once.
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QCOMPARE(editor->text(), QStringLiteral("notadate"));
        QCOMPARE(t.db.scalar(orderDates), stored);
    }

    // Cancel, Close and Refresh drop what was typed: clicked over a refused
    // order cell, they act without a word and nothing is stored.
    void aDroppingButtonOverARefusedOrderCellActs_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* button : {"Cancel", "Close", "Refresh"})
            QTest::newRow(button) << QString::fromLatin1(button);
    }
    void aDroppingButtonOverARefusedOrderCellActs()
    {
        QFETCH(QString, button);
        test::FrameArea frame;
        World t;
        QVERIFY(t.w->subWindow());
        QVERIFY(t.activeOnOneOrderCustomer());
        const QString orderDate = QStringLiteral("select OrderDate from Orders where ShipName = 'OBrien mid jan'");
        QCOMPARE(t.db.scalar(orderDate).toString(), QStringLiteral("2005-01-02"));
        // Close and Refresh destroy the window, after which t.w and g point to nothing usable.
        // This guarded pointer turns null instead, and the branch for those two buttons asks only
        // it and Forms.
        const QPointer<Customers> w = t.w;
        auto* g = t.w->grdDataGrid;
        const int date = g->columnIndex(QStringLiteral("OrderDate"));
        // Cancel is visible only while editing, so that row enters edit mode first. Close and
        // Refresh are disabled then, so their rows must stay out of it.
        if (button == QLatin1String("Cancel")) {
            QTest::mouseClick(t.w->cmdEdit, Qt::LeftButton);
            QVERIFY(t.editing());
        }
        const QPointer<QLineEdit> editor = t.typeIntoOrderDate(QStringLiteral("abc"));
        QVERIFY(editor);
        QPushButton* b = button == QLatin1String("Cancel")  ? t.w->cmdCancel
                         : button == QLatin1String("Close") ? t.w->cmdClose
                                                            : t.w->cmdRefresh;
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        test::settle();
        QCOMPARE(t.env.ui.messages(), QStringList{});
        // The guarded pointer is null, so the editor was destroyed with its text; a cell that was
        // merely hidden would fail here.
        QVERIFY(!editor);
        if (button == QLatin1String("Cancel")) {
            // Cancel goes back to the first customer, its orders read afresh.
            QVERIFY(w);
            QVERIFY(!t.editing());
            QVERIFY(!g->isEditingCell());
            QCOMPARE(t.shown(), QString("ACME"));
            QCOMPARE(t.gridColumn(date), (QStringList{"12/28/2004", "12/20/2004"}));
        } else {
            // Close unloads the window; Refresh loads it again.
            QVERIFY(!w);
            QCOMPARE(Forms::isLoaded<Customers>(), button == QLatin1String("Refresh"));
        }
        // Dates are shown as month/day/year but stored as year-month-day: the fixture's 1/2/2005
        // reads 2005-01-02. The database belongs to the World and can still be asked after the
        // window has gone.
        QCOMPARE(t.db.scalar(orderDate).toString(), QStringLiteral("2005-01-02"));
    }

    // ------------------------------------------------------------ order grid
    // Save, clicked or by its key, with an order cell typed with a value its
    // row refuses: the refusal is said once, before any of Save's checks
    // speak (a box shown would take the focus from the cell), nothing is
    // stored, the window stays editing and the cell stays open with the typing.
    void saveOverARefusedOrderCellStoresNothing_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Alt+S") << true;
    }
    void saveOverARefusedOrderCellStoresNothing()
    {
        QFETCH(bool, byKey);
        test::FrameArea frame;
        World t;
        QVERIFY(t.w->subWindow());
        QVERIFY(t.activeOnOneOrderCustomer());
        const QString title = QStringLiteral("select ContactTitle from Customers where CustomerID = 'OBR'");
        const QString orderDate = QStringLiteral("select OrderDate from Orders where ShipName = 'OBrien mid jan'");
        QTest::mouseClick(t.w->cmdEdit, Qt::LeftButton);
        QVERIFY(t.editing());
        // A good change to the customer beside the bad order cell. "Buyer" in the table afterwards
        // shows that the refused cell held back the customer's own changes as well.
        t.type(2, QStringLiteral("Boss"));
        t.type(16, QStringLiteral("6011-A")); // Save's checks would warn about the card
        auto* g = t.w->grdDataGrid;
        const QPointer<QLineEdit> editor = t.typeIntoOrderDate(QStringLiteral("notadate"));
        QVERIFY(editor);
        QVERIFY(t.w->cmdUpdate->isVisible());
        if (byKey)
            QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
        else
            QTest::mouseClick(t.w->cmdUpdate, Qt::LeftButton);
        test::settle();
        QTest::qWait(200); // a key's click comes when the button's press has been shown
        test::settle();
        // Just the one refusal of the date. The card warning that "6011-A" would draw is missing,
        // so Save stopped before its own checks.
        QCOMPARE(t.env.ui.messages(),
                 QStringList{kNotADate});
        QCOMPARE(t.db.scalar(title).toString(), QStringLiteral("Buyer"));
        QCOMPARE(t.db.scalar(orderDate).toString(), QStringLiteral("2005-01-02"));
        QVERIFY(t.editing());
        QVERIFY(g->isEditingCell());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("notadate"));
    }

    // A button of the window that takes the focus (Find, Find Ordered),
    // pressed while an order cell holds a value its row refuses: the refusal
    // is said once, the button does nothing, the cell keeps its typing and
    // the focus, and nothing is stored.
    void aFocusableButtonOverARefusedOrderCellDoesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Find") << "Find";
        QTest::newRow("Find Ordered") << "Find Ordered";
    }
    void aFocusableButtonOverARefusedOrderCellDoesNothing()
    {
        QFETCH(QString, button);
        test::FrameArea frame;
        World t;
        QVERIFY(t.w->subWindow());
        QVERIFY(t.activeOnOneOrderCustomer());
        const QString orderDate = QStringLiteral("select OrderDate from Orders where ShipName = 'OBrien mid jan'");
        auto* g = t.w->grdDataGrid;
        const QPointer<QLineEdit> editor = t.typeIntoOrderDate(QStringLiteral("notadate"));
        QVERIFY(editor);
        QPushButton* b = button == QLatin1String("Find") ? t.w->Command3 : t.w->Command9;
        QCOMPARE(b->text(), button);
        // The case depends on this: a button that takes the focus pulls it from the cell at the
        // press, before its click is handled. If the policy changed, this would only repeat the
        // test of the buttons that take none.
        QVERIFY(b->focusPolicy() & Qt::ClickFocus);
        QTest::mouseClick(b, Qt::LeftButton);
        test::settle();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{kNotADate});
        QCOMPARE(t.shown(), QString("OBR"));
        QVERIFY(g->isEditingCell());
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QCOMPARE(editor->text(), QStringLiteral("notadate"));
        QCOMPARE(t.db.scalar(orderDate).toString(), QStringLiteral("2005-01-02"));
    }

    void gridFollowsTheCustomer()
    {
        World t;
        QCOMPARE(t.w->grdDataGrid->model()->columnCount(), 15);
        // Columns 1 and 2 carry the same heading, OrderID, so a heading cannot identify a column.
        // The tests go by position or, through columnIndex, by field name.
        const QStringList captions{"CustomerID",  "OrderID",    "OrderID",    "Employee",       "ShipName",
                                   "Order Date",  "ShippedDate", "RequiredDate", "ShipAddress", "ShipCity",
                                   "ShipRegion", "ShipPostalCode", "ShipCountry", "ShipVia",     "Freight"};
        for (int c = 0; c < 15; ++c)
            QCOMPARE(t.w->grdDataGrid->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
        QCOMPARE(t.gridColumn(5).value(0), QString("12/28/2004"));
        QCOMPARE(t.gridColumn(14).value(0), QString("$5.00"));
        // Each step starts where the one before ended: ACME to BRK, which has no orders and must
        // empty the grid, then OBR, the last customer and back to the first.
        const QList<QPair<QPushButton*, QStringList>> steps{
            {t.w->cmdNext, {}},
            {t.w->cmdNext, {"OBrien mid jan"}},
            {t.w->cmdLast, {"Zen jan 31", "Zen feb"}},
            {t.w->cmdFirst, {"Acme jan 1", "Acme dec"}},
        };
        for (const auto& [button, orders] : steps) {
            button->click();
            QCOMPARE(t.gridColumn(4), orders);
        }
    }

    void currentOrderSelection()
    {
        World t;
        // Row 1 is the second order, so the values below cannot come from a selection that was
        // left at the first row.
        t.clickRowSelector(1);
        auto s = t.w->CurrentOrderSelection();
        QCOMPARE(s.customerId, QString("ACME"));
        QCOMPARE(s.orderId, QString("2"));
        QCOMPARE(s.shipName, QString("Acme dec"));
        const auto c = t.w->NewOrderCustomer();
        QCOMPARE(c.companyName, QString("Acme Tools"));
        QCOMPARE(c.customerId, QString("ACME"));
        QCOMPARE(c.creditCardNumber, QString("5500"));
        t.w->cmdNext->click(); // Brook Cafe has no orders
        s = t.w->CurrentOrderSelection();
        // With no order to select, the result is empty in every part and keeps nothing of ACME's
        // order from before the move.
        QVERIFY(s.isEmpty());
        QVERIFY(s.orderId.isEmpty());
        QVERIFY(s.shipName.isEmpty());
    }

    void newOrderHasItsTextKeyBeforeItIsClicked()
    {
        World t;
        // The row is put into the table behind the window's back, without a text key. The key
        // equals the number insert returned, and the check after the Refresh finds it before
        // anyone has clicked the order.
        const qint64 id = t.db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "fresh"});
        t.env.ui.clear();
        t.w->cmdRefresh->click();
        test::settle();
        // Refresh replaced the window by a new one, so the pointer has to be fetched again before
        // the grid is used. The same is done after the second Refresh below.
        t.w = &Forms::get<Customers>();
        QCOMPARE(t.db.scalar("select OrderID1 from Orders where OrderID = ?", {id}).toString(), QString::number(id));
        // ACME already had two orders, so the new one is in row 2, and the next one inserted will
        // be in row 3.
        QCOMPARE(t.gridColumn(1).value(2), QString::number(id));
        QCOMPARE(t.gridColumn(4).value(2), QString("fresh"));
        t.clickCell(2, 4);
        QCOMPARE(t.db.scalar("select OrderID1 from Orders where OrderID = ?", {id}).toString(), QString::number(id));
        QCOMPARE(t.w->Text2->text(), QString::number(id));
        QCOMPARE(t.gridColumn(1).value(2), QString::number(id));
        QCOMPARE(t.w->lockedColumns(), (QList<int>{0, 1, 2}));
        // And by its record selector.
        const qint64 id2 = t.db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "fresher"});
        t.w->cmdRefresh->click();
        test::settle();
        t.w = &Forms::get<Customers>();
        t.clickRowSelector(3);
        QCOMPARE(t.db.scalar("select OrderID1 from Orders where OrderID = ?", {id2}).toString(), QString::number(id2));
    }

    void refreshReloadsAtTheFirstCustomer()
    {
        World t;
        t.w->cmdLast->click();
        QPointer<Customers> old(t.w);
        t.w->cmdRefresh->click();
        test::settle();
        // The old window is really gone and not just hidden, so anything that kept a pointer to it
        // has to ask Forms for the new one.
        QVERIFY(old.isNull());
        auto& again = Forms::get<Customers>();
        QVERIFY(again.isVisible());
        QCOMPARE(again.txtfields[3]->text(), QString("ACME"));
        QCOMPARE(again.lblStatus->text(), QString("Record: 1"));
    }

    void findShippedAndOrdered_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("orders");
        // Both ends belong to the range: orders shipped on 1/1 and 1/31 are found, those of 12/31
        // and 2/1 are not. Command8 searches by shipped date and Command9 by order date, over all
        // customers.
        QTest::newRow("shipped in January, both ends") << "Command8" << "1/1/2005" << "1/31/2005"
                                                       << QStringList{"Acme jan 1", "Zen jan 31", "OBrien mid jan"};
        // 04 and 05 are read as 2004 and 2005. The range covers just two days, and each of them
        // has one order of ACME.
        QTest::newRow("shipped, two-digit years") << "Command8" << "12/31/04" << "1/1/05"
                                                  << QStringList{"Acme jan 1", "Acme dec"};
        QTest::newRow("ordered in January") << "Command9" << "1/1/2005" << "1/31/2005"
                                            << QStringList{"Zen jan 31", "Zen feb", "OBrien mid jan"};
        QTest::newRow("nothing in range") << "Command8" << "3/1/2005" << "3/31/2005" << QStringList{};
    }
    void findShippedAndOrdered()
    {
        QFETCH(QString, button);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, orders);
        World t;
        t.type(48, from);
        t.type(49, to);
        // The button is looked up by object name; a name in the table that matches no button gives
        // a null pointer here.
        t.w->findChild<QPushButton*>(button)->click();
        QVERIFY(t.env.ui.messages().isEmpty());
        // Which orders were found matters here, not their sequence, so both lists are sorted
        // before they are compared.
        QStringList got = t.gridColumn(4);
        got.sort();
        orders.sort();
        QCOMPARE(got, orders);
        // The result stays while the user moves between customers.
        t.w->cmdNext->click();
        QCOMPARE(t.shown(), QString("BRK"));
        // Brook has no orders of its own, so a grid that followed the customer would be empty now.
        // The search result stays bound through a plain move; a missed find, by contrast, takes it
        // away.
        got = t.gridColumn(4);
        got.sort();
        QCOMPARE(got, orders);
        // Clear empties both boxes.
        t.w->Command10->click();
        QVERIFY(t.w->txtfields[48]->text().isEmpty());
        QVERIFY(t.w->txtfields[49]->text().isEmpty());
    }

    void dateSearchRefusals_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty") << "" << "" << "Enter a range of dates:Example  4/5/02 to 5/5/02";
        QTest::newRow("to empty") << "1/1/2005" << "" << "Enter the to date:Example  4/5/02 to 5/5/02";
        QTest::newRow("from empty") << "" << "1/1/2005" << "Enter the from date:Example  4/5/02 to 5/5/02";
        QTest::newRow("not a date") << "1/1/2005" << "soon"
                                    << "The to date \"soon\" is not a date. Enter a range of dates:Example  4/5/02 to "
                                       "5/5/02";
        // Such a text is treated like any other that is no date: it is refused and quoted back as
        // typed, apostrophe included.
        QTest::newRow("sql in the box") << "1/1/2005' OR 1=1 --" << "1/31/2005"
                                        << "The from date \"1/1/2005' OR 1=1 --\" is not a date. Enter a range of "
                                           "dates:Example  4/5/02 to 5/5/02";
    }
    void dateSearchRefusals()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        World t;
        // A first search whose result must stay.
        t.type(48, "1/2/2005");
        // From 1/2 to 1/14 only O'Brien's order was shipped, on the last day of the range. One
        // known row makes it easy to see whether the result was replaced.
        t.type(49, "1/14/2005");
        t.w->Command8->click();
        data::Recordset* first = t.w->searchRecordset();
        QCOMPARE(t.gridColumn(4), QStringList{"OBrien mid jan"});
        t.type(48, from);
        t.type(49, to);
        t.w->Command8->click();
        // The messages were never cleared, so a single entry also shows that the first search ran
        // without a word.
        QCOMPARE(t.env.ui.messages(), QStringList{message});
        // The same recordset object as before: the dates are checked before a new search is made,
        // so a refusal leaves the earlier result untouched.
        QCOMPARE(t.w->searchRecordset(), first);
        QCOMPARE(t.gridColumn(4), QStringList{"OBrien mid jan"});
    }

    // A message quotes at most the first 40 characters of a long typed text,
    // and "..." after them: a find that missed, a date box that holds no date.
    void messagesQuoteAShortPieceOfWhatWasTyped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("before"); // the message up to the quote
        QTest::addColumn<QString>("after");  // and after it
        QTest::newRow("find by phone") << "find" << "Could not find the Company Phone. " << "";
        QTest::newRow("to date") << "date" << "The to date \"" << "\" is not a date. Enter a range of dates:Example  4/5/02 to 5/5/02";
    }
    void messagesQuoteAShortPieceOfWhatWasTyped()
    {
        QFETCH(QString, how);
        QFETCH(QString, before);
        QFETCH(QString, after);
        World t;
        // 5,000 characters whose first 40 differ from the rest.
        const QString typed = QString("0123456789").repeated(4) + QString(4960, QLatin1Char('x'));
        if (how == "find") {
            t.env.ui.answerText(typed);
            t.w->Command5->click();
        } else {
            t.type(48, "1/2/2005");
            t.w->txtfields[49]->setFocus();
            QTest::keyClicks(t.w->txtfields[49], typed);
            // The box keeps all 5,000 characters. The shortening is done for the message alone and
            // does not limit what can be typed.
            QCOMPARE(t.w->txtfields[49]->text(), typed);
            t.w->Command8->click();
        }
        QCOMPARE(t.env.ui.messages(), QStringList{before + QString("0123456789").repeated(4) + "..." + after});
    }

    // The "X" button and the person's Delete key in the grid ask the same
    // question, once, and on Yes the order and its lines go.
    void deleteOrderByXOrKey_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("X button") << false;
        QTest::newRow("Delete key") << true;
    }
    void deleteOrderByXOrKey()
    {
        QFETCH(bool, byKey);
        World t;
        // Lines of the first order and the stock of their products.
        t.db.insert("Categories", {"CategoryName"}, {"Things"});
        const qint64 cat = t.db.scalar("select CategoryID from Categories").toLongLong();
        const qint64 prod = t.db.insert("Products", {"ProductName", "CategoryID", "StartingQuantity"},
                                        {"Widget", cat, 40});
        // Order 1 gets a line of 3 and order 2 a line of 4 of the same product. The second line is
        // the control: it must survive when the first order goes.
        t.db.insert("OrderDetails", {"OrderID", "ProductID", "Quantity"}, {1, prod, 3});
        t.db.insert("OrderDetails", {"OrderID", "ProductID", "Quantity"}, {2, prod, 4});

        // The row has to be highlighted before either way of deleting; without a highlighted row
        // the X button only says that there is nothing to delete.
        t.clickRowSelector(0);
        const auto askToDelete = [&] {
            if (!byKey)
                return t.w->Command12->click();
            t.w->grdDataGrid->setFocus();
            QTest::keyClick(t.w->grdDataGrid, Qt::Key_Delete);
        };
        // No keeps the order and its lines.
        t.env.ui.answer(ui::Answer::No);
        askToDelete();
        QCOMPARE(t.env.ui.messages().size(), 1);
        QCOMPARE(t.db.count("Orders"), 5);
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 1"), 1);
        // Emptying the record puts the question of the second round at index 0, where its title,
        // icon and buttons are read below.
        t.env.ui.clear();
        t.env.ui.answer(ui::Answer::Yes);
        askToDelete();
        const QStringList msgs = t.env.ui.messages();
        QCOMPARE(msgs, (QStringList{"This will delete the order. This will not return products back to "
                                    "inventory.Continue?\r\n",
                                    "Order will be deleted from grid."}));
        QCOMPARE(t.env.ui.callsOf("message")[0].title, QString("Delete Order"));
        QCOMPARE(t.env.ui.callsOf("message")[0].icon, ui::Icon::Question);
        QCOMPARE(t.env.ui.callsOf("message")[0].buttons, ui::Buttons::YesNo);
        QCOMPARE(t.db.count("Orders", "OrderID = 1"), 0);
        QCOMPARE(t.db.count("Orders"), 4);
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 1"), 0);
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 2"), 1);
        // The stock is 40 as it was entered and not 43: deleting an order does not give its 3
        // pieces back, just as the question announces.
        QCOMPARE(t.db.scalar("select StartingQuantity from Products where ProductID = ?", {prod}).toInt(), 40);
        QCOMPARE(t.gridColumn(4), QStringList{"Acme dec"});
    }

    void deleteOrderRefusals()
    {
        World t;
        // Answered No: nothing changes.
        t.clickRowSelector(0);
        t.env.ui.answer(ui::Answer::No);
        t.w->Command12->click();
        QCOMPARE(t.env.ui.messages().size(), 1);
        QCOMPARE(t.db.count("Orders"), 5);
        // No highlighted row: the guard's message, no question.
        t.w->grdDataGrid->clearSelection();
        // Clearing the messages here lets the guard's text be compared alone. No answer is
        // prepared, since no question may be asked.
        t.env.ui.clear();
        t.w->Command12->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You have nothing to delete."});
        // A customer without orders.
        t.w->cmdNext->click();
        t.env.ui.clear();
        t.w->Command12->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You have nothing to delete."});
        QCOMPARE(t.db.count("Orders"), 5);
    }

    // Each sale button opens its own window by name, on the order selected
    // in the grid, and none of the others.
    void saleButtonsOpenTheirWindowsByName_data()
    {
        // The names in the first column are the buttons' object names, those in the second the
        // form names under which Forms keeps the windows. The row titles are the captions.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("Add Order") << "Cmdorder" << "Orders";
        QTest::newRow("Add Products ") << "Command2" << "test";
        QTest::newRow("Checkout-Order") << "Command4" << "frmOrders";
    }
    void saleButtonsOpenTheirWindowsByName()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        World t;
        const qint64 id = t.db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "fresh"});
        t.w->cmdRefresh->click();
        test::settle();
        t.w = &Forms::get<Customers>();
        // Sets the current cell from code, with no click, so the order the button takes is the
        // grid's current one: row 2, the order just inserted.
        t.w->grdDataGrid->setCurrentIndex(t.w->grdDataGrid->model()->index(2, 4));
        QCOMPARE(t.w->CurrentOrderSelection().orderId, QString::number(id));
        QString modal;
        // The hook notes the name of a form that is about to run modally. It holds a reference to
        // the local modal, so it must be removed again before the test returns, as is done right
        // after the click.
        Forms::setModalHook([&](Form* f) { modal = f->formName(); });
        t.w->findChild<QPushButton*>(button)->click();
        Forms::setModalHook(nullptr);
        test::settle();
        QStringList opened;
        for (const QString& name : {"Orders", "test", "frmOrders"})
            if (Forms::isLoaded(name))
                opened << name;
        QCOMPARE(opened, QStringList{window});
        // Only Orders opens modally; for the other two the hook is not called and the name stays
        // empty.
        QCOMPARE(modal, QString(window == "Orders" ? "Orders" : ""));
        // The order's text key is in the table.
        QCOMPARE(t.db.scalar("select OrderID1 from Orders where OrderID = ?", {id}).toString(), QString::number(id));
    }

    void cancelSwitchesTheGridOff()
    {
        World t;
        t.w->cmdEdit->click();
        t.w->Command6->click();
        QVERIFY(!t.w->grdDataGrid->allowDelete());
        QVERIFY(!t.w->grdDataGrid->allowUpdate());
        // With a row highlighted, the answer cannot be the one about having nothing to delete;
        // what remains is the state Cancel left the grid in.
        t.clickRowSelector(0);
        t.w->Command12->click();
        // No question whose Yes would be ignored: the reason instead.
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"Orders cannot be deleted after Cancel. Click Refresh to delete orders again."});
        QCOMPARE(t.db.count("Orders"), 5);
        // Typing into a cell does nothing either.
        QVERIFY(!(t.w->grdDataGrid->model()->flags(t.w->grdDataGrid->model()->index(0, 4)) & Qt::ItemIsEditable));
        // Until the window loads again.
        t.w->cmdRefresh->click();
        test::settle();
        // The new window starts with a grid that allows deleting again; the switch belongs to the
        // window and is not stored anywhere.
        QVERIFY(Forms::get<Customers>().grdDataGrid->allowDelete());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestCustomers)
#include "tst_customers.moc"
