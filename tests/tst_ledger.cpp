// The cash ledger window with its totals, balance and grid print, the account
// types, and the ledger report by dates.
#include "app/CloseLists.h"
#include "common/data/Recordset.h"
#include "common/print/Printer.h"
#include "common/report/ReportData.h"
#include "common/report/ReportLayout.h"
#include "common/report/ReportPreview.h"
#include "common/text/Text.h"
#include "employees/frmEmployee.h"
#include "ledger/AccountType.h"
#include "ledger/BusinessLedger.h"
#include "ledger/LedgerReport.h"
#include "ledger/frmfindledger.h"
#include "receivables/frmreceive1.h"
#include "support/Ink.h"
#include "support/PdfWords.h"
#include "support/Previews.h"
#include "support/ShownBox.h"
#include "support/ShownGrid.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QPageSize>
#include <QPrinter>
#include <QtTest>

using namespace vh;
using ledger::BusinessLedger;
using L = ledger::BusinessLedger;
using ui::Answer;

namespace {

// One typed ledger row.
void addEntry(test::TestDb& db, int paymentId, const QString& type, const QString& deposit, const QString& debit,
              const QString& date = QStringLiteral("12/1/2026"), const QString& description = QString())
{
    db.insert("BusinessLedger",
              {"PaymentID", "AccountType", "TransactionAmount", "TransactionAmountNeg", "TransactionDate",
               "TransactionDescription"},
              {paymentId, type, deposit, debit, date, description});
}

BusinessLedger& showLedger()
{
    BusinessLedger& f = Forms::show<BusinessLedger>();
    test::settle();
    return f;
}

// Every stored value of the ledger, row by row, for comparing before and after.
QStringList ledgerContents(test::TestDb& db)
{
    data::Recordset rs;
    if (!rs.open(db.connection(), QStringLiteral("SELECT * FROM BusinessLedger ORDER BY AccountID")))
        return {rs.lastError()};
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r) {
        QStringList row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row << (rs.valueAt(r, c).isNull() ? QStringLiteral("<null>") : rs.valueAt(r, c).toString());
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// What the amount boxes 3, 6, 8 and 9 read on screen: their text, or the
// zero an empty box reads as.
QStringList amountsShown(BusinessLedger& f)
{
    QStringList out;
    for (int box : L::kAmountBoxes) {
        const QLineEdit* b = f.txtFields[box];
        out << (b->text().isEmpty() ? b->placeholderText() : b->text());
    }
    return out;
}

QStringList totals(BusinessLedger& f)
{
    return {f.txtFields[L::bDepositTotals]->text(), f.txtFields[L::bDebitTotals]->text(),
            f.txtFields[L::bBalance]->text()};
}

// The deposit and withdrawal copies as their boxes show them.
QStringList copies(BusinessLedger& f)
{
    return {f.txtFields[L::bDepositCopy]->text(), f.txtFields[L::bWithdrawalCopy]->text()};
}

// A record window over Payroll, standing in for payroll entry: a new row
// comes with its pay period, as every stored pay row must.
class PayrollEntry : public patterns::RecordForm {
public:
    PayrollEntry()
    {
        variant.topMost = false;
        setQuery(QStringLiteral("select * from Payroll"));
        addFields({{.index = 0, .column = QStringLiteral("EmployeeID"), .caption = QStringLiteral("EmployeeID:")},
                   {.index = 1, .column = QStringLiteral("TaxableThisPeriod"), .caption = QStringLiteral("Net:")},
                   {.index = 2, .column = QStringLiteral("DatePaid"), .caption = QStringLiteral("From:")},
                   {.index = 3, .column = QStringLiteral("PayPeriodEnd"), .caption = QStringLiteral("To:")}});
    }

protected:
    void afterAdd() override
    {
        txtFields[2]->setText(QStringLiteral("12/7/2026"));
        txtFields[3]->setText(QStringLiteral("12/11/2026"));
    }
};

// The text of a laid-out document: each run with its page and place, each line.
QStringList layoutText(const print::Document& doc)
{
    QStringList got;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const auto& item : doc.pages[p].items) {
            if (const auto* r = std::get_if<print::TextRun>(&item))
                got << QStringLiteral("%1 text %2,%3 %4x%5 %6%7 \"%8\"")
                           .arg(p + 1)
                           .arg(r->rect.left())
                           .arg(r->rect.top())
                           .arg(r->rect.width())
                           .arg(r->rect.height())
                           .arg(r->style.pointSize)
                           .arg(r->style.bold ? QStringLiteral(" bold") : QString(), r->text);
            else if (const auto* l = std::get_if<print::LineItem>(&item))
                got << QStringLiteral("%1 line %2,%3 %4,%5").arg(p + 1).arg(l->from.x()).arg(l->from.y()).arg(l->to.x()).arg(l->to.y());
        }
    return got;
}

} // namespace

class TestLedger : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Forms::registerForm(QStringLiteral("frmPayroll2"), [] { return new PayrollEntry; });
    }

    // ------------------------------------------------------------ totals

    // The totals cover every entry, also those the grid does not show, and
    // agree with the balance; a negative balance stands in parentheses.
    void totalsCoverEveryEntry()
    {
        test::TestEnv env;
        test::TestDb db(env);
        for (int i = 1; i <= 60; ++i)
            addEntry(db, i, QStringLiteral("Supplies"), i % 3 == 0 ? QStringLiteral("$100.00") : QString(),
                     QStringLiteral("$12.35"));
        // An amount stored as a real number of 1/10000s (as a computed one is)
        // and one stored as text count as the whole numbers do.
        db.exec(QStringLiteral("UPDATE BusinessLedger SET TransactionAmountNeg = 123500.0 WHERE PaymentID = 1"));
        db.exec(QStringLiteral("UPDATE BusinessLedger SET TransactionAmount = '$100.00' WHERE PaymentID = 3"));
        BusinessLedger& f = showLedger();
        QVERIFY(f.Grddatagrid->visibleRows() < 60);
        // 20 deposits of $100.00; 60 debits of $12.35.
        QCOMPARE(totals(f), (QStringList{"$2,000.00", "$741.00", "$1,259.00"}));
        QCOMPARE(f.Label2->text(), QStringLiteral("Negative balance will have {Brackets} surrounding the amount."));

        // A debit typed in the grid: the totals and balance follow at once.
        f.Grddatagrid->setFocus();
        QVERIFY(f.adoPrimaryRS->moveFirst());
        const int col = f.Grddatagrid->columnIndex(QStringLiteral("TransactionAmountNeg"));
        QVERIFY(f.Grddatagrid->recordsetModel()->writeCell(0, col, QStringLiteral("$2,000.00"), false, nullptr));
        emit f.Grddatagrid->afterColUpdate();
        QCOMPARE(totals(f), (QStringList{"$2,000.00", "$2,728.65", "($728.65)"}));
    }

    // An amount typed into the entry shown is stored by whatever leaves the
    // entry; the totals and the balance then show the stored entries.
    void totalsFollowAnEntryStoredByALeave_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("First") << "First";
        QTest::newRow("Next") << "Next";
        QTest::newRow("the Down key") << "Down";
        QTest::newRow("a click in the grid") << "grid";
    }
    void totalsFollowAnEntryStoredByALeave()
    {
        QFETCH(QString, leave);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        BusinessLedger& f = showLedger();
        QCOMPARE(totals(f), (QStringList{"$12,500.00", "$3,998.62", "$8,501.38"}));
        // The second entry by account type: the opening balance, no debit.
        f.cmdFirst->click();
        f.cmdNext->click();
        QCOMPARE(f.adoPrimaryRS->value("PaymentID").toInt(), 1001);
        type(f.txtFields[L::bDebit], "300");
        if (leave == "First") {
            f.cmdFirst->click();
        } else if (leave == "Next") {
            f.cmdNext->click();
        } else if (leave == "Down") {
            QTest::keyClick(f.txtFields[L::bDebit], Qt::Key_Down);
        } else {
            auto* g = f.Grddatagrid;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 2)).center());
        }
        test::settle();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QVERIFY(f.adoPrimaryRS->value("PaymentID").toInt() != 1001);
        QCOMPARE(db.scalar("select TransactionAmountNeg from BusinessLedger where PaymentID = 1001").toLongLong(),
                 3000000LL);
        const qint64 deposits = db.scalar("select sum(TransactionAmount) from BusinessLedger").toLongLong();
        const qint64 debits = db.scalar("select sum(TransactionAmountNeg) from BusinessLedger").toLongLong();
        QCOMPARE(debits, 42986200LL);
        QCOMPARE(totals(f), (QStringList{text::formatCurrency(Currency::fromRaw(deposits)),
                                         text::formatCurrency(Currency::fromRaw(debits)),
                                         text::formatCurrency(Currency::fromRaw(deposits - debits))}));
        QCOMPARE(totals(f), (QStringList{"$12,500.00", "$4,298.62", "$8,201.38"}));
    }

    // The window comes up on the last row the grid displays, and goes back
    // there on every activation and Refresh; while a row is being added,
    // activation leaves it where it is and shows its empty amounts as zero.
    void lastDisplayedRowIsCurrent()
    {
        test::TestEnv env;
        test::TestDb db(env);
        for (int i = 1; i <= 60; ++i)
            addEntry(db, i, QStringLiteral("Supplies"), QString(), QStringLiteral("$1.00"));
        QMdiArea area;
        area.resize(1600, 1000);
        area.show();
        Forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
        BusinessLedger& f = showLedger();
        QVERIFY(f.subWindow());
        const auto switchAway = [&f] {
            Forms::show<employees::frmEmployee>();
            test::settle();
            QVERIFY(f.subWindow() != Forms::mdiArea()->activeSubWindow());
            Forms::showForm(&f);
            test::settle();
            QCOMPARE(Forms::mdiArea()->activeSubWindow(), f.subWindow());
        };
        const int shown = f.Grddatagrid->visibleRows();
        QVERIFY(shown > 1 && shown < 60);
        data::Recordset& rs = *f.adoPrimaryRS;
        QCOMPARE(rs.absolutePosition(), shown);
        QCOMPARE(f.Grddatagrid->currentIndex().row(), shown - 1);
        QCOMPARE(rs.value("PaymentID").toInt(), shown);
        f.cmdFirst->click();
        QCOMPARE(rs.absolutePosition(), 1);
        f.cmdRefresh->click();
        QCOMPARE(rs.absolutePosition(), shown);
        f.cmdFirst->click();
        switchAway();
        QCOMPARE(rs.absolutePosition(), shown);

        f.cmdAdd->click();
        type(f.txtFields[L::bPaymentId], "99");
        switchAway();
        QVERIFY(f.IsAdding);
        QCOMPARE(f.txtFields[L::bPaymentId]->text(), QStringLiteral("99"));
        QCOMPARE(amountsShown(f), (QStringList{"$0.00", "$0.00", "$0.00", "$0.00"}));
        QCOMPARE(db.count("BusinessLedger"), 60);
        f.cmdCancel->click();
        QVERIFY(env.ui.messages().isEmpty());
        test::TestEnv::unloadAll();
        Forms::setMdiArea(nullptr);
    }

    // Totals too wide for their boxes at the boxes' font show whole in a
    // smaller one: "$1,755,389,702.39" never reads ",755,389,702.39".
    void largeTotalsShowWhole()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, QStringLiteral("Sales"), QStringLiteral("$123,456,789,012.34"), QString());
        addEntry(db, 2, QStringLiteral("Rent"), QString(), QStringLiteral("$987,654,321,098.76"));
        BusinessLedger& f = showLedger();
        QCOMPARE(totals(f), (QStringList{"$123,456,789,012.34", "$987,654,321,098.76", "($864,197,532,086.42)"}));
        for (int box : {L::bDepositTotals, L::bDebitTotals, L::bBalance}) {
            const bind::TextBox* shown = f.txtFields[box];
            QVERIFY2(test::showsWhole(*shown), qPrintable(shown->text()));
            QVERIFY(shown->font().pointSizeF() < f.txtFields[L::bPaymentId]->font().pointSizeF());
        }
        // The grid's money columns are as wide as their largest figure, so
        // "$1,755,389,702.39" never reads "$1,755,389,70...".
        bind::DataGrid* grid = f.Grddatagrid;
        for (const char* column : {"DepositAmount", "TransactionAmount", "WithdrawalAmount", "TransactionAmountNeg"})
            for (int row = 0; row < grid->rows(); ++row)
                QVERIFY2(test::cellShowsWhole(*grid, row, grid->viewColumn(grid->columnIndex(QLatin1String(column)))),
                         qPrintable(QStringLiteral("%1 %2: %3").arg(QLatin1String(column)).arg(row).arg(test::shownRow(*grid, row).join(QLatin1Char('|')))));
        // Small totals again: the boxes' own font.
        f.adoPrimaryRS->moveFirst();
        db.exec(QStringLiteral("DELETE FROM BusinessLedger"));
        f.cmdRefresh->click();
        test::settle();
        QCOMPARE(totals(f), (QStringList{"$0.00", "$0.00", "$0.00"}));
        for (int box : {L::bDepositTotals, L::bDebitTotals, L::bBalance})
            QCOMPARE(f.txtFields[box]->font(), f.txtFields[L::bPaymentId]->font());
    }

    void emptyLedgerShowsZeroTotals()
    {
        test::TestEnv env;
        test::TestDb db(env);
        BusinessLedger& f = showLedger();
        QCOMPARE(totals(f), (QStringList{"$0.00", "$0.00", "$0.00"}));
        QCOMPARE(f.windowTitle(), QStringLiteral("BusinessLedger"));
        QVERIFY(f.isMdiChild());
    }

    // An empty amount reads "$0.00" while browsing, in the box's own ink, on
    // an empty ledger and on a posted row alike, and browsing stores none of
    // it; Add leaves a new row's amounts empty until Save; Cancel shows the
    // zeros again.
    void emptyAmountsReadZero()
    {
        test::TestEnv env;
        test::TestDb db(env);
        BusinessLedger& f = showLedger();
        QCOMPARE(amountsShown(f), (QStringList{"$0.00", "$0.00", "$0.00", "$0.00"}));
        for (int box : L::kAmountBoxes) {
            const QPalette& ink = f.txtFields[box]->palette();
            QCOMPARE(ink.color(QPalette::PlaceholderText), ink.color(QPalette::Text));
        }
        f.cmdAdd->click();
        QCOMPARE(amountsShown(f), (QStringList{"", "", "", ""}));
        f.cmdCancel->click();
        QCOMPARE(amountsShown(f), (QStringList{"$0.00", "$0.00", "$0.00", "$0.00"}));
        f.cmdClose->click();
        test::settle();

        // A posted debit: no deposit.
        addEntry(db, 1, "Rent", "$50.00", "");
        db.insert("BusinessLedger", {"PaymentID", "AccountType", "TransactionAmountNeg", "TransactionDate"},
                  {2, "Payroll", "$788.08", "11/30/2026"});
        const QStringList stored = ledgerContents(db);
        BusinessLedger& g = showLedger();
        g.cmdLast->click();
        QCOMPARE(amountsShown(g).first(), QStringLiteral("$50.00"));
        g.cmdFirst->click();
        QCOMPARE(g.txtFields[L::bAccountType]->text(), QStringLiteral("Payroll"));
        QCOMPARE(amountsShown(g), (QStringList{"$0.00", "$788.08", "$0.00", "$788.08"}));
        g.cmdNext->click();
        g.cmdClose->click();
        test::settle();
        QCOMPARE(ledgerContents(db), stored);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // ------------------------------------------------------------ browsing writes nothing

    void browsingChangesNothing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Rent", "", "$1,850.00");
        // A posted row: no deposit, no mirrors.
        db.insert("BusinessLedger", {"PaymentID", "AccountType", "TransactionAmount", "TransactionDate"},
                  {5, "Receivables/Sales Income", "$38.36", "11/2/2026"});
        addEntry(db, 2, "Utilities", "", "$212.47");
        db.insert("AccountType", {"AccountType"}, {"Freight"});
        const QStringList before = ledgerContents(db);

        BusinessLedger& f = showLedger();
        f.cmdFirst->click();
        f.cmdNext->click();
        f.cmdNext->click();
        f.cmdLast->click();
        f.cmdPrevious->click();
        f.cmdFirst->click();
        f.cmdRefresh->click();
        f.cmdNext->click();
        f.cmdClose->click();
        test::settle();
        QCOMPARE(ledgerContents(db), before);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // A debit changed in the grid stores its amount copy with it, in the
    // table and so in the report.
    void aGridEditStoresTheAmountCopies()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Rent", "", "$1,850.00");
        addEntry(db, 2, "Utilities", "", "$212.47");
        db.exec("update BusinessLedger set WithdrawalAmount = TransactionAmountNeg");
        BusinessLedger& f = showLedger();
        auto* g = f.Grddatagrid;
        QCOMPARE(g->model()->index(0, 2).data().toString(), QString("Rent"));
        const QModelIndex debit = g->model()->index(0, 6);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(debit).center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(debit).center());
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "1900");
        QTest::keyClick(editor, Qt::Key_Return);
        // The row left: it is stored.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QCOMPARE(db.scalar("select TransactionAmountNeg from BusinessLedger where PaymentID = 1").toLongLong(), 19000000LL);
        QCOMPARE(db.scalar("select WithdrawalAmount from BusinessLedger where PaymentID = 1").toLongLong(), 19000000LL);
        QCOMPARE(g->model()->index(0, 4).data().toString(), QString("$1,900.00"));
        QCOMPARE(db.scalar("select WithdrawalAmount from BusinessLedger where PaymentID = 2").toLongLong(), 2124700LL);
    }

    // ------------------------------------------------------------ save

    void saveChecksInOrder_data()
    {
        QTest::addColumn<QString>("paymentId");
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << "" << "" << "" << BusinessLedger::kNoPaymentId;
        QTest::newRow("no account type") << "7" << "" << "" << BusinessLedger::kNoAccountType;
        QTest::newRow("no date") << "7" << "Rent" << "" << BusinessLedger::kNoDate;
    }
    void saveChecksInOrder()
    {
        QFETCH(QString, paymentId);
        QFETCH(QString, accountType);
        QFETCH(QString, date);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        BusinessLedger& f = showLedger();
        f.cmdAdd->click();
        type(f.txtFields[L::bPaymentId], paymentId);
        type(f.txtFields[L::bAccountType], accountType);
        f.txtFields[L::bDeposit]->clear();
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Varnholt"));
        QVERIFY(f.IsAdding && f.cmdUpdate->isVisible());
        QCOMPARE(db.count("BusinessLedger"), 0);
        // By the date check the empty amounts and their copies show their
        // zero; before it they stay empty. The copies are only shown.
        if (message == BusinessLedger::kNoDate) {
            QCOMPARE(amountsShown(f), (QStringList{"$0.00", "$0.00", "$0.00", "$0.00"}));
            for (int box : {L::bDepositCopy, L::bWithdrawalCopy})
                QVERIFY(!f.binder().isDirty(f.txtFields[box]));
        } else
            QCOMPARE(amountsShown(f), (QStringList{"", "", "", ""}));
    }

    // Every path that stores an entry keeps the entry's rules: its payment
    // number, account type and date, each refused with Save's message when
    // emptied, once, with nothing stored and what was typed kept; another
    // program's write of the ledger alike.
    void everyPathKeepsTheEntrysRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        for (const char* path : {"Save", "a move", "the grid", "another writer"}) {
            auto row = [path](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(path, what)));
            };
            // Another writer's empty number meets the table's own refusal first.
            if (QLatin1String(path) != QLatin1String("another writer"))
                row("no payment number") << path << "PaymentID" << BusinessLedger::kNoPaymentId;
            row("no account type") << path << "AccountType" << BusinessLedger::kNoAccountType;
            row("no date") << path << "TransactionDate" << BusinessLedger::kNoDate;
        }
    }
    void everyPathKeepsTheEntrysRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, column);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Rent", "", "$10.00");
        addEntry(db, 2, "Utilities", "", "$20.00");
        const QStringList before = ledgerContents(db);
        if (path == "another writer") {
            data::Recordset rs;
            QVERIFY(rs.open(db.connection(), QStringLiteral("select * from BusinessLedger where PaymentID = 1")));
            QVERIFY(rs.setValue(column, QString()));
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError(), message);
            QCOMPARE(ledgerContents(db), before);
            return;
        }
        const QHash<QString, int> boxes = {
            {"PaymentID", L::bPaymentId}, {"AccountType", L::bAccountType}, {"TransactionDate", L::bDate}};
        BusinessLedger& f = showLedger();
        f.cmdFirst->click();
        QCOMPARE(f.adoPrimaryRS->value("PaymentID").toInt(), 1);
        if (path == "the grid") {
            auto* g = f.Grddatagrid;
            const QModelIndex cell = g->cellIndex(0, column);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
            auto* editor = g->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            type(editor, "");
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClick(g, Qt::Key_Down);
            test::settle();
            QCOMPARE(env.ui.messages(), QStringList{message});
            QCOMPARE(ledgerContents(db), before);
            QCOMPARE(f.adoPrimaryRS->currentIndex(), 0);
            QCOMPARE(g->text(column), QString());
            return;
        }
        if (path == "Save")
            f.cmdEdit->click();
        type(f.txtFields[boxes.value(column)], "");
        if (path == "Save")
            f.cmdUpdate->click();
        else
            f.cmdNext->click();
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(ledgerContents(db), before);
        QCOMPARE(f.IsEditing, path == "Save");
        QCOMPARE(f.adoPrimaryRS->value("PaymentID").toInt(), 1);
        QCOMPARE(f.txtFields[boxes.value(column)]->text(), QString());
    }

    // A new entry is stored with its mirrors and zeros; the totals follow.
    void saveStoresTheEntryWithItsDefaults()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Opening", "$500.00", "");
        BusinessLedger& f = showLedger();
        QCOMPARE(totals(f), (QStringList{"$500.00", "$0.00", "$500.00"}));
        f.cmdAdd->click();
        QCOMPARE(amountsShown(f), (QStringList{"", "", "", ""}));
        type(f.txtFields[L::bPaymentId], "42");
        type(f.txtFields[L::bAccountType], "Rent");
        type(f.txtFields[L::bDebit], "750.5");
        type(f.txtFields[L::bDate], "12/3/2026");
        type(f.txtFields[L::bDescription], "Shop rent");
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(!f.IsAdding && f.cmdAdd->isVisible());
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 42 AND AccountType = 'Rent' AND TransactionAmount = 0 "
                                            "AND TransactionAmountNeg = 7505000 AND DepositAmount = 0 "
                                            "AND WithdrawalAmount = 7505000 AND TransactionDate = '2026-12-03'"),
                 1);
        QCOMPARE(totals(f), (QStringList{"$500.00", "$750.50", "($250.50)"}));
        // Cancel of an edit shows the stored row and totals again.
        f.cmdEdit->click();
        type(f.txtFields[L::bDebit], "9999");
        f.cmdCancel->click();
        QCOMPARE(db.count("BusinessLedger", "TransactionAmountNeg = 7505000"), 1);
        QCOMPARE(totals(f), (QStringList{"$500.00", "$750.50", "($250.50)"}));
    }

    // The deposit and withdrawal boxes show the copies of the transaction
    // amounts and take no typing: what is typed goes into the transaction
    // amounts; a click in any box, and Save, show the copies as the amounts
    // read then; what is stored is the copy the database keeps with the row.
    void amountCopiesShowWhatTheRowHolds()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Opening", "$500.00", "");
        BusinessLedger& f = showLedger();
        for (int box : {L::bDepositCopy, L::bWithdrawalCopy})
            QVERIFY(f.txtFields[box]->isReadOnly());
        QCOMPARE(copies(f), (QStringList{"$500.00", ""}));
        f.cmdAdd->click();
        QCOMPARE(copies(f), (QStringList{"", ""}));
        type(f.txtFields[L::bPaymentId], "43");
        type(f.txtFields[L::bAccountType], "Rent");
        // As a person types: select all, delete, type.
        auto keys = [](QLineEdit* box, const QString& text) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, text);
        };
        keys(f.txtFields[L::bWithdrawalCopy], "500");
        keys(f.txtFields[L::bDepositCopy], "250");
        QVERIFY(f.txtFields[L::bWithdrawalCopy]->text().isEmpty());
        QVERIFY(f.txtFields[L::bDepositCopy]->text().isEmpty());
        type(f.txtFields[L::bDebit], "500");
        QCOMPARE(copies(f), (QStringList{"", ""}));
        QTest::mouseClick(f.txtFields[L::bDate], Qt::LeftButton);
        QCOMPARE(copies(f), (QStringList{"", "500"}));
        type(f.txtFields[L::bDate], "12/3/2026");
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 43 AND TransactionAmountNeg = 5000000 "
                                            "AND WithdrawalAmount = 5000000 AND DepositAmount = 0"),
                 1);
        QCOMPARE(copies(f), (QStringList{"$0.00", "$500.00"}));
        // An edited row alike: typing leaves the copies; a click in a box, the
        // Notes as well, shows them as the amounts read, and nothing is stored.
        f.cmdEdit->click();
        keys(f.txtFields[L::bDepositCopy], "250");
        type(f.txtFields[L::bDeposit], "250");
        type(f.txtFields[L::bDebit], "");
        QCOMPARE(copies(f), (QStringList{"$0.00", "$500.00"}));
        QTest::mouseClick(f.memoFields[10]->viewport(), Qt::LeftButton);
        QCOMPARE(copies(f), (QStringList{"250", ""}));
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 43 AND DepositAmount = 0 AND WithdrawalAmount = 5000000"),
                 1);
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 43 AND TransactionAmount = 2500000 "
                                            "AND DepositAmount = 2500000 AND WithdrawalAmount = 0"),
                 1);
        QCOMPARE(copies(f), (QStringList{"$250.00", "$0.00"}));
        // A copy an earlier build stored apart from its amount shows as it is,
        // and an edit of the row's other columns leaves it so.
        db.exec("DROP TRIGGER CPU_BusinessLedger");
        db.exec("UPDATE BusinessLedger SET DepositAmount = 10000 WHERE PaymentID = 43");
        f.cmdRefresh->click();
        f.cmdLast->click();
        QCOMPARE(f.adoPrimaryRS->value("PaymentID").toInt(), 43);
        QCOMPARE(copies(f), (QStringList{"$1.00", "$0.00"}));
        f.cmdEdit->click();
        type(f.txtFields[L::bDescription], "Corrected");
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(copies(f), (QStringList{"$1.00", "$0.00"}));
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 43 AND DepositAmount = 10000"), 1);
    }

    // The payment number is whole: a fraction is refused with a message, not
    // rounded into another number.
    void paymentNumberIsWhole()
    {
        test::TestEnv env;
        test::TestDb db(env);
        BusinessLedger& f = showLedger();
        f.cmdAdd->click();
        f.txtFields[L::bPaymentId]->setText(QStringLiteral("77.55"));
        type(f.txtFields[L::bAccountType], "Rent");
        type(f.txtFields[L::bDate], "12/3/2026");
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains("PaymentID") && env.ui.lastMessage().text.contains("whole number"),
                 qPrintable(env.ui.lastMessage().text));
        QVERIFY(f.IsAdding);
        QCOMPARE(db.count("BusinessLedger"), 0);
        f.txtFields[L::bPaymentId]->setText(QStringLiteral("77"));
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 77"), 1);
    }

    // A save the database refuses is shown, and the window keeps the input.
    void refusedSaveIsShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 9, "Rent", "", "$10.00");
        BusinessLedger& f = showLedger();
        f.cmdAdd->click();
        type(f.txtFields[L::bPaymentId], "9");
        type(f.txtFields[L::bAccountType], "rent");
        type(f.txtFields[L::bDate], "12/3/2026");
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains("AccountType") && env.ui.lastMessage().text.contains("PaymentID"),
                 qPrintable(env.ui.lastMessage().text));
        QVERIFY(f.IsAdding && f.cmdUpdate->isVisible());
        QCOMPARE(f.txtFields[L::bPaymentId]->text(), QStringLiteral("9"));
        QCOMPARE(db.count("BusinessLedger"), 1);
        // The same number under another account type is another entry.
        type(f.txtFields[L::bAccountType], "Utilities");
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 9"), 2);
    }

    // The account-type pick names the type of the row being added.
    void pickNamesTheTypeOfTheNewRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("AccountType", {"AccountType"}, {"  Freight  "});
        db.insert("AccountType", {"AccountType"}, {"Freight"});
        BusinessLedger& f = showLedger();
        QCOMPARE(f.DataCombo1->count(), 2);
        f.cmdAdd->click();
        f.DataCombo1->setCurrentIndex(0);
        emit f.DataCombo1->activated(0);
        test::settle();
        QCOMPARE(f.txtFields[L::bAccountType]->text(), QStringLiteral("Freight"));
    }

    // A pick while browsing names the account type of the row shown: a change
    // pending in the row, stored by its next write, a move or a save.
    void pickWhileBrowsingChangesTheRowShown_data()
    {
        QTest::addColumn<QString>("write"); // "move" or "save"
        QTest::newRow("stored by a move") << "move";
        QTest::newRow("stored by a save") << "save";
    }
    void pickWhileBrowsingChangesTheRowShown()
    {
        QFETCH(QString, write);
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1001, "Payroll", "", "$950.00");
        addEntry(db, 1002, "Rent", "", "$1,850.00");
        addEntry(db, 1003, "Supplies", "", "$64.10");
        db.insert("AccountType", {"AccountType"}, {"Utilities"});
        BusinessLedger& f = showLedger();
        f.cmdFirst->click();
        f.cmdNext->click();
        QCOMPARE(f.adoPrimaryRS->value(QStringLiteral("PaymentID")).toInt(), 1002);
        f.DataCombo1->setCurrentIndex(0);
        emit f.DataCombo1->activated(0);
        test::settle();
        QVERIFY(!f.IsEditing && !f.IsAdding);
        QCOMPARE(f.Text1->text(), QStringLiteral("Utilities"));
        QCOMPARE(f.txtFields[L::bAccountType]->text(), QStringLiteral("Utilities"));
        QCOMPARE(db.scalar("SELECT AccountType FROM BusinessLedger WHERE PaymentID = 1002").toString(),
                 QStringLiteral("Rent"));
        if (write == "move") {
            f.cmdNext->click();
        } else {
            f.cmdEdit->click();
            f.cmdUpdate->click();
        }
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.scalar("SELECT AccountType FROM BusinessLedger WHERE PaymentID = 1002").toString(),
                 QStringLiteral("Utilities"));
        QCOMPARE(db.count("BusinessLedger", "AccountType = 'Utilities'"), 1);
        QCOMPARE(db.count("BusinessLedger"), 3);
    }

    // A key the window moves with, pressed in the account-type combo that
    // kept the focus after a pick while browsing, moves once and picks
    // nothing: of the rows passed over only the one picked for changes. With
    // the list dropped down the list takes the key and the window stays; while
    // editing the window does not move and the combo steps to the next name.
    void keyInTheAccountTypeComboMovesOnce_data()
    {
        QTest::addColumn<QString>("mode"); // "browse", "dropped" (the list open), "edit"
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("position"); // the row shown after the keys
        QTest::addColumn<QStringList>("stored"); // PaymentID:AccountType, once the row is stored
        const QStringList picked{"1:Bank Fees", "2:Insurance", "3:Rent", "4:Supplies", "5:Utilities"};
        const QStringList stepped{"1:Bank Fees", "2:Postage", "3:Rent", "4:Supplies", "5:Utilities"};
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Down") << "browse" << int(Qt::Key_Down) << 0 << 1 << 3 << picked;
        QTest::newRow("Down three times") << "browse" << int(Qt::Key_Down) << 0 << 3 << 5 << picked;
        QTest::newRow("Up") << "browse" << int(Qt::Key_Up) << 0 << 1 << 1 << picked;
        QTest::newRow("Page Down") << "browse" << int(Qt::Key_PageDown) << 0 << 1 << 3 << picked;
        QTest::newRow("Page Up") << "browse" << int(Qt::Key_PageUp) << 0 << 1 << 1 << picked;
        QTest::newRow("Home") << "browse" << int(Qt::Key_Home) << 0 << 1 << 1 << picked;
        QTest::newRow("End") << "browse" << int(Qt::Key_End) << 0 << 1 << 5 << picked;
        QTest::newRow("Ctrl+End") << "browse" << int(Qt::Key_End) << ctrl << 1 << 5 << picked;
        QTest::newRow("Ctrl+Home") << "browse" << int(Qt::Key_Home) << ctrl << 1 << 1 << picked;
        QTest::newRow("Ctrl+Down") << "browse" << int(Qt::Key_Down) << ctrl << 1 << 5 << picked;
        QTest::newRow("Ctrl+Page Up") << "browse" << int(Qt::Key_PageUp) << ctrl << 1 << 1 << picked;
        QTest::newRow("the list dropped: Down") << "dropped" << int(Qt::Key_Down) << 0 << 1 << 2 << stepped;
        QTest::newRow("editing: Down") << "edit" << int(Qt::Key_Down) << 0 << 1 << 2 << stepped;
    }
    void keyInTheAccountTypeComboMovesOnce()
    {
        QFETCH(QString, mode);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, presses);
        QFETCH(int, position);
        QFETCH(QStringList, stored);
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Bank Fees", "", "$12.00");
        addEntry(db, 2, "Payroll", "", "$950.00");
        addEntry(db, 3, "Rent", "", "$1,850.00");
        addEntry(db, 4, "Supplies", "", "$64.10");
        addEntry(db, 5, "Utilities", "", "$212.47");
        for (const char* name : {"Freight", "Insurance", "Postage"})
            db.insert("AccountType", {"AccountType"}, {name});
        BusinessLedger& f = showLedger();
        test::activate(f.window());
        f.cmdFirst->click();
        f.cmdNext->click();
        QCOMPARE(f.adoPrimaryRS->value(QStringLiteral("PaymentID")).toInt(), 2);
        // "Insurance" picked from the list as a person does; the combo keeps the focus.
        QAbstractItemView* list = f.DataCombo1->view();
        auto pressInList = [&](const QList<int>& keys) {
            f.DataCombo1->showPopup();
            test::settle();
            QVERIFY(list->isVisible());
            for (int k : keys)
                QTest::keyClick(list, Qt::Key(k));
            QTest::keyClick(list, Qt::Key_Return);
            test::settle();
            QVERIFY(!list->isVisible());
        };
        pressInList({Qt::Key_Home, Qt::Key_Down});
        QCOMPARE(f.Text1->text(), QStringLiteral("Insurance"));
        f.DataCombo1->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.DataCombo1);

        if (mode == "dropped") {
            pressInList(QList<int>(presses, key));
        } else {
            if (mode == "edit") {
                f.cmdEdit->click();
                f.DataCombo1->setFocus();
            }
            for (int i = 0; i < presses; ++i)
                QTest::keyClick(f.DataCombo1, Qt::Key(key), Qt::KeyboardModifiers(mods));
            test::settle();
        }
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), position);
        // The row shown is stored too: by Update while editing, else by a move.
        if (mode == "edit")
            f.cmdUpdate->click();
        f.cmdFirst->click();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT PaymentID, AccountType FROM BusinessLedger "
                                                        "ORDER BY PaymentID")));
        QStringList got;
        for (int r = 0; r < rs.recordCount(); ++r)
            got << rs.valueAt(r, 0).toString() + QLatin1Char(':') + rs.valueAt(r, 1).toString();
        QCOMPARE(got, stored);
        QCOMPARE(f.DataCombo1->currentText(), stored[1].mid(2)); // the pick shown
    }

    // Save by its key (Alt+U) while a grid cell of the row is still being
    // typed stores what was typed, as a click on the button does; a value the
    // row refuses is said once, and the window stays editing with the cell
    // open and its typing, and stores nothing.
    void saveByItsKeyWritesTheCellBeingTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("a date") << "12/24/2026" << "2026-12-24";
        QTest::newRow("not a date") << "abc" << "";
    }
    void saveByItsKeyWritesTheCellBeingTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Rent", "", "$1,850.00", "12/1/2026");
        BusinessLedger& f = showLedger();
        test::activate(f.window());
        f.cmdEdit->click();
        bind::DataGrid* g = f.Grddatagrid;
        g->setFocus();
        g->setCurrentIndex(g->cellIndex(0, QStringLiteral("TransactionDate")));
        QTest::keyClick(g, typed.at(0).toLatin1());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor && g->isEditingCell());
        QTest::keyClicks(editor, typed.mid(1));
        QCOMPARE(editor->text(), typed);
        QTest::keyClick(editor, Qt::Key_U, Qt::AltModifier);
        QVERIFY(f.cmdUpdate->isDown()); // the key reached the button
        QTRY_VERIFY(!f.cmdUpdate->isDown());
        test::settle();
        if (!stored.isEmpty()) {
            QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
            QVERIFY(!f.IsEditing && f.cmdEdit->isVisible());
            QVERIFY(!g->isEditingCell());
            QCOMPARE(db.scalar("SELECT TransactionDate FROM BusinessLedger").toString(), stored);
            QCOMPARE(f.txtFields[L::bDate]->text(), QStringLiteral("12/24/2026"));
            return;
        }
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("TransactionDate")),
                 qPrintable(env.ui.lastMessage().text));
        QVERIFY(f.IsEditing && f.cmdUpdate->isVisible());
        QVERIFY(g->isEditingCell());
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), editor);
        QCOMPARE(editor->text(), typed);
        QCOMPARE(db.scalar("SELECT TransactionDate FROM BusinessLedger").toString(), QStringLiteral("2026-12-01"));
    }

    // ------------------------------------------------------------ delete

    void deleteButtonAsksNothingTheXAsks()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "A", "$100.00", "");
        addEntry(db, 2, "B", "", "$30.00");
        addEntry(db, 3, "C", "$5.00", "");
        BusinessLedger& f = showLedger();
        f.cmdFirst->click();
        f.cmdDelete->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("BusinessLedger"), 2);
        QCOMPARE(totals(f), (QStringList{"$5.00", "$30.00", "($25.00)"}));

        f.Grddatagrid->selectRow(0);
        env.ui.answer(Answer::No);
        f.Command12->click();
        QCOMPARE(db.count("BusinessLedger"), 2);
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("This will delete the entry.Continue?\r\n"));
        QCOMPARE(env.ui.lastMessage().title, QStringLiteral("Delete Order"));
        // The Delete key in the grid asks the X's question.
        env.ui.clear();
        f.Grddatagrid->setFocus();
        f.Grddatagrid->selectRow(0);
        env.ui.answer(Answer::No);
        QTest::keyClick(f.Grddatagrid, Qt::Key_Delete);
        QCOMPARE(env.ui.messages(), QStringList{"This will delete the entry.Continue?\r\n"});
        QCOMPARE(db.count("BusinessLedger"), 2);

        env.ui.clear();
        f.Grddatagrid->selectRow(0);
        env.ui.answer(Answer::Yes);
        f.Command12->click();
        QCOMPARE(env.ui.messages().last(), QStringLiteral("Entry will be deleted from grid."));
        QCOMPARE(db.count("BusinessLedger"), 1);
        QCOMPARE(totals(f), (QStringList{"$5.00", "$0.00", "$5.00"}));
    }

    // The X takes the grid's current row when no row is highlighted, after
    // its question; on an empty ledger there is nothing to delete.
    void xDeletesTheCurrentRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "A", "$100.00", "");
        addEntry(db, 2, "B", "", "$30.00");
        addEntry(db, 3, "C", "$5.00", "");
        BusinessLedger& f = showLedger();
        f.cmdFirst->click();
        f.cmdNext->click();
        f.Grddatagrid->clearSelection();
        QVERIFY(f.Grddatagrid->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(f.txtFields[L::bAccountType]->text(), QStringLiteral("B"));
        env.ui.answer(Answer::Yes);
        f.Command12->click();
        QCOMPARE(env.ui.messages(),
                 (QStringList{"This will delete the entry.Continue?\r\n", "Entry will be deleted from grid."}));
        QCOMPARE(db.count("BusinessLedger", "PaymentID = 2"), 0);
        QCOMPARE(db.count("BusinessLedger"), 2);
        QCOMPARE(totals(f), (QStringList{"$105.00", "$0.00", "$105.00"}));
        f.cmdClose->click();
        test::settle();

        db.exec("DELETE FROM BusinessLedger");
        BusinessLedger& g = showLedger();
        env.ui.clear();
        g.Command12->click();
        QCOMPARE(env.ui.messages(), QStringList{"You have nothing to delete."});
    }

    // The entry shown after a delete meets the checks of a save: an entry
    // without a date says so, and the deleted entry is gone all the same.
    void deleteChecksTheEntryThenShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "A", "$100.00", "");
        db.insert("BusinessLedger", {"PaymentID", "AccountType", "TransactionAmount"}, {2, "B", "$30.00"});
        BusinessLedger& f = showLedger();
        f.cmdFirst->click();
        f.cmdDelete->click();
        QCOMPARE(env.ui.messages(), QStringList{BusinessLedger::kNoDate});
        QCOMPARE(db.count("BusinessLedger"), 1);
        QVERIFY(!f.IsAdding && !f.IsEditing);
        // The last entry deleted: nothing left to check.
        env.ui.clear();
        f.cmdDelete->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("BusinessLedger"), 0);
    }

    // ------------------------------------------------------------ grid print

    void gridPrintsTheCurrentRowsOverSeveralPages()
    {
        test::TestEnv env;
        test::TestDb db(env);
        for (int i = 1; i <= 120; ++i)
            addEntry(db, i, QStringLiteral("Type %1").arg(i, 3, 10, QLatin1Char('0')), "$1.00", "",
                     "12/1/2026", QStringLiteral("Entry %1").arg(i));
        BusinessLedger& f = showLedger();
        // Entered after the window opened: printed all the same.
        addEntry(db, 500, "ZZZ Late", "$2.00", "");
        print::Printer& p = print::printer();
        p.setOutputNone();
        const int before = p.jobsEnded();

        env.ui.answerPrint(false);
        f.Command16->click();
        QCOMPARE(env.ui.callsOf("print").last().title, QStringLiteral("Print"));
        QCOMPARE(p.jobsEnded(), before);

        env.ui.answerPrint(true);
        f.Command16->click();
        QCOMPARE(p.jobsEnded(), before + 1);
        const print::Document doc = *p.lastJob();
        QVERIFY2(doc.pageCount() >= 2, qPrintable(QString::number(doc.pageCount())));
        QStringList lines;
        for (const print::Page& page : doc.pages) {
            const QStringList c = test::cells(page);
            QVERIFY(c.first().startsWith(QStringLiteral("TransactionID|PaymentID|AccountType|DepositAmount")));
            lines << c.mid(1);
        }
        QCOMPARE(lines.size(), 121);
        QVERIFY(lines.first().startsWith(QStringLiteral("1|1|Type 001|")));
        QVERIFY(lines.last().contains(QStringLiteral("ZZZ Late")));
    }

    // The grid print sets the print quality, not the orientation: the page
    // comes out as the printer is turned.
    void gridPrintKeepsThePrintersOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("wide"); // the printed page wider than high
        QTest::newRow("portrait") << 1 << false;
        QTest::newRow("landscape") << 2 << true;
    }
    void gridPrintKeepsThePrintersOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(bool, wide);
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1, "Rent", "", "$1,850.00");
        BusinessLedger& f = showLedger();
        print::Printer& p = print::printer();
        p.setOutputNone();
        const int was = int(p.orientation());
        QVERIFY(p.setOrientation(orientation));
        env.ui.answerPrint(true);
        f.Command16->click();
        const print::Document doc = *p.lastJob();
        const int after = int(p.orientation());
        p.setOrientation(was);
        const QSize paper = doc.pages.first().paperSize;
        QCOMPARE(paper.width() > paper.height(), wide);
        QCOMPARE(after, orientation);
        QCOMPARE(p.printQuality(), -4);
    }

    // The grid is printed in bold Arial of 10 points after one empty line:
    // the heading starts a line lower on the first page than on the next.
    void gridPrintIsBoldArialTenAfterAnEmptyLine()
    {
        test::TestEnv env;
        test::TestDb db(env);
        for (int i = 1; i <= 120; ++i)
            addEntry(db, i, QStringLiteral("Type %1").arg(i, 3, 10, QLatin1Char('0')), "$1.00", "");
        BusinessLedger& f = showLedger();
        print::Printer& p = print::printer();
        p.setOutputNone();
        env.ui.answerPrint(true);
        f.Command16->click();
        const print::Document doc = *p.lastJob();
        QVERIFY(doc.pageCount() >= 2);
        for (const print::Page& page : doc.pages)
            for (const print::TextRun& r : page.runs()) {
                QCOMPARE(r.style.fontName, QStringLiteral("Arial"));
                QCOMPARE(r.style.pointSize, 10.0);
                QVERIFY(r.style.bold);
            }
        const print::TextRun first = doc.pages[0].sortedRuns().first();
        const print::TextRun next = doc.pages[1].sortedRuns().first();
        QCOMPARE(first.text, QStringLiteral("TransactionID"));
        QCOMPARE(next.text, QStringLiteral("TransactionID"));
        QCOMPARE(first.rect.top() - next.rect.top(), first.rect.height());
    }

    // The grid is printed as a picture of it would be: at its own size, what
    // passes the page's right edge cut there, read back from the PDF too. The
    // columns left of the edge are whole on every page, the one the edge
    // crosses is cut, and those beyond it are not printed; nothing is printed
    // outside the printable area.
    void gridPrintIsCutAtThePageEdge()
    {
        test::TestEnv env;
        test::TestDb db(env);
        QStringList story;
        for (int i = 1; i <= 19; ++i)  // as long as a description may be
            story << QStringLiteral("Reconciled%1").arg(i);
        for (int i = 1; i <= 120; ++i)
            addEntry(db, i, QStringLiteral("Office Supplies %1").arg(i), "$123,456.78", "", "12/31/2026",
                     i == 7 ? story.join(QLatin1Char(' ')) : QStringLiteral("Entry %1").arg(i));
        BusinessLedger& f = showLedger();
        print::Printer& p = print::printer();
        p.device().setPageSize(QPageSize(QPageSize::Letter));
        p.setUnprintableMargins(360, 360, 360, 360);  // 18 points each side
        const QString pdf = env.file("ledger.pdf");
        p.setOutputPdf(pdf);
        env.ui.answerPrint(true);
        f.Command16->click();
        p.setOutputNone();
        const print::Document doc = *p.lastJob();
        QVERIFY(doc.pageCount() >= 2);

        // The page model: every run inside the printable area, those that
        // reach its right edge cut there.
        const QSize paper = doc.pages.first().paperSize;
        QVERIFY(paper.width() < paper.height()); // the printer's own orientation
        const QRect area(360, 360, paper.width() - 720, paper.height() - 720);
        QHash<QString, int> cut;
        for (const print::Page& page : doc.pages)
            for (const print::TextRun& r : page.runs()) {
                QVERIFY2(area.contains(r.rect), qPrintable(r.text));
                QCOMPARE(r.clip, r.rect.right() == area.right());
                if (r.clip)
                    ++cut[r.text];
            }
        QCOMPARE(cut.keys(), QStringList{"TransactionAmountNeg"});  // its cells are empty
        QCOMPARE(cut.value("TransactionAmountNeg"), doc.pageCount());

        // The pages as drawn: the heading's ink reaches the right edge and
        // stops there.
        for (const print::Page& page : doc.pages) {
            const QImage img = print::renderImage(page, 96);  // 15 twips a pixel
            const int edge = (area.right() + 1) / 15;  // the first pixel past it
            const int last = test::inkSpan(img, img.rect()).last;
            QVERIFY2(last >= edge - 2 && last < edge, qPrintable(QString::number(last)));
        }

        // The PDF as drawn.
        QString error;
        const QList<test::PdfWord> words = test::pdfWords(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QString, int> seen;
        QList<QHash<QString, int>> perPage(doc.pageCount());
        for (const test::PdfWord& w : words) {
            ++seen[w.text];
            QVERIFY(w.page < perPage.size());
            ++perPage[w.page][w.text];
        }
        const QStringList whole{"TransactionID", "PaymentID", "AccountType", "DepositAmount", "WithdrawalAmount",
                                "TransactionAmount"};
        for (int page = 0; page < perPage.size(); ++page)
            for (const QString& name : whole)
                QVERIFY2(perPage[page].value(name) == 1, qPrintable(QStringLiteral("%1 on page %2").arg(name).arg(page + 1)));
        // Of the cut heading only the letters left of the edge are there.
        for (int page = 0; page < perPage.size(); ++page) {
            int part = 0;
            for (auto w = perPage[page].cbegin(); w != perPage[page].cend(); ++w)
                part += QStringLiteral("TransactionAmountNeg").startsWith(w.key()) && w.key() != "TransactionAmount";
            QCOMPARE(part, 1);
        }
        for (const QString& beyond : {"TransactionAmountNeg", "TransactionDate", "TransactionDescription", "Notes",
                                      "Entry", "12/31/2026", "Reconciled1"})
            QVERIFY2(!seen.contains(beyond), qPrintable(beyond));
        QCOMPARE(seen.value(QStringLiteral("123456.78")), 240);
        QCOMPARE(seen.value(QStringLiteral("Supplies")), 120);
    }

    // ------------------------------------------------------------ payroll entry

    // Opening the ledger closes the payroll windows; unsaved payroll input is
    // saved, dropped or kept as the person answers.
    void unsavedPayrollEntryIsAskedFor_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ledgerOpens");
        QTest::addColumn<int>("payrollRows");
        QTest::newRow("save") << int(Answer::Yes) << true << 1;
        QTest::newRow("drop") << int(Answer::No) << true << 0;
        QTest::newRow("stay") << int(Answer::Cancel) << false << 0;
    }
    void unsavedPayrollEntryIsAskedFor()
    {
        QFETCH(int, answer);
        QFETCH(bool, ledgerOpens);
        QFETCH(int, payrollRows);
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("Employees", {"EmployeeID", "LastName"}, {7, "Miller"});
        auto* entry = qobject_cast<patterns::RecordForm*>(Forms::show("frmPayroll2"));
        entry->cmdAdd->click();
        entry->txtFields[0]->setText("7");
        entry->txtFields[1]->setText("$500.00");
        env.ui.answer(Answer(answer));
        Forms::show(QStringLiteral("BusinessLedger"));
        test::settle();
        QCOMPARE(env.ui.lastMessage().text, BusinessLedger::kPayrollUnsaved);
        QCOMPARE(env.ui.lastMessage().buttons, ui::Buttons::YesNoCancel);
        QCOMPARE(Forms::isLoaded("BusinessLedger"), ledgerOpens);
        QCOMPARE(Forms::isLoaded("frmPayroll2"), !ledgerOpens);
        QCOMPARE(db.count("Payroll"), payrollRows);
        if (!ledgerOpens)
            QVERIFY(entry->IsAdding);
    }

    // The side bar's ledger picture leaves payroll entry open when the person
    // chose to stay with it.
    void sideBarKeepsPayrollEntryWhenAsked()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto* entry = qobject_cast<patterns::RecordForm*>(Forms::show("frmPayroll2"));
        entry->cmdAdd->click();
        entry->txtFields[1]->setText("$500.00");
        env.ui.answer(Answer::Cancel);
        app::SwitchModule(*app::sideBarArea(QStringLiteral("Picture14")));
        test::settle();
        QVERIFY(!Forms::isLoaded("BusinessLedger"));
        QVERIFY(Forms::isLoaded("frmPayroll2") && entry->IsAdding);
        QCOMPARE(entry->txtFields[1]->text(), QStringLiteral("$500.00"));
    }

    // A save payroll entry refuses keeps it, and the ledger stays closed.
    void refusedPayrollSaveKeepsPayrollOpen()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto* entry = qobject_cast<patterns::RecordForm*>(Forms::show("frmPayroll2"));
        entry->cmdAdd->click();
        entry->txtFields[0]->setText("99"); // no such employee
        env.ui.answer(Answer::Yes);
        Forms::show(QStringLiteral("BusinessLedger"));
        test::settle();
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY(!Forms::isLoaded("BusinessLedger"));
        QVERIFY(Forms::isLoaded("frmPayroll2"));
        // Saved payroll entry closes without a question.
        env.ui.clear();
        entry->cmdCancel->click();
        Forms::show(QStringLiteral("BusinessLedger"));
        test::settle();
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(Forms::isLoaded("BusinessLedger") && !Forms::isLoaded("frmPayroll2"));
    }

    // The receivable detail window's Post posts the order it shows, once.
    void receivableDetailPostsTheOrderShown()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Whichever order the window goes to (the one the accounts receivable
        // window selects, opened with it), it has a total to post.
        db.exec("update Orders set AllTotal = 250000 where AllTotal is null");
        auto& d = Forms::show<receivables::frmreceive1>();
        test::settle();
        const QVariant order = d.adoPrimaryRS->value(QStringLiteral("OrderID"));
        QVERIFY(order.isValid());
        d.Command2->click();
        test::settle();
        QVERIFY2(Forms::isLoaded(QStringLiteral("frmPostReceivables")), qPrintable(env.ui.messages().join('|')));
        QCOMPARE(db.count("BusinessLedger", "AccountType = 'Receivables/Sales Income' AND PaymentID = ?", {order}), 1);
        QCOMPARE(db.scalar("SELECT TransactionAmount FROM BusinessLedger WHERE PaymentID = ?", {order}),
                 db.scalar("SELECT AllTotal FROM Orders WHERE OrderID = ?", {order}));
    }

    // ------------------------------------------------------------ account types

    void accountTypesDelete()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert("AccountType", {"AccountType"}, {"Rent"});
        db.insert("AccountType", {"AccountType"}, {"Rent"});
        auto& f = Forms::show<ledger::AccountType>();
        QCOMPARE(f.windowTitle(), QStringLiteral("AccountType"));
        QCOMPARE(f.cmdUpdate->text(), QStringLiteral("&Update"));
        // The last of two rows: no message, the other shows.
        f.cmdLast->click();
        f.cmdDelete->click();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("AccountType"), 1);
        QCOMPARE(f.txtFields[ledger::AccountType::bAccountType]->text(), QStringLiteral("Rent"));
        // A delete the database refuses says why and keeps the row.
        db.exec("CREATE TRIGGER keep BEFORE DELETE ON AccountType BEGIN SELECT RAISE(ABORT, 'type is in use'); END");
        f.cmdDelete->click();
        QVERIFY2(env.ui.lastMessage().text.contains("type is in use"), qPrintable(env.ui.lastMessage().text));
        QCOMPARE(db.count("AccountType"), 1);
        db.exec("DROP TRIGGER keep");
        // The only row, then an empty table.
        env.ui.clear();
        f.cmdDelete->click();
        f.cmdDelete->click();
        QCOMPARE(env.ui.messages(), (QStringList{ledger::AccountType::kDeletedLast, ledger::AccountType::kDeletedLast}));
        QCOMPARE(db.count("AccountType"), 0);
        QVERIFY(f.txtFields[ledger::AccountType::bAccountType]->text().isEmpty());
    }

    void accountTypesSave()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto& f = Forms::show<ledger::AccountType>();
        // An empty name is stored; the window checks nothing.
        f.cmdAdd->click();
        f.cmdUpdate->click();
        QCOMPARE(db.count("AccountType"), 1);
        // A refusal by the database shows its cause and keeps the window adding.
        db.exec("CREATE TRIGGER no BEFORE INSERT ON AccountType BEGIN SELECT RAISE(ABORT, 'no new types'); END");
        f.cmdAdd->click();
        type(f.txtFields[ledger::AccountType::bAccountType], "Travel");
        f.cmdUpdate->click();
        QVERIFY2(env.ui.lastMessage().text.contains("no new types"), qPrintable(env.ui.lastMessage().text));
        QVERIFY(f.IsAdding && f.cmdUpdate->isVisible());
        QCOMPARE(f.txtFields[ledger::AccountType::bAccountType]->text(), QStringLiteral("Travel"));
    }

    // ------------------------------------------------------------ report

    void reportLayout()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1001, "Rent", "", "$1,850.00", "11/3/2026", "Shop rent November");
        db.insert("BusinessLedger", {"PaymentID", "AccountType", "TransactionAmount", "DepositAmount", "TransactionDate",
                                     "TransactionDescription", "Notes"},
                  {5, "Receivables/Sales Income", "$12,038.36", "$12,038.36", "11/2/2026", "ALDER", "Paid in two parts"});
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT * FROM BusinessLedger"), {}, data::CursorMode::ForwardOnly));
        report::RecordsetRows rows(rs);
        print::Document doc;
        QString error;
        QVERIFY2(report::layoutReport(ledger::LedgerReport(), rows, doc, &error, QDate(2026, 12, 14)), qPrintable(error));
        const QStringList got = layoutText(doc);
        QFile expected(qEnvironmentVariable("VARNHOLT_TEST_SOURCE") + QStringLiteral("/tests/expected/LedgerReport.txt"));
        if (qEnvironmentVariableIsSet("VARNHOLT_WRITE_EXPECTED")) {
            QVERIFY(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
            expected.write((got.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            expected.close();
        }
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        QCOMPARE(got, QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    }

    // The prompt: both days included; both boxes empty asks for dates, one
    // box empty or not a date ends the search without a word or a report.
    void reportByDates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("previews");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("both bounds included") << "11/3/2026" << "11/10/2026" << 1 << QStringList{"1002", "1003"}
                                              << QStringList{};
        QTest::newRow("from after to") << "12/1/2026" << "11/1/2026" << 1 << QStringList{} << QStringList{};
        QTest::newRow("both empty") << "" << "" << 0 << QStringList{}
                                    << QStringList{" You must enter a range of dates."};
        QTest::newRow("to empty") << "11/3/2026" << "" << 0 << QStringList{} << QStringList{};
        QTest::newRow("from not a date") << "11/31/2026" << "11/10/2026" << 0 << QStringList{} << QStringList{};
    }
    void reportByDates()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, previews);
        QFETCH(QStringList, payments);
        QFETCH(QStringList, messages);
        test::TestEnv env;
        test::TestDb db(env);
        addEntry(db, 1001, "Rent", "", "$1.00", "11/2/2026");
        addEntry(db, 1002, "Rent", "", "$1.00", "11/3/2026");
        addEntry(db, 1003, "Rent", "", "$1.00", "11/10/2026");
        addEntry(db, 1004, "Rent", "", "$1.00", "11/11/2026");
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<ledger::frmfindledger>();
        QCOMPARE(f.windowTitle(), QStringLiteral("Report On Business Ledger"));
        f.Txtfields48->setText(from);
        f.Txtfields49->setText(to);
        f.Command1->click();
        QCOMPARE(shown.previews, previews);
        QCOMPARE(env.ui.messages(), messages);
        if (previews == 0)
            return;
        QCOMPARE(shown.title, QStringLiteral("Business Ledger Report"));
        QStringList seen;
        for (const QString& line : shown.doc.textLines())
            if (line.contains(QStringLiteral("PaymentID:")))
                seen << line.section(QLatin1Char(' '), -1);
        QCOMPARE(seen, payments);
    }
};

QTEST_MAIN(TestLedger)
#include "tst_ledger.moc"
