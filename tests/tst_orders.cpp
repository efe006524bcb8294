// Order entry driven as a person would: the new-order window from the Customers
// window, the product picker with its line writer and dialogs, and the
// order-lines view with its return to stock; the database read back after.
#include "common/data/Connection.h"
#include "common/forms/Form.h"
#include "customers/Customers.h"
#include "orders/Dialog.h"
#include "orders/Dialog1.h"
#include "orders/Dialog2.h"
#include "orders/Dialog3.h"
#include "orders/OrderDetails.h"
#include "orders/rules/OrderLines.h"
#include "orders/Orders.h"
#include "orders/frmOrders.h"
#include "orders/frmOrders1.h"
#include "orders/test.h"
#include "receivables/ReceivablesDatabase.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace vh;
using customers::Customers;

namespace {

// Customers (by company name: Acme, Brook), shippers, employees, and products 1
// and 10, 10 in stock each.
void addFixture(test::TestDb& db)
{
    const QStringList cc{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Address", "City", "Region",
                         "PostalCode", "Country", "CreditCardNumber"};
    db.insert("Customers", cc, {"ACME", "Acme Tools", "Ann", "Owner", "1 Main St", "Salem", "OR", "97301", "USA",
                                "4111 1111"});
    db.insert("Customers", cc, {"BRK", "Brook Cafe", "Bo", "Chef", "2 Elm St", "Bend", "OR", "97701", "USA", ""});
    db.insert("Shippers", {"CompanyName"}, {"  Harbor Line  "});
    db.insert("Shippers", {"CompanyName"}, {"Bluejay Couriers"});
    db.insert("Employees", {"LastName"}, {"Miller"});
    db.insert("Employees", {"LastName"}, {"Santos"});
    const QStringList pc{"ProductID", "ProductID1", "ProductName", "UnitPrice", "SalesPrice", "WholesalePrice",
                         "SalesTaxPercent", "SalesTaxCityPercent", "SalesTaxCountyPercent", "StartingQuantity",
                         "Discount"};
    db.insert("Products", pc, {1, "", "Coffee", "$6.40", "$11.95", "$8.50", 6.5, 1, 0.5, 10, 15});
    db.insert("Products", pc, {10, "10", "Jacket", "$31.20", "$1,064.95", "$45.00", 6.5, 1, 0.5, 10, 0});
}

struct World {
    test::TestEnv env;
    test::TestDb db{env};
    Customers* w = nullptr;
    World(const std::function<void(test::TestDb&)>& more = {})
    {
        addFixture(db);
        if (more)
            more(db);
        showCustomers();
    }
    void showCustomers()
    {
        w = &Forms::show<Customers>();
        test::settle();
    }
    // Selects the order in the Customers window's order grid by its row.
    void selectOrderRow(int row)
    {
        w->grdDataGrid->setCurrentIndex(w->grdDataGrid->model()->index(row, 4));
    }
    double stock(int product)
    {
        return db.scalar("select StartingQuantity from Products where ProductID = ?", {product}).toDouble();
    }
    template <class T>
    static T* shown()
    {
        return Forms::isLoaded<T>() ? &Forms::get<T>() : nullptr;
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

// The new-order window, opened from the Customers window as a person would:
// "Add Order", then the window becomes active.
orders::Orders* openNewOrder(World& t)
{
    orders::Orders* shown = nullptr;
    Forms::setModalHook([&](Form* f) { shown = qobject_cast<orders::Orders*>(f); });
    t.w->Cmdorder->click();
    Forms::setModalHook(nullptr);
    if (shown)
        test::activate(shown);
    test::settle();
    return Forms::isLoaded<orders::Orders>() ? shown : nullptr;
}

// The picker over the order on the given row of the Customers order grid.
orders::test* openPicker(World& t, int orderRow)
{
    t.selectOrderRow(orderRow);
    t.w->Command2->click();
    test::settle();
    return World::shown<orders::test>();
}

// Orders 1 and 2 of Acme: one line on the first, kept from an earlier build
// (no EntryKey), three on the second (the last two of product 1, quantities 1
// and 2), each with the EntryKey it was entered with.
void addTwoOrdersWithLines(test::TestDb& db)
{
    db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"});
    db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "second"});
    const QStringList lc{"OrderID", "ProductID", "ProductName", "Quantity", "EntryKey"};
    db.insert("OrderDetails", lc, {1, 10, "Jacket", 4, QVariant()});
    db.insert("OrderDetails", lc, {2, 10, "Jacket", 3, Q_INT64_C(5764607523034234881)});
    db.insert("OrderDetails", lc, {2, 1, "Coffee", 1, Q_INT64_C(-3458764513820540927)});
    db.insert("OrderDetails", lc, {2, 1, "Coffee", 2, Q_INT64_C(2305843009213693953)});
}

// Message boxes as a person sees them: each is a real modal box over the
// active window, answered as scripted and closed by its OK once it is up; the
// window under it then becomes active again, as the window manager gives it
// the focus back once the box is gone. Past five boxes none shows, so that a loop of boxes ends.
class BoxesOnScreen : public ui::Services {
public:
    explicit BoxesOnScreen(test::ScriptedUi& scripted) : m_s(scripted) { ui::setServices(this); }
    ~BoxesOnScreen() override { ui::setServices(&m_s); }
    int shown = 0;

    ui::Answer messageBox(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                          ui::TextAlign align) override
    {
        if (++shown <= 5) {
            QPointer<QWidget> under = QApplication::activeWindow();
            QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, under);
            QTimer::singleShot(0, &box, [&box] {
                if (QTest::qWaitForWindowActive(&box))
                    box.button(QMessageBox::Ok)->click();
                else
                    box.reject();
            });
            box.exec();
            const QWidget* active = QApplication::activeWindow();
            if (under && (!active || !active->isVisible()))
                QTimer::singleShot(0, under.data(), [under] { under->activateWindow(); });
        }
        return m_s.messageBox(text, buttons, icon, title, align);
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        return m_s.inputBox(prompt, title, defaultText);
    }
    QString openFileName(const QString& title, const QString& filter, const QString& initial) override
    {
        return m_s.openFileName(title, filter, initial);
    }
    QString saveFileName(const QString& title, const QString& filter, const QString& initial) override
    {
        return m_s.saveFileName(title, filter, initial);
    }
    bool printDialog(QPrinter& printer, const QString& title) override { return m_s.printDialog(printer, title); }
    bool pageSetup(QPrinter& printer) override { return m_s.pageSetup(printer); }
    bool openUrl(const QUrl& url) override { return m_s.openUrl(url); }
    void setClipboardText(const QString& text) override { m_s.setClipboardText(text); }
    QString clipboardText() override { return m_s.clipboardText(); }
    void beep() override { m_s.beep(); }

private:
    test::ScriptedUi& m_s;
};

// A line's EntryKey as stored (null for a line of an earlier build).
QVariant storedEntryKey(test::TestDb& db, qint64 rowid)
{
    return db.scalar("select EntryKey from OrderDetails where rowid = ?", {rowid});
}

// The lines view over the second order, opened from the picker's "View"
// and made active, as a person opens it.
orders::frmOrders1* openLinesViewOnSecondOrder(World& t, orders::test** picker)
{
    *picker = openPicker(t, 1);
    if (!*picker)
        return nullptr;
    (*picker)->Command6->click();
    auto* v = World::shown<orders::frmOrders1>();
    if (v)
        test::activate(v);
    return v;
}

// A click on a line of a grid of order lines, as a person picks it.
void clickLine(bind::DataGrid* g, int row)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
}

// Two whole orders of Acme, 1 and 2: a ship-to name, a date and a freight each.
void addTwoWholeOrders(test::TestDb& db)
{
    const QStringList oc{"OrderID", "CustomerID", "ShipName", "ShipCity", "OrderDate", "Freight"};
    db.insert("Orders", oc, {1, "ACME", "first", "Salem", "2024-03-05", "$7.50"});
    db.insert("Orders", oc, {2, "ACME", "second", "Salem", "2024-03-06", "$2.00"});
}

// A grid cell typed over (emptied for an empty text) and ended with Enter, as
// a person types it; the row is not left.
void typeCell(bind::DataGrid* g, int row, const QString& column, const QString& text)
{
    const QModelIndex i = g->cellIndex(row, column);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    g->setCurrentIndex(i);
    g->edit(i);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != g);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

void enterLine(orders::test* p, const QString& quantity, const QString& discount)
{
    World::type(p->txtfields[orders::test::Quantity], quantity);
    World::type(p->txtfields[orders::test::Discount], discount);
    p->Command1->click();
    test::settle();
}

} // namespace

class TestOrders : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ new order
    void addOrderStoresTheHeaderAndReloadsTheCustomers()
    {
        World t;
        orders::Orders* o = openNewOrder(t);
        QVERIFY(o);
        QCOMPARE(o->windowTitle(), QString("Orders"));
        QVERIFY(o->IsAdding);
        QCOMPARE(o->txtfields[orders::Orders::CustomerID]->text(), QString("ACME"));
        QCOMPARE(o->txtfields[orders::Orders::CreditCardNumber]->text(), QString("4111 1111"));
        QVERIFY(o->cmdUpdate->isVisible());
        // Both copy buttons copy the customer's name and address over what was typed.
        World::type(o->txtfields[orders::Orders::ShipAddress], "typed over");
        o->Command1->click();
        QCOMPARE(o->txtfields[orders::Orders::ShipAddress]->text(), QString("1 Main St"));
        o->txtfields[orders::Orders::ShipName]->clear();
        o->Command2->click();
        QCOMPARE(o->txtfields[orders::Orders::ShipName]->text(), QString("Acme Tools"));
        QCOMPARE((QStringList{o->txtfields[orders::Orders::ShipCity]->text(),
                              o->txtfields[orders::Orders::ShipRegion]->text(),
                              o->txtfields[orders::Orders::ShipPostalCode]->text(),
                              o->txtfields[orders::Orders::ShipCountry]->text()}),
                 (QStringList{"Salem", "OR", "97301", "USA"}));
        // The lists write the trimmed names into the boxes over them.
        World::type(o->txtfields[orders::Orders::ShipVia], "typed shipper");
        emit o->DataCombo1->activated(0);
        QCOMPARE(o->txtfields[orders::Orders::ShipVia]->text(), QString("Harbor Line"));
        emit o->DataCombo2->activated(1);
        QCOMPARE(o->txtfields[orders::Orders::EmployeeID]->text(), QString("Santos"));
        World::type(o->txtfields[orders::Orders::OrderDate], "3/5/2024");
        World::type(o->txtfields[orders::Orders::RequiredDate], "3/12/2024");
        World::type(o->txtfields[orders::Orders::Freight], "12.5");
        o->cmdUpdate->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<orders::Orders>());
        QCOMPARE(t.db.count("Orders"), 1);
        const QString where = "CustomerID = 'ACME' and CreditCardNumber = '4111 1111' and ShipName = 'Acme Tools' "
                              "and ShipVia = 'Harbor Line' and EmployeeID = 'Santos' and OrderDate = '2024-03-05' "
                              "and RequiredDate = '2024-03-12' and ShippedDate is null and Freight = 125000 "
                              "and ShipAddress = '1 Main St'";
        QCOMPARE(t.db.count("Orders", where), 1);
        // The Customers window was loaded again and its grid shows the order.
        auto& c = Forms::get<Customers>();
        QVERIFY(&c != t.w);
        QCOMPARE(c.txtfields[3]->text(), QString("ACME"));
        QCOMPARE(c.grdDataGrid->model()->rowCount(), 1);
        QCOMPARE(c.grdDataGrid->model()->index(0, 4).data().toString(), QString("Acme Tools"));
    }

    // Loaded without a new row, the window shows the first stored order in the
    // general form: dates as the short date, money as a plain number.
    void theBoxesShowTheStoredOrderInTheGeneralForm()
    {
        World t([](test::TestDb& db) {
            db.insert("Orders", {"CustomerID", "ShipName", "OrderDate", "ShippedDate", "RequiredDate", "Freight"},
                      {"ACME", "first", "2024-03-05", "2024-11-20", "2025-01-02", "$7.50"});
        });
        auto& o = Forms::get<orders::Orders>();
        QCOMPARE(o.txtfields[orders::Orders::ShipName]->text(), QString("first"));
        QCOMPARE(o.txtfields[orders::Orders::OrderDate]->text(), QString("3/5/2024"));
        QCOMPARE(o.txtfields[orders::Orders::ShippedDate]->text(), QString("11/20/2024"));
        QCOMPARE(o.txtfields[orders::Orders::RequiredDate]->text(), QString("1/2/2025"));
        QCOMPARE(o.txtfields[orders::Orders::Freight]->text(), QString("7.5"));
        Forms::unload(QStringLiteral("Orders"));
    }

    void saveChecksTheRequiredBoxesInOrder()
    {
        World t;
        orders::Orders* o = openNewOrder(t);
        QVERIFY(o);
        const QStringList expected{" You must fill in the ship to name !",
                                   " You must fill in the date of this order !",
                                   " You must enter a freight amount. Enter $0.00 if there is no amount!"};
        const QList<std::pair<int, QString>> fills{{2, "Acme Tools"}, {5, "3/5/2024"}, {13, "0"}};
        for (int i = 0; i < 3; ++i) {
            t.env.ui.clear();
            t.env.ui.answer(ui::Answer::Cancel);
            o->cmdUpdate->click();
            QCOMPARE(t.env.ui.messages(), QStringList{expected[i]});
            QCOMPARE(t.env.ui.lastMessage().icon, ui::Icon::Question);
            QCOMPARE(t.env.ui.lastMessage().buttons, ui::Buttons::OkCancel);
            QVERIFY(o->IsAdding);
            QCOMPARE(t.db.count("Orders"), 0);
            World::type(o->txtfields[fills[i].first], fills[i].second);
        }
        // A freight of 0 passes and is stored as zero.
        o->cmdUpdate->click();
        test::settle();
        QCOMPARE(t.db.count("Orders", "Freight = 0"), 1);
    }

    // An order without a ship-to name, a date or a freight is refused the same
    // way on every path that writes one: the new-order window's Save, the
    // checkout's Save and its move to another order, the Customers window's
    // order grid, the receivables grid (a cell typed empty, or a row added
    // without it). The message is the new-order window's text, nothing is
    // stored and what was typed stays.
    void anOrderWithoutItsRequiredValuesIsRefusedOnEveryPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        const std::pair<const char*, const char*> rules[] = {
            {"ShipName", " You must fill in the ship to name !"},
            {"OrderDate", " You must fill in the date of this order !"},
            {"Freight", " You must enter a freight amount. Enter $0.00 if there is no amount!"}};
        for (const char* path : {"new order", "checkout Save", "checkout next order", "Customers order grid",
                                 "receivables grid", "receivables grid Add"})
            for (const auto& [column, message] : rules)
                QTest::addRow("%s, %s", path, column) << path << column << message;
    }
    void anOrderWithoutItsRequiredValuesIsRefusedOnEveryPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, column);
        QFETCH(QString, message);
        World t(addTwoWholeOrders);
        const QString everyOrder = "select group_concat(OrderID || ':' || coalesce(ShipName, '-') || ':' || "
                                   "coalesce(OrderDate, '-') || ':' || coalesce(Freight, '-') || ':' || "
                                   "coalesce(ShipCity, '-'), '|') from Orders";
        const QVariant before = t.db.scalar(everyOrder);
        if (path == "new order") {
            orders::Orders* o = openNewOrder(t);
            QVERIFY(o);
            o->Command1->click();
            World::type(o->txtfields[orders::Orders::OrderDate], "3/7/2024");
            World::type(o->txtfields[orders::Orders::Freight], "5");
            const int box = column == "ShipName"    ? orders::Orders::ShipName
                            : column == "OrderDate" ? orders::Orders::OrderDate
                                                    : orders::Orders::Freight;
            World::type(o->txtfields[box], "");
            t.env.ui.clear();
            t.env.ui.answer(ui::Answer::Ok);
            o->cmdUpdate->click();
            QCOMPARE(t.env.ui.messages(), QStringList{message});
            QCOMPARE(t.env.ui.lastMessage().buttons, ui::Buttons::OkCancel);
            QCOMPARE(t.env.ui.lastMessage().icon, ui::Icon::Question);
            QVERIFY(o->IsAdding);
            QCOMPARE(o->txtfields[orders::Orders::ShipCity]->text(), QString("Salem"));
            o->cmdCancel->click();
        } else if (path.startsWith("checkout")) {
            t.selectOrderRow(0);
            t.w->Command4->click();
            test::settle();
            auto* f = World::shown<orders::frmOrders>();
            QVERIFY(f);
            test::activate(f);
            QCOMPARE(f->Txtfields[orders::frmOrders::OrderID]->text(), QString("1"));
            const int box = column == "ShipName"    ? orders::frmOrders::ShipName
                            : column == "OrderDate" ? orders::frmOrders::OrderDate
                                                    : orders::frmOrders::Freight;
            World::type(f->Txtfields[orders::frmOrders::ShipCity], "Bend");
            World::type(f->Txtfields[box], "");
            t.env.ui.clear();
            (path.endsWith("Save") ? f->cmdUpdate : f->Command9)->click();
            QCOMPARE(t.env.ui.messages(), QStringList{message});
            QCOMPARE(f->Txtfields[orders::frmOrders::OrderID]->text(), QString("1"));
            QCOMPARE(f->Txtfields[box]->text(), QString());
            QCOMPARE(f->Txtfields[orders::frmOrders::ShipCity]->text(), QString("Bend"));
            QVERIFY(f->holdsUnsavedChanges());
        } else if (path == "Customers order grid") {
            auto* g = t.w->grdDataGrid;
            typeCell(g, 0, column, QString());
            t.env.ui.clear();
            clickLine(g, 1);
            test::settle();
            QCOMPARE(t.env.ui.messages(), QStringList{message});
            QCOMPARE(g->currentIndex().row(), 0);
            QCOMPARE(g->cellIndex(0, column).data().toString(), QString());
        } else {
            auto& r = Forms::show<receivables::ReceivablesDatabase>();
            test::settle();
            QApplication::setActiveWindow(&r);
            auto* g = r.grdDataGrid;
            int row = 0;
            if (path.endsWith("Add")) {
                r.cmdAdd->click();
                row = 2;
                typeCell(g, row, "CustomerID", "ACME");
                for (const QString& other : {QString("ShipName"), QString("OrderDate"), QString("Freight")})
                    if (other != column)
                        typeCell(g, row, other, other == "ShipName" ? "third" : other == "OrderDate" ? "3/8/2024" : "1");
            } else {
                typeCell(g, row, column, QString());
            }
            t.env.ui.clear();
            clickLine(g, row == 0 ? 1 : 0);
            test::settle();
            QCOMPARE(t.env.ui.messages(), QStringList{message});
            QCOMPARE(g->currentIndex().row(), row);
            QCOMPARE(g->model()->rowCount(), path.endsWith("Add") ? 3 : 2);
            QCOMPARE(g->cellIndex(row, column).data().toString(), QString());
            r.closeWindow();
        }
        QCOMPARE(t.db.scalar(everyOrder), before);
    }

    // An order an earlier build stored without a date or a freight is held
    // only to what is changed in it: its ship-to name changed in a grid is
    // stored, with nothing said.
    void anOlderOrderWithoutAFreightCanStillBeRenamed()
    {
        World t([](test::TestDb& db) {
            db.insert("Orders", {"OrderID", "CustomerID", "ShipName"}, {1, "ACME", "first"});
            db.insert("Orders", {"OrderID", "CustomerID", "ShipName"}, {2, "ACME", "second"});
        });
        auto* g = t.w->grdDataGrid;
        typeCell(g, 0, "ShipName", "renamed");
        t.env.ui.clear();
        clickLine(g, 1);
        test::settle();
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QCOMPARE(t.db.count("Orders", "ShipName = 'renamed' and OrderDate is null and Freight is null"), 1);
    }

    void aValueTheColumnCannotTakeIsRefusedAndKept_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such day") << 5 << "2/30/2024";
        QTest::newRow("required date") << 6 << "someday";
        QTest::newRow("freight in letters") << 13 << "abc"; // pasted: the key filter lets no letter through
    }
    void aValueTheColumnCannotTakeIsRefusedAndKept()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        World t;
        orders::Orders* o = openNewOrder(t);
        QVERIFY(o);
        o->Command1->click();
        World::type(o->txtfields[orders::Orders::OrderDate], "3/5/2024");
        World::type(o->txtfields[orders::Orders::Freight], "5");
        o->txtfields[box]->setText(text);
        t.env.ui.clear();
        o->cmdUpdate->click();
        test::settle();
        QCOMPARE(t.env.ui.messages().size(), 1);
        QVERIFY2(t.env.ui.lastMessage().text.contains(box == 13 ? "Freight" : box == 5 ? "OrderDate" : "RequiredDate"),
                 qPrintable(t.env.ui.lastMessage().text));
        QVERIFY(Forms::isLoaded<orders::Orders>());
        QVERIFY(o->IsAdding);
        QCOMPARE(o->txtfields[box]->text(), text);
        QCOMPARE(o->txtfields[orders::Orders::ShipName]->text(), QString("Acme Tools"));
        QCOMPARE(t.db.count("Orders"), 0);
        // Mended, the same row is stored.
        o->txtfields[box]->setText(box == 13 ? "5" : "3/6/2024");
        o->cmdUpdate->click();
        test::settle();
        QCOMPARE(t.db.count("Orders"), 1);
    }

    void anIncompleteCustomerGetsNoOrder_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stays");
        QTest::newRow("no company") << 0 << "Do not add an order until you first have a customer !" << false;
        QTest::newRow("no contact") << 1 << " You cannot add an order until you have added a customer." << true;
        QTest::newRow("no title") << 2 << " You cannot add an order until you have added a customer." << true;
        QTest::newRow("no key") << 3 << " You cannot add an order until you have added a customer." << true;
    }
    void anIncompleteCustomerGetsNoOrder()
    {
        QFETCH(int, box);
        QFETCH(QString, message);
        QFETCH(bool, stays);
        World t;
        t.w->txtfields[box]->clear();
        t.env.ui.clear();
        orders::Orders* o = openNewOrder(t);
        QCOMPARE(t.env.ui.messages(), QStringList{message});
        QCOMPARE(bool(o), stays);
        if (o) {
            QVERIFY(!o->IsAdding);
            // Coming back to the window says it only once.
            t.w->activateWindow();
            test::activate(o);
            QCOMPARE(t.env.ui.messages().size(), 1);
            o->closeWindow();
        } else {
            QCOMPARE(t.env.ui.lastMessage().title, QString("Please exit now !"));
            QCOMPARE(t.env.ui.lastMessage().icon, ui::Icon::Critical);
        }
        test::settle();
        QCOMPARE(t.db.count("Orders"), 0);
    }

    // A new order that cannot start (the order shown holds typing the database
    // refuses to store) says why and leaves that order as it is: the customer's
    // key and card go into no box, and the next move stores only what was typed.
    void aNewOrderThatCannotStartLeavesTheOrderShown()
    {
        World t([](test::TestDb& db) {
            // Orders that pass Save's checks: only the database refuses.
            db.insert("Orders", {"CustomerID", "ShipName", "CreditCardNumber", "OrderDate", "Freight"},
                      {"BRK", "first", "5500 0000", "1/3/2005", "$1.00"});
            db.insert("Orders", {"CustomerID", "ShipName", "OrderDate", "Freight"}, {"BRK", "second", "1/4/2005", "$1.00"});
            db.exec("create trigger keep before update on Orders begin select raise(abort, 'orders are closed'); end");
        });
        t.env.ui.clear();
        orders::Orders* o = nullptr;
        Forms::setModalHook([&](Form* f) {
            o = qobject_cast<orders::Orders*>(f);
            if (o)
                // On the order shown, before the window takes the new one.
                o->txtfields[orders::Orders::ShipName]->setText("typed");
        });
        t.w->Cmdorder->click();
        Forms::setModalHook(nullptr);
        QVERIFY(o);
        test::activate(o);
        test::settle();
        QCOMPARE(t.env.ui.messages().size(), 1);
        QVERIFY2(t.env.ui.lastMessage().text.contains("orders are closed"), qPrintable(t.env.ui.lastMessage().text));
        QVERIFY(!o->IsAdding);
        QCOMPARE(o->txtfields[orders::Orders::CustomerID]->text(), QString("BRK"));
        QCOMPARE(o->txtfields[orders::Orders::CreditCardNumber]->text(), QString("5500 0000"));
        QCOMPARE(o->txtfields[orders::Orders::ShipName]->text(), QString("typed"));
        QCOMPARE(t.db.count("Orders"), 2);
        QCOMPARE(t.db.count("Orders", "CustomerID = 'BRK' and ShipName = 'first' and CreditCardNumber = '5500 0000'"), 1);
        // Once the database takes it, moving on stores the typing, and nothing else.
        t.db.exec("drop trigger keep");
        o->moveNext();
        QCOMPARE(t.db.count("Orders"), 2);
        QCOMPARE(t.db.count("Orders", "CustomerID = 'ACME' or CreditCardNumber = '4111 1111'"), 0);
        QCOMPARE(t.db.count("Orders", "CustomerID = 'BRK' and ShipName = 'typed' and CreditCardNumber = '5500 0000'"), 1);
        o->closeWindow();
        test::settle();
    }

    void cancelClosesAndStoresNothing()
    {
        World t;
        orders::Orders* o = openNewOrder(t);
        QVERIFY(o);
        o->Command1->click();
        QTest::keyClick(o->txtfields[orders::Orders::ShipName], Qt::Key_Escape); // no key of the map acts while adding
        QVERIFY(Forms::isLoaded<orders::Orders>());
        o->cmdCancel->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<orders::Orders>());
        QCOMPARE(t.db.count("Orders"), 0);
    }

    // ------------------------------------------------------------ picker
    void enterStoresTheLineAndLowersTheStock()
    {
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QString("Add Products to Order"));
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("1"));
        QCOMPARE(p->txtfields[orders::test::Discount]->text(), QString("15")); // the catalogue's discount shows
        QVERIFY(Forms::isLoaded<orders::OrderDetails>());
        QVERIFY(!Forms::get<orders::OrderDetails>().isVisible());
        enterLine(p, "3", "5");
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QCOMPARE(t.stock(1), 7.0);
        QCOMPARE(t.stock(10), 10.0);
        QCOMPARE(t.db.count("OrderDetails"), 1);
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 1 and ProductID = 1 and ProductName = 'Coffee' and "
                                            "Quantity = 3 and Discount = 5 and UnitsInStock = 7 and "
                                            "UnitPrice = 64000 and SalesPrice = 119500 and WholesalePrice = 85000 "
                                            "and SalesTaxPercent = 6.5 and SalesTaxCityPercent = 1 and "
                                            "SalesTaxCountyPercent = 0.5"),
                 1);
        // The discount box is the product's: the typed discount is its discount now.
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 5.0);
        // The picker shows the stock now stored and is ready for the next line.
        QCOMPARE(p->StockReturnCell(), QString("7"));
        QCOMPARE(p->txtfields[orders::test::Quantity]->text(), QString("0"));
        QVERIFY(p->txtfields[orders::test::Discount]->text().isEmpty());
        // The emptied box is not a discount: leaving the product keeps its discount,
        // and back on it the box shows it; a line entered without typing one takes it
        // and leaves the product's discount as stored.
        p->cmdNext->click();
        p->cmdPrevious->click();
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 5.0);
        QCOMPARE(p->txtfields[orders::test::Discount]->text(), QString("5"));
        t.db.exec("update Products set Discount = 2.5 where ProductID = 1");
        p->refreshStock();
        QCOMPARE(p->txtfields[orders::test::Discount]->text(), QString("3")); // shown through its format "0"
        World::type(p->txtfields[orders::test::Quantity], "1");
        p->Command1->click();
        test::settle();
        QCOMPARE(t.db.count("OrderDetails", "ProductID = 1 and Quantity = 1 and Discount = 3"), 1);
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 2.5);
        QCOMPARE(t.stock(1), 6.0);
        // More than the stock on hand is accepted: the stock goes below zero.
        p->cmdNext->click();
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10"));
        enterLine(p, "12.5", "0");
        QCOMPARE(t.stock(10), -2.5);
        QCOMPARE(t.db.count("OrderDetails", "ProductID = 10 and UnitsInStock = -2.5 and Discount = 0"), 1);
        QCOMPARE(p->StockReturnCell(), QString("-2.5"));
    }

    // Tab from the quantity box goes on through the boxes into the product
    // grid and out of it to the next control, never to another product: the
    // Enter button then enters the product that was current.
    void tabPastTheProductGridKeepsTheProduct()
    {
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        test::activate(p);
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("1"));
        World::type(p->txtfields[orders::test::Quantity], "2");
        QCOMPARE(QApplication::focusWidget(), p->txtfields[orders::test::Quantity]);
        QStringList shown;
        bool inGrid = false;
        for (int tabs = 0; tabs < 30 && !(inGrid && QApplication::focusWidget() != p->grdDataGrid); ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            inGrid = inGrid || QApplication::focusWidget() == p->grdDataGrid;
            shown << p->txtfields[orders::test::ProductID]->text();
        }
        QVERIFY(inGrid);
        QVERIFY(QApplication::focusWidget() != p->grdDataGrid);
        QCOMPARE(shown, QStringList(shown.size(), QStringLiteral("1")));
        p->Command1->click();
        test::settle();
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QCOMPARE(t.db.count("OrderDetails"), 1);
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 1 and ProductID = 1 and Quantity = 2"), 1);
        QCOMPARE(t.stock(1), 8.0);
        QCOMPARE(t.stock(10), 10.0);
    }

    // The line keeps the prices the picker shows, to the cent, not the
    // catalogue's finer figures.
    void theLineStoresThePricesAsThePickerShowsThem()
    {
        World t([](test::TestDb& db) {
            db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"});
            db.exec("update Products set UnitPrice = 64049, SalesPrice = 123456, WholesalePrice = 84950 "
                    "where ProductID = 1");
        });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        const QStringList shown{p->txtfields[orders::test::UnitPrice]->text(),
                                p->txtfields[orders::test::SalesPrice]->text(),
                                p->txtfields[orders::test::WholesalePrice]->text()};
        QCOMPARE(shown, (QStringList{"$6.40", "$12.35", "$8.50"}));
        enterLine(p, "2", "0");
        QStringList stored;
        for (const char* column : {"UnitPrice", "SalesPrice", "WholesalePrice"})
            stored << QString::number(
                t.db.scalar(QStringLiteral("select %1 from OrderDetails").arg(column)).toLongLong());
        QCOMPARE(stored, (QStringList{"64000", "123500", "85000"}));
    }

    void aBadQuantityOrDiscountIsRefused_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("quantityMessage");
        QTest::newRow("zero") << "0" << "0" << true;
        QTest::newRow("zero point zero") << "0.0" << "0" << true;
        QTest::newRow("negative") << "-2" << "0" << true;
        QTest::newRow("empty") << "" << "0" << true;
        QTest::newRow("lone point") << "." << "0" << true;
        QTest::newRow("no discount") << "2" << "" << false;
    }
    void aBadQuantityOrDiscountIsRefused()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, discount);
        QFETCH(bool, quantityMessage);
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        enterLine(p, quantity, discount);
        auto* d = World::shown<orders::Dialog>();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Message !"));
        QCOMPARE(d->Label1->isVisibleTo(d), quantityMessage);
        QCOMPARE(d->Label2->isVisibleTo(d), !quantityMessage);
        QCOMPARE(d->Label1->text(), QString("You must enter a quantity  greater than zero !"));
        QCOMPARE(d->Label2->text(), QString("Do you have any discounts? If not enter zero."));
        QCOMPARE(t.stock(1), 10.0);
        QCOMPARE(t.db.count("OrderDetails"), 0);
        // A second refusal while the dialog is open switches its message.
        enterLine(p, quantityMessage ? "2" : "0", quantityMessage ? "" : "0");
        QCOMPARE(d->Label1->isVisibleTo(d), !quantityMessage);
        QCOMPARE(d->Label2->isVisibleTo(d), quantityMessage);
        d->OKButton->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<orders::Dialog>());
    }

    // A quantity above zero and at most 1,000,000, a discount from 0 to 100:
    // anything else (here pasted) is refused with a message, and nothing is
    // lowered or stored.
    void aQuantityOrDiscountBeyondItsBoundsIsRefused_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("message");
        const QString q = "The quantity must be a number above 0 and at most 1,000,000";
        const QString d = "The discount must be a percent from 0 to 100";
        QTest::newRow("twenty nines") << "99999999999999999999" << "0" << q;
        QTest::newRow("exponent") << "1e308" << "0" << q;
        QTest::newRow("a date") << "12/31/9999" << "0" << q;
        QTest::newRow("just above the bound") << "1000000.0001" << "0" << q;
        QTest::newRow("grouped") << "1,000" << "0" << q;
        QTest::newRow("discount 250") << "2" << "250" << d;
        QTest::newRow("discount -5") << "2" << "-5" << d;
        QTest::newRow("discount just above 100") << "2" << "100.0001" << d;
        QTest::newRow("discount a hair above 100") << "2" << "100.00000001" << d;
    }
    void aQuantityOrDiscountBeyondItsBoundsIsRefused()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, discount);
        QFETCH(QString, message);
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        t.env.ui.clear();
        p->txtfields[orders::test::Quantity]->setText(quantity);
        p->txtfields[orders::test::Discount]->setText(discount);
        p->Command1->click();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{QString("%1 (\"%2\" was typed). Nothing was entered.")
                                 .arg(message, message.startsWith("The quantity") ? quantity : discount)});
        QCOMPARE(t.stock(1), 10.0);
        QCOMPARE(t.db.count("OrderDetails"), 0);
        QCOMPARE(p->txtfields[orders::test::Quantity]->text(), quantity); // kept to be corrected
        // A refused discount does not stay in the product's own discount box,
        // so leaving the product stores none of it either.
        const bool discountRefused = message.startsWith("The discount");
        QCOMPARE(p->txtfields[orders::test::Discount]->text(), discountRefused ? QString("15") : discount);
        if (discountRefused) {
            p->cmdNext->click();
            QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 15.0);
        }
    }

    // A discount out of bounds typed over the product's own is refused
    // whichever way the picker leaves the product: the Enter's message,
    // nothing stored, the picker stays on the product with the typing.
    void aDiscountBeyondItsBoundsIsNotStoredByLeavingTheProduct_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("next") << "next";
        QTest::newRow("last") << "last";
        QTest::newRow("a click on another row") << "click";
        QTest::newRow("find by name") << "find by name";
        QTest::newRow("find by ID") << "find by id";
    }
    void aDiscountBeyondItsBoundsIsNotStoredByLeavingTheProduct()
    {
        QFETCH(QString, path);
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("1"));
        World::type(p->txtfields[orders::test::Discount], "150");
        t.env.ui.clear();
        if (path == "next") {
            p->cmdNext->click();
        } else if (path == "last") {
            p->cmdLast->click();
        } else if (path == "click") {
            bind::DataGrid* g = p->grdDataGrid;
            const QModelIndex other = g->cellIndex(1, "ProductName");
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(other).center());
        } else if (path == "find by name") {
            t.env.ui.answerText("Jacket");
            p->bttnFind->click();
        } else {
            p->Command2->click();
            World::type(p->Text1, "10");
            p->OKButton->click();
        }
        test::settle();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"The discount must be a percent from 0 to 100 (\"150\" was typed). Nothing was entered."});
        QCOMPARE(t.db.scalar("select group_concat(Discount, ' ') from Products order by ProductID").toString(),
                 QString("15.0 0.0"));
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("1"));
        if (!path.startsWith("find")) // a refused find drops the typing for now
            QCOMPARE(p->txtfields[orders::test::Discount]->text(), QString("150"));
    }

    // The lines view made active while the picker holds a refused discount:
    // the picker, asked to go to the line's product, says why once and stays
    // with the typing; closing that message gives the view the focus back
    // without asking again, and nothing is stored.
    void aRefusedDiscountIsSaidOnceWhenTheLinesViewIsActivated()
    {
        World t(addTwoOrdersWithLines);
        orders::test* p = nullptr;
        orders::frmOrders1* v = openLinesViewOnSecondOrder(t, &p);
        QVERIFY(v && p);
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10")); // the first line's product
        test::activate(p);
        World::type(p->txtfields[orders::test::Discount], "150");
        t.env.ui.clear();
        {
            BoxesOnScreen boxes(t.env.ui);
            test::activate(v);
            QTest::qWait(100);
            test::settle();
            QCOMPARE(boxes.shown, 1);
        }
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"The discount must be a percent from 0 to 100 (\"150\" was typed). Nothing was entered."});
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10"));
        QCOMPARE(p->txtfields[orders::test::Discount]->text(), QString("150"));
        QCOMPARE(t.db.scalar("select group_concat(Discount, ' ') from Products order by ProductID").toString(),
                 QString("15.0 0.0"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::OrderID]->text(), QString("2"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("10"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("3"));
    }

    // The bounds themselves are taken, so are quantities and discounts with
    // as many decimals as the person types, and every figure of the line is
    // exact: the stock left is the exact difference, never a figure of binary
    // arithmetic (10 − 9.99 is 0.01).
    void theBoundsThemselvesAreTakenExactly()
    {
        World t([](test::TestDb& db) {
            db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"});
            db.exec("update Products set StartingQuantity = 120 where ProductID = 10");
        });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        enterLine(p, "1000000", "100");
        enterLine(p, "0.0001", "0");
        enterLine(p, "2.3", "12.5");
        enterLine(p, "0.00001", "12.34567");
        p->cmdNext->click(); // Jacket, 120 in stock
        enterLine(p, "1.23456", "0.000001");
        enterLine(p, "109.99", "0");
        enterLine(p, "8.77544", "0");
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QCOMPARE(t.db.count("OrderDetails"), 7);
        // 10 − 1,000,000 − 0.0001 − 2.3 − 0.00001; 120 − 1.23456 − 109.99 − 8.77544.
        QCOMPARE(t.db.scalar("select group_concat(UnitsInStock, ' ') from OrderDetails").toString(),
                 QString("-999990.0 -999990.0001 -999992.3001 -999992.30011 118.76544 8.77544 0.0"));
        QCOMPARE(t.db.scalar("select group_concat(Quantity || '/' || Discount, ' ') from OrderDetails").toString(),
                 QString("1000000.0/100.0 0.0001/0.0 2.3/12.5 1.0e-05/12.34567 1.23456/1.0e-06 109.99/0.0 "
                         "8.77544/0.0"));
        QCOMPARE(t.db.scalar("select StartingQuantity || ' ' || typeof(StartingQuantity) from Products "
                             "where ProductID = 1")
                     .toString(),
                 QString("-999992.30011 real"));
        QCOMPARE(t.stock(10), 0.0);
        // Given back, the stock is exactly what it was, step by step: first
        // the 1.23456 from the lines view, as a person returns a line.
        p->Command6->click();
        auto* v = World::shown<orders::frmOrders1>();
        QVERIFY(v);
        test::activate(v);
        clickLine(v->grdDataGrid, 4);
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("1.23456"));
        v->Command7->click();
        QCOMPARE(t.db.scalar("select StartingQuantity || ' ' || typeof(StartingQuantity) from Products "
                             "where ProductID = 10")
                     .toString(),
                 QString("1.23456 real"));
        QCOMPARE(p->StockReturnCell(), QString("1.23456"));
        {
            orders::OrderLines service(t.db.connection());
            QVERIFY2(service.giveBack({6, 1, 10, storedEntryKey(t.db, 6)}), qPrintable(service.lastError()));
        }
        QCOMPARE(t.db.scalar("select StartingQuantity from Products where ProductID = 10").toString(),
                 QString("111.22456"));
        for (qint64 key : {1, 2, 3, 4, 7}) {
            orders::OrderLines service(t.db.connection());
            const qint64 product = key == 7 ? 10 : 1;
            QVERIFY2(service.giveBack({key, 1, product, storedEntryKey(t.db, key)}), qPrintable(service.lastError()));
        }
        QCOMPARE(t.stock(1), 10.0);
        QCOMPARE(t.stock(10), 120.0);
    }

    // The picker is top-most; the windows it opens (the lines view, the
    // message Dialog, the hint window Dialog2) are its transients, which the
    // window manager keeps above it. Its hint picture opens Dialog2 without an
    // empty message box.
    void windowsThePickerOpensStayAboveIt()
    {
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        QVERIFY(Forms::isTopMost(p));
        const auto opensAbove = [&](const std::function<void()>& open, QWidget* (*shown)()) {
            test::activate(p);
            open();
            test::settle();
            QWidget* w = shown();
            QVERIFY(w && w->isVisible());
            QVERIFY(w->windowHandle());
            QCOMPARE(w->windowHandle()->transientParent(), p->windowHandle());
            QCOMPARE(w->windowType(), Qt::Dialog); // the window system passes the relation on for dialogs
        };
        opensAbove([&] { p->Command6->click(); }, [] { return (QWidget*)World::shown<orders::frmOrders1>(); });
        t.env.ui.clear();
        opensAbove([&] { QTest::mouseClick(p->Picture4, Qt::LeftButton); },
                   [] { return (QWidget*)World::shown<orders::Dialog2>(); });
        QVERIFY(t.env.ui.calls.isEmpty());
        opensAbove([&] { enterLine(p, "0", "0"); }, [] { return (QWidget*)World::shown<orders::Dialog>(); });
    }

    void aLineTheDatabaseRefusesLeavesTheStock()
    {
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        t.db.exec("delete from Orders"); // deleted meanwhile, elsewhere
        orders::Dialog1* shown = nullptr;
        Forms::setModalHook([&](Form* f) { shown = qobject_cast<orders::Dialog1*>(f); });
        enterLine(p, "3", "7");
        Forms::setModalHook(nullptr);
        QVERIFY(shown);
        QCOMPARE(shown->Label1->text(),
                 QString("There has been an error adding this product. Close this form, and try again. "));
        // It says what happened: nothing is to be added back by hand.
        QCOMPARE(shown->Label3->text(), QString("The line was not stored and no stock was taken for it, so there is "
                                                "nothing to add back to inventory."));
        QVERIFY2(shown->lblReason->text().contains("no longer exists"), qPrintable(shown->lblReason->text()));
        QCOMPARE(t.stock(1), 10.0);
        QCOMPARE(t.db.count("OrderDetails"), 0);
        // The typed discount goes with the line: not stored either.
        QCOMPARE(t.db.scalar("select Discount from Products where ProductID = 1").toDouble(), 15.0);
        // OK gives nothing back (nothing was taken) and empties the failed line.
        auto& writer = Forms::get<orders::OrderDetails>();
        QCOMPARE(writer.Txtfields[orders::OrderDetails::Quantity]->text(), QString("3"));
        shown->OKButton->click();
        test::settle();
        QVERIFY(writer.Txtfields[orders::OrderDetails::ProductID]->text().isEmpty());
        QVERIFY(writer.Txtfields[orders::OrderDetails::Quantity]->text().isEmpty());
        QCOMPARE(writer.Txtfields[orders::OrderDetails::WholesalePrice]->text(), QString("$8.50"));
        p->cmdNext->click();
        QCOMPARE(t.stock(1), 10.0);
    }

    // A new line that cannot start (here the line writer cannot reach the
    // working database when it loads) types no order into its boxes, and Save
    // then stores nothing.
    void aNewLineThatCannotStartTypesNoOrder()
    {
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        t.selectOrderRow(0);
        QCOMPARE(t.w->CurrentOrderSelection().orderId, QString("1"));
        const QString file = t.env.file("Varnholt2.mdb");
        QVERIFY(QFile::rename(file, file + ".away"));
        t.env.ui.clear();
        auto& writer = Forms::get<orders::OrderDetails>();
        QVERIFY(QFile::rename(file + ".away", file));
        QVERIFY(!t.env.ui.messages().isEmpty());
        QVERIFY2(t.env.ui.lastMessage().text.contains("not open"), qPrintable(t.env.ui.lastMessage().text));
        QVERIFY(!writer.IsAdding);
        for (int box : {0, 1, 2})
            QVERIFY2(writer.Txtfields[box]->text().isEmpty(), qPrintable(writer.Txtfields[box]->text()));
        writer.Txtfields[orders::OrderDetails::ProductID]->setText("1");
        writer.Txtfields[orders::OrderDetails::Quantity]->setText("3");
        writer.cmdUpdate->setEnabled(true);
        orders::Dialog1* refused = nullptr;
        Forms::setModalHook([&](Form* f) { refused = qobject_cast<orders::Dialog1*>(f); });
        writer.cmdUpdate->click();
        Forms::setModalHook(nullptr);
        QVERIFY(refused);
        QCOMPARE(t.db.count("OrderDetails"), 0);
        QCOMPARE(t.stock(1), 10.0);
    }

    void thePickerNeedsAnOrderAndAProduct()
    {
        World t; // no orders at all
        QVERIFY(!openPicker(t, 0));
        QCOMPARE(t.env.ui.lastMessage().title, QString("Click ok  !"));
        QCOMPARE(t.env.ui.lastMessage().icon, ui::Icon::Critical);
        QCOMPARE(t.env.ui.lastMessage().text, QString("You have not created an order for this customer, and must add "
                                                      "an order before you can add products ..Click Button # 2 ."));
        // With an order but no product: the picker opens on no product, and
        // neither its load nor its moves, by button or key, say anything.
        t.db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"});
        t.db.exec("delete from Products");
        t.w->cmdRefresh->click();
        t.showCustomers();
        t.env.ui.clear();
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        for (QPushButton* b : {p->cmdFirst, p->cmdPrevious, p->cmdNext, p->cmdLast})
            b->click();
        for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyClick(p->txtfields[orders::test::Quantity], Qt::Key(key));
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QVERIFY(Forms::isLoaded<orders::test>());
        // The writer refuses the line.
        enterLine(p, "2", "0");
        QVERIFY(World::shown<orders::Dialog3>());
        QCOMPARE(Forms::get<orders::Dialog3>().Label1->text(),
                 QString("\" You cannot update if there are no products or product ID #\""));
        QCOMPARE(t.db.count("OrderDetails"), 0);
    }

    void findByIdMatchesTheTextAndAMissLocksTheReturn()
    {
        World t([](test::TestDb& db) { db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"}); });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        p->cmdLast->click();
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10"));
        p->cmdFirst->click();
        p->Command2->click();
        QVERIFY(p->Picture1->isVisible());
        World::type(p->Text1, " ");
        p->OKButton->click(); // only blanks: nothing happens, the panel stays
        QVERIFY(p->Picture1->isVisible());
        World::type(p->Text1, "0");
        p->OKButton->click();
        // The person's find keeps the contains-search over the key texts.
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10"));
        QVERIFY(!p->Picture1->isVisible());
        p->Command2->click();
        World::type(p->Text1, "7");
        p->OKButton->click();
        QCOMPARE(t.env.ui.lastMessage().text,
                 QString("Could not find the Product by ID# Is this product still in stock?...#7\r You cannot place "
                         "this item back.\r Move to next record and double click to unlock return button."));
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10"));
        QVERIFY(!Forms::get<orders::frmOrders1>().Command7->isEnabled());
    }

    // ------------------------------------------------------------ lines view
    void returningAHighlightedLineGivesItsStockBackOnce()
    {
        World t([](test::TestDb& db) {
            db.insert("Orders", {"CustomerID", "ShipName"}, {"ACME", "first"});
            const QStringList lc{"OrderID", "ProductID", "ProductName", "Quantity", "EntryKey"};
            db.insert("OrderDetails", lc, {1, 10, "Jacket", 4, 811});
            db.insert("OrderDetails", lc, {1, 1, "Coffee", 2, Q_INT64_C(-7205759403792793599)});
            // The same line entered twice.
            db.insert("OrderDetails", lc, {1, 1, "Coffee", 2, Q_INT64_C(1152921504606846977)});
            db.exec("update Products set StartingQuantity = 7");
        });
        orders::test* p = openPicker(t, 0);
        QVERIFY(p);
        p->Command6->click();
        auto* v = World::shown<orders::frmOrders1>();
        QVERIFY(v);
        test::activate(v);
        QCOMPARE(v->windowTitle(), QString("Orders"));
        // The header is a rounded plate: its corner shows what lies behind it.
        auto* shape = v->findChild<QWidget*>("Shape1");
        QVERIFY(shape);
        const QImage plate = shape->grab().toImage();
        const QColor teal(0x00, 0x80, 0x80);
        QCOMPARE(plate.pixelColor(plate.width() / 2, plate.height() / 2), teal);
        QVERIFY(plate.pixelColor(0, 0) != teal);
        QCOMPARE(v->Txtfields[orders::frmOrders1::OrderID]->text(), QString("1"));
        QCOMPARE(v->grdDataGrid->model()->rowCount(), 3);
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("10")); // the current line at activation
        // And the picker on its product, as a click puts it.
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10"));
        // The last line (product 1, quantity 2) highlighted and returned.
        auto* g = v->grdDataGrid;
        clickLine(g, 2);
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("1"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("2"));
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("1")); // the picker went to the line's product
        t.env.ui.clear();
        v->Command7->click();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"Product was placed back in inventory.Selection will be deleted from grid."});
        QCOMPARE(t.stock(1), 9.0);
        QCOMPARE(t.stock(10), 7.0); // product 10 holds "1" in its key and is not credited
        QCOMPARE(t.db.count("OrderDetails", "ProductID = 1"), 1);
        QCOMPARE(t.db.count("OrderDetails"), 2);
        QCOMPARE(g->model()->rowCount(), 2);
        QCOMPARE(p->StockReturnCell(), QString("9"));
        // The boxes still name the line given back; a second press gives
        // nothing back twice.
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("1"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("2"));
        t.env.ui.clear();
        v->Command7->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You have nothing to delete."});
        QCOMPARE(t.stock(1), 9.0);
        QCOMPARE(t.db.count("OrderDetails"), 2);
        // Coming back to the view (as after its message) picks the line it now
        // stands on, and the boxes and the picker show it: a second press gives
        // that line back, never the returned one twice.
        p->activateWindow();
        test::activate(v);
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("10"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("4"));
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("10"));
        t.env.ui.clear();
        v->Command7->click();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"Product was placed back in inventory.Selection will be deleted from grid."});
        QCOMPARE(t.stock(1), 9.0);
        QCOMPARE(t.stock(10), 11.0);
        QCOMPARE(t.db.count("OrderDetails"), 1);
        QCOMPARE(t.db.count("OrderDetails", "ProductID = 1 and Quantity = 2"), 1);
    }

    // The return gives back the line the boxes show: right after the view
    // opens or is refreshed, the line it stands on, which it picks; then the
    // line the person clicks. When the lines are read again for another order
    // the pick is dropped, never moved to another line.
    void theReturnGivesBackTheLineTheBoxesShow()
    {
        World t(addTwoOrdersWithLines);
        orders::test* p = nullptr;
        auto* v = openLinesViewOnSecondOrder(t, &p);
        QVERIFY(v);
        QCOMPARE(v->Txtfields[orders::frmOrders1::OrderID]->text(), QString("2"));
        auto* g = v->grdDataGrid;
        const auto pickedRows = [&g] {
            QList<int> rows;
            for (const QModelIndex& i : g->selectionModel()->selectedRows())
                rows << i.row();
            return rows;
        };
        QCOMPARE(pickedRows(), QList<int>{0});
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("10"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("3"));
        // Up to the first order: its lines show, none picked.
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(v->Txtfields[orders::frmOrders1::OrderID]->text(), QString("1"));
        QVERIFY(pickedRows().isEmpty());
        t.env.ui.clear();
        v->Command7->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You have nothing to delete."});
        QCOMPARE(t.db.count("OrderDetails"), 4);
        QCOMPARE(t.stock(10), 10.0);
        // Refreshed, back on the selected order: its first line goes back without
        // a click.
        v->Command6->click();
        test::settle();
        v = &Forms::get<orders::frmOrders1>();
        test::activate(v);
        g = v->grdDataGrid;
        QCOMPARE(v->Txtfields[orders::frmOrders1::OrderID]->text(), QString("2"));
        QCOMPARE(pickedRows(), QList<int>{0});
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("10"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("3"));
        t.env.ui.clear();
        v->Command7->click();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"Product was placed back in inventory.Selection will be deleted from grid."});
        QCOMPARE(t.stock(10), 13.0);
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 2 and ProductID = 10"), 0);
        // Then the line clicked: exactly that one goes back.
        clickLine(g, 1);
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("2"));
        t.env.ui.clear();
        v->Command7->click();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"Product was placed back in inventory.Selection will be deleted from grid."});
        QCOMPARE(t.stock(1), 12.0);
        QCOMPARE(t.stock(10), 13.0);
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 2 and ProductID = 1 and Quantity = 2"), 0);
        QCOMPARE(t.db.count("OrderDetails"), 2);
    }

    // The view active again (after the hint's message, or a click on another
    // window) keeps the line the person picked while it is on the order: the
    // boxes show it and the return gives exactly it back. Lines entered
    // meanwhile show; a picked line deleted meanwhile is picked no more, and
    // the line the view stands on is picked instead.
    void thePickedLineStaysWhenTheViewIsActiveAgain_data()
    {
        QTest::addColumn<QString>("meanwhile"); // run on another connection while the view is not active
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<bool>("stillPicked");
        QTest::newRow("the hint's message") << QString() << 3 << true;
        QTest::newRow("a line entered meanwhile")
            << "insert into OrderDetails (OrderID, ProductID, ProductName, Quantity) values (2, 10, 'Jacket', 5)" << 4
            << true;
        QTest::newRow("the order's key copy written")
            << "update Orders set OrderID1 = '2' where OrderID = 2" << 3 << true;
        QTest::newRow("the picked line deleted meanwhile")
            << "delete from OrderDetails where OrderID = 2 and Quantity = 2" << 2 << false;
    }
    void thePickedLineStaysWhenTheViewIsActiveAgain()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, rowsAfter);
        QFETCH(bool, stillPicked);
        World t(addTwoOrdersWithLines);
        orders::test* p = nullptr;
        auto* v = openLinesViewOnSecondOrder(t, &p);
        QVERIFY(v);
        auto* g = v->grdDataGrid;
        clickLine(g, 2);
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("1"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("2"));
        // The hint's message, then the view active again.
        t.env.ui.clear();
        v->Picture1->showHint();
        QCOMPARE(t.env.ui.messages().size(), 1);
        if (!meanwhile.isEmpty())
            t.db.exec(meanwhile);
        p->activateWindow();
        test::activate(v);
        QCOMPARE(g->model()->rowCount(), rowsAfter);
        const QModelIndexList picked = g->selectionModel()->selectedRows();
        t.env.ui.clear();
        if (stillPicked) {
            QCOMPARE(picked.size(), 1);
            QCOMPARE(g->model()->index(picked.first().row(), 3).data().toString(), QString("2"));
            QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("1"));
            QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("2"));
            v->Command7->click();
            QCOMPARE(t.env.ui.messages(),
                     QStringList{"Product was placed back in inventory.Selection will be deleted from grid."});
            QCOMPARE(t.stock(1), 12.0);
            QCOMPARE(t.db.count("OrderDetails", "OrderID = 2 and ProductID = 1 and Quantity = 2"), 0);
            QCOMPARE(g->model()->rowCount(), rowsAfter - 1);
            QCOMPARE(t.stock(10), 10.0);
        } else {
            QCOMPARE(picked.size(), 1);
            QCOMPARE(picked.first().row(), 0);
            QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("10"));
            QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("3"));
            v->Command7->click();
            QCOMPARE(t.env.ui.messages(),
                     QStringList{"Product was placed back in inventory.Selection will be deleted from grid."});
            QCOMPARE(t.stock(1), 10.0);
            QCOMPARE(t.stock(10), 13.0);
        }
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 1"), 1);
    }

    // Another program gives the picked line back and enters a line on the same
    // order, which SQLite stores under the picked line's rowid: the view active
    // again does not take that line for the picked one; it picks the line it
    // stands on, and its return gives that one back.
    void aLineStoredUnderThePickedLinesRowidIsNotPicked_data()
    {
        QTest::addColumn<int>("product");
        QTest::newRow("the same product and quantity") << 1;
        QTest::newRow("another product") << 10;
    }
    void aLineStoredUnderThePickedLinesRowidIsNotPicked()
    {
        QFETCH(int, product);
        World t(addTwoOrdersWithLines);
        orders::test* p = nullptr;
        auto* v = openLinesViewOnSecondOrder(t, &p);
        QVERIFY(v);
        auto* g = v->grdDataGrid;
        clickLine(g, 2);
        // Coffee, quantity 2: the last line, rowid 4.
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("2"));
        // The other program, on its own connection.
        data::Connection other;
        QVERIFY(other.openWorkingDatabase());
        orders::OrderLines service(other);
        QVERIFY2(service.giveBack({4, 2, 1, storedEntryKey(t.db, 4)}), qPrintable(service.lastError()));
        orders::EnteredLine entered;
        QVERIFY2(service.enter({2, product, 2, 0}, &entered), qPrintable(service.lastError()));
        QCOMPARE(entered.lineKey, qint64(4));
        other.close();
        p->activateWindow();
        test::activate(v);
        QCOMPARE(g->model()->rowCount(), 3);
        const QModelIndexList picked = g->selectionModel()->selectedRows();
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().row(), 0);
        QCOMPARE(v->Txtfields[orders::frmOrders1::ProductID]->text(), QString("10"));
        QCOMPARE(v->Txtfields[orders::frmOrders1::Quantity]->text(), QString("3"));
        t.env.ui.clear();
        v->Command7->click();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"Product was placed back in inventory.Selection will be deleted from grid."});
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 2 and ProductID = ? and Quantity = 2", {product}), 1);
        QCOMPARE(t.stock(1), product == 1 ? 10.0 : 12.0);
        QCOMPARE(t.stock(10), product == 10 ? 11.0 : 13.0);
    }

    void theViewGoesToTheSelectedOrderByItsNumber()
    {
        World t([](test::TestDb& db) {
            db.insert("Orders", {"OrderID", "CustomerID", "ShipName", "OrderID1"}, {5, "ACME", "five", ""});
            db.insert("Orders", {"OrderID", "CustomerID", "ShipName", "OrderID1"}, {15, "ACME", "fifteen", "15"});
            db.insert("OrderDetails", {"OrderID", "ProductID", "ProductName", "Quantity"}, {5, 1, "Coffee", 1});
        });
        // Order 5 has never had its text key filled in: a search of the key texts
        // for "5" would find order 15.
        t.db.exec("update Orders set OrderID1 = null where OrderID = 5");
        QCOMPARE(t.w->CurrentOrderSelection().orderId, QString("5"));
        auto& v = Forms::show<orders::frmOrders1>();
        test::activate(&v);
        QCOMPARE(v.Txtfields[orders::frmOrders1::ShipName]->text(), QString("five"));
        QCOMPARE(v.grdDataGrid->model()->rowCount(), 1);
        // An order without lines: nothing to give back.
        t.selectOrderRow(1);
        v.Command6->click(); // Refresh
        test::settle();
        auto* fifteen = &Forms::get<orders::frmOrders1>();
        test::activate(fifteen);
        QCOMPARE(fifteen->Txtfields[orders::frmOrders1::ShipName]->text(), QString("fifteen"));
        t.env.ui.clear();
        fifteen->Command7->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You have nothing to delete."});
        // An order deleted meanwhile: said once, and nothing else shows.
        t.db.exec("delete from Orders where OrderID = 15");
        t.env.ui.clear();
        fifteen->Command6->click();
        test::settle();
        auto* gone = &Forms::get<orders::frmOrders1>();
        test::activate(gone);
        QCOMPARE(t.env.ui.messages(), QStringList{"Order 15 was not found."});
        QVERIFY(gone->Txtfields[orders::frmOrders1::ShipName]->text().isEmpty());
        QCOMPARE(gone->grdDataGrid->model()->rowCount(), 0);
        t.w->activateWindow();
        test::activate(gone);
        QCOMPARE(t.env.ui.messages().size(), 1);
    }
};

QTEST_MAIN(TestOrders)
#include "tst_orders.moc"
