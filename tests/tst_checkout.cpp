// The checkout window driven as a person would: opened from the Customers
// window, subtotal, taxes, freight, payment and change, the line delete, Save,
// Close and the orders it goes to; the database read back after.
#include "common/data/BusyTimeout.h"
#include "common/data/Connection.h"
#include "common/forms/Form.h"
#include "common/text/Text.h"
#include "customers/Customers.h"
#include "orders/rules/OrderLines.h"
#include "orders/frmOrders.h"
#include "orders/test.h"
#include "receivables/ReceivablesDatabase.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QtTest>

using namespace vh;
using customers::Customers;
using orders::frmOrders;

namespace {

const QString kFreightMessage = " You did not add freight to order and must enter $0.00 or a valid amount.";

// One customer with four orders: 2; 4, given a wrong text key "15" that the
// database puts right as it stores the row; 5, whose two lines
// make retail $80.00 and wholesale $60.00 (3 × $20.00 of product 7 and 2 ×
// $10.00 of product 1, each with the EntryKey it was entered with); and 15.
// Freight $5.00 on 5, none on 15. Sales-tax rates 6, 1 and 0.5.
struct World {
    test::TestEnv env;
    test::TestDb db{env};
    Customers* w = nullptr;
    World()
    {
        db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
                  {"ACME", "Acme Tools", "Ann", "Owner"});
        db.insert("TaxTable", {"SalesTaxState", "SalesTaxCity", "SalesTaxCounty"}, {"6", "1", "0.5"});
        const QStringList pc{"ProductID", "ProductName", "SalesPrice", "WholesalePrice", "StartingQuantity"};
        db.insert("Products", pc, {1, "Coffee", "$10.00", "$7.50", 10});
        db.insert("Products", pc, {7, "Hammer", "$20.00", "$15.00", 10});
        const QStringList oc{"OrderID", "OrderID1", "CustomerID", "ShipName", "OrderDate", "Freight",
                             "CreditCardNumber"};
        db.insert("Orders", oc, {2, "2", "ACME", "two", "2026-11-02", "$1.00", ""});
        db.insert("Orders", oc, {4, "15", "ACME", "four", "2026-11-04", "$1.00", ""});
        db.insert("Orders", oc, {5, "5", "ACME", "five", "2026-11-05", "$5.00", "4111 1111"});
        db.insert("Orders", oc, {15, "15", "ACME", "fifteen", "2026-11-15", "", ""});
        const QStringList lc{"OrderID", "ProductID", "ProductName", "Quantity", "SalesPrice", "WholesalePrice",
                             "Discount", "EntryKey"};
        db.insert("OrderDetails", lc, {5, 7, "Hammer", 3, "$20.00", "$15.00", 0, Q_INT64_C(4611686018427387905)});
        db.insert("OrderDetails", lc, {5, 1, "Coffee", 2, "$10.00", "$7.50", 0, Q_INT64_C(-6917529027641081855)});
        w = &Forms::show<Customers>();
        test::settle();
    }
    // Selects the order in the Customers window's order grid.
    void selectOrder(int orderId)
    {
        auto* g = w->grdDataGrid;
        for (int row = 0; row < g->model()->rowCount(); ++row) {
            if (g->model()->index(row, 2).data().toString() == QString::number(orderId)) {
                g->setCurrentIndex(g->model()->index(row, 4));
                QCOMPARE(w->CurrentOrderSelection().orderId, QString::number(orderId));
                return;
            }
        }
        QFAIL("the order is not in the Customers window's grid");
    }
    // "Checkout-Order" in the Customers window, then the checkout becomes active.
    frmOrders* checkout(int orderId)
    {
        selectOrder(orderId);
        w->Command4->click();
        test::settle();
        if (!Forms::isLoaded<frmOrders>())
            return nullptr;
        test::activate(&Forms::get<frmOrders>());
        return &Forms::get<frmOrders>();
    }
    // Back from the Customers window.
    void backTo(frmOrders* f)
    {
        w->activateWindow();
        QTest::qWait(0);
        for (int i = 0; i < 100 && !w->isActiveWindow(); ++i)
            QTest::qWait(10);
        test::activate(f);
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    QVariant stored(const QString& column, int order = 5)
    {
        return db.scalar(QStringLiteral("select %1 from Orders where OrderID = ?").arg(column), {order});
    }
    QString storedMoney(const QString& column, int order = 5)
    {
        const QVariant v = stored(column, order);
        return v.isNull() ? QString("-") : QString::number(v.toLongLong() / 10000.0, 'f', 2);
    }
    double stock(int product)
    {
        return db.scalar("select StartingQuantity from Products where ProductID = ?", {product}).toDouble();
    }
};

QStringList totals(frmOrders* f)
{
    QStringList out;
    for (int box : {frmOrders::RetailTotal, frmOrders::WholesaleTotal, frmOrders::SubTotal, frmOrders::TotalsFreight,
                    frmOrders::StateTax, frmOrders::CityTax, frmOrders::CountyTax, frmOrders::TaxTotal,
                    frmOrders::AllTotal, frmOrders::AmountTendered, frmOrders::Change})
        out << f->Txtfields[box]->text();
    return out;
}

// The calculation's input in words, for a failure's message.
QString described(const orders::CheckoutInput& in)
{
    auto money = [](const std::optional<Currency>& c) { return c ? text::formatCurrency(*c) : QString("-"); };
    auto number = [](const std::optional<Decimal>& d) {
        return d ? QString("%1e-%2").arg(qlonglong(d->units())).arg(d->scale()) : QString("-");
    };
    return QStringList{money(in.sums.retail), money(in.sums.wholesale), QString::number(int(in.choice)),
                       money(in.keptSubtotal), number(in.rates.state), number(in.rates.city),
                       number(in.rates.county), money(in.freight), money(in.tendered), money(in.storedTotal)}
        .join(' ');
}

// A grid cell typed over and ended with Enter, then another row clicked: the
// row typed in is left, and stored.
void typeCellAndLeave(bind::DataGrid* g, int row, const QString& column, const QString& text)
{
    const QModelIndex i = g->cellIndex(row, column);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    g->edit(i);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != g);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    const QModelIndex other = g->cellIndex(row == 0 ? 1 : 0, column);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(other).center());
    test::settle();
}

// The row of a grid that shows the order.
int rowOfOrder(bind::DataGrid* g, int orderId)
{
    for (int row = 0; row < g->model()->rowCount(); ++row)
        if (g->cellIndex(row, "OrderID").data().toString() == QString::number(orderId))
            return row;
    return -1;
}

void highlightLine(frmOrders* f, int row)
{
    auto* g = f->DataGrid1;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
}

// Order 5's second line (Coffee, quantity 2, key 2) picked; elsewhere, through
// other, that line given back and `next` entered, which the database stores
// under the same key; then X, answered Yes: it says the line is no longer on
// the order.
void xAfterThePickedLineIsStoredAgain(World& t, frmOrders* f, orders::OrderLines& other,
                                      const orders::NewOrderLine& next)
{
    highlightLine(f, 1);
    QVERIFY(other.giveBack({2, 5, 1, t.db.scalar("select EntryKey from OrderDetails where rowid = 2")}));
    orders::EnteredLine entered;
    QVERIFY(other.enter(next, &entered));
    QCOMPARE(entered.lineKey, qint64(2));
    t.env.ui.clear();
    t.env.ui.answer(ui::Answer::Yes);
    f->Command12->click();
    QVERIFY2(t.env.ui.lastMessage().text.contains("no longer on the order"), qPrintable(t.env.ui.lastMessage().text));
}

} // namespace

class TestCheckout : public QObject {
    Q_OBJECT
private slots:
    void aCustomerWithoutAnOrderHasNothingToCheckOut()
    {
        World t;
        t.db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
                    {"ZED", "Zed Co", "Zoe", "Owner"});
        t.w->cmdRefresh->click();
        test::settle();
        t.w = &Forms::get<Customers>();
        t.w->cmdLast->click();
        QVERIFY(t.w->CurrentOrderSelection().isEmpty());
        t.w->Command4->click();
        test::settle();
        QCOMPARE(t.env.ui.lastMessage().text,
                 QString("You have not created an order for this customer, so there is nothing to view!  ."));
        QCOMPARE(t.env.ui.lastMessage().title, QString("Click ok  !"));
        QVERIFY(!Forms::isLoaded<frmOrders>());
    }

    // The checkout goes to the selected order by its number, not to the first
    // order whose text key holds it, and follows the selection when the person
    // comes back; an order deleted meanwhile is said once and the window stays.
    void theCheckoutShowsTheOrderSelectedInTheCustomersWindow()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Customer Orders and POS"));
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("5"));
        QCOMPARE(f->Txtfields[frmOrders::ShipName]->text(), QString("five"));
        QCOMPARE(f->DataGrid1->model()->rowCount(), 2);
        QCOMPARE(f->Txtfields[frmOrders::RetailTotal]->text(), QString("$80.00"));
        QCOMPARE(f->Txtfields[frmOrders::WholesaleTotal]->text(), QString("$60.00"));
        // Another window renames 15 meanwhile: the checkout shows and stores it as it
        // is stored now.
        t.db.exec("update Orders set ShipName = 'fifteen, renamed' where OrderID = 15");
        t.env.ui.clear();
        t.selectOrder(15);
        t.backTo(f);
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("15"));
        QCOMPARE(f->Txtfields[frmOrders::ShipName]->text(), QString("fifteen, renamed"));
        QCOMPARE(f->DataGrid1->model()->rowCount(), 0);
        QCOMPARE(f->Txtfields[frmOrders::RetailTotal]->text(), QString("$0.00"));
        // The person's own find keeps its search of the text keys: order 4's is "4".
        t.env.ui.answerText("4");
        f->Command1->click();
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("4"));
        QVERIFY(t.env.ui.messages().isEmpty()); // 15 was stored without a conflict
        QCOMPARE(t.storedMoney("RetailTotal", 15), QString("0.00"));
        t.env.ui.answerText("7");
        f->Command1->click();
        QCOMPARE(t.env.ui.lastMessage().text, QString("Could not find the Order by ID#. 7"));
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("4"));
        // Back to 5; then 15 is deleted elsewhere and selected again.
        t.selectOrder(5);
        t.backTo(f);
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("5"));
        t.selectOrder(15);
        t.db.exec("delete from Orders where OrderID = 15");
        t.env.ui.clear();
        t.backTo(f);
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"Order 15 no longer exists; the checkout stays on the order it shows."});
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("5"));
        t.backTo(f);
        QCOMPARE(t.env.ui.messages().size(), 1);
    }

    // A typed value Save refuses keeps the checkout on its order when the
    // person comes back with another order selected, presses Refresh or finds
    // another order: the refusal alone is said, nothing is written, and the
    // typing stays to be put right.
    void aRefusedLeaveKeepsTheOrderAndItsTyping_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("refusal");
        const QString notADate =
            "The value \"notadate\" cannot be stored in the field 'OrderDate': it takes a date (month/day/year).";
        const QString notAnAmount = "The value \"abc\" cannot be stored in the field 'Freight': it takes an amount of money.";
        for (const char* how : {"activation", "refresh", "find"}) {
            const QString action = QString::fromLatin1(how);
            QTest::addRow("%s, browse, date", how) << false << int(frmOrders::OrderDate) << "notadate"
                                                   << "OrderDate" << action << notADate;
            QTest::addRow("%s, edit, date", how) << true << int(frmOrders::OrderDate) << "notadate"
                                                 << "OrderDate" << action << notADate;
            QTest::addRow("%s, browse, freight", how) << false << int(frmOrders::Freight) << "abc"
                                                      << "Freight" << action << notAnAmount;
            QTest::addRow("%s, edit, freight", how) << true << int(frmOrders::Freight) << "abc"
                                                    << "Freight" << action << notAnAmount;
        }
    }
    void aRefusedLeaveKeepsTheOrderAndItsTyping()
    {
        QFETCH(bool, editing);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(QString, action);
        QFETCH(QString, refusal);
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        const QVariant before = t.stored(column);
        if (editing)
            f->cmdEdit->click();
        t.type(f->Txtfields[box], typed);
        const QPointer<frmOrders> shown(f);
        t.env.ui.clear();
        if (action == "refresh") {
            f->Command20->click();
            test::settle();
        } else if (action == "find") {
            t.env.ui.answerText("4");
            f->Command1->click();
        } else {
            t.selectOrder(4);
            t.backTo(f);
        }
        QCOMPARE(t.env.ui.messages(), QStringList{refusal});
        QVERIFY2(shown && Forms::find(frmOrders::staticFormName()) == shown.data(), "the checkout was loaded again");
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("5"));
        QCOMPARE(f->Txtfields[box]->text(), typed);
        QCOMPARE(t.stored(column), before);
    }

    // The sale at the counter: the subtotal's taxes come at once, the change
    // follows the total, and Save stores exactly what the window shows.
    void aSaleIsTotalledOnceAndStoredAsShown()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        t.env.ui.clear();
        f->Check2->click(); // State Tax
        QCOMPARE(f->Txtfields[frmOrders::PercentState]->text(), QString("6"));
        QCOMPARE(f->Txtfields[frmOrders::StateTax]->text(), QString("$0.00")); // no subtotal chosen yet: nothing taxed
        f->Command4->click(); // retail
        QCOMPARE(totals(f), (QStringList{"$80.00", "$60.00", "$80.00", "$5.00", "$4.80", "$0.00", "$0.00", "$4.80",
                                         "$89.80", "", ""}));
        t.type(f->Txtfields[frmOrders::AmountTendered], "100");
        f->Command17->click();
        QCOMPARE(f->Txtfields[frmOrders::AmountTendered]->text(), QString("$100.00"));
        QCOMPARE(f->Txtfields[frmOrders::Change]->text(), QString("$10.20"));
        t.type(f->Txtfields[frmOrders::AmountTendered], "50");
        f->Command17->click();
        QCOMPARE(f->Txtfields[frmOrders::Change]->text(), QString("($39.80)"));
        // Again and again: nothing changes.
        const QStringList before = totals(f);
        f->Command13->click();
        f->Command13->click();
        QCOMPARE(totals(f), before);
        QVERIFY(t.env.ui.messages().isEmpty());
        // A new freight counts in the totals column and the total as soon as
        // its box is left, the change with it; a re-total then keeps them.
        t.type(f->Txtfields[frmOrders::Freight], "7.50");
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$89.80"));
        f->Command13->setFocus();
        QCOMPARE(f->Txtfields[frmOrders::TotalsFreight]->text(), QString("$7.50"));
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$92.30"));
        QCOMPARE(f->Txtfields[frmOrders::Change]->text(), QString("($42.30)"));
        f->Command13->click();
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$92.30"));
        QCOMPARE(f->Txtfields[frmOrders::Change]->text(), QString("($42.30)"));
        // City tax on top, then cleared again.
        f->Check3->click();
        QCOMPARE(f->Txtfields[frmOrders::CityTax]->text(), QString("$0.80"));
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$93.10"));
        f->Check3->click();
        QCOMPARE(f->Txtfields[frmOrders::PercentCity]->text(), QString(""));
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$92.30"));
        // Cash, then Save.
        f->Option3->click();
        QCOMPARE(f->Txtfields[frmOrders::CreditCard]->text(), QString("4111 1111"));
        f->Option4->click();
        QCOMPARE(f->Txtfields[frmOrders::Cash]->text(), QString("CASH"));
        QCOMPARE(f->Txtfields[frmOrders::CreditCard]->text(), QString(""));
        f->cmdUpdate->click();
        QVERIFY(t.env.ui.messages().isEmpty());
        QStringList got;
        for (const char* c : {"RetailTotal", "WholesaleTotal", "SubTotal", "Freight", "SalesTaxState", "TaxTotal",
                              "AllTotal", "AmountTendered", "Change"})
            got << t.storedMoney(c);
        QCOMPARE(got, (QStringList{"80.00", "60.00", "80.00", "7.50", "4.80", "4.80", "92.30", "50.00", "-42.30"}));
        QCOMPARE(t.stored("SalesTaxPercentState").toDouble(), 6.0);
        QCOMPARE(t.stored("SalesTaxState1").toDouble(), 6.0);
        QVERIFY(t.stored("SalesTaxPercentCity").isNull());
        QCOMPARE(t.stored("Cash").toString(), QString("CASH"));

        // Wholesale: the taxes follow the new subtotal at once.
        f->Command6->click();
        QCOMPARE(f->Txtfields[frmOrders::SubTotal]->text(), QString("$60.00"));
        QCOMPARE(f->Txtfields[frmOrders::StateTax]->text(), QString("$3.60"));
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$71.10"));
        // Clear empties the tendered amount and the change.
        f->Command19->click();
        QCOMPARE(f->Txtfields[frmOrders::AmountTendered]->text(), QString(""));
        QCOMPARE(f->Txtfields[frmOrders::Change]->text(), QString(""));
        f->Command17->click();
        QCOMPARE(f->Txtfields[frmOrders::Change]->text(), QString(""));

        // Close stores; opened again, the window shows what was stored.
        f->cmdClose->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<frmOrders>());
        QCOMPARE(t.storedMoney("AllTotal"), QString("71.10"));
        QVERIFY(t.stored("Change").isNull());
        f = t.checkout(5);
        QVERIFY(f);
        QCOMPARE(totals(f), (QStringList{"$80.00", "$60.00", "$60.00", "$7.50", "$3.60", "$0.00", "$0.00", "$3.60",
                                         "$71.10", "", ""}));
        QCOMPARE(f->subtotalChoice(), orders::SubtotalChoice::None); // a new window: nothing chosen in it yet
        QVERIFY(!f->Check2->isChecked()); // the check boxes start cleared
        QVERIFY(t.env.ui.messages().isEmpty());
    }

    // Before a subtotal is chosen, a tax box or "Tax Re-total" writes the three
    // taxes and Tax as $0.00, and the order is stored with them; the subtotal
    // and Total Order stay as they are. Showing the order alone writes no tax.
    void withoutASubtotalARetotalWritesNoTax_data()
    {
        QTest::addColumn<bool>("taxBox"); // else "Tax Re-total"
        QTest::newRow("State Tax ticked") << true;
        QTest::newRow("Tax Re-total") << false;
    }
    void withoutASubtotalARetotalWritesNoTax()
    {
        QFETCH(bool, taxBox);
        World t;
        t.db.exec("update Orders set AllTotal = 990000 where OrderID = 5");
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        const QList<int> taxes{frmOrders::StateTax, frmOrders::CityTax, frmOrders::CountyTax, frmOrders::TaxTotal};
        for (int box : taxes)
            QCOMPARE(f->Txtfields[box]->text(), QString());
        t.env.ui.clear();
        (taxBox ? static_cast<QAbstractButton*>(f->Check2) : f->Command13)->click();
        for (int box : taxes)
            QCOMPARE(f->Txtfields[box]->text(), QString("$0.00"));
        QCOMPARE(f->Txtfields[frmOrders::SubTotal]->text(), QString());
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$99.00"));
        QCOMPARE(f->Txtfields[frmOrders::StateRateCopy]->text(), QString(taxBox ? "6" : ""));
        f->cmdUpdate->click();
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QStringList got;
        for (const char* c : {"SalesTaxState", "SalesTaxCity", "SalesTaxCounty", "TaxTotal", "SubTotal", "AllTotal"})
            got << t.storedMoney(c);
        QCOMPARE(got, (QStringList{"0.00", "0.00", "0.00", "0.00", "-", "99.00"}));
        QCOMPARE(t.stored("SalesTaxState1").isNull(), !taxBox);
        // Another order, only shown and left: no tax is written to it.
        t.selectOrder(2);
        t.backTo(f);
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("2"));
        for (int box : taxes)
            QCOMPARE(f->Txtfields[box]->text(), QString());
        f->cmdUpdate->click();
        QVERIFY(t.stored("TaxTotal", 2).isNull());
        QVERIFY(t.stored("SalesTaxState", 2).isNull());
    }

    // The lines grid stands where the design has it, at its size, whatever the
    // window's size; X and the caption bar lie on its top edge.
    void theLinesGridKeepsItsDesignedPlaceAndSize()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        for (const QSize& more : {QSize(0, 0), QSize(900, 600)}) {
            f->resize(f->size() + more);
            test::settle();
            QCOMPARE(f->DataGrid1->geometry(), QRect(tw(120), tw(8070), tw(10095), tw(1785)));
            QCOMPARE(f->Command12->geometry(), QRect(tw(120), tw(7800), tw(375), tw(255)));
            QCOMPARE(f->lblGridCaption->geometry(), QRect(tw(510), tw(7800), tw(9705), tw(255)));
        }
    }

    // The window's figures and the order as stored make one and the same input
    // to the calculation: once saved, what the window worked out from is what
    // the stored order gives.
    void theWindowAndTheStoredOrderMakeTheSameInput()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        auto same = [&](const char* step) {
            const auto figures = f->shownFigures();
            QVERIFY2(figures, step);
            QString error;
            const auto shown = orders::checkoutInput(c, 5, *figures, &error);
            QVERIFY2(shown, qPrintable(error));
            const auto stored = orders::readCheckout(c, 5, &error);
            QVERIFY2(stored, qPrintable(error));
            QVERIFY2(*shown == *stored, qPrintable(QString("%1: the window %2, stored %3")
                                                       .arg(step, described(*shown), described(*stored))));
        };
        same("opened, nothing chosen");
        f->Check2->click();
        f->Check4->click();
        f->Command4->click();
        t.type(f->Txtfields[frmOrders::AmountTendered], "100");
        f->Command17->click();
        f->cmdUpdate->click();
        same("retail, state and county taxes, an amount tendered");
        QCOMPARE(f->shownFigures()->choice, orders::SubtotalChoice::Retail);
        QCOMPARE(f->shownFigures()->rates.county, Decimal::of(5, 1));
        f->Command6->click();
        t.type(f->Txtfields[frmOrders::Freight], "7.25");
        f->Command13->click();
        f->cmdUpdate->click();
        same("wholesale, a new freight");
        QCOMPARE(f->shownFigures()->freight, Currency::fromCents(725));
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
    }

    void theEmptyFreightIsSaidOncePerRetotal()
    {
        World t;
        frmOrders* f = t.checkout(15);
        QVERIFY(f);
        QCOMPARE(f->Txtfields[frmOrders::Freight]->text(), QString(""));
        t.env.ui.clear();
        f->Command13->click();
        QCOMPARE(t.env.ui.messages(), QStringList{kFreightMessage});
        f->Check2->click();
        QCOMPARE(t.env.ui.messages().size(), 2);
        f->Command4->click();
        QCOMPARE(t.env.ui.messages().size(), 3);
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$0.00"));
        // Not an amount: said, and nothing totalled until it is one.
        t.type(f->Txtfields[frmOrders::Freight], "abc");
        f->Command13->click();
        QCOMPARE(t.env.ui.messages().size(), 4);
        t.type(f->Txtfields[frmOrders::Freight], "2.5");
        f->Command13->click();
        QCOMPARE(t.env.ui.messages().size(), 4);
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$2.50"));
    }

    // The X button: the highlighted line's quantity goes back to its product,
    // the line goes, and the order's new totals are stored with it.
    void deletingALineReturnsItsStockAndLowersTheStoredTotal()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        f->Check2->click();
        f->Command4->click();
        f->cmdUpdate->click();
        QCOMPARE(t.storedMoney("AllTotal"), QString("89.80"));
        t.env.ui.clear();
        f->Command12->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You have nothing to delete."});
        highlightLine(f, 1); // Coffee, 2
        t.env.ui.answer(ui::Answer::No);
        f->Command12->click();
        QCOMPARE(t.db.count("OrderDetails"), 2);
        t.env.ui.clear();
        t.env.ui.answer(ui::Answer::Yes);
        f->Command12->click();
        QCOMPARE(t.env.ui.calls.first().text,
                 QString("This will delete the product from the order. This will return products back to "
                         "inventory.Continue? Refresh form when done.\r\n"));
        QCOMPARE(t.env.ui.calls.first().title, QString("Delete Order"));
        QCOMPARE(t.env.ui.calls.first().align, ui::TextAlign::Right);
        QCOMPARE(t.env.ui.lastMessage().text, QString("Order will be deleted from grid."));
        QCOMPARE(t.stock(1), 12.0);
        QCOMPARE(t.stock(7), 10.0);
        QCOMPARE(t.db.count("OrderDetails", "ProductID = 1"), 0);
        QCOMPARE(f->DataGrid1->model()->rowCount(), 1);
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$68.60"));
        QCOMPARE(t.storedMoney("RetailTotal"), QString("60.00"));
        QCOMPARE(t.storedMoney("SalesTaxState"), QString("3.60"));
        QCOMPARE(t.storedMoney("AllTotal"), QString("68.60"));

        // A line whose product is gone is kept, and nothing changes.
        t.db.connection().execScript("pragma foreign_keys = off; delete from Products where ProductID = 7;");
        highlightLine(f, 0);
        t.env.ui.clear();
        t.env.ui.answer(ui::Answer::Yes);
        f->Command12->click();
        QVERIFY2(t.env.ui.lastMessage().text.contains("Product 7 no longer exists"),
                 qPrintable(t.env.ui.lastMessage().text));
        QCOMPARE(t.db.count("OrderDetails"), 1);
        QCOMPARE(f->DataGrid1->model()->rowCount(), 1);
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$68.60"));
        QCOMPARE(t.storedMoney("AllTotal"), QString("68.60"));
    }

    // Storing an order's totals stores the balance owed the receivables rule
    // gives for them. A line the product picker adds while the checkout is open
    // is counted in the line sums on Save; the subtotal and the totals follow
    // it when the person totals the order again.
    void theStoredTotalsAndBalanceFollowTheStoredLines()
    {
        World t;
        // Checked out before at $79.25, $45.00 paid on account since.
        t.db.exec("update Orders set AllTotal = 792500, PaidOnAccount = 450000, BalanceOwed = 342500 "
                  "where OrderID = 5");
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        f->Check2->click();
        f->Command4->click(); // retail: $80.00 + $4.80 tax + $5.00 freight
        t.type(f->Txtfields[frmOrders::Freight], "25");
        QTest::keyClick(f->Txtfields[frmOrders::Freight], Qt::Key_Tab);
        f->Command13->click(); // Tax Re-total counts the new freight
        f->cmdUpdate->click();
        QCOMPARE(t.storedMoney("AllTotal"), QString("109.80"));
        QCOMPARE(t.storedMoney("BalanceOwed"), QString("64.80"));

        // Add Products from the Customers window: 2 × Coffee ($10.00) on order 5.
        t.w->Command2->click();
        test::settle();
        auto* p = &Forms::get<orders::test>();
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("1"));
        t.type(p->txtfields[orders::test::Quantity], "2");
        t.type(p->txtfields[orders::test::Discount], "0");
        p->Command1->click();
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 5"), 3);
        t.env.ui.clear();
        t.backTo(f);
        QCOMPARE(f->DataGrid1->model()->rowCount(), 3);
        f->cmdUpdate->click();
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        const QStringList columns{"RetailTotal", "SubTotal", "SalesTaxState", "AllTotal", "BalanceOwed"};
        auto stored = [&] {
            QStringList got;
            for (const QString& c : columns)
                got << t.storedMoney(c);
            return got;
        };
        QCOMPARE(stored(), (QStringList{"100.00", "80.00", "4.80", "109.80", "64.80"}));
        f->Command4->click();
        f->cmdUpdate->click();
        QCOMPARE(stored(), (QStringList{"100.00", "100.00", "6.00", "131.00", "86.00"}));
    }

    // Coming back to the checkout from the product picker, a top-level window
    // of the program, brings the order's lines and sums afresh: the line just
    // entered in the picker shows, counted in the retail and wholesale sums.
    void comingBackFromThePickerShowsTheLinesAndSumsAfresh()
    {
        QMdiArea area; // the main window's client area: the checkout is its child
        area.resize(1200, 900);
        area.show();
        Forms::setMdiArea(&area);
        const auto noArea = qScopeGuard([] { Forms::setMdiArea(nullptr); });
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f && f->subWindow());
        QCOMPARE(f->DataGrid1->model()->rowCount(), 2);
        QCOMPARE(f->Txtfields[frmOrders::RetailTotal]->text(), QString("$80.00"));
        QCOMPARE(f->Txtfields[frmOrders::WholesaleTotal]->text(), QString("$60.00"));

        // Add Products: 2 × Coffee ($10.00, wholesale $7.50) on order 5.
        t.w->Command2->click();
        test::settle();
        auto* p = &Forms::get<orders::test>();
        test::activate(p);
        QCOMPARE(p->txtfields[orders::test::ProductID]->text(), QString("1"));
        t.type(p->txtfields[orders::test::Quantity], "2");
        t.type(p->txtfields[orders::test::Discount], "0");
        p->Command1->click();
        test::settle();
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 5"), 3);
        QCOMPARE(Forms::mdiArea()->activeSubWindow(), f->subWindow());

        // Straight back to the main window, the checkout its active child.
        test::activate(f);
        QCOMPARE(Forms::mdiArea()->activeSubWindow(), f->subWindow());
        QCOMPARE(f->DataGrid1->model()->rowCount(), 3);
        QCOMPARE(f->Txtfields[frmOrders::RetailTotal]->text(), QString("$100.00"));
        QCOMPARE(f->Txtfields[frmOrders::WholesaleTotal]->text(), QString("$75.00"));
    }

    // An order whose total was set elsewhere (the receivable detail window's
    // starting balance) keeps it, with its subtotal, taxes and change, however
    // the checkout shows, leaves and stores it: only the line sums are written
    // afresh until the person totals the order here.
    void showingAndLeavingAnOrderKeepsItsTotals()
    {
        World t;
        // Checked out at $80.00 retail with $4.80 tax; the total set to $100.00
        // since, $45.00 paid on it; a wholesale sum stored before a line changed.
        t.db.exec("update Orders set SubTotal = 800000, RetailTotal = 800000, WholesaleTotal = 500000, "
                  "SalesTaxPercentState = 6, SalesTaxState = 48000, TaxTotal = 48000, AllTotal = 1000000, "
                  "AmountTendered = 1200000, Change = 200000, PaidOnAccount = 450000, BalanceOwed = 550000 "
                  "where OrderID = 5");
        const QStringList columns{"SubTotal", "SalesTaxState", "TaxTotal", "AllTotal", "Change", "BalanceOwed"};
        const QStringList kept{"80.00", "4.80", "4.80", "100.00", "20.00", "55.00"};
        auto stored = [&] {
            QStringList got;
            for (const QString& c : columns)
                got << t.storedMoney(c);
            return got;
        };
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        QCOMPARE(totals(f), (QStringList{"$80.00", "$60.00", "$80.00", "$5.00", "$4.80", "", "", "$4.80", "$100.00",
                                         "$120.00", "$20.00"}));
        t.env.ui.clear();
        f->Command9->click(); // next: 15
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("15"));
        f->Command10->click(); // back to 5
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("5"));
        QCOMPARE(stored(), kept);
        QCOMPARE(t.storedMoney("WholesaleTotal"), QString("60.00")); // the sums are written afresh
        t.selectOrder(2); // the go-to, there and back
        t.backTo(f);
        t.selectOrder(5);
        t.backTo(f);
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("5"));
        t.env.ui.answerText("5"); // Find
        f->Command1->click();
        f->cmdUpdate->click();
        QCOMPARE(stored(), kept);
        f->cmdClose->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<frmOrders>());
        QCOMPARE(stored(), kept);
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
    }

    // A freight the person changes here is counted in the order total as a
    // total's last step counts it (subtotal + Tax + freight), the change with
    // it, whether the box is left first or the order is stored or left at
    // once; the balance owed follows the stored total. Order 2 was checked out
    // at $61.80 + $4.95 tax + $12.50 freight = $79.25, $45.00 paid since.
    void aFreightChangedHereCountsInTheStoredTotal_data()
    {
        QTest::addColumn<QString>("subTotal"); // stored, in cents; empty: none chosen
        QTest::addColumn<QString>("freight");  // typed
        QTest::addColumn<QString>("then");     // Tab, Save, Next
        QTest::addColumn<QString>("shown");    // Total Order after Tab
        QTest::addColumn<QStringList>("stored"); // Freight, AllTotal, Change, BalanceOwed
        QTest::newRow("79, Tab, Save") << "618000" << "79" << "Tab" << "$145.75"
                                       << QStringList{"79.00", "145.75", "-45.75", "100.75"};
        QTest::newRow("79, Save in the box") << "618000" << "79" << "Save" << ""
                                             << QStringList{"79.00", "145.75", "-45.75", "100.75"};
        QTest::newRow("79, next order") << "618000" << "79" << "Next" << ""
                                        << QStringList{"79.00", "145.75", "-45.75", "100.75"};
        // An order must hold a freight: Save says so and stores nothing.
        QTest::newRow("cleared, Tab, Save") << "618000" << "" << "Tab" << "$66.75"
                                            << QStringList{"12.50", "79.25", "20.75", "34.25"};
        QTest::newRow("no subtotal: the total stays") << "" << "79" << "Tab" << "$79.25"
                                                      << QStringList{"79.00", "79.25", "20.75", "34.25"};
    }
    void aFreightChangedHereCountsInTheStoredTotal()
    {
        QFETCH(QString, subTotal);
        QFETCH(QString, freight);
        QFETCH(QString, then);
        QFETCH(QString, shown);
        QFETCH(QStringList, stored);
        World t;
        t.db.exec(QStringLiteral("update Orders set Freight = 125000, SubTotal = %1, WholesaleTotal = 618000, "
                                 "SalesTaxPercentState = 6.5, SalesTaxState = 40200, SalesTaxCity = 6200, "
                                 "SalesTaxCounty = 3100, TaxTotal = 49500, AllTotal = 792500, "
                                 "AmountTendered = 1000000, Change = 207500, PaidOnAccount = 200000, "
                                 "Paid1 = 250000, BalanceOwed = 342500 where OrderID = 2")
                      .arg(subTotal.isEmpty() ? QString("null") : subTotal));
        frmOrders* f = t.checkout(2);
        QVERIFY(f);
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$79.25"));
        t.env.ui.clear();
        t.type(f->Txtfields[frmOrders::Freight], freight);
        if (then == "Tab") {
            QTest::keyClick(f->Txtfields[frmOrders::Freight], Qt::Key_Tab);
            QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), shown);
            f->cmdUpdate->click();
        } else if (then == "Save") {
            f->cmdUpdate->click();
        } else {
            f->Command9->click();
            QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("4"));
        }
        QCOMPARE(t.env.ui.messages(),
                 freight.isEmpty()
                     ? QStringList{" You must enter a freight amount. Enter $0.00 if there is no amount!"}
                     : QStringList{});
        QStringList got;
        for (const char* c : {"Freight", "AllTotal", "Change", "BalanceOwed"})
            got << t.storedMoney(c, 2);
        QCOMPARE(got, stored);
        QCOMPARE(t.storedMoney("TaxTotal", 2), QString("4.95")); // the taxes are not worked out again
    }

    // A freight changed in a grid that stores orders (the receivables grid,
    // the Customers window's order grid) counts in the order's stored total,
    // change and balance owed, as the checkout counts it; the checkout then
    // shows the order so, and its Save keeps it.
    void aFreightChangedInAGridCountsInTheTotal_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("receivables grid") << "receivables grid";
        QTest::newRow("Customers window's order grid") << "Customers";
    }
    void aFreightChangedInAGridCountsInTheTotal()
    {
        QFETCH(QString, grid);
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        f->Check2->click();
        f->Command4->click(); // retail: $80.00 + $4.80 tax + $5.00 freight
        t.type(f->Txtfields[frmOrders::AmountTendered], "100");
        f->Command17->click();
        f->cmdUpdate->click();
        QCOMPARE(t.storedMoney("AllTotal"), QString("89.80"));
        t.env.ui.clear();
        bind::DataGrid* g = nullptr;
        if (grid == "Customers") {
            test::activate(t.w);
            g = t.w->grdDataGrid;
        } else {
            auto& r = Forms::show<receivables::ReceivablesDatabase>();
            test::settle();
            QApplication::setActiveWindow(&r);
            g = r.grdDataGrid;
        }
        const int row = rowOfOrder(g, 5);
        QVERIFY(row >= 0);
        typeCellAndLeave(g, row, "Freight", "6");
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QStringList stored;
        for (const char* c : {"Freight", "AllTotal", "Change", "BalanceOwed"})
            stored << t.storedMoney(c);
        QCOMPARE(stored, (QStringList{"6.00", "90.80", "9.20", "90.80"}));
        if (grid != "Customers")
            QCOMPARE(g->cellIndex(row, "AllTotal").data().toString(), QString("$90.80"));
        t.selectOrder(5); // the checkout goes to the order selected there
        t.backTo(f);
        QCOMPARE(f->Txtfields[frmOrders::Freight]->text(), QString("$6.00"));
        QCOMPARE(f->Txtfields[frmOrders::TotalsFreight]->text(), QString("$6.00"));
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QString("$90.80"));
        QCOMPARE(f->Txtfields[frmOrders::Change]->text(), QString("$9.20"));
        f->cmdUpdate->click();
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        QCOMPARE(t.storedMoney("AllTotal"), QString("90.80"));
        QCOMPARE(t.storedMoney("Freight"), QString("6.00"));
    }

    // Retail or Wholesale Total is highlighted by the person's click alone, and
    // stays highlighted from order to order while the window is open.
    void theChosenTotalStaysHighlightedUntilTheWindowCloses()
    {
        World t;
        t.db.exec("update Orders set SubTotal = 800000, RetailTotal = 800000 where OrderID = 5");
        const QColor chosen(209, 215, 243);
        auto ground = [](bind::TextBox* box) { return box->palette().color(QPalette::Base); };
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        QCOMPARE(ground(f->Txtfields[frmOrders::RetailTotal]), QColor(Qt::white)); // the stored choice is not a click
        QCOMPARE(ground(f->Txtfields[frmOrders::WholesaleTotal]), QColor(Qt::white));
        f->Command6->click(); // wholesale
        QCOMPARE(ground(f->Txtfields[frmOrders::WholesaleTotal]), chosen);
        QCOMPARE(ground(f->Txtfields[frmOrders::RetailTotal]), QColor(Qt::white));
        f->Command9->click(); // order 15, never totalled
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("15"));
        QCOMPARE(ground(f->Txtfields[frmOrders::WholesaleTotal]), chosen);
        t.selectOrder(2);
        t.backTo(f);
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString("2"));
        QCOMPARE(ground(f->Txtfields[frmOrders::WholesaleTotal]), chosen);
        QCOMPARE(f->subtotalChoice(), orders::SubtotalChoice::Wholesale);
        f->Command4->click(); // retail
        QCOMPARE(ground(f->Txtfields[frmOrders::RetailTotal]), chosen);
        QCOMPARE(ground(f->Txtfields[frmOrders::WholesaleTotal]), QColor(Qt::white));
    }

    // X gives back only the line the person picked, and only while it is still
    // that line: lines read again drop the pick, and a key another window gave
    // to another order's line is refused.
    void xGivesBackOnlyThePickedLineOfThisOrder()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        // Elsewhere: the picked line given back, and a line entered for order
        // 15, which the database gives the same key.
        orders::OrderLines other(t.db.connection());
        xAfterThePickedLineIsStoredAgain(t, f, other, {15, 7, 1, 0});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 15"), 1);
        QCOMPARE(t.stock(7), 9.0);
        QCOMPARE(t.stock(1), 12.0);
        // The grid shows the stored lines, none picked.
        QCOMPARE(f->DataGrid1->model()->rowCount(), 1);
        QVERIFY(f->DataGrid1->selectionModel()->selectedRows().isEmpty());

        // A pick, then the lines read again when the checkout is active again
        // (another window changed them): the pick is gone, not moved.
        highlightLine(f, 0);
        QVERIFY(other.enter({5, 1, 1, 0}));
        t.backTo(f);
        QCOMPARE(f->DataGrid1->model()->rowCount(), 2);
        QVERIFY(f->DataGrid1->selectionModel()->selectedRows().isEmpty());
        t.env.ui.clear();
        f->Command12->click();
        QCOMPARE(t.env.ui.messages(), QStringList{"You have nothing to delete."});
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 5"), 2);
    }

    // The picked line given back elsewhere and a new line of the same product and
    // quantity entered on the same order, which SQLite stores under the picked
    // line's rowid: X gives nothing back, and the grid read again picks nothing.
    void xDoesNotTakeALineStoredLaterUnderThePickedRowid()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        orders::OrderLines other(t.db.connection());
        xAfterThePickedLineIsStoredAgain(t, f, other, {5, 1, 2, 0});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(t.db.count("OrderDetails", "OrderID = 5 and ProductID = 1 and Quantity = 2"), 1);
        QCOMPARE(t.stock(1), 10.0);
        t.backTo(f);
        QCOMPARE(f->DataGrid1->model()->rowCount(), 2);
        QVERIFY(f->DataGrid1->selectionModel()->selectedRows().isEmpty());
    }

    // A figure beyond money's range is refused with a message naming it; no
    // line is left out of a total, nothing wraps, nothing is stored.
    void totalsBeyondMoneysRangeAreRefused_data()
    {
        QTest::addColumn<QVariantList>("quantities"); // of Jackets at $64.95, stored by an earlier build
        QTest::newRow("three lines of 7,000,000,000,000") << QVariantList{7e12, 7e12, 7e12};
        QTest::newRow("one line too large for money") << QVariantList{2e13};
    }
    void totalsBeyondMoneysRangeAreRefused()
    {
        QFETCH(QVariantList, quantities);
        World t;
        for (const QVariant& q : quantities)
            t.db.insert("OrderDetails", {"OrderID", "ProductID", "ProductName", "Quantity", "SalesPrice",
                                         "WholesalePrice", "Discount"},
                        {5, 7, "Jacket", q, "$64.95", "$1.00", 0});
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        const QString said = "The Retail Total is out of range: money holds at most $922,337,203,685,477.58 either "
                             "way, so the order's totals were not worked out and the order is not stored with them.";
        t.env.ui.clear();
        f->Command4->click();
        QCOMPARE(t.env.ui.messages(), QStringList{said});
        QVERIFY(!f->Txtfields[frmOrders::RetailTotal]->text().startsWith('(')); // never a wrapped figure
        t.env.ui.clear();
        f->cmdUpdate->click();
        QCOMPARE(t.env.ui.messages(), QStringList{said});
        for (const char* c : {"RetailTotal", "SubTotal", "AllTotal"})
            QVERIFY2(t.stored(c).isNull(), c);
    }

    // A stored figure shows in the dollar format, a negative one with a minus
    // (the sums the window writes afresh on showing an order aside).
    void storedFiguresShowWithTheDollarSign_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("box");
        QTest::newRow("TaxTotal") << "TaxTotal" << 31;
        QTest::newRow("AllTotal") << "AllTotal" << 32;
        QTest::newRow("SalesTaxCounty") << "SalesTaxCounty" << 33;
        QTest::newRow("SalesTaxCity") << "SalesTaxCity" << 34;
        QTest::newRow("SalesTaxState") << "SalesTaxState" << 35;
        QTest::newRow("Change") << "Change" << 45;
        QTest::newRow("AmountTendered") << "AmountTendered" << 46;
    }
    void storedFiguresShowWithTheDollarSign()
    {
        QFETCH(QString, column);
        QFETCH(int, box);
        World t;
        t.db.exec(QStringLiteral("update Orders set %1 = -398000 where OrderID = 5").arg(column));
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        QCOMPARE(f->Txtfields[box]->text(), QString("-$39.80"));
    }

    // The row changed by a second connection since the window read it: Save says
    // why, and the window keeps what was typed.
    void aSaveTheDatabaseRefusesIsReported()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        t.db.exec("update Orders set ShipCity = 'Elsewhere' where OrderID = 5");
        t.type(f->Txtfields[frmOrders::ShipCity], "Salem");
        t.env.ui.clear();
        f->cmdEdit->click();
        QVERIFY(!f->cmdEdit->isEnabled());
        f->cmdUpdate->click();
        QCOMPARE(t.env.ui.messages().size(), 1);
        QVERIFY2(t.env.ui.lastMessage().text.contains("changed by another user or window"),
                 qPrintable(t.env.ui.lastMessage().text));
        QCOMPARE(f->Txtfields[frmOrders::ShipCity]->text(), QString("Salem"));
        QVERIFY(f->IsEditing);
        QVERIFY(f->cmdEdit->isEnabled()); // Save offers Edit again before it writes
        QCOMPARE(t.stored("ShipCity").toString(), QString("Elsewhere"));
        // Closing tries once more, says so again, and keeps the window with
        // what was typed; its Refresh shows the stored order, which then closes.
        t.env.ui.clear();
        f->cmdClose->click();
        test::settle();
        QCOMPARE(t.env.ui.messages().size(), 1);
        QVERIFY(Forms::isLoaded<frmOrders>());
        QCOMPARE(f->Txtfields[frmOrders::ShipCity]->text(), QString("Salem"));
        t.env.ui.clear();
        f->Command20->click();
        test::settle();
        QCOMPARE(t.env.ui.messages().size(), 1); // the reload's own store is refused as well
        f = &Forms::get<frmOrders>();
        test::activate(f);
        QCOMPARE(f->Txtfields[frmOrders::ShipCity]->text(), QString("Elsewhere"));
        t.env.ui.clear();
        f->cmdClose->click();
        test::settle();
        QVERIFY(t.env.ui.messages().isEmpty());
        QVERIFY(!Forms::isLoaded<frmOrders>());
        QCOMPARE(t.stored("ShipCity").toString(), QString("Elsewhere"));
    }

    // Another program holds the database while the person closes the window
    // (Close, Escape, the close box): the busy store is said and the window
    // stays with the typed change; once the database is free, closing stores it.
    void closingWhileTheDatabaseIsBusyKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void closingWhileTheDatabaseIsBusyKeepsTheWindow()
    {
        QFETCH(QString, how);
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        struct ShortWait {
            ShortWait() { data::setBusyTimeoutMs(50); }
            ~ShortWait() { data::setBusyTimeoutMs(data::kBusyTimeoutMs); }
        } shortWait;
        t.type(f->Txtfields[frmOrders::ShipCity], "Salem");
        data::Connection other;
        QVERIFY(other.open(t.db.path()));
        QVERIFY(other.exec("BEGIN EXCLUSIVE"));
        auto close = [&] {
            if (how == "Close")
                f->cmdClose->click();
            else if (how == "Escape")
                QTest::keyClick(f->Txtfields[frmOrders::ShipCity], Qt::Key_Escape);
            else
                f->frame()->close();
            test::settle();
        };
        t.env.ui.clear();
        close();
        QCOMPARE(t.env.ui.messages().size(), 1);
        QVERIFY2(t.env.ui.lastMessage().text.contains("busy"), qPrintable(t.env.ui.lastMessage().text));
        QVERIFY(Forms::isLoaded<frmOrders>());
        QVERIFY(f->frame()->isVisible());
        QCOMPARE(f->Txtfields[frmOrders::ShipCity]->text(), QString("Salem"));

        QVERIFY(other.exec("ROLLBACK"));
        t.env.ui.clear();
        close();
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join(" | ")));
        QVERIFY(!Forms::isLoaded<frmOrders>());
        QCOMPARE(t.stored("ShipCity").toString(), QString("Salem"));
    }

    // Refresh and the close lists store what was typed into the shown order.
    void refreshAndCloseListsStoreTheShownOrder()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        t.type(f->Txtfields[frmOrders::ShipCity], "Keizer");
        f->Command20->click();
        test::settle();
        QCOMPARE(t.stored("ShipCity").toString(), QString("Keizer"));
        QVERIFY(Forms::isLoaded<frmOrders>());
        f = &Forms::get<frmOrders>();
        test::activate(f);
        QCOMPARE(f->Txtfields[frmOrders::ShipCity]->text(), QString("Keizer"));
        t.type(f->Txtfields[frmOrders::ShipRegion], "WA");
        Forms::unload(QStringLiteral("frmOrders"));
        test::settle();
        QCOMPARE(t.stored("ShipRegion").toString(), QString("WA"));
        QCOMPARE(t.storedMoney("RetailTotal"), QString("80.00"));
        QVERIFY(t.env.ui.messages().isEmpty());
    }

    // A whole sale for a customer reached with Next, whose new order has no
    // text key yet: the product picker's lines view writes the key, the
    // checkout stores the order as it closes. Back in Customers every move
    // goes through without a refusal, though two windows wrote that order.
    void afterASaleTheCustomersWindowStillMoves()
    {
        World t;
        t.db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
                    {"BEE", "Bee Farm", "Bea", "Owner"});
        t.db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
                    {"CAT", "Cat Cafe", "Cy", "Chef"});
        const qint64 id = t.db.insert("Orders", {"CustomerID", "ShipName", "Freight"}, {"BEE", "bee", "$2.00"});
        t.w->cmdRefresh->click();
        test::settle();
        t.w = &Forms::get<Customers>();
        t.w->cmdNext->click();
        QCOMPARE(t.w->CurrentOrderSelection().orderId, QString::number(id));
        t.w->Command2->click(); // Add Products
        test::settle();
        auto& picker = Forms::get<orders::test>();
        picker.Command6->click(); // View the lines, twice
        test::settle();
        picker.Command6->click();
        test::settle();
        Forms::unload(QStringLiteral("frmOrders1"));
        Forms::unload(QStringLiteral("test"));
        test::settle();
        test::activate(t.w);
        t.w->Command4->click(); // Checkout-Order
        test::settle();
        QVERIFY(Forms::isLoaded<frmOrders>());
        frmOrders* f = &Forms::get<frmOrders>();
        test::activate(f);
        QCOMPARE(f->Txtfields[frmOrders::OrderID]->text(), QString::number(id));
        f->cmdClose->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<frmOrders>());
        test::activate(t.w);
        t.w->cmdNext->click();
        QCOMPARE(t.w->txtfields[3]->text(), QString("CAT"));
        t.w->cmdPrevious->click();
        t.w->cmdPrevious->click();
        QCOMPARE(t.w->txtfields[3]->text(), QString("ACME"));
        QCOMPARE(t.env.ui.messages(), QStringList());
        QCOMPARE(t.stored("OrderID1", int(id)).toString(), QString::number(id));
        QCOMPARE(t.storedMoney("Freight", int(id)), QString("2.00"));
    }

    void theCardListAndTheTipsOpenByName()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        f->Command3->click();
        QVERIFY(Forms::isLoaded(QStringLiteral("CreditCardDatabase")));
        f->Picture1->click();
        QVERIFY(Forms::isLoaded(QStringLiteral("frmTip")));
    }

    void enterMovesToTheNextBox()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        f->Txtfields[frmOrders::ShipCity]->setFocus();
        QTest::keyClick(f->Txtfields[frmOrders::ShipCity], Qt::Key_Return);
        QVERIFY(!f->Txtfields[frmOrders::ShipCity]->hasFocus());
        QVERIFY(f->isAncestorOf(QApplication::focusWidget()));
    }

    // Tab goes down the ship-to column as it is laid out: city, region, postal
    // code, country; and the "=" captions of the totals are all there.
    void tabFollowsTheShipToColumnAndTheEqualsSignsAreThere()
    {
        World t;
        frmOrders* f = t.checkout(5);
        QVERIFY(f);
        f->Txtfields[frmOrders::ShipName]->setFocus();
        QList<int> visited;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << int(f->Txtfields.indexOf(qobject_cast<bind::TextBox*>(QApplication::focusWidget())));
        }
        QCOMPARE(visited, (QList<int>{6, 7, 12, 11, 8}));
        for (const char* name : {"lblLabels(14)", "lblLabels(18)", "lblLabels(19)"}) {
            auto* label = f->findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label, name);
            QCOMPARE(label->text(), QStringLiteral("="));
        }
    }
};

QTEST_MAIN(TestCheckout)
#include "tst_checkout.moc"
