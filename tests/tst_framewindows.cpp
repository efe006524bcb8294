// The windows designed to fill the main window's client area, opened and
// closed inside the real main window over the example data: each stays
// maximised while another child opens and closes, keeps its font, and no child
// is larger than the client area unless the area is smaller than the child's
// design; then the area scrolls to every control of it. The frame's title
// names the maximised window shown, and only while it shows.
#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "common/procs/Procs.h"
#include "common/ui/Ui.h"
#include "customers/Customers.h"
#include "employees/frmEmployee.h"
#include "ledger/BusinessLedger.h"
#include "orders/frmOrders.h"
#include "payroll/frmPayroll.h"
#include "receivables/FrmReceive.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <map>

using namespace vh;

namespace {

// A child window with a designed outer size.
class OuterChild : public Form {
public:
    OuterChild() { setOuterSizeTwips(6000, 4500); }
    bool isMdiChild() const override { return true; }
};

struct Frame {
    test::TestEnv env;
    test::TestDb db{env, test::TestDb::ExampleData};
    app::MDIForm1 main;
    QMdiArea* area = main.area();
    explicit Frame(QSize size = QSize(1200, 860))
    {
        main.resize(size);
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
    // The window fills the client area, maximised, and is no smaller than its
    // design; no child is larger than both the area and its design.
    void fillsTheArea(Form* f, const QString& name)
    {
        QVERIFY2(f && f->subWindow(), qPrintable(name));
        QVERIFY2(f->subWindow()->isMaximized(), qPrintable(name + " is not maximised"));
        const QSize design = DesignedSize(f);
        QVERIFY2(!design.isEmpty(), qPrintable(name));
        QCOMPARE(f->subWindow()->size(), area->viewport()->size().expandedTo(design));
        for (QMdiSubWindow* sub : area->subWindowList()) {
            const QRect room(QPoint(0, 0), area->viewport()->size().expandedTo(DesignedSize(sub->widget())));
            QVERIFY2(!sub->isVisible() || room.contains(sub->geometry().translated(scrolled())),
                     qPrintable(sub->widget()->objectName() + " is larger than the client area"));
        }
    }
    QPoint scrolled() const { return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()}; }

    // The control shows whole inside its window, and the area scrolls it
    // whole into view.
    void reaches(QWidget* control)
    {
        const QString name = control ? control->window()->objectName() + "." + control->objectName() : "null";
        QVERIFY2(control && control->isVisibleTo(control->window()), qPrintable(name));
        QWidget* window = control->parentWidget();
        while (window && !qobject_cast<Form*>(window))
            window = window->parentWidget();
        QVERIFY2(window, qPrintable(name));
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(name + " is cut by its window"));
        for (QWidget* p = control->parentWidget(); p != window; p = p->parentWidget())
            QVERIFY2(p->rect().contains(QRect(control->mapTo(p, QPoint(0, 0)), control->size())),
                     qPrintable(name + " is cut by " + p->objectName()));
        // Scrolled to each corner of the control in turn (a grid wider than
        // the area is seen a part at a time): that corner comes into view.
        QWidget* viewport = area->viewport();
        const QRect whole(QPoint(0, 0), control->size());
        for (const QPoint corner : {whole.topLeft(), whole.bottomRight()}) {
            const QRect part(corner.x() == 0 ? 0 : std::max(0, whole.width() - viewport->width()),
                             corner.y() == 0 ? 0 : std::max(0, whole.height() - viewport->height()),
                             std::min(whole.width(), viewport->width()), std::min(whole.height(), viewport->height()));
            QRect r(control->mapTo(viewport, part.topLeft()), part.size());
            QScrollBar* h = area->horizontalScrollBar();
            QScrollBar* v = area->verticalScrollBar();
            if (r.right() > viewport->width() - 1)
                h->setValue(h->value() + r.right() - viewport->width() + 1);
            if (r.left() < 0)
                h->setValue(h->value() + r.left());
            if (r.bottom() > viewport->height() - 1)
                v->setValue(v->value() + r.bottom() - viewport->height() + 1);
            if (r.top() < 0)
                v->setValue(v->value() + r.top());
            test::settle();
            r = QRect(control->mapTo(viewport, part.topLeft()), part.size());
            QVERIFY2(viewport->rect().contains(r),
                     qPrintable(name + " cannot be scrolled into view: " + QString("%1,%2 %3x%4 in %5x%6")
                                                                             .arg(r.x()).arg(r.y()).arg(r.width())
                                                                             .arg(r.height()).arg(viewport->width())
                                                                             .arg(viewport->height())));
        }
        // A caption or a figure shows whole.
        if (auto* b = qobject_cast<QPushButton*>(control); b && !b->text().isEmpty()) {
            const QString caption = QString(b->text()).remove(QLatin1Char('&'));
            QVERIFY2(b->fontMetrics().horizontalAdvance(caption) <= b->width() - 4,
                     qPrintable(name + " cuts its caption " + caption));
        }
        if (auto* e = qobject_cast<QLineEdit*>(control))
            QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) <= e->width() - 4,
                     qPrintable(name + " cuts its text " + e->text()));
    }
};

} // namespace

class TestFrameWindows : public QObject {
    Q_OBJECT
private slots:
    // One window open; a second opens over it and closes: the first is still
    // maximised, at the area's size, with its own font; and a third opened next
    // opens maximised as well. The accounts receivable window closed under the
    // detail window is opened again by the detail window's activation.
    // A window's designed size is its outer size: frame and title bar
    // included, as the window system draws them (in pixels, 15 twips each).
    void windowsTakeTheirDesignedOuterSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("outer");
        QTest::newRow("suppliers") << "frmSuppliers" << QSize(490, 457);
        QTest::newRow("customers list") << "CustomersGrid" << QSize(445, 295);
        QTest::newRow("suppliers list") << "SuppliersDatabase" << QSize(445, 303);
        QTest::newRow("employees list") << "EmployeeDatabase" << QSize(465, 283);
        QTest::newRow("check register") << "frmchecks" << QSize(648, 405);
        QTest::newRow("about") << "frmAbout" << QSize(382, 237);
        QTest::newRow("databases") << "Frmdatabases" << QSize(378, 176);
        QTest::newRow("credit cards") << "CreditCardDatabase" << QSize(368, 223);
        QTest::newRow("tip of the day") << "frmTip" << QSize(361, 219);
    }

    void windowsTakeTheirDesignedOuterSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, outer);
        Frame frame;
        Form* f = frame.open(name);
        QVERIFY(f && f->isVisible());
        QTRY_COMPARE(f->frameGeometry().size(), outer);
        QVERIFY2(f->size().height() < outer.height(), "the title bar is part of the size");
    }

    void theEmployeeChooserTakesItsOuterSize()
    {
        // Opened only over the schedule window.
        Frame frame;
        frame.open(QStringLiteral("EmpSched"));
        Form* f = frame.open(QStringLiteral("Form3"));
        QVERIFY(f && f->isVisible());
        QTRY_COMPARE(f->frameGeometry().size(), QSize(331, 125));
    }

    void aChildWindowsOuterSizeIsItsSubWindow()
    {
        Frame frame;
        auto* child = new OuterChild;
        Forms::adopt(child, QStringLiteral("OuterChild"));
        Forms::showForm(child);
        test::settle();
        QVERIFY(child->subWindow() && !child->subWindow()->isMaximized());
        QCOMPARE(child->subWindow()->size(), QSize(400, 300));
        QVERIFY(child->height() < 300 && child->width() < 400);
        QCOMPARE(child->subWindow()->contentsRect().size(), child->size());
    }

    void windowsThatFillTheFrameStayMaximised_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::addColumn<bool>("secondOpensAgain");
        QTest::newRow("checkout over Customers") << "Customers" << "frmOrders" << "FrmReceive" << false;
        QTest::newRow("details over receivables") << "FrmReceive" << "frmreceive1" << "Customers" << false;
        QTest::newRow("receivables under details") << "frmreceive1" << "FrmReceive" << "Frmpayables" << true;
        QTest::newRow("payroll history over entry") << "frmPayroll2" << "frmPayroll" << "frmEmployee" << false;
        QTest::newRow("schedules over employees") << "frmEmployee" << "EmpSched" << "BusinessLedger" << false;
        QTest::newRow("inventory over payables") << "Frmpayables" << "FrmInventory" << "frmPayroll2" << false;
    }
    void windowsThatFillTheFrameStayMaximised()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, third);
        QFETCH(bool, secondOpensAgain);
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
        QCOMPARE(Forms::isLoaded(second), secondOpensAgain);
        QVERIFY(a);
        t.fillsTheArea(a, first);
        QCOMPARE(a->font(), font);
        t.fillsTheArea(t.open(third), third);
        QVERIFY(a);
        t.fillsTheArea(a, first);
    }

    // A frame of 800 x 600 has a client area smaller than the windows'
    // designs: the area scrolls to every control of each, and no window is
    // squeezed (captions and figures show whole).
    void aSmallFrameScrollsToEveryControl()
    {
        Frame t(QSize(800, 600));
        auto* customers = qobject_cast<customers::Customers*>(t.open("Customers"));
        QVERIFY(customers);
        t.fillsTheArea(customers, "Customers");
        t.reaches(customers->cmdDelete);
        t.reaches(customers->grdDataGrid);
        for (int i = 0; i < 20 && customers->CurrentOrderSelection().isEmpty(); ++i)
            customers->cmdNext->click();
        QVERIFY(!customers->CurrentOrderSelection().isEmpty());

        auto* checkout = qobject_cast<orders::frmOrders*>(t.open("frmOrders"));
        QVERIFY(checkout);
        t.fillsTheArea(checkout, "frmOrders");
        for (int box : {16, 18, 19, 31, 32, 45})
            t.reaches(checkout->Txtfields[box]);
        for (QWidget* w : std::initializer_list<QWidget*>{checkout->Command17, checkout->Command16, checkout->DataGrid1})
            t.reaches(w);

        auto* payroll = qobject_cast<payroll::frmPayroll*>(t.open("frmPayroll"));
        QVERIFY(payroll);
        t.fillsTheArea(payroll, "frmPayroll");
        for (QWidget* w : std::initializer_list<QWidget*>{payroll->Command2, payroll->Command9, payroll->Command5,
                                                          payroll->Command3, payroll->Command4, payroll->DataGrid2,
                                                          payroll->DataGrid1})
            t.reaches(w);

        auto* receivables = qobject_cast<receivables::FrmReceive*>(t.open("FrmReceive"));
        QVERIFY(receivables);
        t.fillsTheArea(receivables, "FrmReceive");
        t.reaches(receivables->GrdDatagrid);

        auto* employees = qobject_cast<employees::frmEmployee*>(t.open("frmEmployee"));
        QVERIFY(employees);
        t.fillsTheArea(employees, "frmEmployee");
        t.reaches(employees->Command7);
        t.reaches(employees->Command2);

        auto* ledger = qobject_cast<ledger::BusinessLedger*>(t.open("BusinessLedger"));
        QVERIFY(ledger);
        t.fillsTheArea(ledger, "BusinessLedger");
        t.reaches(ledger->txtFields[11]);

        // A frame made larger again: the window fills it, without scroll bars.
        t.main.resize(1600, 1000);
        test::settle();
        t.fillsTheArea(ledger, "BusinessLedger");
        QCOMPARE(ledger->subWindow()->geometry(), t.area->viewport()->rect());
    }

    // The frame's title names the maximised window shown, the active one of
    // two, and nothing once the windows have closed. Every title is written
    // out, so a wrong caption of the frame or of a window fails.
    // A top-level window without a minimise box is never left minimised, one
    // without a maximise box never left maximised, whatever the window manager
    // offers: the change is undone, and a window taken back from minimised is
    // the active window again. A window that keeps the box, or a dialog that
    // chose no boxes of its own, stays as the window manager put it.
    void windowsStayInTheStatesTheirBoxesOffer_data()
    {
        QTest::addColumn<QString>("opener"); // the window it opens over, if any
        QTest::addColumn<QString>("name");   // empty: a plain dialog
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        const int minimised = Qt::WindowMinimized;
        const int maximised = Qt::WindowMaximized;
        const int normal = Qt::WindowNoState;
        QTest::newRow("report prompt, minimised") << "" << "Form2" << false << minimised << normal;
        QTest::newRow("report prompt, maximised") << "" << "Form2" << false << maximised << normal;
        QTest::newRow("employee chooser, minimised") << "EmpSched" << "Form3" << false << minimised << normal;
        QTest::newRow("schedule list, modal, minimised")
            << "EmpSched" << "frmEmpSchedule" << true << minimised << normal;
        QTest::newRow("suppliers, maximised") << "" << "frmSuppliers" << false << maximised << normal;
        QTest::newRow("suppliers, minimised") << "" << "frmSuppliers" << false << minimised << minimised;
        QTest::newRow("calculator, maximised") << "" << "Calculator" << false << maximised << normal;
        QTest::newRow("calculator, minimised") << "" << "Calculator" << false << minimised << minimised;
        QTest::newRow("plain dialog, minimised") << "" << "" << false << minimised << minimised;
        QTest::newRow("products, modal, minimised") << "" << "Products" << true << minimised << minimised;
    }
    void windowsStayInTheStatesTheirBoxesOffer()
    {
        QFETCH(QString, opener);
        QFETCH(QString, name);
        QFETCH(bool, modal);
        QFETCH(int, asked);
        QFETCH(int, kept);
        Frame frame;
        if (!opener.isEmpty())
            frame.open(opener);
        QDialog plain;
        QWidget* w = &plain;
        if (name.isEmpty()) {
            plain.show();
        } else if (modal) {
            Forms::setModalHook([](Form*) {}); // stays shown, modal, when showModal returns
            w = Forms::showModal(name);
            Forms::setModalHook(nullptr);
        } else {
            w = frame.open(name);
        }
        test::settle();
        QVERIFY(w && w->isVisible() && w->isWindow());
        QCOMPARE(w->isModal(), modal);

        // As the window manager does it: through the window system's window,
        // another window becoming active.
        w->windowHandle()->setWindowStates(Qt::WindowStates(asked));
        if (asked == Qt::WindowMinimized)
            frame.main.activateWindow();
        test::settle();
        QCOMPARE(int(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), kept);
        QVERIFY(w->isVisible());
        if (asked == Qt::WindowMinimized && kept == Qt::WindowNoState)
            QCOMPARE(QApplication::activeWindow(), w);
    }

    // The program's own message boxes and prompts, shown modally for real:
    // minimised by the window manager, each comes back at once, in front.
    void modalBoxesComeBackFromMinimised_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"message", "input", "save"})
            QTest::newRow(kind) << kind;
    }
    void modalBoxesComeBackFromMinimised()
    {
        QFETCH(QString, kind);
        Frame frame;
        Form* suppliers = frame.open("frmSuppliers");
        QVERIFY(suppliers);
        suppliers->activateWindow();
        test::settle();
        ui::setServices(nullptr); // the real dialogs
        const std::map<QString, std::function<void()>> ask{
            {"message", [] { ui::msgBox(" You MUST enter the Company Name."); }},
            {"input", [] { ui::inputBox("Name?"); }},
            {"save", [&frame] { ui::saveFileName("Save", "*.csv", frame.env.folder()); }},
        };
        bool aDialog = false;
        int kept = -1;
        bool inFront = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            aDialog = qobject_cast<QDialog*>(box);
            box->windowHandle()->setWindowStates(Qt::WindowMinimized); // as the window manager does
            frame.main.activateWindow();
            test::settle();
            kept = int(box->windowState() & Qt::WindowMinimized);
            inFront = QApplication::activeWindow() == box;
            box->close();
        });
        ask.at(kind)();
        ui::setServices(&frame.env.ui);
        QVERIFY(aDialog);
        QCOMPARE(kept, int(Qt::WindowNoState));
        QVERIFY(inFront);
    }

    // A modal window that keeps its minimise box stays minimised while the
    // main window shows (a press there brings it back, under X), but not once
    // nothing of the program is left on screen to click, whichever went down
    // first: it comes back, in front.
    void aMinimisedModalWindowIsNotLeftWithNothingToClick_data()
    {
        QTest::addColumn<bool>("frameFirst");
        QTest::newRow("the modal window, then the frame") << false;
        QTest::newRow("the frame, then the modal window") << true;
    }
    void aMinimisedModalWindowIsNotLeftWithNothingToClick()
    {
        QFETCH(bool, frameFirst);
        Frame frame;
        Forms::setModalHook([](Form*) {}); // stays shown, modal, when showModal returns
        QWidget* modal = Forms::showModal(QStringLiteral("Products"));
        Forms::setModalHook(nullptr);
        test::settle();
        QVERIFY(modal && modal->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), modal);
        // As the window manager does it, through the window system's windows.
        const auto minimise = [](QWidget* w) {
            w->windowHandle()->setWindowStates(Qt::WindowMinimized);
            test::settle();
        };
        minimise(frameFirst ? static_cast<QWidget*>(&frame.main) : modal);
        QVERIFY(frameFirst ? frame.main.isMinimized() : modal->isMinimized());
        minimise(frameFirst ? modal : static_cast<QWidget*>(&frame.main));
        QVERIFY(frame.main.isMinimized());
        QVERIFY(!modal->isMinimized());
        QVERIFY(modal->isVisible());
        QCOMPARE(QApplication::activeWindow(), modal);
    }

    void theTitleReadsWhatIsOpen()
    {
        Frame t;
        auto* customers = qobject_cast<customers::Customers*>(t.open("Customers"));
        QVERIFY(customers);
        QCOMPARE(t.main.windowTitle(), QStringLiteral("Varnholt - [Customers]"));
        for (int i = 0; i < 20 && customers->CurrentOrderSelection().isEmpty(); ++i)
            customers->cmdNext->click();
        Form* checkout = t.open("frmOrders");
        QCOMPARE(t.main.windowTitle(), QStringLiteral("Varnholt - [Customer Orders and POS]"));
        checkout->unloadMe();
        test::settle();
        QCOMPARE(t.main.windowTitle(), QStringLiteral("Varnholt - [Customers]"));
        t.open("frmOrders");
        t.main.Picture10->click();
        test::settle();
        QCOMPARE(Forms::loadedNames(), QStringList());
        QCOMPARE(t.main.windowTitle(), QStringLiteral("Varnholt"));
        // The same after the side bar's areas.
        t.main.Picture7->click();
        test::settle();
        QCOMPARE(t.main.windowTitle(), QStringLiteral("Varnholt - [Employee Payroll]"));
        t.main.Picture14->click();
        test::settle();
        QCOMPARE(t.main.windowTitle(), QStringLiteral("Varnholt - [BusinessLedger]"));
        t.main.Picture10->click();
        test::settle();
        QCOMPARE(t.main.windowTitle(), QStringLiteral("Varnholt"));
    }
};

QTEST_MAIN(TestFrameWindows)
#include "tst_framewindows.moc"
