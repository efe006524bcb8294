#include "app/CloseLists.h"
#include "app/Frmdatabases.h"
#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "support/StandIns.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace vh;
using namespace vh::app;

namespace {

// Windows in no close list (stand-ins), loaded by most tests: one hidden
// single-row window, a grid view, a report prompt.
const QStringList kNoList = {"TaxTable", "CustomersGrid", "frminvoicereport"};

// Works on its own copy, so lists can be compared whatever order the windows were loaded in.
// Duplicates stay, which matters for the three documents that share one name.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// Loads every window of the 41-window list (children shown, the others alternately
// shown and hidden), the windows in no list, three documents and the Databases window.
void loadEverything()
{
    // The counter advances only for windows that are not children of the frame, because || skips
    // i++ once the first test is true. So the first such window is shown, the second only loaded,
    // the third shown, whatever children stand between them.
    int i = 0;
    for (const QString& name : switchModuleList()) {
        if (test::childWindowNames().contains(name) || i++ % 2 == 0)
            Forms::show(name);
        else
            Forms::load(name);
    }
    for (const QString& name : kNoList)
        Forms::load(name);
    for (int d = 0; d < 3; ++d) {
        // The documents are made directly and handed to Forms under one common name, so
        // loadedNames() holds "frmDocument" three times and the expected lists must name it three
        // times as well.
        auto* doc = new test::StandIn(true, {});
        Forms::adopt(doc, QStringLiteral("frmDocument"));
        Forms::showForm(doc);
    }
    Forms::show(QStringLiteral("Frmdatabases"));
}

// The main window on show, with a spy that counts its programEnded signals. The window must be
// declared before the spy: members are built in this order, so w exists when the spy connects to
// it, and they are destroyed in reverse, the spy first.
struct Main {
    std::unique_ptr<MDIForm1> w{new MDIForm1};
    std::unique_ptr<QSignalSpy> ended{new QSignalSpy(w.get(), &MDIForm1::programEnded)};
    Main()
    {
        w->resize(1000, 760);
        w->show();
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// rows for the slot of the same name, which then runs once for each row.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. Registration only says how a name is built, so no window
    // is loaded here.
    void initTestCase()
    {
        // Every window a list names, as a stand-in: a child of the frame where
        // the window is one.
        for (const QString& name : switchModuleList())
            test::registerStandIn(name, test::childWindowNames().contains(name));
        for (const QString& name : kNoList)
            test::registerStandIn(name, false);
        // Six of these open from labels of the Databases window, and frmTip2 opens from Command6.
        for (const QString& name : {"EmployeeDatabase", "ReceivablesDatabase", "PayrollDatabase", "PayablesDatabase",
                                    "SuppliersDatabase", "CreditCardDatabase", "frmTip1", "frmTip2"})
            test::registerStandIn(name, false);
    }
    // Runs before each test and each data row. The log is shared, so unloads left by an earlier
    // test would otherwise break the exact comparisons in switchModule and the closing tests.
    void init() { test::StandIn::unloadLog().clear(); }

    void theListsAsGiven()
    {
        QCOMPARE(switchModuleList().size(), 41);
        QCOMPARE(closeReceivablesList().size(), 32);
        // A set drops duplicates, so 41 again means that no window is named twice.
        QCOMPARE(QSet<QString>(switchModuleList().begin(), switchModuleList().end()).size(), 41);
        // The 32 are the 41 without nine child windows, in the same order.
        QStringList without = switchModuleList();
        // 41 less these nine is 32. removeOne leaves the list alone when a name is absent, and the
        // comparison below then fails.
        for (const QString& n : {"Customers", "BusinessLedger", "FrmInventory", "Frmpayables", "EmpSched", "frmEmployee",
                                 "frmPayroll", "FrmReceive", "frmreceive1"})
            without.removeOne(n);
        QCOMPARE(without, closeReceivablesList());
        // Every list unloads the payroll chooser before the payroll entry window.
        for (const QStringList* l : {&switchModuleList(), &closeReceivablesList()})
            QVERIFY(l->indexOf("frmEmployees1a") < l->indexOf("frmPayroll2"));
        // The windows each area closes if all 41 are loaded: 41 less the one it shows and those it
        // keeps. Payroll shows one and keeps three, which leaves 37; the ledger keeps none, which
        // leaves 40.
        int unloads[9] = {39, 39, 38, 38, 39, 37, 37, 38, 40};
        for (int i = 0; i < 9; ++i) {
            const SideBarArea& a = sideBarAreas()[i];
            int n = 0;
            for (const QString& name : switchModuleList())
                n += name != a.shows && !a.keeps.contains(name);
            // A kept name that is missing from the 41 would not lower the count, so a misspelled
            // one is caught here too.
            QCOMPARE(n, unloads[i]);
        }
    }

    void sideBarDesign()
    {
        test::TestEnv env;
        Main m;
        // Tops in the design's units, which tw() converts to the widgets' coordinates.
        const int tops[13] = {0, 480, 1080, 1680, 2280, 2880, 3480, 4080, 4680, 5280, 5880, 6360, 6920};
        // From top to bottom, not by number: sideBar() has to return the pictures in the order
        // they stand on the bar.
        const QStringList names = {"Picture8", "Picture3", "Picture6", "Picture11", "Picture12", "Picture5", "Picture9",
                                   "Picture7", "Picture2", "Picture4", "Picture14", "Picture10", "Picture13"};
        const auto bar = m.w->sideBar();
        for (int i = 0; i < 13; ++i) {
            QCOMPARE(bar[i]->objectName(), names[i]);
            QCOMPARE(bar[i]->y(), tw(tops[i]));
            QVERIFY(bar[i]->text().isEmpty());
            QVERIFY(bar[i]->toolTip().isEmpty());
            QVERIFY(!bar[i]->picture().isNull());
            // All but the logo show the custom pointer.
            QCOMPARE(bar[i]->cursor().shape() != Qt::ArrowCursor, i > 0);
        }
    }

    void toolbarDesign()
    {
        test::TestEnv env;
        Main m;
        const QStringList names = {"Command2", "Command1", "Command4",  "Command5",  "Command7", "Command8", "Command12",
                                   "Command14", "Command13", "Command15", "Command3", "Command6", "Command10"};
        // Tips compare character for character, including the blank after "Receivables". The empty
        // one, for Command13, only skips the check in the loop; that button is checked on its own
        // below.
        const QStringList tips = {"Calculator", "Orders Shipped", "Help !", "Create Reports", "Back Up Database to folder",
                                  "Receivables ", "Folders", "Databases", "", "Send E-mail", "Print", "Help!",
                                  "Close Program"};
        const auto buttons = m.w->toolbar();
        for (int i = 0; i < 13; ++i) {
            QToolButton* b = buttons[i];
            QCOMPARE(b->objectName(), names[i]);
            if (!tips[i].isEmpty())
                QCOMPARE(b->toolTip(), tips[i]);
            // Buttons stand 720 apart and are 615 wide, which leaves gaps of 105: the third one (i
            // = 2) starts at 1560 and ends at 2175.
            QCOMPARE(b->x(), tw(120 + 720 * i));
            QCOMPARE(b->size(), QSize(tw(615), tw(550)));
            QVERIFY(b->text().isEmpty());
            QVERIFY(!b->icon().isNull());
            // The first five buttons are a lighter grey than the other eight.
            QCOMPARE(b->palette().color(QPalette::Button), i < 5 ? QColor(0xA5, 0xA5, 0xA5) : QColor(0x80, 0x80, 0x80));
        }
        // The web-site button names the installation's site.
        QVERIFY(m.w->Command13->toolTip().contains(QStringLiteral("varnholt.example")));
    }

    void menusAsGiven()
    {
        test::TestEnv env;
        Main m;
        // Separators become "-", so their places in the menu are compared along with the captions.
        auto captions = [](QMenu* menu) {
            QStringList l;
            for (QAction* a : menu->actions())
                l << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return l;
        };
        QCOMPARE(captions(m.w->mnuHelp), (QStringList{"&Help File", "&Technical_Support", "-", "&Varnholt"}));
        QCOMPARE(captions(m.w->mnuFile),
                 (QStringList{"&Order Entry", "&Suppliers", "&AddCategories", "-", "&AddProducts", "Invoice_Customers",
                              "Employees", "Inventory_and _Assets", "Schedules", "Payables", "BusinessLedger",
                              "Receivables", "Payroll", "E&xit"}));
        QCOMPARE(m.w->mnuHelpSearch->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(m.w->mnufilesupport->shortcut(), QKeySequence(Qt::Key_F2));
        // The function keys are the only shortcut keys.
        for (QMenu* menu : {m.w->mnuHelp, m.w->mnuFile, m.w->mnuWindow})
            for (QAction* a : menu->actions())
                if (a != m.w->mnuHelpSearch && a != m.w->mnufilesupport)
                    QVERIFY(a->shortcut().isEmpty());
    }

    // The entry is the object name of a menu action or a toolbar button, the window is the name it
    // is loaded under. Three entries lead to FrmReceive.
    void entriesOpenTheirWindowOnly_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("Order Entry") << "mnuOrderEntry" << "Customers";
        QTest::newRow("Suppliers") << "mnuFileSuppliers" << "frmSuppliers";
        QTest::newRow("AddCategories: the categories view") << "mnuFileAddCategories" << "Form5";
        QTest::newRow("AddProducts") << "mnuFileAddProducts" << "Products";
        QTest::newRow("Invoice_Customers") << "mnuFileInvoiceCustomers" << "FrmReceive";
        QTest::newRow("Employees") << "mnuFileEmployees" << "frmEmployee";
        QTest::newRow("Inventory") << "mnuFileassets" << "FrmInventory";
        QTest::newRow("Schedules") << "mnuFileschedules" << "EmpSched";
        QTest::newRow("Payables") << "mnufilepayables" << "Frmpayables";
        QTest::newRow("BusinessLedger") << "mnubusinessledger" << "BusinessLedger";
        QTest::newRow("Receivables") << "mnufilereceivables" << "FrmReceive";
        QTest::newRow("Payroll") << "mnuFilePayroll" << "frmPayroll";
        QTest::newRow("Calculator") << "Command2" << "Calculator";
        QTest::newRow("Orders Shipped") << "Command1" << "Form6";
        QTest::newRow("Help !") << "Command4" << "FrmHelp2";
        QTest::newRow("Create Reports") << "Command5" << "Form4";
        QTest::newRow("Receivables button") << "Command8" << "FrmReceive";
        QTest::newRow("Databases") << "Command14" << "Frmdatabases";
        QTest::newRow("Help! tips") << "Command6" << "frmTip2";
    }
    void entriesOpenTheirWindowOnly()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        test::TestEnv env;
        Main m;
        // Two windows are open beforehand so that an entry which closed others would be noticed.
        // In the Order Entry row Customers is already open, and must simply still be there and
        // visible.
        Forms::show(QStringLiteral("Customers"));
        Forms::show(QStringLiteral("frmShippers"));
        const QStringList before = Forms::loadedNames();
        // Menu entries are actions and are tried first; a name that is no action is taken as a
        // toolbar button.
        if (auto* a = m.w->findChild<QAction*>(entry))
            a->trigger();
        else
            m.w->findChild<QToolButton*>(entry)->click();
        Form* f = Forms::find(window);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        // Menus and the toolbar only open: nothing was closed.
        for (const QString& n : before)
            QVERIFY(Forms::isLoaded(n));
        // env.ui records calls such as opening a URL; opening a window must make none.
        QVERIFY(env.ui.calls.isEmpty());
    }

    void anOpenWindowKeepsItsState()
    {
        test::TestEnv env;
        Main m;
        Form* c = Forms::show(QStringLiteral("Customers"));
        // The title serves as the state to be kept: a window that was unloaded and loaded again
        // would not carry it.
        c->setWindowTitle(QStringLiteral("typed state"));
        // Opened last, so Customers is not the newest child window and the click has to bring it
        // back to the front.
        Forms::show(QStringLiteral("EmpSched"));
        m.w->Picture3->click();
        // The same pointer, not just the same name: the window was never replaced.
        QCOMPARE(Forms::find(QStringLiteral("Customers")), c);
        QCOMPARE(c->windowTitle(), QStringLiteral("typed state"));
        QCOMPARE(m.w->area()->activeSubWindow(), c->subWindow());
    }

    // Each row gives the area's picture, the window it shows and the windows from the list that it
    // leaves loaded. Anything else in the list must go.
    void switchModule_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QStringList>("keeps");
        QTest::newRow("Picture3 customers") << "Picture3" << "Customers" << QStringList{"OrderDetails"};
        QTest::newRow("Picture6 suppliers") << "Picture6" << "frmSuppliers" << QStringList{"EmpSched"};
        QTest::newRow("Picture12 employees") << "Picture12" << "frmEmployee" << QStringList{"EmpSched", "OrderDetails"};
        QTest::newRow("Picture5 inventory") << "Picture5" << "FrmInventory" << QStringList{"EmpSched", "OrderDetails"};
        QTest::newRow("Picture9 schedule") << "Picture9" << "EmpSched" << QStringList{"OrderDetails"};
        QTest::newRow("Picture7 payroll") << "Picture7" << "frmPayroll"
                                          << QStringList{"Customers", "frmPayroll2", "OrderDetails"};
        QTest::newRow("Picture2 receivables") << "Picture2" << "FrmReceive"
                                              << QStringList{"Customers", "frmreceive1", "OrderDetails"};
        QTest::newRow("Picture4 payables") << "Picture4" << "Frmpayables" << QStringList{"Customers", "OrderDetails"};
        QTest::newRow("Picture14 ledger") << "Picture14" << "BusinessLedger" << QStringList{};
    }
    void switchModule()
    {
        QFETCH(QString, picture);
        QFETCH(QString, shows);
        QFETCH(QStringList, keeps);
        test::TestEnv env;
        Main m;
        loadEverything();
        m.w->findChild<PictureBox*>(picture)->click();
        // What may remain: the area's window, those it keeps, and everything loadEverything opened
        // that is in no list.
        QStringList expected = QStringList{shows} + keeps + kNoList
            + QStringList{"frmDocument", "frmDocument", "frmDocument", "Frmdatabases"};
        QCOMPARE(sorted(Forms::loadedNames()), sorted(expected));
        QVERIFY(Forms::find(shows)->isVisible());
        // A child of the frame must end up as the active one. For a window that is no child the
        // right side is false, so the left must be too: some other sub-window has to be active, as
        // a null active one would equal the null sub-window.
        QCOMPARE(m.w->area()->activeSubWindow() == Forms::find(shows)->subWindow(), Forms::find(shows)->subWindow() != nullptr);
        // The unloads ran in the list's order.
        QStringList order = switchModuleList();
        order.removeIf([&](const QString& n) { return n == shows || keeps.contains(n); });
        QCOMPARE(test::StandIn::unloadLog(), order);
        QCOMPARE(m.ended->count(), 0);
    }

    void switchModuleWithNothingElseOpenOnlyShows()
    {
        test::TestEnv env;
        Main m;
        m.w->Picture4->click();
        QCOMPARE(Forms::loadedNames(), QStringList{"Frmpayables"});
        // Windows that are not loaded are passed over; they are not loaded just to be unloaded.
        QVERIFY(test::StandIn::unloadLog().isEmpty());
    }

    void shippersAndLogoCloseNothing()
    {
        test::TestEnv env;
        Main m;
        loadEverything();
        // loadEverything has loaded this window already; unloading it gives Picture11 something to
        // open.
        Forms::unload(QStringLiteral("frmShippers"));
        const QStringList before = Forms::loadedNames();
        m.w->Picture8->click();
        // Unsorted on purpose: the logo must not even change the order of the windows.
        QCOMPARE(Forms::loadedNames(), before);
        m.w->Picture11->click();
        QCOMPARE(sorted(Forms::loadedNames()), sorted(before + QStringList{"frmShippers"}));
        QVERIFY(Forms::find(QStringLiteral("frmShippers"))->isVisible());
    }

    void payablesKeepCustomersAndCloseTheCheckoutWhichSavesFirst()
    {
        test::TestEnv env;
        QStringList saved;
        test::registerStandIn(QStringLiteral("frmOrders"), true, [&](test::StandIn&) { saved << "order saved"; });
        Main m;
        Forms::show(QStringLiteral("Customers"));
        Forms::show(QStringLiteral("frmOrders"));
        m.w->Picture4->click();
        QCOMPARE(saved, QStringList{"order saved"});
        QCOMPARE(sorted(Forms::loadedNames()), sorted({"Customers", "Frmpayables"}));
        // The hook holds a reference to the local list, so it must not stay registered after this
        // test returns.
        test::registerStandIn(QStringLiteral("frmOrders"), true);
    }

    void picture10LeavesOnlyTheMainWindow()
    {
        test::TestEnv env;
        Main m;
        loadEverything();
        m.w->Picture10->click();
        QVERIFY2(Forms::loadedNames().isEmpty(), qPrintable(Forms::loadedNames().join(',')));
        QCOMPARE(m.ended->count(), 0);
        QVERIFY(m.w->isVisible());
        QVERIFY(MDIForm1::instance() == m.w.get());
        // The child windows went first, the active one before the others.
        QVERIFY(test::childWindowNames().contains(test::StandIn::unloadLog().first()));
    }

    void closingEverythingEndsTheProgram_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Close Program") << "Command10";
        QTest::newRow("Picture13") << "Picture13";
        QTest::newRow("File Exit") << "mnuFileExit";
    }
    void closingEverythingEndsTheProgram()
    {
        QFETCH(QString, control);
        test::TestEnv env;
        Main m;
        loadEverything();
        // The side-bar pictures are found as buttons too, so only the menu entry takes the other
        // branch.
        if (auto* b = m.w->findChild<QAbstractButton*>(control))
            b->click();
        else
            m.w->findChild<QAction*>(control)->trigger();
        QVERIFY2(Forms::loadedNames().isEmpty(), qPrintable(Forms::loadedNames().join(',')));
        // Exactly once, however many windows were closed on the way.
        QCOMPARE(m.ended->count(), 1);
        QVERIFY(!m.w->isVisible());
        // Children first, then (for "Close Program") the 32 windows in their order.
        const QStringList log = test::StandIn::unloadLog();
        // Counts the unbroken run of child windows at the start of the log; any other window among
        // them would stop it short of 14.
        int children = 0;
        while (children < log.size() && test::childWindowNames().contains(log[children]))
            ++children;
        QCOMPARE(children, 14);
        if (control == QLatin1String("Command10")) {
            // These two are left out because they have already gone with the children, so 32 less
            // 2, that is 30 names, must follow in the list's order.
            QStringList list = closeReceivablesList();
            list.removeAll(QStringLiteral("frmOrders"));
            list.removeAll(QStringLiteral("frmPayroll2"));
            QCOMPARE(log.mid(children, list.size()), list);
        }
    }

    void chooserUnloadsBeforeThePayrollEntry_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("ledger picture") << "Picture14";
        QTest::newRow("customers picture") << "Picture3";
        QTest::newRow("payables picture") << "Picture4";
        QTest::newRow("close receivables") << "CloseReceivables";
        QTest::newRow("close program") << "Command10";
        QTest::newRow("close all") << "Picture10";
    }
    // If the entry window were unloaded first, the chooser's hook would load it again and it would
    // be left behind. Each way of closing must therefore end with both gone.
    void chooserUnloadsBeforeThePayrollEntry()
    {
        QFETCH(QString, how);
        test::TestEnv env;
        // The chooser writes into the payroll entry window as it unloads,
        // which loads that window when it is not loaded.
        test::registerStandIn(QStringLiteral("frmEmployees1a"), false,
                              [](test::StandIn&) { Forms::load(QStringLiteral("frmPayroll2")); });
        Main m;
        Forms::show(QStringLiteral("frmPayroll2"));
        Forms::show(QStringLiteral("frmEmployees1a"));
        // This row calls the function itself; the others click a control.
        if (how == QLatin1String("CloseReceivables"))
            CloseReceivables();
        else
            m.w->findChild<QAbstractButton*>(how)->click();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmEmployees1a")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmPayroll2")));
        // The registration outlives the test: with the hook in place, later tests would find
        // frmPayroll2 loaded unexpectedly.
        test::registerStandIn(QStringLiteral("frmEmployees1a"), false);
    }

    void closeReceivablesLeavesTheAreaWindowsOpen()
    {
        test::TestEnv env;
        Main m;
        for (const QString& n : {"Customers", "Frmpayables", "frmOrders", "Calculator", "FrmReceive"})
            Forms::show(n);
        Forms::load(QStringLiteral("TaxTable"));
        Forms::unload(QStringLiteral("FrmReceive")); // its own unload comes first
        CloseReceivables();
        // frmOrders and Calculator are in the list of 32 and go. Customers and Frmpayables are
        // among the nine names it lacks, and TaxTable is in no list.
        QCOMPARE(sorted(Forms::loadedNames()), sorted({"Customers", "Frmpayables", "TaxTable"}));
    }

    void closeFormsExceptRepeatsUntilOnlyTheNamedWindowIsLeft()
    {
        test::TestEnv env;
        // Two windows that load each other again as they unload, twice each.
        int reloads = 0;
        test::registerStandIn(QStringLiteral("Form2"), false, [&](test::StandIn&) {
            if (reloads++ < 4)
                Forms::load(QStringLiteral("Form3"));
        });
        test::registerStandIn(QStringLiteral("Form3"), false, [&](test::StandIn&) {
            if (reloads++ < 4)
                Forms::load(QStringLiteral("Form2"));
        });
        Main m;
        Forms::show(QStringLiteral("Form2"));
        Forms::show(QStringLiteral("Calculator"));
        Forms::show(QStringLiteral("Form7"));
        // One pass over the windows open at the start would not be enough, since unloading Form2
        // or Form3 brings the other back.
        CloseFormsExcept(QStringLiteral("MDIForm1"));
        QVERIFY2(Forms::loadedNames().isEmpty(), qPrintable(Forms::loadedNames().join(',')));
        // Both hooks share the counter. The unloads that find it at 0, 1, 2 and 3 each load the
        // other window; the fifth finds 4, loads nothing and leaves it at 5.
        QCOMPARE(reloads, 5);
        QCOMPARE(m.ended->count(), 0);
        QVERIFY(m.w->isVisible());
        // Names compare exactly: any other name is not the main window's,
        // which unloads too, and the program ends.
        Forms::show(QStringLiteral("Calculator"));
        CloseFormsExcept(QStringLiteral("mdiform1"));
        QVERIFY(Forms::loadedNames().isEmpty());
        QCOMPARE(m.ended->count(), 1);
        test::registerStandIn(QStringLiteral("Form2"), false);
        test::registerStandIn(QStringLiteral("Form3"), false);
    }

    void databasesWindow()
    {
        test::TestEnv env;
        Main m;
        m.w->Command14->click();
        auto* db = qobject_cast<Frmdatabases*>(Forms::find(QStringLiteral("Frmdatabases")));
        QVERIFY(db);
        QCOMPARE(db->windowTitle(), QStringLiteral("Databases"));
        QVERIFY(db->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(db->windowFlags() & Qt::WindowMaximizeButtonHint));
        // No sub-window: it stands on its own instead of inside the frame's area.
        QVERIFY(!db->subWindow());
        QCOMPARE(db->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        // Opened twice: one window, brought to the front.
        m.w->Command14->click();
        QCOMPARE(Forms::loadedNames().count(QStringLiteral("Frmdatabases")), 1);
        QCOMPARE(Forms::find(QStringLiteral("Frmdatabases")), db);
        QVERIFY(db->isVisible());
    }

    // Captions compare character for character, so the double blank in Label3 and the leading
    // blank in Label7 count.
    void databasesLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("view");
        QTest::newRow("Label1") << "Label1" << "Customers Database" << "CustomersGrid";
        QTest::newRow("Label4") << "Label4" << "Products / Inventory Database" << "Form9";
        QTest::newRow("Label3") << "Label3" << "Receivables/Invoice  Database" << "ReceivablesDatabase";
        QTest::newRow("Label7") << "Label7" << " Payroll Database" << "PayrollDatabase";
        QTest::newRow("Label2") << "Label2" << "Employee Database" << "EmployeeDatabase";
        QTest::newRow("Label5") << "Label5" << "Suppliers Database" << "SuppliersDatabase";
        QTest::newRow("Label6") << "Label6" << "Payables Database" << "PayablesDatabase";
        QTest::newRow("Label8") << "Label8" << "Credit Card Database" << "CreditCardDatabase";
    }
    void databasesLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, view);
        test::TestEnv env;
        Main m;
        auto& db = Forms::show<Frmdatabases>();
        auto* l = db.findChild<ClickLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        QVERIFY(l->font().bold() && l->font().underline());
        // The rectangles and pictures do nothing.
        for (int i = 0; i < 8; ++i) {
            QTest::mouseClick(db.entries[i], Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseClick(db.pictures[i], Qt::LeftButton);
        }
        // Checked before the label is clicked, so a window opened by a rectangle or picture cannot
        // pass as the label's doing.
        QCOMPARE(Forms::loadedNames(), QStringList{"Frmdatabases"});
        QTest::mouseClick(l, Qt::LeftButton);
        QVERIFY(Forms::isLoaded(view));
        QVERIFY(Forms::find(view)->isVisible());
        // The Databases window stays open.
        QVERIFY(db.isVisible());
    }

    void functionKeysWithoutOpeningAMenu()
    {
        test::TestEnv env;
        Main m;
        // Shortcuts reach only the active window, so the test waits for activation before it sends
        // the key.
        m.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.w.get()));
        QTest::keyClick(m.w.get(), Qt::Key_F1);
        QVERIFY(Forms::isLoaded(QStringLiteral("FrmHelp2")));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // The help window opened by F1 may have become the active one, so the main window is
        // activated again before F2.
        m.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.w.get()));
        QTest::keyClick(m.w.get(), Qt::Key_F2);
        const auto urls = env.ui.callsOf(QStringLiteral("url"));
        QCOMPARE(urls.size(), 1);
        QCOMPARE(urls[0].text, QStringLiteral("mailto:support@varnholt.example"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void launchesOfTheToolbar()
    {
        test::TestEnv env;
        Main m;
        m.w->Command13->click();
        m.w->Command15->click();
        const auto urls = env.ui.callsOf(QStringLiteral("url"));
        QCOMPARE(urls.size(), 2);
        QCOMPARE(urls[0].text, QStringLiteral("https://www.varnholt.example/"));
        // The e-mail button starts a message without a recipient, unlike F2, which fills in the
        // support address.
        QCOMPARE(urls[1].text, QStringLiteral("mailto:"));
    }
};

// The test class is declared in a .cpp, so its moc output has to be included here; without it the
// program would not link.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
