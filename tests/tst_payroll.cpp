// The pay computation and the federal income-tax withholding, without a window.
#include "common/data/Recordset.h"
#include "common/text/Text.h"
#include "payroll/rules/FederalWithholding.h"
#include "payroll/rules/PayCalculation.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QtTest>

using namespace vh;
using namespace vh::payroll;

namespace {

// The settings of the worked pays: Weekly, $59.62 per allowance, Medicare
// 1.45 %, Social Security 6.2 %, as the settings window shows them.
const QStringList kWeekly{"Weekly", "$59.62", "1.45", "6.20"};
// hours, overtime, rate, rate type, allowances, Single, Married
const QStringList kWorkedSingle{"40", "5", "12.50", "Hourly", "2", "Single", ""};
const QStringList kNoDeductions{"", "", "", "", ""};

QStringList with(QStringList list, int index, const QString& value)
{
    list[index] = value;
    return list;
}

QString amountText(Currency c) { return text::formatCurrency(c); }

Currency amount(const QString& text)
{
    const auto c = text::parseCurrency(text);
    if (!c)
        qFatal("bad amount in a case: %s", qPrintable(text));
    return *c;
}

} // namespace

class TestPayroll : public QObject {
    Q_OBJECT
private slots:
    // Every case of the withholding and the pay. A row with a subject amount runs
    // the withholding alone on that amount (the settings' pay period, the
    // employee's status) and expects {subject, tax}; the others run the whole
    // pay and expect {hours, overtime, gross, Medicare, Social Security,
    // allowance amount, subject, deduction total, federal tax, net}. A row with a
    // failure expects it named and nothing computed.
    void pay_data()
    {
        QTest::addColumn<QStringList>("settings");   // pay period, allowance, Medicare %, SS %
        QTest::addColumn<QStringList>("employee");   // hours, overtime, rate, type, allowances, Single, Married
        QTest::addColumn<QStringList>("deductions"); // state, city, misc, medical, additional
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("failure");

        const QString none;
        auto tax = [&](const char* name, const QString& period, const QString& single, const QString& married,
                       const QString& subject, const QStringList& expected, const QString& failure = QString()) {
            QTest::newRow(name) << with(kWeekly, 0, period)
                                << with(with(kWorkedSingle, 5, single), 6, married) << kNoDeductions << subject
                                << expected << failure;
        };
        // The withholding tables.
        tax("Weekly Single, bracket 1", "Weekly", "Single", "", "163.50", {"$163.50", "$11.25"});
        tax("Weekly Single, bracket 2 starts", "Weekly", "Single", "", "164.00", {"$164.00", "$11.30"});
        tax("Weekly Single, first bound", "Weekly", "Single", "", "51.00", {"$51.00", "$0.00"});
        tax("Weekly Single, below the first bound", "Weekly", "Single", "", "50.50", {"$50.50", "$0.00"});
        tax("negative amount", "Weekly", "Single", "", "-12", {"$0.00", "$0.00"});
        tax("zero amount", "Weekly", "Single", "", "0", {"$0.00", "$0.00"});
        tax("Weekly Single, 38.6 %", "Weekly", "Single", "", "6000.00", {"$6,000.00", "$1,845.67"});
        tax("amount as the Currency format writes it", "Weekly", "Single", "", "$1,000.00",
            {"$1,000.00", "$188.30"});
        tax("half a cent rounds away from zero", "Weekly", "Single", "", "56.45", {"$56.45", "$0.55"});
        tax("Annual Married", "Annual", "", "Married", "20,000", {"$20,000.00", "$1,432.50"});
        tax("Daily Single", "Daily", "Single", "", "248.75", {"$248.75", "$50.82"});
        tax("both statuses: Single first", "Monthly", "Single", "Married", "1,000", {"$1,000.00", "$92.25"});
        tax("pay period in lower case", "weekly", "Single", "", "1000", {}, "\"weekly\"");
        tax("pay period with a blank in front", " Weekly", "Single", "", "1000", {}, "\" Weekly\"");
        tax("no filing status", "Weekly", "", "", "1000", {}, "filing status");
        tax("status words in another case", "Weekly", "single", "MARRIED", "1000", {}, "filing status");

        auto pay = [&](const char* name, const QStringList& settings, const QStringList& employee,
                       const QStringList& deductions, const QStringList& expected,
                       const QString& failure = QString()) {
            QTest::newRow(name) << settings << employee << deductions << none << expected << failure;
        };
        // The pay.
        pay("worked pay, Single", kWeekly, kWorkedSingle, kNoDeductions,
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$45.42", "$57.88", "$490.45"});
        pay("worked pay, Married", kWeekly, with(with(kWorkedSingle, 5, ""), 6, "Married"), kNoDeductions,
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$45.42", "$41.03", "$507.30"});
        pay("typed deductions join the total, not the tax", kWeekly, kWorkedSingle,
            {"$10.00", "2.5", "", "", "0"},
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$57.92", "$57.88", "$477.95"});
        // The additional withholding is a deduction like the others: it joins
        // the deduction total and lowers the net, not the tax.
        pay("additional withholding joins the total", kWeekly, kWorkedSingle, {"", "", "", "", "$7.50"},
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$52.92", "$57.88", "$482.95"});
        pay("additional withholding beside the other deductions", kWeekly, kWorkedSingle,
            {"$10.00", "2.5", "1", "3.25", "20"},
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$82.17", "$57.88", "$453.70"});
        pay("flat rate: paid once, typed hours ignored", kWeekly,
            with(with(with(with(kWorkedSingle, 0, "37"), 1, "4"), 2, "500.00"), 3, "Flat"), kNoDeductions,
            {"1", "0", "$500.00", "$7.25", "$31.00", "$119.24", "$380.76", "$38.25", "$43.81", "$417.94"});
        const QStringList flat = with(with(with(kWorkedSingle, 0, ""), 1, ""), 3, "Flat");
        pay("half a cent of Medicare rounds up", kWeekly, with(flat, 2, "590.00"), kNoDeductions,
            {"1", "0", "$590.00", "$8.56", "$36.58", "$119.24", "$470.76", "$45.14", "$57.31", "$487.55"});
        pay("half a cent of Medicare rounds up, again", kWeekly, with(flat, 2, "250.00"), kNoDeductions,
            {"1", "0", "$250.00", "$3.63", "$15.50", "$119.24", "$130.76", "$19.13", "$7.98", "$222.89"});
        pay("hours with decimals, gross exact to the cent", kWeekly,
            with(with(with(kWorkedSingle, 0, "37.5"), 1, ""), 2, "12.33"), kNoDeductions,
            {"37.5", "", "$462.38", "$6.70", "$28.67", "$119.24", "$343.14", "$35.37", "$38.17", "$388.84"});
        pay("empty hours: overtime pay alone, no allowances", kWeekly,
            with(with(with(with(kWorkedSingle, 0, ""), 1, "2"), 2, "10"), 4, "0"), kNoDeductions,
            {"", "2", "$30.00", "$0.44", "$1.86", "$0.00", "$30.00", "$2.30", "$0.00", "$27.70"});
        pay("allowances above the gross: no tax", kWeekly, with(flat, 2, "100"), kNoDeductions,
            {"1", "0", "$100.00", "$1.45", "$6.20", "$119.24", "$0.00", "$7.65", "$0.00", "$92.35"});
        pay("net below zero", kWeekly, with(flat, 2, "100"), {"", "", "$200.00", "", ""},
            {"1", "0", "$100.00", "$1.45", "$6.20", "$119.24", "$0.00", "$207.65", "$0.00", "($107.65)"});
        // What is missing is named, and nothing is computed.
        pay("no pay period", with(kWeekly, 0, ""), kWorkedSingle, kNoDeductions, {}, "no pay period");
        pay("no Medicare rate", with(kWeekly, 2, ""), kWorkedSingle, kNoDeductions, {}, "no Medicare rate");
        pay("Social Security rate no number", with(kWeekly, 3, "6.2%"), kWorkedSingle, kNoDeductions, {},
            "Social Security rate \"6.2%\"");
        pay("no withholding allowance", with(kWeekly, 1, ""), kWorkedSingle, kNoDeductions, {},
            "no withholding allowance");
        pay("no filing status", kWeekly, with(kWorkedSingle, 5, ""), kNoDeductions, {}, "filing status");
        pay("no allowances count", kWeekly, with(kWorkedSingle, 4, ""), kNoDeductions, {}, "\\(Dependents\\) is missing");
        pay("a deduction no amount", kWeekly, kWorkedSingle, {"", "", "-", "", ""}, {},
            "miscellaneous deduction \"-\"");
        pay("two things missing: both named", with(with(kWeekly, 0, ""), 2, ""), kWorkedSingle, kNoDeductions, {},
            "no pay period.*\n.*no Medicare rate");
        pay("a pay too large to hold", kWeekly,
            with(with(kWorkedSingle, 0, "99999999999999999999"), 2, "99999999999"), kNoDeductions, {},
            "too large");
    }

    void pay()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, employee);
        QFETCH(QStringList, deductions);
        QFETCH(QString, subject);
        QFETCH(QStringList, expected);
        QFETCH(QString, failure);

        QString gotFailure;
        QStringList got;
        if (!subject.isNull()) {
            const FedTaxResult r = computeFedTax(settings[0], employee[5], employee[6], amount(subject));
            gotFailure = r.failure;
            got = {amountText(r.subject), amountText(r.tax)};
            if (!r.ok())
                QCOMPARE(r.tax, Currency());
        } else {
            const PayInput in{employee[0], employee[1], employee[2],   employee[3],   employee[4],
                              employee[5], employee[6], deductions[0], deductions[1], deductions[2],
                              deductions[3], deductions[4]};
            const PayResult r = computePay(in, {settings[0], settings[1], settings[2], settings[3]});
            gotFailure = r.failure;
            const PayAmounts& a = r.amounts;
            for (Currency c : {a.totals, a.medicare, a.fica, a.allowanceAmount, a.subjecttoWithholding, a.federalIncomeTax,
                               a.stateTax, a.cityTax, a.miscDed, a.medical, a.xtraWitholding, a.deductionTotals,
                               a.netPay})
                QCOMPARE(c.raw() % 100, 0); // whole cents, as stored
            got = {a.hoursWorked, a.overTime, amountText(a.totals), amountText(a.medicare), amountText(a.fica),
                   amountText(a.allowanceAmount), amountText(a.subjecttoWithholding), amountText(a.deductionTotals),
                   amountText(a.federalIncomeTax), amountText(a.netPay)};
            if (r.ok()) {
                // The stored amounts add up.
                QCOMPARE(a.deductionTotals, a.medicare + a.fica + a.stateTax + a.cityTax + a.miscDed + a.medical +
                                                a.xtraWitholding);
                QCOMPARE(a.netPay, a.totals - a.federalIncomeTax - a.deductionTotals);
            } else {
                QCOMPARE(a.totals, Currency());
                QCOMPARE(a.netPay, Currency());
                QVERIFY(a.hoursWorked.isEmpty());
            }
        }
        if (failure.isEmpty()) {
            QCOMPARE(gotFailure, QString());
            QCOMPARE(got, expected);
            for (const QString& e : expected)
                if (e.startsWith(u'$') || e.startsWith(u'('))
                    QVERIFY(text::parseCurrency(e).has_value());
        } else {
            QVERIFY2(QRegularExpression(failure).match(gotFailure).hasMatch(), qPrintable(gotFailure));
        }
    }

    // The example pays are what the calculation gives for their stored inputs,
    // read as the payroll row shows them, under the example settings.
    void exampleRowsAreTheCalculatedPay()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), "select * from Payroll"));
        QVERIFY(!rs.eof());
        for (; !rs.eof(); rs.moveNext()) {
            auto shown = [&](const char* column) { return text::format(rs.value(column), QString()); };
            auto money = [&](const char* column) { return text::format(rs.value(column), "Currency"); };
            const PayInput in{shown("HoursWorked"), shown("OverTime"),  shown("PayRate"), shown("TypeRate"),
                              shown("Dependents"),  shown("Single"),    shown("Married"), money("StateTax"),
                              money("CityTax"),     money("MiscDed"),   money("Medical"), money("XtraWitholding")};
            const PayResult r = computePay(in, {kWeekly[0], kWeekly[1], kWeekly[2], kWeekly[3]});
            QVERIFY2(r.ok(), qPrintable(r.failure));
            const PayAmounts& a = r.amounts;
            const QStringList got{amountText(a.totals),           amountText(a.medicare),
                                  amountText(a.fica),             amountText(a.allowanceAmount),
                                  amountText(a.subjecttoWithholding), amountText(a.federalIncomeTax),
                                  amountText(a.deductionTotals),  amountText(a.netPay)};
            const QStringList stored{money("Totals"), money("Medicare"), money("FICA"), money("FedTax"),
                                     money("SubjecttoWithholding"), money("FederalIncomeTax"),
                                     money("DeductionTotals"), money("TaxableThisPeriod")};
            QCOMPARE(got, stored);
        }
    }

    // The tables: the order they are tried in, the percentages, rising bounds,
    // and every base the tax the bracket below reaches at the bracket's lower
    // bound, rounded to the cent.
    void everyBaseContinuesTheBracketBelow()
    {
        const QStringList order{"Weekly", "Bi-Weekly", "Quarterly", "Monthly", "Semi-Monthly", "Semi-Annual",
                                "Annual", "Daily"};
        const auto& tables = withholdingTables();
        for (int t = 0; t < 16; ++t) {
            const WithholdingTable& table = tables[t];
            const QString name = table.payPeriod + (t % 2 ? " Married" : " Single");
            QCOMPARE(table.payPeriod, order[t / 2]);
            QCOMPARE(table.status, t % 2 ? FilingStatus::Married : FilingStatus::Single);
            QCOMPARE(table.brackets[0].base, Currency());
            const int perMille[6] = {100, 150, 270, 300, 350, 386};
            for (int b = 0; b < 6; ++b)
                QCOMPARE(table.brackets[b].perMille, perMille[b]);
            for (int b = 1; b < 6; ++b) {
                const WithholdingBracket& below = table.brackets[b - 1];
                const WithholdingBracket& it = table.brackets[b];
                QVERIFY2(it.lowerBound > below.lowerBound, qPrintable(name));
                // base below + its percentage of the width, in 1/10,000,000 dollars, to cents.
                const std::int64_t exact =
                    below.base.raw() * 1000 + (it.lowerBound - below.lowerBound).raw() * below.perMille;
                const std::int64_t cents = (exact + 50000) / 100000;
                QVERIFY2(it.base == Currency::fromCents(cents),
                         qPrintable(QString("%1 bracket %2: base %3, expected %4")
                                        .arg(name)
                                        .arg(b + 1)
                                        .arg(amountText(it.base), amountText(Currency::fromCents(cents)))));
            }
        }
        QCOMPARE(QSet<QString>(order.begin(), order.end()),
                 QSet<QString>(payPeriodWords().begin(), payPeriodWords().end()));
    }
};

QTEST_MAIN(TestPayroll)
#include "tst_payroll.moc"
