// Under a real X server with openbox managing the windows (CTest runs this
// program through tests/withwm.sh, on the xcb platform): what the window
// manager does to a window beyond the states Qt reports. Openbox's maximise
// button also maximises one axis alone (middle click: vertically, right click:
// horizontally), which is asked for here as openbox's button asks for it.
// Openbox minimises a window together with the windows it owns, from the owner
// down, whichever of them is minimised; a window's box activates the window as
// it is pressed, which is done here before the window is minimised.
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

#include <cstdlib>
#include <cstring>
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

// Asks the window manager to maximise a window along one axis, as openbox's
// maximise button does for a middle or right click.
void maximiseAxis(xcb_window_t window, const QString& axis)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom("_NET_WM_STATE");
    e.data.data32[0] = 1; // add
    e.data.data32[1] = atom(axis == QLatin1String("vertical") ? "_NET_WM_STATE_MAXIMIZED_VERT"
                                                              : "_NET_WM_STATE_MAXIMIZED_HORZ");
    e.data.data32[3] = 1; // an application's request
    xcb_send_event(connection(), false, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(connection());
}

// Asks the window manager to bring a window forward, as its list of windows
// (or a task bar) does: a minimised window is restored.
void activateFromWindowList(xcb_window_t window)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom("_NET_ACTIVE_WINDOW");
    e.data.data32[0] = 2; // a pager's request
    xcb_send_event(connection(), false, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(connection());
}

// Asks the window manager to minimise a window, as the window's minimise box,
// a keyboard shortcut or a task bar does: the window manager minimises it (and
// under openbox the windows it owns and its owner with it), and the program
// learns of it only from the window manager.
void minimiseThroughTheWindowManager(xcb_window_t window)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom("WM_CHANGE_STATE");
    e.data.data32[0] = 3; // IconicState
    xcb_send_event(connection(), false, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(connection());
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
};

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
