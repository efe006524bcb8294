// Payroll entry with its employee chooser, the payroll tax settings and the
// payroll grid, driven as a person would: the stored rows are read back and
// compared with the pay calculation.
#include "app/CloseLists.h"
#include "app/Frmdatabases.h"
#include "app/MDIForm1.h"
#include "common/data/Recordset.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "ledger/BusinessLedger.h"
#include "payroll/PP.h"
#include "payroll/rules/PayCalculation.h"
#include "payroll/PayrollDatabase.h"
#include "payroll/frmEmployees1a.h"
#include "payroll/frmPayroll.h"
#include "payroll/frmPayroll2.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace vh;
using payroll::frmEmployees1a;
using payroll::frmPayroll;
using payroll::frmPayroll2;
using payroll::PayrollDatabase;
using payroll::PP;
using app::Frmdatabases;
using ui::Answer;
using ui::Buttons;
using ui::Icon;
using Box = frmPayroll2::Box;

namespace {

const QString kNoPeriod = QStringLiteral("You must enter a pay period Begin and End.");

// The pay columns a stored row is compared on, in this order.
const QStringList kPayColumns = {"HoursWorked", "OverTime", "Totals", "Medicare", "FICA", "FedTax",
                                 "SubjecttoWithholding", "DeductionTotals", "FederalIncomeTax", "TaxableThisPeriod"};

void settingsRow(test::TestDb& db, const QString& period = QStringLiteral("Weekly"))
{
    db.insert(QStringLiteral("SetTaxRate"), {"Weekly", "WitholdingAllowance", "MedicareTaxRate", "SSTaxRate"},
              {period, QStringLiteral("$59.62"), QStringLiteral("1.45"), QStringLiteral("6.20")});
}

qint64 employee(test::TestDb& db, const QString& last, const QString& rate, const QString& type,
                const QVariant& dependents, const QString& single, const QString& married)
{
    return db.insert(QStringLiteral("Employees"),
                     {"LastName", "FirstName", "PayRate", "TypeRate", "Dependents", "Single", "Married", "EmployeeSS"},
                     {last, QStringLiteral("Pat"), rate, type, dependents, single, married, last + QStringLiteral("-ss")});
}

// Adams works by the hour (12.50, two allowances, single); Baker is paid a
// flat 500.00 a period (two allowances, single).
void twoEmployees(test::TestDb& db)
{
    employee(db, QStringLiteral("Adams"), QStringLiteral("12.50"), QStringLiteral("Hourly"), 2, QStringLiteral("Single"), {});
    employee(db, QStringLiteral("Baker"), QStringLiteral("500.00"), QStringLiteral("Flat"), 2, QStringLiteral("Single"), {});
}

// Every stored row of a table, each as one line of its values.
QStringList rows(test::TestDb& db, const QString& table, const QString& order)
{
    data::Recordset rs;
    if (!rs.open(db.connection(), QStringLiteral("select * from %1 order by %2").arg(table, order)))
        qFatal("cannot read %s", qPrintable(table));
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c)
            cells << rs.columnName(c) + QLatin1Char('=') + text::format(rs.value(c), QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// One stored pay row's pay columns as money text ("$593.75") or number text.
QStringList storedPay(test::TestDb& db, qint64 payrollId)
{
    QStringList out;
    for (const QString& c : kPayColumns) {
        const QVariant v = db.scalar(QStringLiteral("select %1 from Payroll where PayrollID = ?").arg(c), {payrollId});
        const bool money = c != QLatin1String("HoursWorked") && c != QLatin1String("OverTime");
        out << (money ? text::formatCurrency(Currency::fromRaw(v.toLongLong())) : text::format(v, QString()));
    }
    return out;
}

// The pay the calculation gives for what was read, as storedPay shows it.
QStringList payOf(const payroll::PayReading& read)
{
    const payroll::PayAmounts a = payroll::computePay(read).amounts;
    QStringList out{read.hoursWorked, read.overTime};
    for (Currency c : {a.totals, a.medicare, a.fica, a.allowanceAmount, a.subjecttoWithholding, a.deductionTotals,
                       a.federalIncomeTax, a.netPay})
        out << text::formatCurrency(c);
    return out;
}

frmPayroll2& openEntry()
{
    frmPayroll2& f = Forms::show<frmPayroll2>();
    QApplication::setActiveWindow(&f);
    test::settle();
    return f;
}

frmEmployees1a* chooser() { return static_cast<frmEmployees1a*>(Forms::find(frmEmployees1a::staticFormName())); }

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The settings row and the two employees, in a fresh program folder.
struct PayFixture {
    test::TestEnv env;
    test::TestDb db{env};
    PayFixture()
    {
        settingsRow(db);
        twoEmployees(db);
    }
};

struct Buttons4 {
    bool add, save, refresh, close;
    bool operator==(const Buttons4&) const = default;
};
Buttons4 recordButtons(frmPayroll2& f)
{
    return {f.Command1->isEnabled(), f.cmdUpdate->isEnabled(), f.cmdRefresh->isEnabled(), f.cmdClose->isEnabled()};
}

// ADD, find the employee by last name in the chooser, Enter.
void startPay(test::TestEnv& env, frmPayroll2& f, const QString& last)
{
    f.Command1->click();
    QVERIFY(chooser() && chooser()->isVisible());
    // Choosing: ADD, Save, Refresh and Close wait for the chooser.
    QCOMPARE(recordButtons(f), (Buttons4{false, false, false, false}));
    env.ui.answerText(last);
    chooser()->bttnFind->click();
    QCOMPARE(chooser()->txtFields[frmEmployees1a::LastName]->text(), last);
    chooser()->Command1->click();
    test::settle();
    QVERIFY(!chooser());
}

void typePeriod(frmPayroll2& f, const QString& hours, const QString& overtime)
{
    typeInto(f.txtFields[Box::From], QStringLiteral("12/7/2026"));
    typeInto(f.txtFields[Box::To], QStringLiteral("12/11/2026"));
    typeInto(f.txtFields[Box::Hours], hours);
    typeInto(f.txtFields[Box::OverTime], overtime);
}

// Compute once, as Space on the focused button does.
void pressCompute(frmPayroll2& f)
{
    f.Command4->setFocus();
    QTest::keyClick(f.Command4, Qt::Key_Space);
    test::settle();
}

} // namespace

namespace {
// Adams's pay begun through the chooser, with the worked example's week typed in.
frmPayroll2& adamsWorkedWeek(PayFixture& x)
{
    frmPayroll2& f = openEntry();
    startPay(x.env, f, QStringLiteral("Adams"));
    typePeriod(f, QStringLiteral("40"), QStringLiteral("5"));
    return f;
}
} // namespace

namespace {
// Adams's stored week (the worked example's, its amounts of another time),
// shown first, and a week of Baker's after it; returns Adams's PayrollID.
qint64 browsedWeeks(test::TestDb& db)
{
    const QStringList cols = {"EmployeeID", "LastName", "FirstName", "DatePaid", "PayPeriodEnd", "HoursWorked",
                              "OverTime", "PayRate", "TypeRate", "Dependents", "Single", "Totals", "StateTax",
                              "TaxableThisPeriod"};
    const qint64 id = db.insert("Payroll", cols, {1, "Adams", "Pat", "12/7/2026", "12/11/2026", 40, 5, "12.50",
                                                  "Hourly", 2, "Single", "$500.00", "$0.00", "$400.00"});
    db.insert("Payroll", cols, {2, "Baker", "Pat", "12/7/2026", "12/11/2026", 1, 0, "500", "Flat", 2, "Single",
                                "$500.00", "$0.00", "$400.00"});
    return id;
}
} // namespace

class TestPayrollEntry : public QObject {
    Q_OBJECT
private slots:
    // Payroll entry opened from payroll history's Add shows a stored pay row
    // with what its own load writes into its boxes (the tax settings, the
    // allowance count): no change, so opening the ledger asks nothing. A box
    // the person typed over is one: asked, and Yes saves it before the
    // ledger opens.
    void payrollEntryIsAskedForOnlyWhenChanged_data()
    {
        QTest::addColumn<QString>("route"); // the side bar's ledger picture, or File > BusinessLedger
        QTest::addColumn<QString>("typed"); // into the hours worked; "=" types the stored hours back
        QTest::newRow("opened, side bar") << "side bar" << "";
        QTest::newRow("opened, File menu") << "menu" << "";
        QTest::newRow("hours typed back as stored") << "side bar" << "=";
        QTest::newRow("hours typed, Yes") << "side bar" << "41";
        QTest::newRow("hours typed, Yes, File menu") << "menu" << "41";
    }
    void payrollEntryIsAskedForOnlyWhenChanged()
    {
        QFETCH(QString, route);
        QFETCH(QString, typed);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        app::MDIForm1 main;
        main.show();
        app::SwitchModule(*app::sideBarArea(QStringLiteral("Picture7")));
        test::settle();
        auto* history = qobject_cast<patterns::RecordForm*>(Forms::find("frmPayroll"));
        QVERIFY(history);
        history->findChild<QPushButton*>(QStringLiteral("Command2"))->click(); // "Add "
        test::settle();
        auto* entry = qobject_cast<frmPayroll2*>(Forms::find("frmPayroll2"));
        QVERIFY(entry && entry->isVisible() && !entry->IsAdding && entry->adoPrimaryRS->hasCurrent());
        const qint64 payroll = entry->adoPrimaryRS->value(QStringLiteral("PayrollID")).toLongLong();
        const double stored = entry->adoPrimaryRS->value(QStringLiteral("HoursWorked")).toDouble();
        bind::TextBox* hours = entry->txtFields[Box::Hours];
        QVERIFY(!hours->isReadOnly());
        if (!typed.isEmpty()) {
            hours->setFocus();
            hours->selectAll();
            QTest::keyClicks(hours, typed == "=" ? hours->text() : typed);
        }
        const bool changed = !typed.isEmpty() && typed != "=";
        if (changed)
            env.ui.answer(Answer::Yes);
        if (route == "menu")
            Forms::show(QStringLiteral("BusinessLedger"));
        else
            app::SwitchModule(*app::sideBarArea(QStringLiteral("Picture14")));
        test::settle();
        QCOMPARE(env.ui.messages(), changed ? QStringList{ledger::BusinessLedger::kPayrollUnsaved} : QStringList{});
        QVERIFY(Forms::isLoaded("BusinessLedger"));
        QVERIFY(!Forms::isLoaded("frmPayroll2"));
        QCOMPARE(db.scalar("SELECT HoursWorked FROM Payroll WHERE PayrollID = ?", {payroll}).toDouble(),
                 changed ? typed.toDouble() : stored);
    }

    // ------------------------------------------------------------ a pay run

    // ADD → chooser → Enter → period, hours → Compute: the stored row holds the
    // pay calculation's figures for those inputs, the window shows the
    // number the database gave it, and the row's text twin finds it.
    void wholePayRun_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("overtime");
        QTest::addColumn<QStringList>("expected"); // kPayColumns
        QTest::newRow("hourly, the worked example")
            << "Adams" << "40" << "5"
            << QStringList{"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$45.42", "$57.88", "$490.45"};
        QTest::newRow("flat rate: typed hours and overtime do not count")
            << "Baker" << "37" << "4"
            << QStringList{"1", "0", "$500.00", "$7.25", "$31.00", "$119.24", "$380.76", "$38.25", "$43.81", "$417.94"};
    }
    void wholePayRun()
    {
        QFETCH(QString, last);
        QFETCH(QString, hours);
        QFETCH(QString, overtime);
        QFETCH(QStringList, expected);
        PayFixture x;
        auto& [env, db] = x;
        frmPayroll2& f = openEntry();
        QCOMPARE(f.windowTitle(), QStringLiteral("Payroll"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Compute Payroll Taxes"));
        // The settings are copied from the hidden settings window.
        QVERIFY(Forms::isLoaded<PP>() && !Forms::get<PP>().isVisible());
        QCOMPARE(f.txtFields[Box::PayPeriod]->text(), QStringLiteral("Weekly"));
        QCOMPARE(f.txtFields[Box::Allowance]->text(), QStringLiteral("$59.62"));
        QCOMPARE(f.txtFields[Box::MedicareRate]->text(), QStringLiteral("1.45"));
        QCOMPARE(f.txtFields[Box::SsRate]->text(), QStringLiteral("6.20"));

        startPay(env, f, last);
        QVERIFY(f.IsAdding);
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Add record"));
        QCOMPARE(recordButtons(f), (Buttons4{false, true, false, false}));
        QVERIFY(!f.cmdNext->isEnabled());
        QCOMPARE(f.txtFields[Box::LastName]->text(), last);
        QCOMPARE(f.txtFields[Box::Dependents]->text(), QStringLiteral("2"));
        QCOMPARE(f.txtFields[Box::Single]->text(), QStringLiteral("Single"));
        const bool flat = last == QLatin1String("Baker");
        // The handed employee shows as its number, its rate also as money.
        QCOMPARE(f.txtFields[Box::EmployeeID]->text(), flat ? QStringLiteral("E1222") : QStringLiteral("E1221"));
        QCOMPARE(f.txtFields[Box::PayRateShown]->text(),
                 text::format(f.txtFields[Box::PayRate]->text(), text::formats::money));
        QVERIFY(f.txtFields[Box::PayRateShown]->text().startsWith(QLatin1Char('$')));
        QCOMPARE(f.Option2->isChecked(), flat);
        typePeriod(f, hours, overtime);
        if (flat) // the hours of a flat rate are locked at one
            QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("1"));
        const payroll::PayTexts in = f.payTexts();
        pressCompute(f);

        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" / ")));
        QCOMPARE(db.count("Payroll"), 1);
        const qint64 id = db.scalar("select PayrollID from Payroll").toLongLong();
        QCOMPARE(storedPay(db, id), expected);
        // The same figures as the calculation gives for what the window held.
        payroll::PayTexts typed = in;
        typed.stateTax = typed.cityTax = typed.miscDed = typed.medical = typed.xtraWitholding = QString();
        QCOMPARE(storedPay(db, id), payOf(payroll::readPay(typed, f.settingTexts())));
        QCOMPARE(db.scalar("select EmployeeID from Payroll").toLongLong(), flat ? 2 : 1);
        QCOMPARE(db.scalar("select DatePaid from Payroll").toString(), QStringLiteral("2026-12-07"));
        QCOMPARE(db.scalar("select PayPeriodEnd from Payroll").toString(), QStringLiteral("2026-12-11"));
        QCOMPARE(db.scalar("select StateTax from Payroll").toLongLong(), 0);
        QCOMPARE(db.scalar("select PayrollID1 from Payroll").toString(), QString::number(id));
        // Back to browsing the stored row, its number shown.
        QVERIFY(!f.IsAdding);
        QCOMPARE(f.txtFields[Box::PayrollID]->text(), QString::number(id));
        QCOMPARE(f.txtFields[Box::EmployeeID]->text(), flat ? QStringLiteral("E1222") : QStringLiteral("E1221"));
        QCOMPARE(f.txtFields[Box::Net]->text(), expected.last());
        QCOMPARE(recordButtons(f), (Buttons4{true, true, true, true}));
        QVERIFY(f.cmdNext->isEnabled() && f.cmdEdit->isEnabled());

        // Post books the stored row's net pay once.
        f.Command8->click();
        test::settle();
        QCOMPARE(db.count("BusinessLedger", "PaymentID = ? and AccountType = 'Payroll'", {id}), 1);
        QCOMPARE(text::formatCurrency(Currency::fromRaw(
                     db.scalar("select TransactionAmountNeg from BusinessLedger where PaymentID = ?", {id}).toLongLong())),
                 expected.last());
        // Posted again, the same row is refused: the ledger keeps one entry.
        Forms::unload(QStringLiteral("frmPost"));
        env.ui.clear();
        f.Command8->click();
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral("You cannot have duplicates in the ledger for this "
                                                               "PayrollID. It was previously entered.")});
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmPost")));
        QCOMPARE(db.count("BusinessLedger"), 1);
    }

    // Opening the window, activating it, the moves and keys, Refresh, Cancel,
    // the chooser given up, typing then Cancel or Close store nothing,
    // however stale the stored amounts are against today's settings.
    void showingStoresNothing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        settingsRow(db, QStringLiteral("Bi-Weekly"));
        twoEmployees(db);
        const QStringList cols = {"EmployeeID", "LastName", "DatePaid", "PayPeriodEnd", "HoursWorked", "OverTime",
                                  "PayRate", "TypeRate", "Dependents", "Single", "Totals", "FederalIncomeTax",
                                  "TaxableThisPeriod", "PayrollID1"};
        // Amounts of another time: a typed federal tax, no allowances, a flat
        // row with two hours, a row without dates.
        db.insert("Payroll", cols, {1, "Adams", "11/2/2026", "11/6/2026", 40, 0, "12.50", "Hourly", 0, "Single",
                                    "$500.00", "$99.99", "$1.00", "1"});
        db.insert("Payroll", cols, {2, "Baker", "11/2/2026", "11/6/2026", 2, 3, "500", "Flat", 2, "Single",
                                    "$400.00", "$12.34", "$2.00", ""});
        db.insert("Payroll", cols, {2, "Baker", "", "", 1, 0, "500", "Flat", 2, "Single", "", "", "", ""});
        const QStringList before = rows(db, "Payroll", "PayrollID");

        for (int round = 0; round < 2; ++round) {
            frmPayroll2& f = openEntry();
            QCOMPARE(f.txtFields[Box::Dependents]->text(), QStringLiteral("1")); // 0 shows as 1
            QCOMPARE(f.txtFields[Box::FederalTax]->text(), QStringLiteral("$99.99"));
            f.cmdNext->click();
            QCOMPARE(f.txtFields[Box::TypeRate]->text(), QStringLiteral("Flat"));
            QVERIFY(f.txtFields[Box::Hours]->isReadOnly()); // a flat rate's hours are locked
            f.txtFields[Box::StateTax]->setFocus();
            QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("1"));
            QTest::keyClick(f.txtFields[Box::StateTax], Qt::Key_Down);
            QTest::keyClick(f.txtFields[Box::StateTax], Qt::Key_Down); // past the end: a beep
            QTest::keyClick(f.txtFields[Box::StateTax], Qt::Key_Home);
            f.cmdLast->click();
            f.cmdPrevious->click();
            f.cmdRefresh->click();
            f.cmdEdit->click();
            typeInto(f.txtFields[Box::Hours], QStringLiteral("45"));
            f.cmdCancel->click();
            QVERIFY(f.cmdEdit->isEnabled());
            f.Command1->click();
            chooser()->Command2->click(); // the chooser given up: payroll entry cancels
            test::settle();
            f.Command1->click();
            QTest::keyClick(chooser(), Qt::Key_Escape);
            test::settle();
            QCOMPARE(recordButtons(f), (Buttons4{false, true, false, false}));
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(&f);
            test::settle();
            if (round == 0) {
                QTest::keyClick(f.focusWidget(), Qt::Key_Escape);
            } else {
                f.cmdCancel->click();
                f.cmdClose->click();
            }
            test::settle();
            QVERIFY(!Forms::isLoaded<frmPayroll2>());
        }
        QCOMPARE(rows(db, "Payroll", "PayrollID"), before);
        QCOMPARE(env.ui.beeps(), 2);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // A mouse click on Compute runs it on the press and again on the click:
    // the row is stored once as a new row and once more, with the same
    // amounts. Without a period the press says so and the click adds nothing.
    void mouseClickComputesTwice()
    {
        PayFixture x;
        auto& [env, db] = x;
        frmPayroll2& f = openEntry();
        startPay(env, f, QStringLiteral("Adams"));
        QTest::mouseClick(f.Command4, Qt::LeftButton);
        QCOMPARE(env.ui.messages(), QStringList{kNoPeriod});
        QCOMPARE(db.count("Payroll"), 0);
        QCOMPARE(f.txtFields[Box::From]->text(), QString()); // no "00/00/00"
        env.ui.clear();
        typePeriod(f, QStringLiteral("40"), QStringLiteral("5"));
        QTest::mouseClick(f.Command4, Qt::LeftButton);
        test::settle();
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count("Payroll"), 1);
        const qint64 id = db.scalar("select PayrollID from Payroll").toLongLong();
        QCOMPARE(storedPay(db, id).last(), QStringLiteral("$490.45"));
        QCOMPARE(f.txtFields[Box::Net]->text(), QStringLiteral("$490.45"));
        QVERIFY(!f.IsAdding && !f.IsEditing);
    }

    // What stops Compute and Save before anything is stored: no period, a
    // missing setting, an unknown pay-period word, no filing status. The
    // window keeps its new row and what was typed.
    void computeStops_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("period");  // the settings' pay period; "-" for no settings row
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("message"); // contained in the one message shown
        QTest::newRow("no From date") << "" << "12/11/2026" << "Weekly" << "Single" << kNoPeriod;
        QTest::newRow("no To date") << "12/7/2026" << "" << "Weekly" << "Single" << kNoPeriod;
        QTest::newRow("no settings") << "12/7/2026" << "12/11/2026" << "-" << "Single"
                                     << "The payroll tax settings hold no Medicare rate.";
        QTest::newRow("pay period in lower case") << "12/7/2026" << "12/11/2026" << "weekly" << "Single"
                                                  << "The pay period \"weekly\"";
        QTest::newRow("no filing status") << "12/7/2026" << "12/11/2026" << "Weekly" << "" << "filing status";
    }
    void computeStops()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, period);
        QFETCH(QString, single);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        if (period != QLatin1String("-"))
            settingsRow(db, period);
        employee(db, QStringLiteral("Adams"), QStringLiteral("12.50"), QStringLiteral("Hourly"), 2, single, {});
        frmPayroll2& f = openEntry();
        startPay(env, f, QStringLiteral("Adams"));
        typeInto(f.txtFields[Box::From], from);
        typeInto(f.txtFields[Box::To], to);
        typeInto(f.txtFields[Box::Hours], QStringLiteral("40"));
        for (QPushButton* b : {f.Command4, f.cmdUpdate}) {
            env.ui.clear();
            b == f.Command4 ? pressCompute(f) : b->click();
            QCOMPARE(env.ui.messages().size(), 1);
            QVERIFY2(env.ui.messages().first().contains(message), qPrintable(env.ui.messages().first()));
            QCOMPARE(db.count("Payroll"), 0);
            QVERIFY(f.IsAdding);
            QCOMPARE(f.txtFields[Box::FederalTax]->text(), QString());
            QCOMPARE(f.txtFields[Box::Net]->text(), QString());
            QCOMPARE(f.txtFields[Box::From]->text(), from);
            QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("40"));
        }
    }

    // Save computes the whole chain; a federal tax typed over the computed one
    // is kept and the net pay follows it, until Compute works it out afresh.
    void typedFederalTaxIsKept()
    {
        PayFixture x;
        auto& [env, db] = x;
        frmPayroll2& f = adamsWorkedWeek(x);
        pressCompute(f);
        const qint64 id = db.scalar("select PayrollID from Payroll").toLongLong();

        f.cmdEdit->click();
        QVERIFY(f.IsEditing && !f.cmdEdit->isEnabled() && !f.cmdClose->isEnabled());
        // A typed tax that is no amount is named; nothing is stored.
        const QStringList computed = storedPay(db, id);
        typeInto(f.txtFields[Box::FederalTax], QStringLiteral("abc"));
        f.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{"The federal income tax \"abc\" is not an amount."});
        QVERIFY(f.IsEditing);
        QCOMPARE(storedPay(db, id), computed);
        typeInto(f.txtFields[Box::FederalTax], QStringLiteral("100"));
        typeInto(f.txtFields[Box::StateTax], QStringLiteral("10"));
        f.cmdUpdate->click();
        QVERIFY(!f.IsEditing);
        QCOMPARE(storedPay(db, id),
                 (QStringList{"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$55.42", "$100.00",
                              "$438.33"}));
        pressCompute(f); // on the row shown: stores it and browses on
        QCOMPARE(storedPay(db, id).mid(7),
                 (QStringList{"$55.42", "$57.88", "$480.45"}));
        QVERIFY(!f.IsEditing && f.cmdEdit->isEnabled() && f.cmdNext->isEnabled());
        QCOMPARE(db.count("Payroll"), 1);
    }

    // A store the database refuses is shown; the window keeps its new row
    // with everything typed.
    void refusedStoreIsShown_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("employeeGone");
        QTest::addColumn<QStringList>("named"); // what the message must name
        QTest::newRow("the employee was deleted meanwhile")
            << "12/7/2026" << true << QStringList{"E1221", "Pat Adams", "no longer in the employee file"};
        QTest::newRow("a From date that is no date") << "13/45/2026" << false << QStringList{"13/45/2026"};
    }
    void refusedStoreIsShown()
    {
        QFETCH(QString, from);
        QFETCH(bool, employeeGone);
        QFETCH(QStringList, named);
        PayFixture x;
        auto& [env, db] = x;
        frmPayroll2& f = adamsWorkedWeek(x);
        typeInto(f.txtFields[Box::From], from);
        if (employeeGone)
            db.exec("delete from Employees where LastName = 'Adams'");
        pressCompute(f);
        QCOMPARE(env.ui.messages().size(), 1);
        for (const QString& n : named)
            QVERIFY2(env.ui.messages().first().contains(n), qPrintable(env.ui.messages().first()));
        QCOMPARE(db.count("Payroll"), 0);
        QVERIFY(f.IsAdding);
        QCOMPARE(recordButtons(f), (Buttons4{false, true, false, false}));
        QCOMPARE(f.txtFields[Box::From]->text(), from);
        QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("40"));
        QCOMPARE(f.txtFields[Box::LastName]->text(), QStringLiteral("Adams"));
    }

    // Compute (the keyboard's single run or the mouse's two) and Save on a
    // row being browsed store it as it stands, and the window keeps browsing:
    // the status still gives the row's place, Edit, the record buttons and
    // the moves stay as they were.
    void browsedRowStoresAndBrowses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Compute by Space") << "space";
        QTest::newRow("Compute by the mouse") << "mouse";
        QTest::newRow("Save") << "save";
    }
    void browsedRowStoresAndBrowses()
    {
        QFETCH(QString, how);
        PayFixture x;
        auto& [env, db] = x;
        const qint64 id = browsedWeeks(db);
        frmPayroll2& f = openEntry();
        f.cmdNext->click();
        f.cmdPrevious->click();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        QCOMPARE(f.txtFields[Box::PayrollID]->text(), QString::number(id));
        typeInto(f.txtFields[Box::StateTax], QStringLiteral("10"));
        if (how == QLatin1String("space"))
            pressCompute(f);
        else if (how == QLatin1String("mouse"))
            QTest::mouseClick(f.Command4, Qt::LeftButton);
        else
            f.cmdUpdate->click();
        test::settle();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" / ")));
        QCOMPARE(storedPay(db, id),
                 (QStringList{"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$55.42", "$57.88",
                              "$480.45"}));
        QCOMPARE(f.txtFields[Box::Net]->text(), QStringLiteral("$480.45"));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(!f.IsEditing && !f.IsAdding);
        QCOMPARE(recordButtons(f), (Buttons4{true, true, true, true}));
        QVERIFY(f.cmdEdit->isEnabled());
        for (QPushButton* b : {f.cmdFirst, f.cmdPrevious, f.cmdNext, f.cmdLast})
            QVERIFY(b->isEnabled());
        // Browsing goes on from there, storing nothing more.
        const QStringList stored = rows(db, "Payroll", "PayrollID");
        f.cmdNext->click();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 2"));
        QCOMPARE(rows(db, "Payroll", "PayrollID"), stored);
        QCOMPARE(db.count("Payroll"), 2);
    }

    // A store of a browsed row that is refused, by the pay calculation, the
    // binding of a typed value or the database, is shown; the row shows its
    // stored values again, nothing of it is stored, and the window browses
    // on. Compute and Save alike.
    void browsedRowRefusedStore_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("trigger"); // the database refuses every change of the row
        QTest::addColumn<QString>("named"); // contained in the one message shown
        QTest::newRow("hours too large to pay") << int(Box::Hours) << "99999999999999" << false << "too large";
        QTest::newRow("a deduction that is no amount") << int(Box::StateTax) << "-" << false << "\"-\" is not an amount";
        QTest::newRow("a From date that is no date") << int(Box::From) << "13/45/2026" << false << "13/45/2026";
        QTest::newRow("the database refuses") << int(Box::StateTax) << "10" << true << "pay period is closed";
    }
    void browsedRowRefusedStore()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, trigger);
        QFETCH(QString, named);
        PayFixture x;
        auto& [env, db] = x;
        browsedWeeks(db);
        if (trigger)
            db.exec("create trigger closedPeriod before update on Payroll "
                    "begin select raise(abort, 'The pay period is closed.'); end");
        const QStringList before = rows(db, "Payroll", "PayrollID");
        frmPayroll2& f = openEntry();
        const auto boxTexts = [&f] {
            QStringList texts;
            for (QLineEdit* b : f.txtFields)
                texts << (b ? b->text() : QString());
            return texts;
        };
        const QStringList stored = boxTexts();
        for (QPushButton* b : {f.Command4, f.cmdUpdate}) {
            env.ui.clear();
            typeInto(f.txtFields[box], typed);
            typeInto(f.txtFields[Box::MiscDed], QStringLiteral("3"));
            b == f.Command4 ? pressCompute(f) : b->click();
            QCOMPARE(env.ui.messages().size(), 1);
            QVERIFY2(env.ui.messages().first().contains(named), qPrintable(env.ui.messages().first()));
            QCOMPARE(rows(db, "Payroll", "PayrollID"), before);
            // What was typed stays, to be put right (as an amount once Compute
            // has read it).
            QVERIFY2(f.txtFields[box]->text().contains(typed), qPrintable(f.txtFields[box]->text()));
            QVERIFY2(f.txtFields[Box::MiscDed]->text().contains(QLatin1Char('3')),
                     qPrintable(f.txtFields[Box::MiscDed]->text()));
            QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
            QVERIFY(!f.IsEditing && !f.IsAdding);
            QCOMPARE(recordButtons(f), (Buttons4{true, true, true, true}));
            QVERIFY(f.cmdEdit->isEnabled() && f.cmdNext->isEnabled() && f.cmdPrevious->isEnabled());
        }
        // Leaving the row tries the store again: refused once more, the window
        // stays with the typing. Refresh gives it up; the row shows as stored.
        env.ui.clear();
        f.cmdNext->click();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.messages().first().contains(named), qPrintable(env.ui.messages().first()));
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY2(f.txtFields[box]->text().contains(typed), qPrintable(f.txtFields[box]->text()));
        QCOMPARE(rows(db, "Payroll", "PayrollID"), before);
        f.cmdRefresh->click();
        f.cmdNext->click();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 2"));
        f.cmdPrevious->click();
        QCOMPARE(boxTexts(), stored);
        QCOMPARE(rows(db, "Payroll", "PayrollID"), before);
    }

    // Hours typed over a browsed row and left by a move, a key or a find are
    // stored as Save stores them, the pay worked out from them; the window
    // moves on.
    void aMoveStoresWhatWasTypedAsSaveDoes_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path : {"Next", "Down key", "Last", "find"})
            QTest::newRow(path) << path;
    }
    void aMoveStoresWhatWasTypedAsSaveDoes()
    {
        QFETCH(QString, path);
        const auto typedAndLeft = [](const QString& how) {
            PayFixture x;
            browsedWeeks(x.db);
            frmPayroll2& f = openEntry();
            typeInto(f.txtFields[Box::Hours], QStringLiteral("41"));
            if (how == QLatin1String("Save"))
                f.cmdUpdate->click();
            else if (how == QLatin1String("Next"))
                f.cmdNext->click();
            else if (how == QLatin1String("Last"))
                f.cmdLast->click();
            else if (how == QLatin1String("Down key"))
                QTest::keyClick(f.txtFields[Box::Hours], Qt::Key_Down);
            else {
                x.env.ui.answerText(QStringLiteral("2"));
                f.Command13->click();
            }
            test::settle();
            const QStringList stored = rows(x.db, "Payroll", "PayrollID");
            const bool movedOn = how == QLatin1String("Save") || f.lblStatus->text() == QStringLiteral("Record: 2");
            const QStringList said = x.env.ui.messages();
            test::TestEnv::unloadAll();
            return std::make_tuple(stored, movedOn, said);
        };
        const auto [saved, savedOn, savedSaid] = typedAndLeft(QStringLiteral("Save"));
        const auto [left, movedOn, said] = typedAndLeft(path);
        QCOMPARE(said, QStringList{});
        QVERIFY(movedOn);
        QCOMPARE(left, saved);
        QVERIFY2(left.first().contains(QStringLiteral("41")), qPrintable(left.first()));
    }

    // After a refusal on a browsed row the person puts the one box right and
    // computes again: the other typed box is stored with it.
    void browsedRowPutRightAndComputedAgain()
    {
        PayFixture x;
        auto& [env, db] = x;
        browsedWeeks(db);
        frmPayroll2& f = openEntry();
        typeInto(f.txtFields[Box::StateTax], QStringLiteral("-"));
        typeInto(f.txtFields[Box::MiscDed], QStringLiteral("3"));
        pressCompute(f);
        QCOMPARE(env.ui.messages().size(), 1);
        env.ui.clear();
        typeInto(f.txtFields[Box::StateTax], QStringLiteral("2"));
        pressCompute(f);
        QCOMPARE(env.ui.messages(), QStringList{});
        QCOMPARE(db.scalar("SELECT MiscDed FROM Payroll WHERE PayrollID = 1").toLongLong(), 30000);
        QCOMPARE(db.scalar("SELECT StateTax FROM Payroll WHERE PayrollID = 1").toLongLong(), 20000);
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(!f.IsEditing && !f.IsAdding);
    }

    // Flat-rate rows lock the hours and overtime; the padlock opens them
    // until the next box gets the focus, and only over hours of exactly 1.
    // A row of neither rate type keeps the locks as they were.
    void flatRateLocks()
    {
        PayFixture x;
        auto& [env, db] = x;
        const QStringList cols = {"EmployeeID", "LastName", "HoursWorked", "TypeRate", "Dependents", "Single"};
        db.insert("Payroll", cols, {1, "Adams", 40, "Hourly", 2, "Single"});
        db.insert("Payroll", cols, {2, "Baker", 1, "Flat", 2, "Single"});
        const qint64 cole = employee(db, QStringLiteral("Cole"), QStringLiteral("9.00"), QString(), 2,
                                     QStringLiteral("Single"), {});
        db.insert("Payroll", cols, {cole, "Cole", 1.00001, "", 2, "Single"});
        frmPayroll2& f = openEntry();
        QVERIFY(!f.txtFields[Box::Hours]->isReadOnly() && !f.txtFields[Box::OverTime]->isReadOnly());
        f.cmdNext->click();
        QVERIFY(f.txtFields[Box::Hours]->isReadOnly() && f.txtFields[Box::OverTime]->isReadOnly());
        f.Command5->click();
        QVERIFY(!f.txtFields[Box::Hours]->isReadOnly() && !f.txtFields[Box::OverTime]->isReadOnly());
        f.txtFields[Box::StateTax]->setFocus();
        QVERIFY(f.txtFields[Box::Hours]->isReadOnly());
        // The hint beside the hours.
        f.Picture2->showHint();
        QVERIFY(env.ui.lastMessage().text.startsWith(
            QStringLiteral("Enter the hours, dates and all information requested for this employee.Click compute button. \r")));
        QVERIFY(env.ui.lastMessage().text.endsWith(QStringLiteral("\rEnter OT hours separately.")));
        env.ui.clear();
        f.cmdPrevious->click();
        QVERIFY(!f.txtFields[Box::Hours]->isReadOnly());
        f.cmdNext->click();
        f.cmdNext->click();
        QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("1.00001"));
        QVERIFY(f.txtFields[Box::Hours]->isReadOnly());
        f.Command5->click();
        QVERIFY(f.txtFields[Box::Hours]->isReadOnly() && f.txtFields[Box::OverTime]->isReadOnly());
        QCOMPARE(rows(db, "Payroll", "PayrollID").size(), 3);
    }

    // Find by payroll number: found, and on a miss the message and the row before.
    void findByPayrollNumber()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmPayroll2& f = openEntry();
        env.ui.answerText(QStringLiteral("3"));
        f.Command13->click();
        QCOMPARE(f.txtFields[Box::PayrollID]->text(), QStringLiteral("3"));
        QCOMPARE(f.txtFields[Box::LastName]->text(), QStringLiteral("O'Neil"));
        env.ui.answerText(QStringLiteral("77"));
        f.Command13->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Could not find the Payroll ID # Number. 77"));
        QCOMPARE(f.txtFields[Box::PayrollID]->text(), QStringLiteral("3"));
        QCOMPARE(env.ui.callsOf("input").first().text, QStringLiteral("Enter a Payroll ID # Number"));
    }

    // Hours and overtime are read once, by the rule their boxes store them
    // with, so the pay is that of the stored figures, negative ones as typed;
    // text that is no number is refused before anything is stored.
    void paidHoursAreStoredHours_data()
    {
        QTest::addColumn<QString>("hours");     // pasted into HoursWorked
        QTest::addColumn<QString>("overtime");  // pasted into OT
        QTest::addColumn<double>("storedHours"); // NaN: refused, nothing stored
        QTest::addColumn<QString>("gross");      // or a part of the message
        QTest::newRow("a group separator") << "1,000" << "" << 1000.0 << "$12,500.00";
        QTest::newRow("a dollar sign and separators") << "$1,2,3" << "" << 123.0 << "$1,537.50";
        QTest::newRow("overtime with a separator") << "40" << "1,0" << 40.0 << "$687.50";
        QTest::newRow("negative hours") << "-5" << "" << -5.0 << "($62.50)";
        QTest::newRow("negative overtime") << "40" << "-2" << 40.0 << "$462.50";
        QTest::newRow("a word after the hours") << "12.5 h" << "" << qQNaN() << "\"12.5 h\" is not a number";
    }
    void paidHoursAreStoredHours()
    {
        QFETCH(QString, hours);
        QFETCH(QString, overtime);
        QFETCH(double, storedHours);
        QFETCH(QString, gross);
        PayFixture x;
        auto& [env, db] = x;
        frmPayroll2& f = openEntry();
        startPay(env, f, QStringLiteral("Adams"));
        typePeriod(f, QString(), QString());
        f.txtFields[Box::Hours]->setText(hours);
        f.txtFields[Box::OverTime]->setText(overtime);
        pressCompute(f);
        if (qIsNaN(storedHours)) {
            QCOMPARE(env.ui.messages().size(), 1);
            QVERIFY2(env.ui.messages().first().contains(gross), qPrintable(env.ui.messages().first()));
            QCOMPARE(db.count("Payroll"), 0);
            QVERIFY(f.IsAdding);
            return;
        }
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" / ")));
        const qint64 id = db.scalar("select PayrollID from Payroll").toLongLong();
        QCOMPARE(db.scalar("select HoursWorked from Payroll").toDouble(), storedHours);
        QCOMPARE(storedPay(db, id)[2], gross);
        // The stored figures, computed again, give the stored pay.
        payroll::PayTexts in = f.payTexts();
        in.hoursWorked = storedPay(db, id)[0];
        in.overTime = storedPay(db, id)[1];
        in.stateTax = in.cityTax = in.miscDed = in.medical = in.xtraWitholding = QString();
        QCOMPARE(storedPay(db, id), payOf(payroll::readPay(in, f.settingTexts())));
    }

    // ------------------------------------------------------------ the chooser

    // While the employee is being chosen the row shown works as ever: the
    // moves and the keys go from row to row, its boxes take typing and
    // Compute stores it; only ADD, Save, Refresh and Close wait. Enter starts
    // the chosen employee's row (what was typed into the row shown and not
    // computed is dropped), and Cancel goes back to the row shown at Enter.
    // Escape closes payroll entry while choosing; the chooser stays, and its
    // Close then finds no payroll entry to cancel in.
    void choosingKeepsTheRowShownWorking()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        frmPayroll2& f = openEntry();
        QCOMPARE(f.txtFields[Box::PayrollID]->text(), QStringLiteral("1"));
        f.Command1->click();
        QVERIFY(chooser() && chooser()->isVisible());
        QCOMPARE(recordButtons(f), (Buttons4{false, false, false, false}));
        // Miller's two weeks, then Santos.
        f.cmdNext->click();
        f.txtFields[Box::StateTax]->setFocus();
        QTest::keyClick(f.txtFields[Box::StateTax], Qt::Key_Down);
        QCOMPARE(f.txtFields[Box::LastName]->text(), QStringLiteral("Santos"));
        QTest::keyClick(f.txtFields[Box::StateTax], Qt::Key_Up);
        QCOMPARE(f.txtFields[Box::PayrollID]->text(), QStringLiteral("4"));
        typeInto(f.txtFields[Box::StateTax], QStringLiteral("5"));
        QCOMPARE(f.txtFields[Box::StateTax]->text(), QStringLiteral("5"));
        pressCompute(f);
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(storedPay(db, 4).last(), QStringLiteral("$708.25")); // $713.25 less the typed $5.00
        // Its Save brings back all but Save, which waits for the chooser still.
        QVERIFY(chooser());
        QCOMPARE(recordButtons(f), (Buttons4{true, false, true, true}));
        QVERIFY(f.cmdEdit->isEnabled() && f.cmdNext->isEnabled());

        typeInto(f.txtFields[Box::Hours], QStringLiteral("41"));
        env.ui.answerText(QStringLiteral("Santos"));
        chooser()->bttnFind->click();
        chooser()->Command1->click();
        test::settle();
        QVERIFY(!chooser() && f.IsAdding);
        QCOMPARE(f.txtFields[Box::LastName]->text(), QStringLiteral("Santos"));
        f.cmdCancel->click();
        QCOMPARE(f.txtFields[Box::PayrollID]->text(), QStringLiteral("4"));
        QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("40"));
        QCOMPARE(db.scalar("select HoursWorked from Payroll where PayrollID = 4").toDouble(), 40.0);
        QCOMPARE(db.count("Payroll"), 4);

        f.Command1->click();
        QVERIFY(chooser());
        f.txtFields[Box::StateTax]->setFocus();
        QTest::keyClick(f.txtFields[Box::StateTax], Qt::Key_Escape);
        test::settle();
        QVERIFY(chooser() && !Forms::isLoaded<frmPayroll2>());
        chooser()->Command2->click();
        test::settle();
        QVERIFY(!chooser() && !Forms::isLoaded<frmPayroll2>());
        QCOMPARE(db.count("Payroll"), 4);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // Edit and Cancel stand in one place, Edit over Cancel, with Save,
    // Refresh and Close after them; while a row is edited Alt+C reaches the
    // Cancel under Edit and drops what was typed.
    void editOverCancel()
    {
        PayFixture x;
        auto& [env, db] = x;
        db.insert("Payroll", {"EmployeeID", "LastName", "DatePaid", "PayPeriodEnd", "HoursWorked", "TypeRate",
                              "Dependents", "Single"},
                  {1, "Adams", "12/7/2026", "12/11/2026", 40, "Hourly", 2, "Single"});
        frmPayroll2& f = openEntry();
        QCOMPARE(f.cmdCancel->geometry(), f.cmdEdit->geometry());
        QCOMPARE(f.picButtons->childAt(f.cmdEdit->geometry().center()), f.cmdEdit);
        int right = f.cmdEdit->geometry().right();
        for (QPushButton* b : {f.cmdUpdate, f.cmdRefresh, f.cmdClose}) {
            QVERIFY(b->isVisible() && b->x() > right);
            QCOMPARE(b->y(), f.cmdEdit->y());
            right = b->geometry().right();
        }
        f.cmdEdit->click();
        typeInto(f.txtFields[Box::Hours], QStringLiteral("45"));
        QTest::keyClick(f.txtFields[Box::Hours], Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!f.IsEditing);
        QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("40"));
        QCOMPARE(db.scalar("select HoursWorked from Payroll").toDouble(), 40.0);
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The row shown first counts at least one allowance: a count of 0 or
    // none shows as 1, which the row takes when it is computed and saved;
    // opening alone stores nothing, and rows reached later show their own.
    void allowancesOfTheFirstRow_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("computed"); // the count stored by Compute
        QTest::addColumn<QString>("allowanceAmount");
        QTest::newRow("0") << QVariant(0) << "1" << "1" << "$59.62";
        QTest::newRow("none") << QVariant() << "1" << "1" << "$59.62";
        QTest::newRow("two") << QVariant(2) << "2" << "2" << "$119.24";
        // Not 0, though money's four decimals would make it so.
        QTest::newRow("a fraction finer than money") << QVariant(0.00001) << "1E-05" << "1e-05" << "$0.00";
    }
    void allowancesOfTheFirstRow()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(QString, computed);
        QFETCH(QString, allowanceAmount);
        PayFixture x;
        auto& [env, db] = x;
        const QStringList cols = {"EmployeeID", "LastName", "DatePaid", "PayPeriodEnd", "HoursWorked", "PayRate",
                                  "TypeRate", "Dependents", "Single"};
        const qint64 first = db.insert("Payroll", cols, {1, "Adams", "12/7/2026", "12/11/2026", 40, "12.50",
                                                         "Hourly", stored, "Single"});
        db.insert("Payroll", cols, {2, "Baker", "12/7/2026", "12/11/2026", 1, "500", "Flat", 0, "Single"});
        const QStringList before = rows(db, "Payroll", "PayrollID");
        frmPayroll2& f = openEntry();
        QCOMPARE(f.txtFields[Box::Dependents]->text(), shown);
        f.cmdNext->click();
        QCOMPARE(f.txtFields[Box::Dependents]->text(), QStringLiteral("0"));
        Forms::unload<frmPayroll2>();
        QCOMPARE(rows(db, "Payroll", "PayrollID"), before);

        pressCompute(openEntry());
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" / ")));
        QCOMPARE(db.scalar("select Dependents from Payroll where PayrollID = ?", {first}).toString(), computed);
        QCOMPARE(storedPay(db, first)[kPayColumns.indexOf("FedTax")], allowanceAmount);
    }

    // Cancel stores nothing and leaves Edit as the Save of a row would: on
    // the row it goes back to, the first, one without both dates of its
    // period, Edit stays as it was; a move does not bring it back, a Save
    // that stores does. (On a row with both dates Cancel brings it back:
    // showingStoresNothing.)
    void cancelLeavesEditAsSaveWould()
    {
        PayFixture x;
        auto& [env, db] = x;
        const QStringList cols = {"EmployeeID", "LastName", "DatePaid", "PayPeriodEnd", "HoursWorked", "PayRate",
                                  "TypeRate", "Dependents", "Single"};
        db.insert("Payroll", cols, {1, "Adams", "12/7/2026", "", 40, "12.50", "Hourly", 2, "Single"});
        db.insert("Payroll", cols, {2, "Baker", "12/7/2026", "12/11/2026", 1, "500", "Flat", 2, "Single"});
        const QStringList before = rows(db, "Payroll", "PayrollID");
        frmPayroll2& f = openEntry();
        f.cmdEdit->click();
        QVERIFY(!f.cmdEdit->isEnabled());
        f.cmdCancel->click();
        QCOMPARE(f.txtFields[Box::LastName]->text(), QStringLiteral("Adams"));
        QVERIFY(!f.cmdEdit->isEnabled());
        QCOMPARE(recordButtons(f), (Buttons4{true, true, true, true}));
        f.cmdNext->click();
        QCOMPARE(f.txtFields[Box::LastName]->text(), QStringLiteral("Baker"));
        QVERIFY(!f.cmdEdit->isEnabled());
        QCOMPARE(rows(db, "Payroll", "PayrollID"), before);
        QVERIFY(env.ui.messages().isEmpty());
        f.cmdUpdate->click();
        QVERIFY(f.cmdEdit->isEnabled());
        QVERIFY(env.ui.messages().isEmpty());
    }

    // The subject amount, the deduction total and the federal tax show as
    // Compute writes them, the subject "0" when the allowances reach the
    // gross, also when the stored row is shown again.
    void amountsShowAsComputeWritesThem_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("shown"); // subject, deduction total, federal tax
        QTest::newRow("the worked week") << "Adams" << QStringList{"$474.51", "$45.42", "$57.88"};
        QTest::newRow("allowances above the gross") << "Cole" << QStringList{"0", "$7.65", "$0.00"};
    }
    void amountsShowAsComputeWritesThem()
    {
        QFETCH(QString, last);
        QFETCH(QStringList, shown);
        PayFixture x;
        auto& [env, db] = x;
        employee(db, QStringLiteral("Cole"), QStringLiteral("100.00"), QStringLiteral("Flat"), 2,
                 QStringLiteral("Single"), {});
        auto boxes = [](frmPayroll2& f) {
            return QStringList{f.txtFields[Box::Subject]->text(), f.txtFields[Box::Deductions]->text(),
                               f.txtFields[Box::FederalTax]->text()};
        };
        frmPayroll2& f = openEntry();
        startPay(env, f, last);
        typePeriod(f, QStringLiteral("40"), QStringLiteral("5"));
        pressCompute(f);
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" / ")));
        QCOMPARE(boxes(f), shown);
        Forms::unload<frmPayroll2>();
        QCOMPARE(boxes(openEntry()), shown);
    }

    // The ten figures of a stored row show in the "$" format, a negative one
    // with its minus sign before the dollar sign, when a move brings the row.
    void storedFiguresShowInTheDollarFormat()
    {
        PayFixture x;
        auto& [env, db] = x;
        const QStringList cols = {"EmployeeID", "LastName", "HoursWorked", "TypeRate", "Dependents", "Single",
                                  "Totals", "TaxableThisPeriod", "Medicare", "FICA", "FedTax", "StateTax",
                                  "CityTax", "MiscDed", "Medical", "XtraWitholding"};
        db.insert("Payroll", cols, {1, "Adams", 40, "Hourly", 2, "Single", "$500.00", "$400.00", "$7.25",
                                    "$31.00", "$119.24", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00"});
        db.insert("Payroll", cols, {2, "Baker", 1, "Flat", 2, "Single", "-$1,000.50", "-$1,211.92", "-$14.51",
                                    "-$62.03", "-$119.24", "-$8.00", "-$2.25", "-$1,234,567.89", "-$0.01",
                                    "-$3.10"});
        frmPayroll2& f = openEntry();
        f.cmdNext->click();
        test::settle();
        const QList<int> boxes = {Box::Gross,    Box::Net,     Box::Medicare, Box::Fica,    Box::AllowanceAmount,
                                  Box::StateTax, Box::CityTax, Box::MiscDed,  Box::Medical, Box::Xtra};
        QStringList shown;
        for (int b : boxes)
            shown << f.txtFields[b]->text();
        QCOMPARE(shown, (QStringList{"-$1,000.50", "-$1,211.92", "-$14.51", "-$62.03", "-$119.24", "-$8.00",
                                     "-$2.25", "-$1,234,567.89", "-$0.01", "-$3.10"}));
        f.cmdPrevious->click();
        test::settle();
        QCOMPARE(f.txtFields[Box::Net]->text(), QStringLiteral("$400.00"));
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" / ")));
    }

    // The chooser's own ways out and what each leaves in payroll entry.
    void chooserWaysOut()
    {
        PayFixture x;
        auto& [env, db] = x;
        db.insert("Payroll", {"EmployeeID", "LastName"}, {1, "Adams"});
        const QStringList employeesBefore = rows(db, "Employees", "EmployeeID");
        frmPayroll2& f = openEntry();

        // Close: payroll entry cancels and is browsing again.
        f.Command1->click();
        frmEmployees1a* c = chooser();
        QCOMPARE(c->windowTitle(), QStringLiteral("Employees"));
        QVERIFY(c->windowFlags() & Qt::WindowStaysOnTopHint);
        c->Command2->click();
        test::settle();
        QVERIFY(!chooser());
        QCOMPARE(recordButtons(f), (Buttons4{true, true, true, true}));
        QVERIFY(!f.IsAdding);

        // Escape, and the title bar's close box, which the chooser keeps
        // with its system menu: only Save is back, on the row shown.
        const std::pair<const char*, std::function<void(frmEmployees1a*)>> ways[] = {
            {"Escape", [](frmEmployees1a* c) { QTest::keyClick(c, Qt::Key_Escape); }},
            {"close box", [](frmEmployees1a* c) {
                 QVERIFY(c->windowFlags() & Qt::WindowCloseButtonHint);
                 QVERIFY(c->windowFlags() & Qt::WindowSystemMenuHint);
                 c->close(); // as the title bar's close box asks
             }},
        };
        for (const auto& [way, close] : ways) {
            if (!f.Command1->isEnabled())
                f.cmdCancel->click(); // ADD is back after Cancel
            f.Command1->click();
            QVERIFY2(chooser(), way);
            close(chooser());
            test::settle();
            QVERIFY2(!chooser(), way);
            QCOMPARE(recordButtons(f), (Buttons4{false, true, false, false}));
            QCOMPARE(f.txtFields[Box::LastName]->text(), QStringLiteral("Adams"));
            QVERIFY2(!f.IsAdding, way);
        }

        // Unloaded with payroll entry closed: nothing is loaded again.
        Forms::show<frmEmployees1a>();
        Forms::unload<frmPayroll2>();
        Forms::unload<frmEmployees1a>();
        test::settle();
        QVERIFY(!Forms::isLoaded<frmPayroll2>());
        Forms::show<frmEmployees1a>().Command1->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<frmPayroll2>() && !chooser());
        QCOMPARE(db.count("Payroll"), 1);
        QCOMPARE(rows(db, "Employees", "EmployeeID"), employeesBefore);
    }

    // Nothing to choose and nothing to show: the deductions read "$0.00", the
    // chooser's allowances "1"; after Close, Cancel is the only record button left.
    void chooserOverEmptyTables()
    {
        test::TestEnv env;
        test::TestDb db(env);
        settingsRow(db);
        frmPayroll2& f = openEntry();
        for (int b : {Box::StateTax, Box::MiscDed, Box::CityTax, Box::Medical, Box::Xtra})
            QCOMPARE(f.txtFields[b]->text(), QStringLiteral("$0.00"));
        f.Command1->click();
        QCOMPARE(chooser()->txtFields[frmEmployees1a::Dependents]->text(), QStringLiteral("1"));
        chooser()->Command2->click();
        test::settle();
        QVERIFY(f.cmdEdit->isHidden());
        QVERIFY(f.cmdUpdate->isVisible() && !f.cmdUpdate->isEnabled());
        QVERIFY(f.cmdCancel->isEnabled());
        QCOMPARE(db.count("Payroll"), 0);
    }

    // The chooser never writes the employee file: not on moves, finds and
    // picks, and not for an employee without allowances, who is handed one.
    void chooserWritesNoEmployee()
    {
        test::TestEnv env;
        test::TestDb db(env);
        settingsRow(db);
        employee(db, QStringLiteral("O'Hara"), QStringLiteral("15"), QStringLiteral("Hourly"), QVariant(),
                 {}, QStringLiteral("Married"));
        twoEmployees(db);
        db.exec("update Employees set EmployeeID1 = 'E122' || EmployeeID");
        const QStringList before = rows(db, "Employees", "EmployeeID");
        frmPayroll2& f = openEntry();
        f.Command1->click();
        frmEmployees1a* c = chooser();
        QCOMPARE(c->txtFields[frmEmployees1a::EmployeeIDShown]->text(), QStringLiteral("E1221"));
        QCOMPARE(c->txtFields[frmEmployees1a::Dependents]->text(), QStringLiteral("1"));
        c->cmdLast->click();
        QTest::keyClick(c, Qt::Key_Up);
        env.ui.answerText(QStringLiteral("E1223"));
        c->Command3->click();
        QCOMPARE(c->txtFields[frmEmployees1a::LastName]->text(), QStringLiteral("Baker"));
        env.ui.answerText(QStringLiteral("Zed"));
        c->bttnFind->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Could not find the Employee Name. Zed"));
        QCOMPARE(c->txtFields[frmEmployees1a::LastName]->text(), QStringLiteral("Baker"));
        env.ui.answerText(QStringLiteral("o'h"));
        c->bttnFind->click();
        QCOMPARE(c->txtFields[frmEmployees1a::LastName]->text(), QStringLiteral("O'Hara"));
        c->Command1->click();
        test::settle();
        QCOMPARE(f.txtFields[Box::Dependents]->text(), QStringLiteral("1"));
        QCOMPARE(f.txtFields[Box::Married]->text(), QStringLiteral("Married"));
        QCOMPARE(f.txtFields[Box::PayRate]->text(), QStringLiteral("15"));
        QVERIFY(!f.Option2->isChecked());
        QCOMPARE(rows(db, "Employees", "EmployeeID"), before);
    }

    // ------------------------------------------------------------ every store of a pay row

    // A pay row without its pay period is not stored, whatever writes it:
    // payroll entry's Save and Compute, the payroll history's grid, the
    // payroll grid, any other writer of pay rows. Each says payroll entry's
    // words, and the row stays as stored.
    void aPayRowWithoutItsPeriodIsNotStored_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Save", "Compute", "history grid", "payroll grid", "another writer"})
            QTest::newRow(way) << way;
    }
    void aPayRowWithoutItsPeriodIsNotStored()
    {
        QFETCH(QString, way);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const QStringList before = rows(db, "Payroll", "PayrollID");
        const auto emptyDateIn = [](bind::DataGrid* grid, int row) {
            QVERIFY(grid->recordsetModel()->setData(grid->recordsetModel()->index(row, grid->columnIndex("DatePaid")), QString(),
                                                    Qt::EditRole));
        };
        if (way == "Save" || way == "Compute") {
            frmPayroll2& f = openEntry();
            if (way == "Save")
                f.cmdEdit->click();
            typeInto(f.txtFields[Box::From], QString());
            if (way == "Save")
                f.cmdUpdate->click();
            else
                pressCompute(f);
            QCOMPARE(f.txtFields[Box::From]->text(), QString());
        } else if (way == "history grid") {
            frmPayroll& f = Forms::show<frmPayroll>();
            test::settle();
            emptyDateIn(f.GrdDataGrid, 0);
            f.cmdNext->click();
            QCOMPARE(f.payRows()->value(QStringLiteral("DatePaid")), QVariant());
        } else if (way == "payroll grid") {
            PayrollDatabase& g = Forms::show<PayrollDatabase>();
            test::settle();
            emptyDateIn(g.grdDataGrid, 0);
            g.cmdLast->click();
            QCOMPARE(g.adoPrimaryRS->absolutePosition(), 1);
        } else {
            data::Recordset rs;
            QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT * FROM Payroll WHERE PayrollID = 1")));
            QVERIFY(rs.setValue(QStringLiteral("DatePaid"), QString()));
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError(), kNoPeriod);
        }
        if (way != "another writer")
            QCOMPARE(env.ui.messages(), QStringList{kNoPeriod});
        QCOMPARE(rows(db, "Payroll", "PayrollID"), before);
    }

    // A pay row's amounts follow every store of its hours: payroll entry's
    // Save, the payroll history's grid, any other writer. Miller's first pay
    // at 44 hours instead of 40 is stored with its amounts, and payroll entry,
    // opened on it, shows them as stored.
    void payAmountsFollowEveryStore_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"payroll entry", "history grid", "another writer"})
            QTest::newRow(way) << way;
    }
    void payAmountsFollowEveryStore()
    {
        QFETCH(QString, way);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        if (way == "payroll entry") {
            frmPayroll2& f = openEntry();
            f.cmdEdit->click();
            typeInto(f.txtFields[Box::Hours], QStringLiteral("44"));
            f.cmdUpdate->click();
            Forms::unload<frmPayroll2>();
        } else if (way == "history grid") {
            frmPayroll& f = Forms::show<frmPayroll>();
            test::settle();
            bind::DataGrid* grid = f.GrdDataGrid;
            QVERIFY(grid->recordsetModel()->setData(grid->recordsetModel()->index(0, grid->columnIndex("HoursWorked")), "44",
                                                    Qt::EditRole));
            f.cmdNext->click();
            f.cmdPrevious->click();
            // The grid shows the row as stored, and the totals follow it.
            const auto cell = [grid](const char* column) {
                return grid->recordsetModel()->cellText(0, grid->columnIndex(QLatin1String(column)));
            };
            QCOMPARE(cell("Totals"), QStringLiteral("$1,042.75"));
            QCOMPARE(cell("Medicare"), QStringLiteral("$15.12"));
            QCOMPARE(cell("FICA"), QStringLiteral("$64.65"));
            QCOMPARE(cell("TaxableThisPeriod"), QStringLiteral("$854.60"));
            QCOMPARE(f.DataGrid1->text(), QStringLiteral("$1,567.85")); // the net total: 854.60 + 713.25
            Forms::unload<frmPayroll>();
        } else {
            data::Recordset rs;
            QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT HoursWorked FROM Payroll WHERE PayrollID = 1")));
            QVERIFY(rs.setValue(QStringLiteral("HoursWorked"), 44));
            QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        }
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(storedPay(db, 1), (QStringList{"44", "3", "$1,042.75", "$15.12", "$64.65", "$119.24", "$923.51",
                                                "$79.77", "$108.38", "$854.60"}));
        frmPayroll2& f = openEntry();
        QCOMPARE(f.txtFields[Box::Hours]->text(), QStringLiteral("44"));
        for (const auto& [box, shown] : {std::pair{Box::Gross, "$1,042.75"}, {Box::Medicare, "$15.12"},
                                         {Box::Fica, "$64.65"}, {Box::AllowanceAmount, "$119.24"},
                                         {Box::Subject, "$923.51"}, {Box::Deductions, "$79.77"},
                                         {Box::FederalTax, "$108.38"}, {Box::Net, "$854.60"}})
            QCOMPARE(f.txtFields[box]->text(), QLatin1String(shown));
        QCOMPARE(rows(db, "Payroll", "PayrollID").size(), 4);
    }

    // Payroll entry shows a pay row's amounts as stored, whatever the
    // settings are today: opening it and coming back to it work nothing out
    // and store nothing. A Save stores the amounts of today's settings, and
    // the window then shows the row as stored.
    void shownAmountsAreTheStoredOnes()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        db.exec("UPDATE SetTaxRate SET SSTaxRate = 6.3");
        const QStringList before = rows(db, "Payroll", "PayrollID");
        frmPayroll2& f = openEntry();
        const auto shownAmounts = [&f] {
            QStringList out;
            for (int box : {Box::Gross, Box::Medicare, Box::Fica, Box::AllowanceAmount, Box::Subject, Box::Deductions,
                            Box::FederalTax, Box::Net})
                out << f.txtFields[box]->text();
            return out;
        };
        const QStringList stored{"$956.75", "$13.87", "$59.32", "$119.24", "$837.51", "$73.19", "$95.48", "$788.08"};
        QCOMPARE(f.txtFields[Box::SsRate]->text(), QStringLiteral("6.30"));
        QCOMPARE(shownAmounts(), stored);
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&f);
        test::settle();
        QCOMPARE(shownAmounts(), stored);
        QCOMPARE(rows(db, "Payroll", "PayrollID"), before);

        f.cmdEdit->click();
        typeInto(f.txtFields[Box::Hours], QStringLiteral("44"));
        f.cmdUpdate->click();
        QVERIFY(env.ui.messages().isEmpty());
        const QStringList saved = storedPay(db, 1);
        QCOMPARE(saved[4], QStringLiteral("$65.69")); // 1,042.75 at 6.30 %
        QCOMPARE(shownAmounts(), (QStringList{saved[2], saved[3], saved[4], saved[5], saved[6], saved[7], saved[8],
                                              saved[9]}));
    }

    // ------------------------------------------------------------ the settings

    // Save's checks in their order; each refusal keeps the row being added.
    void settingsSaveChecks_data()
    {
        QTest::addColumn<QStringList>("boxes"); // Medicare, SS, allowance, pay period
        QTest::addColumn<QString>("message");   // empty: saved
        const QString medicare = QStringLiteral("You must enter Medicare Tax Rate.");
        const QString ss = QStringLiteral("You must enter SS Tax Rate.");
        const QString allowance = QStringLiteral(
            "You must enter Witholding amount for Bi weekly,Weekly Rate,Semi-Monthly or Monthly Rates.");
        const QString period = QStringLiteral(
            "You must choose weekly,Bi weekly,Monthly or Semi-Monthly for witholding allowance table.");
        QTest::newRow("all empty: Medicare first") << QStringList{"", "", "", ""} << medicare;
        QTest::newRow("Medicare a blank") << QStringList{" ", "6.2", "59.62", "Weekly"} << medicare;
        QTest::newRow("SS next") << QStringList{"1.45", "", "", ""} << ss;
        QTest::newRow("SS no number") << QStringList{"1.45", ".", "59.62", "Weekly"} << ss;
        QTest::newRow("allowance next") << QStringList{"1.45", "6.2", "", ""} << allowance;
        QTest::newRow("pay period last") << QStringList{"1.45", "6.2", "59.62", ""} << period;
        QTest::newRow("pay period in lower case") << QStringList{"1.45", "6.2", "59.62", "weekly"} << period;
        QTest::newRow("pay period with a blank") << QStringList{"1.45", "6.2", "59.62", "Weekly "} << period;
        QTest::newRow("saved") << QStringList{"1.45", "6.2", "59.62", "Bi-Weekly"} << QString();
    }
    // Settings that break their rules are not stored, whatever writes them:
    // the settings window's Save, a move key that leaves the row, any other
    // writer of the settings. Each says Save's words; the row stays as stored.
    void settingsBreakingTheirRulesAreNotStored_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        for (const char* way : {"Save", "Down", "another writer"}) {
            QTest::addRow("%s, no Medicare rate", way)
                << way << int(PP::MedicareRate) << "MedicareTaxRate" << "" << "You must enter Medicare Tax Rate.";
            QTest::addRow("%s, no allowance", way)
                << way << int(PP::Allowance) << "WitholdingAllowance" << ""
                << "You must enter Witholding amount for Bi weekly,Weekly Rate,Semi-Monthly or Monthly Rates.";
            QTest::addRow("%s, a pay period of no table", way)
                << way << int(PP::PayPeriod) << "Weekly" << "weekly"
                << "You must choose weekly,Bi weekly,Monthly or Semi-Monthly for witholding allowance table.";
        }
    }
    void settingsBreakingTheirRulesAreNotStored()
    {
        QFETCH(QString, way);
        QFETCH(int, box);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const QStringList before = rows(db, "SetTaxRate", "Weekly");
        if (way == "another writer") {
            data::Recordset rs;
            QVERIFY(rs.open(db.connection(), QStringLiteral("select * from SetTaxRate")));
            QVERIFY(rs.setValue(column, typed));
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError(), message);
        } else {
            PP& p = Forms::show<PP>();
            QApplication::setActiveWindow(&p);
            if (way == "Save")
                p.cmdEdit->click();
            p.txtFields[box]->setText(typed);
            if (way == "Save") {
                p.cmdUpdate->click();
            } else {
                p.txtFields[PP::SsRate]->setFocus();
                QTest::keyClick(p.txtFields[PP::SsRate], Qt::Key_Down);
            }
            QCOMPARE(env.ui.messages(), QStringList{message});
            QCOMPARE(p.txtFields[box]->text(), typed);
        }
        QCOMPARE(rows(db, "SetTaxRate", "Weekly"), before);
    }

    // The pay-period box takes typed text of any length; Save refuses what
    // is not one of the pay-period words.
    void payPeriodTakesTypedTextOfAnyLength()
    {
        test::TestEnv env;
        test::TestDb db(env);
        PP& p = Forms::show<PP>();
        QApplication::setActiveWindow(&p);
        p.cmdAdd->click();
        const int order[] = {PP::MedicareRate, PP::SsRate, PP::Allowance};
        const char* values[] = {"1.45", "6.2", "59.62"};
        for (int i = 0; i < 3; ++i)
            p.txtFields[order[i]]->setText(QString::fromLatin1(values[i]));
        QLineEdit* box = p.txtFields[PP::PayPeriod];
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Every other Thursday"));
        QCOMPARE(box->text(), QStringLiteral("Every other Thursday"));
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{QStringLiteral(
            "You must choose weekly,Bi weekly,Monthly or Semi-Monthly for witholding allowance table.")});
        QCOMPARE(db.count("SetTaxRate"), 0);
    }

    void settingsSaveChecks()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, message);
        test::TestEnv env;
        test::TestDb db(env);
        PP& p = Forms::show<PP>();
        QCOMPARE(p.windowTitle(), QStringLiteral("Payroll income Tax Rates"));
        p.cmdAdd->click();
        QVERIFY(p.IsAdding);
        const int order[] = {PP::MedicareRate, PP::SsRate, PP::Allowance, PP::PayPeriod};
        for (int i = 0; i < 4; ++i)
            p.txtFields[order[i]]->setText(boxes[i]);
        p.cmdUpdate->click();
        if (!message.isEmpty()) {
            QCOMPARE(env.ui.messages(), QStringList{message});
            QVERIFY(p.IsAdding);
            QCOMPARE(db.count("SetTaxRate"), 0);
            return;
        }
        QVERIFY(env.ui.messages().isEmpty());
        QVERIFY(!p.IsAdding);
        QCOMPARE(env.ui.beeps(), 1); // every save ends with a beep
        QCOMPARE(db.count("SetTaxRate"), 1);
        QCOMPARE(db.scalar("select Weekly from SetTaxRate").toString(), QStringLiteral("Bi-Weekly"));
        QCOMPARE(p.txtFields[PP::Allowance]->text(), QStringLiteral("$59.62"));
        QCOMPARE(p.txtFields[PP::SsRate]->text(), QStringLiteral("6.20"));
    }

    // The one row: Add refused while it is stored; the pay-period list; Clear;
    // Delete opens Add again; a typed word a move would store is checked too.
    void settingsOneRow()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        PP& p = Forms::show<PP>();
        QCOMPARE(p.txtFields[PP::PayPeriod]->text(), QStringLiteral("Weekly"));
        p.Combo1->setCurrentIndex(1);
        emit p.Combo1->activated(1);
        QCOMPARE(p.txtFields[PP::PayPeriod]->text(), QStringLiteral("Bi-Weekly"));
        p.txtFields[PP::PayPeriod]->setText(QStringLiteral("weekly"));
        QApplication::setActiveWindow(&p);
        p.txtFields[PP::MedicareRate]->setFocus();
        QTest::keyClick(p.txtFields[PP::MedicareRate], Qt::Key_Down);
        QCOMPARE(env.ui.messages().size(), 1); // the move would store it: refused
        QCOMPARE(db.scalar("select Weekly from SetTaxRate").toString(), QStringLiteral("Weekly"));
        p.Combo1->setCurrentIndex(-1);
        QCOMPARE(p.txtFields[PP::PayPeriod]->text(), QString());
        env.ui.clear();

        p.cmdAdd->click(); // the guard box shows the stored rate
        const test::UiCall m = env.ui.lastMessage();
        QCOMPARE(m.text, QStringLiteral("You have existing tax information fields in the database.\rYou must delete "
                                        "(or edit) any tax information before you can add new information!"));
        QCOMPARE(m.title, QStringLiteral("Set Tax information !"));
        QCOMPARE(m.icon, Icon::Critical);
        QVERIFY(!p.IsAdding);

        p.Command1->click(); // Clear
        for (int b : {PP::PayPeriod, PP::Allowance, PP::MedicareRate, PP::SsRate})
            QVERIFY(p.txtFields[b]->text().isEmpty());
        p.cmdEdit->click();
        env.ui.clear();
        p.cmdUpdate->click();
        QCOMPARE(env.ui.messages(), QStringList{"You must enter Medicare Tax Rate."});
        p.cmdCancel->click();
        QCOMPARE(p.txtFields[PP::MedicareRate]->text(), QStringLiteral("1.45"));

        env.ui.clear();
        env.ui.answer(Answer::Yes);
        p.cmdDelete->click();
        QCOMPARE(env.ui.lastMessage().text, QStringLiteral("Delete the Current Record? "));
        QCOMPARE(db.count("SetTaxRate"), 0);
        p.cmdAdd->click();
        QVERIFY(p.IsAdding);
    }

    // Clear empties the boxes the guard looks at, but Add does not store the
    // emptied row it leaves: Save's first check says why, nothing is written,
    // and the row is there as stored when the window opens again.
    void clearThenAddStoresNothing()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const QString storedRow = QStringLiteral("Weekly/596200/1.45/6.2"); // money in 1/10000
        const QString rowSql = QStringLiteral(
            "select Weekly || '/' || WitholdingAllowance || '/' || MedicareTaxRate || '/' || SSTaxRate from SetTaxRate");
        QCOMPARE(db.scalar(rowSql).toString(), storedRow);
        PP& p = Forms::show<PP>();
        QApplication::setActiveWindow(&p);
        p.Command1->click(); // Clear
        p.cmdAdd->click();
        QCOMPARE(env.ui.messages(), QStringList{"You must enter Medicare Tax Rate."});
        QVERIFY(!p.IsAdding);
        for (int b : {PP::PayPeriod, PP::Allowance, PP::MedicareRate, PP::SsRate})
            QCOMPARE(p.txtFields[b]->text(), QString());
        QCOMPARE(db.count("SetTaxRate"), 1);
        QCOMPARE(db.scalar(rowSql).toString(), storedRow);
        p.txtFields[PP::MedicareRate]->setFocus();
        QTest::keyClick(p.txtFields[PP::MedicareRate], Qt::Key_Escape);
        test::settle();
        QVERIFY(!Forms::isLoaded<PP>());
        QCOMPARE(db.scalar(rowSql).toString(), storedRow);
        PP& again = Forms::show<PP>();
        QCOMPARE(again.txtFields[PP::PayPeriod]->text(), QStringLiteral("Weekly"));
        QCOMPARE(again.txtFields[PP::Allowance]->text(), QStringLiteral("$59.62"));
        QCOMPARE(again.txtFields[PP::MedicareRate]->text(), QStringLiteral("1.45"));
        QCOMPARE(again.txtFields[PP::SsRate]->text(), QStringLiteral("6.20"));
    }

    // Payroll entry takes the settings as the settings window shows them:
    // Compute the Medicare rate and the allowance, activation all four.
    void settingsReachPayrollEntry()
    {
        PayFixture x;
        auto& [env, db] = x;
        frmPayroll2& f = adamsWorkedWeek(x);
        PP& p = Forms::get<PP>();
        // Typed, not saved.
        p.txtFields[PP::MedicareRate]->setText(QStringLiteral("2.00"));
        p.txtFields[PP::SsRate]->setText(QStringLiteral("5.00"));
        p.txtFields[PP::PayPeriod]->setText(QStringLiteral("Bi-Weekly"));
        pressCompute(f);
        QCOMPARE(f.txtFields[Box::MedicareRate]->text(), QStringLiteral("2.00"));
        QCOMPARE(f.txtFields[Box::SsRate]->text(), QStringLiteral("6.20"));
        QCOMPARE(f.txtFields[Box::PayPeriod]->text(), QStringLiteral("Weekly"));
        QCOMPARE(f.txtFields[Box::Medicare]->text(), QStringLiteral("$11.88"));
        QCOMPARE(f.txtFields[Box::FederalTax]->text(), QStringLiteral("$57.88"));
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&f);
        test::settle();
        QCOMPARE(f.txtFields[Box::SsRate]->text(), QStringLiteral("5.00"));
        QCOMPARE(f.txtFields[Box::PayPeriod]->text(), QStringLiteral("Bi-Weekly"));
        QCOMPARE(db.scalar("select MedicareTaxRate from SetTaxRate").toDouble(), 1.45);
    }

    // ------------------------------------------------------------ the payroll grid

    void payrollGrid()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        db.exec("update Payroll set TaxableThisPeriod = -125000 where PayrollID = 2");
        // Opened from the Databases window as from payroll entry.
        Forms::show<Frmdatabases>().Label7->click();
        PayrollDatabase& g = Forms::get<PayrollDatabase>();
        QVERIFY(g.isVisible());
        QCOMPARE(g.windowTitle(), QStringLiteral("Payroll"));
        bind::DataGrid* grid = g.grdDataGrid;
        QStringList captions;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            captions << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{"EmployeeID", "PayrollID", "DatePaid", "LastName", "FirstName", "PayRate",
                                        "TypeRate", "NetTotal", "GrossTotals"}));
        // Sorted by employee: Miller's two pays stand together.
        auto cell = [&](int row, const char* column) {
            return grid->recordsetModel()->cellText(row, grid->columnIndex(QLatin1String(column)));
        };
        QCOMPARE(cell(0, "LastName"), QStringLiteral("Miller"));
        QCOMPARE(cell(1, "LastName"), QStringLiteral("Miller"));
        QCOMPARE(cell(0, "EmployeeID"), QStringLiteral("E1221"));
        QCOMPARE(cell(2, "NetTotal"), QStringLiteral("($12.50)"));
        QCOMPARE(cell(3, "GrossTotals"), QStringLiteral("$1,850.00"));
        // One row a key, the grid's and the window's moves together.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 2);
        QTest::keyClick(grid, Qt::Key_PageDown);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 3);
        QTest::keyClick(grid, Qt::Key_Home);
        QCOMPARE(g.adoPrimaryRS->absolutePosition(), 1);
        QCOMPARE(grid->currentIndex().row(), 0);
        // Every cell may be typed over.
        for (const char* c : {"EmployeeID", "PayrollID", "DatePaid", "LastName", "FirstName", "PayRate", "TypeRate",
                              "NetTotal", "GrossTotals"}) {
            QVERIFY2(!grid->isColumnLocked(QLatin1String(c)), c);
            QVERIFY2(grid->model()->flags(grid->cellIndex(0, c)) & Qt::ItemIsEditable, c);
        }
        // A number typed over the one the database gave the pay is refused
        // and said; the pay keeps its number, the grid shows it still.
        {
            const QStringList before = rows(db, "Payroll", "PayrollID");
            const QModelIndex id = grid->cellIndex(0, "PayrollID");
            grid->setCurrentIndex(id);
            QTest::keyClick(grid, Qt::Key_9);
            QLineEdit* editor = nullptr;
            for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
                editor = e->isVisible() ? e : editor;
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_9);
            QTest::keyClick(editor, Qt::Key_Return);
            test::settle(); // the editor hands its text over once back in the event loop
            QCOMPARE(env.ui.messages(),
                     QStringList{"The field 'PayrollID' is numbered by the database and cannot be changed."});
            // The cell stays open with what was typed; typed back to the
            // pay's own number, it closes and the row may be left.
            QVERIFY(grid->isEditingCell());
            QCOMPARE(editor->text(), QStringLiteral("99"));
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_1);
            QTest::keyClick(editor, Qt::Key_Return);
            QVERIFY(!grid->isEditingCell());
            QTest::keyClick(grid, Qt::Key_Down);
            g.cmdFirst->click();
            QCOMPARE(env.ui.messages().size(), 1);
            QCOMPARE(grid->recordsetModel()->cellText(0, grid->columnIndex("PayrollID")), QStringLiteral("1"));
            QCOMPARE(rows(db, "Payroll", "PayrollID"), before);
            env.ui.clear();
        }

        // A corrected rate works the pay out again (the allowance amount and
        // the deductions typed stay as they are); a corrected gross keeps the
        // gross typed, and the taxes, the deductions and the net pay follow
        // it; a corrected net pay is kept, nothing follows from it.
        const struct {
            const char* column;
            const char* typed;
            QList<std::pair<QString, QString>> changed; // stored before, after
            const char* gross;                          // shown after
            const char* net;
        } changes[] = {
            {"PayRate", "22.00",
             {{"PayRate=21.5", "PayRate=22"}, {"Totals=956.75", "Totals=979"}, {"Medicare=13.87", "Medicare=14.2"},
              {"FICA=59.32", "FICA=60.7"}, {"SubjecttoWithholding=837.51", "SubjecttoWithholding=859.76"},
              {"FederalIncomeTax=95.48", "FederalIncomeTax=98.81"}, {"DeductionTotals=73.19", "DeductionTotals=74.9"},
              {"TaxableThisPeriod=788.08", "TaxableThisPeriod=805.29"}},
             "$979.00", "$805.29"},
            {"GrossTotals", "1000",
             {{"Totals=979", "Totals=1000"}, {"Medicare=14.2", "Medicare=14.5"}, {"FICA=60.7", "FICA=62"},
              {"SubjecttoWithholding=859.76", "SubjecttoWithholding=880.76"},
              {"FederalIncomeTax=98.81", "FederalIncomeTax=101.96"}, {"DeductionTotals=74.9", "DeductionTotals=76.5"},
              {"TaxableThisPeriod=805.29", "TaxableThisPeriod=821.54"}},
             "$1,000.00", "$821.54"},
            {"NetTotal", "$800.10", {{"TaxableThisPeriod=821.54", "TaxableThisPeriod=800.1"}}, "$1,000.00", "$800.10"},
        };
        for (const auto& change : changes) {
            const QStringList before = rows(db, "Payroll", "PayrollID");
            QVERIFY2(grid->recordsetModel()->setData(grid->recordsetModel()->index(0, grid->columnIndex(change.column)),
                                                     change.typed, Qt::EditRole),
                     change.column);
            g.cmdLast->click();
            g.cmdFirst->click();
            const QStringList after = rows(db, "Payroll", "PayrollID");
            QCOMPARE(after.size(), before.size());
            QString expected = before[0] + QLatin1Char('|');
            for (const auto& [was, now] : change.changed) {
                const QString cell = QLatin1Char('|') + was + QLatin1Char('|');
                QVERIFY2(expected.contains(cell), qPrintable(was + QStringLiteral(" in ") + before[0]));
                expected.replace(cell, QLatin1Char('|') + now + QLatin1Char('|'));
            }
            expected.chop(1);
            QCOMPARE(after[0], expected);
            QCOMPARE(after.mid(1), before.mid(1));
            // The grid shows the row as stored.
            QCOMPARE(cell(0, "GrossTotals"), QLatin1String(change.gross));
            QCOMPARE(cell(0, "NetTotal"), QLatin1String(change.net));
        }
        // A pay moved to another employee keeps its names as they were.
        QVERIFY(grid->recordsetModel()->setData(grid->recordsetModel()->index(0, grid->columnIndex("EmployeeID")), "2",
                                                Qt::EditRole));
        g.cmdLast->click();
        QCOMPARE(db.scalar("select EmployeeID || LastName from Payroll where PayrollID = 1").toString(),
                 QStringLiteral("2Miller"));
        // An employee that does not exist is refused and said; the pay stays where it was.
        const int shown = env.ui.messages().size();
        const int row = 1;  // Miller's second pay; the rows stand as they were read
        QCOMPARE(cell(row, "PayrollID"), QStringLiteral("4"));
        QVERIFY(grid->recordsetModel()->setData(grid->recordsetModel()->index(row, grid->columnIndex("EmployeeID")), "99",
                                                Qt::EditRole));
        g.cmdFirst->click();
        QCOMPARE(env.ui.messages().size(), shown + 1);
        QCOMPARE(db.scalar("select EmployeeID from Payroll where PayrollID = 4").toInt(), 1);
        QVERIFY(grid->recordsetModel()->recordset()->cancelBatch());
        // A date the database cannot take is refused and said.
        QVERIFY(!grid->recordsetModel()->setData(grid->recordsetModel()->index(3, grid->columnIndex("DatePaid")), "abc",
                                                 Qt::EditRole));
        QCOMPARE(env.ui.messages().size(), shown + 2);
        // The employee's number as the grid shows it ("E1222") is taken as that number.
        QVERIFY(grid->recordsetModel()->setData(grid->recordsetModel()->index(2, grid->columnIndex("EmployeeID")), "E1223",
                                                Qt::EditRole));
        g.cmdFirst->click();
        QCOMPARE(db.scalar("select EmployeeID from Payroll where PayrollID = 2").toInt(), 3);
    }

    void payrollGridOverEmptyTable()
    {
        test::TestEnv env;
        test::TestDb db(env);
        PayrollDatabase& g = Forms::show<PayrollDatabase>();
        QCOMPARE(g.grdDataGrid->model()->columnCount(), 9);
        QCOMPARE(g.grdDataGrid->model()->rowCount(), 0);
        QVERIFY(g.picButtons->isHidden() && g.picStatBox->isHidden());
    }
};

QTEST_MAIN(TestPayrollEntry)
#include "tst_payrollentry.moc"
