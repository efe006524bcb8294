// Receivables: the balance and flag rules, the accounts receivable window, the
// receivable detail window and the receivables grid, driven as a person would
// and read back from the database.
#include "common/data/Recordset.h"
#include "common/forms/CloseReceivables.h"
#include "common/text/Text.h"
#include "receivables/FrmReceive.h"
#include "receivables/ReceivablesDatabase.h"
#include "receivables/frmreceive1.h"
#include "receivables/rules/Balance.h"
#include "receivables/rules/Flags.h"
#include "support/StandIns.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QMdiArea>
#include <QWindow>
#include <QtTest>

using namespace vh;
using receivables::FrmReceive;
using receivables::frmreceive1;
using receivables::ReceivablesDatabase;
using ui::Answer;

namespace {

Currency dollars(const char* text) { return *text::parseCurrency(QLatin1String(text)); }

const QStringList kCustomerCols{"CustomerID", "CompanyName", "ContactName", "ContactTitle"};
const QStringList kOrderCols{"OrderID", "OrderID1", "CustomerID", "ShipName", "OrderDate", "AllTotal", "BalanceOwed",
                             "Terms"};

// Two customers: AAA with order 112 and several more, BBB with orders 12 and
// 40; a third customer, CCC, has no orders.
void addFixture(test::TestDb& db, int extraOrdersOfAaa = 3)
{
    db.insert("Customers", kCustomerCols, {"AAA", "Alder Cafe", "Ann", "Owner"});
    db.insert("Customers", kCustomerCols, {"BBB", "Brook's Hardware", "Bo", "Buyer"});
    db.insert("Customers", kCustomerCols, {"CCC", "Cedar Books", "Cy", "Clerk"});
    db.insert("Orders", kOrderCols, {112, "", "AAA", "Alder Cafe", "11/2/2026", "$100.00", "", "True"});
    db.insert("Orders", kOrderCols, {12, "", "BBB", "Brook's Hardware", "11/3/2026", "$200.00", "$150.00", "False"});
    db.insert("Orders", kOrderCols, {40, "", "BBB", "Brook's Hardware", "11/4/2026", "$50.25", "$50.25", "True"});
    for (int i = 0; i < extraOrdersOfAaa; ++i)
        db.insert("Orders", kOrderCols.mid(2), {"AAA", "Alder Cafe", "11/5/2026", "$10.00", "$2.50", "False"});
    // Whole orders, as the new-order window stores them: a freight too.
    db.exec("update Orders set Freight = 0");
}

FrmReceive& showReceivables()
{
    FrmReceive& w = Forms::show<FrmReceive>();
    QApplication::setActiveWindow(&w);
    test::settle();
    return w;
}

frmreceive1& showDetail()
{
    frmreceive1& w = Forms::show<frmreceive1>();
    QApplication::setActiveWindow(&w);
    test::settle();
    return w;
}

// The person comes to the window from another window of the program.
void activate(QWidget& w)
{
    QWidget other;
    other.setGeometry(0, 0, 60, 40);
    other.show();
    test::activate(&other);
    test::activate(&w);
}

void clickRow(bind::DataGrid* g, int row, int column = 3)
{
    const QModelIndex i = g->model()->index(row, column);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
}

// In the shown grid window: the OrderDate cell of row clicked (Edit pressed
// first when asked), opened and typed over with text. Returns the cell's
// editor, or null when the cell did not open.
QLineEdit* typeOverOrderDate(ReceivablesDatabase& g, int row, const QString& text, bool editFirst)
{
    auto* grid = g.grdDataGrid;
    clickRow(grid, row, grid->columnIndex(QStringLiteral("OrderDate")));
    if (editFirst)
        g.cmdEdit->click();
    grid->edit(grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

qint64 raw(test::TestDb& db, const QString& sql, const QVariantList& params = {})
{
    return db.scalar(sql, params).toLongLong();
}

} // namespace

class TestReceivables : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ rules

    void balanceOwed_data()
    {
        QTest::addColumn<QStringList>("amounts"); // total, late, down payment, paid 1-3
        QTest::addColumn<QString>("balance");
        QTest::newRow("nothing paid") << QStringList{"$100.00", "", "", "", "", ""} << "$100.00";
        QTest::newRow("down payment and paid 1") << QStringList{"$100.00", "", "$40", "$10", "", ""} << "$50.00";
        QTest::newRow("late charges") << QStringList{"$100.00", "$7.25", "$40", "", "", ""} << "$67.25";
        QTest::newRow("three payments") << QStringList{"$1,000.00", "", "", "$300", "$300.10", "$0.01"} << "$399.89";
        QTest::newRow("paid beyond") << QStringList{"$100.00", "", "$60", "$50", "", ""} << "($10.00)";
        QTest::newRow("cents exact") << QStringList{"$0.30", "", "$0.10", "$0.10", "$0.10", ""} << "$0.00";
        QTest::newRow("beyond money's range")
            << QStringList{"$900,000,000,000,000.00", "$900,000,000,000,000.00", "", "", "", ""} << "Out of range";
        QTest::newRow("a negative payment beyond it")
            << QStringList{"$922,337,203,685,477.00", "", "($1.00)", "", "", ""} << "Out of range";
    }
    void balanceOwed()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, balance);
        Currency c[6];
        for (int i = 0; i < 6; ++i)
            c[i] = amounts[i].isEmpty() ? Currency() : *text::parseCurrency(amounts[i]);
        const receivables::ReceivableAmounts a{c[0], c[1], c[2], c[3], c[4], c[5]};
        QCOMPARE(text::formatCurrency(receivables::balanceOwed(a)), balance);
    }

    // The detail window's six amount texts are read once, in the window's
    // order; the first that is no amount is named with what it holds.
    void amountTextsAreReadInTheWindowsOrder_data()
    {
        QTest::addColumn<QStringList>("texts"); // late, down payment, total, paid 1-3
        QTest::addColumn<QString>("bad");       // the box named; "" when all read
        QTest::addColumn<QString>("badText");
        QTest::addColumn<QString>("balance");
        QTest::newRow("display forms and empties")
            << QStringList{"$7.25", "($5.00)", "$1,234.50", "", "10", ""} << "" << "" << "$1,236.75";
        QTest::newRow("a lone minus") << QStringList{"", "", "$100.00", "", "-", ""} << "Paid On account: (second)"
                                      << "-" << "";
        QTest::newRow("the first of two named")
            << QStringList{"1.2.3", "", "$100.00", "", "", "x"} << "Late /Other Charges:" << "1.2.3" << "";
        QTest::newRow("a pasted word") << QStringList{"", "", "abc", "", "", ""} << "Starting Balance" << "abc" << "";
    }
    void amountTextsAreReadInTheWindowsOrder()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, bad);
        QFETCH(QString, badText);
        QFETCH(QString, balance);
        receivables::UnreadableAmount named;
        const auto read = receivables::readReceivableAmounts({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]},
                                                             &named);
        QCOMPARE(bool(read), bad.isEmpty());
        if (read) {
            QCOMPARE(text::formatCurrency(receivables::balanceOwed(*read)), balance);
            return;
        }
        QCOMPARE(named.name, bad);
        QCOMPARE(named.text, badText);
    }

    // A customer's balances are the sums over the orders as they are, after
    // every change of the rows (also for amounts stored other than as whole
    // 1/10000s, and sums beyond money's range).
    void balancesAreTheOrdersSums_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("beginning"); // of the customer shown after the change
        QTest::addColumn<QString>("current");
        QTest::newRow("as read") << 0 << "$130.00" << "$7.50";
        QTest::newRow("odd stored amounts") << 1 << "$33.00" << "$7.50";
        QTest::newRow("an edit pending") << 2 << "$150.00" << "$7.50";
        QTest::newRow("an edit stored") << 3 << "$150.00" << "$127.50";
        QTest::newRow("an order added") << 4 << "$135.00" << "$12.50";
        QTest::newRow("an order deleted") << 5 << "$120.00" << "$5.00";
        QTest::newRow("the next customer") << 6 << "$250.25" << "$200.25";
        QTest::newRow("all read again") << 7 << "$2,030.00" << "$7.50";
        QTest::newRow("beyond money's range") << 8 << "Out of range" << "$7.50";
    }
    void balancesAreTheOrdersSums()
    {
        QFETCH(int, change);
        QFETCH(QString, beginning);
        QFETCH(QString, current);
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db);
        if (change == 1) {
            db.exec("update Orders set AllTotal = 12.5 where OrderID = (select max(OrderID) from Orders)");
            db.exec("update Orders set AllTotal = '$13.00' where OrderID = 112");
        }
        if (change == 8)
            db.exec("update Orders set AllTotal = 9000000000000000000 where CustomerID = 'AAA' and OrderID <> 112");
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        data::Recordset customers;
        QVERIFY(customers.open(c, QStringLiteral("select * from Customers order by CustomerID")));
        data::Recordset* orders =
            customers.addChild(QStringLiteral("ChildCMD"),
                               QStringLiteral("select OrderID, CustomerID, ShipName, OrderDate, Freight, AllTotal, "
                                              "BalanceOwed from Orders order by OrderID"),
                               QStringLiteral("CustomerID"), QStringLiteral("CustomerID"));
        QVERIFY(orders);
        QCOMPARE(orders->recordCount(), 4);
        switch (change) {
        case 2:
        case 3:
            QVERIFY(orders->moveFirst());
            QVERIFY(orders->setValue("AllTotal", QVariant::fromValue(dollars("$120.00"))));
            if (change == 3)
                QVERIFY2(orders->update(), qPrintable(orders->lastError()));
            break;
        case 4:
            QVERIFY(orders->addNew());
            QVERIFY(orders->setValue("ShipName", "Alder Cafe"));
            QVERIFY(orders->setValue("OrderDate", "11/6/2026"));
            QVERIFY(orders->setValue("Freight", "0"));
            QVERIFY(orders->setValue("AllTotal", QVariant::fromValue(dollars("$5.00"))));
            QVERIFY2(orders->update(), qPrintable(orders->lastError()));
            break;
        case 5:
            QVERIFY(orders->moveLast());
            QVERIFY(orders->del());
            break;
        case 6: QVERIFY(customers.moveNext()); break;
        case 7:
            db.exec("update Orders set AllTotal = 20000000 where OrderID = 112");
            QVERIFY(customers.requery());
            break;
        default: break;
        }
        const receivables::CustomerBalances summed = receivables::customerBalances(*orders);
        QCOMPARE(text::formatCurrency(summed.beginning), beginning);
        QCOMPARE(text::formatCurrency(summed.current), current);
    }

    // The overdue and reminder flags, one row per case: days from DatePaid to
    // Date1, Date2, Date3 and TodaysDate (none: the date is empty), the terms
    // ticked, and the flags expected.
    void flags()
    {
        constexpr int none = INT_MIN;
        const struct Case {
            const char* name;
            bool datePaid;
            int d1, d2, d3, today;
            bool thirty, sixty, ninety;
            receivables::ReceivableFlags expected;
        } cases[] = {
            {"DatePaid empty", false, 200, 200, 200, 200, true, true, true, {}},
            {"Date1 31 days", true, 31, none, none, none, false, false, false, {.overdue30 = true}},
            {"Date1 30 days", true, 30, none, none, none, false, false, false, {}},
            {"Date2 61 days", true, none, 61, none, none, false, false, false, {.overdue60 = true}},
            {"Date2 60 days", true, none, 60, none, none, false, false, false, {}},
            {"Date3 91 days", true, none, none, 91, none, false, false, false, {.overdue90 = true}},
            {"Date3 90 days", true, none, none, 90, none, false, false, false, {}},
            {"Date2 before DatePaid", true, none, -70, none, none, false, false, false, {}},
            {"every payment late", true, 31, 61, 91, none, false, false, false,
             {.overdue30 = true, .overdue60 = true, .overdue90 = true}},
            {"Date1 late only for 60", true, 61, 31, none, none, false, false, false, {.overdue30 = true}},
            {"Thirty ticked, 31 days", true, none, none, none, 31, true, false, false, {.reminder30 = true}},
            {"Thirty not ticked, 31 days", true, none, none, none, 31, false, false, false, {}},
            {"Thirty ticked, 30 days", true, none, none, none, 30, true, false, false, {}},
            {"Sixty ticked, 61 days", true, none, none, none, 61, false, true, false, {.reminder60 = true}},
            {"Sixty ticked, 60 days", true, none, none, none, 60, false, true, false, {}},
            {"Ninety ticked, 91 days", true, none, none, none, 91, false, false, true, {.reminder90 = true}},
            {"Ninety ticked, 90 days", true, none, none, none, 90, false, false, true, {}},
            {"all ticked, 95 days", true, none, none, none, 95, true, true, true,
             {.reminder30 = true, .reminder60 = true, .reminder90 = true}},
            {"all ticked, 62 days", true, none, none, none, 62, true, true, true,
             {.reminder30 = true, .reminder60 = true}},
            {"TodaysDate earlier", true, none, none, none, -100, true, true, true, {}},
            {"TodaysDate empty", true, none, none, none, none, true, true, true, {}},
        };
        const QDate paid(2026, 1, 15);
        auto at = [&](int days) { return days == none ? QDate() : paid.addDays(days); };
        for (const Case& c : cases) {
            receivables::FlagInputs in;
            in.datePaid = c.datePaid ? paid : QDate();
            in.date1 = at(c.d1);
            in.date2 = at(c.d2);
            in.date3 = at(c.d3);
            in.todaysDate = at(c.today);
            in.thirty = c.thirty;
            in.sixty = c.sixty;
            in.ninety = c.ninety;
            QVERIFY2(receivables::receivableFlags(in) == c.expected, c.name);
        }
        // Across a month end and a leap day the days are calendar days.
        QCOMPARE(*receivables::dayDifference(QDate(2028, 2, 1), QDate(2028, 3, 3)), 31);
        QVERIFY(!receivables::dayDifference(QDate(), QDate(2028, 3, 3)));
    }

    // ------------------------------------------------------------ accounts receivable window

    // Both balances count every order of the customer, also beyond the rows
    // the grid shows; the first is stored in Customers.Totals. Whichever order
    // the user clicked, the window active again selects the last order the
    // grid displays, as a pick does, wherever the grid stands.
    void balancesSumAllOrdersAndActivationSelectsTheLastDisplayedOrder()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 80);
        FrmReceive& w = showReceivables();
        QCOMPARE(w.windowTitle(), QStringLiteral("Customers"));
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("AAA"));
        QCOMPARE(w.GrdDatagrid->rows(), 81);
        QVERIFY(w.GrdDatagrid->visibleRows() < 81);
        QCOMPARE(w.txtFields[FrmReceive::BeginningBalance]->text(), QStringLiteral("$900.00"));
        // Order 112 stored no balance, and showing it writes nothing: it counts
        // once a window stores it.
        QCOMPARE(w.txtFields[FrmReceive::CurrentBalance]->text(), QStringLiteral("$200.00"));
        QVERIFY(w.lblDate->text().startsWith(QStringLiteral("Today's date....")));
        bind::DataGrid* g = w.GrdDatagrid;
        const int shown = g->visibleRows();
        QVERIFY(shown > 3);
        const auto orderAt = [&](int row) {
            return raw(db, "select OrderID from Orders where CustomerID = 'AAA' order by OrderID limit 1 offset ?", {row});
        };
        // The user clicks the third order, then comes back to the window.
        clickRow(g, 2);
        QCOMPARE(*w.SelectedReceivable(), orderAt(2));
        activate(w);
        QCOMPARE(g->currentIndex().row(), shown - 1);
        QCOMPARE(*w.SelectedReceivable(), orderAt(shown - 1));
        // Scrolled further down: the last row of what the grid displays then.
        clickRow(g, 60);
        const int top = g->rowAt(0);
        QVERIFY(top > 0);
        QCOMPARE(*w.SelectedReceivable(), orderAt(60));
        activate(w);
        QCOMPARE(g->rowAt(0), top);
        QCOMPARE(g->currentIndex().row(), top + shown - 1);
        QVERIFY(g->viewport()->rect().contains(g->visualRect(g->currentIndex())));
        const qint64 selected = *w.SelectedReceivable();
        QCOMPARE(selected, orderAt(top + shown - 1));
        // The selected order has its key's text copy in the table.
        QCOMPARE(db.scalar("select OrderID1 from Orders where OrderID = ?", {selected}).toString(), QString::number(selected));
        w.Command8->click();
        QCOMPARE(raw(db, "select Totals from Customers where CustomerID = 'AAA'"), 9000000LL);
        // A customer whose orders were never through the detail window.
        w.cmdNext->click();
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("BBB"));
        QCOMPARE(w.txtFields[FrmReceive::BeginningBalance]->text(), QStringLiteral("$250.25"));
        QCOMPARE(w.txtFields[FrmReceive::CurrentBalance]->text(), QStringLiteral("$200.25"));
        // A customer without orders: nothing owed reads "0" after a move.
        w.cmdNext->click();
        QCOMPARE(w.txtFields[FrmReceive::BeginningBalance]->text(), QStringLiteral("$0.00"));
        QCOMPARE(w.txtFields[FrmReceive::CurrentBalance]->text(), QStringLiteral("0"));
        // Moving on stored the customer left behind.
        QCOMPARE(raw(db, "select Totals from Customers where CustomerID = 'BBB'"), 2502500LL);
    }

    void aPickShowsTheCustomersSums()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db);
        FrmReceive& w = showReceivables();
        QCOMPARE(w.DataCombo1->count(), 3);
        w.DataCombo1->showPopup();
        QTest::keyClick(w.DataCombo1->view(), Qt::Key_Down);
        QTest::keyClick(w.DataCombo1->view(), Qt::Key_Return);
        test::settle();
        QCOMPARE(w.txtFields[FrmReceive::CompanyName]->text(), QStringLiteral("Brook's Hardware"));
        QCOMPARE(w.txtFields[FrmReceive::BeginningBalance]->text(), QStringLiteral("$250.25"));
        QVERIFY(w.Text1->text().isEmpty());
    }

    // A typed find goes to the first record whose text holds what was typed,
    // as typed, and shows its figures: the business name in the accounts
    // receivable window (an apostrophe matches itself), the order number in
    // the detail window (from the last order, 12 finds 112 first). A miss
    // names the text and stays.
    void aFindGoesToTheFirstRecordHoldingTheText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("fromLast");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // the key of the record found
        QTest::addColumn<int>("box");       // a box with a figure of it
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("missed");
        QTest::addColumn<QString>("missMessage");
        QTest::newRow("business name") << "FrmReceive" << "Command7" << false << "Enter Business Name." << "k's h" << "BBB"
                                       << 1 /* the balance owed */ << "$200.25" << "Zed"
                                       << "Could not find the Business by Name. Zed";
        QTest::newRow("order number") << "frmreceive1" << "Command1" << true << "Enter an Order ID Number # " << "12"
                                      << "112" << 4 /* the order's total */ << "$100.00" << "99"
                                      << "Could not find the customers order. 99";
    }
    void aFindGoesToTheFirstRecordHoldingTheText()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, fromLast);
        QFETCH(QString, prompt);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(int, box);
        QFETCH(QString, figure);
        QFETCH(QString, missed);
        QFETCH(QString, missMessage);
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        auto* w = qobject_cast<patterns::RecordForm*>(Forms::show(window));
        QVERIFY(w);
        QApplication::setActiveWindow(w);
        test::settle();
        auto* find = w->findChild<QPushButton*>(button);
        QVERIFY(find);
        (fromLast ? w->cmdLast : w->cmdFirst)->click();
        env.ui.answerText(typed);
        find->click();
        QCOMPARE(w->txtFields[FrmReceive::CustomerID]->text(), found);
        QCOMPARE(w->txtFields[box]->text(), figure);
        QCOMPARE(env.ui.callsOf("input").last().text, prompt);
        env.ui.answerText(missed).answer(Answer::Ok);
        find->click();
        QCOMPARE(env.ui.lastMessage().text, missMessage);
        QCOMPARE(w->txtFields[FrmReceive::CustomerID]->text(), found);
    }

    // A pick shows the customer's orders from the first and selects the last
    // order the grid displays: "Details" opens that one. A customer without
    // orders shows "$0.00" twice after a pick and "0" as the current balance
    // once the window is active again; Details then goes to the order taken
    // last time.
    void aPickSelectsTheLastDisplayedOrder()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 80);
        FrmReceive& w = showReceivables();
        const auto pick = [&](int entry) {
            w.DataCombo1->showPopup();
            const QModelIndex item = w.DataCombo1->view()->model()->index(entry, 0);
            w.DataCombo1->view()->setCurrentIndex(item);
            QTest::keyClick(w.DataCombo1->view(), Qt::Key_Return);
            test::settle();
        };
        pick(1);
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("BBB"));
        QCOMPARE(w.SelectedReceivable(), std::optional<qint64>(40));
        w.Command9->click();
        test::settle();
        auto* d = qobject_cast<frmreceive1*>(Forms::find(QStringLiteral("frmreceive1")));
        QVERIFY(d);
        activate(*d);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("40"));
        // More orders than the grid shows: the last one in view, not the last one.
        activate(w);
        pick(0);
        bind::DataGrid* g = w.GrdDatagrid;
        QCOMPARE(g->rows(), 81);
        const int shown = g->visibleRows();
        QVERIFY(shown > 1 && shown < 81);
        QCOMPARE(g->currentIndex().row(), shown - 1);
        QVERIFY(g->viewport()->rect().contains(g->visualRect(g->currentIndex())));
        const qint64 inView = *w.SelectedReceivable();
        QCOMPARE(inView, raw(db, "select OrderID from Orders where CustomerID = 'AAA' order by OrderID limit 1 offset ?",
                             {shown - 1}));
        w.Command9->click();
        activate(*d);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QString::number(inView));
        // No orders.
        activate(w);
        pick(2);
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("CCC"));
        QCOMPARE(w.txtFields[FrmReceive::BeginningBalance]->text(), QStringLiteral("$0.00"));
        QCOMPARE(w.txtFields[FrmReceive::CurrentBalance]->text(), QStringLiteral("$0.00"));
        QVERIFY(!w.SelectedReceivable());
        w.Command9->click();
        activate(*d);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QString::number(inView));
        activate(w);
        QCOMPARE(w.txtFields[FrmReceive::CurrentBalance]->text(), QStringLiteral("0"));
        QVERIFY(env.ui.messages().isEmpty());
    }

    // "Details" opens the order the user selected, by its exact number: order
    // 12 of the second customer, not order 112 of the first.
    void detailsOpensTheSelectedOrder()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db);
        FrmReceive& w = showReceivables();
        w.cmdNext->click();
        clickRow(w.GrdDatagrid, 1);
        clickRow(w.GrdDatagrid, 0);
        QCOMPARE(*w.SelectedReceivable(), 12);
        w.Command9->click();
        test::settle();
        auto* d = qobject_cast<frmreceive1*>(Forms::find(QStringLiteral("frmreceive1")));
        QVERIFY(d);
        QApplication::setActiveWindow(d);
        test::settle();
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("12"));
        QCOMPARE(d->txtfields[frmreceive1::CustomerID]->text(), QStringLiteral("BBB"));
        // The second row, then back in the detail window.
        activate(w);
        clickRow(w.GrdDatagrid, 1);
        activate(*d);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("40"));
        // A customer without orders: Details opens the detail window afresh,
        // which has no order to go to and stays on its first row, saying nothing.
        Forms::unload(d);
        test::settle();
        activate(w);
        w.cmdLast->click();
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("CCC"));
        const int messages = env.ui.messages().size();
        w.Command9->click();
        test::settle();
        auto* fresh = qobject_cast<frmreceive1*>(Forms::find(QStringLiteral("frmreceive1")));
        QVERIFY(fresh);
        activate(*fresh);
        QCOMPARE(fresh->adoPrimaryRS->absolutePosition(), 1);
        QCOMPARE(fresh->txtfields[frmreceive1::CustomerID]->text(), QStringLiteral("AAA"));
        QCOMPARE(env.ui.messages().size(), messages);
    }

    // In edit mode too, coming back to the detail window goes to the order
    // selected in the accounts receivable window: what was typed is saved
    // with the order left, as Save saves it. A save the database refuses is
    // said, and the window stays on its order, still editing.
    void activationInEditModeGoesToTheSelectedOrder()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        FrmReceive& w = showReceivables();
        w.cmdNext->click(); // BBB: orders 12 and 40
        clickRow(w.GrdDatagrid, 0);
        w.Command9->click();
        test::settle();
        auto* d = qobject_cast<frmreceive1*>(Forms::find(QStringLiteral("frmreceive1")));
        QVERIFY(d);
        activate(*d);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("12"));
        d->cmdEdit->click();
        type(d->txtfields[frmreceive1::PaidOnAccount], QStringLiteral("30"));
        activate(w);
        clickRow(w.GrdDatagrid, 1);
        activate(*d);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("40"));
        QVERIFY(!d->IsEditing);
        QVERIFY(d->cmdNext->isEnabled());
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 12"), 300000LL);
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 12"), 1700000LL);
        // Refused: the order was changed elsewhere since it was read.
        d->cmdEdit->click();
        type(d->txtfields[frmreceive1::PaidOnAccount], QStringLiteral("5"));
        db.exec("update Orders set Memo = 'changed elsewhere' where OrderID = 40");
        activate(w);
        clickRow(w.GrdDatagrid, 0);
        env.ui.answer(Answer::Ok);
        activate(*d);
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("changed by another user or window")),
                 qPrintable(env.ui.lastMessage().text));
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("40"));
        QVERIFY(d->IsEditing);
        QCOMPARE(d->txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("$5.00"));
        QVERIFY(db.scalar("select PaidOnAccount from Orders where OrderID = 40").isNull());
    }

    // A closed accounts receivable window is opened again when the detail
    // window becomes active, and the detail goes to the order it selects (a
    // fresh window stands on its first customer). Once only: it is not opened
    // again and again. When a close list unloads both windows, nothing opens.
    void aClosedReceivablesWindowOpensAgainOnActivation()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        FrmReceive* w = &showReceivables();
        w->cmdNext->click(); // BBB
        clickRow(w->GrdDatagrid, 1);
        w->Command9->click();
        test::settle();
        auto* d = qobject_cast<frmreceive1*>(Forms::find(QStringLiteral("frmreceive1")));
        QVERIFY(d);
        activate(*d);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("40"));
        activate(*w);
        w->Command2->click(); // Close
        test::settle();
        QVERIFY(!Forms::isLoaded<FrmReceive>());
        activate(*d);
        auto* again = qobject_cast<FrmReceive*>(Forms::find(QStringLiteral("FrmReceive")));
        QVERIFY(again);
        QVERIFY(again->isVisible());
        QCOMPARE(again->txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("AAA"));
        QCOMPARE(*again->SelectedReceivable(), 112);
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QPointer<FrmReceive> guard(again);
        test::settle();
        QCOMPARE(guard.data(), again); // the same window: not opened once more
        QCOMPARE(Forms::loadedNames().count(QStringLiteral("FrmReceive")), 1);
        // Both unloaded by one list, the detail window made active between the
        // two, in the same step: the accounts receivable window stays closed.
        QApplication::setActiveWindow(nullptr);
        test::settle();
        Forms::unload(again);
        QApplication::setActiveWindow(d);
        Forms::unload(d);
        test::settle();
        QVERIFY(!Forms::isLoaded<FrmReceive>());
        QVERIFY(!Forms::isLoaded<frmreceive1>());
    }

    // Over no orders the moves, by button or key, say nothing; a row that
    // cannot be left (its write refused) is said all the same.
    void detailMovesSayNothingOverNoOrders()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        db.exec("delete from Orders");
        frmreceive1& d = showDetail();
        env.ui.clear();
        for (QPushButton* b : {d.cmdFirst, d.cmdPrevious, d.cmdNext, d.cmdLast})
            b->click();
        for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyClick(d.txtfields[frmreceive1::PaidOnAccount], Qt::Key(key));
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QVERIFY(Forms::isLoaded<frmreceive1>());
        Forms::unload(&d);
        test::settle();
        // With orders: the row left is written first, and its refusal is said.
        db.insert("Orders", kOrderCols, {112, "", "AAA", "Alder Cafe", "11/2/2026", "$100.00", "", "True"});
        db.insert("Orders", kOrderCols, {12, "", "BBB", "Brook's Hardware", "11/3/2026", "$200.00", "", "False"});
        frmreceive1& again = showDetail();
        QCOMPARE(again.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        type(again.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("30"));
        db.exec("update Orders set Memo = 'changed elsewhere' where OrderID = 112");
        env.ui.clear();
        env.ui.answer(Answer::Ok);
        again.cmdNext->click();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("changed by another user or window")),
                 qPrintable(env.ui.lastMessage().text));
        QCOMPARE(again.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
    }

    // Inside the main window's client area the first child window shown is
    // already the active one: the sums and the go-to still run at once.
    void childWindowsOfTheMainWindow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db);
        QMdiArea area;
        area.resize(1200, 900);
        area.show();
        Forms::setMdiArea(&area);
        FrmReceive& w = Forms::show<FrmReceive>();
        test::settle();
        QVERIFY(w.subWindow());
        QCOMPARE(w.txtFields[FrmReceive::BeginningBalance]->text(), QStringLiteral("$130.00"));
        w.cmdNext->click();
        clickRow(w.GrdDatagrid, 1);
        w.Command9->click();
        test::settle();
        auto* d = qobject_cast<frmreceive1*>(Forms::find(QStringLiteral("frmreceive1")));
        QVERIFY(d && d->subWindow());
        QCOMPARE(d->txtfields[frmreceive1::OrderID]->text(), QStringLiteral("40"));
        QCOMPARE(d->txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$50.25"));
        test::TestEnv::unloadAll();
        Forms::setMdiArea(nullptr);
    }

    // Save refused where the customer is stored: reported with the customer
    // file's own rule (another customer has that ID); the typed text stays.
    void refusedSaveIsReported()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db);
        FrmReceive& w = showReceivables();
        type(w.txtFields[FrmReceive::CustomerID], QStringLiteral("BBB"));
        env.ui.answer(Answer::Ok);
        w.Command8->click();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        // The cause: another customer has that ID.
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("duplicate value in 'Customers.CustomerID'")),
                 qPrintable(env.ui.lastMessage().text));
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("BBB"));
        QCOMPARE(db.count("Customers", "CustomerID = 'AAA'"), 1);
        // Close reports the same and keeps the window.
        env.ui.answer(Answer::Ok);
        w.Command2->click();
        test::settle();
        QVERIFY(Forms::isLoaded<FrmReceive>());
    }

    // Close: saves, unloads itself, then the 32 windows in order; the
    // Customers window stays open. Esc only unloads, with no save.
    void closeRunsTheReceivablesList()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db);
        for (const QString& name : closeReceivablesList())
            test::registerStandIn(name, false);
        test::registerStandIn(QStringLiteral("Customers"), true);
        for (const QString& name : closeReceivablesList())
            Forms::load(name);
        Forms::load(QStringLiteral("Customers"));
        test::StandIn::unloadLog().clear();
        FrmReceive& w = showReceivables();
        w.Command2->click();
        test::settle();
        QCOMPARE(test::StandIn::unloadLog(), closeReceivablesList());
        QVERIFY(Forms::isLoaded(QStringLiteral("Customers")));
        QVERIFY(!Forms::isLoaded<FrmReceive>());
        QCOMPARE(raw(db, "select Totals from Customers where CustomerID = 'AAA'"), 1300000LL);
        // Esc: no save, no list.
        db.exec("update Customers set Totals = NULL");
        FrmReceive& again = showReceivables();
        test::StandIn::unloadLog().clear();
        again.txtFields[FrmReceive::CompanyName]->setFocus();
        QTest::keyClick(again.txtFields[FrmReceive::CompanyName], Qt::Key_Escape);
        test::settle();
        QVERIFY(!Forms::isLoaded<FrmReceive>());
        QVERIFY(test::StandIn::unloadLog().isEmpty());
        QVERIFY(db.scalar("select Totals from Customers where CustomerID = 'AAA'").isNull());
    }

    // A missing working database: load, activation and Refresh report and go on.
    void missingDatabaseIsReported()
    {
        test::TestEnv env;
        env.ui.answer(Answer::Ok);
        FrmReceive& w = showReceivables();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        activate(w);
        QVERIFY(w.txtFields[FrmReceive::BeginningBalance]->text().isEmpty());
        env.ui.answer(Answer::Ok);
        w.Command1->click();
        test::settle();
        QVERIFY(Forms::isLoaded<FrmReceive>());
        env.ui.answer(Answer::Ok);
        frmreceive1& d = showDetail();
        activate(d);
        d.Command4->click();
        QVERIFY(Forms::isLoaded<frmreceive1>());
    }

    // ------------------------------------------------------------ receivable detail window

    // Post posts the stored entry only: in browse mode as in edit mode, an
    // amount typed and not saved refuses it and posts nothing. What the
    // window writes into its boxes by itself (Edit with nothing changed,
    // Compute, a find, the invoice's recomputation, coming back to it, a move)
    // is no change, and after Save or Cancel nothing is unsaved.
    void postRefusesWhatIsNotSaved_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("posts");
        QTest::newRow("browse, nothing typed") << QStringList{} << true;
        QTest::newRow("browse, starting balance typed") << QStringList{"type"} << false;
        QTest::newRow("edit mode, nothing changed") << QStringList{"edit"} << true;
        QTest::newRow("edit mode, typed") << QStringList{"edit", "type"} << false;
        QTest::newRow("Compute") << QStringList{"compute"} << true;
        QTest::newRow("typed, then Compute") << QStringList{"type", "compute"} << false;
        QTest::newRow("typed, then Save") << QStringList{"type", "save"} << true;
        QTest::newRow("typed in edit mode, then Cancel") << QStringList{"edit", "type", "cancel"} << true;
        QTest::newRow("Find By OrderID") << QStringList{"find"} << true;
        QTest::newRow("the invoice printed") << QStringList{"invoice"} << true;
        QTest::newRow("back from another window") << QStringList{"activate"} << true;
        QTest::newRow("to the next order and back") << QStringList{"next", "previous"} << true;
    }
    void postRefusesWhatIsNotSaved()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, posts);
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        db.exec("update Orders set AllTotal = 792500 where OrderID = 112");
        frmreceive1& d = showDetail();
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        QCOMPARE(d.txtfields[frmreceive1::AllTotal]->text(), QStringLiteral("$79.25"));
        for (const QString& step : steps) {
            if (step == "edit")
                d.cmdEdit->click();
            else if (step == "type")
                type(d.txtfields[frmreceive1::AllTotal], QStringLiteral("100"));
            else if (step == "compute")
                d.Command4->click();
            else if (step == "save")
                d.cmdUpdate->click();
            else if (step == "cancel")
                d.cmdCancel->click();
            else if (step == "find") {
                env.ui.answerText(QStringLiteral("112"));
                d.Command1->click();
            } else if (step == "invoice") {
                env.ui.answerPrint(true);
                d.Command6->click();
            } else if (step == "activate")
                activate(d);
            else if (step == "next")
                d.cmdNext->click();
            else if (step == "previous")
                d.cmdPrevious->click();
            test::settle();
        }
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        const qint64 stored = raw(db, "select AllTotal from Orders where OrderID = 112");
        env.ui.clear();
        d.Command2->click();
        test::settle();
        if (posts) {
            QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" | ")));
            QCOMPARE(db.count("BusinessLedger"), 1);
            QCOMPARE(raw(db, "select TransactionAmount from BusinessLedger"), stored);
            return;
        }
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral("Save this entry before posting it to the Business Ledger.")});
        QCOMPARE(db.count("BusinessLedger"), 0);
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmPostReceivables")));
        QCOMPARE(raw(db, "select AllTotal from Orders where OrderID = 112"), 792500LL);
    }

    // Post while the posting window is open and minimised brings it back,
    // restored and active, and posts nothing more.
    void postBringsAMinimisedPostingWindowBack()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        d.Command2->click();
        test::settle();
        Form* posting = Forms::find(QStringLiteral("frmPostReceivables"));
        QVERIFY(posting && posting->isVisible());
        QCOMPARE(db.count("BusinessLedger"), 1);

        posting->windowHandle()->setWindowStates(Qt::WindowMinimized);
        test::activate(&d);
        QVERIFY(posting->isMinimized());
        d.Command2->click();
        test::settle();
        QCOMPARE(Forms::find(QStringLiteral("frmPostReceivables")), posting);
        QVERIFY(posting->isVisible());
        QVERIFY(!posting->isMinimized());
        QCOMPARE(QApplication::activeWindow(), posting);
        QCOMPARE(db.count("BusinessLedger"), 1);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // Compute writes the balance and every amount in the "Currency" form;
    // Save stores exactly that.
    void computeAndSaveStoreTheBalance()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        QCOMPARE(d.windowTitle(), QStringLiteral("Receivables"));
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        // Nothing paid: the whole total is owed (shown and stored).
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$100.00"));
        QCOMPARE(d.txtfields[frmreceive1::TermsText]->text(), QStringLiteral("YES"));
        QCOMPARE(d.txtfields[frmreceive1::Terms]->text(), QStringLiteral("1")); // Terms in its check box's form
        d.cmdUpdate->click();
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 1000000LL);
        QCOMPARE(db.scalar("select TodaysDate from Orders where OrderID = 112").toString(),
                 QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(db.scalar("select OrderID1 from Orders where OrderID = 112").toString(), QStringLiteral("112"));
        // A down payment of 40 and a first payment of 10.
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("40"));
        type(d.txtfields[frmreceive1::Paid1], QStringLiteral("10"));
        d.Command4->click();
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$50.00"));
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("$40.00"));
        QCOMPARE(d.txtfields[frmreceive1::Paid1]->text(), QStringLiteral("$10.00"));
        QCOMPARE(d.txtfields[frmreceive1::LateCharges]->text(), QStringLiteral("$0.00"));
        d.cmdUpdate->click();
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 500000LL);
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 112"), 400000LL);
        // A negative charge typed with its minus, and payments beyond the total.
        type(d.txtfields[frmreceive1::LateCharges], QStringLiteral("-5"));
        type(d.txtfields[frmreceive1::Paid2], QStringLiteral("70.5"));
        d.Command4->click();
        QCOMPARE(d.txtfields[frmreceive1::LateCharges]->text(), QStringLiteral("($5.00)"));
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("($25.50)"));
        d.Command4->click();
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("($25.50)"));
        d.cmdUpdate->click();
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), -255000LL);
    }

    // A payment stored by the detail shows in the accounts receivable window's
    // balances at once, while the detail stays the active window: that window
    // may stand in front without being made active again.
    void theBalancesFollowAStoreOfTheDetail()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        FrmReceive& ar = Forms::get<FrmReceive>();
        d.cmdUpdate->click();
        test::settle();
        const QString before = ar.txtFields[FrmReceive::CurrentBalance]->text();
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("40"));
        d.cmdUpdate->click();
        test::settle();
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 112"), 400000LL);
        const QString shown = ar.txtFields[FrmReceive::CurrentBalance]->text();
        QCOMPARE(text::parseCurrency(before).value() - text::parseCurrency(shown).value(),
                 Currency::fromRaw(400000));
        // What coming back to the window shows, it showed already.
        activate(ar);
        QCOMPARE(ar.txtFields[FrmReceive::CurrentBalance]->text(), shown);
    }

    // Amounts typed with fractions of a cent count as the whole cents they are
    // shown and stored as, before the balance is worked out: a half cent rounds
    // away from zero, and three payments of 0.4 cents are three payments of
    // nothing (the unrounded amounts would owe $89.98).
    void subCentAmountsCountAsTheirCentsInTheBalance()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("10.005"));
        type(d.txtfields[frmreceive1::Paid1], QStringLiteral("0.004"));
        type(d.txtfields[frmreceive1::Paid2], QStringLiteral("0.004"));
        type(d.txtfields[frmreceive1::Paid3], QStringLiteral("0.004"));
        d.Command4->click();
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("$10.01"));
        QCOMPARE(d.txtfields[frmreceive1::Paid1]->text(), QStringLiteral("$0.00"));
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$89.99"));
        d.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 899900LL);
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 112"), 100100LL);
        QCOMPARE(raw(db, "select Paid1 + Paid2 + Paid3 from Orders where OrderID = 112"), 0LL);
        // Save alone, without Compute, stores the same.
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("20.005"));
        d.cmdUpdate->click();
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 799900LL);
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 112"), 200100LL);
    }

    // A single half cent typed alone into one amount box counts as the whole
    // cent it is shown and stored as, in every box: the balance the window
    // shows is the one stored, after Compute and after Save alone. (A charge
    // of minus a half cent, since a plus half cent rounds the same either way.)
    void aHalfCentInOneBoxCountsAsItsCent_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored"); // the box's amount, in 1/10000
        QTest::addColumn<bool>("compute");
        const struct {
            int box;
            const char* column;
            const char* typed;
            qint64 stored;
            const char* name;
        } boxes[] = {
            {5, "PaidOnAccount", "0.005", 100, "down payment"},
            {19, "Paid1", "0.005", 100, "first payment"},
            {20, "Paid2", "0.005", 100, "second payment"},
            {22, "Paid3", "0.005", 100, "third payment"},
            {16, "LateCharges", "-0.005", -100, "late charges"},
        };
        for (const auto& b : boxes)
            for (bool compute : {true, false})
                QTest::addRow("%s, %s", b.name, compute ? "Compute, then Save" : "Save alone")
                    << b.box << b.column << b.typed << b.stored << compute;
    }
    void aHalfCentInOneBoxCountsAsItsCent()
    {
        QFETCH(int, box);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        QFETCH(bool, compute);
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        type(d.txtfields[box], typed);
        if (compute) {
            d.Command4->click();
            QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$99.99"));
        }
        d.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$99.99"));
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 999900LL);
        QCOMPARE(raw(db, QStringLiteral("select %1 from Orders where OrderID = 112").arg(column)), stored);
    }

    // An amount box that does not read as an amount: Compute changes nothing,
    // Save refuses with a message naming the box and writes nothing.
    void unreadableAmountWritesNothing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        d.cmdUpdate->click();
        const qint64 before = raw(db, "select BalanceOwed from Orders where OrderID = 112");
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("40"));
        type(d.txtfields[frmreceive1::Paid2], QStringLiteral("-"));
        QCOMPARE(d.txtfields[frmreceive1::Paid2]->text(), QStringLiteral("-"));
        d.Command4->click();
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("40"));
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$100.00"));
        env.ui.answer(Answer::Ok);
        d.cmdUpdate->click();
        QVERIFY(env.ui.lastMessage().text.contains(QStringLiteral("Paid On account: (second)")));
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), before);
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 112"), 0LL);
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("40"));
    }

    // A write the database refuses (the order was changed elsewhere since it
    // was read): reported, and the window stays in edit mode with the changes.
    void refusedDetailSaveStaysInEditMode()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        d.cmdEdit->click();
        QVERIFY(d.IsEditing);
        QVERIFY(!d.cmdNext->isEnabled());
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("30"));
        db.exec("update Orders set Memo = 'changed elsewhere' where OrderID = 112");
        env.ui.answer(Answer::Ok);
        d.cmdUpdate->click();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("changed by another user or window")),
                 qPrintable(env.ui.lastMessage().text));
        QVERIFY(d.IsEditing);
        QVERIFY(!d.cmdNext->isEnabled());
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("$30.00"));
        QVERIFY(db.scalar("select PaidOnAccount from Orders where OrderID = 112").isNull());
        // A move stores what the row shows; so does the unload, and a refusal there is reported too.
        env.ui.answer(Answer::Ok);
        Forms::unload(&d);
        test::settle();
        QCOMPARE(env.ui.callsOf("message").size(), 2);
        QVERIFY(db.scalar("select PaidOnAccount from Orders where OrderID = 112").isNull());
    }

    // After that refusal the window gives the way its message names: Cancel
    // drops the typing and shows the order as stored (the window has no
    // Refresh); Close then closes without a further refusal.
    void cancelAfterARefusedDetailSave()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        QVERIFY(!d.cmdRefresh->isVisible());
        d.cmdEdit->click();
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("30"));
        db.exec("update Orders set Memo = 'changed elsewhere', AllTotal = 1200000 where OrderID = 112");
        env.ui.answer(Answer::Ok);
        d.cmdUpdate->click();
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("Cancel to see the stored record")),
                 qPrintable(env.ui.lastMessage().text));
        QVERIFY(!env.ui.lastMessage().text.contains(QStringLiteral("Refresh")));
        QVERIFY(d.IsEditing);
        d.cmdCancel->click();
        QVERIFY(!d.IsEditing);
        QVERIFY(d.cmdNext->isEnabled());
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QString()); // as stored: nothing paid
        QCOMPARE(d.txtfields[frmreceive1::AllTotal]->text(), QStringLiteral("$120.00"));
        QCOMPARE(d.memoFields[44]->text(), QStringLiteral("changed elsewhere"));
        d.cmdClose->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<frmreceive1>());
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QCOMPARE(db.scalar("select Memo from Orders where OrderID = 112").toString(), QStringLiteral("changed elsewhere"));
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 112"), 0LL); // not the 30 typed
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 1200000LL);
    }

    // Cancel lies under Edit and is reached by Alt+C: after Edit, Alt+C drops
    // what was typed and the order stays as stored; the window stays open,
    // Edit stays greyed until a Save. Close closes by its click (or Esc).
    void altCCancelsAfterEdit()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        QCOMPARE(d.cmdCancel->text(), QStringLiteral("&Cancel"));
        QCOMPARE(d.cmdClose->text(), QStringLiteral("&Close"));
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        const qint64 total = raw(db, "select AllTotal from Orders where OrderID = 112");
        d.cmdEdit->click();
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("30"));
        type(d.txtfields[frmreceive1::LateCharges], QStringLiteral("2"));
        QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!d.IsEditing); // an access key clicks after a short animation
        QVERIFY(Forms::isLoaded<frmreceive1>());
        QVERIFY(!d.cmdEdit->isEnabled());
        QVERIFY(d.cmdNext->isEnabled());
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QString());
        QCOMPARE(d.txtfields[frmreceive1::LateCharges]->text(), QString());
        QVERIFY(db.scalar("select PaidOnAccount from Orders where OrderID = 112").isNull());
        QVERIFY(db.scalar("select LateCharges from Orders where OrderID = 112").isNull());
        QCOMPARE(raw(db, "select AllTotal from Orders where OrderID = 112"), total);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // An order stored without a ship name: that box is locked here, so Save
    // and Close store the order instead of asking to fill it.
    void anOrderWithoutAShipNameSavesAndCloses()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        db.exec("update Orders set ShipName = NULL where OrderID = 112");
        frmreceive1& d = showDetail();
        QVERIFY(d.txtfields[frmreceive1::ShipName]->isReadOnly());
        d.cmdEdit->click();
        type(d.txtfields[frmreceive1::LateCharges], QStringLiteral("1"));
        d.cmdUpdate->click();
        QVERIFY(!d.IsEditing);
        QCOMPARE(raw(db, "select LateCharges from Orders where OrderID = 112"), 10000LL);
        type(d.txtfields[frmreceive1::LateCharges], QStringLiteral("3"));
        d.cmdClose->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<frmreceive1>());
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(raw(db, "select LateCharges from Orders where OrderID = 112"), 30000LL);
    }

    // Moves: the row left gets the load date in TodaysDate; each row shown
    // gets its balance, its key copy and its terms text.
    void movesStoreTheRowLeft()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        db.exec("update Orders set TodaysDate = '2020-01-01'");
        frmreceive1& d = showDetail();
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        d.cmdNext->click();
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("12"));
        QCOMPARE(db.scalar("select TodaysDate from Orders where OrderID = 112").toString(),
                 QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 1000000LL);
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$200.00"));
        QCOMPARE(d.txtfields[frmreceive1::TermsText]->text(), QStringLiteral("No"));
        QCOMPARE(d.txtfields[frmreceive1::Terms]->text(), QStringLiteral("0"));
        QCOMPARE(d.txtfields[frmreceive1::OrderID1]->text(), QStringLiteral("12"));
        d.cmdPrevious->click();
        env.ui.clear();
        d.cmdPrevious->click(); // at the first row: a beep, and it stays
        QCOMPARE(env.ui.beeps(), 1);
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        QCOMPARE(db.scalar("select TodaysDate from Orders where OrderID = 12").toString(),
                 QDate::currentDate().toString(Qt::ISODate));
    }

    // Leaving an order by any path stores the balance of the amounts stored
    // with it, Compute or not; and the accounts receivable window shows the
    // stored balances again as soon as it is shown again.
    void leavingAnOrderStoresTheBalanceOfItsAmounts()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        db.exec("update Orders set AllTotal = 374200, PaidOnAccount = 50000, BalanceOwed = 324200 "
                "where OrderID = 12");
        FrmReceive& w = showReceivables();
        w.cmdNext->click(); // BBB: orders 12 and 40
        QCOMPARE(w.txtFields[FrmReceive::CurrentBalance]->text(), QStringLiteral("$82.67"));
        clickRow(w.GrdDatagrid, 0);
        QCOMPARE(*w.SelectedReceivable(), qint64(12));
        w.Command9->click(); // Details
        test::settle();
        frmreceive1& d = Forms::get<frmreceive1>();
        activate(d);
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("12"));
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$32.42"));
        // The down payment changed to 7, then Next without Compute.
        type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("7"));
        d.cmdNext->click();
        QCOMPARE(raw(db, "select PaidOnAccount from Orders where OrderID = 12"), 70000LL);
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 12"), 304200LL);
        // Back, a payment typed, and Save from the detail window.
        d.cmdPrevious->click();
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("12"));
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$30.42"));
        type(d.txtfields[frmreceive1::Paid1], QStringLiteral("10"));
        d.cmdUpdate->click();
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 12"), 204200LL);
        // The accounts receivable window shown again: the current balance is
        // the stored one, and the order selected the last one displayed.
        activate(w);
        QCOMPARE(w.txtFields[FrmReceive::CurrentBalance]->text(), QStringLiteral("$70.67"));
        QCOMPARE(*w.SelectedReceivable(), qint64(40));
    }

    // A balance beyond money's range is refused with a message naming it, and
    // nothing is stored.
    void aBalanceBeyondMoneysRangeIsRefused()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        frmreceive1& d = showDetail();
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("112"));
        type(d.txtfields[frmreceive1::AllTotal], QStringLiteral("900000000000000"));
        type(d.txtfields[frmreceive1::LateCharges], QStringLiteral("900000000000000"));
        env.ui.clear();
        d.Command4->click();
        QCOMPARE(env.ui.messages(),
                 QStringList{"The balance on order is out of range: money holds at most $922,337,203,685,477.58 "
                             "either way, so it was not computed."});
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$100.00")); // not a wrapped figure
        env.ui.clear();
        d.cmdUpdate->click();
        QCOMPARE(env.ui.messages(),
                 QStringList{"The balance on order is out of range: money holds at most $922,337,203,685,477.58 "
                             "either way, so nothing was saved."});
        QCOMPARE(raw(db, "select AllTotal from Orders where OrderID = 112"), 1000000LL);
        QVERIFY(db.scalar("select LateCharges from Orders where OrderID = 112").isNull());
        // At the edge itself the balance is taken.
        type(d.txtfields[frmreceive1::AllTotal], QStringLiteral("922337203685477.58"));
        type(d.txtfields[frmreceive1::LateCharges], QStringLiteral(""));
        env.ui.clear();
        d.cmdUpdate->click();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 9223372036854775800LL);
    }

    // The flag labels follow the stored dates of the row shown; they stay hidden.
    void flagLabelsFollowTheRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        db.exec("update Orders set DatePaid = '2026-01-01', Date1 = '2026-02-01', Date3 = '2026-03-01', "
                "TodaysDate = '2026-02-02', Thirty = 1 where OrderID = 112");
        frmreceive1& d = showDetail();
        QCOMPARE(d.Label1[4]->text(), QStringLiteral("30+ days overdue!"));
        QCOMPARE(d.Label1[5]->text(), QString());
        QCOMPARE(d.Label1[1]->text(), QStringLiteral("30 Day Reminder!"));
        QVERIFY(d.Label1[4]->isHidden());
        d.cmdNext->click();
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(d.Label1[i]->text(), QString());
    }

    // Close saves, unloads itself and the 32 windows; the accounts receivable window stays.
    void detailCloseSavesAndRunsTheList()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        for (const QString& name : closeReceivablesList())
            test::registerStandIn(name, false);
        Forms::load(QStringLiteral("Form4"));
        test::StandIn::unloadLog().clear();
        FrmReceive& w = showReceivables();
        frmreceive1& d = showDetail();
        type(d.txtfields[frmreceive1::LateCharges], QStringLiteral("12.5"));
        d.cmdClose->click();
        test::settle();
        QCOMPARE(test::StandIn::unloadLog(), QStringList{QStringLiteral("Form4")});
        QVERIFY(!Forms::isLoaded<frmreceive1>());
        QVERIFY(Forms::isLoaded<FrmReceive>());
        QCOMPARE(raw(db, "select LateCharges from Orders where OrderID = 112"), 125000LL);
        QCOMPARE(raw(db, "select BalanceOwed from Orders where OrderID = 112"), 1125000LL);
        Q_UNUSED(w);
    }

    // The order lines beside the receivable, with their money columns.
    void orderLinesShowTheirTotals()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        const qint64 product = db.insert("Products", {"ProductName"}, {"Copy Paper"});
        db.insert("OrderDetails", {"OrderID", "ProductID", "ProductName", "Quantity", "UnitPrice", "SalesPrice", "WholesalePrice", "Discount"},
                  {112, product, "Copy Paper", 3, "$4.00", "$5.00", "$3.50", 10});
        frmreceive1& d = showDetail();
        QCOMPARE(d.DataGrid1->rows(), 1);
        QCOMPARE(d.DataGrid1->text(QStringLiteral("Retail_Totals")), QStringLiteral("$13.50"));
        QCOMPARE(d.DataGrid1->text(QStringLiteral("Wholesale_Totals")), QStringLiteral("$9.45"));
        QCOMPARE(d.DataGrid1->text(QStringLiteral("SalesPrice")), QStringLiteral("$5.00"));
    }

    // A key pressed in a window's grid of child rows moves the window one
    // record, and the grid then stands on the new record's first row: Down in
    // the customer's orders goes to the next customer, Down in the order's
    // lines to the next order.
    void keysInTheChildGridsMoveOneRecord()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        const qint64 product = db.insert("Products", {"ProductName"}, {"Copy Paper"});
        const QStringList lineCols{"OrderID", "ProductID", "ProductName", "Quantity"};
        for (qint64 order : {112, 12, 12, 40, 40})
            db.insert("OrderDetails", lineCols, {order, product, "Copy Paper", 1});
        // More orders of BBB than the grid displays: a Down that reached the
        // grid as well would move it past the last one displayed.
        for (int i = 0; i < 40; ++i)
            db.insert("Orders", kOrderCols.mid(2), {"BBB", "Brook's Hardware", "11/6/2026", "$1.00", "", "False"});
        FrmReceive& w = showReceivables();
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("AAA"));
        clickRow(w.GrdDatagrid, 0);
        QTest::keyClick(w.GrdDatagrid, Qt::Key_Down);
        QCOMPARE(w.txtFields[FrmReceive::CustomerID]->text(), QStringLiteral("BBB"));
        // The new customer's orders show from the first, the last one
        // displayed selected.
        const int shown = w.GrdDatagrid->visibleRows();
        QVERIFY(shown > 2 && shown < 42);
        QCOMPARE(w.GrdDatagrid->rowAt(0), 0);
        QCOMPARE(w.GrdDatagrid->currentIndex().row(), shown - 1);
        clickRow(w.GrdDatagrid, 0);
        QCOMPARE(*w.SelectedReceivable(), 12);

        frmreceive1& d = showDetail();
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("12"));
        const int position = d.adoPrimaryRS->absolutePosition();
        QCOMPARE(d.DataGrid1->rows(), 2);
        clickRow(d.DataGrid1, 0, 2);
        QTest::keyClick(d.DataGrid1, Qt::Key_Down);
        QCOMPARE(d.adoPrimaryRS->absolutePosition(), position + 1);
        QCOMPARE(d.txtfields[frmreceive1::OrderID]->text(), QStringLiteral("40"));
        QCOMPARE(d.DataGrid1->currentIndex().row(), 0);
    }

    // ------------------------------------------------------------ receivables grid

    // The grid stands on the button strip at its own height at first, with
    // room left above it; once the window is resized it takes the whole room
    // above the strips.
    void gridStandsOnTheStripsUntilTheWindowIsResized()
    {
        test::TestEnv env;
        test::TestDb db(env);
        ReceivablesDatabase& g = Forms::show<ReceivablesDatabase>();
        test::settle();
        auto* grid = g.grdDataGrid;
        QCOMPARE(grid->height(), 233);
        QCOMPARE(grid->geometry().bottom() + 1, g.picButtons->y());
        QVERIFY(grid->y() > 0);
        g.resize(g.width() + 40, g.height() + 60);
        test::settle();
        QCOMPARE(grid->y(), 0);
        QCOMPARE(grid->height(), g.picButtons->y());
        QCOMPARE(grid->width(), g.width());
    }

    void gridAddEditDeleteRefresh()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        ReceivablesDatabase& g = Forms::show<ReceivablesDatabase>();
        test::settle();
        auto* grid = g.grdDataGrid;
        QCOMPARE(g.windowTitle(), QStringLiteral("Receivables from customers"));
        QCOMPARE(grid->rows(), 3);
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("AAA"));
        QCOMPARE(grid->model()->index(1, 18).data().toString(), QStringLiteral("$200.00"));
        // Add: a new row at the end, typed into; leaving it stores it. The
        // status keeps its text.
        QCOMPARE(g.lblStatus->text(), QStringLiteral("Record: 1"));
        g.cmdAdd->click();
        QVERIFY(g.cmdAdd->isVisible());
        QCOMPARE(grid->rows(), 4);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 4);
        QCOMPARE(g.lblStatus->text(), QStringLiteral("Record: 1"));
        auto typeCell = [&](int row, int column, const QString& text) {
            const QModelIndex i = grid->model()->index(row, column);
            grid->setCurrentIndex(i);
            grid->edit(i);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && editor != grid);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        typeCell(3, 1, QStringLiteral("CCC"));
        typeCell(3, 2, QStringLiteral("Cedar Books"));
        typeCell(3, grid->columnIndex(QStringLiteral("OrderDate")), QStringLiteral("11/7/2026"));
        typeCell(3, grid->columnIndex(QStringLiteral("Freight")), QStringLiteral("0"));
        typeCell(3, 18, QStringLiteral("12.5"));
        clickRow(grid, 0, 2);
        QCOMPARE(db.count("Orders", "CustomerID = 'CCC' and ShipName = 'Cedar Books' and AllTotal = 125000"), 1);
        // Edit a cell of an existing order and leave the row.
        typeCell(0, 2, QStringLiteral("Alder Annex"));
        clickRow(grid, 1, 2);
        QCOMPARE(db.scalar("select ShipName from Orders where OrderID = 112").toString(), QStringLiteral("Alder Annex"));
        // Delete asks nothing: the current order goes at once, its lines with
        // it, and the next order becomes current.
        const QVariant doomed = g.adoPrimaryRS->value(QStringLiteral("OrderID"));
        const qint64 paper = db.insert("Products", {"ProductName"}, {"Copy Paper"});
        db.insert("OrderDetails", {"OrderID", "ProductID", "ProductName", "Quantity"}, {doomed, paper, "Copy Paper", 1});
        g.cmdDelete->click();
        QVERIFY(env.ui.calls.isEmpty());
        QCOMPARE(db.count("Orders", "OrderID = ?", {doomed}), 0);
        QCOMPARE(db.count("OrderDetails", "OrderID = ?", {doomed}), 0);
        QCOMPARE(g.lblStatus->text(), QStringLiteral("Record: 2"));
        // On the last order, the new last one is current.
        g.cmdLast->click();
        g.cmdDelete->click();
        QVERIFY(env.ui.calls.isEmpty());
        QCOMPARE(db.count("Orders"), 2);
        QCOMPARE(g.lblStatus->text(), QStringLiteral("Record: 2"));
        QCOMPARE(grid->currentIndex().row(), 1);
        // Refresh shows a change made elsewhere.
        db.exec("update Orders set ShipName = 'Changed Elsewhere' where OrderID = 112");
        g.cmdRefresh->click();
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("Changed Elsewhere"));
    }

    // After Edit the move keys do nothing, in the grid as well (with a cell
    // being typed too), and Esc does not close; after Cancel they move again.
    void gridKeysDoNothingWhileEditing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 2);
        ReceivablesDatabase& g = Forms::show<ReceivablesDatabase>();
        test::settle();
        QApplication::setActiveWindow(&g);
        auto* grid = g.grdDataGrid;
        clickRow(grid, 2, 2);
        QCOMPARE(g.lblStatus->text(), QStringLiteral("Record: 3"));
        g.cmdEdit->click();
        grid->setFocus();
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, mods);
        };
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Down, {}}, {Qt::Key_Up, {}},       {Qt::Key_PageDown, {}}, {Qt::Key_PageUp, {}},
            {Qt::Key_Home, {}}, {Qt::Key_End, {}},      {Qt::Key_Down, Qt::ControlModifier},
            {Qt::Key_Up, Qt::ControlModifier},          {Qt::Key_Escape, {}}};
        for (const auto& [key, mods] : keys) {
            press(key, mods);
            QCOMPARE(grid->currentIndex().row(), 2);
        }
        // A cell being typed in: the keys neither move nor leave the row.
        grid->edit(grid->currentIndex());
        QVERIFY(grid->isEditingCell());
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp}) {
            press(key);
            QCOMPARE(grid->currentIndex().row(), 2);
        }
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 3);
        QCOMPARE(g.lblStatus->text(), QStringLiteral("Edit record"));
        QVERIFY(Forms::isLoaded<ReceivablesDatabase>());
        QVERIFY(g.cmdCancel->isVisible());
        g.cmdCancel->click();
        grid->setFocus();
        press(Qt::Key_Down);
        QCOMPARE(g.lblStatus->text(), QStringLiteral("Record: 2"));
        QCOMPARE(grid->currentIndex().row(), 1);
    }

    // A cell typed with a value its row refuses: whatever leaves the row --
    // a move key, a click on another row, also after a key was refused --
    // says why, writes nothing and stays on the row with the cell still
    // being typed.
    void gridLeavingARefusedCellStays_data()
    {
        QTest::addColumn<QString>("leave");
        for (const char* how : {"Down", "Up", "PageDown", "PageUp", "click another row", "click another row's cell",
                                "Down, then click another row", "PageDown, then Up, then click another row"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void gridLeavingARefusedCellStays()
    {
        QFETCH(QString, leave);
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        ReceivablesDatabase& g = Forms::show<ReceivablesDatabase>();
        test::settle();
        QApplication::setActiveWindow(&g);
        auto* grid = g.grdDataGrid;
        const int date = grid->columnIndex(QStringLiteral("OrderDate"));
        QVERIFY(date >= 0);
        const QVariant stored = db.scalar("select OrderDate from Orders where OrderID = 12");
        QVERIFY(typeOverOrderDate(g, 1, QStringLiteral("notadate"), false));
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 2);
        env.ui.clear();
        if (leave == "Down")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        else if (leave == "Up")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        else if (leave == "PageDown")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        else if (leave == "PageUp")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        else if (leave == "click another row")
            clickRow(grid, 0, 2);
        else if (leave == "click another row's cell")
            clickRow(grid, 2, date);
        else {
            // Each refusal says it once; the click after them is refused as well.
            const QStringList keys = leave.section(QStringLiteral(", then click"), 0, 0).split(QStringLiteral(", then "));
            for (const QString& key : keys)
                QTest::keyClick(QApplication::focusWidget(), key == "Up" ? Qt::Key_Up : key == "Down" ? Qt::Key_Down
                                                                                                      : Qt::Key_PageDown);
            test::settle();
            QCOMPARE(env.ui.messages().size(), keys.size());
            env.ui.clear();
            clickRow(grid, 2, date);
        }
        test::settle();
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->currentIndex().column(), date);
        QVERIFY(grid->isEditingCell());
        auto* still = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(still);
        QCOMPARE(still->text(), QStringLiteral("notadate"));
        QCOMPARE(db.scalar("select OrderDate from Orders where OrderID = 12"), stored);
        // Put right, the row is left and stored.
        still->selectAll();
        QTest::keyClicks(still, QStringLiteral("12/24/2026"));
        clickRow(grid, 0, 2);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 1);
        QCOMPARE(db.count("Orders", "OrderID = 12 and OrderDate like '2026-12-24%'"), 1);
    }

    // Edit, a cell typed, Update: the cell goes into its row and the row is
    // stored; a value the row refuses is said once, nothing is stored and the
    // window stays in edit mode with the cell still being typed.
    void gridUpdateWritesTheTypedCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("storedLike");
        QTest::newRow("a date") << QStringLiteral("11/6/2026") << false << QStringLiteral("2026-11-06%");
        QTest::newRow("not a date") << QStringLiteral("notadate") << true << QString();
    }
    void gridUpdateWritesTheTypedCell()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, storedLike);
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        ReceivablesDatabase& g = Forms::show<ReceivablesDatabase>();
        test::settle();
        QApplication::setActiveWindow(&g);
        auto* grid = g.grdDataGrid;
        const QVariant before = db.scalar("select OrderDate from Orders where OrderID = 12");
        QVERIFY(typeOverOrderDate(g, 1, typed, true));
        env.ui.clear();
        g.cmdUpdate->click();
        test::settle();
        if (refused) {
            QCOMPARE(env.ui.messages().size(), 1);
            QVERIFY(g.IsEditing);
            QVERIFY(g.cmdUpdate->isVisible());
            QVERIFY(grid->isEditingCell());
            auto* still = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(still);
            QCOMPARE(still->text(), typed);
            QCOMPARE(db.scalar("select OrderDate from Orders where OrderID = 12"), before);
        } else {
            QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
            QVERIFY(!g.IsEditing);
            QVERIFY(g.cmdEdit->isVisible());
            QVERIFY(!grid->isEditingCell());
            QCOMPARE(db.count("Orders", "OrderID = 12 and OrderDate like ?", {storedLike}), 1);
        }
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 2);
    }

    // Edit, a cell typed, Cancel: the typing is dropped -- the next move
    // stores nothing of it and says nothing -- and the first row is current.
    void gridCancelDropsTheTypedCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a date, first row") << 0 << QStringLiteral("11/5/2026");
        QTest::newRow("a date, second row") << 1 << QStringLiteral("11/5/2026");
        QTest::newRow("not a date, first row") << 0 << QStringLiteral("notadate");
    }
    void gridCancelDropsTheTypedCell()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        test::TestEnv env;
        test::TestDb db(env);
        addFixture(db, 0);
        ReceivablesDatabase& g = Forms::show<ReceivablesDatabase>();
        test::settle();
        QApplication::setActiveWindow(&g);
        auto* grid = g.grdDataGrid;
        const QString allDates = QStringLiteral(
            "select group_concat(coalesce(OrderDate, ''), '|') from (select OrderDate from Orders order by OrderID)");
        const QVariant before = db.scalar(allDates);
        QVERIFY(typeOverOrderDate(g, row, typed, true));
        env.ui.clear();
        g.cmdCancel->click();
        test::settle();
        QVERIFY(!grid->isEditingCell());
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 1);
        grid->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        test::settle();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(db.scalar(allDates), before);
    }
};

QTEST_MAIN(TestReceivables)
#include "tst_receivables.moc"
