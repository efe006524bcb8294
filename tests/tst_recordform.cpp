/*
 * Drives record windows through their own buttons, boxes and keys, then compares what the window
 * shows, what it said to the user and what the database holds. A test first sets up an environment
 * and usually a database in it, then loads a window, acts on it and reads the stored rows back
 * through the test database. Answers to questions are queued before the click that asks them.
 * Where a shipped window lacks the needed variant, a probe form stands in, and its query, fields
 * and variants must be set between construction and loading. The small helpers at the top do the
 * typing, key presses and button-state checks that the tests share.
 */
#include "common/bind/DataGrid.h"
#include "common/data/BusyTimeout.h"
#include "common/patterns/DatabaseGridForm.h"
#include "common/patterns/RecordForm.h"
#include "customers/Customers.h"
#include "customers/frmShippers.h"
#include "support/OtherWriter.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"
#include "support/Typing.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QScreen>
#include <QtTest>

using namespace vh;
using vh::customers::frmShippers;
using vh::patterns::BrowseSwitch;
using vh::patterns::DeleteKind;
using vh::patterns::RecordForm;
using vh::patterns::SaveFailure;
using vh::ui::Answer;
using vh::ui::Buttons;
using vh::ui::Icon;

namespace {
// What a window shows: each box's text, each list's and grid's rows, by the
// controls' kinds and names (sorted: a control made later stands elsewhere).
QStringList shownBy(QWidget* w)
{
    QStringList shown;
    // The search is recursive, so controls nested in frames and strips are found too, not just
    // direct children of the window.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Each entry starts with the control's class and object name, so a failed comparison of
        // two windows names the control that differs, and no entry is ever an empty string.
        const QString name = QStringLiteral("%1 %2: ").arg(c->metaObject()->className(), c->objectName());
        if (auto* box = qobject_cast<QLineEdit*>(c))
            shown << name + box->text();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(c))
            shown << name + memo->toPlainText();
        else if (auto* rich = qobject_cast<QTextEdit*>(c))
            shown << name + rich->toPlainText();
        else if (auto* combo = qobject_cast<QComboBox*>(c))
            shown << name + QStringLiteral("%1 of %2").arg(combo->currentText()).arg(combo->count());
        else if (auto* view = qobject_cast<QAbstractItemView*>(c); view && view->model())
            shown << name + QStringLiteral("%1 rows").arg(view->model()->rowCount());
    }
    shown.sort();
    return shown;
}

// The Refresh a person presses: the window's own where it shows one in place
// of the record strip's.
QPushButton* refreshButtonOf(RecordForm* f)
{
    // A button counts as visible only when its window is on screen too, so this helper suits shown
    // windows.
    if (f->cmdRefresh->isVisible())
        return f->cmdRefresh;
    // The ampersand marks the access key and is taken out before comparing, so a caption such as
    // "&Refresh" matches. The caption is returned by value, so removing the mark leaves the button
    // as it is.
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("Refresh"))
            return b;
    // With no visible button the strip's own one is returned even though it is hidden: a
    // programmatic click works on a hidden button as long as it is enabled, and callers get no
    // null to handle.
    return f->cmdRefresh;
}
} // namespace

namespace {

// The tests read boxes by number, and the numbers follow this column order: 0 is CompanyName, 1
// Phone, 2 ShipperID, 4 City, 7 Country. Tests that need a sorted list append their own order by,
// so the text must end where such a clause can follow.
const QString kShippersSql =
    QStringLiteral("select CompanyName,Phone,ShipperID,Address,City,State,PostalCode,Country from Shippers");
// The fixed sentence expected after a failed Save unless the window's variant says Plain. The
// actual reason is then found in the recordset's last error, not in the message.
const QString kSaveText = QStringLiteral("You must have something to add. Please enter or click cancel.");

// A record window whose query and variants each test sets before it loads.
class Probe : public RecordForm {
    Q_OBJECT
    VH_FORM(Probe)
public:
    // Only records the query and the fields; the rows come when the form is adopted, which leaves
    // room for a test to change the variants first.
    explicit Probe(const QString& sql, std::initializer_list<patterns::FieldSpec> fields)
    {
        setQuery(sql);
        addFields(fields);
    }
    // Returns a reference to the form's own settings, so assignments through it take effect on the
    // form. Tests set these before loading the probe.
    patterns::RecordVariants& v() { return variant; }
    using RecordForm::storedOnlyBySave;
    std::function<bool()> check; // the window's own checks before Save
    // What a find or a pick from a list runs before it moves.
    bool leaveForAFind() { return readyToLeaveRecord(); }
    bool addAllowed = true;      // what beforeAdd answers
    bool deleteAllowed = true;   // what beforeDelete answers
    // Compared as a whole list, so a hook that runs twice, out of order or not at all makes the
    // test fail.
    QStringList hooks;           // the after-hooks run, in order

protected:
    // An unset check counts as passed, so a probe without one saves like a plain window.
    bool beforeSave() override { return check ? check() : true; }
    bool beforeAdd() override { return addAllowed; }
    bool beforeDelete() override { return deleteAllowed; }
    void afterAdd() override { hooks << QStringLiteral("afterAdd"); }
    void afterEdit() override { hooks << QStringLiteral("afterEdit"); }
    void afterCancel() override { hooks << QStringLiteral("afterCancel"); }
    void afterRefresh() override { hooks << QStringLiteral("afterRefresh"); }
    // The flag becomes part of the recorded text, which lets one list comparison cover both that
    // the hook ran and what it was told.
    void afterDelete(bool deleted) override
    {
        hooks << (deleted ? QStringLiteral("afterDelete(true)") : QStringLiteral("afterDelete(false)"));
    }
};

// Selects the first order of the first customer with orders in the Customers
// window, which the order windows open on.
void selectAnOrderInCustomers()
{
    // Comes before opening an order window, since those windows read the order selected here.
    auto& customers = Forms::show<customers::Customers>();
    test::settle();
    // The limit ends the search after 20 presses of Next, so at most 21 customers are looked at
    // and data without orders cannot hang the test.
    for (int i = 0; i < 20 && customers.grdDataGrid->model()->rowCount() == 0; ++i)
        customers.cmdNext->click();
    // If the loop ended without finding orders, the grid has no row 0 and no order gets selected.
    // The opening window's own checks would then bring the failure to light.
    customers.grdDataGrid->setCurrentIndex(customers.grdDataGrid->model()->index(0, 4));
}

// Shows a window by name and makes it the active one; null when it did not
// open or closed itself at once.
RecordForm* showActive(const QString& window)
{
    // The guarded pointer turns null if the window is destroyed while events are processed below,
    // so a window that closes itself comes back as null rather than as a dangling pointer.
    QPointer<RecordForm> f = qobject_cast<RecordForm*>(Forms::show(window));
    if (!f)
        return nullptr;
    test::activate(f);
    // Lets queued events run before the pointer is returned, which is when a window that refuses
    // to stay open would go.
    test::settle();
    return f;
}

// Loads a probe, and shows it unless told otherwise. Variants and checks that matter for loading
// must be set before this call. The probe is handed to Forms, so tests end it with Forms::unload
// or leave it, and do not delete it themselves. Tests that only click buttons can pass false,
// since clicks work without showing the window; those that depend on focus show it.
Probe* loadProbe(Probe* p, bool show = true)
{
    Forms::adopt(p, QStringLiteral("Probe"));
    if (show)
        Forms::showForm(p);
    return p;
}

// Builds a probe that is not loaded yet, so the caller can still set variants. It has boxes for
// the first three columns only; the address columns are in the query but have no box. ShipperID is
// locked because the database assigns it.
Probe* shippersProbe()
{
    return new Probe(kShippersSql, {{.index = 0, .column = QStringLiteral("CompanyName"),
                                     .caption = QStringLiteral("CompanyName:")},
                                    {.index = 1, .column = QStringLiteral("Phone"),
                                     .caption = QStringLiteral("Phone:")},
                                    {.index = 2, .column = QStringLiteral("ShipperID"),
                                     .caption = QStringLiteral("ShipperID:"), .locked = true, .grey = true}});
}

// A grid form over the same shippers query. It adds no fields, because the rows appear in the grid
// rather than in single boxes.
class GridProbe : public patterns::DatabaseGridForm {
    Q_OBJECT
    VH_FORM(GridProbe)
public:
    GridProbe() { setQuery(kShippersSql); }
};

// Shippers "Shipper 1" ... "Shipper n", in that order.
void addShippers(test::TestDb& db, int n)
{
    // Numbering starts at 1 on every call, so a second call adds another "Shipper 1" rather than
    // continuing. For i = 3 the row is "Shipper 3" with phone "555-0103", which is what tests
    // compare with. With n = 0 nothing is inserted.
    for (int i = 1; i <= n; ++i)
        db.insert(QStringLiteral("Shippers"), {QStringLiteral("CompanyName"), QStringLiteral("Phone")},
                  {QStringLiteral("Shipper %1").arg(i), QStringLiteral("555-010%1").arg(i)});
}

// Reads the text in box 0, which may be typing that is not stored yet. Tests that care about the
// stored value ask the database instead.
QString name(RecordForm& f) { return f.txtFields[0]->text(); }

// Presses a key where a person's keystroke would go: the focused control.
void press(RecordForm& f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The form's own record of its focused child is used, and the form itself gets the key when no
    // child has the focus.
    QWidget* target = f.focusWidget() ? f.focusWidget() : static_cast<QWidget*>(&f);
    QTest::keyClick(target, key, mods);
}

// Replaces the box's text as a person would, by selecting it and typing over it. With an empty
// text no key is sent and the old text stays, so emptying a box takes a Delete key instead.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// True when the buttons are as they should be while browsing: the record actions on offer, Update
// and Cancel hidden, and all four moves enabled.
bool browseButtons(RecordForm& f)
{
    // Asks whether a button itself was hidden, not whether it is visible, because in a loaded but
    // unshown window no button is visible and the check would always fail.
    return !f.cmdAdd->isHidden() && !f.cmdEdit->isHidden() && !f.cmdDelete->isHidden() && !f.cmdClose->isHidden() &&
           !f.cmdRefresh->isHidden() && f.cmdUpdate->isHidden() && f.cmdCancel->isHidden() && f.cmdFirst->isEnabled() &&
           f.cmdPrevious->isEnabled() && f.cmdNext->isEnabled() && f.cmdLast->isEnabled();
}

// The opposite of the browsing state in all eleven conditions. It is not merely the negation of
// the other helper: a window with half of its buttons switched satisfies neither.
bool editButtons(RecordForm& f)
{
    return f.cmdAdd->isHidden() && f.cmdEdit->isHidden() && f.cmdDelete->isHidden() && f.cmdClose->isHidden() &&
           f.cmdRefresh->isHidden() && !f.cmdUpdate->isHidden() && !f.cmdCancel->isHidden() &&
           !f.cmdFirst->isEnabled() && !f.cmdPrevious->isEnabled() && !f.cmdNext->isEnabled() && !f.cmdLast->isEnabled();
}

// Shows the shippers window and makes it active, which keyboard focus depends on. Tests that only
// click buttons load it with Forms::get instead and skip the showing.
frmShippers& showShippers()
{
    frmShippers& f = Forms::show<frmShippers>();
    QApplication::setActiveWindow(&f);
    return f;
}

} // namespace

// Qt Test runs a slot whose name ends in _data to supply rows to the slot of the same name without
// it. The other slots set up their own state, so they can run alone and in any order. In each, the
// environment is declared before the database that is built on it, and so outlives it.
class TestRecordForm : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ load

    void loadShowsFirstRecordInBrowseMode()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = Forms::get<frmShippers>();
        QVERIFY(!f.isVisible()); // loading does not show it, top-most or not
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.windowTitle(), QStringLiteral("Shippers"));
        QCOMPARE(f.txtFields.size(), 8);
        const QStringList captions{"CompanyName:", "Phone:", "ShipperID:", "Address:", "City:", "State:", "PostalCode:", "Country:"};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(f.lblLabels[i]->text(), captions[i]);
            QVERIFY(f.lblLabels[i]->geometry().right() < f.txtFields[i]->geometry().left()); // beside its box
            QCOMPARE(f.lblLabels[i]->geometry().center().y(), f.txtFields[i]->geometry().center().y());
        }
        QCOMPARE(name(f), QStringLiteral("Shipper 1"));
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("555-0101"));
        // The key is asked of the database, not assumed to be 1, since the database hands it out.
        QCOMPARE(f.txtFields[2]->text(), db.scalar("select min(ShipperID) from Shippers").toString());
        QVERIFY(f.txtFields[2]->isReadOnly());
        QVERIFY(!f.txtFields[0]->isReadOnly());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(browseButtons(f));
        for (QPushButton* b : {f.cmdAdd, f.cmdEdit, f.cmdDelete, f.cmdRefresh, f.cmdClose, f.cmdLast})
            QVERIFY2(b->geometry().right() < f.width(), qPrintable(b->objectName())); // the strips fit the window
        // Update and Cancel occupy exactly the places of Add and Edit. Because one pair is hidden
        // while the other shows, the two pairs never cover each other.
        QCOMPARE(f.cmdUpdate->geometry(), f.cmdAdd->geometry());
        QCOMPARE(f.cmdCancel->geometry(), f.cmdEdit->geometry());
        QVERIFY(f.picButtons->geometry().top() > f.txtFields[7]->geometry().bottom());
        QVERIFY(!f.IsEditing && !f.IsAdding);
        // No return position exists until the first Add. Cancel after an Edit depends on this:
        // without a bookmark it goes to the first record.
        QCOMPARE(f.ReturnBookmark, data::kNoBookmark);
        // Filling the boxes from the row must not count as typing, otherwise the first move would
        // write back a row that nobody changed.
        QVERIFY(!f.adoPrimaryRS->hasPendingChanges());
        QVERIFY(env.ui.calls.isEmpty());
    }

    // Another program holding the database while a window opens costs one
    // busy wait in all: the window opens after it, says once that the database
    // is busy and answers at once after that, a move saying once that the rows
    // could not be read; once the other program lets go, Refresh reads the rows
    // again, and the window shows all it shows when opened afresh: every box,
    // grid and list, also those filled from the hidden windows it reads.
    // (The wait is shortened for the test.)
    void anOutsideLockCostsOneWait_data()
    {
        QTest::addColumn<QString>("name");
        // Some of these windows also load hidden windows to read from, which is how one opening
        // could end up waiting several times.
        for (const char* name : {"Customers", "frmSuppliers", "frmShippers", "FrmInventory", "frmEmployee", "EmpSched",
                                 "frmPayroll", "frmPayroll2", "FrmReceive", "Frmpayables", "frmchecks",
                                 "BusinessLedger"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void anOutsideLockCostsOneWait()
    {
        QFETCH(QString, name);
        // The waits are counted, not timed: a statement that waited the whole
        // wait and gave up counts once.
        constexpr int kWait = 250;
        // A failed check returns from the test at once, so the normal wait is restored in a
        // destructor rather than at the end. Declared first, this object is destroyed last, after
        // the connections and the environment.
        struct ShortWait {
            ShortWait() { data::setBusyTimeoutMs(kWait); }
            ~ShortWait() { data::setBusyTimeoutMs(data::kBusyTimeoutMs); }
        } shortWait;
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        data::Connection other;
        QVERIFY(other.open(db.path()));
        // An exclusive transaction keeps the window from reading, not only from writing, so
        // already its first query runs into the lock.
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        // The counter keeps running across tests, so only the difference from this value says what
        // the opening cost.
        const int waitsBefore = data::lockWaitsGivenUp();
        Forms::show(name);
        test::settle();
        // Exactly one: if a second query, or a hidden window that is loaded along the way, also
        // waited out its time, the difference would be 2.
        QCOMPARE(data::lockWaitsGivenUp() - waitsBefore, 1);
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("busy")), qPrintable(env.ui.lastMessage().text));
        auto* f = qobject_cast<RecordForm*>(Forms::find(name));
        QVERIFY(f);
        // The recordset stays closed after the failed read, which is what lets later clicks answer
        // without touching the database.
        QVERIFY(!f->adoPrimaryRS->isOpen());
        // A click answers at once: the rows are not there, and nothing waits.
        env.ui.clear();
        const int waitsAfterOpening = data::lockWaitsGivenUp();
        f->cmdNext->click();
        test::settle();
        // No further wait at all: the click is answered from the closed state, even though the
        // lock is still held.
        QCOMPARE(data::lockWaitsGivenUp(), waitsAfterOpening);
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("could not be read")) &&
                     env.ui.lastMessage().text.contains(QStringLiteral("Refresh")),
                 qPrintable(env.ui.lastMessage().text));

        // Ends the lock without changing a row, so what Refresh reads equals what a first opening
        // would have read.
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        env.ui.clear();
        refreshButtonOf(f)->click();
        test::settle();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(QLatin1Char('|'))));
        // Looked up again by name, since a window that loads anew is a different object and the
        // old pointer must not be used.
        f = qobject_cast<RecordForm*>(Forms::find(name)); // a window that loads again on Refresh
        QVERIFY(f && f->adoPrimaryRS->isOpen());
        // Counted on the window's own connection, where its query's functions are.
        const auto rows = f->db->scalar(QStringLiteral("SELECT count(*) FROM (%1)").arg(f->adoPrimaryRS->sql()));
        QVERIFY2(rows, qPrintable(f->db->lastError()));
        // Counting the window's own query as a subselect shows that the recordset holds all the
        // rows and not just a first part of them.
        QCOMPARE(f->adoPrimaryRS->recordCount(), rows->toInt());
        // Without this, a query that returns nothing would pass the comparison above as 0 equals
        // 0.
        QVERIFY(f->adoPrimaryRS->recordCount() > 0);
        const QStringList refreshed = shownBy(f);

        // The loaded windows, hidden ones included, have to go first. Otherwise showing the name
        // again would bring back the refreshed window, and the comparison would be with itself.
        test::TestEnv::unloadAll();
        test::settle();
        f = qobject_cast<RecordForm*>(Forms::show(name));
        test::settle();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(QLatin1Char('|'))));
        const QStringList afresh = shownBy(f);
        // Guards against an empty comparison: if few or no controls were listed, the loop below
        // would prove nothing.
        QVERIFY(afresh.size() > 3);
        // Runs to the longer of the two lists. Past its end a list yields an empty string, which
        // no real entry equals, so an extra or missing control fails here instead of going
        // unnoticed or reading out of range.
        for (int i = 0; i < std::max(afresh.size(), refreshed.size()); ++i)
            QCOMPARE(refreshed.value(i), afresh.value(i));
    }

    // A window that reads the boxes of a hidden one (the check register the
    // company set-up, payroll entry the tax settings) on a file that is not
    // a database says so once, not once for each window its opening loads.
    void aBadFileIsSaidOnce_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"frmchecks", "frmPayroll2", "BusinessLedger", "frmSuppliers"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void aBadFileIsSaidOnce()
    {
        QFETCH(QString, name);
        test::TestEnv env;
        // The junk takes the name the application opens as its working database. No test database
        // is made here, as this file stands in its place.
        QFile junk(env.file(QStringLiteral("Varnholt2.mdb")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // The content must not be empty: SQLite takes a file of zero bytes for a new, empty
        // database and would raise no such error.
        junk.write(QByteArray(5000, 'J'));
        junk.close();
        Forms::show(name);
        test::settle();
        // One message although the hidden windows that are loaded along the way meet the same bad
        // file.
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("not a database")),
                 qPrintable(env.ui.lastMessage().text));
    }

    // Without a database the window still loads, with empty boxes, and stays loaded whatever is
    // clicked afterwards.
    void missingDatabaseIsReportedAndTheWindowStays()
    {
        test::TestEnv env; // no working database in the folder
        frmShippers& f = Forms::get<frmShippers>();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY(env.ui.lastMessage().text.contains(QStringLiteral("Varnholt2.mdb")));
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        QCOMPARE(name(f), QString());
        // Every action answers with a message instead of failing silently or crashing.
        f.cmdNext->click();
        f.cmdLast->click();
        f.cmdRefresh->click();
        f.cmdAdd->click();
        // One message from loading plus one from each of the four clicks on Next, Last, Refresh
        // and Add makes 5.
        QCOMPARE(env.ui.messages().size(), 5);
        QVERIFY(Forms::isLoaded<frmShippers>());
    }

    // ------------------------------------------------------------ an empty table

    void emptyTable()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmShippers& f = Forms::get<frmShippers>();
        // An empty table gives blank boxes and a dash in place of a record number, not an error.
        for (auto* box : f.txtFields)
            QCOMPARE(box->text(), QString());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: -"));
        // Next and Previous do nothing and do not beep.
        f.cmdNext->click();
        f.cmdPrevious->click();
        QCOMPARE(env.ui.beeps(), 0);
        QVERIFY(env.ui.messages().isEmpty());
        // First and Last report the data layer's description.
        f.cmdFirst->click();
        f.cmdLast->click();
        QCOMPARE(env.ui.messages().size(), 2);
        // The text comes from the recordset's own last error. The next check pins its wording, so
        // both the route and the sentence are fixed.
        QCOMPARE(env.ui.lastMessage().text, f.adoPrimaryRS->lastError());
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("There is no current record: the list is empty."));
        QCOMPARE(env.ui.lastMessage().icon, Icon::None);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        // Delete answered Yes: nothing, and nothing said.
        env.ui.clear();
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        // The question is asked even with no row to delete. Only that one entry is allowed, so a
        // following error message would fail the test.
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral("Delete the Current Record")});
        // Add, then Save shows the new row with the key the database gave it.
        f.cmdAdd->click();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Add record"));
        typeInto(f.txtFields[0], QStringLiteral("First Freight"));
        f.cmdUpdate->click();
        QCOMPARE(db.count("Shippers"), 1);
        // The key was not typed: the window has to read it back after the insert. With one row in
        // the table the query can only return that row's key.
        QCOMPARE(f.txtFields[2]->text(), db.scalar("select ShipperID from Shippers").toString());
        QVERIFY(!f.txtFields[2]->text().isEmpty());
        // A saved Add shows the record number again at once, unlike a saved Edit, which keeps its
        // edit caption until the next move.
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(browseButtons(f));
    }

    // ------------------------------------------------------------ moves

    void movesBeepAndStayAtBothEnds()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = Forms::get<frmShippers>();
        f.cmdLast->click();
        QCOMPARE(name(f), QStringLiteral("Shipper 3"));
        // Next on the last record: one beep, the same record and no message. The rows do not wrap
        // around.
        f.cmdNext->click();
        QCOMPARE(env.ui.beeps(), 1);
        QCOMPARE(name(f), QStringLiteral("Shipper 3"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 3"));
        f.cmdFirst->click();
        // Previous on the first record raises the count to 2. The move after it leaves the count
        // at 2, which shows that only the moves at the ends beep.
        f.cmdPrevious->click();
        QCOMPARE(env.ui.beeps(), 2);
        QCOMPARE(name(f), QStringLiteral("Shipper 1"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        f.cmdNext->click();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 2"));
        QCOMPARE(env.ui.beeps(), 2);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // ------------------------------------------------------------ add, edit, save, cancel

    void addThenCancelReturnsToThePreviousRecord()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = Forms::get<frmShippers>();
        // Goes to the second record first, so that returning to where Add was pressed differs from
        // simply showing the first record.
        f.cmdNext->click();
        f.cmdAdd->click();
        QVERIFY(f.IsAdding);
        QVERIFY(editButtons(f));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Add record"));
        for (auto* box : f.txtFields)
            QCOMPARE(box->text(), QString());
        typeInto(f.txtFields[0], QStringLiteral("Dropped Co"));
        f.cmdCancel->click();
        QCOMPARE(name(f), QStringLiteral("Shipper 2"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 2"));
        QVERIFY(browseButtons(f));
        QVERIFY(!f.IsAdding);
        // The count is asked of the database, so a new row that was written and then merely hidden
        // would be noticed.
        QCOMPARE(db.count("Shippers"), 3);
    }

    // Cancel after an Edit does not stay on the edited record. It goes to the position remembered
    // by the last Add, or to the first record when there was none. The two rows cover these two
    // cases, both with the edit made on the third record.
    void editThenCancel_data()
    {
        QTest::addColumn<bool>("addedBefore");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no Add since load: the first record") << false << "Shipper 1";
        QTest::newRow("after an Add: the record current at that Add") << true << "Shipper 2";
    }
    void editThenCancel()
    {
        QFETCH(bool, addedBefore);
        QFETCH(QString, shown);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = Forms::get<frmShippers>();
        if (addedBefore) {
            // Next goes to record 2, Add remembers that position, and Cancel returns to it without
            // forgetting it. The Edit on record 3 further down therefore ends on "Shipper 2".
            f.cmdNext->click();
            f.cmdAdd->click();
            f.cmdCancel->click();
        }
        f.cmdLast->click();
        f.cmdEdit->click();
        QVERIFY(f.IsEditing);
        QVERIFY(editButtons(f));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Edit record"));
        typeInto(f.txtFields[0], QStringLiteral("Changed"));
        f.cmdCancel->click();
        // Neither expected name is "Shipper 3", the record being edited, so a window that stayed
        // put would fail in both cases.
        QCOMPARE(name(f), shown);
        QVERIFY(!f.IsEditing);
        QVERIFY(browseButtons(f));
        // A query that finds no row yields a null variant, so equality with an empty QVariant
        // means the typed name was not stored.
        QCOMPARE(db.scalar("select CompanyName from Shippers where CompanyName = 'Changed'"), QVariant());
        f.cmdLast->click();
        QCOMPARE(name(f), QStringLiteral("Shipper 3")); // the edit was dropped in the recordset too
    }

    // After a saved edit the status still reads "Edit record" although the window is browsing
    // again. The next move writes the record number, so the caption alone must not be taken as a
    // sign of the mode.
    void editThenSaveKeepsEditStatusUntilTheNextMove()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = Forms::get<frmShippers>();
        f.cmdNext->click();
        f.cmdEdit->click();
        typeInto(f.txtFields[0], QStringLiteral("Renamed Lines"));
        typeInto(f.txtFields[4], QStringLiteral("Boise"));
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        // Both values are tested in one condition: count 1 means the two typed boxes went into the
        // same row, and nowhere else.
        QCOMPARE(db.count("Shippers", "CompanyName = ? and City = ?", {"Renamed Lines", "Boise"}), 1);
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Edit record"));
        QVERIFY(browseButtons(f));
        QVERIFY(!f.IsEditing);
        f.cmdNext->click();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 3"));
    }

    // Checks that a saved Add stays on the new row and shows the key the database gave it, with
    // its number in the list: three old rows make it "Record: 4".
    void addThenSaveShowsTheNewRowWithItsKey()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = Forms::get<frmShippers>();
        f.cmdAdd->click();
        typeInto(f.txtFields[0], QStringLiteral("Newport Carriers"));
        typeInto(f.txtFields[7], QStringLiteral("USA"));
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("Shippers"), 4);
        QCOMPARE(name(f), QStringLiteral("Newport Carriers"));
        // The key is looked up by the typed name, so the box is compared with what was stored for
        // this very row.
        QCOMPARE(f.txtFields[2]->text(),
                 db.scalar("select ShipperID from Shippers where CompanyName = 'Newport Carriers'").toString());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 4"));
        QVERIFY(browseButtons(f));
        QVERIFY(!f.IsAdding);
    }

    // Save must notice that the row was changed after the window read it. It then refuses to
    // overwrite, keeps edit mode and leaves the typing in the boxes, so nothing is lost on either
    // side.
    void saveOfARowChangedElsewhereKeepsTheTyping()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        frmShippers& f = Forms::get<frmShippers>();
        f.cmdEdit->click();
        typeInto(f.txtFields[1], QStringLiteral("555-9999"));
        // Placed between typing and Save: the window still holds the old phone as the value it
        // read, which no longer matches the stored row.
        db.exec("update Shippers set Phone = '555-1234' where CompanyName = 'Shipper 1'");
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        // The one sentence, whatever the database said.
        QCOMPARE(env.ui.lastMessage().text, kSaveText);
        // The cause is kept on the recordset although the message shows only the general sentence,
        // so code that needs the reason has to look there.
        QVERIFY(f.adoPrimaryRS->lastError().contains(QStringLiteral("changed by another")));
        QCOMPARE(env.ui.lastMessage().icon, Icon::None);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        // Still editing, with the typed value, and the other window's value stored.
        QVERIFY(f.IsEditing);
        QVERIFY(editButtons(f));
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("555-9999"));
        // The row has the other writer's phone and the box has the typed one. Neither was replaced
        // by the other.
        QCOMPARE(db.scalar("select Phone from Shippers where CompanyName = 'Shipper 1'").toString(), QStringLiteral("555-1234"));
        f.cmdCancel->click();
        QVERIFY(browseButtons(f));
    }

    // With the Plain variant a failed Save shows the recordset's description in place of the fixed
    // sentence. The failure here is a row deleted while it is being edited.
    void plainSaveShowsOnlyTheDescription()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        Probe* p = shippersProbe();
        p->v().saveFailure = SaveFailure::Plain;
        loadProbe(p, false);
        p->cmdEdit->click();
        typeInto(p->txtFields[1], QStringLiteral("555-9999"));
        db.exec("delete from Shippers where CompanyName = 'Shipper 1'");
        p->cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{p->adoPrimaryRS->lastError()});
        QVERIFY(env.ui.lastMessage().text.contains(QStringLiteral("deleted")));
        QVERIFY(p->IsEditing);
    }

    // The window's own check runs before anything is written. When it says no, the window stays in
    // add mode with the typing kept, so the person can complete the row and press Save again.
    void windowChecksComeBeforeTheWrite()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 1);
        Probe* p = shippersProbe();
        p->v().saveFailure = SaveFailure::Plain;
        // The probe's pointer is captured by value. The check is stored in the probe itself, so it
        // cannot be called after the probe is gone.
        p->check = [p] {
            if (p->txtFields[1]->text().isEmpty()) {
                ui::msgBox(QStringLiteral("You must enter a phone."));
                return false;
            }
            return true;
        };
        loadProbe(p, false);
        p->cmdAdd->click();
        typeInto(p->txtFields[0], QStringLiteral("No Phone Ltd"));
        p->cmdUpdate->click();
        // Just the check's own message: a refusal by the window must not be followed by the
        // general failure sentence.
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral("You must enter a phone.")});
        QVERIFY(p->IsAdding);
        QCOMPARE(p->txtFields[0]->text(), QStringLiteral("No Phone Ltd"));
        QCOMPARE(db.count("Shippers"), 1);
        typeInto(p->txtFields[1], QStringLiteral("555-0000"));
        p->cmdUpdate->click();
        // The second Save succeeds without typing the name again, so the count goes from 1 to 2
        // with the row that was refused before.
        QCOMPARE(db.count("Shippers"), 2);
        QVERIFY(!p->IsAdding);
    }

    void boxOptionsAndTextThatDoesNotConvert()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Ordering by the key makes ProductID 1 the first record, which the direct queries further
        // down rely on.
        auto* p = new Probe(QStringLiteral("select ProductID,ProductName,UnitPrice,QuantityPerUnit from Products order by ProductID"),
                            {{.index = 0, .column = QStringLiteral("ProductID"),
                              .caption = QStringLiteral("ProductID:"), .locked = true, .grey = true},
                             {.index = 1, .column = QStringLiteral("ProductName"),
                              .caption = QStringLiteral("ProductName:"), .maxLength = 10},
                             {.index = 2, .column = QStringLiteral("UnitPrice"),
                              .caption = QStringLiteral("UnitPrice:"), .format = QStringLiteral("\"$\"#,##0.00")},
                             {.index = 3, .column = QStringLiteral("QuantityPerUnit"),
                              .caption = QStringLiteral("Quantity:"), .numeric = QStringLiteral("Real")}});
        loadProbe(p);
        QCOMPARE(p->txtFields[2]->text(), QStringLiteral("$6.40"));
        // Locked: nothing typed arrives.
        p->txtFields[0]->setFocus();
        QTest::keyClicks(p->txtFields[0], QStringLiteral("99"));
        // Focus is possible in a locked box, but its text stays "1" and does not become "199" or
        // "99".
        QCOMPARE(p->txtFields[0]->text(), QStringLiteral("1"));
        // At most 10 characters.
        typeInto(p->txtFields[1], QStringLiteral("Twelve chars"));
        // The typed text has 12 characters; the last two are refused as they are typed, which
        // leaves the first ten.
        QCOMPARE(p->txtFields[1]->text(), QStringLiteral("Twelve cha"));
        // The number filter: letters, a second point and a late minus are dropped.
        typeInto(p->txtFields[3], QStringLiteral("1x.5.-2"));
        // Character by character: 1 is taken, x dropped, the point taken, 5 taken, the second
        // point dropped, the minus dropped because it is not in front, and 2 taken. That gives
        // 1.52.
        QCOMPARE(p->txtFields[3]->text(), QStringLiteral("1.52"));
        // Money typed as shown is stored and shown again in the box's format.
        p->cmdEdit->click();
        typeInto(p->txtFields[2], QStringLiteral("1234.5"));
        p->cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        // The stored price is a whole number of ten-thousandths: 1234.5 times 10000 is 12345000.
        // Queries that go around the window must expect this scale.
        QCOMPARE(db.scalar("select UnitPrice from Products where ProductID = 1").toLongLong(), 12345000LL);
        QCOMPARE(p->txtFields[2]->text(), QStringLiteral("$1,234.50"));
        // Text the column cannot take: Save says why and stays in edit mode with the text.
        p->cmdEdit->click();
        typeInto(p->txtFields[2], QStringLiteral("cheap"));
        p->cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(env.ui.lastMessage().text, kSaveText);
        QVERIFY(p->IsEditing);
        QCOMPARE(p->txtFields[2]->text(), QStringLiteral("cheap"));
        p->cmdCancel->click();
        // Cancel puts back the stored value in the box's format. No Add came before, so it returns
        // to the first record, which is the one that was being edited.
        QCOMPARE(p->txtFields[2]->text(), QStringLiteral("$1,234.50"));
        // In browse mode a move with such text is refused the same way and stays.
        typeInto(p->txtFields[2], QStringLiteral("cheap"));
        p->cmdNext->click();
        // The messages were not cleared since the failed Save, so 2 means exactly one more for the
        // refused move.
        QCOMPARE(env.ui.messages().size(), 2);
        // This message names the column, unlike the fixed sentence that Save shows for the same
        // bad text.
        QVERIFY(env.ui.lastMessage().text.contains(QStringLiteral("UnitPrice")));
        QCOMPARE(p->lblStatus->text(), QStringLiteral("Record: 1"));
        QCOMPARE(db.scalar("select UnitPrice from Products where ProductID = 1").toLongLong(), 12345000LL);
    }

    // ------------------------------------------------------------ keys

    void keyMap_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        // The starting record is 3 of 5, so one step gives 4 or 2 and a jump to an end gives 5 or
        // 1. No two kinds of move can be mistaken for each other.
        QTest::addColumn<int>("expected"); // position after the key, starting from 3 of 5
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier, ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 4;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 4;
        // Ctrl on its own turns a step into a jump to the end. With Shift or Alt held as well it
        // counts as a plain step, as the combined rows below show.
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << 5;
        QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << ctrl << 5;
        QTest::newRow("Ctrl+Shift+Down moves one") << int(Qt::Key_Down) << ctrlShift << 4;
        QTest::newRow("Ctrl+Alt+Down moves one") << int(Qt::Key_Down) << ctrlAlt << 4;
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 4;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 2;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 2;
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << 1;
        QTest::newRow("Ctrl+Shift+Page Up moves one") << int(Qt::Key_PageUp) << ctrlShift << 2;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << 1;
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << 1;
        QTest::newRow("End") << int(Qt::Key_End) << none << 5;
        // A key outside the map leaves the record where it is; it goes to the focused box as
        // ordinary input.
        QTest::newRow("a letter") << int(Qt::Key_A) << none << 3;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 3;
    }
    void keyMap()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, expected);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 5);
        frmShippers& f = showShippers();
        // Positions given to moveTo start at 0, so 2 is the third record, while the status strip
        // counts from 1.
        f.adoPrimaryRS->moveTo(2);
        f.txtFields[1]->setFocus();
        press(f, Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: %1").arg(expected));
        QCOMPARE(name(f), QStringLiteral("Shipper %1").arg(expected));
        // No key in the table tries to pass an end from record 3, so a beep would mean that a key
        // moved more often than it should.
        QCOMPARE(env.ui.beeps(), 0);
    }

    // The key map must act without swallowing the key: the record moves, and the box that has the
    // focus then handles the same key with the new record's text in it.
    void keysStillReachTheFocusedBox()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = showShippers();
        f.txtFields[0]->setFocus();
        press(f, Qt::Key_End);
        QCOMPARE(name(f), QStringLiteral("Shipper 3"));
        // The caret is measured against the new text: "Shipper 3" has 9 characters, so a caret
        // left at the start would give 0 and fail.
        QCOMPARE(f.txtFields[0]->cursorPosition(), name(f).size()); // End also moved the caret
        press(f, Qt::Key_Home);
        QCOMPARE(name(f), QStringLiteral("Shipper 1"));
        QCOMPARE(f.txtFields[0]->cursorPosition(), 0);
        // Escape closes the window while browsing. Its removal finishes only once events are
        // processed, and after that the reference to it must not be used.
        press(f, Qt::Key_Escape);
        test::settle();
        QVERIFY(!Forms::isLoaded<frmShippers>());
    }

    // The key map has to be off in both modes, since a move or a close by key would leave a row
    // that is only half typed.
    void keysDoNothingWhileAddingOrEditing_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("editing") << false;
        QTest::newRow("adding") << true;
    }
    void keysDoNothingWhileAddingOrEditing()
    {
        QFETCH(bool, adding);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = showShippers();
        f.cmdNext->click();
        (adding ? f.cmdAdd : f.cmdEdit)->click();
        // Taken before the keys are pressed, so the same comparison serves both "Edit record" and
        // "Add record".
        const QString status = f.lblStatus->text();
        typeInto(f.txtFields[0], QStringLiteral("Typed"));
        // The list includes Escape, which would close a browsing window; here the window has to
        // stay loaded.
        for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Escape, Qt::Key_Up})
            press(f, k);
        press(f, Qt::Key_Down, Qt::ControlModifier);
        test::settle();
        QVERIFY(Forms::isLoaded<frmShippers>());
        QCOMPARE(f.lblStatus->text(), status);
        QCOMPARE(name(f), QStringLiteral("Typed"));
        // The pending new row stands after the three stored ones, hence 4. While editing the
        // position is still 2, where Next had gone.
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), adding ? 4 : 2);
    }

    // A memo box needs the arrow and page keys for its own caret, so the key map must leave them
    // to it, even at the first or last line where the caret cannot go further.
    void aMultiLineBoxKeepsTheCaretKeys()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        db.exec(QStringLiteral("update Shippers set Address = ? where CompanyName = 'Shipper 2'"),
                {QStringLiteral("Line 1\r\nLine 2\r\nLine 3")});
        // The field numbers may have gaps: 0 and 3 are used here, and box 3 is a memo.
        Probe* p = new Probe(kShippersSql, {{.index = 0, .column = QStringLiteral("CompanyName"),
                                             .caption = QStringLiteral("CompanyName:")},
                                            {.index = 3, .column = "Address", .caption = "Address:", .multiLine = true,
                                             .scrollBars = bind::ScrollBars::Both}});
        loadProbe(p);
        QApplication::setActiveWindow(p);
        // A multi-line field fills its place in memoFields and leaves the same place in txtFields
        // null. Code that handles either kind should go through fieldBox, which returns the one
        // that exists.
        QVERIFY(!p->txtFields[3]);
        bind::MemoBox* memo = p->memoFields[3];
        QCOMPARE(p->fieldBox(3), static_cast<QWidget*>(memo));
        QCOMPARE(memo->objectName(), QStringLiteral("txtFields(3)"));
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        p->cmdNext->click();
        // The memo's text() gives the value with its carriage returns, although a Qt text document
        // works with single line breaks internally. Losing them would make an untouched row look
        // changed.
        QCOMPARE(memo->text(), QStringLiteral("Line 1\r\nLine 2\r\nLine 3"));

        memo->setFocus();
        QVERIFY(memo->textCursor().hasSelection()); // entering selects the whole text, as a line box does
        memo->moveCursor(QTextCursor::Start);
        const struct {
            Qt::Key key;
            int line; // the caret's line after the key
        } keys[] = {{Qt::Key_Down, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_Up, 1}, {Qt::Key_PageUp, 0},
                    {Qt::Key_End, 0},  {Qt::Key_Home, 0}};
        for (const auto& k : keys) {
            press(*p, k.key);
            // The record must still be the second one after each key, so a key that moved both the
            // caret and the record would be noticed.
            QCOMPARE(p->lblStatus->text(), QStringLiteral("Record: 2"));
            QCOMPARE(memo->textCursor().blockNumber(), k.line);
        }
        // The same keys in a line box move the record; Enter in the memo
        // types a line break that a move stores as the value's own breaks.
        memo->moveCursor(QTextCursor::End);
        test::typeLines(memo, QStringLiteral("\nLine 4"));
        p->txtFields[0]->setFocus();
        press(*p, Qt::Key_Down);
        QCOMPARE(p->lblStatus->text(), QStringLiteral("Record: 3"));
        // The added break is stored as carriage return and line feed like the three before it, so
        // the value does not end up with mixed line ends.
        QCOMPARE(db.scalar("select Address from Shippers where CompanyName = 'Shipper 2'").toString(),
                 QStringLiteral("Line 1\r\nLine 2\r\nLine 3\r\nLine 4"));
        QCOMPARE(env.ui.beeps(), 0);
    }

    // With key preview off, a focused control gets the key first and the record does not move. The
    // map still works when the window itself has the focus, since no control stands in between.
    void withoutKeyPreviewTheMapActsOnlyWithoutFocusedControl()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        Probe* p = shippersProbe();
        p->v().keyPreview = false;
        p->setFocusPolicy(Qt::StrongFocus);
        loadProbe(p);
        QApplication::setActiveWindow(p);
        p->txtFields[0]->setFocus();
        press(*p, Qt::Key_PageDown);
        // The key went to the line box and the record stayed at 1. The same key with the window
        // focused goes on to 2.
        QCOMPARE(p->lblStatus->text(), QStringLiteral("Record: 1"));
        p->setFocus(); // the window itself, no control
        QCOMPARE(p->focusWidget(), static_cast<QWidget*>(p));
        press(*p, Qt::Key_PageDown);
        QCOMPARE(p->lblStatus->text(), QStringLiteral("Record: 2"));
    }

    // Entering a box selects its whole text whether by mouse or by Shift+Tab, so that typing
    // replaces the old value.
    void enteringABoxSelectsItsWholeText()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 1);
        frmShippers& f = showShippers();
        f.txtFields[0]->setFocus();
        // Clears any selection in box 0, so that the selection found after coming back to it can
        // only stem from entering it again.
        f.txtFields[0]->deselect();
        QTest::mouseClick(f.txtFields[1], Qt::LeftButton, {}, f.txtFields[1]->rect().center());
        QCOMPARE(f.txtFields[1]->selectedText(), QStringLiteral("555-0101"));
        QTest::keyClick(f.txtFields[1], Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtFields[0]));
        QCOMPARE(f.txtFields[0]->selectedText(), QStringLiteral("Shipper 1"));
        // Typing replaces it.
        QTest::keyClicks(f.txtFields[0], QStringLiteral("Z"));
        QCOMPARE(name(f), QStringLiteral("Z"));
    }

    // A person clicks into City after Edit and types: the click selected the
    // whole city, so what is stored is what was typed.
    void aClickIntoABoundBoxSelectsItsWholeText()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert(QStringLiteral("Shippers"), {QStringLiteral("CompanyName"), QStringLiteral("City")},
                  {QStringLiteral("Shipper 1"), QStringLiteral("Portland")});
        frmShippers& f = showShippers();
        // The click below has to move the keyboard focus, and that takes an active window.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.cmdEdit->click();
        QLineEdit* city = f.txtFields[4];
        // Clicks the middle of the box, where a plain line edit would just place the caret and
        // have nothing selected.
        QTest::mouseClick(city, Qt::LeftButton, {}, QPoint(city->width() / 2, city->height() / 2));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(city));
        QTest::keyClicks(city, QStringLiteral("X"));
        f.cmdUpdate->click();
        // Had the city not been selected, the letter would have been added to "Portland" and a
        // longer name stored.
        QCOMPARE(db.scalar(QStringLiteral("select City from Shippers")).toString(), QStringLiteral("X"));
    }

    // ------------------------------------------------------------ close

    void closingWhileEditingDropsTheEdit()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        {
            // The inner block limits the reference to the time the window exists. Closing destroys
            // the window, and the second half works with a newly loaded one.
            frmShippers& f = showShippers();
            f.cmdNext->click();
            f.cmdEdit->click();
            typeInto(f.txtFields[0], QStringLiteral("Never Stored"));
            f.close(); // the close box
            test::settle();
        }
        QVERIFY(!Forms::isLoaded<frmShippers>());
        // Closing is not leaving the row in the sense of a move: what was typed goes with the
        // window and is not stored.
        QCOMPARE(db.count("Shippers", "CompanyName = 'Never Stored'"), 0);
        frmShippers& f = showShippers();
        QVERIFY(browseButtons(f));
        QVERIFY(!f.IsEditing);
        QCOMPARE(name(f), QStringLiteral("Shipper 1"));
        // A key press that moves the new window shows that no edit mode has been carried over,
        // since the map does nothing while editing.
        f.txtFields[0]->setFocus();
        press(f, Qt::Key_PageDown);
        QCOMPARE(name(f), QStringLiteral("Shipper 2"));
    }

    // A window that is closed while a wait cursor is set must take it off, or the whole
    // application would keep showing the wait pointer.
    void unloadRestoresTheMousePointer()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmShippers& f = Forms::get<frmShippers>();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        f.cmdClose->click();
        test::settle();
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!Forms::isLoaded<frmShippers>());
    }

    // ------------------------------------------------------------ delete

    void deleteAsksAndMovesOn()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        frmShippers& f = Forms::get<frmShippers>();
        // Starts in the middle of three rows, so that the delete has both a row before and a row
        // after to choose from.
        f.cmdNext->click();
        env.ui.answer(Answer::No);
        f.cmdDelete->click();
        QCOMPARE(db.count("Shippers"), 3);
        QCOMPARE(name(f), QStringLiteral("Shipper 2"));
        const test::UiCall ask = env.ui.lastMessage();
        QCOMPARE(ask.text, QStringLiteral("Delete the Current Record"));
        QCOMPARE(ask.title, QStringLiteral("Delete Record"));
        QCOMPARE(ask.icon, Icon::Question);
        QCOMPARE(ask.buttons, Buttons::YesNo);

        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        QCOMPARE(db.count("Shippers"), 2);
        // The row after the deleted one moves into its place: of 1, 2, 3 without 2, position 2 is
        // now "Shipper 3". Deleting the last row then leaves "Shipper 1" as the new last one.
        QCOMPARE(name(f), QStringLiteral("Shipper 3"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 2"));
        // The last record: the new last one shows.
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        QCOMPARE(name(f), QStringLiteral("Shipper 1"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        // The only record: no record is left.
        env.ui.answer(Answer::Yes);
        f.cmdDelete->click();
        QCOMPARE(db.count("Shippers"), 0);
        QCOMPARE(name(f), QString());
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: -"));
        // One question answered No and three answered Yes make 4. A message after a successful
        // delete would raise the count.
        QCOMPARE(env.ui.messages().size(), 4); // only the questions
    }

    void aRefusedDeleteIsReportedAndTheWindowStays()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Counted before the attempt and checked not to be zero, because without products in the
        // category nothing would stand against the delete.
        const int products = db.count("Products", "CategoryID = 1");
        QVERIFY(products > 0);
        auto* p = new Probe(QStringLiteral("select CategoryID,CategoryName from Categories order by CategoryID"),
                            {{.index = 0, .column = QStringLiteral("CategoryID"),
                              .caption = QStringLiteral("CategoryID:"), .locked = true},
                             {.index = 1, .column = QStringLiteral("CategoryName"),
                              .caption = QStringLiteral("CategoryName:")}});
        loadProbe(p, false);
        const QString shown = p->txtFields[1]->text();
        env.ui.answer(Answer::Yes);
        p->cmdDelete->click();
        // The question and then the refusal. The refusal is the last message, and its text is the
        // recordset's own description.
        QCOMPARE(env.ui.messages().size(), 2);
        const test::UiCall refusal = env.ui.lastMessage();
        QCOMPARE(refusal.text, p->adoPrimaryRS->lastError());
        // The cause: products belong to the category.
        QCOMPARE(refusal.text, QStringLiteral("The record cannot be deleted because other records refer to it."));
        QCOMPARE(refusal.buttons, Buttons::Ok);
        QCOMPARE(refusal.icon, Icon::None);
        QCOMPARE(p->txtFields[1]->text(), shown);
        QCOMPARE(p->txtFields[0]->text(), QStringLiteral("1"));
        QCOMPARE(p->lblStatus->text(), QStringLiteral("Record: 1"));
        QCOMPARE(db.count("Categories", "CategoryID = 1"), 1);
        // The products are counted again to show that the refused delete did not take any
        // dependent rows along.
        QCOMPARE(db.count("Products", "CategoryID = 1"), products);
        // The window still works on: Next goes to the second category.
        p->cmdNext->click();
        // The refusal must leave the recordset usable, with its place kept: Next goes from
        // category 1 to 2.
        QCOMPARE(p->txtFields[0]->text(), QStringLiteral("2"));
    }

    // ------------------------------------------------------------ the hooks

    // Add says whether it started; afterAdd runs only when it did.
    void addSaysWhetherItStarted_data()
    {
        QTest::addColumn<QString>("stop");    // what stands in Add's way
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("messages");    // what Add said
        QTest::newRow("nothing") << QString() << true << 0;
        QTest::newRow("the window's beforeAdd") << QStringLiteral("beforeAdd") << false << 0;
        // A guard explains itself with a message, while a plain no from beforeAdd says nothing.
        // Both leave the window out of add mode.
        QTest::newRow("the single-row guard") << QStringLiteral("guard") << false << 1;
        QTest::newRow("the row being left is refused") << QStringLiteral("refusedLeave") << false << 1;
    }

    void addSaysWhetherItStarted()
    {
        QFETCH(QString, stop);
        QFETCH(bool, started);
        QFETCH(int, messages);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        Probe* p = shippersProbe();
        p->addAllowed = stop != QLatin1String("beforeAdd");
        // Set before loading, as all variants are. The two sentences and the title only need to
        // differ from other texts here.
        if (stop == QLatin1String("guard"))
            p->v().guard = patterns::SingleRecordGuard{2, QStringLiteral("One."), QStringLiteral("Only!"), QStringLiteral("Guard")};
        loadProbe(p, false);
        // The trigger is made after loading and makes any update of the table fail. Add first has
        // to store the changed row it is leaving, and so it cannot start.
        if (stop == QLatin1String("refusedLeave")) {
            // Typed into the row shown, which the database will not store.
            db.exec("create trigger keep before update on Shippers begin select raise(abort, 'kept as it is'); end");
            p->txtFields[1]->setText(QStringLiteral("555-0199"));
        }
        // Calls the function behind the button directly, because a click would not hand back
        // whether the Add started.
        QCOMPARE(p->addRecord(), started);
        QCOMPARE(p->IsAdding, started);
        QCOMPARE(p->hooks, started ? QStringList{QStringLiteral("afterAdd")} : QStringList());
        QCOMPARE(env.ui.messages().size(), messages);
        // The new row exists in the recordset from the moment Add starts, so 3 there, while the
        // database still holds 2 until Save.
        QCOMPARE(p->adoPrimaryRS->recordCount(), started ? 3 : 2);
        QCOMPARE(db.count("Shippers"), 2);
    }

    // Delete tells afterDelete whether the row went, whatever the kind of
    // delete and however it ended.
    void afterDeleteSaysWhetherTheRowWent_data()
    {
        QTest::addColumn<int>("kind");        // DeleteKind
        QTest::addColumn<int>("rows");
        // An answer of -1 means that no answer is queued, for the kind of delete that asks no
        // question.
        QTest::addColumn<int>("answer");      // ui::Answer to the question (none for Unconfirmed)
        QTest::addColumn<bool>("refuse");     // the database refuses the delete
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("left");        // rows stored afterwards
        // The enum values travel as int, the type of the data columns, and are turned back when
        // they are used.
        const int confirmed = int(DeleteKind::Confirmed), unconfirmed = int(DeleteKind::Unconfirmed),
                  back = int(DeleteKind::BackToFirst), yes = int(Answer::Yes), no = int(Answer::No);
        QTest::newRow("confirmed, Yes") << confirmed << 2 << yes << false << true << 1;
        QTest::newRow("confirmed, No") << confirmed << 2 << no << false << false << 2;
        QTest::newRow("confirmed, refused") << confirmed << 2 << yes << true << false << 2;
        // Yes is answered here but there is no row, so the hook must be told false: it reports
        // what happened, not what was agreed to.
        QTest::newRow("confirmed, no row") << confirmed << 0 << yes << false << false << 0;
        QTest::newRow("unconfirmed") << unconfirmed << 2 << -1 << false << true << 1;
        QTest::newRow("unconfirmed, refused") << unconfirmed << 2 << -1 << true << false << 2;
        QTest::newRow("back to first, Yes") << back << 2 << yes << false << true << 1;
        QTest::newRow("back to first, No") << back << 2 << no << false << false << 2;
    }

    void afterDeleteSaysWhetherTheRowWent()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(int, answer);
        QFETCH(bool, refuse);
        QFETCH(bool, deleted);
        QFETCH(int, left);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, rows);
        // The trigger has to be made before the window loads or clicks; it turns the delete into a
        // failure with a text that can be found in the message.
        if (refuse)
            db.exec("create trigger keep before delete on Shippers begin select raise(abort, 'still in use'); end");
        Probe* p = shippersProbe();
        p->v().deleteKind = DeleteKind(kind);
        loadProbe(p, false);
        // Only queued when a question will come.
        if (answer >= 0)
            env.ui.answer(Answer(answer));
        p->cmdDelete->click();
        // Exactly one call per Delete, with the result in it, also when the person said No or the
        // database refused.
        QCOMPARE(p->hooks, QStringList{deleted ? QStringLiteral("afterDelete(true)") : QStringLiteral("afterDelete(false)")});
        QCOMPARE(db.count("Shippers"), left);
        if (refuse)
            QVERIFY(env.ui.lastMessage().text.contains(QStringLiteral("still in use")));
        // A beforeDelete that says no stops Delete before its question.
        p->hooks.clear();
        // The hook list is cleared so that it shows the second click alone. With beforeDelete
        // refusing, not even afterDelete(false) is recorded, since the delete never began.
        p->deleteAllowed = false;
        p->cmdDelete->click();
        QVERIFY(p->hooks.isEmpty());
        QCOMPARE(db.count("Shippers"), left);
    }

    // Edit, Cancel and Refresh run their hooks once each; Refresh as the
    // window says: read again to the first record, stay on the record, or
    // nothing at all.
    void refreshKinds_data()
    {
        QTest::addColumn<int>("kind");        // RefreshKind
        QTest::addColumn<QString>("shown");   // the record current after Refresh
        QTest::addColumn<int>("count");       // the rows the window holds then
        QTest::addColumn<bool>("hooked");     // afterRefresh ran
        // The rows are sorted by name, and "Aardvark Freight" is added while "Shipper 2" is
        // current. Requery ends on the first of 4 rows, staying keeps "Shipper 2" among 4, and the
        // third kind keeps the 3 rows read before and does not run the hook.
        QTest::newRow("requery") << int(patterns::RefreshKind::Requery) << QStringLiteral("Aardvark Freight") << 4 << true;
        QTest::newRow("stay on the record") << int(patterns::RefreshKind::StayOnRecord) << QStringLiteral("Shipper 2") << 4 << true;
        QTest::newRow("nothing") << int(patterns::RefreshKind::Nothing) << QStringLiteral("Shipper 2") << 3 << false;
    }

    void refreshKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QFETCH(int, count);
        QFETCH(bool, hooked);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        // The sort order makes the row added later the first one, so going to the first record and
        // staying on the current one show different names.
        Probe* p = new Probe(kShippersSql + QStringLiteral(" order by CompanyName"),
                             {{.index = 0, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("CompanyName:")}});
        p->v().refresh = patterns::RefreshKind(kind);
        loadProbe(p, false);
        p->cmdEdit->click();
        p->cmdCancel->click();
        // One Edit and one Cancel leave exactly these two entries, in this order. A hook that is
        // run from both the button and the mode switch would appear twice.
        QCOMPARE(p->hooks, (QStringList{QStringLiteral("afterEdit"), QStringLiteral("afterCancel")}));
        p->cmdNext->click();
        QCOMPARE(name(*p), QStringLiteral("Shipper 2"));
        // Another window stores a shipper that sorts first.
        db.insert(QStringLiteral("Shippers"), {QStringLiteral("CompanyName")}, {QStringLiteral("Aardvark Freight")});
        // The earlier hooks are removed, so the comparison after Refresh covers the refresh alone.
        p->hooks.clear();
        p->cmdRefresh->click();
        QCOMPARE(name(*p), shown);
        QCOMPARE(p->adoPrimaryRS->recordCount(), count);
        QCOMPARE(p->hooks, hooked ? QStringList{QStringLiteral("afterRefresh")} : QStringList());
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The recordset reads its rows again and stays on the row it was on,
    // found by its key wherever it now stands.
    void requeryStaysOnTheRecord_data()
    {
        QTest::addColumn<QString>("change");  // what another window does meanwhile
        QTest::addColumn<QString>("shown");   // current afterwards
        QTest::addColumn<int>("position");    // its 1-based place
        QTest::newRow("nothing") << QString() << QStringLiteral("Shipper 2") << 2;
        QTest::newRow("a row stored before it")
            << QStringLiteral("insert into Shippers (CompanyName) values ('Aardvark Freight')") << QStringLiteral("Shipper 2") << 3;
        QTest::newRow("a row before it deleted")
            << QStringLiteral("delete from Shippers where CompanyName = 'Shipper 1'") << QStringLiteral("Shipper 2") << 1;
        // The new name sorts after "Shipper 3", so the same row moves from place 2 to 3. Searching
        // by name or by place would miss it; only the key still fits.
        QTest::newRow("it is renamed")
            << QStringLiteral("update Shippers set CompanyName = 'Zephyr Lines' where CompanyName = 'Shipper 2'")
            << QStringLiteral("Zephyr Lines") << 3;
        // With its key gone from the rows, the recordset falls back to the first row and still
        // reports success.
        QTest::newRow("it is gone: the first row")
            << QStringLiteral("delete from Shippers where CompanyName = 'Shipper 2'") << QStringLiteral("Shipper 1") << 1;
    }

    void requeryStaysOnTheRecord()
    {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        QFETCH(int, position);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        // Works on a connection and recordset of its own, without a window, so the result does not
        // depend on any form code. The recordset is declared second and so is destroyed before its
        // connection.
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        data::Recordset rs;
        QVERIFY(rs.open(c, kShippersSql + QStringLiteral(" order by CompanyName")));
        // Goes to the second row, the one the expected names and places refer to.
        QVERIFY(rs.moveNext());
        if (!change.isEmpty())
            db.exec(change);
        QVERIFY(rs.requeryStayingOnRecord());
        QCOMPARE(rs.value(QStringLiteral("CompanyName")).toString(), shown);
        QCOMPARE(rs.absolutePosition(), position);
        // A new row not yet stored has no key: the first row.
        QVERIFY(rs.addNew());
        // Reading again drops the pending row. The count comparison that follows shows that it is
        // neither kept in the recordset nor written to the table.
        QVERIFY(rs.requeryStayingOnRecord());
        QCOMPARE(rs.absolutePosition(), 1);
        QCOMPARE(rs.recordCount(), db.count("Shippers"));
    }

    // ------------------------------------------------------------ refresh

    void refreshShowsWhatOthersStored()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        frmShippers& f = Forms::get<frmShippers>();
        f.cmdLast->click();
        // Adds a second "Shipper 1", since the helper counts from 1 again. The update that follows
        // therefore renames two rows, and the list grows to 3.
        addShippers(db, 1);
        db.exec("update Shippers set CompanyName = 'Renamed' where CompanyName = 'Shipper 1'");
        // The window holds the rows it read: neither the new row nor the new names are seen until
        // Refresh.
        QCOMPARE(f.adoPrimaryRS->recordCount(), 2);
        f.cmdRefresh->click();
        QCOMPARE(f.adoPrimaryRS->recordCount(), 3);
        // This kind of refresh goes back to the first record, although the window stood on the
        // last one.
        QCOMPARE(name(f), QStringLiteral("Renamed"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
    }

    // Typing without pressing Edit first is not lost: a move stores the row it leaves. The next
    // row has no city, so the empty box shows that the typed text did not travel along to it.
    void typedTextInBrowseModeIsStoredWhenTheWindowMoves()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        frmShippers& f = Forms::get<frmShippers>();
        typeInto(f.txtFields[4], QStringLiteral("Tacoma"));
        f.cmdNext->click();
        QCOMPARE(db.scalar("select City from Shippers where CompanyName = 'Shipper 1'").toString(), QStringLiteral("Tacoma"));
        QCOMPARE(f.txtFields[4]->text(), QString());
    }

    // A row that the window's Save refuses is not stored by leaving it either,
    // whatever leaves it: the check's message shows, nothing is written, and
    // the window stays on the row with what was typed.
    void aRowSaveRefusesIsStoredByNoWayOfLeavingIt_data()
    {
        QTest::addColumn<QString>("way");
        // Where this is false, no message may appear: Edit stays on the row, and Close drops the
        // typing instead of storing it.
        QTest::addColumn<bool>("checked"); // the way leaves the row: the check is asked
        for (const char* way : {"First", "Previous", "Next", "Last", "Up", "Down", "Page Up", "Page Down", "Home",
                                "End", "Ctrl+Up", "Ctrl+Down", "Add", "Delete answered No", "a find",
                                "a grid over the window's rows"})
            QTest::newRow(way) << QString::fromLatin1(way) << true;
        QTest::newRow("Edit") << "Edit" << false;
        QTest::newRow("Close") << "Close" << false;
    }
    void aRowSaveRefusesIsStoredByNoWayOfLeavingIt()
    {
        QFETCH(QString, way);
        QFETCH(bool, checked);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        Probe* p = shippersProbe();
        // With this kind of delete the window goes to the first record even after No. That makes
        // the refused question a way of leaving the row, so the check applies to it too.
        p->v().deleteKind = DeleteKind::BackToFirst;
        p->check = [p] {
            if (p->txtFields[1]->text().isEmpty()) {
                ui::msgBox(QStringLiteral("You must enter a phone."));
                return false;
            }
            return true;
        };
        loadProbe(p);
        // A grid bound to the same recordset can change the current row without any button or key
        // of the window. It has to be subject to the same check.
        auto* grid = new bind::DataGrid(p);
        grid->setDataSource(p->adoPrimaryRS.get());
        grid->setGeometry(0, 0, 300, 100);
        grid->show();
        // From the second record, each tested move has a row to go to in either direction, so
        // staying there is due to the check and not to an end of the list.
        p->cmdNext->click();
        QCOMPARE(name(*p), QStringLiteral("Shipper 2"));
        typeInto(p->txtFields[0], QStringLiteral("Renamed"));
        p->txtFields[1]->selectAll();
        // A Delete key on the selected text, since typing an empty string would leave the phone as
        // it was.
        QTest::keyClick(p->txtFields[1], Qt::Key_Delete); // the phone Save wants, emptied
        QCOMPARE(p->txtFields[1]->text(), QString());

        const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Up", {Qt::Key_Up, Qt::NoModifier}},         {"Down", {Qt::Key_Down, Qt::NoModifier}},
            {"Page Up", {Qt::Key_PageUp, Qt::NoModifier}}, {"Page Down", {Qt::Key_PageDown, Qt::NoModifier}},
            {"Home", {Qt::Key_Home, Qt::NoModifier}},     {"End", {Qt::Key_End, Qt::NoModifier}},
            {"Ctrl+Up", {Qt::Key_Up, Qt::ControlModifier}}, {"Ctrl+Down", {Qt::Key_Down, Qt::ControlModifier}}};
        const QMap<QString, QPushButton*> buttons = {{"First", p->cmdFirst}, {"Previous", p->cmdPrevious},
                                                     {"Next", p->cmdNext},   {"Last", p->cmdLast},
                                                     {"Add", p->cmdAdd},     {"Edit", p->cmdEdit}};
        // Guarded because the Close case may destroy the probe, after which the plain pointer must
        // not be used.
        QPointer<Probe> window(p);
        if (keys.contains(way)) {
            press(*p, keys[way].first, keys[way].second);
        } else if (buttons.contains(way)) {
            buttons[way]->click();
        } else if (way == QLatin1String("Delete answered No")) {
            env.ui.answer(Answer::No);
            p->cmdDelete->click();
        } else if (way == QLatin1String("a find")) {
            // The find's own question to the window: false tells the caller not to move.
            QVERIFY(!p->leaveForAFind());
        } else if (way == QLatin1String("a grid over the window's rows")) {
            // Row 0 of the grid is the first record while the second is current, so this asks the
            // recordset to move.
            grid->setCurrentIndex(grid->model()->index(0, 0));
        } else if (way == QLatin1String("Close")) {
            p->cmdClose->click();
        }
        QStringList said = env.ui.messages();
        // The delete question is expected in one of the cases. Taking it out lets all cases share
        // one comparison.
        said.removeAll(QStringLiteral("Delete the Current Record"));
        QCOMPARE(said, checked ? QStringList{QStringLiteral("You must enter a phone.")} : QStringList());
        // Joins all rows in key order into one string, so a change to any of the three names or
        // phones would show up, not just one in the row being left.
        QCOMPARE(db.scalar("select group_concat(CompanyName || '/' || Phone, ', ') from "
                           "(select CompanyName, Phone from Shippers order by ShipperID)")
                     .toString(),
                 QStringLiteral("Shipper 1/555-0101, Shipper 2/555-0102, Shipper 3/555-0103"));
        if (way == QLatin1String("Close")) {
            // Either outcome of Close is accepted: the window has already been destroyed, or it is
            // still waiting for that but no longer visible.
            QVERIFY(!window || !window->isVisible());
            return; // closed: what was typed went with it
        }
        // The window stays on the refused row with both the new name and the emptied phone, so the
        // person can correct it.
        QCOMPARE(p->adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(name(*p), QStringLiteral("Renamed"));
        QCOMPARE(p->txtFields[1]->text(), QString());
        QCOMPARE(p->IsAdding, false);
        // Once the row passes, it is stored as typed.
        typeInto(p->txtFields[1], QStringLiteral("555-0199"));
        // The same call that was refused before now succeeds and stores the name typed earlier
        // along with the new phone.
        QVERIFY(p->leaveForAFind());
        QCOMPARE(db.count("Shippers", "CompanyName = 'Renamed' and Phone = '555-0199'"), 1);
    }

    // A box whose value only Save stores: leaving the row drops what was
    // typed into it, and stores the rest.
    void aValueOnlySaveStoresIsDroppedByLeaving()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        Probe* p = shippersProbe();
        loadProbe(p);
        // From here on, what is typed into the phone box reaches the table through Save and not
        // through a move.
        p->storedOnlyBySave(p->txtFields[1]);
        typeInto(p->txtFields[1], QStringLiteral("555-0111"));
        // Only the marked box was changed, so there is nothing to store. The move goes ahead and
        // the typed phone is dropped without a message.
        p->cmdNext->click();
        QCOMPARE(db.scalar("select Phone from Shippers where CompanyName = 'Shipper 1'").toString(),
                 QStringLiteral("555-0101"));
        p->cmdFirst->click();
        QCOMPARE(p->txtFields[1]->text(), QStringLiteral("555-0101"));
        typeInto(p->txtFields[0], QStringLiteral("Shipper One"));
        // Two boxes changed, one of them marked: the same move stores the name and leaves the old
        // phone in place. The query by the new name proves both at once.
        typeInto(p->txtFields[1], QStringLiteral("555-0111"));
        p->cmdNext->click();
        QCOMPARE(db.scalar("select Phone from Shippers where CompanyName = 'Shipper One'").toString(),
                 QStringLiteral("555-0101"));
        p->cmdFirst->click();
        // The same phone typed during an Edit and followed by Save is stored, so the mark limits
        // the way and not the box.
        p->cmdEdit->click();
        typeInto(p->txtFields[1], QStringLiteral("555-0111"));
        p->cmdUpdate->click();
        QCOMPARE(db.scalar("select Phone from Shippers where CompanyName = 'Shipper One'").toString(),
                 QStringLiteral("555-0111"));
        QVERIFY(env.ui.calls.isEmpty());
    }

    // ------------------------------------------------------------ variants

    void deleteBackToFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("left");
        QTest::newRow("Yes deletes, then the first record") << true << 2;
        // No keeps all three rows but still moves to the first record, so the position cannot be
        // used to tell whether the row was deleted.
        QTest::newRow("No, then the first record all the same") << false << 3;
    }
    void deleteBackToFirst()
    {
        QFETCH(bool, yes);
        QFETCH(int, left);
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        Probe* p = shippersProbe();
        p->v().deleteKind = DeleteKind::BackToFirst;
        p->v().deleteQuestion = QStringLiteral("Delete the Current Record? ");
        p->v().deleteIcon = Icon::Exclamation;
        loadProbe(p, false);
        // Starts on the last record, so ending on "Shipper 1" can only come from going back to the
        // first.
        p->cmdLast->click();
        env.ui.answer(yes ? Answer::Yes : Answer::No);
        p->cmdDelete->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Delete the Current Record? "));
        QCOMPARE(env.ui.lastMessage().icon, Icon::Exclamation);
        QCOMPARE(db.count("Shippers"), left);
        // Checks which row went: with Yes it must be the one that was current, not the one shown
        // afterwards.
        QCOMPARE(db.count("Shippers", "CompanyName = 'Shipper 3'"), yes ? 0 : 1);
        QCOMPARE(name(*p), QStringLiteral("Shipper 1"));
    }

    // Delete during an unfinished Add drops the new row and touches no stored one. Both the table
    // and the recordset must be back at 2 rows, which rules out that the move to the first record
    // stored the half-typed row.
    void deleteBackToFirstLeavesAPendingNewRowUnstored()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        Probe* p = shippersProbe();
        p->v().deleteKind = DeleteKind::BackToFirst;
        p->v().browseSwitch = BrowseSwitch::None; // Delete stays on screen while adding
        loadProbe(p, false);
        p->cmdAdd->click();
        typeInto(p->txtFields[0], QStringLiteral("Half Made"));
        env.ui.answer(Answer::Yes);
        p->cmdDelete->click();
        QCOMPARE(db.count("Shippers"), 2);
        QCOMPARE(p->adoPrimaryRS->recordCount(), 2);
        QCOMPARE(name(*p), QStringLiteral("Shipper 1"));
    }

    // In this variant Delete acts at once. The first click removes row 1 and shows the next one,
    // the second empties the table, and only the third has something to say.
    void unconfirmedDelete()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 2);
        Probe* p = shippersProbe();
        p->v().deleteKind = DeleteKind::Unconfirmed;
        loadProbe(p, false);
        p->cmdDelete->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(name(*p), QStringLiteral("Shipper 2"));
        p->cmdDelete->click();
        QCOMPARE(db.count("Shippers"), 0);
        // Nothing left: the failure is reported.
        p->cmdDelete->click();
        QCOMPARE(env.ui.messages().size(), 1);
        // Unlike the confirmed kind, which says nothing when there is no row, this one reports the
        // recordset's error.
        QCOMPARE(env.ui.lastMessage().text, p->adoPrimaryRS->lastError());
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("There is no current record to delete."));
    }

    // Checks which buttons take part in the change between browsing and editing for three
    // settings. Each probe is loaded under the same name, so the first two are unloaded before the
    // next one is made.
    void buttonSwitchVariants()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 1);
        {
            Probe* p = shippersProbe();
            p->v().hasEdit = false;
            loadProbe(p, false);
            QVERIFY(p->cmdEdit->isHidden());
            // Add followed by Cancel goes through both switches, so an Edit button that is shown
            // again by the way back would be caught.
            p->cmdAdd->click();
            p->cmdCancel->click();
            QVERIFY(p->cmdEdit->isHidden()); // left out of the switch
            QVERIFY(!p->cmdAdd->isHidden());
            Forms::unload(p);
            // Lets the removal finish before another probe takes the same name.
            test::settle();
        }
        {
            Probe* p = shippersProbe();
            p->v().browseSwitch = BrowseSwitch::WithoutSave;
            loadProbe(p, false);
            p->cmdAdd->click();
            QVERIFY(p->cmdUpdate->isHidden()); // keeps its design-time state
            QVERIFY(!p->cmdCancel->isHidden());
            QVERIFY(p->cmdAdd->isHidden());
            Forms::unload(p);
            test::settle();
        }
        {
            Probe* p = shippersProbe();
            p->v().browseSwitch = BrowseSwitch::None;
            loadProbe(p, false);
            p->cmdEdit->click();
            // The mode changes but no button does, the moves included. Code using this setting
            // cannot read the mode from the buttons.
            QVERIFY(p->IsEditing);
            QVERIFY(!p->cmdAdd->isHidden());
            QVERIFY(p->cmdUpdate->isHidden());
            QVERIFY(p->cmdNext->isEnabled());
        }
    }

    // The guard allows Add while the table is empty and refuses it once the one row exists.
    // Refusing means a message and nothing else: no add mode and no new row.
    void singleRecordGuard()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // Both halves need a window with the same guard, loaded at different times, because the
        // first must read an empty table and the second a table with one row.
        auto makeProbe = [] {
            Probe* p = shippersProbe();
            p->v().guard = patterns::SingleRecordGuard{2, QStringLiteral("First sentence."), QStringLiteral("Second sentence!"),
                                                       QStringLiteral("Guard !")};
            return loadProbe(p, false);
        };
        // An empty table: Add works, and its return position is the new row's.
        Probe* p = makeProbe();
        p->cmdAdd->click();
        QVERIFY(p->IsAdding);
        QVERIFY(p->ReturnBookmark != data::kNoBookmark);
        p->cmdCancel->click();
        // Cancel has only the dropped row's position to go back to, so the window has to cope with
        // no record at all: blank boxes and no message.
        QCOMPARE(p->adoPrimaryRS->recordCount(), 0);
        QCOMPARE(name(*p), QString());
        QVERIFY(env.ui.messages().isEmpty());
        Forms::unload(p);
        test::settle();
        // With the row shown, Add only says why not.
        addShippers(db, 1);
        // Loaded after the insert, so the guard finds the row in the window.
        p = makeProbe();
        p->cmdAdd->click();
        QVERIFY(!p->IsAdding);
        QCOMPARE(p->adoPrimaryRS->recordCount(), 1);
        const test::UiCall m = env.ui.lastMessage();
        // The two sentences of the guard are shown as one text with a carriage return between
        // them.
        QCOMPARE(m.text, QStringLiteral("First sentence.\rSecond sentence!"));
        QCOMPARE(m.icon, Icon::Critical);
        QCOMPARE(m.buttons, Buttons::Ok);
        QCOMPARE(m.title, QStringLiteral("Guard !"));
    }

    // Two programs add the one row of a one-row table at once: both pass the
    // guard on an empty table, the other one stores its row first (it holds
    // the write lock while the window saves), and the window's insert is
    // refused inside its write: one row, and the refusal's description once
    // (as any refused save shows it), the window still adding with what was
    // typed.
    void aOneRowTableRefusesASecondRowInsideTheWrite_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("theirRow"); // the other program's insert
        // A box's number is its place in this list. An empty entry means that the box is skipped,
        // for instance box 0 of the sales-tax window, whose first typed value goes into box 1.
        QTest::addColumn<QStringList>("typed"); // into the boxes 0, 1, 2, ... (empty: skipped)
        QTest::newRow("payroll tax settings")
            << "PP" << "SetTaxRate"
            << "INSERT INTO SetTaxRate (Weekly, WitholdingAllowance, MedicareTaxRate, SSTaxRate) "
               "VALUES ('Weekly', 596200, 1.45, 6.2)"
            << QStringList{"Bi-Weekly", "70.00", "2", "6"};
        QTest::newRow("sales-tax rates")
            << "TaxTable" << "TaxTable"
            << "INSERT INTO TaxTable (SalesTaxState, SalesTaxCity, SalesTaxCounty) VALUES (6.5, 1, 0.5)"
            << QStringList{"", "7", "2", "1"};
        QTest::newRow("company set-up")
            << "CompanyInformation" << "CompanyInformation"
            << "INSERT INTO CompanyInformation (CompanyName) VALUES ('Theirs')"
            << QStringList{"", "Ours Ltd"};
    }

    void aOneRowTableRefusesASecondRowInsideTheWrite()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QString, theirRow);
        QFETCH(QStringList, typed);
        test::TestEnv env;
        test::TestDb db(env);
        // Empties the table, so that Add gets past the window's guard whatever rows the database
        // was made with.
        db.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        auto* f = qobject_cast<RecordForm*>(Forms::show(window));
        QVERIFY(f);
        QApplication::setActiveWindow(f);
        f->cmdAdd->click();
        QVERIFY(f->IsAdding);
        for (int i = 0; i < typed.size(); ++i)
            if (!typed[i].isEmpty())
                typeInto(f->txtFields[i], typed[i]);
        // Started only after the window is adding: the guard has then already passed on an empty
        // table, which is the situation to be tested.
        test::OtherWriter other(db.path(), {theirRow}, 300);
        QVERIFY2(other.holding(), qPrintable(other.error()));
        // The window waits for the other writer's lock, and by the time its own insert runs the
        // table already has a row.
        f->cmdUpdate->click();
        // The other writer must be done, and must have succeeded, before anything is counted.
        // Otherwise a table with one row could be the window's own.
        QVERIFY2(other.finish(), qPrintable(other.error()));
        QCOMPARE(env.ui.messages(), QStringList{QString::fromUtf8(data::kSecondRowRefused)});
        QCOMPARE(env.ui.lastMessage().icon, Icon::None);
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        // One row, which the other writer stored. The window's row was refused as a whole.
        QCOMPARE(db.count(table), 1);
        QVERIFY(f->IsAdding);
        // What was typed is still in the boxes, with the skipped ones left out of the comparison
        // as they were left out of the typing.
        for (int i = 0; i < typed.size(); ++i)
            if (!typed[i].isEmpty())
                QCOMPARE(f->txtFields[i]->text(), typed[i]);
        // Any other path is refused alike.
        QVERIFY(!db.connection().exec(theirRow));
        QCOMPARE(db.connection().lastError(), QString::fromUtf8(data::kSecondRowRefused));
        f->cmdCancel->click();
        QCOMPARE(db.count(table), 1);
    }

    // With this variant the status label and the move buttons to its right follow the window's
    // width; without it just the strips stretch, and the label keeps its width.
    void statusStripFollowsTheWidth()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Probe* p = shippersProbe();
        p->v().statusFollowsWidth = true;
        loadProbe(p);
        p->resize(tw(9000), p->height());
        // For a width of 9000 the label takes 7500, Next stands at 8200 and Last at 8540, each
        // converted by tw before comparing.
        QCOMPARE(p->lblStatus->width(), tw(9000 - 1500));
        QCOMPARE(p->cmdNext->x(), tw(9000 - 1500 + 700));
        QCOMPARE(p->cmdLast->x(), tw(9000 - 1500 + 700 + 340));
        // Without the variant the strip keeps its design.
        frmShippers& f = showShippers();
        const int w = f.lblStatus->width();
        f.resize(tw(9000), f.height());
        QCOMPARE(f.lblStatus->width(), w);
        QCOMPARE(f.picStatBox->width(), f.width()); // the strips span the window
        QCOMPARE(f.picButtons->width(), f.width());
        // The bottom of a Qt rectangle is its last pixel row, one less than top plus height, so a
        // strip that ends flush with the window gives height minus 1.
        QCOMPARE(f.picStatBox->geometry().bottom(), f.height() - 1);
    }

    // A window fitted to the screen takes the screen's size again when something resizes it; here
    // 200 by 150 does not last.
    void fittedToTheScreen()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Probe* p = shippersProbe();
        p->v().fitToScreen = true;
        loadProbe(p);
        p->resize(200, 150);
        const QSize screen = p->screen()->size();
        QCOMPARE(p->size(), screen);
    }

    // ------------------------------------------------------------ the grid window

    void gridWindow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 3);
        auto* g = new GridProbe;
        Forms::adopt(g, QStringLiteral("GridProbe"));
        Forms::showForm(g);
        QCOMPARE(g->cmdUpdate->text(), QStringLiteral("&Update"));
        QCOMPARE(g->grdDataGrid->rows(), 3);
        QCOMPARE(g->grdDataGrid->text(0), QStringLiteral("Shipper 1"));
        QCOMPARE(g->lblStatus->text(), QStringLiteral("Record: 1"));
        // The grid fills the window above the strips.
        g->resize(tw(8000), tw(6000));
        // The pixel row after the grid's last one is where the button strip begins, so there is
        // neither a gap nor an overlap.
        QCOMPARE(g->grdDataGrid->geometry().bottom() + 1, g->picButtons->y());
        QCOMPARE(g->grdDataGrid->y(), 0);
        // A click on a row makes it current.
        g->grdDataGrid->setCurrentIndex(g->grdDataGrid->model()->index(2, 1));
        QCOMPARE(g->lblStatus->text(), QStringLiteral("Record: 3"));
        // Add: a new row at the end, the focus in the grid, browse mode kept.
        g->cmdFirst->click();
        g->cmdAdd->click();
        QCOMPARE(g->adoPrimaryRS->recordCount(), 4);
        // The new row is pending in the recordset, yet the window does not count as adding. In a
        // grid window the two must not be taken for the same thing.
        QCOMPARE(g->adoPrimaryRS->editState(), data::EditState::New);
        QVERIFY(!g->IsAdding);
        QVERIFY(browseButtons(*g));
        QCOMPARE(g->lblStatus->text(), QStringLiteral("Record: 1")); // kept through the move to the new row
        // Writes into column 0 of the current row, which is the new one after Add.
        QVERIFY(g->grdDataGrid->setText(0, QStringLiteral("Grid Freight")));
        QCOMPARE(db.count("Shippers"), 3); // not yet: the row is not left
        // Leaving the row by a move is what stores it, without Update.
        g->cmdFirst->click();
        QCOMPARE(db.count("Shippers", "CompanyName = 'Grid Freight'"), 1);
        // Delete asks nothing and deletes.
        g->cmdLast->click();
        g->cmdDelete->click();
        QCOMPARE(db.count("Shippers"), 3);
        QCOMPARE(g->grdDataGrid->text(0), QStringLiteral("Shipper 3"));
        QVERIFY(env.ui.calls.isEmpty());
        // Refresh binds the grid again over the re-read rows.
        db.exec("update Shippers set CompanyName = 'Outside Change' where CompanyName = 'Shipper 1'");
        g->cmdRefresh->click();
        QCOMPARE(g->grdDataGrid->text(0), QStringLiteral("Outside Change"));
        QCOMPARE(g->grdDataGrid->rows(), 3);
        // Edit, then Cancel, drops a started row and shows the first row.
        g->cmdLast->click();
        g->cmdAdd->click();
        // Add keeps the browsing buttons, so Edit is pressed to bring up Cancel while the new row
        // is still pending.
        g->cmdEdit->click();
        QVERIFY(editButtons(*g));
        g->cmdCancel->click();
        // Cancel drops the pending row, so the grid goes from 4 rows back to 3.
        QCOMPARE(g->grdDataGrid->rows(), 3);
        QCOMPARE(g->lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(browseButtons(*g));
    }

    // With no row in the table, Add must still give the grid a row to type into. Update is hidden
    // while browsing, so Edit comes first, and Update then stores the row once.
    void gridWindowAddsIntoAnEmptyTable()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto* g = new GridProbe;
        Forms::adopt(g, QStringLiteral("GridProbe"));
        g->cmdAdd->click();
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(g->grdDataGrid->setText(0, QStringLiteral("Only One")));
        g->cmdEdit->click();
        g->cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("Shippers"), 1);
    }

    // Both the window's key map and the grid could act on an arrow key. Down from the first row
    // must end on the second; a double move would show "Record: 3".
    void gridWindowKeysMoveOnce()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addShippers(db, 4);
        auto* g = new GridProbe;
        Forms::adopt(g, QStringLiteral("GridProbe"));
        Forms::showForm(g);
        QApplication::setActiveWindow(g);
        g->grdDataGrid->setFocus();
        press(*g, Qt::Key_Down);
        QCOMPARE(g->lblStatus->text(), QStringLiteral("Record: 2"));
        // The grid counts rows from 0 and the status strip from 1, so row 1 and "Record: 2" are
        // the same place.
        QCOMPARE(g->grdDataGrid->currentIndex().row(), 1);
        press(*g, Qt::Key_End);
        QCOMPARE(g->grdDataGrid->currentIndex().row(), 3);
        // A cell being typed goes into its row before the key moves away.
        g->grdDataGrid->setCurrentIndex(g->grdDataGrid->model()->index(3, 1));
        QTest::keyClick(g->grdDataGrid, Qt::Key_F2);
        QVERIFY(g->grdDataGrid->isEditingCell());
        // The open cell editor is a separate widget inside the grid and has the focus, so the keys
        // below go to it and not to the grid.
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && g->grdDataGrid->isAncestorOf(editor));
        // Selects the old phone so that the new one replaces it instead of being added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("555-7777"));
        // Up ends the cell's editing, puts the text into row 4 and moves to row 3. The order
        // matters: moving first would put the phone into the wrong row or lose it.
        QTest::keyClick(editor, Qt::Key_Up);
        QCOMPARE(g->lblStatus->text(), QStringLiteral("Record: 3"));
        QCOMPARE(db.scalar("select Phone from Shippers where CompanyName = 'Shipper 4'").toString(), QStringLiteral("555-7777"));
    }

    // Closing a grid window while a cell is being typed drops the typing and
    // says nothing: the rows go with the window.
    void closingAGridWindowWhileTypingACellSaysNothing_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* w : {"EmployeeDatabase", "PayrollDatabase", "ReceivablesDatabase", "PayablesDatabase"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void closingAGridWindowWhileTypingACellSaysNothing()
    {
        QFETCH(QString, window);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        QPointer<RecordForm> f = showActive(window);
        QVERIFY2(f, qPrintable(env.ui.messages().join(" | ")));
        // The cast is not checked, so only windows derived from DatabaseGridForm may be listed in
        // the data above.
        auto* grid = static_cast<patterns::DatabaseGridForm*>(f.data())->grdDataGrid;
        QModelIndex cell;
        // Takes the first column in row 0 that is both visible and editable, since the windows
        // differ in which columns they hide or lock.
        for (int c = 0; c < grid->model()->columnCount() && !cell.isValid(); ++c)
            if (!grid->isColumnHidden(c) && grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable)
                cell = grid->model()->index(0, c);
        QVERIFY(cell.isValid());
        // Copied as text now, because the cell's model goes away with the window.
        const QString before = cell.data().toString();
        grid->setFocus();
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        QVERIFY(grid->isEditingCell());
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("77"));
        // The window may or may not show its own Close button; without one the test closes it as
        // the title bar would.
        if (f->cmdClose->isVisible())
            f->cmdClose->click();
        else
            f->close();
        test::settle();
        // The guarded pointer is null only once the window has really been destroyed, so the next
        // showing has to load it and read the rows again.
        QVERIFY(!f);
        QCOMPARE(env.ui.messages(), QStringList());
        QPointer<RecordForm> again = showActive(window);
        QVERIFY(again);
        auto* shown = static_cast<patterns::DatabaseGridForm*>(again.data())->grdDataGrid;
        // Only the row and column numbers of the old index are used, which remain plain numbers
        // after its model is gone.
        QCOMPARE(shown->model()->index(cell.row(), cell.column()).data().toString(), before);
    }

    // One key, one move: a window whose focused grid shows the rows its key map
    // moves (the grid over the window's own records) moves one row a key, in
    // every area.
    void aGridOverTheWindowsOwnRowsMovesOneRowAKey_data()
    {
        QTest::addColumn<QString>("window");
        // The name of a button to press before the grid can be used; an empty name means the grid
        // is already showing.
        QTest::addColumn<QString>("opener"); // the button that shows the grid, if it starts hidden
        for (const char* w : {"test", "BusinessLedger", "frmCategories", "CreditCardDatabase", "EmployeeDatabase",
                              "PayrollDatabase", "ReceivablesDatabase", "PayablesDatabase"})
            QTest::newRow(w) << QString::fromLatin1(w) << QString();
        QTest::newRow("frmEmployee") << "frmEmployee" << "Command5";
    }

    void aGridOverTheWindowsOwnRowsMovesOneRowAKey()
    {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        if (window == QLatin1String("test"))
            selectAnOrderInCustomers(); // the product picker opens over it
        QPointer<RecordForm> f = showActive(window);
        QVERIFY2(f, qPrintable(env.ui.messages().join(" | ")));
        bind::DataGrid* grid = nullptr;
        // The grid is recognised by its data source being the window's own recordset, since a
        // window can also hold grids over other rows.
        for (auto* g : f->findChildren<bind::DataGrid*>())
            if (g->dataSource() == f->adoPrimaryRS.get())
                grid = g;
        QVERIFY(grid);
        // At least three rows, so that a key that moved twice would reach row 3 and be noticed
        // instead of stopping at the end of a shorter list.
        QVERIFY(f->adoPrimaryRS->recordCount() >= 3);
        if (!opener.isEmpty())
            f->findChild<QPushButton*>(opener)->click();
        f->cmdFirst->click();
        grid->setFocus();
        // Makes sure the grid has the focus before any key is sent; otherwise the keys would test
        // the window's map alone.
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(grid));
        const struct {
            Qt::Key key;
            int position;
        } steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}};
        for (const auto& step : steps) {
            press(*f, step.key);
            // The recordset, the grid's current row and the status text are compared after each
            // key, as any of the three could get out of step with the others.
            QCOMPARE(f->adoPrimaryRS->absolutePosition(), step.position);
            QCOMPARE(grid->currentIndex().row(), step.position - 1);
            QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: %1").arg(step.position));
        }
        env.ui.clear();
    }

    // One key, one move, whatever rows the focused grid shows: in a grid of
    // the order's lines a key the map moved with goes to the next order only,
    // and the grid stands on that order's first line, not its second. A key
    // the map leaves alone still reaches the grid: while a new product is
    // pending the product window's grid of categories moves itself.
    void aGridOfOtherRowsTakesNoKeyTheMapMovedWith_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        // False for the window that opens with a new record pending: there the map is switched
        // off, and the grid handles the key itself.
        QTest::addColumn<bool>("mapMoves");
        QTest::newRow("frmOrders") << "frmOrders" << "DataGrid1" << true;
        QTest::newRow("frmOrders1") << "frmOrders1" << "grdDataGrid" << true;
        QTest::newRow("Products") << "Products" << "DataGrid1" << false;
    }

    void aGridOfOtherRowsTakesNoKeyTheMapMovedWith()
    {
        QFETCH(QString, window);
        QFETCH(QString, grid);
        QFETCH(bool, mapMoves);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        selectAnOrderInCustomers(); // the order windows open on it
        QPointer<RecordForm> f = showActive(window);
        QVERIFY2(f, qPrintable(env.ui.messages().join(" | ")));
        auto* g = f->findChild<bind::DataGrid*>(grid);
        QVERIFY(g);
        // The grid must have rows of its own, other than the window's records, or the test would
        // repeat the one above.
        QVERIFY(g->dataSource() && g->dataSource() != f->adoPrimaryRS.get());
        // Not pressed for the pending record, because a move would leave it and end the situation
        // under test.
        if (mapMoves)
            f->cmdFirst->click();
        QCOMPARE(f->IsAdding, !mapMoves);
        const int first = f->adoPrimaryRS->absolutePosition();
        // Puts the grid on its first row, so any movement of its own is counted from 0.
        g->setCurrentIndex(g->model()->index(0, 2));
        g->setFocus();
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(g));
        const struct {
            Qt::Key key;
            int step; // from the first record, or the grid's first row
        } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
        // The steps are totals from the start: Down gives 1, Down again 2, Up back to 1. With the
        // map active the window's position follows them and the grid stays on row 0; otherwise the
        // position stays and the grid's row follows them.
        for (const auto& s : steps) {
            press(*f, s.key);
            QCOMPARE(f->adoPrimaryRS->absolutePosition(), mapMoves ? first + s.step : first);
            // With a single line the grid could not move off its first row anyway, and the check
            // after this would pass for the wrong reason.
            QVERIFY(g->model()->rowCount() >= 2);
            QCOMPARE(g->currentIndex().row(), mapMoves ? 0 : s.step);
        }
        QCOMPARE(f->IsAdding, !mapMoves);
        env.ui.clear();
    }
};

// Supplies the program's main with an application object, which the widgets need. The moc output
// is included after it because the classes with Q_OBJECT are defined in this source file and not
// in a header.
QTEST_MAIN(TestRecordForm)
#include "tst_recordform.moc"
