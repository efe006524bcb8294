// Posting entries of payroll, payables, receivables and checks to the cash
// ledger: the rule over the database, and the four posting windows driven
// from a source window that shows the entry.
#include "common/patterns/RecordForm.h"
#include "ledger/BusinessLedger.h"
#include "ledger/parts/PostingForm.h"
#include "ledger/frmPost.h"
#include "ledger/frmPostPayables.h"
#include "ledger/frmPostReceivables.h"
#include "ledger/frmpostchecks.h"
#include "ledger/rules/Posting.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

using namespace vh;
using ledger::PostingForm;
using ledger::PostStatus;

namespace {

const QString kTwice = QStringLiteral(" You cannot post this transaction twice, the entry was previously made.");
const QString kPayrollTwice =
    QStringLiteral("You cannot have duplicates in the ledger for this PayrollID. It was previously entered.");

// A record window over one source table, standing in for the window whose
// Post button opens a posting window (they are registered under its name).
class SourceWindow : public patterns::RecordForm {
public:
    SourceWindow(const QString& table, const QString& key, const QString& amount)
    {
        variant.topMost = false;
        setQuery(QStringLiteral("select * from \"%1\" order by \"%2\"").arg(table, key));
        addFields({{.index = 0, .column = key, .caption = QStringLiteral("Key:")}, {.index = 1, .column = amount,
                                                      .caption = QStringLiteral("Amount:")}});
    }
};

void registerSource(const QString& window, const QString& table, const QString& key, const QString& amount)
{
    Forms::registerForm(window, [=] { return new SourceWindow(table, key, amount); });
}

// The tables of payables and checks as far as posting reads them.
void makeBillAndCheckTables(test::TestDb& db)
{
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Supplier (BusinessID INTEGER PRIMARY KEY AUTOINCREMENT, InvoiceNumber TEXT, "
                           "AmountDue CURRENCY, Due DATE)"));
}

// One entry of each kind, every one numbered 5.
void addEntriesNumberedFive(test::TestDb& db)
{
    db.insert("Employees", {"EmployeeID", "LastName", "FirstName"}, {7, "Miller", "Karen"});
    db.insert("Payroll", {"PayrollID", "EmployeeID", "DatePaid", "TaxableThisPeriod", "Totals"},
              {5, 7, "12/7/2026", "$713.25", "$860.00"});
    db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
              {"ALDER", "Alder Creek Cafe", "Ann Lee", "Owner"});
    db.insert("Orders", {"OrderID", "CustomerID", "OrderDate", "AllTotal", "PaidOnAccount"},
              {5, "ALDER", "11/2/2026", "$1,038.36", "$500.00"});
    makeBillAndCheckTables(db);
    // Money as stored: 1/10000 units; dates as ISO text.
    db.exec("INSERT INTO Supplier (BusinessID, InvoiceNumber, AmountDue, Due) VALUES (5, 'INV-77', 4121000, '2027-01-15')");
    db.exec("INSERT INTO Echeck (\"Check\", Amount, \"Date\", Memo) VALUES (5, 999500, '2026-12-12', 'Toner')");
}

struct Kind {
    QString postWindow;
    QString sourceWindow;
    QString table;
    QString key;
    QString amount;
    QString accountType;
    QString amountColumn;
    QString otherColumn;
    QString storedDate;
    QString description;
    qint64 amountRaw;
    QString shownAmount;
    QString refusal;
};

const QList<Kind>& kinds()
{
    static const QList<Kind> k = {
        {"frmPost", "frmPayroll2", "Payroll", "PayrollID", "TaxableThisPeriod", "Payroll", "TransactionAmountNeg",
         "TransactionAmount", "2026-12-07", "E1227", 7132500, "$713.25", kPayrollTwice},
        {"frmPostPayables", "Frmpayables", "Supplier", "BusinessID", "AmountDue", "Payables", "TransactionAmountNeg",
         "TransactionAmount", "2027-01-15", "INV-77", 4121000, "$412.10", kTwice},
        {"frmPostReceivables", "frmreceive1", "Orders", "OrderID", "AllTotal", "Receivables/Sales Income",
         "TransactionAmount", "TransactionAmountNeg", "2026-11-02", "ALDER", 10383600, "$1,038.36", kTwice},
        {"frmpostchecks", "frmchecks", "Echeck", "Check", "Amount", "Checks", "TransactionAmountNeg",
         "TransactionAmount", "2026-12-12", "Toner", 999500, "$99.95", kTwice},
    };
    return k;
}

void registerSources()
{
    for (const Kind& k : kinds())
        registerSource(k.sourceWindow, k.table, k.key, k.amount);
}

PostingForm* shownPostingWindow(const QString& name) { return qobject_cast<PostingForm*>(Forms::find(name)); }

} // namespace

class TestLedgerPosting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerSources(); }

    void eachKindPostsOnceWithItsColumns_data()
    {
        QTest::addColumn<int>("kind");
        for (int i = 0; i < kinds().size(); ++i)
            QTest::newRow(qPrintable(kinds()[i].postWindow)) << i;
    }
    void eachKindPostsOnceWithItsColumns()
    {
        QFETCH(int, kind);
        const Kind& k = kinds()[kind];
        test::TestEnv env;
        test::TestDb db(env);
        addEntriesNumberedFive(db);
        Forms::show(k.sourceWindow);

        Forms::show(k.postWindow);
        PostingForm* w = shownPostingWindow(k.postWindow);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("BusinessLedger"), 1);
        const QString where = QStringLiteral("AccountType = ? AND PaymentID = 5");
        QCOMPARE(db.count("BusinessLedger", where, {k.accountType}), 1);
        QCOMPARE(db.scalar("SELECT " + k.amountColumn + " FROM BusinessLedger").toLongLong(), k.amountRaw);
        QVERIFY(db.scalar("SELECT " + k.otherColumn + " FROM BusinessLedger").isNull());
        QCOMPARE(db.scalar("SELECT TransactionDate FROM BusinessLedger").toString(), k.storedDate);
        QCOMPARE(db.scalar("SELECT TransactionDescription FROM BusinessLedger").toString(), k.description);
        // The amount copies are stored with the row: the amount in the kind's
        // own copy, the other copy as empty as the other amount.
        const QString copyOf = k.amountColumn == "TransactionAmount" ? "DepositAmount" : "WithdrawalAmount";
        const QString otherCopy = copyOf == "DepositAmount" ? "WithdrawalAmount" : "DepositAmount";
        QCOMPARE(db.scalar("SELECT " + copyOf + " FROM BusinessLedger").toLongLong(), k.amountRaw);
        QVERIFY(db.scalar("SELECT " + otherCopy + " FROM BusinessLedger").isNull());
        for (const char* untouched : {"Notes", "Balance", "ProductID"})
            QVERIFY2(db.scalar(QStringLiteral("SELECT %1 FROM BusinessLedger").arg(untouched)).isNull(), untouched);
        // The window shows the stored row.
        QCOMPARE(w->txtFields[PostingForm::bPaymentId]->text(), QStringLiteral("5"));
        QCOMPARE(w->txtFields[PostingForm::bAccountType]->text(), k.accountType);
        QCOMPARE(w->txtFields[PostingForm::bAmount]->text(), k.shownAmount);
        QCOMPARE(w->txtFields[PostingForm::bDescription]->text(), k.description);
        QCOMPARE(w->Label1->text(), QStringLiteral("This entry has been posted. Click X to close."));

        // A screen reader reads the X by what it does.
        QAccessibleInterface* x = QAccessible::queryAccessibleInterface(w->Command1);
        QVERIFY(x);
        QCOMPARE(x->text(QAccessible::Name), QStringLiteral("Close"));

        // X closes it and then says so.
        w->Command1->click();
        test::settle();
        QVERIFY(!Forms::isLoaded(k.postWindow));
        QCOMPARE(env.ui.messages(), QStringList{PostingForm::kFinished});

        // A second posting of the same entry: the kind's refusal, no window, no row.
        env.ui.clear();
        Forms::show(k.postWindow);
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{k.refusal});
        QCOMPARE(env.ui.lastMessage().buttons, ui::Buttons::Ok);
        QVERIFY(!Forms::isLoaded(k.postWindow));
        QCOMPARE(db.count("BusinessLedger"), 1);
    }

    // The same number in different kinds names different entries: payroll 5,
    // bill 5, order 5 and check 5 each post once, and a typed ledger row
    // numbered 5 blocks none of them.
    void sameNumberInEveryKindPosts()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntriesNumberedFive(db);
        db.insert("BusinessLedger", {"PaymentID", "AccountType", "TransactionAmount"}, {5, "Rent", "$1.00"});
        for (const Kind& k : kinds()) {
            Forms::show(k.sourceWindow);
            Forms::show(k.postWindow);
            QVERIFY2(shownPostingWindow(k.postWindow), qPrintable(k.postWindow));
        }
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 5"), 5);
    }

    // Pressing Post again while a posting window is open posts nothing: the
    // window comes forward, still showing the entry it posted. Once it has
    // been closed (by X, by its title bar, or refused while it loaded), the
    // next Post posts the entry the source shows then.
    void aPostWhileTheWindowIsOpenPostsNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("byX"); // closed by X, else by its title bar
        for (int i = 0; i < kinds().size(); ++i) {
            QTest::addRow("%s closed by X", qPrintable(kinds()[i].postWindow)) << i << true;
            QTest::addRow("%s closed by the title bar", qPrintable(kinds()[i].postWindow)) << i << false;
        }
    }
    void aPostWhileTheWindowIsOpenPostsNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, byX);
        const Kind& k = kinds()[kind];
        test::TestEnv env;
        test::TestDb db(env);
        addEntriesNumberedFive(db);
        db.insert("Payroll", {"PayrollID", "EmployeeID", "DatePaid", "TaxableThisPeriod"}, {6, 7, "12/14/2026", "$650.00"});
        db.insert("Orders", {"OrderID", "CustomerID", "OrderDate", "AllTotal"}, {6, "ALDER", "11/9/2026", "$650.00"});
        db.exec("INSERT INTO Supplier (BusinessID, InvoiceNumber, AmountDue, Due) VALUES (6, 'INV-78', 6500000, '2027-01-22')");
        db.exec("INSERT INTO Echeck (\"Check\", Amount, \"Date\", Memo) VALUES (6, 6500000, '2026-12-19', 'Paper')");
        const QString where = QStringLiteral("AccountType = ?");
        auto* source = qobject_cast<patterns::RecordForm*>(Forms::show(k.sourceWindow));
        QVERIFY(source);
        auto post = [&] {
            QApplication::setActiveWindow(source);
            Forms::show(k.postWindow);
            test::settle();
            return shownPostingWindow(k.postWindow);
        };

        PostingForm* first = post();
        QVERIFY(first);
        QCOMPARE(first->txtFields[PostingForm::bPaymentId]->text(), QStringLiteral("5"));
        source->cmdNext->click();
        PostingForm* w = post();
        QCOMPARE(w, first);
        QVERIFY(w->isVisible());
        QCOMPARE(QApplication::activeWindow(), w);
        QCOMPARE(w->txtFields[PostingForm::bPaymentId]->text(), QStringLiteral("5"));
        QCOMPARE(w->txtFields[PostingForm::bAmount]->text(), k.shownAmount);
        QCOMPARE(db.count("BusinessLedger", where, {k.accountType}), 1);
        QVERIFY(env.ui.messages().isEmpty());

        // Closed: the next Post posts the entry shown now.
        if (byX)
            w->Command1->click();
        else
            w->close();
        test::settle();
        QVERIFY(!Forms::isLoaded(k.postWindow));
        env.ui.clear();
        w = post();
        QVERIFY(w);
        QCOMPARE(w->txtFields[PostingForm::bPaymentId]->text(), QStringLiteral("6"));
        QCOMPARE(w->txtFields[PostingForm::bAmount]->text(), QStringLiteral("$650.00"));
        QCOMPARE(db.count("BusinessLedger", where, {k.accountType}), 2);
        QVERIFY(env.ui.messages().isEmpty());

        // Refused while it loads: no window, and the next Post posts again.
        w->close();
        test::settle();
        source->cmdPrevious->click();
        QVERIFY(!post());
        QCOMPARE(env.ui.messages(), QStringList{k.refusal});
        QVERIFY(!Forms::isLoaded(k.postWindow));
        db.exec("DELETE FROM BusinessLedger WHERE PaymentID = 5");
        env.ui.clear();
        w = post();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->txtFields[PostingForm::bPaymentId]->text(), QStringLiteral("5"));
        QCOMPARE(db.count("BusinessLedger", where, {k.accountType}), 2);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // Only a stored entry without changes posts, and what posts is what is
    // stored: an add under way, or a box typed over with another value, is
    // refused; Edit pressed with nothing changed, or what the window writes
    // into its boxes itself, is no change.
    void unsavedEntriesAreRefused_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("adding") << "adding";
        QTest::newRow("editing, a box typed") << "editing typed";
        QTest::newRow("browsing, a box typed") << "browsing typed";
        QTest::newRow("editing, nothing changed") << "editing";
        QTest::newRow("written by the window, not saved") << "typed";
        QTest::newRow("no entry shown") << "empty";
        QTest::newRow("source not open") << "closed";
    }
    void unsavedEntriesAreRefused()
    {
        QFETCH(QString, state);
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Employees", {"EmployeeID", "LastName"}, {7, "Miller"});
        if (state != "empty")
            db.insert("Payroll", {"PayrollID", "EmployeeID", "DatePaid", "TaxableThisPeriod"}, {5, 7, "12/7/2026", "$713.25"});
        if (state != "closed") {
            auto* source = qobject_cast<patterns::RecordForm*>(Forms::show("frmPayroll2"));
            if (state == "adding")
                source->cmdAdd->click();
            if (state.startsWith("editing"))
                source->cmdEdit->click();
            if (state == "typed")
                source->txtFields[1]->setText("$9,999.00");
            if (state.endsWith(" typed")) {
                source->txtFields[1]->selectAll();
                QTest::keyClicks(source->txtFields[1], "9999");
            }
        }
        Forms::show("frmPost");
        test::settle();
        if (state == "typed" || state == "editing") {
            // A stored row without changes: the stored amount posts.
            QVERIFY(env.ui.messages().isEmpty());
            QCOMPARE(db.scalar("SELECT TransactionAmountNeg FROM BusinessLedger").toLongLong(), 7132500);
            return;
        }
        const bool unsaved = state == "adding" || state.endsWith(" typed");
        QCOMPARE(env.ui.messages(), QStringList{unsaved ? PostingForm::kSaveFirst : PostingForm::kNothingShown});
        QVERIFY(!Forms::isLoaded("frmPost"));
        QCOMPARE(db.count("BusinessLedger"), 0);
    }

    // An entry without amount or date is not posted; a database refusal other
    // than a second posting shows its own cause, not the duplicate message.
    void otherFailuresShowTheirCause_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("refuseInserts");
        QTest::addColumn<QString>("message");
        QTest::newRow("no amount") << "" << "12/7/2026" << false << "Nothing was posted: the entry has no amount.";
        QTest::newRow("no date") << "$10.00" << "" << false << "Nothing was posted: the entry has no date.";
        QTest::newRow("database refuses") << "$10.00" << "12/7/2026" << true << "ledger is closed for the year";
    }
    void otherFailuresShowTheirCause()
    {
        QFETCH(QString, amount);
        QFETCH(QString, date);
        QFETCH(bool, refuseInserts);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Employees", {"EmployeeID", "LastName"}, {7, "Miller"});
        db.insert("Payroll", {"PayrollID", "EmployeeID", "DatePaid", "TaxableThisPeriod"}, {5, 7, date, amount});
        if (refuseInserts)
            db.exec("CREATE TRIGGER closed BEFORE INSERT ON BusinessLedger BEGIN "
                    "SELECT RAISE(ABORT, 'ledger is closed for the year'); END");
        Forms::show("frmPayroll2");
        Forms::show("frmPost");
        test::settle();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(message), qPrintable(env.ui.lastMessage().text));
        QVERIFY(!env.ui.lastMessage().text.contains("duplicates"));
        QVERIFY(!Forms::isLoaded("frmPost"));
        QCOMPARE(db.count("BusinessLedger"), 0);
    }

    // The window saves nothing more: typed description text is dropped; the
    // keys neither close it nor move it; the title bar closes it silently.
    void theShownRowIsOnlyShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntriesNumberedFive(db);
        Forms::show("frmreceive1");
        Forms::show("frmPostReceivables");
        PostingForm* w = shownPostingWindow("frmPostReceivables");
        QVERIFY(w);
        QVERIFY(!w->txtFields[PostingForm::bDescription]->isReadOnly());
        QVERIFY(w->txtFields[PostingForm::bPaymentId]->isReadOnly());
        w->txtFields[PostingForm::bDescription]->setFocus();
        QTest::keyClicks(w->txtFields[PostingForm::bDescription], " and more");
        QTest::keyClick(w->txtFields[PostingForm::bDescription], Qt::Key_Escape);
        QTest::keyClick(w->txtFields[PostingForm::bDescription], Qt::Key_Down);
        QVERIFY(Forms::isLoaded("frmPostReceivables"));
        w->close();
        test::settle();
        QVERIFY(!Forms::isLoaded("frmPostReceivables"));
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.scalar("SELECT TransactionDescription FROM BusinessLedger").toString(), QStringLiteral("ALDER"));
    }

    // The rule alone, for a check: the row given is posted, whatever other
    // check shares its number; a description longer than the ledger holds is
    // cut to fit, never split inside a character.
    void theRulePostsTheCheckRowGiven_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("posted");
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("short") << "Shelving" << "Shelving";
        QTest::newRow("255 letters") << QString(255, 'a') << QString(255, 'a');
        QTest::newRow("300 letters") << QString(300, 'a') << QString(255, 'a');
        QTest::newRow("an emoji as the 255th character")
            << QString(254, 'a') + emoji + "b" << QString(254, 'a') + emoji;
        QTest::newRow("an emoji as the 256th character")
            << QString(255, 'a') + emoji << QString(255, 'a');
    }
    void theRulePostsTheCheckRowGiven()
    {
        QFETCH(QString, memo);
        QFETCH(QString, posted);
        test::TestEnv env;
        test::TestDb db(env);
        const QStringList cols{"Date", "Check", "Amount", "Memo"};
        db.insert("Echeck", cols, {"12/1/2026", 2001, "$0.01", "the first"});
        const qint64 second = db.insert("Echeck", cols, {"12/14/2026", 2001, "$55.55", memo});
        const auto r = ledger::postToLedger(db.connection(), ledger::checksPosting(), second);
        QCOMPARE(r.status, PostStatus::Posted);
        QCOMPARE(db.scalar("SELECT TransactionAmountNeg FROM BusinessLedger").toLongLong(), 555500);
        QCOMPARE(db.scalar("SELECT TransactionDate FROM BusinessLedger").toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(db.scalar("SELECT TransactionDescription FROM BusinessLedger").toString(), posted);
        QCOMPARE(db.scalar("SELECT Memo FROM Echeck WHERE rowid = ?", {second}).toString(), memo);
    }

    // Every posted row shows its amount in the ledger window's grid twice: in
    // its own amount column and in that amount's copy (Deposit for an order,
    // Withdrawal for the debits); the other two stay blank.
    void postedRowsShowTheirAmountsInTheLedger()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntriesNumberedFive(db);
        const ledger::PostingVariant* posted[] = {&ledger::payrollPosting(), &ledger::payablesPosting(),
                                                  &ledger::receivablesPosting(), &ledger::checksPosting()};
        for (const ledger::PostingVariant* v : posted) {
            const QVariant key = v == &ledger::checksPosting() ? db.scalar("SELECT rowid FROM Echeck") : QVariant(5);
            QCOMPARE(ledger::postToLedger(db.connection(), *v, key).status, PostStatus::Posted);
        }
        auto& w = Forms::show<ledger::BusinessLedger>();
        test::settle();
        auto* g = w.Grddatagrid;
        auto cell = [g](int row, const char* column) {
            return g->cellIndex(row, QLatin1String(column)).data().toString();
        };
        QCOMPARE(g->model()->rowCount(), 4);
        // In the order of the account types.
        const struct {
            const char* type;
            const char* deposit;
            const char* withdrawal;
        } rows[] = {{"Checks", "", "$99.95"},
                    {"Payables", "", "$412.10"},
                    {"Payroll", "", "$713.25"},
                    {"Receivables/Sales Income", "$1,038.36", ""}};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(cell(r, "AccountType"), QString::fromLatin1(rows[r].type));
            for (const char* deposit : {"TransactionAmount", "DepositAmount"})
                QCOMPARE(cell(r, deposit), QString::fromLatin1(rows[r].deposit));
            for (const char* withdrawal : {"TransactionAmountNeg", "WithdrawalAmount"})
                QCOMPARE(cell(r, withdrawal), QString::fromLatin1(rows[r].withdrawal));
        }
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The rule alone: one transaction, nothing half-written.
    void theRuleWritesAllOrNothing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntriesNumberedFive(db);
        auto r = ledger::postToLedger(db.connection(), ledger::receivablesPosting(), 5);
        QCOMPARE(r.status, PostStatus::Posted);
        QCOMPARE(db.scalar("SELECT AccountID FROM BusinessLedger").toLongLong(), r.accountId);
        r = ledger::postToLedger(db.connection(), ledger::receivablesPosting(), 5);
        QCOMPARE(r.status, PostStatus::Duplicate);
        QCOMPARE(ledger::postToLedger(db.connection(), ledger::receivablesPosting(), 99).status, PostStatus::NoEntry);
        QVERIFY(!db.connection().inTransaction());
        QCOMPARE(db.count("BusinessLedger"), 1);
        // Letter case does not make another account type.
        db.exec("UPDATE BusinessLedger SET AccountType = 'RECEIVABLES/SALES INCOME'");
        QCOMPARE(ledger::postToLedger(db.connection(), ledger::receivablesPosting(), 5).status, PostStatus::Duplicate);
    }
};

QTEST_MAIN(TestLedgerPosting)
#include "tst_ledger_posting.moc"
