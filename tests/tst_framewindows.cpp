// The windows designed to fill the main window's client area, opened and
// closed inside the real main window over the example data: each stays
// maximised while another child opens and closes, keeps its font, and no child
// is ever larger than the client area.
#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "customers/Customers.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace vh;

namespace {

struct Frame {
    test::TestEnv env;
    test::TestDb db{env, test::TestDb::ExampleData};
    app::MDIForm1 main;
    QMdiArea* area = main.area();
    Frame()
    {
        main.resize(1200, 860);
        main.show();
        test::settle();
    }
    ~Frame() { test::TestEnv::unloadAll(); }

    Form* open(const QString& name)
    {
        Form* f = Forms::show(name);
        test::settle();
        return f;
    }
    // The window fills the client area, maximised; no child is larger than the area.
    void fillsTheArea(Form* f, const QString& name)
    {
        QVERIFY2(f && f->subWindow(), qPrintable(name));
        QVERIFY2(f->subWindow()->isMaximized(), qPrintable(name + " is not maximised"));
        QCOMPARE(f->subWindow()->geometry(), area->viewport()->rect());
        for (QMdiSubWindow* sub : area->subWindowList())
            QVERIFY2(!sub->isVisible() || area->viewport()->rect().contains(sub->geometry()),
                     qPrintable(sub->widget()->objectName() + " is larger than the client area"));
    }
};

} // namespace

class TestFrameWindows : public QObject {
    Q_OBJECT
private slots:
    // One window open; a second opens over it and closes: the first is still
    // maximised, at the area's size, with its own font; and a third opened next
    // opens maximised as well.
    void windowsThatFillTheFrameStayMaximised_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::newRow("checkout over Customers") << "Customers" << "frmOrders" << "FrmReceive";
        QTest::newRow("details over receivables") << "FrmReceive" << "frmreceive1" << "Customers";
        QTest::newRow("receivables under details") << "frmreceive1" << "FrmReceive" << "Frmpayables";
        QTest::newRow("payroll history over entry") << "frmPayroll2" << "frmPayroll" << "frmEmployee";
        QTest::newRow("schedules over employees") << "frmEmployee" << "EmpSched" << "BusinessLedger";
        QTest::newRow("inventory over payables") << "Frmpayables" << "FrmInventory" << "frmPayroll2";
    }
    void windowsThatFillTheFrameStayMaximised()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, third);
        Frame t;
        QPointer<Form> a = t.open(first);
        t.fillsTheArea(a, first);
        const QFont font = a->font();
        // The checkout needs a customer with an order.
        if (auto* customers = qobject_cast<customers::Customers*>(a.data()))
            for (int i = 0; i < 20 && customers->CurrentOrderSelection().isEmpty(); ++i)
                customers->cmdNext->click();
        QPointer<Form> b = t.open(second);
        t.fillsTheArea(b, second);
        QVERIFY(a && a->subWindow());
        QVERIFY2(a->subWindow()->isMaximized(), "the window under the new one was restored");
        b->unloadMe();
        test::settle();
        QVERIFY(!Forms::isLoaded(second));
        QVERIFY(a);
        t.fillsTheArea(a, first);
        QCOMPARE(a->font(), font);
        t.fillsTheArea(t.open(third), third);
        QVERIFY(a);
        t.fillsTheArea(a, first);
    }
};

QTEST_MAIN(TestFrameWindows)
#include "tst_framewindows.moc"
