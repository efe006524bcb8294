// The shared find, key-copy, pick-from-list, hint and reload pieces, driven
// over real recordsets of a fresh working database.
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/PickRecordByCombo.h"
#include "common/patterns/ReloadForm.h"
#include "common/patterns/ShowHint.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QListView>
#include <QtTest>

using namespace vh;

namespace {
// A window that counts its loads, for the reload.
class ReloadProbe : public Form {
    VH_FORM(ReloadProbe)
public:
    static inline int loads = 0;
    static inline int unloads = 0;

protected:
    void onLoad() override { ++loads; }
    void onUnload() override { ++unloads; }
};
VH_REGISTER_FORM(ReloadProbe);

// Customers in a known order, with texts that trip naive criteria.
void addCustomers(test::TestDb& db)
{
    const QStringList cols{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Phone"};
    db.insert("Customers", cols, {"AAA", "Acme Tools", "Ann", "Owner", "555-0100"});
    db.insert("Customers", cols, {"OBR", "O'Brien Supply", "Pat", "Buyer", "555-0111"});
    db.insert("Customers", cols, {"PCT", "100% Cotton", "Lee", "Clerk", "555-0122"});
    db.insert("Customers", cols, {"ZED", "ZENITH MOTORS", "Zoe", "Owner", "555-0133"});
    db.insert("Customers", cols, {"ZZZ", "Zenith Annex", "Zia", "Owner", "555-0144"});
}

struct Fixture {
    test::TestEnv env;
    test::TestDb db{env};
    data::Connection conn;
    data::Recordset rs;
    Fixture()
    {
        addCustomers(db);
        QVERIFY(conn.openWorkingDatabase());
        QVERIFY2(rs.open(conn, "select CustomerID, CompanyName, Phone from Customers order by CustomerID"),
                 qPrintable(rs.lastError()));
    }
    QString current() const { return rs.value("CustomerID").toString(); }
};

const patterns::FindByLike kCompany("CompanyName", "Enter company Name", "Could not find the Company Name. ");
} // namespace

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
        QTest::newRow("first of several in order") << "zenith" << "ZED";
        QTest::newRow("inside the text") << "ppl" << "OBR";
    }
    void findMovesToFirstMatch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        Fixture f;
        f.rs.moveLast();
        patterns::FindBookmark bm;
        f.env.ui.answerText(typed);
        int shown = 0;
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
        f.env.ui.answerText(" nowhere");
        QVERIFY(kCompany.run(&f.rs, bm));
        QCOMPARE(f.env.ui.messages(), QStringList{"Could not find the Company Name.  nowhere"});
        QCOMPARE(f.env.ui.lastMessage().title, QString("Varnholt"));
        QCOMPARE(f.current(), QString("PCT"));
        // A wildcard is no wildcard: "*" matches only a star.
        f.env.ui.answerText("*");
        QVERIFY(kCompany.run(&f.rs, bm));
        QCOMPARE(f.current(), QString("PCT"));
        QCOMPARE(f.env.ui.messages().size(), 2);
    }

    void cancelOrEmptyDoesNothing()
    {
        Fixture f;
        f.rs.moveTo(3);
        patterns::FindBookmark bm;
        bool moved = false;
        f.env.ui.answerText(QString());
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
        QVERIFY(kCompany.run(&f.rs, bm, {[] { return false; }, {}}));
        QCOMPARE(f.current(), QString("OBR"));
        QVERIFY(f.env.ui.messages().isEmpty());
    }

    void forwardOnlyCannotBeSearched()
    {
        Fixture f;
        data::Recordset fwd;
        QVERIFY(fwd.open(f.conn, "select CompanyName from Customers", {}, data::CursorMode::ForwardOnly));
        patterns::FindBookmark bm;
        QVERIFY(!kCompany.run(&fwd, bm));
        QCOMPARE(f.env.ui.messages(), QStringList{"Recordset doesn't support the FIND method"});
        QVERIFY(f.env.ui.callsOf("input").isEmpty());
    }

    void searchPartWithAGivenValue()
    {
        Fixture f;
        patterns::FindBookmark bm;
        const patterns::FindByLike byId("CustomerID", "", "No such customer. ");
        QVERIFY(byId.search(&f.rs, bm, "zz"));
        QCOMPARE(f.current(), QString("ZZZ"));
        QVERIFY(!byId.search(&f.rs, bm, "Q"));
        QCOMPARE(f.env.ui.messages(), QStringList{"No such customer. Q"});
        QCOMPARE(f.current(), QString("ZZZ"));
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
        pick.pick();
        QCOMPARE(rs.value("CustomerID").toString(), QString("B"));
        QCOMPARE(rebinds, 1);
        QCOMPARE(afters, 1);

        // Choosing an entry.
        emit pick.DataCombo1->activated(0);
        QCOMPARE(rs.value("CustomerID").toString(), QString("A"));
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
        window.setFont(font);
        auto* combo = new patterns::DataCombo(&window);
        combo->setRowSource(&rs, "CompanyName", "CustomerID");
        auto* plain = new QComboBox(&window);
        plain->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        plain->addItems({rs.valueAt(0, 1).toString(), rs.valueAt(1, 1).toString()});
        window.show();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->sizeHint(), plain->sizeHint());
        QCOMPARE(combo->minimumSizeHint(), plain->minimumSizeHint());
        QVERIFY(!combo->findChild<QAbstractItemView*>());

        combo->showPopup();
        auto* list = qobject_cast<QListView*>(combo->view());
        QVERIFY(list);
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
        QPointer<Form> old(first);
        Form* second = patterns::reloadForm(first);
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(ReloadProbe::loads, 2);
        QCOMPARE(ReloadProbe::unloads, 1);
        QVERIFY(second->isVisible());
        QCOMPARE(Forms::loadedNames(), QStringList{"ReloadProbe"});
        test::settle();
        QVERIFY(old.isNull());
        QVERIFY(patterns::reloadForm(nullptr) == nullptr);
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
