// The record windows' buttons whose action drops what was typed (Cancel,
// Close, Refresh), clicked with the mouse while a grid cell holds a value its
// row refuses: the typing goes without a word and the button acts, inside the
// main window's client area as the program runs them; a click beside the grid
// that presses no button, which writes the cell; and their access keys
// there, which share letters with the main window's menu titles, and an
// Alt+letter no access key takes.
#include "app/CloseLists.h"
#include "app/MDIForm1.h"
#include "common/bind/DataGrid.h"
#include "common/forms/Form.h"
#include "common/data/Recordset.h"
#include "common/bind/TextBox.h"
#include "common/patterns/RecordForm.h"
#include "ledger/BusinessLedger.h"
#include "support/FrameArea.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace vh;
using ledger::BusinessLedger;

namespace {

// One window under test: its grid, the grid's date column, and the SQL that
// reads the first row's date back and adds a row behind the window's back.
// (A window of its own, outside the client area, keeps the focus in the cell
// when its buttons are clicked: their own click drops the typing.)
struct GridWindow {
    patterns::RecordForm* form = nullptr;
    bind::DataGrid* grid = nullptr;
    QString dateColumn;
    QString datesSql;
    QString addRowSql;
};

GridWindow showWindow(const QString& name, test::TestDb& db)
{
    if (name == QLatin1String("ledger")) {
        db.insert("BusinessLedger",
                  {"PaymentID", "AccountType", "TransactionAmountNeg", "TransactionDate", "TransactionDescription"},
                  {1, "Rent", "$1,850.00", "12/1/2026", "December rent"});
        BusinessLedger& f = Forms::show<BusinessLedger>();
        return {&f, f.Grddatagrid, QStringLiteral("TransactionDate"),
                QStringLiteral("select TransactionDate from BusinessLedger where PaymentID = 1"),
                QStringLiteral("insert into BusinessLedger (PaymentID, AccountType, TransactionAmountNeg, "
                               "TransactionDate) values (2, 'Utilities', '$10.00', '12/2/2026')")};
    }
    return {};
}

// Types "abc" into the grid's cell as a person does: the cell current, the
// first key opens it, the rest goes into the open cell. The cell's editor, or
// null when none opened.
QPointer<QLineEdit> typeIntoCell(bind::DataGrid* g, const QModelIndex& cell)
{
    g->setFocus();
    g->setCurrentIndex(cell);
    QTest::keyClick(g, 'a');
    const QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor)
        QTest::keyClicks(editor, QStringLiteral("bc"));
    return editor;
}

// The example data and the running program's main window, one of its windows
// shown and active inside it; the window is unloaded at the end.
struct InTheFrame {
    test::TestEnv env;
    test::TestDb db{env, test::TestDb::ExampleData};
    app::MDIForm1 frame;
    QPointer<Form> form;

    bool show(const QString& window)
    {
        frame.resize(1400, 900);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            return false;
        form = Forms::show(window);
        if (form)
            test::activate(form);
        return form;
    }
    ~InTheFrame()
    {
        if (form)
            Forms::unload(form.data());
    }
};

} // namespace

class TestGridButtons : public QObject {
    Q_OBJECT
private slots:
    void aDroppingButtonClickedOverARefusedCellActs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shownDate");
        QTest::addColumn<QString>("storedDate");
        const struct {
            const char* window;
            const char* shown;
            const char* stored;
        } windows[] = {{"ledger", "12/1/2026", "2026-12-01"}};
        for (const auto& w : windows)
            for (const char* button : {"Cancel", "Close", "Refresh"})
                QTest::addRow("%s %s", w.window, button) << QString::fromLatin1(w.window) << QString::fromLatin1(button)
                                                         << QString::fromLatin1(w.shown) << QString::fromLatin1(w.stored);
    }
    void aDroppingButtonClickedOverARefusedCellActs()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, shownDate);
        QFETCH(QString, storedDate);
        test::FrameArea frame; // the record window is a child of the main window's client area
        test::TestEnv env;
        test::TestDb db(env);
        GridWindow w = showWindow(window, db);
        QVERIFY(w.form);
        QVERIFY(w.form->subWindow());
        test::activate(w.form);
        const QVariant stored = db.scalar(w.datesSql);
        QCOMPARE(stored.toString(), storedDate);
        const QPointer<patterns::RecordForm> form = w.form;
        bind::DataGrid* g = w.grid;
        QCOMPARE(g->rows(), 1);

        // Cancel shows while editing; Close and Refresh while browsing.
        if (button == QLatin1String("Cancel"))
            QTest::mouseClick(form->cmdEdit, Qt::LeftButton);
        const QModelIndex date = g->cellIndex(0, w.dateColumn);
        QCOMPARE(date.data().toString(), shownDate);
        const QPointer<QLineEdit> editor = typeIntoCell(g, date);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        db.exec(w.addRowSql); // only a reading of the rows again shows it
        env.ui.clear();

        QPushButton* b = button == QLatin1String("Cancel")  ? form->cmdCancel
                         : button == QLatin1String("Close") ? form->cmdClose
                                                            : form->cmdRefresh;
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        test::settle();

        QCOMPARE(env.ui.messages(), QStringList{});
        QVERIFY(!editor);
        if (button == QLatin1String("Close")) {
            QVERIFY(!form);
        } else {
            QVERIFY(form);
            QVERIFY(!g->isEditingCell());
            QVERIFY(form->cmdEdit->isVisible()); // browsing
            QVERIFY(!form->cmdCancel->isVisible());
            QCOMPARE(g->cellIndex(0, w.dateColumn).data().toString(), shownDate);
            QCOMPARE(g->rows(), button == QLatin1String("Refresh") ? 2 : 1);
        }
        QCOMPARE(db.scalar(w.datesSql), stored);
    }

    // A click on the window around the grid that presses no button -- its
    // background (a caption there) or a box of the window -- writes the cell
    // typed: a text the row takes closes the cell and shows in it, one it
    // refuses is said once and the cell keeps it and the focus, nothing
    // stored.
    void aClickBesideTheGridWritesTheCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("where"); // "caption" or "box"
        QTest::addColumn<bool>("refused");
        for (const char* where : {"caption", "box"}) {
            QTest::addRow("%s, a date", where) << "12/5/2026" << where << false;
            QTest::addRow("%s, not a date", where) << "abc" << where << true;
        }
    }
    void aClickBesideTheGridWritesTheCell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, where);
        QFETCH(bool, refused);
        test::FrameArea frame;
        test::TestEnv env;
        test::TestDb db(env);
        GridWindow w = showWindow(QStringLiteral("ledger"), db);
        QVERIFY(w.form && w.form->subWindow());
        test::activate(w.form);
        const QVariant stored = db.scalar(w.datesSql);
        bind::DataGrid* g = w.grid;
        const QModelIndex date = g->cellIndex(0, w.dateColumn);
        g->setFocus();
        g->setCurrentIndex(date);
        QTest::keyClick(g, typed.at(0).toLatin1());
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, typed.mid(1));
        QCOMPARE(editor->text(), typed);
        env.ui.clear();

        QWidget* box = nullptr;
        for (bind::TextBox* b : w.form->txtFields)
            if (b && b->dataField() == QLatin1String("TransactionDescription"))
                box = b;
        QVERIFY(box);
        if (where == QLatin1String("box")) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            QLabel* caption = nullptr;
            for (QLabel* l : w.form->findChildren<QLabel*>())
                if (!caption && l->isVisible() && l->text() == QLatin1String("Description:"))
                    caption = l;
            QVERIFY(caption);
            QTest::mouseClick(caption, Qt::LeftButton);
        }
        test::settle();

        QCOMPARE(db.scalar(w.datesSql), stored);
        if (refused) {
            QCOMPARE(env.ui.messages().size(), 1);
            QVERIFY2(env.ui.messages().first().contains(w.dateColumn), qPrintable(env.ui.messages().first()));
            QVERIFY(g->isEditingCell());
            QVERIFY(editor);
            QCOMPARE(editor->text(), typed);
            QCOMPARE(QApplication::focusWidget(), editor.data());
            return;
        }
        QCOMPARE(env.ui.messages(), QStringList{});
        QVERIFY(!g->isEditingCell());
        QCOMPARE(g->cellIndex(0, w.dateColumn).data().toString(), typed);
        if (where == QLatin1String("box"))
            QCOMPARE(QApplication::focusWidget(), box);
    }

    // The record windows whose Delete asks nothing, with a refused cell open
    // in the current row: the typing goes with the row, which is deleted
    // without a word, and the next row becomes current.
    void anUnconfirmedDeleteOverARefusedCellDeletesTheRow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("byKey"); // Alt+D, else a click on Delete
        for (bool byKey : {false, true}) {
            const char* how = byKey ? "Alt+D" : "click";
            QTest::addRow("ledger, %s", how) << "BusinessLedger" << "BusinessLedger" << "TransactionID"
                                             << "TransactionDate" << byKey;
            QTest::addRow("receivables grid, %s", how) << "ReceivablesDatabase" << "Orders" << "OrderID"
                                                       << "OrderDate" << byKey;
        }
    }
    void anUnconfirmedDeleteOverARefusedCellDeletesTheRow()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, column);
        QFETCH(bool, byKey);
        test::FrameArea frame;
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        db.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        const int before = db.count(table);
        QVERIFY(before >= 2);
        auto* form = qobject_cast<patterns::RecordForm*>(Forms::show(window));
        QVERIFY(form);
        test::activate(form);
        bind::DataGrid* g = nullptr;
        for (bind::DataGrid* each : form->findChildren<bind::DataGrid*>())
            if (each->dataSource() == form->adoPrimaryRS.get())
                g = each;
        QVERIFY(g);
        data::Recordset* rs = g->dataSource();
        QVERIFY(rs->moveFirst());
        const QVariant deleted = rs->value(key), next = [&] {
            rs->moveNext();
            const QVariant v = rs->value(key);
            rs->moveFirst();
            return v;
        }();
        QVERIFY(deleted != next);
        QVERIFY(g->isColumnShown(column));
        const QPointer<QLineEdit> editor = typeIntoCell(g, g->cellIndex(rs->currentIndex(), column));
        QVERIFY(editor);
        env.ui.clear();

        if (byKey) {
            QTest::keyClick(editor, Qt::Key_D, Qt::AltModifier);
            QVERIFY(form->cmdDelete->isDown()); // the key reached the button
            QTRY_VERIFY(!form->cmdDelete->isDown());
        } else
            QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        test::settle();

        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(db.count(table), before - 1);
        QVERIFY(!g->isEditingCell());
        QCOMPARE(db.count(table, key + QStringLiteral(" = ?"), {deleted}), 0);
        QCOMPARE(rs->value(key), next);
        QCOMPARE(g->currentIndex().row(), rs->currentIndex());
    }

    // A side-bar switch while a grid cell holds a value its row refuses: the
    // switch goes ahead without a word, the window closes with the typing
    // unwritten, as its Close does.
    void aSideBarSwitchOverARefusedCellClosesTheWindowUnwritten()
    {
        test::FrameArea frame;
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const QString datesSql = QStringLiteral("select group_concat(coalesce(TransactionDate, ''), '|') from "
                                                "(select TransactionDate from BusinessLedger order by rowid)");
        const QVariant stored = db.scalar(datesSql);
        auto* form = qobject_cast<BusinessLedger*>(Forms::show(QStringLiteral("BusinessLedger")));
        QVERIFY(form && form->subWindow());
        test::activate(form);
        bind::DataGrid* g = form->Grddatagrid;
        const QPointer<QLineEdit> editor =
            typeIntoCell(g, g->cellIndex(0, QStringLiteral("TransactionDate")));
        QVERIFY(editor);
        env.ui.clear();

        app::SwitchModule(*app::sideBarArea(QStringLiteral("Picture3")));
        test::settle();

        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QVERIFY(Forms::isLoaded(QStringLiteral("Customers")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("BusinessLedger")));
        QCOMPARE(db.scalar(datesSql), stored);
    }
    // Inside the main window, a child window's own access key and a menu title
    // of the main window can give the same letter ("&Delete" and
    // "&Documents"): the child window holding the focus presses its button,
    // at the first press; a letter no control of it gives still opens the menu.
    void aChildWindowsAccessKeyWinsOverTheMenuBar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button"); // pressed; empty: none, the menu opens
        QTest::addColumn<QString>("menu");   // the menu bar's title opened, or empty
        QTest::addColumn<bool>("asks");      // the button asks first (answered No)
        QTest::addColumn<QString>("opened"); // a menu of the menu bar open before the key
        const char* none = "";
        QTest::newRow("ledger, Alt+D") << "BusinessLedger" << int(Qt::Key_D) << "cmdDelete" << none << false << none;
        QTest::newRow("customers, Alt+D") << "Customers" << int(Qt::Key_D) << "cmdDelete" << none << true << none;
        QTest::newRow("schedules, Alt+D") << "EmpSched" << int(Qt::Key_D) << "cmdDelete" << none << true << none;
        QTest::newRow("ledger, Alt+A") << "BusinessLedger" << int(Qt::Key_A) << "cmdAdd" << none << false << none;
        QTest::newRow("ledger, Alt+F") << "BusinessLedger" << int(Qt::Key_F) << none << "&File" << false << none;
        // A menu open has the keys: nothing behind it is pressed.
        QTest::newRow("ledger, File open, Alt+D")
            << "BusinessLedger" << int(Qt::Key_D) << none << "*" << false << "&File";
        QTest::newRow("ledger, File open, Alt+A")
            << "BusinessLedger" << int(Qt::Key_A) << none << "*" << false << "&File";
    }
    void aChildWindowsAccessKeyWinsOverTheMenuBar()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QFETCH(bool, asks);
        QFETCH(QString, opened);
        InTheFrame t;
        QVERIFY(t.show(window));
        Form* form = t.form;
        QVERIFY(form->subWindow());
        app::MDIForm1& frame = t.frame;
        QWidget* focus = nullptr;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!focus && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && (qobject_cast<QLineEdit*>(w) || qobject_cast<bind::DataGrid*>(w)))
                focus = w;
        QVERIFY(focus);
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);
        const QList<QAbstractButton*> buttons = form->findChildren<QAbstractButton*>();
        QList<std::shared_ptr<QSignalSpy>> clicks;
        for (QAbstractButton* b : buttons)
            clicks << std::make_shared<QSignalSpy>(b, &QAbstractButton::clicked);
        t.env.ui.clear();
        if (asks)
            t.env.ui.answer(ui::Answer::No);

        if (!opened.isEmpty()) {
            for (QAction* a : frame.menuBar()->actions())
                if (a->text() == opened)
                    frame.menuBar()->setActiveAction(a);
            QTRY_VERIFY(QApplication::activePopupWidget());
        }

        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : focus, Qt::Key(key), Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != QLatin1String("*"))
            QCOMPARE(open ? open->title() : QString(), menu);
        while (QWidget* p = QApplication::activePopupWidget())
            p->close();
        test::settle();

        const auto pressed = [&] {
            QStringList names;
            for (int i = 0; i < buttons.size(); ++i)
                if (clicks[i]->count())
                    names << buttons[i]->objectName();
            return names;
        };
        QTRY_COMPARE(pressed(), button.isEmpty() ? QStringList{} : QStringList{button});
        QTest::qWait(200); // and no other button, when the press has ended
        QCOMPARE(pressed(), button.isEmpty() ? QStringList{} : QStringList{button});
    }
    // F2 is one key with one action: inside the main window it is the Help
    // menu's "Technical Support" (a mail message asked for once) and opens no
    // cell of a focused grid; in a window of its own, which gives F2 to
    // nothing else, it opens the grid's cell.
    void f2DoesOneThing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("inTheFrame");
        QTest::newRow("customers' order grid") << "Customers" << "ShipName" << true;
        QTest::newRow("inventory list") << "FrmInventory" << "Item" << true;
        QTest::newRow("ledger grid") << "BusinessLedger" << "TransactionDescription" << true;
        QTest::newRow("suppliers' products, a window of its own") << "frmSuppliers" << "Product_Description" << false;
    }
    void f2DoesOneThing()
    {
        QFETCH(QString, window);
        QFETCH(QString, column);
        QFETCH(bool, inTheFrame);
        InTheFrame t;
        QVERIFY(t.show(window));
        auto* form = qobject_cast<patterns::RecordForm*>(t.form.data());
        QVERIFY(form);
        QCOMPARE(form->subWindow() != nullptr, inTheFrame);
        bind::DataGrid* g = nullptr;
        for (bind::DataGrid* each : form->findChildren<bind::DataGrid*>())
            if (each->isVisible() && each->isColumnShown(column))
                g = each;
        QVERIFY(g);
        for (int i = 0; i < 10 && g->rows() == 0; ++i)
            form->cmdNext->click();
        QVERIFY(g->rows() > 0);
        const QModelIndex cell = g->cellIndex(0, column);
        QVERIFY(cell.flags() & Qt::ItemIsEditable);
        g->setFocus();
        g->setCurrentIndex(cell);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        t.env.ui.clear();

        QTest::keyClick(g, Qt::Key_F2);
        test::settle();

        const auto mails = t.env.ui.callsOf(QStringLiteral("url"));
        QCOMPARE(mails.size(), inTheFrame ? 1 : 0);
        if (inTheFrame)
            QCOMPARE(mails[0].text, QStringLiteral("mailto:support@varnholt.example"));
        QCOMPARE(g->isEditingCell(), !inTheFrame);
        if (g->isEditingCell())
            g->dropTypedCell();
        QCOMPARE(t.env.ui.messages(), QStringList{});
    }

    // An Alt+letter that no access key takes types nothing: not into a box
    // (a number box or a text box, in a child window or a window of its
    // own), nor into a grid cell; a letter without Alt still types.
    void anAltLetterNothingTakesTypesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("column"); // the box's column, or empty: the grid
        QTest::addColumn<bool>("editing");   // Edit pressed first
        QTest::addColumn<bool>("withAlt");
        QTest::newRow("ledger payment number") << "BusinessLedger" << "PaymentID" << false << true;
        QTest::newRow("ledger description, editing") << "BusinessLedger" << "TransactionDescription" << true << true;
        QTest::newRow("ledger grid cell") << "BusinessLedger" << "" << false << true;
        QTest::newRow("suppliers city") << "frmSuppliers" << "City" << false << true;
        QTest::newRow("ledger description, no Alt") << "BusinessLedger" << "TransactionDescription" << true << false;
    }
    void anAltLetterNothingTakesTypesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, column);
        QFETCH(bool, editing);
        QFETCH(bool, withAlt);
        InTheFrame t;
        QVERIFY(t.show(window));
        auto* form = qobject_cast<patterns::RecordForm*>(t.form.data());
        QVERIFY(form);
        if (editing)
            QTest::mouseClick(form->cmdEdit, Qt::LeftButton);
        QWidget* target = nullptr;
        if (column.isEmpty()) {
            for (bind::DataGrid* g : form->findChildren<bind::DataGrid*>())
                if (g->isVisible())
                    target = g;
        } else {
            for (bind::TextBox* b : form->txtFields)
                if (b && b->dataField() == column)
                    target = b;
        }
        QVERIFY(target);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        auto* box = qobject_cast<QLineEdit*>(target);
        if (box)
            box->end(false);
        const QString before = box ? box->text() : QString();

        QTest::keyClick(target, Qt::Key_Q, withAlt ? Qt::AltModifier : Qt::NoModifier);
        test::settle();

        if (box)
            QCOMPARE(box->text(), withAlt ? before : before + QLatin1Char('q'));
        else
            QVERIFY(!static_cast<bind::DataGrid*>(target)->isEditingCell());
        QCOMPARE(t.env.ui.messages(), QStringList{});
    }
};

QTEST_MAIN(TestGridButtons)
#include "tst_gridbuttons.moc"
