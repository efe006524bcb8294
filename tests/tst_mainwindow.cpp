#include "app/FramePictures.h"
#include "app/MDIForm1.h"
#include "app/SettingsStore.h"
#include "app/frmAbout.h"
#include "common/forms/Form.h"
#include "common/forms/ProgramStyle.h"
#include "support/StandIns.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

using namespace vh;
using namespace vh::app;

namespace {

const QString kApp = QStringLiteral("Varnholt");

void clearSettings() { QSettings(kApp, kApp).clear(); }

QString setting(const QString& key) { return GetSetting(kApp, QStringLiteral("Settings"), key, QStringLiteral("<none>")); }

void writeTips(const test::TestEnv& env)
{
    QFile f(env.file(QStringLiteral("TIPOFDAY1.TXT")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Use the side bar to move between the areas.\r\n");
}

// The placement as the shut-down writes it, in twips.
QStringList placement()
{
    return {setting(QStringLiteral("MainLeft")), setting(QStringLiteral("MainTop")), setting(QStringLiteral("MainWidth")),
            setting(QStringLiteral("MainHeight"))};
}

QStringList twips(const QRect& r)
{
    return {QString::number(toTwips(r.x())), QString::number(toTwips(r.y())), QString::number(toTwips(r.width())),
            QString::number(toTwips(r.height()))};
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const QString& name : test::childWindowNames())
            test::registerStandIn(name, true);
        test::registerStandIn(QStringLiteral("TaxTable"), false);
        test::registerStandIn(QStringLiteral("Frmdatabases"), false);
    }
    void init()
    {
        clearSettings();
        test::StandIn::unloadLog().clear();
    }

    void designOfTheFrame()
    {
        test::TestEnv env;
        MDIForm1 w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Varnholt"));
        QCOMPARE(w.area()->background().color(), QColor(0x80, 0x80, 0x80));
        QStringList menus;
        for (QAction* a : w.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&Help", "&File", "&Window", "&Documents"}));
        QStringList window;
        for (QAction* a : w.mnuWindow->actions())
            window << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(window, (QStringList{"&New Window", "&Cascade", "Tile &Horizontal", "Tile &Vertical", "-"}));
        QCOMPARE(w.Picture1->width(), tw(1845));
        QCOMPARE(w.Picture1->palette().color(QPalette::Window), QColor(0xA5, 0xA5, 0xA5));
        QCOMPARE(w.Toolbar1->height(), tw(630));
        // The design placement is the restored placement.
        QCOMPARE(w.geometry(), QRect(tw(315), tw(765), tw(11205), tw(8310)));
        QVERIFY(Forms::mdiArea() == w.area());
        QCOMPARE(MDIForm1::instance(), &w);
    }

    // A frame too short to show the whole side bar scrolls it, so that its
    // lowest pictures (Payables, Ledger, Close All, Exit) can be reached; the
    // bar keeps its width, and a frame tall enough shows it whole, unscrolled.
    void sideBarScrollsInAShortFrame()
    {
        test::TestEnv env;
        MDIForm1 w;
        w.setWindowState(Qt::WindowNoState);
        w.resize(640, 420);
        w.show();
        test::settle();
        QScrollArea* scroll = nullptr;
        for (QWidget* p = w.Picture1->parentWidget(); p && !scroll; p = p->parentWidget())
            scroll = qobject_cast<QScrollArea*>(p);
        QVERIFY2(scroll, "the side bar does not scroll");
        QScrollBar* bar = scroll->verticalScrollBar();
        QVERIFY(bar->isVisible() && bar->maximum() > 0);
        QCOMPARE(w.Picture1->width(), tw(1845));
        QVERIFY(scroll->width() >= tw(1845) + bar->width());
        QWidget* view = scroll->viewport();
        const auto inView = [view](QWidget* picture) {
            return view->rect().contains(QRect(picture->mapTo(view, QPoint(0, 0)), picture->size()));
        };
        QVERIFY(inView(w.Picture3));
        bar->setValue(bar->maximum());
        for (QWidget* picture : {w.Picture4, w.Picture14, w.Picture10, w.Picture13})
            QVERIFY2(inView(picture), qPrintable(picture->objectName()));

        w.resize(1600, 1000);
        test::settle();
        QCOMPARE(bar->maximum(), 0);
        QVERIFY(!bar->isVisible());
        QCOMPARE(scroll->width(), tw(1845));
        for (QWidget* picture : w.sideBar())
            QVERIFY2(inView(picture), qPrintable(picture->objectName()));
    }

    // The frame draws its pictures as it is made, each where the frame puts
    // it: every side-bar plate carries its caption.
    void theFrameShowsThePicturesItDraws()
    {
        test::TestEnv env;
        const FramePictures drawn = FramePictures::draw();
        for (int i = 0; i < FramePictures::kSideBarCount; ++i) {
            const QImage& b = drawn.sideBar[i];
            QCOMPARE(b.size(), FramePictures::sideBarSize());
            const int captionLeft = b.height() + 3;
            int ink = 0;
            for (int y = 2; y < b.height() - 2; ++y)
                for (int x = captionLeft; x < b.width() - 3; ++x)
                    ink += b.pixel(x, y) != b.pixel(b.width() - 3, y);
            QVERIFY2(ink > 20, qPrintable(QStringLiteral("side-bar picture %1 has no caption").arg(i)));
        }

        MDIForm1 w;
        const QList<PictureBox*> sideBar = w.sideBar();
        for (int i = 0; i < sideBar.size(); ++i)
            QCOMPARE(sideBar[i]->picture().toImage(), drawn.sideBar[i]);
        const QList<QToolButton*> toolbar = w.toolbar();
        const int icon = FramePictures::toolbarIconSize();
        for (int i = 0; i < toolbar.size(); ++i)
            QCOMPARE(toolbar[i]->icon().pixmap(icon, icon).toImage(), drawn.toolbar[i]);
        QCOMPARE(QApplication::windowIcon().pixmap(48, 48).toImage(), drawn.logo[2]);
    }

    void firstStartReadsDefaultsOpensMaximisedAndShowsTips()
    {
        test::TestEnv env;
        writeTips(env);
        // The start touches no database: a working database that is not one
        // goes unnoticed and unchanged.
        {
            QFile db(env.file(QStringLiteral("Varnholt2.mdb")));
            QVERIFY(db.open(QIODevice::WriteOnly));
            db.write("not a database");
        }
        const QDateTime dbTime = QFileInfo(env.file(QStringLiteral("Varnholt2.mdb"))).lastModified();
        std::unique_ptr<MDIForm1> w(MDIForm1::startProgram());
        test::settle();
        QVERIFY(env.ui.calls.isEmpty());
        QCOMPARE(QFileInfo(env.file(QStringLiteral("Varnholt2.mdb"))).lastModified(), dbTime);
        QCOMPARE(QFileInfo(env.file(QStringLiteral("Varnholt2.mdb"))).size(), qint64(14));
        QVERIFY(!QFile::exists(env.file(QStringLiteral("Varnholt2.mdb-journal"))));
        QVERIFY(w->isMaximized());
        QVERIFY(w->isVisible());
        // The windows are drawn in the program's style.
        QVERIFY(qobject_cast<ProgramStyle*>(QApplication::style()));
        QCOMPARE(w->style(), QApplication::style());
        QCOMPARE(w->storedPlacement.left, std::optional<int>(1000));
        QCOMPARE(w->storedPlacement.top, std::optional<int>(1000));
        QCOMPARE(w->storedPlacement.width, std::optional<int>(6500));
        QCOMPARE(w->storedPlacement.height, std::optional<int>(6500));
        // The start-up tips window opens beside the frame (it is a top-level window).
        Form* tips = Forms::find(QStringLiteral("frmTip1"));
        QVERIFY(tips);
        QVERIFY(tips->isVisible());
        QVERIFY(!tips->subWindow());
        QVERIFY(env.ui.calls.isEmpty());
        // Nothing was written by the start.
        QVERIFY(!QSettings(kApp, kApp).contains(QStringLiteral("Settings/MainLeft")));
    }

    // The main window runs its load (the placement read, the start-up tips
    // window shown) and then shows itself.
    void theLoadRunsBeforeTheFrameShows()
    {
        test::TestEnv env;
        writeTips(env);
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("MainWidth"), QStringLiteral("7200"));
        struct Order : QObject {
            QStringList shown;
            std::optional<int> widthReadWhenShown;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                const auto* w = qobject_cast<QWidget*>(o);
                if (e->type() != QEvent::Show || !w || !w->isWindow())
                    return false;
                shown << o->objectName();
                if (o == MDIForm1::instance())
                    widthReadWhenShown = MDIForm1::instance()->storedPlacement.width;
                return false;
            }
        } order;
        qApp->installEventFilter(&order);
        std::unique_ptr<MDIForm1> w(MDIForm1::startProgram());
        qApp->removeEventFilter(&order);
        QCOMPARE(order.shown, (QStringList{"frmTip1", "MDIForm1"}));
        QCOMPARE(order.widthReadWhenShown, std::optional<int>(7200));
        test::settle();
        QVERIFY(w->isVisible());
        QVERIFY(Forms::find(QStringLiteral("frmTip1"))->isVisible());
    }

    void tipsOptionOffLeavesNoTipsWindow()
    {
        test::TestEnv env;
        writeTips(env);
        SaveSetting(kApp, QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
        std::unique_ptr<MDIForm1> w(MDIForm1::startProgram());
        test::settle();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmTip1")));
    }

    void storedPlacementThatIsNotANumber_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<std::optional<int>>("read");
        QTest::newRow("letters") << "abc" << std::optional<int>();
        QTest::newRow("number then letters") << "12abc" << std::optional<int>();
        QTest::newRow("empty") << "" << std::optional<int>();
        QTest::newRow("blanks around") << " 7200 " << std::optional<int>(7200);
        QTest::newRow("decimals") << "7200.4" << std::optional<int>(7200);
    }
    void storedPlacementThatIsNotANumber()
    {
        QFETCH(QString, width);
        QFETCH(std::optional<int>, read);
        test::TestEnv env;
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("MainWidth"), width);
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("MainTop"), QStringLiteral("30"));
        MDIForm1 w;
        w.setWindowState(Qt::WindowMaximized);
        w.show();
        w.load();
        // No message; the other steps still ran.
        QVERIFY(env.ui.calls.isEmpty());
        QCOMPARE(w.storedPlacement.width, read);
        QCOMPARE(w.storedPlacement.top, std::optional<int>(30));
        QCOMPARE(w.storedPlacement.height, std::optional<int>(6500));
        QVERIFY(w.isMaximized());
    }

    void closeWritesThePlacement()
    {
        test::TestEnv env;
        MDIForm1 w;
        w.setGeometry(40, 50, 700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect frame = w.frameGeometry();
        QSignalSpy ended(&w, &MDIForm1::programEnded);
        w.mnuFileExit->trigger();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(placement(), twips(frame));
        QVERIFY(!w.isVisible());
    }

    void closeWhileMaximisedWritesTheMaximisedRectangle()
    {
        test::TestEnv env;
        MDIForm1 w;
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect frame = w.frameGeometry();
        QVERIFY(frame.width() > tw(11205) || frame.height() > tw(8310) || frame.topLeft() != QPoint(tw(315), tw(765)));
        w.close();
        QCOMPARE(placement(), twips(frame));
    }

    void closeWhileMinimisedWritesNothing()
    {
        test::TestEnv env;
        const QStringList before = {"1", "2", "3", "4"};
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("MainLeft"), before[0]);
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("MainTop"), before[1]);
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("MainWidth"), before[2]);
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("MainHeight"), before[3]);
        MDIForm1 w;
        w.showMinimized();
        QVERIFY(w.isMinimized());
        QSignalSpy ended(&w, &MDIForm1::programEnded);
        w.close();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(placement(), before);
    }

    void shutDownUnloadsChildrenFirstThenEveryOtherWindow()
    {
        test::TestEnv env;
        // Each stand-in notes whether the placement was already written when it unloaded.
        QStringList seen;
        auto note = [&seen](test::StandIn& f) {
            seen << f.formName() + (QSettings(kApp, kApp).contains(QStringLiteral("Settings/MainLeft")) ? "+" : "-");
        };
        test::registerStandIn(QStringLiteral("frmOrders"), true, note);
        test::registerStandIn(QStringLiteral("TaxTable"), false, note);
        test::registerStandIn(QStringLiteral("Frmdatabases"), false, note);
        MDIForm1 w;
        w.show();
        Forms::load(QStringLiteral("TaxTable")); // loaded hidden, as the checkout leaves it
        Forms::show(QStringLiteral("Frmdatabases"));
        Forms::show(QStringLiteral("frmOrders"));
        QVERIFY(Forms::find(QStringLiteral("frmOrders"))->subWindow());
        QSignalSpy ended(&w, &MDIForm1::programEnded);
        w.close();
        QCOMPARE(seen, (QStringList{"frmOrders-", "TaxTable+", "Frmdatabases+"}));
        QCOMPARE(ended.count(), 1);
        QVERIFY(Forms::loadedNames().isEmpty());
        test::registerStandIn(QStringLiteral("frmOrders"), true);
        test::registerStandIn(QStringLiteral("TaxTable"), false);
        test::registerStandIn(QStringLiteral("Frmdatabases"), false);
    }

    void shutDownUnloadsWindowsLoadedAgainDuringThePass()
    {
        test::TestEnv env;
        test::registerStandIn(QStringLiteral("frmEmployees1a"), false,
                              [](test::StandIn&) { Forms::load(QStringLiteral("frmPayroll2")); });
        test::registerStandIn(QStringLiteral("Addressbook"), false,
                              [](test::StandIn&) { Forms::load(QStringLiteral("TaxTable")); });
        MDIForm1 w;
        w.show();
        Forms::show(QStringLiteral("frmEmployees1a"));
        Forms::show(QStringLiteral("Addressbook"));
        w.close();
        QVERIFY2(Forms::loadedNames().isEmpty(), qPrintable(Forms::loadedNames().join(',')));
        test::registerStandIn(QStringLiteral("frmEmployees1a"), false);
        test::registerStandIn(QStringLiteral("Addressbook"), false);
    }

    void tiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("vertical") << "mnuWindowTileVertical";
        QTest::newRow("horizontal") << "mnuWindowTileHorizontal";
    }
    void tiles()
    {
        QFETCH(QString, command);
        test::TestEnv env;
        MDIForm1 w;
        w.resize(900, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList names = {"Customers", "FrmInventory", "EmpSched"};
        for (const QString& n : names)
            Forms::show(n);
        // A minimised child stays where it is.
        Forms::show(QStringLiteral("frmEmployee"));
        QMdiSubWindow* minimised = Forms::find(QStringLiteral("frmEmployee"))->subWindow();
        minimised->showMinimized();
        const QRect iconBefore = minimised->geometry();
        w.findChild<QAction*>(command)->trigger();
        const QRect client = w.area()->viewport()->rect();
        QList<QRect> rects;
        for (const QString& n : names)
            rects << Forms::find(n)->subWindow()->geometry();
        std::sort(rects.begin(), rects.end(), [&](const QRect& a, const QRect& b) {
            return command.endsWith("Vertical") ? a.x() < b.x() : a.y() < b.y();
        });
        QCOMPARE(rects.size(), 3);
        if (command.endsWith("Vertical")) {
            // Side by side across the client area.
            QCOMPARE(rects[0].left(), client.left());
            QCOMPARE(rects[2].right(), client.right());
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(rects[i].top(), client.top());
                QCOMPARE(rects[i].height(), client.height());
                QVERIFY(qAbs(rects[i].width() - client.width() / 3) <= 1);
                if (i)
                    QCOMPARE(rects[i].left(), rects[i - 1].right() + 1);
            }
        } else {
            // One above another, each the full width.
            QCOMPARE(rects[0].top(), client.top());
            QCOMPARE(rects[2].bottom(), client.bottom());
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(rects[i].left(), client.left());
                QCOMPARE(rects[i].width(), client.width());
                QVERIFY(qAbs(rects[i].height() - client.height() / 3) <= 1);
                if (i)
                    QCOMPARE(rects[i].top(), rects[i - 1].bottom() + 1);
            }
        }
        QVERIFY(minimised->isMinimized());
        QCOMPARE(minimised->geometry(), iconBefore);
    }

    void cascadeOffsetsTheChildren()
    {
        test::TestEnv env;
        MDIForm1 w;
        w.resize(900, 700);
        w.show();
        Forms::show(QStringLiteral("Customers"));
        Forms::show(QStringLiteral("EmpSched"));
        w.mnuWindowCascade->trigger();
        const QRect a = Forms::find(QStringLiteral("Customers"))->subWindow()->geometry();
        const QRect b = Forms::find(QStringLiteral("EmpSched"))->subWindow()->geometry();
        QVERIFY(a.topLeft() != b.topLeft());
        QVERIFY(a.intersects(b));
    }

    void windowListFollowsTheOpenChildren()
    {
        test::TestEnv env;
        MDIForm1 w;
        w.show();
        Forms::show(QStringLiteral("Customers"))->setWindowTitle(QStringLiteral("Customers"));
        Forms::show(QStringLiteral("EmpSched"))->setWindowTitle(QStringLiteral("EmpSchedule"));
        Forms::load(QStringLiteral("FrmInventory")); // loaded hidden: not listed
        w.refreshWindowList();
        auto entries = [&] {
            QStringList list;
            bool after = false;
            for (QAction* a : w.mnuWindow->actions()) {
                if (after)
                    list << a->text() + (a->isChecked() ? "*" : "");
                after = after || a == w.mnuWindowBar;
            }
            return list;
        };
        QCOMPARE(entries(), (QStringList{"&1 Customers", "&2 EmpSchedule*"}));
        // Choosing an entry activates that child.
        w.mnuWindow->actions().at(w.mnuWindow->actions().indexOf(w.mnuWindowBar) + 1)->trigger();
        QCOMPARE(w.area()->activeSubWindow(), Forms::find(QStringLiteral("Customers"))->subWindow());
        Forms::unload(QStringLiteral("EmpSched"));
        test::settle();
        w.refreshWindowList();
        QCOMPARE(entries(), (QStringList{"&1 Customers*"}));
    }

    // The line under Tile Vertical shows with no child window open, when it
    // ends the menu (with a strip of the menu's ground below it, off the
    // border), as it does above the window list.
    void windowMenuDrawsItsLineWithOrWithoutWindowsListed()
    {
        test::TestEnv env;
        MDIForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenu* menu = w.mnuWindow;
        for (const bool listed : {false, true}) {
            if (listed)
                Forms::show(QStringLiteral("Customers"))->setWindowTitle(QStringLiteral("Customers"));
            menu->popup(w.mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(menu->isVisible());
            const QRect line = menu->actionGeometry(w.mnuWindowBar);
            QVERIFY2(!line.isEmpty() && menu->rect().contains(line), qPrintable(QString::number(listed)));
            const QImage image = menu->grab().toImage();
            const int x = line.center().x();
            bool drawn = false;
            for (int y = line.top(); y <= line.bottom(); ++y)
                drawn = drawn || image.pixelColor(x, y) != image.pixelColor(x, line.bottom() + 3);
            QVERIFY2(drawn, qPrintable(QString::number(listed)));
            const QList<QAction*> actions = menu->actions();
            if (listed) {
                QAction* entry = actions.at(actions.indexOf(w.mnuWindowBar) + 1);
                QCOMPARE(entry->text(), QStringLiteral("&1 Customers"));
                QVERIFY(menu->actionGeometry(entry).top() > line.bottom());
            } else {
                QCOMPARE(actions.last(), w.mnuWindowBar);
                QVERIFY2(menu->height() - line.bottom() - 1 >= 4, qPrintable(QString::number(menu->height())));
            }
            menu->hide();
        }
    }

    void aboutBoxTexts()
    {
        test::TestEnv env;
        auto& about = Forms::get<frmAbout>();
        QCOMPARE(about.windowTitle(), QStringLiteral("About Varnholt"));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Varnholt"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(about.lblDescription->text(), QStringLiteral("Varnholt for small enterprises. "));
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        // The places of the design.
        QCOMPARE(about.picIcon->pos(), QPoint(tw(240), tw(240)));
        QCOMPARE(about.lblTitle->pos(), QPoint(tw(1080), tw(240)));
        QCOMPARE(about.lblVersion->pos(), QPoint(tw(1050), tw(780)));
        QCOMPARE(about.lblDescription->geometry(), QRect(tw(1080), tw(1125), tw(3885), tw(810)));
        QCOMPARE(about.cmdOK->geometry(), QRect(tw(4245), tw(2625), tw(1260), tw(345)));
        // Its outer size is the design's (the frame is measured where the window shows).
        QVERIFY(about.rect().contains(about.cmdOK->geometry()));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QCOMPARE(about.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        about.cmdOK->click();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmAbout")));
    }

    void aboutBoxIsModalAndClosesWithEnterOrEsc_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("esc") << int(Qt::Key_Escape);
    }
    void aboutBoxIsModalAndClosesWithEnterOrEsc()
    {
        QFETCH(int, key);
        test::TestEnv env;
        MDIForm1 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool sawModal = false;
        bool mainTookInput = true;
        QTimer::singleShot(0, &w, [&] {
            auto* about = qobject_cast<frmAbout*>(Forms::find(QStringLiteral("frmAbout")));
            QVERIFY(about && about->isVisible());
            sawModal = QApplication::activeModalWidget() == about;
            // A click on the side bar does not reach the blocked main window.
            // (sent through the window system, where modality is enforced).
            const QPoint at = w.Picture3->mapTo(&w, w.Picture3->rect().center());
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
            test::settle();
            mainTookInput = Forms::isLoaded(QStringLiteral("Customers"));
            QTest::keyClick(about, Qt::Key(key));
        });
        // The menu command returns only when the box has closed.
        w.mnuHelpAbout->trigger();
        QVERIFY(sawModal);
        QVERIFY(!mainTookInput);
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmAbout")));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Once the box is closed the same click reaches the side bar.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.Picture3->mapTo(&w, w.Picture3->rect().center()));
        QVERIFY(Forms::isLoaded(QStringLiteral("Customers")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
