// The sales-tax window with its one-row guard, and the rates as the checkout
// reads them.
#include "customers/parts/SalesTaxRates.h"
#include "customers/TaxTable.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QtTest>

using namespace vh;
using customers::SalesTaxRates;
using customers::TaxTable;
using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// The two lines are parted by a carriage return, not a newline, and the text is compared whole, so
// a changed line break fails the check just as a changed word does.
const QString kGuardText = QStringLiteral(
    "You have existing tax information fields in the database.\r"
    "You must delete (or edit) any tax information before you can add new information!");

// Expects the test's TestEnv and TestDb to exist already, because the window reads its row when it
// is loaded. The reference is to the instance that Forms keeps, so it must not be used after the
// form is unloaded.
TaxTable& showTaxes()
{
    TaxTable& f = Forms::show<TaxTable>();
    QApplication::setActiveWindow(&f);
    return f;
}

// Replaces the text of a box through key events rather than setText, so whatever the box does to
// single keystrokes applies here as it does for a user.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // Backspace removes the selection before any typing. With an empty text keyClicks sends
    // nothing, so this key alone is what empties the box.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but the calling
// test function runs on to its next line.
void verifyGuardMessage(const test::UiCall& m)
{
    QCOMPARE(m.kind, QStringLiteral("message"));
    QCOMPARE(m.text, kGuardText);
    QCOMPARE(m.title, QStringLiteral("Set Tax information !"));
    QCOMPARE(m.icon, Icon::Critical);
    QCOMPARE(m.buttons, Buttons::Ok);
}

// Gives state, city and county in that order. Box 0 is left out because it holds the key. The
// values are the displayed texts, so "1" and "1.0" would count as different.
QStringList rates(TaxTable& f) { return {f.txtFields[1]->text(), f.txtFields[2]->text(), f.txtFields[3]->text()}; }

} // namespace

// Each test builds its own TestEnv and then a TestDb on it before touching the window. With
// ExampleData the table holds one row, with the rates 6.5, 1 and 0.5; without it the table starts
// empty.
class TestTaxTable : public QObject {
    Q_OBJECT
private slots:
    void showsTheStoredRates()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        TaxTable& f = showTaxes();
        QCOMPARE(f.windowTitle(), QStringLiteral("TaxTable"));
        QCOMPARE(rates(f), (QStringList{"6.5", "1", "0.5"}));
        QCOMPARE(f.lblLabels[1]->text(), QStringLiteral("Sales Tax State:"));
        QCOMPARE(f.lblLabels[2]->text(), QStringLiteral("Sales Tax City:"));
        QCOMPARE(f.lblLabels[3]->text(), QStringLiteral("Sales Tax County:"));
        QCOMPARE(f.lblLabels[4]->text(), QStringLiteral("You can only add one set of Taxes for this entry. "));
        QVERIFY(f.lblLabels[4]->isVisible());
        // The key box (the guard box) and the move strip are not shown.
        QCOMPARE(f.txtFields[0]->text(), QStringLiteral("1"));
        QVERIFY(!f.txtFields[0]->isVisible() && !f.lblLabels[0]->isVisible());
        QVERIFY(!f.picStatBox->isVisible());
        QVERIFY(f.cmdAdd->isVisible() && f.cmdClose->isVisible());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        // "Clear" does nothing; the keys of the record window still work.
        QCOMPARE(f.Command1->text(), QStringLiteral("Clear"));
        f.Command1->click();
        QCOMPARE(rates(f), (QStringList{"6.5", "1", "0.5"}));
        // Entering a box does not select its text.
        f.txtFields[1]->setFocus();
        QVERIFY(!f.txtFields[1]->hasSelectedText());
        QVERIFY(env.ui.calls.isEmpty());
        // Escape is sent to the rate box, not to the form, and must still unload the form.
        QTest::keyClick(f.txtFields[1], Qt::Key_Escape);
        test::settle();
        QVERIFY(!Forms::isLoaded<TaxTable>());
    }

    void addWhileTheRowExistsIsRefused()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        TaxTable& f = showTaxes();
        f.cmdAdd->click();
        QCOMPARE(env.ui.calls.size(), 1);
        verifyGuardMessage(env.ui.lastMessage());
        QVERIFY(!f.IsAdding);
        // isHidden asks for the button's own hidden state, whereas isVisible would also depend on
        // the window around it being shown.
        QVERIFY(!f.cmdAdd->isHidden() && f.cmdUpdate->isHidden());
        QCOMPARE(rates(f), (QStringList{"6.5", "1", "0.5"}));
        // The recordset is checked as well as the table: a refused Add must not leave a blank new
        // record behind in the window.
        QCOMPARE(f.adoPrimaryRS->recordCount(), 1);
        QCOMPARE(db.count("TaxTable"), 1);
    }

    // The guard looks at the box: a row stored elsewhere since the window read
    // an empty table lets Add begin, and the table refuses the second row at
    // Save, which says why as any refused save does; the window stays adding
    // with what was typed, and the table keeps its one row.
    void guardLooksAtTheBoxAndTheTableRefusesASecondRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        TaxTable& f = showTaxes();
        // The insert has to follow showTaxes. Stored earlier, the row would be read into the
        // window, the key box would be filled, and Add would be refused at once.
        db.insert("TaxTable", {"SalesTaxState", "SalesTaxCity", "SalesTaxCounty"}, {"5", "0", "0"});
        QCOMPARE(f.txtFields[0]->text(), QString());
        f.cmdAdd->click();
        QVERIFY(env.ui.calls.isEmpty());
        QVERIFY(f.IsAdding);
        for (int i = 1; i <= 3; ++i)
            typeInto(f.txtFields[i], "2");
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages(),
                 QStringList{"The table already holds its one row; a second row cannot be stored."});
        // No icon and the "Varnholt" title tell this message from the guard's, which is Critical
        // and titled "Set Tax information !".
        QCOMPARE(env.ui.lastMessage().icon, Icon::None);
        QCOMPARE(env.ui.lastMessage().buttons, Buttons::Ok);
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        QVERIFY(f.IsAdding);
        QCOMPARE(rates(f), (QStringList{"2", "2", "2"}));
        QCOMPARE(db.count("TaxTable"), 1);
        f.cmdCancel->click();
        QVERIFY(!f.IsAdding);
        QCOMPARE(db.count("TaxTable"), 1);
        // The value 5 shows that the surviving row is the one inserted behind the window, not the
        // 2 typed into it.
        QCOMPARE(db.scalar("select SalesTaxState from TaxTable").toDouble(), 5.0);
    }

    // The boxes are checked in the order state, city, county, and the first empty one decides the
    // message: with all three empty only the state is named. An empty message column marks the row
    // where the save must succeed.
    void emptyRatesStopSave_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << QStringList{"", "", ""}
                                   << "You must enter Sales  State Tax Rate. Enter 0 if none.";
        QTest::newRow("city and county empty")
            << QStringList{"6", "", ""} << "You must enter Sales City Tax Rate. Enter 0 if none.";
        QTest::newRow("only county empty")
            << QStringList{"6", "1.5", ""} << "You must enter Sales County Tax Rate. Enter 0 if none.";
        QTest::newRow("state empty, others set")
            << QStringList{"", "1", "2"} << "You must enter Sales  State Tax Rate. Enter 0 if none.";
        // Zero is a valid rate; only an empty box stops the save.
        QTest::newRow("zeros save") << QStringList{"0", "0", "0"} << QString();
    }

    void emptyRatesStopSave()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        TaxTable& f = showTaxes();
        f.cmdAdd->click();
        QVERIFY(f.IsAdding);
        // The typed list starts at 0 but the rate boxes start at 1, so typed[0] goes to
        // txtFields[1], the state.
        for (int i = 0; i < 3; ++i)
            typeInto(f.txtFields[i + 1], typed[i]);
        f.cmdUpdate->click();
        if (message.isEmpty()) {
            QVERIFY(env.ui.calls.isEmpty());
            QVERIFY(!f.IsAdding);
            QCOMPARE(db.count("TaxTable", "SalesTaxState = 0 AND SalesTaxCity = 0 AND SalesTaxCounty = 0"), 1);
            QVERIFY(!f.txtFields[0]->text().isEmpty()); // the key the database gave
            return;
        }
        // Exactly one message is expected even when several boxes are empty.
        QCOMPARE(env.ui.calls.size(), 1);
        const test::UiCall m = env.ui.lastMessage();
        QCOMPARE(m.text, message);
        QCOMPARE(m.title, QStringLiteral("Varnholt"));
        QCOMPARE(m.icon, Icon::None);
        QCOMPARE(m.buttons, Buttons::Ok);
        // Still adding, with what was typed; nothing stored.
        QVERIFY(f.IsAdding);
        QVERIFY(!f.cmdUpdate->isHidden());
        QCOMPARE(rates(f), typed);
        QCOMPARE(db.count("TaxTable"), 0);
    }

    // A rate emptied without Edit is not stored by leaving the row: the
    // check of Save says so and the window keeps the empty box.
    void anEmptiedRateIsNotStoredByLeaving_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Page Up") << "Page Up";
        QTest::newRow("Delete answered No") << "Delete answered No";
    }
    void anEmptiedRateIsNotStoredByLeaving()
    {
        QFETCH(QString, way);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        TaxTable& f = showTaxes();
        // Edit is not clicked first, so the box is changed while both IsEditing and IsAdding are
        // false.
        typeInto(f.txtFields[1], QString());
        if (way == QLatin1String("Page Up")) {
            QTest::keyClick(f.txtFields[1], Qt::Key_PageUp);
        } else {
            // The answer is set before the click, since the question is asked while the click is
            // being handled.
            env.ui.answer(Answer::No);
            f.cmdDelete->click();
        }
        // On the Delete path this is the last message, so the complaint about the empty rate comes
        // after the question was answered No.
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("You must enter Sales  State Tax Rate. Enter 0 if none."));
        QCOMPARE(db.scalar("select count(*) from TaxTable where SalesTaxState is null").toInt(), 0);
        QCOMPARE(db.scalar("select SalesTaxState from TaxTable").toDouble(), 6.5);
        QCOMPARE(rates(f), (QStringList{"", "1", "0.5"}));
        QVERIFY(!f.IsEditing && !f.IsAdding);
    }

    void rateBoxesTakeOnlyNumbers()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        TaxTable& f = showTaxes();
        f.cmdEdit->click();
        // Keys are judged one at a time: x is dropped, 6.5 is taken, the second point and the
        // minus that is not in front are dropped, and the 1 is appended, leaving 6.51.
        typeInto(f.txtFields[1], "x6.5.-1");
        QCOMPARE(f.txtFields[1]->text(), QStringLiteral("6.51"));
        // A leading minus and a point without a digit before it are both accepted, and the text is
        // stored as -0.5.
        typeInto(f.txtFields[2], "-.5");
        QCOMPARE(f.txtFields[2]->text(), QStringLiteral("-.5"));
        f.cmdUpdate->click();
        QVERIFY(!f.IsEditing);
        QCOMPARE(db.scalar("SELECT SalesTaxState FROM TaxTable").toDouble(), 6.51);
        QCOMPARE(db.scalar("SELECT SalesTaxCity FROM TaxTable").toDouble(), -0.5);
    }

    void deleteGoesBackToTheFirstRecord_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("no") << Answer::No << 1;
        QTest::newRow("yes") << Answer::Yes << 0;
    }

    void deleteGoesBackToTheFirstRecord()
    {
        QFETCH(Answer, answer);
        QFETCH(int, rowsAfter);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        TaxTable& f = showTaxes();
        env.ui.answer(answer);
        f.cmdDelete->click();
        const test::UiCall q = env.ui.lastMessage();
        QCOMPARE(q.text, QStringLiteral("Delete the Current Record? "));
        QCOMPARE(q.title, QStringLiteral("Delete Record"));
        QCOMPARE(q.icon, Icon::Exclamation);
        QCOMPARE(q.buttons, Buttons::YesNo);
        // The question is the only call for both answers: with the rates untouched, No brings no
        // complaint about an empty box, and neither does the emptied window after Yes.
        QCOMPARE(env.ui.calls.size(), 1);
        QCOMPARE(db.count("TaxTable"), rowsAfter);
        QCOMPARE(f.txtFields[1]->text(), rowsAfter ? QStringLiteral("6.5") : QString());
        // After a delete the table is empty and Add is allowed again.
        if (rowsAfter == 0) {
            f.cmdAdd->click();
            QVERIFY(f.IsAdding);
            // The count still includes the delete question, so staying at 1 means the guard said
            // nothing.
            QCOMPARE(env.ui.calls.size(), 1);
        }
    }

    // ------------------------------------------------------------ SalesTaxRates

    void checkoutReadsTheRatesFromAHiddenWindow()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        QVERIFY(!Forms::isLoaded<TaxTable>());
        // Reading the rates loads the window by itself, as the checks before and after this call
        // show.
        const SalesTaxRates r = SalesTaxRates::read();
        QCOMPARE(r.state, QStringLiteral("6.5"));
        QCOMPARE(r.city, QStringLiteral("1"));
        QCOMPARE(r.county, QStringLiteral("0.5"));
        // Loaded and left hidden; nothing said, nothing written.
        QVERIFY(Forms::isLoaded<TaxTable>());
        TaxTable& f = Forms::get<TaxTable>();
        QVERIFY(!f.isVisible());
        QVERIFY(!f.IsAdding && !f.IsEditing);
        QVERIFY(env.ui.calls.isEmpty());
        QCOMPARE(db.count("TaxTable", "SalesTaxState = 6.5 AND SalesTaxCity = 1 AND SalesTaxCounty = 0.5"), 1);

        // The window does not read again while it stays loaded: typing not
        // yet saved is what the checkout sees.
        db.exec("UPDATE TaxTable SET SalesTaxCity = 2");
        // The table now holds 2 for the city, but the text comes from the box of the loaded
        // window, which still shows 1.
        QCOMPARE(SalesTaxRates::text(SalesTaxRates::Rate::City), QStringLiteral("1"));
        // The window was left hidden by the read, so it is shown before keys are typed into it.
        Forms::showForm(&f);
        f.cmdEdit->click();
        typeInto(f.txtFields[1], "7.25");
        QCOMPARE(SalesTaxRates::text(SalesTaxRates::Rate::State), QStringLiteral("7.25"));
        QVERIFY(f.IsEditing);
        // Closed, it reads the table again into a hidden window.
        Forms::unload<TaxTable>();
        test::settle();
        // This call loads a new window: the city is the 2 written by the UPDATE, and the state is
        // back at 6.5 because 7.25 was typed but never saved. The reference f belongs to the
        // unloaded window, so the last check fetches the form anew.
        QCOMPARE(SalesTaxRates::text(SalesTaxRates::Rate::City), QStringLiteral("2"));
        QCOMPARE(SalesTaxRates::text(SalesTaxRates::Rate::State), QStringLiteral("6.5"));
        QVERIFY(!Forms::get<TaxTable>().isVisible());
    }

    // Without a row the rates come back as empty strings, not as "0", and no message is raised.
    // Code that turns them into numbers has to expect empty text.
    void noRowMeansNoTax()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const SalesTaxRates r = SalesTaxRates::read();
        QVERIFY(r.state.isEmpty() && r.city.isEmpty() && r.county.isEmpty());
        QVERIFY(!Forms::get<TaxTable>().isVisible());
        QVERIFY(env.ui.calls.isEmpty());
    }
};

// The widgets need the QApplication that this macro creates. The moc include below it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTaxTable)
#include "tst_taxtable.moc"
