// Under a real X server with openbox managing the windows (CTest runs this
// program through tests/withwm.sh, on the xcb platform): what the window
// manager does to a window beyond the states Qt reports. Openbox's maximise
// button also maximises one axis alone (middle click: vertically, right click:
// horizontally), which is asked for here as openbox's button asks for it.
// Openbox minimises a window together with the windows it owns, from the owner
// down, whichever of them is minimised; a window's box activates the window as
// it is pressed, which is done here before the window is minimised. Clicks and
// keys that must reach a window Qt blocks are made through the X server, as a
// person's arrive.
#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "common/forms/WindowButtons.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAbstractNativeEventFilter>
#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

using namespace vh;

namespace {

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), false, strlen(name), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

// The 32-bit values of a window's property (atoms, window ids).
QList<quint32> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), false, window, name, type, 0, 1024), nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply));
        values = QList<quint32>(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool windowManagerRuns() { return !property(root(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty(); }

// The axes _NET_WM_STATE holds maximised: "vertical", "horizontal", both or none.
QStringList maximisedAxes(xcb_window_t window)
{
    const QList<quint32> state = property(window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    QStringList axes;
    if (state.contains(atom("_NET_WM_STATE_MAXIMIZED_VERT")))
        axes << QStringLiteral("vertical");
    if (state.contains(atom("_NET_WM_STATE_MAXIMIZED_HORZ")))
        axes << QStringLiteral("horizontal");
    return axes;
}

// Sends the window manager a request about the window, as pagers and
// applications send it (a client message to the root window): its type and
// the values it takes, the first ones given, the rest 0.
void askTheWindowManager(xcb_window_t window, const char* type, std::initializer_list<quint32> values)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom(type);
    std::copy(values.begin(), values.end(), e.data.data32);
    xcb_send_event(connection(), false, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(connection());
}

// Asks the window manager to maximise a window along one axis, as openbox's
// maximise button does for a middle or right click.
void maximiseAxis(xcb_window_t window, const QString& axis)
{
    const xcb_atom_t maximised =
        atom(axis == QLatin1String("vertical") ? "_NET_WM_STATE_MAXIMIZED_VERT" : "_NET_WM_STATE_MAXIMIZED_HORZ");
    // Add the state, along one axis only, as an application's request.
    askTheWindowManager(window, "_NET_WM_STATE", {1, maximised, 0, 1});
}

// Asks the window manager to bring a window forward, as its list of windows
// (or a task bar) does: a minimised window is restored.
void activateFromWindowList(xcb_window_t window)
{
    askTheWindowManager(window, "_NET_ACTIVE_WINDOW", {2}); // a pager's request
}

// Asks the window manager to minimise a window, as the window's minimise box,
// a keyboard shortcut or a task bar does: the window manager minimises it (and
// under openbox the windows it owns and its owner with it), and the program
// learns of it only from the window manager.
void minimiseThroughTheWindowManager(xcb_window_t window)
{
    askTheWindowManager(window, "WM_CHANGE_STATE", {3}); // IconicState
}

// Input as a person's arrives, through the X server's test extension (XTEST):
// to the window under the pointer or holding the keyboard, through the window
// manager's grabs, as X Input events where Qt asks for those. (Its one request,
// FakeInput, made here as the extension's own library makes it.)
void fakeInput(uint8_t type, uint8_t detail, QPoint at = {})
{
    static xcb_extension_t xtest{"XTEST", 0};
    struct {
        uint8_t major, minor;
        uint16_t length;
        uint8_t type, detail, pad0[2];
        uint32_t time;
        xcb_window_t root;
        uint8_t pad1[8];
        int16_t rootX, rootY;
        uint8_t pad2[7], deviceid;
    } request{};
    static_assert(sizeof request == 36);
    request.type = type;
    request.detail = detail;
    request.root = root();
    request.rootX = int16_t(at.x());
    request.rootY = int16_t(at.y());
    const xcb_protocol_request_t fakeInputRequest{1, &xtest, 2 /* FakeInput */, 1};
    iovec parts[2] = {{&request, sizeof request}, {nullptr, 0}};
    xcb_send_request(connection(), 0, parts, &fakeInputRequest);
    xcb_flush(connection());
}

// A click (or a turn of the wheel: button 4) at a point of the screen.
void clickAt(QPoint global, uint8_t button = 1)
{
    fakeInput(XCB_MOTION_NOTIFY, 0, global);
    QTest::qWait(50);
    fakeInput(XCB_BUTTON_PRESS, button);
    fakeInput(XCB_BUTTON_RELEASE, button);
}
void clickOn(const QWidget* w) { clickAt(w->mapToGlobal(w->rect().center())); }

// The key that gives a key symbol in the server's keyboard map.
xcb_keycode_t keyOf(xcb_keysym_t symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(connection());
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        connection(), xcb_get_keyboard_mapping(connection(), first, count), nullptr);
    xcb_keycode_t key = 0;
    if (map) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
        for (int i = 0; !key && i < count * map->keysyms_per_keycode; ++i)
            if (symbols[i] == symbol)
                key = xcb_keycode_t(first + i / map->keysyms_per_keycode);
    }
    std::free(map);
    return key;
}

void typeKey(xcb_keysym_t symbol)
{
    const xcb_keycode_t key = keyOf(symbol);
    QVERIFY(key);
    fakeInput(XCB_KEY_PRESS, key);
    fakeInput(XCB_KEY_RELEASE, key);
}

// Records the maximised axes of a window each time the window manager changes
// its _NET_WM_STATE, read as the change arrives: installed after the program's
// own filters, it runs before them, so it sees a state even if the program
// undoes it at once.
class StateWatch : public QAbstractNativeEventFilter {
public:
    explicit StateWatch(xcb_window_t window) : m_window(window), m_state(atom("_NET_WM_STATE"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~StateWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    QList<QStringList> seen;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        auto* e = static_cast<xcb_generic_event_t*>(message);
        if (type != "xcb_generic_event_t" || (e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
        if (p->window == m_window && p->atom == m_state)
            seen << maximisedAxes(m_window);
        return false;
    }

private:
    xcb_window_t m_window;
    xcb_atom_t m_state;
};

// Waits until the window is managed and has stopped moving (a window that sets
// its inside once the frame is known resizes once more after it shows). The
// frame is read from the window system's window: a widget's own frame
// geometry is brought up to date only as the window next moves or resizes.
void waitUntilSettled(QWidget* w)
{
    QVERIFY(QTest::qWaitForWindowExposed(w, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!property(w->winId(), atom("WM_STATE"), atom("WM_STATE")).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w->windowHandle()->frameMargins().isNull(), 10000);
    QRect last;
    for (int still = 0, i = 0; still < 5 && i < 200; ++i) {
        QTest::qWait(50);
        still = w->geometry() == last ? still + 1 : 0;
        last = w->geometry();
    }
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager (run through tests/withwm.sh)");
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), 30000);
    }

    // A window without a maximise box maximised along one axis by the window
    // manager is given back its size and place at once, and its state holds
    // neither axis; a window that keeps the box stays maximised along the axis.
    void oneAxisMaximise_data()
    {
        QTest::addColumn<QString>("name"); // empty: a plain window
        QTest::addColumn<QString>("axis");
        QTest::addColumn<bool>("kept");
        QTest::newRow("suppliers, vertically") << "frmSuppliers" << "vertical" << false;
        QTest::newRow("suppliers, horizontally") << "frmSuppliers" << "horizontal" << false;
        QTest::newRow("plain window, vertically") << "" << "vertical" << true;
    }
    void oneAxisMaximise()
    {
        QFETCH(QString, name);
        QFETCH(QString, axis);
        QFETCH(bool, kept);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        QWidget plain;
        QWidget* w = &plain;
        if (name.isEmpty()) {
            plain.resize(400, 300);
            plain.show();
        } else {
            w = Forms::show(name);
        }
        QVERIFY(w && w->isWindow());
        QCOMPARE(offersMaximise(w), kept);
        waitUntilSettled(w);
        if (QTest::currentTestFailed())
            return;
        const QRect before = w->geometry();

        StateWatch watch(w->winId());
        maximiseAxis(w->winId(), axis);
        QTRY_VERIFY_WITH_TIMEOUT(watch.seen.contains(QStringList{axis}), 10000);
        if (kept) {
            QTRY_VERIFY_WITH_TIMEOUT(w->height() > before.height(), 10000);
            QTest::qWait(300);
            QCOMPARE(maximisedAxes(w->winId()), QStringList{axis});
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(maximisedAxes(w->winId()), QStringList(), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), before, 10000);
        }
        QVERIFY(!w->isMaximized());
    }

    // A window without a minimise box that goes down with its owner when the
    // owner is minimised stays down with it, and both come back when the owner
    // is restored from the window manager's list; minimised by itself while it
    // is the active window, as a press on its own box leaves it (openbox takes
    // its owner down first), it is put back at once, and its owner with it.
    // Each is minimised through the window manager, as the boxes do: the
    // program learns of it as the person's minimise, not as its own.
    void ownedWindowGoesDownWithItsOwner_data()
    {
        QTest::addColumn<QString>("opener"); // the control of the Suppliers window that opens it
        QTest::addColumn<QString>("owned");
        QTest::addColumn<bool>("byOwner"); // the owner's minimise, or the owned window's own
        QTest::addColumn<bool>("ownerClosed"); // the owner closed while down, not restored
        QTest::newRow("help, suppliers minimised") << "Picture2" << "Form3Help" << true << false;
        QTest::newRow("sales tax, suppliers minimised") << "Command7" << "TaxTable" << true << false;
        QTest::newRow("help minimised itself") << "Picture2" << "Form3Help" << false << false;
        QTest::newRow("sales tax minimised itself") << "Command7" << "TaxTable" << false << false;
        // The side bar's close list unloads Suppliers but not the tax window:
        // it comes back rather than stay down with no owner to restore it.
        QTest::newRow("sales tax, suppliers minimised and closed") << "Command7" << "TaxTable" << true << true;
    }
    void ownedWindowGoesDownWithItsOwner()
    {
        QFETCH(QString, opener);
        QFETCH(QString, owned);
        QFETCH(bool, byOwner);
        QFETCH(bool, ownerClosed);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        QWidget* owner = Forms::show(QStringLiteral("frmSuppliers"));
        QVERIFY(owner);
        waitUntilSettled(owner);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), owner, 10000);
        auto* control = owner->findChild<QWidget*>(opener);
        QVERIFY(control);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
        else
            QTest::mouseClick(control, Qt::LeftButton);
        QWidget* w = Forms::find(owned);
        QVERIFY(w && w->isVisible());
        waitUntilSettled(w);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(w->windowHandle()->transientParent(), owner->windowHandle());
        QVERIFY(!offersMinimise(w));
        QVERIFY(offersMinimise(owner));

        QList<Qt::WindowStates> seen;
        QObject watching; // gone before seen, and the watch with it, however the test returns
        connect(w->windowHandle(), &QWindow::windowStateChanged, &watching, [&seen](Qt::WindowState s) { seen << s; });
        QWidget* pressed = byOwner ? owner : w;
        pressed->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), pressed, 10000);
        minimiseThroughTheWindowManager(pressed->winId());
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(Qt::WindowMinimized), 10000);
        if (byOwner) {
            QTRY_VERIFY_WITH_TIMEOUT(owner->isMinimized(), 10000);
            QTest::qWait(500);
            QVERIFY(owner->isMinimized());
            QVERIFY(w->isMinimized());

            if (ownerClosed) {
                // The person works on in another window (the main window, as
                // the side bar's switch leaves it): it keeps the keyboard.
                QWidget working;
                working.resize(300, 200);
                working.show();
                working.activateWindow();
                QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &working, 10000);
                Forms::unload(QStringLiteral("frmSuppliers"));
                QTRY_VERIFY_WITH_TIMEOUT(!w->isMinimized(), 10000);
                QTest::qWait(500);
                QVERIFY(!w->isMinimized());
                QVERIFY(w->isVisible());
                QCOMPARE(QApplication::activeWindow(), &working);
                Forms::unload(owned);
                return;
            }
            activateFromWindowList(owner->winId());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!owner->isMinimized() && !w->isMinimized(), 10000);
        QTest::qWait(500);
        QVERIFY(!owner->isMinimized());
        QVERIFY(!w->isMinimized());
        QVERIFY(owner->isVisible());
        QVERIFY(w->isVisible());
    }

    // A modal window that keeps its minimise box (Categories, opened modal by
    // Suppliers) stays minimised while the main window shows, and openbox
    // takes its owner down with it, whichever of the two was minimised. The
    // main window, which it blocks, takes no click meanwhile: a click or a key
    // in it (not a turn of the wheel, nor a modifier held for the window
    // manager) brings the modal window back, its owner with it, in front and
    // active, and nothing under the click is pressed. With nothing of the
    // program left on screen (the main window minimised too) it comes back at
    // once. Then it takes clicks again (its Close, clicked as a person clicks),
    // and so does the main window after it.
    void aMinimisedModalWindowComesBack_data()
    {
        QTest::addColumn<bool>("byOwner");    // Suppliers minimised, not Categories
        QTest::addColumn<QString>("nothing"); // a press first that brings nothing back
        QTest::addColumn<QString>("press");   // "click", "key", or "main minimised"
        QTest::newRow("categories minimised, a click") << false << "wheel" << "click";
        QTest::newRow("suppliers minimised, a click") << true << "" << "click";
        QTest::newRow("categories minimised, a key") << false << "alt" << "key";
        QTest::newRow("categories minimised, then the main window") << false << "" << "main minimised";
    }
    void aMinimisedModalWindowComesBack()
    {
        QFETCH(bool, byOwner);
        QFETCH(QString, nothing);
        QFETCH(QString, press);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        app::MDIForm1 main;
        main.resize(1200, 860);
        main.show();
        waitUntilSettled(&main);
        main.Picture6->click();
        Form* owner = Forms::find(QStringLiteral("frmSuppliers"));
        QVERIFY(owner);
        waitUntilSettled(owner);
        if (QTest::currentTestFailed())
            return;
        // Shown modal as Suppliers' button shows it, the test going on while it
        // shows.
        Forms::setModalHook([](Form*) {});
        const auto noHook = qScopeGuard([] { Forms::setModalHook(nullptr); });
        auto* add = owner->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        QVERIFY(add);
        add->click();
        QWidget* modal = Forms::find(QStringLiteral("frmCategories"));
        QVERIFY(modal && modal->isVisible());
        waitUntilSettled(modal);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QApplication::activeModalWidget(), modal);
        QCOMPARE(modal->windowHandle()->transientParent(), owner->windowHandle());
        QVERIFY(offersMinimise(modal));

        if (!byOwner) {
            modal->activateWindow();
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), modal, 10000);
        }
        minimiseThroughTheWindowManager((byOwner ? owner : modal)->winId());
        QTRY_VERIFY_WITH_TIMEOUT(modal->isMinimized() && owner->isMinimized(), 10000);
        QTest::qWait(500);
        QVERIFY(modal->isMinimized());
        QVERIFY(owner->isMinimized());
        QVERIFY(!main.isMinimized());

        // The person turns to the main window, which the window manager made
        // the active window as the two went down (Qt itself keeps the blocked
        // window from the keyboard).
        const auto activeWindow = [] {
            const QList<quint32> active = ::property(root(), atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
            return active.isEmpty() ? quint32(0) : active.first();
        };
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), quint32(main.winId()), 10000);
        QWidget* underTheClick = main.Picture11; // the side bar's Shippers
        if (nothing == QLatin1String("wheel"))
            clickAt(underTheClick->mapToGlobal(underTheClick->rect().center()), 4);
        else if (nothing == QLatin1String("alt"))
            typeKey(0xffe9); // Alt_L
        if (!nothing.isEmpty()) {
            QTest::qWait(500);
            QVERIFY(modal->isMinimized());
        }
        if (press == QLatin1String("click"))
            clickOn(underTheClick);
        else if (press == QLatin1String("key"))
            typeKey(0x20); // space
        else
            minimiseThroughTheWindowManager(main.winId());
        QTRY_VERIFY_WITH_TIMEOUT(!modal->isMinimized() && !owner->isMinimized(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), modal, 10000);
        QVERIFY(modal->isVisible());
        QVERIFY(owner->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), modal);
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmShippers")));

        // Both take clicks again.
        waitUntilSettled(modal);
        if (QTest::currentTestFailed())
            return;
        auto* close = modal->findChild<QAbstractButton*>(QStringLiteral("cmdClose"));
        QVERIFY(close);
        clickOn(close);
        QTRY_VERIFY_WITH_TIMEOUT(!Forms::isLoaded(QStringLiteral("frmCategories")), 10000);
        if (main.isMinimized())
            activateFromWindowList(main.winId());
        QTRY_VERIFY_WITH_TIMEOUT(!main.isMinimized() && QApplication::activeModalWidget() == nullptr, 10000);
        waitUntilSettled(&main);
        if (QTest::currentTestFailed())
            return;
        clickOn(underTheClick);
        QTRY_VERIFY_WITH_TIMEOUT(Forms::isLoaded(QStringLiteral("frmShippers")), 10000);
    }
};

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
