// Checks: the company set-up, the check register with its two Saves, the
// amount in words of the check shown, the hand-over from the bills window
// and the posting of a check.
#include "common/data/Recordset.h"
#include "ledger/BusinessLedger.h"
#include "ledger/parts/PostingForm.h"
#include "payables/CompanyInformation.h"
#include "payables/Frmpayables.h"
#include "payables/frmchecks.h"
#include "support/OtherWriter.h"
#include "support/ShownGrid.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"
#include "support/Typing.h"

#include <QApplication>
#include <QTableView>
#include <QtTest>

using namespace vh;
using payables::CompanyInformation;
using payables::frmchecks;
using payables::Frmpayables;

namespace {

const QString kWords1234_50 = QStringLiteral("One  thousand, Two  hundred thirty-Four  and 50/100");

const QStringList kCheckColumns = {"AccountNumber", "ABA", "Date", "Check", "Payto", "Amount", "Dollaramount", "Memo"};

void addCheck(test::TestDb& db, const QString& account, int number, const QString& payto, const QString& amount,
              const QString& words, const QString& date = QStringLiteral("12/1/2026"))
{
    db.insert(QStringLiteral("Echeck"), kCheckColumns, {account, "125000024", date, number, payto, amount, words, "memo"});
}

// Checks 1001 ($500.00) and 1002 ($1,234.50), on accounts 1 and 2.
void twoChecks(test::TestDb& db)
{
    addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
    addCheck(db, "2", 1002, "Northwest Tool Supply", "$1,234.50", kWords1234_50);
}

void addCompany(test::TestDb& db, const QString& name = QStringLiteral("Varnholt Trading Co"))
{
    db.insert(QStringLiteral("CompanyInformation"),
              {"CompanyName", "Address", "City", "StateOrProvince", "PostalCode", "Country"},
              {name, "210 Harbor Ave", "Tacoma", "WA", "98402", "USA"});
}

frmchecks& showChecks()
{
    frmchecks& w = Forms::show<frmchecks>();
    test::activate(&w);
    return w;
}

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Date, check number and ABA of a new check, as typed.
void fillCheck(frmchecks& w, const QString& date = QStringLiteral("12/14/2026"), const QString& number = "2001",
               const QString& aba = "125000024")
{
    typeInto(w.txtFields[frmchecks::bDate], date);
    typeInto(w.txtFields[frmchecks::bCheck], number);
    typeInto(w.txtFields[frmchecks::bABA], aba);
}

// Adds a check of $55.55 to Harbor Cleaning Co on account 3 with the number
// given, typed and not yet saved.
void startCheck(frmchecks& w, const QString& number)
{
    w.cmdAdd->click();
    typeInto(w.txtFields[frmchecks::bAccountNumber], QStringLiteral("3"));
    fillCheck(w, QStringLiteral("12/14/2026"), number);
    typeInto(w.txtFields[frmchecks::bPayto], QStringLiteral("Harbor Cleaning Co"));
    typeInto(w.TxtNumber, QStringLiteral("55.55"));
}

// Check 1001 ($500.00 to Cascade Coffee Roasters), alone in the register,
// posted from the checks window.
frmchecks& postOneCheck(test::TestDb& db)
{
    addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
    frmchecks& w = showChecks();
    w.Command6->click();
    test::settle();
    return w;
}

// What Post says of a check the ledger already holds.
const QString kPostedTwice = QStringLiteral(" You cannot post this transaction twice, the entry was previously made.");

QVariant storedOf(test::TestDb& db, const QString& column, int number)
{
    return db.scalar(QStringLiteral("SELECT \"%1\" FROM Echeck WHERE \"Check\" = ?").arg(column), {number});
}

} // namespace

class TestChecks : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { test::TestEnv::unloadAll(); }

    // ------------------------------------------------------------ company set-up

    // One row only. The guard looks at the name box: with a name shown Add
    // only says why not; with none Add begins, and the table refuses the
    // second row at Save, said as any refused save says it.
    void companySetupKeepsOneRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto& c = Forms::show<CompanyInformation>();
        QVERIFY(!c.picStatBox->isVisible());
        QCOMPARE(c.cmdUpdate->text(), QStringLiteral("&Update"));
        c.cmdAdd->click();
        QVERIFY(c.IsAdding);
        QCOMPARE(c.lblStatus->text(), QStringLiteral("Add record"));
        c.cmdUpdate->click(); // every box empty: saved as it is
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(db.count("CompanyInformation"), 1);
        QVERIFY(!c.IsAdding);

        c.cmdAdd->click();
        QVERIFY(c.IsAdding);
        c.txtFields[CompanyInformation::bCompanyName]->setText(QStringLiteral("Second Co"));
        c.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{"The table already holds its one row; a second row cannot be stored."});
        QCOMPARE(env.ui.lastMessage().icon, ui::Icon::None);
        QVERIFY(c.IsAdding);
        QCOMPARE(c.txtFields[CompanyInformation::bCompanyName]->text(), QStringLiteral("Second Co"));
        c.cmdCancel->click();
        QVERIFY(!c.IsAdding);
        QCOMPARE(db.count("CompanyInformation"), 1);

        c.txtFields[CompanyInformation::bCompanyName]->setText(QStringLiteral("Varnholt Trading Co"));
        env.ui.clear();
        c.cmdAdd->click();
        QCOMPARE(env.ui.messages(), QStringList{"You have existing Company information fields in the database.\r"
                                                "You must delete (or edit) any information before you can add "
                                                "new information!"});
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Set Company information !"));
        QCOMPARE(env.ui.lastMessage().icon, ui::Icon::Critical);
        QVERIFY(!c.IsAdding);
        QCOMPARE(db.count("CompanyInformation"), 1);

        // Delete asks; No keeps the row, Yes deletes it, and Add begins again.
        env.ui.clear();
        env.ui.answer(ui::Answer::No);
        c.cmdDelete->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Delete the Current Record? "));
        QCOMPARE(env.ui.lastMessage().icon, ui::Icon::Exclamation);
        QCOMPARE(db.count("CompanyInformation"), 1);
        env.ui.answer(ui::Answer::Yes);
        c.cmdDelete->click();
        QCOMPARE(db.count("CompanyInformation"), 0);
        c.cmdAdd->click();
        QVERIFY(c.IsAdding);
    }

    // The register's payer block: the set-up's boxes as they stand, saved or
    // not, read at load, on activation and at Add; blank without a row.
    void payerBlockComesFromTheCompanySetup()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmchecks& w = showChecks();
        QCOMPARE(w.txtFields[frmchecks::bPayerName]->text(), QString());
        QVERIFY(Forms::isLoaded("CompanyInformation"));
        QVERIFY(!Forms::find("CompanyInformation")->isVisible());
        Forms::unload("frmchecks");
        Forms::unload("CompanyInformation");

        addCompany(db);
        frmchecks& v = showChecks();
        const QStringList expected = {"Varnholt Trading Co", "210 Harbor Ave", "Tacoma", "WA", "98402"};
        const int payer[] = {frmchecks::bPayerName, frmchecks::bPayerAddress, frmchecks::bPayerCity,
                             frmchecks::bPayerState, frmchecks::bPayerZip};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(v.txtFields[payer[i]]->text(), expected[i]);

        // Register Setup shows the set-up; an unsaved name reaches the next Add.
        v.Command2->click();
        auto* c = qobject_cast<CompanyInformation*>(Forms::find("CompanyInformation"));
        QVERIFY(c && c->isVisible());
        c->txtFields[CompanyInformation::bCompanyName]->setText(QStringLiteral("Varnholt & Sons"));
        v.cmdAdd->click();
        QCOMPARE(v.txtFields[frmchecks::bPayerName]->text(), QStringLiteral("Varnholt & Sons"));
    }

    // The payer block's boxes take at most 50, 35, 25, 2 and 5 characters;
    // what is typed past that is dropped.
    void payerBoxesTakeTheirLengths_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("name: 50") << int(frmchecks::bPayerName) << QString(52, QLatin1Char('N'))
                                  << QString(50, QLatin1Char('N'));
        QTest::newRow("name: 50 taken whole") << int(frmchecks::bPayerName) << QString(50, QLatin1Char('N'))
                                              << QString(50, QLatin1Char('N'));
        QTest::newRow("address: 35") << int(frmchecks::bPayerAddress)
                                     << "1200 Northwest Industrial Parkway, Suite 9"
                                     << "1200 Northwest Industrial Parkway, ";
        QTest::newRow("city: 25") << int(frmchecks::bPayerCity) << "Rancho Santa Margarita Heights"
                                  << "Rancho Santa Margarita He";
        QTest::newRow("state: 2") << int(frmchecks::bPayerState) << "WASH" << "WA";
        QTest::newRow("zip: 5") << int(frmchecks::bPayerZip) << "1234567" << "12345";
    }
    void payerBoxesTakeTheirLengths()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        test::TestEnv env;
        test::TestDb db(env);
        frmchecks& w = showChecks();
        typeInto(w.txtFields[box], typed);
        QCOMPARE(w.txtFields[box]->text(), kept);
    }

    // ------------------------------------------------------------ the amount Save

    void typedAmountIsStoredWithItsWords_data()
    {
        QTest::addColumn<QString>("typed");     // keystrokes into the amount box
        QTest::addColumn<QString>("shown");     // what the box then holds
        QTest::addColumn<qint64>("storedRaw");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("amountShown"); // the check's amount box after Save
        QTest::newRow("display form: $ and , are dropped")
            << "$1,234.50" << "1234.50" << qint64(12345000) << kWords1234_50 << "$1,234.50";
        QTest::newRow("rounded to cents once")
            << "12.999" << "12.999" << qint64(130000) << "Thirteen  and 00/100" << "$13.00";
        QTest::newRow("half a cent up") << "1.005" << "1.005" << qint64(10100) << "One  and 01/100" << "$1.01";
        QTest::newRow("letters, a late minus, a second point dropped")
            << "7x.1-2.5" << "7.125" << qint64(71300) << "Seven  and 13/100" << "$7.13";
    }
    void typedAmountIsStoredWithItsWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qint64, storedRaw);
        QFETCH(QString, words);
        QFETCH(QString, amountShown);
        test::TestEnv env;
        test::TestDb db(env);
        frmchecks& w = showChecks();
        w.cmdAdd->click();
        QVERIFY(w.IsAdding);
        QVERIFY(w.cmdUpdate->isVisible() && !w.Command3->isVisible());
        fillCheck(w);
        typeInto(w.txtFields[frmchecks::bPayto], QStringLiteral("Cascade Coffee Roasters"));
        typeInto(w.TxtNumber, typed);
        QCOMPARE(w.TxtNumber->text(), shown);
        QCOMPARE(w.txtResult->text(), words);
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QVERIFY(!w.IsAdding);
        QCOMPARE(db.count("Echeck"), 1);
        QCOMPARE(storedOf(db, "Amount", 2001).toLongLong(), storedRaw);
        QCOMPARE(storedOf(db, "Dollaramount", 2001).toString(), words);
        QCOMPARE(storedOf(db, "Date", 2001).toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(storedOf(db, "Lastname", 2001).toString(), QStringLiteral("Cascade Coffee Roasters"));
        // The window shows what it stored, the grid too; Save swaps back.
        QCOMPARE(w.memoFields[frmchecks::bWords]->text(), words);
        QCOMPARE(w.txtFields[frmchecks::bAmount]->text(), amountShown);
        QCOMPARE(w.Grddatagrid->model()->rowCount(), 1);
        QCOMPARE(test::shownHeadings(*w.Grddatagrid), (QStringList{"AccountNumber", "ABA", "Check", "Date", "Payto",
                                                                   "Amount", "DollarAmount", "Memo"}));
        QCOMPARE(test::shownRow(*w.Grddatagrid, 0).mid(2, 2), (QStringList{"2001", "12/14/2026"}));
        QVERIFY(!w.cmdUpdate->isVisible() && w.Command3->isVisible());
        QVERIFY(w.cmdAdd->isEnabled() && w.cmdClose->isEnabled() && w.cmdNext->isEnabled());
    }

    // The tests of Save in their order; each stops Save with nothing stored.
    void saveNamesTheFirstMissingField_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("aba");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << "" << "" << "" << "" << frmchecks::kNoDate;
        QTest::newRow("date only") << "12/14/2026" << "" << "" << "10" << frmchecks::kNoCheckNumber;
        QTest::newRow("no ABA") << "12/14/2026" << "2001" << "" << "10" << frmchecks::kNoAba;
        QTest::newRow("no amount") << "12/14/2026" << "2001" << "125000024" << "" << frmchecks::kNoAmount;
        QTest::newRow("zero") << "12/14/2026" << "2001" << "125000024" << "0.00" << frmchecks::kNoAmount;
        QTest::newRow("rounds to zero") << "12/14/2026" << "2001" << "125000024" << "0.004" << frmchecks::kNoAmount;
        QTest::newRow("negative") << "12/14/2026" << "2001" << "125000024" << "-5" << frmchecks::kNoAmount;
        QTest::newRow("too large to store")
            << "12/14/2026" << "2001" << "125000024" << "99999999999999999"
            << "The value \"99999999999999999\" cannot be stored in the field 'Amount'";
        QTest::newRow("far below zero") << "12/14/2026" << "2001" << "125000024" << "-99999999999999999"
                                        << frmchecks::kNoAmount;
        QTest::newRow("date the database cannot read")
            << "13/45/26" << "2001" << "125000024" << "10" << "date";
    }
    void saveNamesTheFirstMissingField()
    {
        QFETCH(QString, date);
        QFETCH(QString, number);
        QFETCH(QString, aba);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        frmchecks& w = showChecks();
        w.cmdAdd->click();
        fillCheck(w, date, number, aba);
        typeInto(w.TxtNumber, amount);
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(message, Qt::CaseInsensitive), qPrintable(env.ui.lastMessage().text));
        QCOMPARE(env.ui.lastMessage().buttons, ui::Buttons::Ok);
        QCOMPARE(db.count("Echeck"), 0);
        QVERIFY(w.IsAdding);
        QVERIFY(w.cmdUpdate->isVisible());
        QCOMPARE(w.txtFields[frmchecks::bDate]->text(), date);
    }

    // While a check is being added the moves and the grid stay usable; Add,
    // Refresh, Delete and Close do not, and the keys do nothing. A move away
    // stores the check as its boxes stand and the window goes on adding.
    void movesStayUsableWhileAdding()
    {
        test::TestEnv env;
        test::TestDb db(env);
        twoChecks(db);
        frmchecks& w = showChecks();
        w.cmdAdd->click();
        typeInto(w.txtFields[frmchecks::bPayto], QStringLiteral("Half typed"));
        for (QPushButton* b : {w.cmdAdd, w.cmdRefresh, w.cmdDelete, w.cmdClose}) {
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            b->click();
        }
        for (QPushButton* b : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast, w.cmdCancel})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(w.Grddatagrid->isEnabled());
        w.setFocus();
        for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_Escape})
            QTest::keyClick(&w, Qt::Key(key));
        QVERIFY(Forms::isLoaded("frmchecks"));
        QCOMPARE(db.count("Echeck"), 2);
        QCOMPARE(w.txtFields[frmchecks::bPayto]->text(), QStringLiteral("Half typed"));

        // A move stores the new check only when it passes Save's checks.
        w.cmdFirst->click();
        QCOMPARE(env.ui.messages(), QStringList{frmchecks::kNoDate});
        QCOMPARE(w.txtFields[frmchecks::bPayto]->text(), QStringLiteral("Half typed"));
        QCOMPARE(db.count("Echeck"), 2);
        env.ui.clear();
        typeInto(w.txtFields[frmchecks::bDate], QStringLiteral("12/1/2004"));
        typeInto(w.txtFields[frmchecks::bCheck], QStringLiteral("1005"));
        typeInto(w.txtFields[frmchecks::bABA], QStringLiteral("125000024"));
        w.cmdFirst->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(w.txtFields[frmchecks::bPayto]->text(), QStringLiteral("Cascade Coffee Roasters"));
        QCOMPARE(db.count("Echeck", "Payto = 'Half typed'"), 1);
        QVERIFY(w.IsAdding);
        QVERIFY(w.cmdUpdate->isVisible() && !w.Command3->isVisible());
        QVERIFY(!w.cmdAdd->isEnabled());
        // The grid moves too.
        QVERIFY(w.Grddatagrid->model()->rowCount() >= 2);
        w.Grddatagrid->setCurrentIndex(w.Grddatagrid->model()->index(1, 0));
        QCOMPARE(w.adoPrimaryRS->currentIndex(), 1);

        // Cancel returns to browse with every button back.
        w.cmdCancel->click();
        QVERIFY(!w.IsAdding);
        QVERIFY(w.cmdNext->isEnabled() && w.Grddatagrid->isEnabled() && w.cmdAdd->isEnabled());
        QVERIFY(!w.cmdUpdate->isVisible() && w.Command3->isVisible());
        QCOMPARE(env.ui.messages(), QStringList{});
    }

    // Cancel reads the checks again: a check stored meanwhile by another
    // program shows, in the register's order, and the window is back on the
    // check it showed before Add, wherever that now stands.
    void cancelReadsTheChecksAgain()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        addCheck(db, "3", 1003, "Harbor Cleaning Co", "$1,234.50", kWords1234_50);
        frmchecks& w = showChecks();
        w.cmdLast->click();
        w.cmdAdd->click();
        typeInto(w.txtFields[frmchecks::bPayto], QStringLiteral("Thrown away"));
        addCheck(db, "2", 1002, "Northwest Tool Supply", "$20.00", "Twenty  and 00/100");
        w.cmdCancel->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(w.Grddatagrid->model()->rowCount(), 3);
        QCOMPARE(test::shownRow(*w.Grddatagrid, 1).mid(0, 3), (QStringList{"2", "125000024", "1002"}));
        QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), QStringLiteral("1003"));
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Record: 3"));
        QCOMPARE(w.txtResult->text(), kWords1234_50);
        QCOMPARE(db.count("Echeck"), 3);
    }

    // The hidden words belong to the check shown: cleared on Add, made from
    // the stored amount on every move. The amount box is emptied by every
    // move but the one to the first check.
    void wordsFollowTheCheckShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        addCheck(db, "2", 1002, "Northwest Tool Supply", "$1,234.50", "words typed elsewhere");
        addCheck(db, "3", 1003, "Harbor Cleaning Co", "", "");
        frmchecks& w = showChecks();
        QCOMPARE(w.txtResult->text(), QStringLiteral("Five  hundred and 00/100"));
        w.TxtNumber->setText(QStringLiteral("77"));
        QCOMPARE(w.txtResult->text(), QStringLiteral("Seventy-Seven  and 00/100"));
        w.cmdNext->click();
        QCOMPARE(w.txtResult->text(), kWords1234_50);
        QCOMPARE(w.TxtNumber->text(), QString());
        w.cmdNext->click();
        QCOMPARE(w.txtResult->text(), QString()); // no amount, no words
        w.TxtNumber->setText(QStringLiteral("5"));
        w.cmdFirst->click();
        QCOMPARE(w.TxtNumber->text(), QStringLiteral("5"));
        QCOMPARE(w.txtResult->text(), QStringLiteral("Five  hundred and 00/100"));
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_End);
        QCOMPARE(w.TxtNumber->text(), QString());
        QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), QStringLiteral("1003"));
        w.cmdAdd->click();
        QCOMPARE(w.txtResult->text(), QString());
        QCOMPARE(w.TxtNumber->text(), QString());
    }

    // The move keys take the amount box as the move buttons do: the moves to
    // the first check keep it, every other move empties it. Ctrl goes to an
    // end only alone: with Shift it moves one check, as without Ctrl.
    void amountBoxFollowsTheMoveKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("check"); // shown after the key, from the second of three
        QTest::addColumn<QString>("amount");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "1001" << "";
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << "1001" << "5";
        QTest::newRow("Ctrl+Shift+Up") << int(Qt::Key_Up) << ctrlShift << "1001" << "";
        QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << ctrl << "1001" << "5";
        QTest::newRow("Ctrl+Shift+Page Up") << int(Qt::Key_PageUp) << ctrlShift << "1001" << "";
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "1001" << "5";
        QTest::newRow("Down") << int(Qt::Key_Down) << none << "1003" << "";
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << "1003" << "";
        QTest::newRow("Ctrl+Shift+Down") << int(Qt::Key_Down) << ctrlShift << "1003" << "";
    }
    void amountBoxFollowsTheMoveKeys()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, check);
        QFETCH(QString, amount);
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        addCheck(db, "2", 1002, "Northwest Tool Supply", "$1,234.50", "");
        addCheck(db, "3", 1003, "Harbor Cleaning Co", "$3.00", "");
        frmchecks& w = showChecks();
        w.cmdNext->click();
        QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), QStringLiteral("1002"));
        w.TxtNumber->setText(QStringLiteral("5"));
        w.setFocus();
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), check);
        QCOMPARE(w.TxtNumber->text(), amount);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The plain Save keeps the boxes of a shown check and leaves its amount.
    void plainSaveLeavesTheAmount()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        frmchecks& w = showChecks();
        w.memoFields[frmchecks::bMemo]->setFocus();
        test::typeLines(w.memoFields[frmchecks::bMemo], QStringLiteral("Beans,\nDecember"));
        w.TxtNumber->setText(QStringLiteral("9"));
        w.Command3->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(storedOf(db, "Memo", 1001).toString(), QStringLiteral("Beans,\r\nDecember"));
        QCOMPARE(storedOf(db, "Amount", 1001).toLongLong(), 5000000);
        QCOMPARE(storedOf(db, "Dollaramount", 1001).toString(), QStringLiteral("Five  hundred and 00/100"));
        w.txtFields[frmchecks::bABA]->clear();
        w.Command3->click();
        QCOMPARE(env.ui.messages(), QStringList{frmchecks::kNoAba});
        QCOMPARE(storedOf(db, "ABA", 1001).toString(), QStringLiteral("125000024"));
    }

    // Delete asks nothing; the next check shows, or the new last one.
    void deleteRemovesAtOnce()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "A", "$1.00", "");
        addCheck(db, "2", 1002, "B", "$2.00", "");
        addCheck(db, "3", 1003, "C", "$3.00", "");
        frmchecks& w = showChecks();
        w.cmdDelete->click();
        QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), QStringLiteral("1002"));
        w.cmdLast->click();
        w.cmdDelete->click();
        QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), QStringLiteral("1002"));
        QCOMPARE(db.count("Echeck"), 1);
        QCOMPARE(env.ui.messages(), QStringList{});
    }

    // The find looks in Lastname, which Save fills with the payee's name: a
    // check saved here is found by its payee, a stored row by its Lastname
    // only. A quote is only a character; a miss names the text and returns.
    void findSearchesTheLastName()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const QStringList columns = {"AccountNumber", "Check", "Lastname", "Payto"};
        db.insert(QStringLiteral("Echeck"), columns, {"1", 1001, "Cascade", "Roasters Inc"});
        db.insert(QStringLiteral("Echeck"), columns, {"2", 1002, "O'Brien", "Tool Supply"});
        frmchecks& w = showChecks();
        w.cmdAdd->click();
        typeInto(w.txtFields[frmchecks::bAccountNumber], QStringLiteral("3"));
        fillCheck(w);
        typeInto(w.txtFields[frmchecks::bPayto], QStringLiteral("Harbor Cleaning Co"));
        typeInto(w.TxtNumber, QStringLiteral("10"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        w.cmdFirst->click();

        const struct {
            QString typed;
            QString found; // the check number shown after; "" for a miss
        } cases[] = {{"'brien", "1002"}, {"harbor", "2001"}, {"Tool", ""}, {"Roasters", ""}};
        for (const auto& c : cases) {
            w.cmdFirst->click();
            env.ui.clear();
            env.ui.answerText(c.typed);
            w.cmdfind->click();
            QCOMPARE(env.ui.callsOf("input").first().text, QStringLiteral("Enter Business or Individuals Name"));
            QCOMPARE(env.ui.messages(), c.found.isEmpty()
                                            ? QStringList{"Could not find the Person by Last Name. " + c.typed}
                                            : QStringList{});
            QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), c.found.isEmpty() ? QStringLiteral("1001") : c.found);
        }
    }

    // ------------------------------------------------------------ from the bills

    void payByCheckStartsACheckForTheBalance()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Supplier", {"SupplierID", "Name", "Address", "City", "State", "Zip", "Phone", "Due", "AmountDue",
                               "Paid", "Balance"},
                  {4, "Harbor Cleaning Co", "77 Pier St", "Seattle", "WA", "98101", "555", "12/31/2026", "$150.00",
                   "$24.60", "$125.40"});
        addCompany(db);
        auto& bills = Forms::show<Frmpayables>();
        bills.Command5->click();
        test::settle();
        auto* w = qobject_cast<frmchecks*>(Forms::find("frmchecks"));
        QVERIFY(w && w->isVisible());
        QVERIFY(w->IsAdding);
        QCOMPARE(w->TxtNumber->text(), QStringLiteral("$125.40"));
        QCOMPARE(w->txtResult->text(), QStringLiteral("One  hundred twenty-Five  and 40/100"));
        QCOMPARE(w->txtFields[frmchecks::bPayto]->text(), QStringLiteral("Harbor Cleaning Co"));
        QCOMPARE(w->txtFields[frmchecks::bAccountNumber]->text(), QStringLiteral("4"));
        QCOMPARE(w->txtFields[frmchecks::bPayerName]->text(), QStringLiteral("Varnholt Trading Co"));
        QVERIFY(w->cmdUpdate->isVisible() && !w->Command3->isVisible());
        for (QPushButton* b : {w->cmdAdd, w->cmdRefresh, w->cmdDelete, w->cmdClose})
            QVERIFY(!b->isEnabled());
        fillCheck(*w);
        w->cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(storedOf(db, "Amount", 2001).toLongLong(), 1254000);
        QCOMPARE(storedOf(db, "AccountNumber", 2001).toString(), QStringLiteral("4"));
        // Writing a check records no payment on the bill.
        QCOMPARE(db.scalar("SELECT Balance FROM Supplier").toLongLong(), 1254000);

        // The register button shows the register with the plain Save alone.
        bills.Command4->click();
        QVERIFY(!w->cmdUpdate->isVisible() && w->Command3->isVisible());
    }

    // "Check Register" while the check started by "Check" is still being
    // added: the check keeps its Save (and Cancel) and is stored by it.
    void aCheckBeingAddedKeepsItsSaveWhenTheRegisterIsShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Supplier", {"SupplierID", "Name", "AmountDue", "Balance"}, {4, "Harbor Cleaning Co", "$150.00", "$150.00"});
        addCompany(db);
        auto& bills = Forms::show<Frmpayables>();
        bills.Command5->click();
        bills.Command4->click();
        test::settle();
        auto* w = qobject_cast<frmchecks*>(Forms::find("frmchecks"));
        QVERIFY(w && w->IsAdding);
        QVERIFY(w->cmdUpdate->isVisible());
        QVERIFY(w->cmdCancel->isVisible());
        fillCheck(*w);
        w->cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QVERIFY(!w->IsAdding);
        QCOMPARE(storedOf(db, "Amount", 2001).toLongLong(), 1500000);
        // Shown again once the check is stored: the register's plain Save alone.
        bills.Command4->click();
        QVERIFY(!w->cmdUpdate->isVisible() && w->Command3->isVisible());
    }

    // The check picture takes the bill's boxes as they stand, whatever they
    // hold: no bill, a paid or overpaid one, a new one not yet saved. The
    // register starts its check all the same; its own Save judges the amount.
    void payByCheckTakesTheBoxesAsTheyStand_data()
    {
        QTest::addColumn<QString>("bill"); // "none": no bill at all; "adding": a new bill typed, not saved
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("account");
        QTest::newRow("no bill") << "none" << "" << "" << "";
        QTest::newRow("paid") << "$0.00" << "$0.00" << "Harbor Cleaning Co" << "4";
        QTest::newRow("overpaid") << "-$12.00" << "-$12.00" << "Harbor Cleaning Co" << "4";
        QTest::newRow("new bill, unsaved") << "adding" << "" << "Able Office Supply" << "";
    }
    void payByCheckTakesTheBoxesAsTheyStand()
    {
        QFETCH(QString, bill);
        QFETCH(QString, amount);
        QFETCH(QString, payee);
        QFETCH(QString, account);
        test::TestEnv env;
        test::TestDb db(env);
        if (bill != "none")
            db.insert("Supplier", {"SupplierID", "Name", "AmountDue", "Balance"},
                      {4, "Harbor Cleaning Co", "$150.00", bill == "adding" ? "$150.00" : bill});
        auto& bills = Forms::show<Frmpayables>();
        if (bill == "adding") {
            bills.cmdAdd->click();
            typeInto(bills.Txtfields[Frmpayables::bName], QStringLiteral("Able Office Supply"));
        }
        bills.Command5->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{});
        auto* w = qobject_cast<frmchecks*>(Forms::find("frmchecks"));
        QVERIFY(w && w->isVisible());
        QVERIFY(w->IsAdding);
        QVERIFY(w->cmdUpdate->isVisible() && !w->Command3->isVisible());
        for (QPushButton* b : {w->cmdAdd, w->cmdRefresh, w->cmdDelete, w->cmdClose})
            QVERIFY(!b->isEnabled());
        QCOMPARE(w->TxtNumber->text(), amount);
        QCOMPARE(w->txtFields[frmchecks::bPayto]->text(), payee);
        QCOMPARE(w->txtFields[frmchecks::bAccountNumber]->text(), account);
        // Nothing to pay: the register's Save refuses the check.
        fillCheck(*w);
        w->cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{frmchecks::kNoAmount});
        QCOMPARE(db.count("Echeck"), 0);
        QVERIFY(w->IsAdding);
        // The bill is left as it was: a new one is still being typed.
        QCOMPARE(bills.IsAdding, bill == "adding");
        QCOMPARE(db.count("Supplier"), bill == "none" ? 0 : 1);
    }

    // The ledger knows a check by its number: a check posted under 2001 would
    // leave a second check 2001 that can never be posted. Both Saves refuse
    // a number another check has, saying so; nothing is stored and the typed
    // check stays to be corrected.
    void aCheckNumberIsUsedOnce_data()
    {
        QTest::addColumn<bool>("newCheck"); // a new check (amount Save), else a stored one changed (plain Save)
        QTest::newRow("new check") << true;
        QTest::newRow("stored check given the number") << false;
    }
    void aCheckNumberIsUsedOnce()
    {
        QFETCH(bool, newCheck);
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        frmchecks& w = showChecks();
        startCheck(w, QStringLiteral("2001"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        w.Command6->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 2001"), 1);
        Forms::unload("frmpostchecks");

        const QString refusal = QStringLiteral("Check number 2001 is already in the register. Each check needs a "
                                               "number of its own: enter another Check number.");
        if (newCheck) {
            startCheck(w, QStringLiteral("2001"));
            w.cmdUpdate->click();
            QVERIFY(w.IsAdding);
        } else {
            w.cmdFirst->click();
            QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), QStringLiteral("1001"));
            typeInto(w.txtFields[frmchecks::bCheck], QStringLiteral("2001"));
            w.Command3->click();
        }
        QCOMPARE(env.ui.messages(), QStringList{refusal});
        QCOMPARE(w.txtFields[frmchecks::bCheck]->text(), QStringLiteral("2001"));
        QCOMPARE(db.count("Echeck"), 2);
        QCOMPARE(db.count("Echeck", "\"Check\" = 2001"), 1);
        QCOMPARE(db.count("Echeck", "\"Check\" = 1001"), 1);
    }

    // A file of an earlier build may hold two checks with one number: each of
    // them can still be changed in its other boxes, and typing its own number
    // again is no change; only a number changed to one in use is refused.
    void olderChecksSharingANumberCanStillBeChanged()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 100, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        addCheck(db, "2", 100, "Northwest Tool Supply", "$1,234.50", kWords1234_50);
        addCheck(db, "3", 101, "Bay Printing", "$10.00", "Ten and 00/100");
        frmchecks& w = showChecks();
        for (const char* account : {"1", "2"}) {
            QCOMPARE(w.txtFields[frmchecks::bAccountNumber]->text(), QString::fromLatin1(account));
            w.memoFields[frmchecks::bMemo]->setFocus();
            QTest::keyClick(w.memoFields[frmchecks::bMemo], Qt::Key_A, Qt::ControlModifier);
            test::typeLines(w.memoFields[frmchecks::bMemo], QStringLiteral("Paid in full"));
            typeInto(w.txtFields[frmchecks::bCheck], QStringLiteral("100"));
            w.Command3->click();
            QCOMPARE(env.ui.messages(), QStringList{});
            w.cmdNext->click();
        }
        QCOMPARE(db.count("Echeck", "Memo = 'Paid in full' AND \"Check\" = 100"), 2);
        // The third check may not take the shared number.
        typeInto(w.txtFields[frmchecks::bCheck], QStringLiteral("100"));
        w.Command3->click();
        QCOMPARE(env.ui.messages(), QStringList{"Check number 100 is already in the register. Each check needs a "
                                                "number of its own: enter another Check number."});
        QCOMPARE(db.count("Echeck", "\"Check\" = 101"), 1);
    }

    // Two programs save a new check with the same number at the same moment:
    // the check and the insert are one write, so the second waits for the
    // first and is refused with the register's message, still adding its
    // check; the number is stored once.
    void checkNumberIsUsedOnceByTwoPrograms()
    {
        test::TestEnv env;
        test::TestDb db(env);
        twoChecks(db);
        frmchecks& w = showChecks();
        startCheck(w, QStringLiteral("1003"));
        // The other program has stored its check 1003 but not yet committed it.
        test::OtherWriter other(db.path(),
                                {"INSERT INTO Echeck (AccountNumber, \"Check\", Payto, Amount) "
                                 "VALUES ('4', 1003, 'Bay Printing', 120000)"},
                                300);
        QVERIFY2(other.holding(), qPrintable(other.error()));
        w.cmdUpdate->click();
        QVERIFY2(other.finish(), qPrintable(other.error()));
        QCOMPARE(env.ui.messages(), QStringList{"Check number 1003 is already in the register. Each check needs a "
                                                "number of its own: enter another Check number."});
        QVERIFY(w.IsAdding);
        QCOMPARE(db.count("Echeck", "\"Check\" = 1003"), 1);
        QCOMPARE(storedOf(db, "Payto", 1003).toString(), QStringLiteral("Bay Printing"));
        // Another number stores the check typed.
        env.ui.clear();
        typeInto(w.txtFields[frmchecks::bCheck], QStringLiteral("1004"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(storedOf(db, "Payto", 1004).toString(), QStringLiteral("Harbor Cleaning Co"));
        QCOMPARE(db.count("Echeck"), 4);
    }

    // ------------------------------------------------------------ posting

    // Post takes the check shown by its own row, not the first check with its
    // number: with a $0.01 check 2001 on file, the other check 2001 posts its own $55.55, date and memo. A
    // memo longer than the ledger's description posts cut to fit; the check
    // keeps it whole.
    void postTakesTheCheckShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 2001, "Penny Co", "$0.01", "Zero dollars and 01/100", QStringLiteral("12/1/2026"));
        const QString memo = QString(254, QLatin1Char('m')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "the rest";
        db.insert(QStringLiteral("Echeck"), kCheckColumns,
                  {"2", "125000024", "12/14/2026", 2001, "Big Co", "$55.55", "Fifty-Five  and 55/100", memo});
        frmchecks& w = showChecks();
        w.cmdNext->click();
        QCOMPARE(w.txtFields[frmchecks::bPayto]->text(), QStringLiteral("Big Co"));
        w.Command6->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{});
        QVERIFY(Forms::isLoaded("frmpostchecks"));
        QCOMPARE(db.count("BusinessLedger"), 1);
        QCOMPARE(db.scalar("SELECT TransactionAmountNeg FROM BusinessLedger").toLongLong(), 555500);
        QCOMPARE(db.scalar("SELECT TransactionDate FROM BusinessLedger").toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(db.scalar("SELECT PaymentID FROM BusinessLedger").toLongLong(), 2001);
        // 254 letters and the emoji: 255 characters, the emoji whole.
        QCOMPARE(db.scalar("SELECT TransactionDescription FROM BusinessLedger").toString(), memo.left(256));
        QCOMPARE(db.scalar("SELECT Memo FROM Echeck WHERE Payto = 'Big Co'").toString(), memo);
    }

    // Post refuses a check shown with changes not saved, as the other
    // windows that post do: typed boxes of the check. The amount entry box
    // is not the check's (only the amount Save of a check being added stores
    // it), so whatever it holds Post takes the check as stored. Nothing is
    // posted when refused.
    void postRefusesUnsavedEdits_data()
    {
        QTest::addColumn<QString>("box"); // payto, memo, amount
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("posted");
        QTest::newRow("payee typed") << "payto" << "Someone Else" << false;
        QTest::newRow("memo typed") << "memo" << "another memo" << false;
        QTest::newRow("payee typed back as stored") << "payto" << "Cascade Coffee Roasters" << true;
        QTest::newRow("another amount in the entry box") << "amount" << "55.55" << true;
        QTest::newRow("amount typed as stored") << "amount" << "500" << true;
        QTest::newRow("nothing typed") << "" << "" << true;
    }
    void postRefusesUnsavedEdits()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, posted);
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        frmchecks& w = showChecks();
        if (box == "payto")
            typeInto(w.txtFields[frmchecks::bPayto], typed);
        if (box == "memo") {
            w.memoFields[frmchecks::bMemo]->setFocus();
            test::typeLines(w.memoFields[frmchecks::bMemo], typed);
        }
        if (box == "amount")
            typeInto(w.TxtNumber, typed);
        w.Command6->click();
        test::settle();
        QCOMPARE(env.ui.messages(), posted ? QStringList{} : QStringList{ledger::PostingForm::kSaveFirst});
        QCOMPARE(Forms::isLoaded("frmpostchecks"), posted);
        QCOMPARE(db.count("BusinessLedger"), posted ? 1 : 0);
        if (posted)
            QCOMPARE(db.scalar("SELECT TransactionAmountNeg FROM BusinessLedger").toLongLong(), 5000000);
        QCOMPARE(storedOf(db, "Payto", 1001).toString(), QStringLiteral("Cascade Coffee Roasters"));
    }

    // A check added and saved keeps its amount in the entry box; shown again
    // after a move, a click in the grid, Refresh, Cancel or a find, or saved
    // again with the plain Save, it holds no change, and Post posts the check
    // shown.
    void aSavedCheckPostsAfterAMove_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("First") << "First";
        QTest::newRow("a click in the grid") << "grid";
        QTest::newRow("Refresh") << "Refresh";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Find") << "Find";
        QTest::newRow("the plain Save, nothing typed") << "plain";
        QTest::newRow("the plain Save of a typed memo") << "memo";
    }
    void aSavedCheckPostsAfterAMove()
    {
        QFETCH(QString, then);
        const bool byGrid = then == "grid";
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, "1", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100");
        frmchecks& w = showChecks();
        startCheck(w, QStringLiteral("2001"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(w.TxtNumber->text(), QStringLiteral("55.55"));
        QCOMPARE(storedOf(db, "Amount", 2001).toLongLong(), 555500);
        if (byGrid) {
            QTableView* grid = w.Grddatagrid;
            const int row = test::shownRow(*grid, 0).contains(QStringLiteral("1001")) ? 0 : 1;
            QVERIFY(test::shownRow(*grid, row).contains(QStringLiteral("1001")));
            int column = 0;
            while (grid->isColumnHidden(column))
                ++column;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row, column)).center());
        } else if (then == "First") {
            w.cmdFirst->click();
        } else if (then == "Refresh") {
            w.cmdRefresh->click();
        } else if (then == "Cancel") {
            w.cmdCancel->click();
        } else if (then == "Find") {
            env.ui.answerText(QStringLiteral("Harbor"));
            w.cmdfind->click();
        } else if (then == "plain") {
            w.Command3->click();
        } else {
            w.memoFields[frmchecks::bMemo]->setFocus();
            test::typeLines(w.memoFields[frmchecks::bMemo], QStringLiteral("paid in full"));
            QVERIFY(w.holdsUnsavedChanges());
            w.Command3->click();
            QCOMPARE(storedOf(db, "Memo", 2001).toString(), QStringLiteral("paid in full"));
        }
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{});
        const QString shown = w.txtFields[frmchecks::bCheck]->text();
        if (then == "First" || byGrid)
            QCOMPARE(shown, QStringLiteral("1001"));
        if (then == "Find")
            QCOMPARE(shown, QStringLiteral("2001"));
        QVERIFY(!w.holdsUnsavedChanges());
        w.Command6->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{});
        QVERIFY(Forms::isLoaded("frmpostchecks"));
        QCOMPARE(db.count("BusinessLedger"), 1);
        QCOMPARE(db.scalar("SELECT PaymentID FROM BusinessLedger").toString(), shown);
        QCOMPARE(db.scalar("SELECT TransactionAmountNeg FROM BusinessLedger").toLongLong(),
                 shown == "1001" ? 5000000 : 555500);
    }

    // The ledger keeps one entry per kind and number: a posted check's number
    // may also number an entry typed in the ledger under another account
    // type, but the same check is not posted twice, nor typed in again as a
    // check.
    void aPostedChecksNumberIsTheChecksOnce()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmchecks& w = postOneCheck(db);
        QCOMPARE(env.ui.messages(), QStringList{});
        Forms::unload("frmpostchecks");

        ledger::BusinessLedger& ledgerWindow = Forms::show<ledger::BusinessLedger>();
        test::settle();
        using L = ledger::BusinessLedger;
        const std::pair<const char*, bool> entries[] = {{"Rent", true}, {"Checks", false}};
        for (const auto& [type, stored] : entries) {
            env.ui.clear();
            ledgerWindow.cmdAdd->click();
            typeInto(ledgerWindow.txtFields[L::bPaymentId], QStringLiteral("1001"));
            typeInto(ledgerWindow.txtFields[L::bAccountType], QLatin1String(type));
            typeInto(ledgerWindow.txtFields[L::bDebit], QStringLiteral("12"));
            typeInto(ledgerWindow.txtFields[L::bDate], QStringLiteral("12/20/2026"));
            ledgerWindow.cmdUpdate->click();
            QCOMPARE(env.ui.messages().size(), stored ? 0 : 1);
            QCOMPARE(ledgerWindow.IsAdding, !stored);
            if (!stored)
                ledgerWindow.cmdCancel->click();
        }
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 1001"), 2);
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 1001 AND AccountType = 'Checks'"), 1);
        Forms::unload("BusinessLedger");

        env.ui.clear();
        Forms::show<frmchecks>();
        w.Command6->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{kPostedTwice});
        QVERIFY(!Forms::isLoaded("frmpostchecks"));
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 1001"), 2);
    }

    // Every path that stores a check keeps the check's rules: its date, its
    // number and its ABA number, each refused with Save's message when
    // empty, once, with nothing stored and what was typed kept; another
    // program's write of the register alike.
    void everyPathKeepsTheChecksRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        for (const char* path :
             {"the amount Save", "a move while adding", "the plain Save", "a move", "another writer"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, no date").arg(path))) << path << "Date" << frmchecks::kNoDate;
            QTest::newRow(qPrintable(QStringLiteral("%1, no number").arg(path)))
                << path << "Check" << frmchecks::kNoCheckNumber;
            QTest::newRow(qPrintable(QStringLiteral("%1, no ABA").arg(path))) << path << "ABA" << frmchecks::kNoAba;
        }
    }
    void everyPathKeepsTheChecksRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, column);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        twoChecks(db);
        const QVariant before = storedOf(db, column, 1001);
        if (path == "another writer") {
            data::Recordset rs;
            QVERIFY(rs.open(db.connection(), QStringLiteral("select * from Echeck where \"Check\" = 1001")));
            QVERIFY(rs.setValue(column, QString()));
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError(), message);
            QCOMPARE(storedOf(db, column, 1001), before);
            return;
        }
        const QHash<QString, int> boxes = {
            {"Date", frmchecks::bDate}, {"Check", frmchecks::bCheck}, {"ABA", frmchecks::bABA}};
        frmchecks& w = showChecks();
        const bool adding = path == "the amount Save" || path == "a move while adding";
        if (adding)
            startCheck(w, QStringLiteral("2001"));
        QLineEdit* box = w.txtFields[boxes.value(column)];
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        if (path == "the amount Save")
            w.cmdUpdate->click();
        else if (path == "the plain Save")
            w.Command3->click();
        else
            w.cmdNext->click();
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(db.count("Echeck"), 2);
        QCOMPARE(storedOf(db, column, 1001), before);
        QCOMPARE(w.IsAdding, adding);
        QCOMPARE(box->text(), QString());
        QCOMPARE(w.txtFields[frmchecks::bPayto]->text(),
                 adding ? QStringLiteral("Harbor Cleaning Co") : QStringLiteral("Cascade Coffee Roasters"));
    }

    void postStoresOneDebitRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        frmchecks& w = postOneCheck(db);
        QVERIFY(Forms::isLoaded("frmpostchecks"));
        QCOMPARE(db.count("BusinessLedger"), 1);
        QCOMPARE(db.scalar("SELECT TransactionAmountNeg FROM BusinessLedger").toLongLong(), 5000000);
        QCOMPARE(db.scalar("SELECT PaymentID FROM BusinessLedger").toLongLong(), 1001);
        QCOMPARE(db.scalar("SELECT AccountType FROM BusinessLedger").toString(), QStringLiteral("Checks"));
        QVERIFY(db.scalar("SELECT TransactionAmount FROM BusinessLedger").isNull());
        Forms::unload("frmpostchecks");

        // Posted again, the same check is refused: the ledger keeps one entry.
        w.Command6->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{kPostedTwice});
        QVERIFY(!Forms::isLoaded("frmpostchecks"));
        QCOMPARE(db.count("BusinessLedger"), 1);
        env.ui.clear();

        // Without a date nothing is posted.
        w.txtFields[frmchecks::bDate]->clear();
        w.Command6->click();
        QCOMPARE(env.ui.messages(), QStringList{frmchecks::kPostWithoutDate});
        QVERIFY(!Forms::isLoaded("frmpostchecks"));
        QCOMPARE(db.count("BusinessLedger"), 1);
    }
};

QTEST_MAIN(TestChecks)
#include "tst_checks.moc"
