// The shared find, key-copy, pick-from-list, hint and reload pieces, driven
// over real recordsets of a fresh working database.
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/ReloadForm.h"
#include "common/patterns/ShowHint.h"
#include "employees/EmpSched.h"
#include "employees/frmEmployee.h"
#include "payroll/frmPayroll2.h"
#include "receivables/FrmReceive.h"
#include "receivables/frmreceive1.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QListView>
#include <QtTest>

using namespace vh;

namespace {
// A window that counts its loads, for the reload.
class ReloadProbe : public Form {
    VH_FORM(ReloadProbe)
public:
    // The counters are static because a reload destroys one window and makes another, so a count
    // kept in the instance would be lost with it. They also outlive a test, which is why the test
    // that uses them sets them back to 0 first.
    static inline int loads = 0;
    static inline int unloads = 0;

protected:
    void onLoad() override { ++loads; }
    void onUnload() override { ++unloads; }
};
// Registering the class lets the reload test open the window by its name, "ReloadProbe", with no
// more than a Form pointer in hand.
VH_REGISTER_FORM(ReloadProbe);

// Customers in a known order, with texts that trip naive criteria.
void addCustomers(test::TestDb& db)
{
    // Sorted by CustomerID these are positions 0 to 4: AAA, OBR, PCT, ZED, ZZZ. The tests count on
    // this, so moveTo(2) lands on PCT. Both ZED and ZZZ begin with "zenith" in different letter
    // case, and their ID order is the reverse of their name order.
    const QStringList cols{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Phone"};
    db.insert("Customers", cols, {"AAA", "Acme Tools", "Ann", "Owner", "555-0100"});
    db.insert("Customers", cols, {"OBR", "O'Brien Supply", "Pat", "Buyer", "555-0111"});
    db.insert("Customers", cols, {"PCT", "100% Cotton", "Lee", "Clerk", "555-0122"});
    db.insert("Customers", cols, {"ZED", "ZENITH MOTORS", "Zoe", "Owner", "555-0133"});
    db.insert("Customers", cols, {"ZZZ", "Zenith Annex", "Zia", "Owner", "555-0144"});
}

// The order of the members matters: the database needs the environment, and the recordset reads
// through the connection. They are destroyed in reverse, so the recordset goes before the
// connection and the connection before the database.
struct Fixture {
    test::TestEnv env;
    test::TestDb db{env};
    data::Connection conn;
    data::Recordset rs;
    Fixture()
    {
        // The rows go in before the recordset is opened, so that it holds all five from the start
        // and its positions can be relied on.
        addCustomers(db);
        QVERIFY(conn.openWorkingDatabase());
        QVERIFY2(rs.open(conn, "select CustomerID, CompanyName, Phone from Customers order by CustomerID"),
                 qPrintable(rs.lastError()));
    }
    QString current() const { return rs.value("CustomerID").toString(); }
};

// A record window whose find is pressed after a value its Save refuses was
// typed: the box typed into, its find button and the text given to the find,
// what shows which row it is on, and what the database holds of the typed
// column of that row.
struct WindowFind {
    QLineEdit* box = nullptr;
    QPushButton* find = nullptr;
    QPushButton* edit = nullptr; // nullptr: the window has no edit mode
    QString answer;
    QLineEdit* key = nullptr;
    // Each of these queries joins its column over the whole table with group_concat, so a value
    // written into the wrong row changes the result just as one written into the shown row does.
    QString sql; // the typed column of the shown row, stored
};

// Fills the tables one window needs, shows that window and returns the controls the test works
// with. The rows are inserted before the window is shown, so that it has records as it opens. A
// window name not handled here gives back null pointers, which the caller checks before it uses
// them.
WindowFind openWindowFind(const QString& window, test::TestDb& db)
{
    WindowFind w;
    // The window is made the active one because setFocus gives a box the keyboard focus only while
    // its window is active; settling lets the pending events run before the controls are touched.
    const auto show = [](Form* f) {
        QApplication::setActiveWindow(f);
        test::settle();
    };
    if (window == "FrmReceive" || window == "frmreceive1") {
        const QStringList customer{"CustomerID", "CompanyName", "ContactName", "ContactTitle"};
        db.insert("Customers", customer, {"AAA", "Alder Cafe", "Ann", "Owner"});
        // This second customer is what makes "BBB" a duplicate when the accounts case types it
        // over the shown customer's ID. It is also the row that the find text "Brook" would lead
        // to.
        db.insert("Customers", customer, {"BBB", "Brook's Hardware", "Bo", "Buyer"});
        const QStringList order{"OrderID", "CustomerID", "ShipName", "OrderDate", "AllTotal", "BalanceOwed", "Terms"};
        db.insert("Orders", order, {40, "BBB", "Brook's Hardware", "11/3/2026", "$200.00", "$150.00", "False"});
        db.insert("Orders", order, {112, "AAA", "Alder Cafe", "11/2/2026", "$100.00", "", "True"});
        if (window == "FrmReceive") {
            auto& f = Forms::show<receivables::FrmReceive>();
            show(&f);
            w = {f.txtFields[13], f.Command7, nullptr, "Brook", f.txtFields[12],
                 "select group_concat(CustomerID || CompanyName) from Customers"};
        } else {
            auto& f = Forms::show<receivables::frmreceive1>();
            show(&f);
            // The query puts '-' in place of a null because group_concat leaves nulls out: neither
            // order is given a PaidOnAccount, and with nothing but nulls the result would be null
            // and fail the test's check that something is stored.
            w = {f.txtfields[5], f.Command1, f.cmdEdit, "40", f.txtfields[13],
                 "select group_concat(ifnull(PaidOnAccount, '-')) from Orders"};
        }
    } else if (window == "frmEmployee") {
        const QStringList cols{"LastName", "FirstName", "EmployeeSS", "PayRate", "TypeRate",
                               "Dependents", "Married", "Single", "BirthDate"};
        db.insert("Employees", cols,
                  {"Adams", "Pat", "111-11-1111", "$8.50", "Hourly", 2, "Married", "", "4/12/1978"});
        db.insert("Employees", cols,
                  {"Baker", "Pat", "222-22-2222", "$8.50", "Hourly", 2, "Married", "", "4/12/1978"});
        auto& f = Forms::show<employees::frmEmployee>();
        show(&f);
        w = {f.txtFields[9], f.BttnFind, f.cmdEdit, "1222", f.txtFields[20],
             "select group_concat(BirthDate) from Employees"};
    } else if (window == "EmpSched") {
        const qint64 adams = db.insert("Employees", {"LastName", "FirstName"}, {"Adams", "Pat"});
        const QStringList cols{"EmployeeID", "LastName", "DateScheduledBegin", "DateScheduledEnd"};
        db.insert("EmpSchedule", cols, {adams, "Adams", "1/5/2003", "1/11/2003"});
        // The number insert returns for this second schedule becomes the text given to the find,
        // so the find has a real record to go to and staying on the first one is due to the
        // refusal.
        const qint64 second = db.insert("EmpSchedule", cols, {adams, "Adams", "1/12/2003", "1/18/2003"});
        auto& f = Forms::show<employees::EmpSched>();
        show(&f);
        w = {f.txtFields[employees::EmpSched::bBegin], f.Command7, nullptr, QString::number(second),
             f.txtFields[employees::EmpSched::bEmpSchedID],
             "select group_concat(DateScheduledBegin) from EmpSchedule"};
    } else if (window == "frmPayroll2") {
        db.insert("SetTaxRate", {"Weekly", "WitholdingAllowance", "MedicareTaxRate", "SSTaxRate"},
                  {"Weekly", "$59.62", "1.45", "6.20"});
        const QStringList emp{"LastName", "FirstName", "PayRate", "TypeRate", "Dependents", "Single"};
        db.insert("Employees", emp, {"Adams", "Pat", "12.50", "Hourly", 2, "Single"});
        db.insert("Employees", emp, {"Baker", "Pat", "500.00", "Flat", 2, "Single"});
        const QStringList pay{"EmployeeID", "LastName", "FirstName", "DatePaid", "PayPeriodEnd", "HoursWorked",
                              "OverTime", "PayRate", "TypeRate", "Dependents", "Single", "Totals", "StateTax",
                              "TaxableThisPeriod", "FederalIncomeTax"};
        // The employee numbers 1 and 2 follow the order in which Adams and Baker were inserted
        // above. Both pay rows hold the same federal tax, so it is the last name that tells which
        // row the window is on.
        db.insert("Payroll", pay, {1, "Adams", "Pat", "12/7/2026", "12/11/2026", 40, 5, "12.50", "Hourly", 2,
                                   "Single", "$500.00", "$0.00", "$400.00", "$20.00"});
        const qint64 baker = db.insert("Payroll", pay, {2, "Baker", "Pat", "12/7/2026", "12/11/2026", 1, 0, "500",
                                                        "Flat", 2, "Single", "$500.00", "$0.00", "$400.00", "$20.00"});
        auto& f = Forms::show<payroll::frmPayroll2>();
        show(&f);
        using Box = payroll::frmPayroll2::Box;
        w = {f.txtFields[Box::FederalTax], f.Command13, f.cmdEdit, QString::number(baker), f.txtFields[Box::LastName],
             "select group_concat(FederalIncomeTax) from Payroll"};
    }
    return w;
}

// The third text is only the start of the miss message: what was typed is put straight after it,
// which is why it ends in a space.
const patterns::FindByLike kCompany("CompanyName", "Enter company Name", "Could not find the Company Name. ");
} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. Every test builds its own environment, so none depends on what
// another left behind.
class TestFind : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ FindByLike
    void findMovesToFirstMatch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("lower case finds capitals") << "zenith motors" << "ZED";
        QTest::newRow("apostrophe is plain") << "O'Brien" << "OBR";
        QTest::newRow("percent is plain") << "100%" << "PCT";
        // Both ZED and ZZZ contain this text. ZED is expected because it comes first in the
        // recordset's order, although "Zenith Annex" would come first by name.
        QTest::newRow("first of several in order") << "zenith" << "ZED";
        // The letters stand in the middle of "Supply", so a search that compared only the
        // beginning of the name would miss.
        QTest::newRow("inside the text") << "ppl" << "OBR";
    }
    void findMovesToFirstMatch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        Fixture f;
        // Starting on the last row shows that the search covers the rows from the top. For
        // "zenith" the starting row, ZZZ, matches too, yet the earlier ZED has to be found.
        f.rs.moveLast();
        patterns::FindBookmark bm;
        f.env.ui.answerText(typed);
        int shown = 0;
        // The braces hold two callbacks: the first is asked before the record moves and may
        // refuse, the second runs once the found row is to be shown. Leaving the first empty means
        // nothing stands in the way of the move.
        QVERIFY(kCompany.run(&f.rs, bm, {{}, [&] { ++shown; }}));
        QCOMPARE(f.current(), found);
        QCOMPARE(shown, 1);
        QVERIFY(f.env.ui.messages().isEmpty());
        const auto inputs = f.env.ui.callsOf("input");
        QCOMPARE(inputs.size(), 1);
        QCOMPARE(inputs[0].text, QString("Enter company Name"));
        QCOMPARE(inputs[0].title, QString("Varnholt"));
    }

    void missShowsTextAndGoesBack()
    {
        Fixture f;
        f.rs.moveTo(2);
        patterns::FindBookmark bm;
        // The leading space is deliberate. The text is neither trimmed nor tidied, so the message
        // below has two spaces: one that ends the fixed part and one that was typed.
        f.env.ui.answerText(" nowhere");
        // The result is true although nothing was found: run reports that a search was asked for,
        // not that it succeeded. It is false when the prompt is cancelled or the recordset cannot
        // be searched.
        QVERIFY(kCompany.run(&f.rs, bm));
        QCOMPARE(f.env.ui.messages(), QStringList{"Could not find the Company Name.  nowhere"});
        QCOMPARE(f.env.ui.lastMessage().title, QString("Varnholt"));
        QCOMPARE(f.current(), QString("PCT"));
        // A wildcard is no wildcard: "*" matches only a star.
        f.env.ui.answerText("*");
        QVERIFY(kCompany.run(&f.rs, bm));
        QCOMPARE(f.current(), QString("PCT"));
        // The messages add up over both searches, so a count of 2 shows that the star really
        // missed. Had it matched everything, the find would have gone to AAA without a word.
        QCOMPARE(f.env.ui.messages().size(), 2);
    }

    void cancelOrEmptyDoesNothing()
    {
        Fixture f;
        f.rs.moveTo(3);
        patterns::FindBookmark bm;
        bool moved = false;
        f.env.ui.answerText(QString());
        // With no text given, run returns false before it asks the leave callback, so a cancelled
        // find cannot set off a save of the row being left.
        QVERIFY(!kCompany.run(&f.rs, bm, {[&] { moved = true; return true; }, {}}));
        QCOMPARE(f.current(), QString("ZED"));
        QVERIFY(!moved);
        QVERIFY(f.env.ui.messages().isEmpty());
    }

    void refusedBeforeMoveStaysPut()
    {
        Fixture f;
        f.rs.moveTo(1);
        patterns::FindBookmark bm;
        f.env.ui.answerText("Zenith");
        int shown = 0; // the row is not shown again: what was typed into it stays
        int moves = 0;
        // Connected after moveTo(1), so that move is not counted. Counting moves also catches a
        // find that goes to the match and then comes back, which the current row alone would not
        // show.
        QObject::connect(&f.rs, &data::Recordset::currentChanged, [&] { ++moves; });
        // "Zenith" would match at position 3, but the first callback refuses, so the record stays
        // at position 1. The result is still true and the find adds no message: telling the reason
        // is left to whoever refused.
        QVERIFY(kCompany.run(&f.rs, bm, {[] { return false; }, [&] { ++shown; }}));
        QCOMPARE(f.current(), QString("OBR"));
        QVERIFY(f.env.ui.messages().isEmpty());
        QCOMPARE(shown, 0);
        QCOMPARE(moves, 0);
    }

    void forwardOnlyCannotBeSearched()
    {
        Fixture f;
        data::Recordset fwd;
        QVERIFY(fwd.open(f.conn, "select CompanyName from Customers", {}, data::CursorMode::ForwardOnly));
        patterns::FindBookmark bm;
        QVERIFY(!kCompany.run(&fwd, bm));
        QCOMPARE(f.env.ui.messages(), QStringList{"Recordset doesn't support the FIND method"});
        // No prompt may appear: the recordset is checked before the user is asked for a text that
        // could not be searched for.
        QVERIFY(f.env.ui.callsOf("input").isEmpty());
    }

    void searchPartWithAGivenValue()
    {
        Fixture f;
        patterns::FindBookmark bm;
        const patterns::FindByLike byId("CustomerID", "", "No such customer. ");
        // search takes the value directly, so the empty prompt text is not needed here. Unlike
        // run, it returns whether a row was found: true for "zz", which matches ZZZ whatever the
        // letter case, and false for "Q".
        QVERIFY(byId.search(&f.rs, bm, "zz"));
        QCOMPARE(f.current(), QString("ZZZ"));
        QVERIFY(!byId.search(&f.rs, bm, "Q"));
        QCOMPARE(f.env.ui.messages(), QStringList{"No such customer. Q"});
        QCOMPARE(f.current(), QString("ZZZ"));
    }

    // A find after a value Save refuses was typed: the refusal is said, once;
    // nothing is written, and the window stays on its row with what was
    // typed, exactly as after Save's own refusal.
    void refusedLeaveKeepsTheTyping_data()
    {
        QTest::addColumn<QString>("window");
        // May be true only for windows that have an edit button. The accounts and schedule windows
        // have none, and the check on w.edit would fail for them.
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // A customer ID another customer has: refused by the database, in its
        // words, as the Customers window's Save shows them.
        QTest::newRow("accounts, browse") << "FrmReceive" << false << "BBB"
                                          << "The changes were not saved: they would create a duplicate value in 'Customers.CustomerID', which must be unique (letter case does not count). Change that value and try again.";
        QTest::newRow("receivable detail, browse")
            << "frmreceive1" << false << "-"
            << "\"DownPayment:\" does not hold an amount (\"-\"). Correct it or clear it; nothing was saved.";
        QTest::newRow("receivable detail, edit")
            << "frmreceive1" << true << "-"
            << "\"DownPayment:\" does not hold an amount (\"-\"). Correct it or clear it; nothing was saved.";
        QTest::newRow("employees, browse") << "frmEmployee" << false << "13/45/99"
                                           << "The value \"13/45/99\" cannot be stored in the field 'BirthDate': it "
                                              "takes a date (month/day/year).";
        QTest::newRow("employees, edit") << "frmEmployee" << true << "13/45/99"
                                         << "The value \"13/45/99\" cannot be stored in the field 'BirthDate': it "
                                            "takes a date (month/day/year).";
        QTest::newRow("schedules, browse") << "EmpSched" << false << "1/5/03x"
                                           << "The Date Schedule Begin \"1/5/03x\" is not a date. Type it as "
                                              "month/day/year, for example 1/5/2003.";
        QTest::newRow("payroll entry, edit") << "frmPayroll2" << true << "abc"
                                             << "The federal income tax \"abc\" is not an amount.";
    }
    void refusedLeaveKeepsTheTyping()
    {
        QFETCH(QString, window);
        QFETCH(bool, editing);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        test::TestEnv env;
        test::TestDb db(env);
        const WindowFind w = openWindowFind(window, db);
        QVERIFY(w.box && w.find && w.key);
        // Taken before anything is typed, to compare with at the end. It must not be empty, or a
        // query that returns nothing would make the last comparison pass without proving anything.
        const QString stored = db.scalar(w.sql).toString();
        QVERIFY(!stored.isEmpty());
        if (editing) {
            QVERIFY(w.edit);
            w.edit->click();
        }
        // Read after the edit button was pressed, so that it names the row the window is on at the
        // moment the typing starts.
        const QString key = w.key->text();
        w.box->setFocus();
        w.box->selectAll();
        // The value goes in by key events, as a person would type it. Calling setText would not
        // do, since a QLineEdit does not emit textEdited for it and does not count as modified
        // afterwards.
        QTest::keyClick(w.box, Qt::Key_Delete);
        QTest::keyClicks(w.box, typed);
        // Makes sure the box took every character. A mask, validator or length limit that dropped
        // some would leave a different value for the save to judge.
        QCOMPARE(w.box->text(), typed);
        env.ui.clear();
        env.ui.answerText(w.answer);
        w.find->click();
        test::settle();
        // Comparing the whole list proves that the refusal is said exactly once and that the find
        // adds no message of its own.
        QCOMPARE(env.ui.messages(), QStringList{refusal});
        QCOMPARE(w.key->text(), key);
        QCOMPARE(w.box->text(), typed);
        QCOMPARE(db.scalar(w.sql).toString(), stored);
    }

    // ----------------------------------------------------- PickRecordByCombo
    void pickMovesAndShowsTrimmedText()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const QStringList cols{"CustomerID", "CompanyName", "ContactName", "ContactTitle"};
        db.insert("Customers", cols, {"A", "  Padded Name  ", "a", "t"});
        db.insert("Customers", cols, {"B", "Beta", "b", "t"});
        db.insert("Customers", cols, {"C", "Gamma", "c", "t"});
        data::Connection conn;
        QVERIFY(conn.openWorkingDatabase());
        data::Recordset rs;
        QVERIFY(rs.open(conn, "select CustomerID, CompanyName, ContactName, ContactTitle from Customers "
                              "order by CustomerID"));

        patterns::PickRecordByCombo pick;
        pick.resize(200, 24);
        pick.show();
        pick.setUp(&rs, "CompanyName", "CustomerID");
        int rebinds = 0, afters = 0;
        pick.rebindView = [&] { ++rebinds; };
        pick.afterPick = [&] { ++afters; };
        QCOMPARE(pick.DataCombo1->count(), 3);
        QCOMPARE(pick.DataCombo1->itemText(2), QString("Gamma"));
        QVERIFY(pick.Text1->text().isEmpty());
        // Text1 covers the edit part and leaves the button free.
        QVERIFY(pick.Text1->width() < pick.DataCombo1->width());
        QCOMPARE(pick.Text1->geometry().left(), pick.DataCombo1->geometry().left());

        // Before any choice a click moves nothing.
        rs.moveTo(1);
        // With nothing chosen yet the record stays on B, but both callbacks still run, so code
        // hooked to them must cope with a pick that moved nothing.
        pick.pick();
        QCOMPARE(rs.value("CustomerID").toString(), QString("B"));
        QCOMPARE(rebinds, 1);
        QCOMPARE(afters, 1);

        // Choosing an entry.
        emit pick.DataCombo1->activated(0);
        QCOMPARE(rs.value("CustomerID").toString(), QString("A"));
        // Only the text shown is trimmed. The stored name keeps its spaces, as the query below
        // confirms, and the row is found by its CustomerID and not by the name.
        QCOMPARE(pick.Text1->text(), QString("Padded Name"));
        QCOMPARE(pick.DataCombo1->boundText().toString(), QString("A"));
        QCOMPARE(rebinds, 2);
        QCOMPARE(afters, 2);
        // The list writes nothing into any row.
        QCOMPARE(rs.editState(), data::EditState::None);
        QCOMPARE(db.scalar("select CompanyName from Customers where CustomerID = 'A'").toString(),
                 QString("  Padded Name  "));

        // A move refused before the pick leaves the record where it is.
        rs.moveTo(2);
        pick.beforeMove = [] { return false; };
        // Entry 1 is B, but the refusal keeps the recordset on C, where moveTo put it. Text1 still
        // shows the name from the last pick that went through, not that of the current record.
        emit pick.DataCombo1->activated(1);
        QCOMPARE(rs.value("CustomerID").toString(), QString("C"));
        QCOMPARE(pick.Text1->text(), QString("Padded Name"));

        // The list follows the recordset's rows.
        QVERIFY(rs.addNew());
        QVERIFY(rs.setValue("CustomerID", "D"));
        QVERIFY(rs.setValue("CompanyName", "Delta"));
        QVERIFY(rs.setValue("ContactName", "d"));
        QVERIFY(rs.setValue("ContactTitle", "t"));
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        // The new row appears in the list with no second call to setUp. It comes last, at index 3,
        // as its ID "D" also sorts after A, B and C.
        QCOMPARE(pick.DataCombo1->count(), 4);
        QCOMPARE(pick.DataCombo1->itemText(3), QString("Delta"));
    }

    // A data combo is sized by its place, not by its entries: it measures as a
    // combo sized to its least contents does, in each font, however long its
    // entries are, and it builds its drop-down list only when the list drops.
    void comboMeasuresWithoutItsEntries_data()
    {
        QTest::addColumn<double>("points");
        QTest::newRow("8 pt") << 8.0;
        QTest::newRow("8.25 pt") << 8.25;
        QTest::newRow("14 pt") << 14.0;
    }
    void comboMeasuresWithoutItsEntries()
    {
        QFETCH(double, points);
        test::TestEnv env;
        test::TestDb db(env);
        const QStringList cols = {"CustomerID", "CompanyName", "ContactName", "ContactTitle"};
        db.insert("Customers", cols, {"A", "A business name far longer than any box it could be shown in", "a", "t"});
        db.insert("Customers", cols, {"B", "Beta", "b", "t"});
        data::Connection conn;
        QVERIFY(conn.openWorkingDatabase());
        data::Recordset rs;
        QVERIFY(rs.open(conn, "select CustomerID, CompanyName from Customers order by CustomerID"));

        QWidget window;
        QFont font = window.font();
        font.setPointSizeF(points);
        // Set before the combos are made, so that both inherit the same font from the window and
        // their sizes can be compared.
        window.setFont(font);
        auto* combo = new patterns::DataCombo(&window);
        combo->setRowSource(&rs, "CompanyName", "CustomerID");
        auto* plain = new QComboBox(&window);
        // This policy measures by the minimum contents length and leaves the entries out, so the
        // plain combo gives the size to expect even though it holds the same long name.
        plain->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        plain->addItems({rs.valueAt(0, 1).toString(), rs.valueAt(1, 1).toString()});
        window.show();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->sizeHint(), plain->sizeHint());
        QCOMPARE(combo->minimumSizeHint(), plain->minimumSizeHint());
        // This has to come before view() is called, because a QComboBox builds its list the first
        // time it is asked for its view, and the check would then fail.
        QVERIFY(!combo->findChild<QAbstractItemView*>());

        combo->showPopup();
        auto* list = qobject_cast<QListView*>(combo->view());
        QVERIFY(list);
        // With uniform item sizes the list view need not measure every entry, which matters when a
        // table has many rows.
        QVERIFY(list->uniformItemSizes());
        QCOMPARE(list->model()->rowCount(), 2);
        combo->hidePopup();
    }

    // ------------------------------------------------------------- ShowHint
    void hintShowsItsOneMessage()
    {
        test::TestEnv env;
        patterns::ShowHint hint("Type up to 5 letters.");
        hint.resize(18, 18);
        // The click is sent straight to the widget, so the hint does not have to be shown first.
        QTest::mouseClick(&hint, Qt::LeftButton);
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        const auto m = env.ui.lastMessage();
        QCOMPARE(m.text, QString("Type up to 5 letters."));
        QCOMPARE(m.title, QString("Varnholt"));
        QCOMPARE(m.buttons, ui::Buttons::Ok);
        QCOMPARE(m.icon, ui::Icon::None);
        QVERIFY(!hint.pixmap().isNull());
    }

    // ----------------------------------------------------------- ReloadForm
    void reloadRunsAFreshLoad()
    {
        test::TestEnv env;
        ReloadProbe::loads = ReloadProbe::unloads = 0;
        Form* first = Forms::show("ReloadProbe");
        // A QPointer turns null when its object is destroyed, so it can tell later whether the old
        // window is really gone, which the plain pointer cannot.
        QPointer<Form> old(first);
        Form* second = patterns::reloadForm(first);
        QVERIFY(second);
        // The two addresses can be compared because the old window is still in memory here: it is
        // deleted only when events are processed, so the new one cannot have taken its address.
        QVERIFY(second != first);
        // One load comes from the first show and one from the reload, while only the first window
        // has been unloaded.
        QCOMPARE(ReloadProbe::loads, 2);
        QCOMPARE(ReloadProbe::unloads, 1);
        QVERIFY(second->isVisible());
        QCOMPARE(Forms::loadedNames(), QStringList{"ReloadProbe"});
        // Lets the delayed deletion of the old window take place; only after this may the QPointer
        // be expected to be null.
        test::settle();
        QVERIFY(old.isNull());
        QVERIFY(patterns::reloadForm(nullptr) == nullptr);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the test class, with its Q_OBJECT, is declared in a source file and not in a header.
QTEST_MAIN(TestFind)
#include "tst_find.moc"
