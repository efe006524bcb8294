// The payroll history window: its totals over every pay row, the taxable
// income, the search by pay dates and last name, the pick, the search by ID,
// the pay-period delete and the buttons that open other windows; and the
// payroll reports by pay dates with their design.
#include "common/data/Recordset.h"
#include "common/report/ReportData.h"
#include "common/report/ReportLayout.h"
#include "common/text/Text.h"
#include "payroll/DataReport2.h"
#include "payroll/PayrollByDate.h"
#include "payroll/frmPayroll.h"
#include "payroll/rules/PayHistory.h"
#include "support/ReportText.h"
#include "support/Previews.h"
#include "support/StandIns.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QtTest>

using namespace vh;
using payroll::frmPayroll;
using payroll::PayrollByDate;
using payroll::PayShown;
using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

const QString kDatesMissing = QStringLiteral(
    " You must enter a range of dates, \ror if searching one date enter the same date into both textboxes.");

Currency money(const QString& text) { return *text::parseCurrency(text); }

// One pay row: who, when, and the amounts as stored.
struct Pay {
    qint64 employee;
    QString last;
    QString date;
    double hours;
    double overtime;
    QString rate;
    QString totals;      // gross, overtime included
    QString fedTax;      // the allowance amount
    QString net;         // TaxableThisPeriod
    QString medicare = QStringLiteral("$13.78");
    QString fica = QStringLiteral("$58.90");
    QString stateTax = QStringLiteral("$10.00");
    QString cityTax = QStringLiteral("$2.00");
    QString medical = QStringLiteral("$5.00");
    QString miscDed = QStringLiteral("$1.00");
    QString extra = QStringLiteral("$3.00");
    QString subject = QStringLiteral("$800.00");
};

void addPay(test::TestDb& db, const Pay& p)
{
    // Adams files married with two allowances, O'Neil single with one.
    const bool adams = p.employee == 1;
    db.insert("Payroll",
              {"EmployeeID", "LastName", "FirstName", "DatePaid", "PayPeriodEnd", "HoursWorked", "OverTime",
               "PayRate", "TypeRate", "Dependents", "Single", "Married", "Totals", "FedTax", "TaxableThisPeriod",
               "Medicare", "FICA", "StateTax", "CityTax", "Medical", "MiscDed", "XtraWitholding",
               "SubjecttoWithholding"},
              {p.employee, p.last, "Pat", p.date,
               QDate::fromString(p.date, "M/d/yyyy").addDays(4).toString("M/d/yyyy"), p.hours, p.overtime, p.rate,
               "Hourly", adams ? 2 : 1, adams ? "" : "Single", adams ? "Married" : "", p.totals, p.fedTax, p.net,
               p.medicare, p.fica, p.stateTax, p.cityTax, p.medical, p.miscDed, p.extra, p.subject});
}

// The Adams rows: 60 weeks from Tuesday 1/6/2026 with overtime, the amounts varying by week.
std::vector<Pay> adamsRows()
{
    std::vector<Pay> rows;
    for (int i = 0; i < 60; ++i) {
        Pay p{1, "Adams", QDate(2026, 1, 6).addDays(7 * i).toString("M/d/yyyy"), 40, double(i % 3),
              "$20.00", text::formatCurrency(Currency::fromUnits(800 + 30 * (i % 3)) + Currency::fromCents(i)),
              "$119.24", text::formatCurrency(Currency::fromUnits(650) + Currency::fromCents(7 * i))};
        p.medicare = text::formatCurrency(Currency::fromCents(1160 + i));
        p.cityTax = text::formatCurrency(Currency::fromCents(i % 2 ? 250 : 0));
        rows.push_back(p);
    }
    return rows;
}

// Three employees: Adams with many weeks, O'Neil with a few (two of them
// equal in every amount), Baker without pay rows. Their ID twins are set.
// The amounts are of another time than the payroll tax settings'.
void fixture(test::TestDb& db)
{
    db.insert("SetTaxRate", {"Weekly", "WitholdingAllowance", "MedicareTaxRate", "SSTaxRate"},
              {"Weekly", "$59.62", "1.45", "6.20"});
    const QStringList cols{"EmployeeID", "LastName", "FirstName", "EmployeeSS", "Dependents", "Married", "Single",
                           "EmployeeID1", "PayRate", "TypeRate"};
    db.insert("Employees", cols, {1, "Adams", "Pat", "111-11-1111", 2, "Married", "", "E1221", "$20.00", "Hourly"});
    db.insert("Employees", cols, {2, "O'Neil", "Bridget", "222-22-2222", 1, "", "Single", "E1222", "$10.00", "Hourly"});
    db.insert("Employees", cols, {3, "Baker", "Eric", "333-33-3333", 0, "", "Single", "E1223", "$15.00", "Hourly"});
    for (const Pay& p : adamsRows())
        addPay(db, p);
    addPay(db, {2, "O'Neil", "3/2/2026", 40, 0, "$12.50", "$500.00", "$120.00", "$402.00"});
    addPay(db, {2, "O'Neil", "3/9/2026", 8, 0, "$12.50", "$100.00", "$150.00", "$80.00"});
    addPay(db, {2, "O'Neil", "3/16/2026", 10, 2, "$10.00", "$130.00", "$60.00", "$110.00"});
    addPay(db, {2, "O'Neil", "3/16/2026", 10, 2, "$10.00", "$130.00", "$60.00", "$110.00"});
}

// Every stored pay row, each as one line of its values, by PayrollID.
QStringList storedPays(test::TestDb& db)
{
    data::Recordset rs;
    if (!rs.open(db.connection(), QStringLiteral("SELECT * FROM Payroll ORDER BY PayrollID")))
        qFatal("cannot read the pay rows");
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c)
            cells << text::format(rs.value(c), QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

frmPayroll& showHistory()
{
    frmPayroll& f = Forms::show<frmPayroll>();
    QApplication::setActiveWindow(&f);
    test::settle();
    return f;
}

// The totals the window shows for one employee's pay rows: how many rows,
// the gross and net totals, and three of the deduction sums, as shown.
struct Totals {
    int rows = 0;
    QString gross, net, medicare, cityTax, extra;
};

// The fixture's rows: every one of Adams's, every one of O'Neil's, O'Neil's
// from 3/9/2026 through 3/16/2026, and O'Neil's two of 3/16/2026.
const Totals kAdams{60, "$49,817.70", "$39,123.90", "$713.70", "$75.00", "$180.00"};
const Totals kONeil{4, "$860.00", "$702.00", "$55.12", "$8.00", "$12.00"};
const Totals kONeilFrom9th{3, "$360.00", "$300.00", "$41.34", "$6.00", "$9.00"};
const Totals kONeil16th{2, "$260.00", "$220.00", "$27.56", "$4.00", "$6.00"};

// The window shows exactly these totals.
void checkTotals(frmPayroll& f, const Totals& e)
{
    QCOMPARE(f.payRows()->recordCount(), e.rows);
    QCOMPARE(f.DataGrid2->text(), e.gross);
    QCOMPARE(f.DataGrid1->text(), e.net);
    QCOMPARE(f.Txtfields[18]->text(), e.medicare);
    QCOMPARE(f.Txtfields[10]->text(), e.cityTax);
    QCOMPARE(f.Txtfields[9]->text(), e.extra);
}

void clickGridRow(frmPayroll& f, int row)
{
    QTableView* g = f.GrdDataGrid;
    g->scrollTo(g->model()->index(row, 0));
    const QRect r = g->visualRect(g->model()->index(row, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    test::settle();
}

void find(frmPayroll& f, const QString& name, const QString& from, const QString& to)
{
    f.Text1->setText(name);
    f.Txtfields[48]->setText(from);
    f.Txtfields[49]->setText(to);
    f.Command7->click();
    test::settle();
}

// Chooses an entry of the employee pick as a person does: the list opened,
// the entry reached with the arrow keys and taken with Enter.
void choose(frmPayroll& f, int entry)
{
    f.DataCombo1->showPopup();
    test::settle();
    QAbstractItemView* list = f.DataCombo1->view();
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    test::settle();
    QVERIFY(!list->isVisible());
}

QStringList pickNames(frmPayroll& f)
{
    QStringList out;
    for (int i = 0; i < f.DataCombo1->count(); ++i)
        out << f.DataCombo1->itemText(i);
    return out;
}

// Types text over a cell of the pay grid as a person does: the cell made
// current, the first key opens it, the rest goes into it, Enter closes it.
// Types into a pay cell; with enter, Enter ends the typing, else the cell is
// left being typed.
void typeIntoCell(frmPayroll& f, int row, const QString& column, const QString& text, bool enter = true)
{
    bind::DataGrid* g = f.GrdDataGrid;
    g->setFocus();
    g->setCurrentIndex(g->cellIndex(row, column));
    QTest::keyClick(g, text.at(0).toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        editor = e->isVisible() ? e : editor;
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    if (enter)
        QTest::keyClick(editor, Qt::Key_Return);
    test::settle();
}

QStringList payDates(frmPayroll& f)
{
    QStringList out;
    for (int i = 0; i < f.payRows()->recordCount(); ++i)
        out << f.GrdDataGrid->recordsetModel()->cellText(i, 0);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Totals)

class TestPayrollHistory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The windows the history window opens by name, built elsewhere.
        test::registerStandIn(QStringLiteral("PP"), false);
        test::registerStandIn(QStringLiteral("frmPayroll2"), true);
    }

    // ------------------------------------------------------------ the rules

    // Totals come from the stored columns of every row; the taxable income
    // from the current row, and none without a gross or an allowance.
    void rulesSumStoredColumns()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), payroll::history::payRowsQuery(false) + " WHERE EmployeeID = 1"));
        const auto t = payroll::history::payTotals(rs);
        QCOMPARE(t.rows, 60);
        QCOMPARE(t.gross, Currency::fromCents(4981770));
        QCOMPARE(t.net, Currency::fromCents(3912390));
        QCOMPARE(t.medicare, Currency::fromCents(71370));
        // Overtime is in the gross: hours times rate alone is less.
        QVERIFY(t.gross > Currency::fromUnits(800 * 60));
        QCOMPARE(payroll::history::taxableIncome(rs), std::optional(money("$800.00") - money("$119.24")));
        rs.close();
        QVERIFY(rs.open(db.connection(), payroll::history::payRowsQuery(false) + " WHERE EmployeeID = 3"));
        QCOMPARE(payroll::history::taxableIncome(rs), std::nullopt);
        QCOMPARE(payroll::history::payTotals(rs).rows, 0);
    }

    // ------------------------------------------------------------ the window

    // Opening: the first employee with every one of its rows totalled, though
    // the grid shows only some of them; the moves keep rows and totals together.
    void totalsCoverEveryRow()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        QCOMPARE(f.windowTitle(), QStringLiteral("Employee Payroll"));
        QCOMPARE(f.Txtfields[7]->text(), QStringLiteral("E1221"));
        QVERIFY(f.GrdDataGrid->visibleRows() < 60);
        checkTotals(f, kAdams);
        // Scrolling to the end changes nothing.
        clickGridRow(f, 59);
        checkTotals(f, kAdams);
        f.cmdNext->click();
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        checkTotals(f, kONeil);
        QCOMPARE(f.Txtfields[11]->text(), QStringLiteral("$380.00"));
        // An employee without pay rows: no totals, zero deductions, no taxable income.
        f.cmdNext->click();
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Baker"));
        QCOMPARE(f.DataGrid2->text(), QString());
        QCOMPARE(f.DataGrid1->text(), QString());
        QCOMPARE(f.Txtfields[19]->text(), QStringLiteral("$0.00"));
        QCOMPARE(f.Txtfields[11]->text(), QString());
        // Past the end: three beeps, still on the last employee.
        f.cmdNext->click();
        QCOMPARE(env.ui.beeps(), 3);
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Baker"));
        // The moves stored each employee left with its identifier as shown.
        QCOMPARE(db.scalar("SELECT EmployeeID1 FROM Employees WHERE EmployeeID = 2").toString(), QStringLiteral("E1222"));
        QVERIFY(env.ui.messages().isEmpty());
    }

    // A click on a pay row shows its gross less its allowance.
    void taxableIncomeOfTheClickedRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("income");
        QTest::newRow("$500.00 less $120.00") << 0 << "$380.00";
        QTest::newRow("$100.00 less $150.00") << 1 << "($50.00)";
    }
    void taxableIncomeOfTheClickedRow()
    {
        QFETCH(int, row);
        QFETCH(QString, income);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        f.cmdLast->click();
        f.cmdPrevious->click();
        clickGridRow(f, 3);
        clickGridRow(f, row);
        QCOMPARE(f.Txtfields[11]->text(), income);
    }

    // Opening and a pick put the grid on the last pay row it shows and show
    // that row's taxable income; a move shows the first row's taxable income
    // and then, with the sums, puts the grid on the last row it shows.
    void taxableIncomeOfTheLastShownRow_data()
    {
        QTest::addColumn<bool>("exampleData");
        QTest::addColumn<QString>("firstRow"); // the first employee's first row
        QTest::newRow("Miller: two pay rows") << true << "$837.51";
        QTest::newRow("Adams: more pay rows than the grid shows") << false << "$680.76";
    }
    void taxableIncomeOfTheLastShownRow()
    {
        QFETCH(bool, exampleData);
        QFETCH(QString, firstRow);
        test::TestEnv env;
        test::TestDb db(env, exampleData ? test::TestDb::ExampleData : test::TestDb::Empty);
        if (!exampleData)
            fixture(db);
        frmPayroll& f = showHistory();
        const int last = f.GrdDataGrid->visibleRows() - 1;
        // Miller's last row: $860.00 less $119.24; Adams's: by the fixture's weeks.
        const QString income = exampleData ? QStringLiteral("$740.76")
                                           : text::formatCurrency(Currency::fromUnits(800 + 30 * (last % 3)) +
                                                                  Currency::fromCents(last) - money("$119.24"));
        if (exampleData)
            QCOMPARE(last, 1);
        else
            QVERIFY(last > 0 && last < 59);
        QCOMPARE(f.GrdDataGrid->currentIndex().row(), last);
        QCOMPARE(f.Txtfields[11]->text(), income);
        f.cmdNext->click();
        f.cmdPrevious->click();
        QCOMPARE(f.GrdDataGrid->currentIndex().row(), last);
        QCOMPARE(f.Txtfields[11]->text(), firstRow);
        choose(f, 0);
        QCOMPARE(f.Txtfields[2]->text(), f.DataCombo1->itemText(0));
        QCOMPARE(f.GrdDataGrid->currentIndex().row(), last);
        QCOMPARE(f.Txtfields[11]->text(), income);
    }

    // Find: the rows of one last name paid in a range, ungrouped, with every
    // grid column and the totals of exactly those rows.
    void findListsEveryPayPeriodInRange()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        find(f, "  o'neil ", "3/9/26", "3/16/2026");
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        // The two equal pay periods are both there, and the rows keep their money columns.
        QCOMPARE(payDates(f), (QStringList{"3/09/26", "3/16/26", "3/16/26"}));
        QCOMPARE(f.GrdDataGrid->recordsetModel()->cellText(1, 10), QStringLiteral("$130.00"));
        checkTotals(f, kONeilFrom9th);
        // A row stored under an earlier last name belongs to the employee all the same.
        db.exec("UPDATE Payroll SET LastName = 'Oneill' WHERE DatePaid = '2026-03-02'");
        find(f, "O'Neil", "3/1/2026", "3/2/2026");
        QCOMPARE(payDates(f), QStringList{"3/02/26"});
        QCOMPARE(f.Txtfields[11]->text(), QStringLiteral("$380.00"));
        // Backwards: the employee without rows.
        find(f, "O'Neil", "3/16/2026", "3/2/2026");
        QCOMPARE(f.payRows()->recordCount(), 0);
        QCOMPARE(f.DataGrid2->text(), QString());
        // Refresh brings every employee back.
        f.Command3->click();
        test::settle();
        frmPayroll& again = Forms::get<frmPayroll>();
        QCOMPARE(again.adoPrimaryRS->recordCount(), 3);
        checkTotals(again, kAdams);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // Find refuses what it cannot search and changes nothing.
    void findRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("no dates, no name") << "" << "" << "" << kDatesMissing << "Varnholt" << int(Icon::Information);
        QTest::newRow("one date") << "Adams" << "3/1/2026" << "" << kDatesMissing << "Varnholt" << int(Icon::Information);
        QTest::newRow("blank name") << "   " << "3/1/2026" << "3/2/2026" << "Please select a employee first"
                                    << "Statement" << int(Icon::Information);
        QTest::newRow("not a date") << "Adams" << "3/1/2026" << "3/1/2026' OR 1=1 --"
                                    << "The to-date \"3/1/2026' OR 1=1 --\" is not a date. Type it as month/day/year, "
                                       "for example 3/31/2004."
                                    << "Varnholt" << int(Icon::None);
    }
    void findRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        find(f, name, from, to);
        QCOMPARE(env.ui.messages(), QStringList{message});
        QCOMPARE(env.ui.lastMessage().title, title);
        QCOMPARE(int(env.ui.lastMessage().icon), icon);
        QCOMPARE(f.adoPrimaryRS->recordCount(), 3);
        checkTotals(f, kAdams);
    }

    // A pick shows the picked employee's rows and totals, also after a Find
    // that left that employee out, and a Find's own employees by their key.
    void pickFindsTheEmployeeByKey()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        emit f.DataCombo1->activated(1);
        test::settle();
        QCOMPARE(f.Text1->text(), QStringLiteral("O'Neil"));
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        checkTotals(f, kONeil);
        find(f, "O'Neil", "3/16/2026", "3/16/2026");
        QCOMPARE(f.adoPrimaryRS->recordCount(), 1);
        // O'Neil is the first of the Find's rows but the second of the list.
        emit f.DataCombo1->activated(1);
        test::settle();
        QCOMPARE(f.payRows()->recordCount(), 2);
        checkTotals(f, kONeil16th);
        // Adams is not among them: every employee comes back, on Adams.
        emit f.DataCombo1->activated(0);
        test::settle();
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Adams"));
        checkTotals(f, kAdams);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The pick lists every employee in the table's order, whatever the
    // window's own rows do (moves, a Find), and a choice from the opened list
    // shows that employee with its pay rows as stored at the choice.
    void pickListsEveryEmployeeWhateverTheWindowShows()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        const QStringList cols{"EmployeeID", "LastName", "FirstName", "EmployeeID1"};
        db.insert("Employees", cols, {7, "Carter", "Ann", "E1227"});
        db.insert("Employees", cols, {5, "  Abel ", "Cy", "E1225"});
        db.insert("Employees", {"EmployeeID", "FirstName"}, {9, "Nameless"});
        addPay(db, {7, "Carter", "3/9/2026", 8, 0, "$12.50", "$100.00", "$150.00", "$80.00"});
        frmPayroll& f = showHistory();
        const QStringList all{"Adams", "O'Neil", "Baker", "  Abel ", "Carter", ""};
        QCOMPARE(pickNames(f), all);
        QCOMPARE(f.DataCombo1->currentIndex(), -1);
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Adams"));
        // The window's own moves leave the pick as it was.
        f.cmdNext->click();
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        QCOMPARE(f.DataCombo1->currentIndex(), -1);
        QVERIFY(f.Text1->text().isEmpty());
        // A pay row stored since the window opened comes with the choice.
        addPay(db, {5, "Abel", "3/2/2026", 40, 0, "$12.50", "$500.00", "$120.00", "$402.00"});
        choose(f, 3);
        QCOMPARE(f.Text1->text(), QStringLiteral("Abel"));
        QCOMPARE(f.DataCombo1->currentIndex(), 3);
        QCOMPARE(f.Txtfields[3]->text(), QStringLiteral("Cy"));
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), 4);
        checkTotals(f, {1, "$500.00", "$402.00", "$13.78", "$2.00", "$3.00"});
        // Moves keep the last choice shown.
        f.cmdFirst->click();
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Adams"));
        QCOMPARE(f.DataCombo1->currentIndex(), 3);
        // Choosing the employee shown again reads its pay rows again.
        addPay(db, {1, "Adams", "3/30/2026", 40, 0, "$20.00", "$800.00", "$120.00", "$640.00"});
        choose(f, 0);
        QCOMPARE(f.Text1->text(), QStringLiteral("Adams"));
        checkTotals(f, {61, "$50,617.70", "$39,763.90", "$727.48", "$77.00", "$183.00"});
        // After a Find the pick still lists every employee; one the Find left
        // out brings them all back.
        find(f, "O'Neil", "3/1/2026", "3/31/2026");
        QCOMPARE(f.adoPrimaryRS->recordCount(), 1);
        QCOMPARE(pickNames(f), all);
        choose(f, 1);
        QCOMPARE(f.adoPrimaryRS->recordCount(), 1);
        checkTotals(f, kONeil);
        choose(f, 4);
        QCOMPARE(f.adoPrimaryRS->recordCount(), 6);
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Carter"));
        QCOMPARE(f.Text1->text(), QStringLiteral("Carter"));
        checkTotals(f, {1, "$100.00", "$80.00", "$13.78", "$2.00", "$3.00"});
        QCOMPARE(pickNames(f), all);
        choose(f, 5);
        QCOMPARE(f.Txtfields[3]->text(), QStringLiteral("Nameless"));
        QVERIFY(f.Text1->text().isEmpty());
        QVERIFY(env.ui.messages().isEmpty());
    }

    // Every employee's boxes show its stored row, whichever way it is reached,
    // and after a Find by name; the key twin keeps what the ID box shows.
    void employeeBoxesShowTheStoredRow_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<QStringList>("shown"); // boxes 7, 0, 1, 2, 3, 4, 13, 14, 35
        QTest::newRow("Adams") << 0 << QStringList{"E1221", "1", "111-11-1111", "Adams", "Pat", "2", "Married", "", "E1221"};
        QTest::newRow("O'Neil") << 1 << QStringList{"E1222", "2", "222-22-2222", "O'Neil", "Bridget", "1", "", "Single", "E1222"};
        QTest::newRow("Baker") << 2 << QStringList{"E1223", "3", "333-33-3333", "Baker", "Eric", "0", "", "Single", "E1223"};
    }
    void employeeBoxesShowTheStoredRow()
    {
        QFETCH(int, pick);
        QFETCH(QStringList, shown);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        const auto boxes = [&f] {
            QStringList out;
            for (int i : {7, 0, 1, 2, 3, 4, 13, 14, 35})
                out << f.Txtfields[i]->text();
            return out;
        };
        emit f.DataCombo1->activated(pick);
        test::settle();
        QCOMPARE(boxes(), shown);
        find(f, shown[3], "3/1/2026", "3/31/2026");
        QCOMPARE(f.adoPrimaryRS->recordCount(), 1);
        QCOMPARE(boxes(), shown);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The search by ID moves the employee and its totals together.
    void findByIdShowsTheFoundEmployeeWhole()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        env.ui.answerText(QStringLiteral("E1222"));
        f.Command13->click();
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        checkTotals(f, kONeil);
        QCOMPARE(f.Txtfields[11]->text(), QStringLiteral("$380.00"));
        QCOMPARE(env.ui.callsOf("input").first().text, QStringLiteral("Enter an Employee ID # Number"));
        env.ui.answerText(QStringLiteral("E9"));
        f.Command13->click();
        QCOMPARE(env.ui.messages(), QStringList{"Could not find the Employee ID # Number. E9"});
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        checkTotals(f, kONeil);
    }

    // On a fresh database the example employees are found by their ID as shown.
    void findByIdOnAFreshDatabase()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmPayroll& f = showHistory();
        for (const auto& [id, name] : {std::pair{"E1223", "O'Neil"}, std::pair{"E1222", "Santos"}}) {
            env.ui.answerText(QLatin1String(id));
            f.Command13->click();
            QCOMPARE(f.Txtfields[2]->text(), QLatin1String(name));
        }
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The X button deletes exactly the highlighted pay period, then says so.
    void deleteRemovesOnePayPeriod()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        f.cmdNext->click();
        clickGridRow(f, 2);
        const qint64 id = f.payRows()->value("PayrollID").toLongLong();
        env.ui.answer(Answer::No);
        f.Command6->click();
        QCOMPARE(db.count("Payroll"), 64);
        env.ui.answer(Answer::Yes);
        f.Command6->click();
        QCOMPARE(db.count("Payroll"), 63);
        QCOMPARE(db.count("Payroll", "PayrollID = ?", {id}), 0);
        // Its twin of the same period and amounts stays.
        QCOMPARE(db.count("Payroll", "DatePaid = '2026-03-16'"), 1);
        const QString question = QStringLiteral("This will delete this Payroll Period. Continue?\r\n");
        QCOMPARE(env.ui.messages(), (QStringList{question, question, "Selection will be deleted from grid."}));
        QCOMPARE(env.ui.callsOf("message").first().title, QStringLiteral("Delete Order"));
        QCOMPARE(env.ui.callsOf("message").first().align, ui::TextAlign::Right);
        QCOMPARE(env.ui.lastMessage().align, ui::TextAlign::Left);
        // O'Neil's rows of 3/2, 3/9 and one of 3/16.
        checkTotals(f, {3, "$730.00", "$592.00", "$41.34", "$6.00", "$9.00"});
        // The Delete key asks too.
        clickGridRow(f, 0);
        env.ui.answer(Answer::No);
        QTest::keyClick(f.GrdDataGrid, Qt::Key_Delete);
        QCOMPARE(db.count("Payroll"), 63);
        // An employee without pay periods.
        f.cmdLast->click();
        env.ui.clear();
        f.Command6->click();
        QCOMPARE(env.ui.messages(), QStringList{"You have nothing to delete."});
    }

    // A delete the database refuses is shown and deletes nothing.
    void refusedDeleteIsShown()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        db.exec("CREATE TRIGGER keep BEFORE DELETE ON Payroll BEGIN SELECT RAISE(ABORT, 'pay rows are kept'); END");
        frmPayroll& f = showHistory();
        clickGridRow(f, 0);
        env.ui.answer(Answer::Yes);
        f.Command6->click();
        QCOMPARE(db.count("Payroll"), 64);
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY(env.ui.messages().last().contains("pay rows are kept"));
    }

    // Add hands over to payroll entry (the tax settings loaded hidden); Set
    // Taxes and Rpt Dates open theirs beside the history; Clear empties the dates.
    // A button of the window that takes the focus, pressed while a pay cell
    // holds a value its row refuses: one that acts on what was typed (Set
    // Taxes) has the cell written, and refused, the cell keeps its typing and
    // the focus and the button does nothing; Close drops the typing without a
    // word and closes. Nothing is stored either way.
    void aFocusableButtonOverARefusedPayCell_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("drops");
        QTest::newRow("Set Taxes") << "Set Taxes" << false;
        QTest::newRow("Close") << "Close" << true;
    }
    void aFocusableButtonOverARefusedPayCell()
    {
        QFETCH(QString, button);
        QFETCH(bool, drops);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        const QPointer<frmPayroll> w = &f;
        f.cmdNext->click(); // O'Neil, four pay rows
        const QStringList before = storedPays(db);
        typeIntoCell(f, 0, "DatePaid", "abc", false);
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QPushButton* b = button == QLatin1String("Close") ? f.Command4 : f.Command9;
        QVERIFY(b->focusPolicy() & Qt::ClickFocus);
        env.ui.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        test::settle();
        QCOMPARE(storedPays(db), before);
        if (drops) {
            QCOMPARE(env.ui.messages(), QStringList{});
            QVERIFY(!w);
            QVERIFY(!Forms::isLoaded("frmPayroll"));
            return;
        }
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.messages().first().contains("DatePaid"), qPrintable(env.ui.messages().first()));
        QVERIFY(!Forms::isLoaded("PP") || !Forms::find("PP")->isVisible());
        QVERIFY(w);
        QVERIFY(f.GrdDataGrid->isEditingCell());
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QCOMPARE(editor->text(), QStringLiteral("abc"));
    }

    void buttonsOpenTheirWindows()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        f.Txtfields[48]->setText("3/1/2026");
        f.Txtfields[49]->setText("3/2/2026");
        f.Text1->setText("Adams");
        f.Command8->click();
        QCOMPARE(f.Txtfields[48]->text() + f.Txtfields[49]->text(), QString());
        QCOMPARE(f.Text1->text(), QStringLiteral("Adams"));
        f.Command5->click();
        QVERIFY(Forms::find("PayrollByDate")->isVisible());
        f.Command9->click();
        QVERIFY(Forms::find("PP")->isVisible());
        Forms::find("PP")->hide();
        f.Command2->click();
        test::settle();
        QVERIFY(Forms::isLoaded("PP") && !Forms::find("PP")->isVisible());
        QVERIFY(Forms::find("frmPayroll2")->isVisible());
        QVERIFY(!Forms::isLoaded("frmPayroll"));
    }

    // The buttons, the totals, the taxable income and the search stand where
    // the window is designed to have them, each caption whole in its control.
    void controlsStandAtTheirPlaces()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        const struct {
            QWidget* control;
            int left, top, width, height;
        } places[] = {
            {f.Command9, 8880, 480, 975, 495},    {f.Command5, 8880, 1080, 975, 495},
            {f.Command3, 8880, 1680, 975, 495},   {f.Command2, 8880, 2280, 975, 495},
            {f.Command4, 8880, 2880, 975, 495},   {f.Command8, 4920, 350, 495, 255},
            {f.Command7, 4920, 600, 495, 255},    {f.Command13, 6000, 1680, 615, 495},
            {f.Txtfields[48], 2040, 480, 1335, 285}, {f.Txtfields[49], 3480, 480, 1335, 285},
            {f.Txtfields[11], 1860, 3760, 1215, 375}, {f.Command6, 30, 4228, 300, 195},
        };
        for (const auto& p : places) {
            QCOMPARE(p.control->geometry(), QRect(tw(p.left), tw(p.top), tw(p.width), tw(p.height)));
            if (auto* b = qobject_cast<QPushButton*>(p.control); b && !b->text().isEmpty())
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width(), qPrintable(b->text()));
        }
        // Each total shows its one value under its heading, in the designed span.
        for (QWidget* total : {static_cast<QWidget*>(f.DataGrid2), static_cast<QWidget*>(f.DataGrid1)}) {
            QCOMPARE(total->x(), tw(6000));
            QCOMPARE(total->x() + total->width(), tw(6000) + tw(2175));
        }
        QCOMPARE(f.DataGrid2->y() + f.DataGrid2->height(), tw(480 + 555));
        QCOMPARE(f.DataGrid1->y() + f.DataGrid1->height(), tw(1080 + 555));
        QCOMPARE(f.GrdDataGrid->y(), tw(4200));
    }

    // A key in the pay grid moves one employee; the grid shows that employee's pays.
    void keyInTheGridMovesOneEmployee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        f.GrdDataGrid->setFocus();
        QTest::keyClick(f.GrdDataGrid, Qt::Key_Down);
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), 2);
        // O'Neil's first pay row's taxable income; the grid on the last row it shows.
        QCOMPARE(f.GrdDataGrid->currentIndex().row(), f.GrdDataGrid->visibleRows() - 1);
        QCOMPARE(f.Txtfields[11]->text(), QStringLiteral("$380.00"));
        QTest::keyClick(f.GrdDataGrid, Qt::Key_PageUp);
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), 1);
        QCOMPARE(f.GrdDataGrid->currentIndex().row(), f.GrdDataGrid->visibleRows() - 1);
    }

    // A move key in the employee pick that kept the focus after a choice
    // moves one employee, and the pick does not step to another one as well.
    void keyInThePickMovesOneEmployee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        choose(f, 1); // O'Neil
        f.cmdFirst->click();
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Adams"));
        f.DataCombo1->setFocus();
        QTest::keyClick(f.DataCombo1, Qt::Key_Down);
        test::settle();
        QCOMPARE(f.adoPrimaryRS->absolutePosition(), 2);
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        checkTotals(f, kONeil);
        QCOMPARE(f.DataCombo1->currentIndex(), 1);
        QCOMPARE(env.ui.beeps(), 0);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // A pay cell is corrected in place as typed: stored exactly when the grid
    // leaves the row (a click on another row after Enter, or a move key while
    // the cell is still being typed), the amounts worked out from it follow
    // it (from a deduction, the deduction total and the net pay; from the
    // gross pay, the taxes too), and the totals follow at once; a value the
    // database refuses (the pay's own number, a date that is none) is said at
    // Enter and again at the click, the cell stays open with what was typed,
    // and the row keeps what it stored.
    void payCellCorrectedInPlace_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // as the grid then shows it; empty: refused
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("pageDown"); // left by Page Down without Enter, else by a click
        QTest::addColumn<Totals>("totals");  // O'Neil's, as then stored
        // The gross pay of 999.99: Medicare $14.50, Social Security $62.00, the
        // subject amount $879.99 (less the $120.00 allowance amount kept), its
        // federal tax $155.90 (single, weekly), the deductions $97.50 and the
        // net pay $746.59.
        const Totals grossCorrected{4, "$1,359.99", "$1,046.59", "$55.84", "$8.00", "$12.00"};
        // The deductions $100.45 (Medicare kept to the hundredth of a cent),
        // the net pay $399.55; the federal tax, none stored, is nothing.
        QTest::newRow("Medicare") << "Medicare" << "$20.5512" << "$20.55" << "" << false
                                  << Totals{4, "$860.00", "$699.55", "$61.89", "$8.00", "$12.00"};
        // The deductions $1,325.24, the net pay -$825.24.
        QTest::newRow("extra taxes with separators")
            << "XtraWitholding" << "1,234.56" << "$1,234.56" << "" << false
            << Totals{4, "$860.00", "-$525.24", "$55.12", "$8.00", "$1,243.56"};
        QTest::newRow("gross") << "Totals" << "999.99" << "$999.99" << "" << false << grossCorrected;
        QTest::newRow("gross, left by Page Down") << "Totals" << "999.99" << "$999.99" << "" << true << grossCorrected;
        QTest::newRow("the pay's number")
            << "PayrollID" << "99" << ""
            << "The field 'PayrollID' is numbered by the database and cannot be changed." << false << kONeil;
        QTest::newRow("no date") << "DatePaid" << "abc" << "" << "DatePaid" << false << kONeil;
    }
    void payCellCorrectedInPlace()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        QFETCH(bool, pageDown);
        QFETCH(Totals, totals);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        f.cmdNext->click(); // O'Neil, four pay rows
        const QStringList before = storedPays(db);
        const qint64 id = f.payRows()->valueAt(0, f.payRows()->columnIndex("PayrollID")).toLongLong();
        const QString shownBefore = f.GrdDataGrid->recordsetModel()->cellText(0, f.GrdDataGrid->columnIndex(column));
        if (pageDown) {
            typeIntoCell(f, 0, column, typed, false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("Baker"));
            f.cmdPrevious->click();
        } else {
            typeIntoCell(f, 0, column, typed);
            if (stored.isEmpty()) {
                // Refused at Enter: said once, the cell still being typed.
                QCOMPARE(env.ui.messages().size(), 1);
                QVERIFY(f.GrdDataGrid->isEditingCell());
            }
            clickGridRow(f, 1);
        }
        if (stored.isEmpty()) {
            // The click on another row is refused as well: the row stays
            // current with the typing, and nothing is stored.
            QCOMPARE(env.ui.messages().size(), 2);
            for (const QString& m : env.ui.messages())
                QVERIFY2(m.contains(refusal), qPrintable(m));
            QCOMPARE(storedPays(db), before);
            QCOMPARE(f.payRows()->currentIndex(), 0);
            QVERIFY(f.GrdDataGrid->isEditingCell());
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            QCOMPARE(editor->text(), typed);
            QCOMPARE(f.GrdDataGrid->recordsetModel()->cellText(0, f.GrdDataGrid->columnIndex(column)), shownBefore);
        } else {
            QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" / ")));
            const QVariant raw = db.scalar(QStringLiteral("SELECT %1 FROM Payroll WHERE PayrollID = ?").arg(column), {id});
            QCOMPARE(Currency::fromRaw(raw.toLongLong()), *text::parseCurrency(typed));
            QCOMPARE(f.GrdDataGrid->recordsetModel()->cellText(0, f.GrdDataGrid->columnIndex(column)), stored);
            QCOMPARE(storedPays(db).size(), before.size());
        }
        // The totals are those of the rows as now stored.
        checkTotals(f, totals);
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
    }

    // A pay row whose pay period is emptied in the grid is refused as payroll
    // entry's Save refuses it: said, nothing stored, the row stays current
    // with the empty date, whatever leaves it.
    void payRowWithoutPayPeriodIsRefused_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("click another pay row") << "click";
        QTest::newRow("Down") << "Down";
        QTest::newRow("Next employee") << "Next";
        QTest::newRow("pick another employee") << "pick";
        QTest::newRow("pick one a Find left out") << "pickAfterFind";
    }
    void payRowWithoutPayPeriodIsRefused()
    {
        QFETCH(QString, leave);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        f.cmdNext->click(); // O'Neil, four pay rows
        if (leave == "pickAfterFind")
            find(f, "O'Neil", "3/1/2026", "3/31/2026"); // O'Neil alone, the same four rows
        const QString picked = f.Text1->text();
        const int pickShown = f.DataCombo1->currentIndex();
        const QStringList before = storedPays(db);
        bind::DataGrid* g = f.GrdDataGrid;
        const int date = g->columnIndex("DatePaid");
        typeIntoCell(f, 0, "DatePaid", QStringLiteral("x"), false);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QVERIFY(editor->text().isEmpty());
        env.ui.clear();
        if (leave == "click")
            clickGridRow(f, 1);
        else if (leave == "Down")
            QTest::keyClick(editor, Qt::Key_Down);
        else if (leave == "Next")
            f.cmdNext->click();
        else
            choose(f, 0); // Adams
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral("You must enter a pay period Begin and End.")});
        QCOMPARE(storedPays(db), before);
        QCOMPARE(f.Txtfields[2]->text(), QStringLiteral("O'Neil"));
        QCOMPARE(f.payRows()->recordCount(), 4);
        QCOMPARE(f.payRows()->currentIndex(), 0);
        QCOMPARE(g->recordsetModel()->cellText(0, date), QString());
        // The pick still shows the employee shown.
        QCOMPARE(f.Text1->text(), picked);
        QCOMPARE(f.DataCombo1->currentIndex(), pickShown);
    }

    // Stepping past the first or the last employee beeps three times and
    // stays there; a move to an end, or one that moves, does not beep.
    void steppingPastAnEnd_data()
    {
        QTest::addColumn<bool>("fromLast"); // else from the first employee
        QTest::addColumn<int>("key");       // -1: the Next button, -2: the Previous button
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("beeps");
        QTest::newRow("Next at the last") << true << -1 << 0 << 3;
        QTest::newRow("Down at the last") << true << int(Qt::Key_Down) << 0 << 3;
        QTest::newRow("Page Down at the last") << true << int(Qt::Key_PageDown) << 0 << 3;
        QTest::newRow("Previous at the first") << false << -2 << 0 << 3;
        QTest::newRow("Page Up at the first") << false << int(Qt::Key_PageUp) << 0 << 3;
        QTest::newRow("End at the last") << true << int(Qt::Key_End) << 0 << 0;
        QTest::newRow("Ctrl+Down at the last") << true << int(Qt::Key_Down) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Home at the first") << false << int(Qt::Key_Home) << 0 << 0;
        QTest::newRow("Ctrl+Up at the first") << false << int(Qt::Key_Up) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Previous from the last") << true << -2 << 0 << 0;
    }
    void steppingPastAnEnd()
    {
        QFETCH(bool, fromLast);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, beeps);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        frmPayroll& f = showHistory();
        if (fromLast)
            f.cmdLast->click();
        const QString before = f.Txtfields[2]->text();
        QCOMPARE(env.ui.beeps(), 0);
        if (key == -1)
            f.cmdNext->click();
        else if (key == -2)
            f.cmdPrevious->click();
        else {
            f.Txtfields[48]->setFocus();
            QTest::keyClick(f.Txtfields[48], Qt::Key(key), Qt::KeyboardModifiers(mods));
        }
        QCOMPARE(env.ui.beeps(), beeps);
        if (beeps > 0)
            QCOMPARE(f.Txtfields[2]->text(), before);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // ------------------------------------------------------------ reports by pay dates

    // The design over two rows, against its checked-in layout: a page per row,
    // the net under its captions and the exact sum at the end.
    void dataReport2Layout()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), PayrollByDate::rangeQuery(PayShown::Net) + " AND EmployeeID = 2",
                        {"2026-03-02", "2026-03-10"}, data::CursorMode::ForwardOnly));
        report::RecordsetRows rows(rs);
        print::Document doc;
        QString error;
        QVERIFY2(report::layoutReport(payroll::DataReport2(PayShown::Net), rows, doc, &error, QDate(2026, 12, 14)),
                 qPrintable(error));
        test::compareWithGolden(QStringLiteral("DataReport2"), test::layoutText(doc));
        QCOMPARE(doc.pageCount(), 3);
    }

    // Find Gross prints the stored gross (overtime included), Find Net the
    // stored net, each under its own caption, and the footer sums them.
    void findGrossAndNet_data()
    {
        QTest::addColumn<bool>("net");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("incomes");
        QTest::addColumn<QString>("sum");
        QTest::newRow("gross") << false << "Gross Income:" << QStringList{"$130.00", "$130.00"} << "$260.00";
        QTest::newRow("net") << true << "Net Income:" << QStringList{"$110.00", "$110.00"} << "$220.00";
    }
    void findGrossAndNet()
    {
        QFETCH(bool, net);
        QFETCH(QString, caption);
        QFETCH(QStringList, incomes);
        QFETCH(QString, sum);
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        PayrollByDate& w = Forms::show<PayrollByDate>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Find Payroll By Dates"));
        w.Txtfields48->setText("3/16/2026");
        w.Txtfields49->setText("3/16/26");
        (net ? w.Command7 : w.Command1)->click();
        Forms::setModalHook(nullptr);
        QCOMPARE(shown.previews, 1);
        QCOMPARE(shown.title, QStringLiteral("Payroll By Pay Dates"));
        const QStringList lines = shown.doc.textLines();
        QCOMPARE(lines.filter(caption).size(), 2);
        QCOMPARE(lines.filter("Income:").size(), 4);
        QStringList got;
        for (const QString& l : lines.filter("Income:"))
            if (l.contains(caption))
                got << l.section(caption, 1).trimmed();
        QCOMPARE(got, incomes);
        QVERIFY(lines.filter("SubToWith:").first().contains("$800.00"));
        QCOMPARE(lines.last().trimmed(), sum);
        QVERIFY(env.ui.messages().isEmpty());
    }

    void findNeedsDates()
    {
        test::TestEnv env;
        test::TestDb db(env);
        PayrollByDate& w = Forms::show<PayrollByDate>();
        w.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{" You must enter a range of dates."});
        w.Txtfields48->setText("1/1/2026");
        w.Txtfields49->setText("x");
        w.Command8->click();
        QCOMPARE(w.Txtfields48->text() + w.Txtfields49->text(), QString());
    }

    // A clicked day lists that day's rows by EmployeeID.
    void dayListsItsRowsByEmployee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        fixture(db);
        addPay(db, {1, "Adams", "3/16/2026", 40, 0, "$20.00", "$800.00", "$119.24", "$650.00"});
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        PayrollByDate& w = Forms::show<PayrollByDate>();
        emit w.MonthView2->clicked(QDate(2026, 3, 16));
        Forms::setModalHook(nullptr);
        QCOMPARE(shown.previews, 1);
        QStringList ids;
        for (const QString& l : shown.doc.textLines().filter("EmployeeID:"))
            ids << l.section("EmployeeID:", 1).trimmed();
        QCOMPARE(ids, (QStringList{"E1221", "E1222", "E1222"}));
        QCOMPARE(shown.doc.textLines().last().trimmed(), QStringLiteral("$1,060.00"));
    }
};

QTEST_MAIN(TestPayrollHistory)
#include "tst_payrollhistory.moc"
