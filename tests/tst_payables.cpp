// Payables: the balance of a bill, the bills window with its checks, finds
// and hand-overs, the payee address book, the supplier picker, the payables
// grid view and the payables report with its prompt.
#include "common/data/Recordset.h"
#include "common/text/Text.h"
#include "payables/Addressbook.h"
#include "payables/Frmpayables.h"
#include "payables/PayablesDatabase.h"
#include "payables/SuppliersAddress.h"
#include "payables/frmfindpayablesreport.h"
#include "support/Previews.h"
#include "support/ReportText.h"
#include "support/ScriptedUi.h"
#include "support/ShownGrid.h"
#include "payables/rules/BillBalance.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QtTest>

using namespace vh;
using payables::Addressbook;
using payables::Frmpayables;
using payables::PayablesDatabase;
using payables::SuppliersAddress;
using ui::Answer;

namespace {

const QStringList kBillColumns = {"Name", "Address", "City", "State", "Zip", "Phone", "Due", "AmountDue", "Paid",
                                  "Balance", "InvoiceNumber"};

qint64 addBill(test::TestDb& db, const QString& name, const QString& invoice = QStringLiteral("INV-1"),
               const QString& amount = QStringLiteral("$100.00"), const QString& due = QStringLiteral("1/15/2004"))
{
    return db.insert(QStringLiteral("Supplier"), kBillColumns,
                     {name, "1 Main St", "Salem", "OR", "97301", "555-0100", due, amount, "$0.00", amount, invoice});
}

Frmpayables& showPayables()
{
    Frmpayables& w = Forms::show<Frmpayables>();
    QApplication::setActiveWindow(&w);
    test::settle();
    return w;
}

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Types over what a box holds, as a person does: all of it selected and
// deleted, then the text typed (nothing, to leave the box empty).
void typeOver(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Types over a cell of a data grid as a person does: the cell clicked and
// opened, its text replaced, Enter.
void typeOverCell(bind::DataGrid* grid, int row, const QString& column, const QString& text)
{
    const QModelIndex cell = grid->cellIndex(row, column);
    grid->setFocus();
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    typeOver(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// The nine required boxes with what a person fills in, in the order Save tests them.
struct Filled {
    int box;
    const char* text;
    const char* message;
};
const Filled kRequired[] = {
    {Frmpayables::bName, "Able Office Supply", " You must enter the Name of the Payee."},
    {Frmpayables::bAddress, "4 Elm St", " You must enter the Address of the Payee."},
    {Frmpayables::bCity, "Salem", " You must enter the City of the Payee."},
    {Frmpayables::bState, "OR", " You must enter the State of the Payee."},
    {Frmpayables::bZip, "97301", " You must enter the Zip of the Payee."},
    {Frmpayables::bPhone, "555-0101", " You must enter the Phone # of the Payee."},
    {Frmpayables::bDue, "2/1/2004", " You must enter the Due Date for the Payee."},
    {Frmpayables::bAmountDue, "500.00", " You must enter the Amount Invoiced by Payee to you."},
    {Frmpayables::bPaid, "100.00", " You must enter the Amount you have already paid if any. Enter 0 Zero $ if none."},
};

// A new bill with every required box filled (name replaced when given).
void fillNewBill(Frmpayables& w, const QString& name = {})
{
    w.cmdAdd->click();
    QVERIFY(w.IsAdding);
    for (const Filled& f : kRequired)
        typeInto(w.Txtfields[f.box], QString::fromLatin1(f.text));
    if (!name.isEmpty())
        w.Txtfields[Frmpayables::bName]->setText(name);
}

QVariant storedOf(test::TestDb& db, const QString& column, const QString& name)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM Supplier WHERE Name = ?").arg(column), {name});
}

} // namespace

class TestPayables : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { test::TestEnv::unloadAll(); }

    // ------------------------------------------------------------ the balance

    void balanceOfABill_data()
    {
        QTest::addColumn<QStringList>("amounts"); // amount, paid, 30, 60, 90
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty later payments count as 0")
            << QStringList{"500.00", "100.00", "50.00", "", ""} << qint64(3500000) << "350";
        QTest::newRow("display format accepted")
            << QStringList{"$1,234.50", "$0.00", "$34.25", "$0.05", "$100"} << qint64(11002000) << "1100.2";
        QTest::newRow("overpaid is negative")
            << QStringList{"100", "80", "30", "", ""} << qint64(-100000) << "-10";
        QTest::newRow("four decimals kept exactly")
            << QStringList{"0.3", "0.1", "0.0001", "0.1", "0.0999"} << qint64(0) << "0";
        QTest::newRow("fractions of a cent") << QStringList{"10.1234", "", "", "", ""} << qint64(101234) << "10.1234";
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << qint64(0) << "0";
    }
    void balanceOfABill()
    {
        QFETCH(QStringList, amounts);
        QFETCH(qint64, raw);
        QFETCH(QString, plain);
        Currency read[5];
        for (int i = 0; i < 5; ++i)
            read[i] = amounts[i].isEmpty() ? Currency() : text::parseCurrency(amounts[i]).value();
        const auto b = payables::billBalance({read[0], read[1], read[2], read[3], read[4]});
        QVERIFY(b);
        QCOMPARE(b->raw(), raw);
        QCOMPARE(text::plainAmount(*b), plain);
    }

    // ------------------------------------------------------------ Save

    void requiredBoxesAreTestedInOrder()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Frmpayables& w = showPayables();
        w.cmdAdd->click();
        // Each Save names the first empty box; filling it moves on to the next.
        for (const Filled& f : kRequired) {
            env.ui.clear();
            w.cmdUpdate->click();
            QCOMPARE(env.ui.messages(), QStringList{QString::fromLatin1(f.message)});
            QCOMPARE(env.ui.lastMessage().buttons, ui::Buttons::Ok);
            QVERIFY(w.IsAdding);
            QCOMPARE(db.count("Supplier"), 0);
            w.Txtfields[f.box]->setText(QString::fromLatin1(f.text));
        }
        // A blank counts as filled.
        w.Txtfields[Frmpayables::bName]->setText(QStringLiteral(" "));
        env.ui.clear();
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(db.count("Supplier"), 1);
        QVERIFY(!w.IsAdding);
    }

    // After a new bill is saved the bills are read again in name order and
    // the window shows the last of them: the new bill when its payee sorts
    // last, else the bill that does.
    void saveStoresTheBalanceAndShowsTheLastBill_data()
    {
        QTest::addColumn<QString>("stored");  // the bill already there
        QTest::addColumn<QString>("added");   // the new bill's payee
        QTest::addColumn<QString>("shown");   // the payee shown after Save
        QTest::addColumn<QString>("balance"); // and the balance shown
        QTest::newRow("new payee sorts first") << "Zenith Paper" << "Able Office Supply" << "Zenith Paper" << "$100.00";
        QTest::newRow("new payee sorts last") << "Able Office Supply" << "Zenith Paper" << "Zenith Paper" << "$350.00";
    }
    void saveStoresTheBalanceAndShowsTheLastBill()
    {
        QFETCH(QString, stored);
        QFETCH(QString, added);
        QFETCH(QString, shown);
        QFETCH(QString, balance);
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, stored);
        Frmpayables& w = showPayables();
        fillNewBill(w, added);
        typeInto(w.Txtfields[Frmpayables::bPaid1], QStringLiteral("50.00"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QVERIFY(!w.IsAdding);
        QCOMPARE(storedOf(db, "Balance", added).toLongLong(), 3500000);
        QCOMPARE(storedOf(db, "SupplierID", added).toLongLong(), 0);
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), shown);
        QCOMPARE(w.Txtfields[Frmpayables::bBusinessID]->text(), storedOf(db, "BusinessID", shown).toString());
        QCOMPARE(w.Txtfields[Frmpayables::bBalance]->text(), balance);
        QCOMPARE(w.adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(w.grdDataGrid->model()->rowCount(), 2);
        QCOMPARE(w.grdDataGrid->currentIndex().row(), 1);
    }

    // A payment typed over the shown "$0.00" is the amount typed, not one
    // made of the old text's digits.
    void paymentTypedOverTheShownAmount()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Zenith Paper"));
        Frmpayables& w = showPayables();
        QCOMPARE(w.Txtfields[Frmpayables::bPaid]->text(), QStringLiteral("$0.00"));
        w.cmdEdit->click();
        typeInto(w.Txtfields[Frmpayables::bPaid], QStringLiteral(".01"));
        QCOMPARE(w.Txtfields[Frmpayables::bPaid]->text(), QStringLiteral(".01"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(storedOf(db, "Paid", "Zenith Paper").toLongLong(), 100);
        QCOMPARE(storedOf(db, "Balance", "Zenith Paper").toLongLong(), 999900);
    }

    // A payment pasted past the number filter that is no amount: Save stops
    // with its one failure message and stores nothing; corrected, the bill is
    // stored with its balance.
    void aPaymentThatIsNoAmountStopsSaveAndNothingIsStored()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Frmpayables& w = showPayables();
        fillNewBill(w);
        w.Txtfields[Frmpayables::bPaid2]->setText(QStringLiteral("1.2.3"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{"You have not entered any information. Click cancel."});
        QCOMPARE(db.count("Supplier"), 0);
        QVERIFY(w.IsAdding);
        w.Txtfields[Frmpayables::bPaid2]->setText(QStringLiteral("$100.25"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(storedOf(db, "Paid2", "Able Office Supply").toLongLong(), 1002500);
        QCOMPARE(storedOf(db, "Balance", "Able Office Supply").toLongLong(), 2997500); // 500.00 − 100.00 − 100.25
    }

    void overpaidBillStoresANegativeBalance()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Frmpayables& w = showPayables();
        fillNewBill(w);
        typeInto(w.Txtfields[Frmpayables::bPaid2], QStringLiteral("450.25"));
        w.cmdUpdate->click();
        QCOMPARE(storedOf(db, "Balance", "Able Office Supply").toLongLong(), -502500);
        QCOMPARE(w.Txtfields[Frmpayables::bBalance]->text(), QStringLiteral("-$50.25"));
    }

    // A bill invoiced at the top of money's range with a payment of −1: the
    // balance is beyond the range, Save stops in edit mode and stores nothing.
    void aBalanceBeyondMoneysRangeIsRefused()
    {
        test::TestEnv env;
        test::TestDb db(env);
        QString bad;
        const Currency top = Currency::fromUnits(922337203685477);
        QVERIFY(!payables::billBalance({top, Currency::fromUnits(-1), {}, {}, {}}, &bad));
        QCOMPARE(bad, QStringLiteral("Balance"));
        QCOMPARE(payables::billBalance({top, Currency::fromUnits(1), {}, {}, {}})->raw(), 9223372036854760000);
        Frmpayables& w = showPayables();
        fillNewBill(w);
        typeInto(w.Txtfields[Frmpayables::bAmountDue], QStringLiteral("922337203685477"));
        w.Txtfields[Frmpayables::bPaid]->clear(); // the minus is taken only in an empty box
        typeInto(w.Txtfields[Frmpayables::bPaid], QStringLiteral("-1"));
        QCOMPARE(w.Txtfields[Frmpayables::bPaid]->text(), QStringLiteral("-1"));
        env.ui.clear();
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{"You have not entered any information. Click cancel."});
        QCOMPARE(db.count("Supplier"), 0);
        QVERIFY(w.IsAdding);
    }

    void editedPaymentThenCancelKeepsTheStoredBalance()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Zenith Paper"));
        Frmpayables& w = showPayables();
        w.cmdEdit->click();
        typeInto(w.Txtfields[Frmpayables::bPaid], QStringLiteral("90"));
        w.cmdCancel->click();
        QVERIFY(!w.IsEditing);
        QCOMPARE(storedOf(db, "Balance", "Zenith Paper").toLongLong(), 1000000);
        QCOMPARE(storedOf(db, "Paid", "Zenith Paper").toLongLong(), 0);
        QCOMPARE(w.Txtfields[Frmpayables::bPaid]->text(), QStringLiteral("$0.00"));
    }

    // A refused write is said with the one failure message of a bill's Save,
    // never as saved; the bill stays in edit mode with what was typed.
    void refusedSaveStopsInEditMode()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Frmpayables& w = showPayables();
        fillNewBill(w);
        w.Txtfields[Frmpayables::bDue]->setText(QStringLiteral("next week"));
        w.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{"You have not entered any information. Click cancel."});
        QCOMPARE(env.ui.lastMessage().buttons, ui::Buttons::Ok);
        QVERIFY(w.IsAdding);
        QCOMPARE(db.count("Supplier"), 0);
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Able Office Supply"));
        // Corrected, the same bill saves.
        w.Txtfields[Frmpayables::bDue]->setText(QStringLiteral("2/1/2004"));
        w.cmdUpdate->click();
        QCOMPARE(db.count("Supplier"), 1);
        QVERIFY(!w.IsAdding);
    }

    // ------------------------------------------------------------ Delete

    void deleteAsksAndCancelKeepsTheBill()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Able"));
        addBill(db, QStringLiteral("Zenith"));
        Frmpayables& w = showPayables();
        env.ui.answer(Answer::Cancel);
        w.cmdDelete->click();
        const test::UiCall ask = env.ui.lastMessage();
        QCOMPARE(ask.text, QStringLiteral("Do you really want to delete this record?"));
        QCOMPARE(ask.title, QStringLiteral("Delete Record"));
        QCOMPARE(ask.buttons, ui::Buttons::OkCancel);
        QCOMPARE(ask.icon, ui::Icon::Question);
        QCOMPARE(db.count("Supplier"), 2);
        env.ui.answer(Answer::Ok);
        w.cmdDelete->click();
        QCOMPARE(db.count("Supplier"), 1);
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Zenith"));
        QCOMPARE(w.grdDataGrid->model()->rowCount(), 1);
        env.ui.answer(Answer::Ok);
        w.cmdDelete->click();
        QCOMPARE(db.count("Supplier"), 0);
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QString());
    }

    // ------------------------------------------------------------ finds

    void findsByInvoiceAndByRecordNumber()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Able"), QStringLiteral("A-100"));
        addBill(db, QStringLiteral("Baker"), QStringLiteral("B-200"));
        addBill(db, QStringLiteral("Cole"), QStringLiteral("C-300"));
        Frmpayables& w = showPayables();
        env.ui.answerText(QStringLiteral("b-2"));
        w.Command2->click();
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Baker"));
        QCOMPARE(env.ui.callsOf("input").last().text, QStringLiteral("Enter an Invoice Number "));
        env.ui.answerText(QStringLiteral("Z-9"));
        w.Command2->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Could not find the Invoice Number. Z-9"));
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Baker"));

        // The record number's text copy is the database's: every bill has it.
        env.ui.answerText(QStringLiteral("3"));
        w.Command13->click();
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Cole"));
        env.ui.answerText(QStringLiteral("4"));
        w.Command13->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Could not find the Record ID # Number. 4"));
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Cole"));
    }

    // A bill saved a moment ago is found by its record number at once, before
    // any move has passed over it.
    void aNewBillIsFoundByItsRecordNumberRightAfterSave()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Zenith Paper"));
        Frmpayables& w = showPayables();
        for (const char* name : {"Able Office Supply", "Baker Bros"}) {
            fillNewBill(w, QString::fromLatin1(name));
            w.cmdUpdate->click();
            QCOMPARE(env.ui.messages(), QStringList{});
        }
        const QString able = storedOf(db, "BusinessID", "Able Office Supply").toString();
        env.ui.answerText(able);
        w.Command13->click();
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Able Office Supply"));
        QCOMPARE(storedOf(db, "SupplierID1", "Able Office Supply").toString(), able);
    }

    // ------------------------------------------------------------ address book and picker

    // The picker's Enter stores the vendor once; a second Enter is refused as a
    // duplicate and the book keeps one entry, showing what it showed before.
    void supplierPickedIntoTheBookOnce()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Suppliers", {"CompanyName", "ContactName", "Address", "City", "Region", "PostalCode", "Phone", "Fax"},
                  {"Cascade Coffee", "Jon Park", "14 Roast Ln", "Portland", "OR", "97209", "555-0200", "555-0201"});
        db.insert("AddressBook", {"CompanyName"}, {"Hand Typed Co"});
        Addressbook& book = Forms::show<Addressbook>();
        // The strip reads Edit, Add; Save stands on Edit's place, Cancel on Delete's.
        QVERIFY(book.cmdEdit->x() < book.cmdAdd->x() && book.cmdAdd->x() < book.cmdDelete->x());
        QCOMPARE(book.cmdUpdate->geometry(), book.cmdEdit->geometry());
        QCOMPARE(book.Command3->geometry(), book.cmdAdd->geometry());
        QCOMPARE(book.cmdCancel->geometry(), book.cmdDelete->geometry());
        SuppliersAddress& picker = Forms::show<SuppliersAddress>();
        test::settle();
        picker.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{"Supplier Entered"});
        QCOMPARE(db.count("AddressBook", "BusinessID = 1"), 1);
        QCOMPARE(db.scalar("SELECT State || '/' || Zip || '/' || LastName || '/' || Fax FROM AddressBook WHERE BusinessID = 1")
                     .toString(),
                 QStringLiteral("OR/97209/Jon Park/555-0201"));
        QVERIFY(!book.IsAdding);
        QCOMPARE(book.txtFields[Addressbook::bCompanyName]->text(), QStringLiteral("Hand Typed Co"));

        env.ui.clear();
        env.ui.answer(Answer::Ok);
        picker.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{Addressbook::kDuplicate});
        QCOMPARE(env.ui.lastMessage().buttons, ui::Buttons::OkCancel);
        QCOMPARE(db.count("AddressBook"), 2);
        QVERIFY(!book.IsAdding);
        QCOMPARE(book.txtFields[Addressbook::bCompanyName]->text(), QStringLiteral("Hand Typed Co"));
        QVERIFY(Forms::isLoaded<SuppliersAddress>());
    }

    // A business name is the entry Save's own demand, not the book's: the
    // picker's Save stores a vendor whose file holds no name, and that entry
    // can then be moved over and left unchanged.
    void thePickersSaveWantsNoName()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Suppliers", {"CompanyName", "ContactName", "City"}, {"", "Jon Park", "Portland"});
        Addressbook& book = Forms::show<Addressbook>();
        SuppliersAddress& picker = Forms::show<SuppliersAddress>();
        test::settle();
        picker.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{"Supplier Entered"});
        QCOMPARE(db.count("AddressBook", "BusinessID = 1 AND coalesce(CompanyName, '') = ''"), 1);
        env.ui.clear();
        book.cmdFirst->click();
        book.cmdLast->click();
        QCOMPARE(env.ui.messages(), QStringList{});
    }

    // Entries typed by hand carry no supplier number: many may exist. The
    // entry Save wants a business name, and a refused write keeps edit mode.
    void handEntriesAndTheEntrySave()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Addressbook& book = Forms::show<Addressbook>();
        QCOMPARE(book.lblStatus->text(), QStringLiteral("Record: 0"));
        // A fixed border, and the yellow panel's picture.
        QCOMPARE(book.minimumSize(), book.maximumSize());
        QVERIFY(book.Image1->isVisible() && !book.Image1->pixmap().isNull());
        for (const char* name : {"First Co", "Second Co"}) {
            book.cmdAdd->click();
            QVERIFY(book.Command3->isVisibleTo(&book));
            QVERIFY(!book.cmdUpdate->isVisibleTo(&book));
            env.ui.clear();
            book.Command3->click();
            QCOMPARE(env.ui.messages(), QStringList{"You must have a business name for this entry."});
            QVERIFY(book.IsAdding);
            typeInto(book.txtFields[Addressbook::bCompanyName], QString::fromLatin1(name));
            book.Command3->click();
            QVERIFY(!book.IsAdding);
            QVERIFY(!book.Command3->isVisibleTo(&book));
        }
        QCOMPARE(db.count("AddressBook", "BusinessID IS NULL"), 2);

        book.cmdAdd->click();
        typeInto(book.txtFields[Addressbook::bCompanyName], QStringLiteral("Third Co"));
        typeInto(book.txtFields[Addressbook::bReminder], QStringLiteral("someday"));
        env.ui.clear();
        book.Command3->click();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QVERIFY(book.IsAdding);
        QCOMPARE(db.count("AddressBook"), 2);
    }

    // Enter starts a new bill with the payee; while the book is adding it is refused.
    void enterStartsABillWithThePayee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("AddressBook", {"BusinessID", "CompanyName", "Address", "City", "State", "Zip", "Phone", "Email"},
                  {7, "Cascade Coffee", "14 Roast Ln", "Portland", "OR", "97209", "555-0200", "jon@example.com"});
        Addressbook& book = Forms::show<Addressbook>();
        book.cmdAdd->click();
        book.Command1->click();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QVERIFY(Forms::isLoaded<Addressbook>());
        QVERIFY(!Forms::isLoaded<Frmpayables>() || !Forms::get<Frmpayables>().IsAdding);
        book.cmdCancel->click();

        book.Command1->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<Addressbook>());
        Frmpayables& w = Forms::get<Frmpayables>();
        QVERIFY(w.IsAdding);
        const QStringList shown = {w.Txtfields[Frmpayables::bName]->text(), w.Txtfields[Frmpayables::bSupplierID]->text(),
                                   w.Txtfields[Frmpayables::bAddress]->text(), w.Txtfields[Frmpayables::bCity]->text(),
                                   w.Txtfields[Frmpayables::bState]->text(), w.Txtfields[Frmpayables::bZip]->text(),
                                   w.Txtfields[Frmpayables::bPhone]->text()};
        QCOMPARE(shown, (QStringList{"Cascade Coffee", "7", "14 Roast Ln", "Portland", "OR", "97209", "555-0200"}));
        typeInto(w.Txtfields[Frmpayables::bDue], QStringLiteral("3/1/2004"));
        typeInto(w.Txtfields[Frmpayables::bAmountDue], QStringLiteral("80"));
        typeInto(w.Txtfields[Frmpayables::bPaid], QStringLiteral("0"));
        w.cmdUpdate->click();
        QCOMPARE(storedOf(db, "SupplierID", "Cascade Coffee").toLongLong(), 7);
        QCOMPARE(storedOf(db, "Balance", "Cascade Coffee").toLongLong(), 800000);
    }

    // ------------------------------------------------------------ grid view

    void billsGridShowsItsThirteenColumns()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Able"), QStringLiteral("A-7"), QStringLiteral("1240"), QStringLiteral("1/5/2027"));
        db.exec(QStringLiteral("UPDATE Supplier SET Paid = 3865000, Paid1 = 100000, Date1 = '2027-01-02'"));
        Frmpayables& w = showPayables();
        const QStringList headings{"Supplier ID", "Record ID", "Name",      "Address",  "City", "State",
                                   "Zip",         "Phone",     "Balance",   "Due Date", "Invoice #", "Paid",
                                   "Amount Invoiced"};
        QCOMPARE(test::shownHeadings(*w.grdDataGrid), headings);
        const QString id = db.scalar(QStringLiteral("SELECT BusinessID FROM Supplier")).toString();
        const QStringList row{"", id, "Able", "1 Main St", "Salem", "OR", "97301", "555-0100", "$1,240.00",
                              "05/01/27", "A-7", "$386.50", "$1,240.00"};
        QCOMPARE(test::shownRow(*w.grdDataGrid, 0), row);
        // Saving binds the grid again: it keeps the same columns in the same order.
        w.cmdEdit->click();
        typeInto(w.Txtfields[Frmpayables::bPaid1], QStringLiteral("0"));
        w.cmdUpdate->click();
        test::settle();
        QCOMPARE(test::shownHeadings(*w.grdDataGrid), headings);
        QCOMPARE(test::shownRow(*w.grdDataGrid, 0)[8], QStringLiteral("$853.50"));
    }

    // The grid view shows every column of the bills, a negative balance in
    // parentheses; an amount changed there stores the balance that follows.
    void gridViewShowsEveryColumnAndStoresTheBalance()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Able"), QStringLiteral("A-1"), QStringLiteral("$500.00"));
        db.exec(QStringLiteral("UPDATE Supplier SET Balance = -255000"));
        PayablesDatabase& g = Forms::show<PayablesDatabase>();
        test::settle();
        bind::DataGrid* grid = g.grdDataGrid;
        QCOMPARE(grid->model()->columnCount(), 20);
        QCOMPARE(grid->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("30Days"));
        QCOMPARE(grid->text(QStringLiteral("Balance")), QStringLiteral("($25.50)"));
        grid->setCurrentIndex(grid->cellIndex(0, "Paid30Days"));
        QVERIFY(grid->setText(QStringLiteral("Paid30Days"), QStringLiteral("125.50")));
        QVERIFY(grid->setText(QStringLiteral("AmountDue"), QStringLiteral("600")));
        emit grid->afterColUpdate();
        QVERIFY(g.adoPrimaryRS->update());
        QCOMPARE(db.scalar("SELECT Paid1 FROM Supplier").toLongLong(), 1255000);
        QCOMPARE(db.scalar("SELECT AmountDue FROM Supplier").toLongLong(), 6000000);
        QCOMPARE(db.scalar("SELECT Balance FROM Supplier").toLongLong(), 4745000);
        QCOMPARE(grid->text(QStringLiteral("Balance")), QStringLiteral("$474.50"));
    }

    // A row whose leave is refused keeps the highlight, also while the
    // refusal is said: a key that moves the grid does not light the row it
    // was refused.
    void aRefusedMoveByKeyKeepsTheHighlightOnTheRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    }
    void aRefusedMoveByKeyKeepsTheHighlightOnTheRow()
    {
        QFETCH(int, key);
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Able"), QStringLiteral("A-1"), QStringLiteral("$386.50"));
        addBill(db, QStringLiteral("Baker"), QStringLiteral("B-1"), QStringLiteral("$10.00"));
        addBill(db, QStringLiteral("Cole"), QStringLiteral("C-1"), QStringLiteral("$20.00"));
        Frmpayables& w = showPayables();
        bind::DataGrid* grid = w.grdDataGrid;
        const auto litRows = [grid] {
            QSet<int> rows;
            for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
                rows << i.row();
            return rows;
        };
        // What the grid lights while the refusal is said.
        struct SeeingUi : test::ScriptedUi {
            std::function<QSet<int>()> look;
            QList<QSet<int>> seen;
            ui::Answer messageBox(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                                  ui::TextAlign align) override
            {
                seen << look();
                return ScriptedUi::messageBox(text, buttons, icon, title, align);
            }
        } seeing;
        seeing.look = litRows;
        typeOverCell(grid, 0, QStringLiteral("Name"), QString());
        QTest::keyClick(grid, Qt::Key(key));
        test::settle();
        QCOMPARE(seeing.messages(), QStringList{QStringLiteral(" You must enter the Name of the Payee.")});
        QCOMPARE(seeing.seen, (QList<QSet<int>>{QSet<int>{0}}));
        QCOMPARE(litRows(), QSet<int>{0});
        QCOMPARE(grid->currentIndex().row(), 0);
        // Put right, the same key moves on, and the highlight with it.
        typeOverCell(grid, 0, QStringLiteral("Name"), QStringLiteral("Abel"));
        QTest::keyClick(grid, Qt::Key(key));
        test::settle();
        QVERIFY(grid->currentIndex().row() > 0);
        QCOMPARE(litRows(), QSet<int>{grid->currentIndex().row()});
        QCOMPARE(db.count("Supplier", "Name = 'Abel'"), 1);
    }

    // Rows picked with Ctrl and Shift stay picked as Qt picks them: a range
    // chosen with Shift keeps a row chosen before it with Ctrl.
    void ctrlAndShiftClicksPickRowsAsQtDoes()
    {
        test::TestEnv env;
        test::TestDb db(env);
        for (const char* name : {"Able", "Baker", "Cole", "Dunn"})
            addBill(db, QString::fromLatin1(name));
        Frmpayables& w = showPayables();
        bind::DataGrid* grid = w.grdDataGrid;
        const auto click = [grid](int row, Qt::KeyboardModifiers mods) {
            const QRect r = grid->visualRect(grid->cellIndex(row, QStringLiteral("City")));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, r.center());
            test::settle();
        };
        click(0, Qt::NoModifier);
        click(2, Qt::ControlModifier);
        click(3, Qt::ShiftModifier);
        QSet<int> rows;
        for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
            rows << i.row();
        QCOMPARE(rows, (QSet<int>{0, 2, 3}));
        QCOMPARE(env.ui.messages(), QStringList{});
    }

    // Every path that stores a bill keeps the bill's rules: a required value
    // emptied is refused with Save's message, once, and nothing is stored;
    // a changed amount stores the balance that follows from it, and the
    // balance shown is the one stored.
    void everyPathKeepsTheBillsRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::addColumn<qint64>("balance");  // as stored afterwards
        for (const char* path : {"Save", "a move", "the bills grid", "the grid view"}) {
            auto row = [path](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(path, what)));
            };
            row("name emptied") << path << "Name" << "" << " You must enter the Name of the Payee." << qint64(3865000);
            row("city emptied") << path << "City" << "" << " You must enter the City of the Payee." << qint64(3865000);
            row("first payment emptied")
                << path << "Paid" << ""
                << " You must enter the Amount you have already paid if any. Enter 0 Zero $ if none." << qint64(3865000);
            row("amount invoiced changed") << path << "AmountDue" << "400" << "" << qint64(4000000);
            row("first payment changed") << path << "Paid" << "25.5" << "" << qint64(3610000);
        }
    }
    void everyPathKeepsTheBillsRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(qint64, balance);
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Able"), QStringLiteral("A-1"), QStringLiteral("$386.50"));
        addBill(db, QStringLiteral("Zenith"), QStringLiteral("Z-1"), QStringLiteral("$10.00"));
        const QVariant before = storedOf(db, column, QStringLiteral("Able"));
        const QString key = storedOf(db, QStringLiteral("BusinessID"), QStringLiteral("Able")).toString();
        const QHash<QString, int> boxes = {{"Name", Frmpayables::bName},
                                           {"City", Frmpayables::bCity},
                                           {"Paid", Frmpayables::bPaid},
                                           {"AmountDue", Frmpayables::bAmountDue}};
        bind::DataGrid* grid = nullptr;
        if (path == QLatin1String("the grid view")) {
            PayablesDatabase& g = Forms::show<PayablesDatabase>();
            QApplication::setActiveWindow(&g);
            test::settle();
            grid = g.grdDataGrid;
        } else {
            Frmpayables& w = showPayables();
            QCOMPARE(w.Txtfields[Frmpayables::bName]->text(), QStringLiteral("Able"));
            if (path == QLatin1String("Save"))
                w.cmdEdit->click();
            if (path == QLatin1String("the bills grid"))
                grid = w.grdDataGrid;
            else
                typeOver(w.Txtfields[boxes.value(column)], typed);
            if (path == QLatin1String("Save"))
                w.cmdUpdate->click();
            if (path == QLatin1String("a move"))
                w.cmdNext->click();
        }
        if (grid) {
            typeOverCell(grid, 0, column, typed);
            QTest::keyClick(grid, Qt::Key_Down);
        }
        test::settle();
        QCOMPARE(env.ui.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(storedOf(db, QStringLiteral("Balance"), QStringLiteral("Able")).toLongLong(), balance);
        if (!message.isEmpty()) {
            // Nothing stored; the typing stays on the bill, which stays current.
            QCOMPARE(db.count("Supplier", "BusinessID = ?", {key}), 1);
            QCOMPARE(db.scalar(QStringLiteral("SELECT %1 FROM Supplier WHERE BusinessID = ?").arg(column), {key}), before);
            if (grid) {
                QCOMPARE(grid->currentIndex().row(), 0);
                // The highlight stays on the row shown, too.
                for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
                    QCOMPARE(i.row(), 0);
                QCOMPARE(grid->text(column), typed);
            } else {
                Frmpayables& w = Forms::get<Frmpayables>();
                QCOMPARE(w.Txtfields[Frmpayables::bBusinessID]->text(), key);
                QCOMPARE(w.Txtfields[boxes.value(column)]->text(), typed);
            }
            return;
        }
        // The balance shown for the bill is the one stored.
        if (!grid)
            grid = Forms::get<Frmpayables>().grdDataGrid;
        int row = 0;
        while (row < grid->model()->rowCount() &&
               grid->cellIndex(row, "Name").data().toString() != QLatin1String("Able"))
            ++row;
        QCOMPARE(grid->cellIndex(row, "Balance").data().toString(),
                 text::formatCurrency(Currency::fromRaw(balance)));
        if (path == QLatin1String("Save"))
            QCOMPARE(Forms::get<Frmpayables>().Txtfields[Frmpayables::bBalance]->text(),
                     text::formatCurrency(Currency::fromRaw(balance)));
    }

    // ------------------------------------------------------------ report

    void reportOverADateRange()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("Before"), QStringLiteral("B-0"), QStringLiteral("$1.00"), QStringLiteral("12/31/2003"));
        addBill(db, QStringLiteral("First Day"), QStringLiteral("F-1"), QStringLiteral("$1,250.00"),
                QStringLiteral("1/1/2004"));
        addBill(db, QStringLiteral("Last Day"), QStringLiteral("L-31"), QStringLiteral("$75.25"),
                QStringLiteral("1/31/2004"));
        addBill(db, QStringLiteral("After"), QStringLiteral("A-2"), QStringLiteral("$2.00"), QStringLiteral("2/1/2004"));
        db.insert("Supplier", {"Name"}, {"No Due Date"});
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<payables::frmfindpayablesreport>();
        QCOMPARE(f.windowTitle(), QStringLiteral("Payables reports"));
        f.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{" You must enter a range of dates."});
        QCOMPARE(shown.previews, 0);

        f.Txtfields48->setText(QStringLiteral("1/1/2004"));
        f.Txtfields49->setText(QStringLiteral("1/31/2004"));
        f.Command1->click();
        QCOMPARE(shown.previews, 1);
        QCOMPARE(shown.title, QStringLiteral("Payables Report"));
        QCOMPARE(test::handlesOn(db.path()), 1); // the test's own: Find let go of its connection
        QStringList names;
        for (const auto& page : shown.doc.pages)
            for (const QString& line : test::cells(page))
                if (line.startsWith(QStringLiteral("Name:|")))
                    names << line.section(QLatin1Char('|'), 1, 1);
        QCOMPARE(names, (QStringList{"First Day", "Last Day"}));
        // The page header's date is today's: the checked-in layout names it.
        QStringList layout = test::layoutText(shown.doc);
        layout.replaceInStrings(text::format(QDate::currentDate(), QStringLiteral("Long Date")),
                                QStringLiteral("<today>"));
        test::compareWithGolden(QStringLiteral("DataReport10"), layout);

        // A from-date after the to-date selects nothing.
        f.Txtfields48->setText(QStringLiteral("2/1/2004"));
        f.Command1->click();
        QCOMPARE(shown.previews, 2);
        QCOMPARE(shown.doc.pages.size() <= 1, true);
    }

    // Only both boxes empty are refused with a word. One box empty, a text
    // that is not a date, or a query the database refuses shows no report and
    // says nothing; nothing typed reaches the query.
    void reportRangesThatShowNothing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("refused");
        QTest::newRow("only the to-date") << "" << "1/31/2004" << false;
        QTest::newRow("only the from-date") << "1/1/2004" << " " << false;
        QTest::newRow("no such day") << "1/1/2004" << "2/30/2004" << false;
        QTest::newRow("words") << "soon" << "1/31/2004" << false;
        QTest::newRow("quote in the box") << "1/1/2004' OR '1'='1" << "1/31/2004" << false;
        // A bill whose row the database cannot read: a column worked out as it
        // is read overflows.
        QTest::newRow("refused query") << "1/1/2004" << "1/31/2004" << true;
    }
    void reportRangesThatShowNothing()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, refused);
        test::TestEnv env;
        test::TestDb db(env);
        addBill(db, QStringLiteral("January"), QStringLiteral("J-1"), QStringLiteral("$10.00"), QStringLiteral("1/15/2004"));
        if (refused)
            db.exec(QStringLiteral("ALTER TABLE Supplier ADD COLUMN Overflow INTEGER AS (abs(-9223372036854775807 - 1))"));
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<payables::frmfindpayablesreport>();
        f.Txtfields48->setText(first);
        f.Txtfields49->setText(last);
        f.Command1->click();
        QCOMPARE(shown.previews, 0);
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(test::handlesOn(db.path()), 1); // Find let go of its connection
        QCOMPARE(db.scalar("SELECT count(*) FROM Supplier").toInt(), 1);
    }

    // Every field prints its whole text: a payee's name runs to the page's
    // edge, a large amount is printed with every digit.
    void reportPrintsEveryFieldWhole()
    {
        test::TestEnv env;
        test::TestDb db(env);
        const QString name = QStringLiteral("Cascade Coffee Roasters of the Pacific Northwest");
        addBill(db, name, QStringLiteral("CCR-2004-000017"), QStringLiteral("$1,755,389,707.25"), QStringLiteral("1/5/2004"));
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<payables::frmfindpayablesreport>();
        f.Txtfields48->setText(QStringLiteral("1/1/2004"));
        f.Txtfields49->setText(QStringLiteral("1/31/2004"));
        f.Command1->click();
        QCOMPARE(shown.previews, 1);
        QVERIFY(test::cells(shown.doc.pages.first()).contains(QStringLiteral("Name:|") + name));
        QCOMPARE(test::cutTexts(shown.doc), QStringList());
    }
};

QTEST_MAIN(TestPayables)
#include "tst_payables.moc"
