// The pay computation and the federal income-tax withholding, without a window.
#include "common/data/Recordset.h"
#include "common/text/Text.h"
#include "payroll/rules/FederalWithholding.h"
#include "payroll/rules/PayCalculation.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <map>

using namespace vh;
using namespace vh::payroll;

namespace {

// The settings of the worked pays: Weekly, $59.62 per allowance, Medicare
// 1.45 %, Social Security 6.2 %, as the settings window shows them.
const QStringList kWeekly{"Weekly", "$59.62", "1.45", "6.20"};
// hours, overtime, rate, rate type, allowances, Single, Married
const QStringList kWorkedSingle{"40", "5", "12.50", "Hourly", "2", "Single", ""};
// Five empty texts in the order state, city, miscellaneous, medical, additional. An empty
// deduction reads as $0.00, so rows with this list show a deduction total made of Medicare and
// Social Security alone.
const QStringList kNoDeductions{"", "", "", "", ""};

// Takes the list by value, so the shared constants stay as they are and calls can be nested to
// replace several texts. The index must already exist, because operator[] does not extend the
// list.
QStringList with(QStringList list, int index, const QString& value)
{
    list[index] = value;
    return list;
}

// Results are compared as displayed text, so a failing row shows money in a readable form. A
// negative amount comes out in brackets, as in "($107.65)", which is how the expected lists below
// must write it.
QString amountText(Currency c) { return text::formatCurrency(c); }

// Turns the subject text of a withholding row into a Currency. A text that does not parse is a
// mistake in the row itself, so the whole run is aborted instead of one case being failed; this
// also keeps the empty optional from being dereferenced.
Currency amount(const QString& text)
{
    const auto c = text::parseCurrency(text);
    if (!c)
        qFatal("bad amount in a case: %s", qPrintable(text));
    return *c;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table of rows,
// and the slot of the same name without the suffix then runs once per row, fetching the columns by
// name. The first tests work on texts and figures alone; the two that read the Payroll table build
// their own database.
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
        // The values streamed into newRow must follow the order and the types of these columns,
        // and the QFETCH names in pay() must match them. The lists are addressed by position, so a
        // text inserted in the middle of one shifts the indexes used by with() and by pay().
        QTest::addColumn<QStringList>("settings");   // pay period, allowance, Medicare %, SS %
        QTest::addColumn<QStringList>("employee");   // hours, overtime, rate, type, allowances, Single, Married
        QTest::addColumn<QStringList>("deductions"); // state, city, misc, medical, additional
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("failure");

        // A null QString, which is different from an empty one: pay() tells the two kinds of row
        // apart with isNull(), so the rows of the whole pay must pass this and not "".
        const QString none;
        // Builds a row for the withholding alone. Of the settings and employee lists only the pay
        // period and the two status texts are used on this path; the other texts just fill the
        // columns.
        auto tax = [&](const char* name, const QString& period, const QString& single, const QString& married,
                       const QString& subject, const QStringList& expected, const QString& failure = QString()) {
            QTest::newRow(name) << with(kWeekly, 0, period)
                                << with(with(kWorkedSingle, 5, single), 6, married) << kNoDeductions << subject
                                << expected << failure;
        };
        // The withholding tables.
        tax("Weekly Single, bracket 1", "Weekly", "Single", "", "163.50", {"$163.50", "$11.25"});
        // The bound belongs to the upper bracket. The first bracket gives 10 % of 164.00 − 51.00 =
        // 113.00, which is 11.30, and the second bracket's base is the same 11.30, so the tax does
        // not jump here.
        tax("Weekly Single, bracket 2 starts", "Weekly", "Single", "", "164.00", {"$164.00", "$11.30"});
        // At exactly 51.00 the first bracket applies to a width of zero, so the tax is nothing.
        // The next row, below the bound, must come out as zero too and not as a negative tax.
        tax("Weekly Single, first bound", "Weekly", "Single", "", "51.00", {"$51.00", "$0.00"});
        tax("Weekly Single, below the first bound", "Weekly", "Single", "", "50.50", {"$50.50", "$0.00"});
        // The subject amount handed back is raised to zero as well as the tax, so the row expects
        // $0.00 twice and not ($12.00).
        tax("negative amount", "Weekly", "Single", "", "-12", {"$0.00", "$0.00"});
        tax("zero amount", "Weekly", "Single", "", "0", {"$0.00", "$0.00"});
        tax("Weekly Single, 38.6 %", "Weekly", "Single", "", "6000.00", {"$6,000.00", "$1,845.67"});
        tax("amount as the Currency format writes it", "Weekly", "Single", "", "$1,000.00",
            {"$1,000.00", "$188.30"});
        // 56.45 − 51.00 = 5.45, and 10 % of it is 0.545, exactly half a cent, which becomes 0.55.
        tax("half a cent rounds away from zero", "Weekly", "Single", "", "56.45", {"$56.45", "$0.55"});
        tax("Annual Married", "Annual", "", "Married", "20,000", {"$20,000.00", "$1,432.50"});
        tax("Daily Single", "Daily", "Single", "", "248.75", {"$248.75", "$50.82"});
        // With both status texts filled the Single table is used. This is why the Married rows of
        // the whole pay have to blank the Single text as well as fill the Married one.
        tax("both statuses: Single first", "Monthly", "Single", "Married", "1,000", {"$1,000.00", "$92.25"});
        // The pay period must match a table's word exactly: neither letter case nor a leading
        // blank is forgiven. The failure text is a pattern searched for in the message, here the
        // rejected word in its quotes.
        tax("pay period in lower case", "weekly", "Single", "", "1000", {}, "\"weekly\"");
        tax("pay period with a blank in front", " Weekly", "Single", "", "1000", {}, "\" Weekly\"");
        tax("no filing status", "Weekly", "", "", "1000", {}, "filing status");
        // The status words are compared with letter case too, so these two filled texts count as
        // no filing status, just as two empty ones do.
        tax("status words in another case", "Weekly", "single", "MARRIED", "1000", {}, "filing status");

        // Builds a row for the whole pay; the null subject is what sends it down that path in
        // pay(). The ten expected texts must stand in the order in which pay() collects its
        // results.
        auto pay = [&](const char* name, const QStringList& settings, const QStringList& employee,
                       const QStringList& deductions, const QStringList& expected,
                       const QString& failure = QString()) {
            QTest::newRow(name) << settings << employee << deductions << none << expected << failure;
        };
        // The pay.
        pay("worked pay, Single", kWeekly, kWorkedSingle, kNoDeductions,
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$45.42", "$57.88", "$490.45"});
        // Only the last two figures differ from the Single pay: the tax falls by 16.85, from 57.88
        // to 41.03, and the net rises by the same 16.85.
        pay("worked pay, Married", kWeekly, with(with(kWorkedSingle, 5, ""), 6, "Married"), kNoDeductions,
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$45.42", "$41.03", "$507.30"});
        // 45.42 + 10.00 + 2.50 = 57.92. The subject amount remains 474.51, so the tax is the same
        // 57.88 as without these deductions.
        pay("typed deductions join the total, not the tax", kWeekly, kWorkedSingle,
            {"$10.00", "2.5", "", "", "0"},
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$57.92", "$57.88", "$477.95"});
        // The additional withholding is a deduction like the others: it joins
        // the deduction total and lowers the net, not the tax.
        pay("additional withholding joins the total", kWeekly, kWorkedSingle, {"", "", "", "", "$7.50"},
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$52.92", "$57.88", "$482.95"});
        // The five typed amounts add up to 36.75, which with 45.42 gives 82.17. Five different
        // values are used, so one that is left out or counted twice changes the total.
        pay("additional withholding beside the other deductions", kWeekly, kWorkedSingle,
            {"$10.00", "2.5", "1", "3.25", "20"},
            {"40", "5", "$593.75", "$8.61", "$36.81", "$119.24", "$474.51", "$82.17", "$57.88", "$453.70"});
        // The hours and overtime come back as "1" and "0" in place of the typed 37 and 4, and the
        // gross is the rate itself: 1 × 500.00.
        pay("flat rate: paid once, typed hours ignored", kWeekly,
            with(with(with(with(kWorkedSingle, 0, "37"), 1, "4"), 2, "500.00"), 3, "Flat"), kNoDeductions,
            {"1", "0", "$500.00", "$7.25", "$31.00", "$119.24", "$380.76", "$38.25", "$43.81", "$417.94"});
        // The base of the flat rows below. Its rate is still the worked pay's 12.50, so the rows
        // replace index 2 with an amount of their own, which then is the gross.
        const QStringList flat = with(with(with(kWorkedSingle, 0, ""), 1, ""), 3, "Flat");
        // 590.00 × 1.45 % = 8.555. That value has no exact binary floating-point form, so a
        // calculation in doubles could land on either side of the half cent.
        pay("half a cent of Medicare rounds up", kWeekly, with(flat, 2, "590.00"), kNoDeductions,
            {"1", "0", "$590.00", "$8.56", "$36.58", "$119.24", "$470.76", "$45.14", "$57.31", "$487.55"});
        // 250.00 × 1.45 % = 3.625. Rounding half to even would give 3.62 here, while for 8.555 it
        // gives the same 8.56 as rounding up, so it is this row that tells the two rules apart.
        pay("half a cent of Medicare rounds up, again", kWeekly, with(flat, 2, "250.00"), kNoDeductions,
            {"1", "0", "$250.00", "$3.63", "$15.50", "$119.24", "$130.76", "$19.13", "$7.98", "$222.89"});
        // 37.5 × 12.33 = 462.375, shown as $462.38. The empty overtime counts as zero in the gross
        // but is handed back as an empty text, not as "0".
        pay("hours with decimals, gross exact to the cent", kWeekly,
            with(with(with(kWorkedSingle, 0, "37.5"), 1, ""), 2, "12.33"), kNoDeductions,
            {"37.5", "", "$462.38", "$6.70", "$28.67", "$119.24", "$343.14", "$35.37", "$38.17", "$388.84"});
        // Medicare, Social Security and the subject amount come from the gross
        // (and the allowance amount) before rounding: 37.5 × 12.57 = 471.375
        // gives Medicare 6.8349 (from $471.38: 6.8350); 40.25 × 12.26 = 493.465
        // gives Social Security 30.5948 (from $493.47: 30.5951); 1.5 allowances
        // of $59.65 are 89.475, leaving 410.525 (from $89.48: 410.52).
        pay("Medicare from the gross before rounding", kWeekly,
            with(with(with(kWorkedSingle, 0, "37.5"), 1, ""), 2, "12.57"), kNoDeductions,
            {"37.5", "", "$471.38", "$6.83", "$29.23", "$119.24", "$352.14", "$36.06", "$39.52", "$395.80"});
        pay("Social Security from the gross before rounding", kWeekly,
            with(with(with(kWorkedSingle, 0, "40.25"), 1, ""), 2, "12.26"), kNoDeductions,
            {"40.25", "", "$493.47", "$7.16", "$30.59", "$119.24", "$374.23", "$37.75", "$42.83", "$412.89"});
        // The rounded figures need not add up: 410.53 + 89.48 is 500.01 against a gross of 500.00.
        // A check that the subject amount equals the stored gross less the stored allowance amount
        // would therefore fail on this row.
        pay("subject amount from the allowance amount before rounding", with(kWeekly, 1, "$59.65"),
            with(with(flat, 2, "500.00"), 4, "1.5"), kNoDeductions,
            {"1", "0", "$500.00", "$7.25", "$31.00", "$89.48", "$410.53", "$38.25", "$48.28", "$413.47"});
        // The gross is the overtime alone, paid at one and a half times the rate: 2 × 10 × 1.5 =
        // 30.00. That is below the first Weekly Single bound of 51.00, so there is no tax although
        // no allowance is taken off.
        pay("empty hours: overtime pay alone, no allowances", kWeekly,
            with(with(with(with(kWorkedSingle, 0, ""), 1, "2"), 2, "10"), 4, "0"), kNoDeductions,
            {"", "2", "$30.00", "$0.44", "$1.86", "$0.00", "$30.00", "$2.30", "$0.00", "$27.70"});
        // 100.00 − 119.24 is negative, so the subject amount stops at zero, while the allowance
        // amount itself is still reported in full.
        pay("allowances above the gross: no tax", kWeekly, with(flat, 2, "100"), kNoDeductions,
            {"1", "0", "$100.00", "$1.45", "$6.20", "$119.24", "$0.00", "$7.65", "$0.00", "$92.35"});
        // The net has no lower limit, unlike the subject amount: 100.00 − 0.00 − 207.65 = −107.65.
        pay("net below zero", kWeekly, with(flat, 2, "100"), {"", "", "$200.00", "", ""},
            {"1", "0", "$100.00", "$1.45", "$6.20", "$119.24", "$0.00", "$207.65", "$0.00", "($107.65)"});
        // Negative figures are computed with as typed: a negative gross gives
        // negative Medicare and Social Security (half a cent away from zero),
        // a negative allowances count raises the subject amount.
        pay("negative hours", kWeekly, with(with(kWorkedSingle, 0, "-5"), 1, ""), kNoDeductions,
            {"-5", "", "($62.50)", "($0.91)", "($3.88)", "$119.24", "$0.00", "($4.79)", "$0.00", "($57.71)"});
        // 40 × 12.50 less 2 × 12.50 × 1.5 gives 500.00 − 37.50 = 462.50; the factor for overtime
        // applies to negative hours too.
        pay("negative overtime", kWeekly, with(kWorkedSingle, 1, "-2"), kNoDeductions,
            {"40", "-2", "$462.50", "$6.71", "$28.68", "$119.24", "$343.26", "$35.39", "$38.19", "$388.92"});
        // Regular pay and overtime both turn negative: −40.00 − 7.50 = −47.50. The next row writes
        // the same rate in accounting brackets and must give the same pay.
        pay("negative rate", kWeekly, with(kWorkedSingle, 2, "-1"), kNoDeductions,
            {"40", "5", "($47.50)", "($0.69)", "($2.95)", "$119.24", "$0.00", "($3.64)", "$0.00", "($43.86)"});
        pay("negative rate in brackets", kWeekly, with(kWorkedSingle, 2, "($1.00)"), kNoDeductions,
            {"40", "5", "($47.50)", "($0.69)", "($2.95)", "$119.24", "$0.00", "($3.64)", "$0.00", "($43.86)"});
        // −1 × 59.62 is taken off the gross, so the subject amount becomes 593.75 + 59.62 =
        // 653.37.
        pay("negative allowances", kWeekly, with(kWorkedSingle, 4, "-1"), kNoDeductions,
            {"40", "5", "$593.75", "$8.61", "$36.81", "($59.62)", "$653.37", "$45.42", "$94.71", "$453.62"});
        // What is missing is named, and nothing is computed.
        pay("no pay period", with(kWeekly, 0, ""), kWorkedSingle, kNoDeductions, {}, "no pay period");
        pay("no Medicare rate", with(kWeekly, 2, ""), kWorkedSingle, kNoDeductions, {}, "no Medicare rate");
        // The settings hold the percentage as a bare number; with a percent sign the text is
        // refused, not read as 6.2.
        pay("Social Security rate no number", with(kWeekly, 3, "6.2%"), kWorkedSingle, kNoDeductions, {},
            "Social Security rate \"6.2%\"");
        pay("no withholding allowance", with(kWeekly, 1, ""), kWorkedSingle, kNoDeductions, {},
            "no withholding allowance");
        pay("no filing status", kWeekly, with(kWorkedSingle, 5, ""), kNoDeductions, {}, "filing status");
        // The failure column is a regular expression, so the brackets that belong to the message
        // have to be escaped.
        pay("no allowances count", kWeekly, with(kWorkedSingle, 4, ""), kNoDeductions, {}, "\\(Dependents\\) is missing");
        pay("a deduction no amount", kWeekly, kWorkedSingle, {"", "", "-", "", ""}, {},
            "miscellaneous deduction \"-\"");
        // A dot does not match a line break by default, so the pattern spells out the \n. It also
        // fixes the order: the pay period is named on an earlier line than the Medicare rate.
        pay("two things missing: both named", with(with(kWeekly, 0, ""), 2, ""), kWorkedSingle, kNoDeductions, {},
            "no pay period.*\n.*no Medicare rate");
        // Such figures must end in a message and zero amounts, not in a wrapped or cut-off number.
        pay("a pay too large to hold", kWeekly,
            with(with(kWorkedSingle, 0, "99999999999999999999"), 2, "99999999999"), kNoDeductions, {},
            "too large");
    }

    // Runs one row of pay_data() along one of two paths, collects the failure and the displayed
    // results in a common form, and compares them at the end. Rows that expect a failure compare
    // the message only, since the results have been checked for zero before that.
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
        // Tests for null, not for empty or zero: the rows "zero amount" and "negative amount" have
        // a subject and must go through the withholding alone.
        if (!subject.isNull()) {
            const FedTaxResult r = computeFedTax(settings[0], employee[5], employee[6], amount(subject));
            gotFailure = r.failure;
            got = {amountText(r.subject), amountText(r.tax)};
            if (!r.ok())
                QCOMPARE(r.tax, Currency());
        } else {
            // The texts are given by position and have the same type, so the compiler does not
            // notice two that are swapped. The typed federal tax, which would come last, is left
            // out, so the tax is the calculated one.
            const PayTexts in{employee[0], employee[1], employee[2],   employee[3],   employee[4],
                              employee[5], employee[6], deductions[0], deductions[1], deductions[2],
                              deductions[3], deductions[4]};
            // The qualification is needed: inside this class the plain name readPay finds the test
            // slot further down and hides the free function.
            const PayReading read = payroll::readPay(in, {settings[0], settings[1], settings[2], settings[3]});
            const PayResult r = computePay(read);
            // The result carries on a failure of the reading, so this one text covers both a field
            // that does not read and a pay that cannot be held.
            gotFailure = r.failure;
            const PayAmounts& a = r.amounts;
            // A raw Currency counts ten-thousandths of a dollar, so a whole cent is a multiple of
            // 100. The loop runs for failed pays too, whose amounts have to pass it as well.
            for (Currency c : {a.totals, a.medicare, a.fica, a.allowanceAmount, a.subjecttoWithholding, a.federalIncomeTax,
                               a.stateTax, a.cityTax, a.miscDed, a.medical, a.xtraWitholding, a.deductionTotals,
                               a.netPay})
                QCOMPARE(c.raw() % 100, 0); // whole cents, as stored
            // The hours and the overtime are the texts that the reading hands on, not the typed
            // ones. For a flat rate they are "1" and "0".
            got = {read.hoursWorked, read.overTime, amountText(a.totals), amountText(a.medicare), amountText(a.fica),
                   amountText(a.allowanceAmount), amountText(a.subjecttoWithholding), amountText(a.deductionTotals),
                   amountText(a.federalIncomeTax), amountText(a.netPay)};
            // The deduction total leaves out the federal income tax, which the net subtracts on
            // its own. Adding the tax to the total would take it off twice. The worked pay gives
            // 593.75 − 57.88 − 45.42 = 490.45.
            if (r.ok()) {
                // The stored amounts add up.
                QCOMPARE(a.deductionTotals, a.medicare + a.fica + a.stateTax + a.cityTax + a.miscDed + a.medical +
                                                a.xtraWitholding);
                QCOMPARE(a.netPay, a.totals - a.federalIncomeTax - a.deductionTotals);
            } else {
                QCOMPARE(a.totals, Currency());
                QCOMPARE(a.netPay, Currency());
                // A failure can arise in either step. If the reading failed, it must hand back no
                // hours; if the reading was good and only the calculation failed, the hours may be
                // there.
                QVERIFY(read.ok() || read.hoursWorked.isEmpty());
            }
        }
        if (failure.isEmpty()) {
            QCOMPARE(gotFailure, QString());
            QCOMPARE(got, expected);
            // The expected money texts must also be readable again by the parser, including the
            // bracketed negatives. Hours and overtime carry no dollar sign or bracket and are
            // skipped.
            for (const QString& e : expected)
                if (e.startsWith(u'$') || e.startsWith(u'('))
                    QVERIFY(text::parseCurrency(e).has_value());
        } else {
            // The pattern may match anywhere in the message, so a row needs to give only the part
            // that identifies its failure.
            QVERIFY2(QRegularExpression(failure).match(gotFailure).hasMatch(), qPrintable(gotFailure));
        }
    }

    // Reading the boxes: every text is read once into the calculation's
    // figures; a field that does not read is named with its text in the
    // window's own words. Each row changes one text of the worked pay (hours,
    // overtime, rate, type, dependents, single, married, state, city, misc,
    // medical, additional, federal; period, allowance, medicare, ss) and
    // expects the figure read (units × 10^-scale; scale -1: no typed federal
    // tax) or the whole message.
    void readPay_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("failure");

        // Adds a row that must read. The empty failure text is compared with the reading's
        // failure, so such a row also proves that nothing else was complained about.
        auto reads = [](const char* name, const char* field, const QString& text, qint64 units, int scale) {
            QTest::newRow(name) << field << text << units << scale << QString();
        };
        // Adds a row that must fail. Units and scale are fillers, because readPay() returns before
        // it looks at a figure once a failure is expected. The failure here is the whole message,
        // not a pattern as in pay_data().
        auto fails = [](const char* name, const char* field, const QString& text, const QString& failure) {
            QTest::newRow(name) << field << text << qint64(0) << 0 << failure;
        };
        reads("hours", "hours", "40", 40, 0);
        reads("hours with separators", "hours", "1,000", 1000, 0);
        reads("hours with blanks around", "hours", " 37.5 ", 375, 1);
        reads("empty hours are none", "hours", "", 0, 0);
        // Blanks alone count as no hours. A deduction is stricter: empty is $0.00, but a single
        // blank is refused further down.
        reads("blank hours are none", "hours", "   ", 0, 0);
        reads("overtime", "overtime", "2.25", 225, 2);
        reads("rate as money", "rate", "$1,234.50", 123450, 2);
        reads("allowances with a fraction", "dependents", "1.5", 15, 1);
        reads("negative hours as typed", "hours", "-5", -5, 0);
        reads("negative overtime as typed", "overtime", "-2.5", -25, 1);
        reads("negative rate as typed", "rate", "-1", -1, 0);
        reads("negative allowances as typed", "dependents", "-1", -1, 0);
        reads("deduction as money", "state", "$1,234.50", 123450, 2);
        reads("empty deduction is $0.00", "city", "", 0, 0);
        reads("deduction as a plain number", "misc", "2.5", 25, 1);
        // Money keeps four decimals, so the fifth is rounded: 1.23456 becomes 1.2346, given here
        // as 12346 × 10^-4.
        reads("deduction to four decimals", "medical", "1.23456", 12346, 4);
        reads("additional taxes", "additional", "$7.50", 750, 2);
        reads("typed federal tax", "federal", "$45.00", 4500, 2);
        // An empty federal tax is not $0.00, as it is for the other deductions: the figure stays
        // without a value, which means that no tax was typed. Scale −1 marks this in the row.
        reads("no typed federal tax", "federal", "", 0, -1);
        reads("allowance as money", "allowance", "$59.62", 5962, 2);
        reads("Medicare rate", "medicare", "1.45", 145, 2);
        // The figures are compared by value: 6.20 is expected as 62 × 10^-1, without its closing
        // zero.
        reads("Social Security rate", "ss", "6.20", 62, 1);
        // The row changes the rate type, but the figure it checks is the hours, which must be 1
        // whatever the boxes contain.
        reads("a flat rate's hours are not read", "type", "Flat", 1, 0);

        fails("hours with a word", "hours", "12.5 h", "The hours worked \"12.5 h\" is not a number.");
        // Digits alone, but more of them than a figure can hold. It gets a message of its own,
        // apart from the one for a text that is no number.
        fails("hours with too many digits", "hours", "1234567890123456789012345678901234567890",
              "The hours worked \"1234567890123456789012345678901234567890\" has too many digits.");
        fails("overtime no number", "overtime", "x", "The overtime \"x\" is not a number.");
        fails("no allowances", "dependents", "", "The number of allowances (Dependents) is missing.");
        fails("blank allowances", "dependents", "  ", "The number of allowances (Dependents) is missing.");
        fails("allowances no number", "dependents", "two",
              "The number of allowances (Dependents) \"two\" is not a number.");
        fails("state tax no amount", "state", "abc", "The state income tax \"abc\" is not an amount.");
        fails("a blank deduction is no amount", "city", " ", "The city income tax \" \" is not an amount.");
        fails("misc no amount", "misc", "-", "The miscellaneous deduction \"-\" is not an amount.");
        fails("medical no amount", "medical", "1.2.3", "The medical deduction \"1.2.3\" is not an amount.");
        fails("additional no amount", "additional", "$", "The additional taxes \"$\" is not an amount.");
        fails("federal tax no amount", "federal", "x", "The federal income tax \"x\" is not an amount.");
        fails("no allowance setting", "allowance", "", "The payroll tax settings hold no withholding allowance.");
        fails("blank allowance setting", "allowance", "  ",
              "The payroll tax settings hold no withholding allowance.");
        fails("Medicare rate no number", "medicare", "1.45%",
              "The Medicare rate \"1.45%\" of the payroll tax settings is not a number.");
        fails("no Social Security rate", "ss", "", "The payroll tax settings hold no Social Security rate.");
        fails("pay period in lower case", "period", "weekly",
              "The pay period \"weekly\" of the payroll tax settings is none of Weekly, Bi-Weekly, Monthly, "
              "Semi-Monthly, Quarterly, Semi-Annual, Annual, Daily (letter case counts).");
        fails("no pay period", "period", "",
              "The payroll tax settings hold no pay period; choose one of Weekly, Bi-Weekly, Monthly, "
              "Semi-Monthly, Quarterly, Semi-Annual, Annual, Daily.");
        // The worked pay's Married text is empty already, so blanking Single leaves neither
        // status.
        fails("no filing status", "single", "",
              "The employee has no filing status: Single must read \"Single\" or Married \"Married\".");
    }

    void readPay()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(qint64, units);
        QFETCH(int, scale);
        QFETCH(QString, failure);

        // Twelve of the thirteen texts are given; the federal tax keeps its default and is set
        // only by the rows that name that field.
        PayTexts in{kWorkedSingle[0], kWorkedSingle[1], kWorkedSingle[2], kWorkedSingle[3], kWorkedSingle[4],
                    kWorkedSingle[5], kWorkedSingle[6], "", "", "", "", ""};
        PaySettingTexts settings{kWeekly[0], kWeekly[1], kWeekly[2], kWeekly[3]};
        // Maps a row's field name to the text it replaces, by pointers into the two local
        // structures. They must therefore be changed before the reading below. A name without an
        // entry makes at() throw instead of being skipped quietly.
        const std::map<QString, QString*> texts{
            {"hours", &in.hoursWorked}, {"overtime", &in.overTime},      {"rate", &in.payRate},
            {"type", &in.typeRate},     {"dependents", &in.dependents},  {"single", &in.single},
            {"state", &in.stateTax},    {"city", &in.cityTax},           {"misc", &in.miscDed},
            {"medical", &in.medical},   {"additional", &in.xtraWitholding}, {"federal", &in.federalIncomeTax},
            {"period", &settings.payPeriod}, {"allowance", &settings.witholdingAllowance},
            {"medicare", &settings.medicareTaxRate}, {"ss", &settings.ssTaxRate}};
        *texts.at(field) = text;
        // With a flat rate these boxes must not even be looked at: if either were read, "junk"
        // would be reported as no number and the row would fail.
        if (field == "type")
            in.hoursWorked = in.overTime = "junk";

        const PayReading read = payroll::readPay(in, settings);
        QCOMPARE(read.failure, failure);
        // An unreadable field must also stop the calculation, so a caller that passes the reading
        // straight on gets a failure and not a pay with a figure missing.
        if (!failure.isEmpty()) {
            QVERIFY(!computePay(read).ok());
            return;
        }
        const PayInput& p = read.input;
        const PaySettings& s = read.settings;
        const auto money = [](Currency c) { return Decimal::fromCurrency(c); };
        // Brings the figures to one type, so a single comparison serves each kind of field: money
        // is converted to a Decimal, and the federal tax may have no value. The entry "type"
        // points to the hours on purpose.
        const std::map<QString, std::optional<Decimal>> figures{
            {"hours", p.hoursWorked},      {"overtime", p.overTime},          {"rate", p.payRate},
            {"type", p.hoursWorked},       {"dependents", p.dependents},      {"state", money(p.stateTax)},
            {"city", money(p.cityTax)},    {"misc", money(p.miscDed)},        {"medical", money(p.medical)},
            {"additional", money(p.xtraWitholding)},
            {"federal", p.federalIncomeTax ? std::optional(money(*p.federalIncomeTax)) : std::nullopt},
            {"allowance", s.witholdingAllowance}, {"medicare", s.medicareTaxRate}, {"ss", s.ssTaxRate}};
        // A negative scale stands for a figure without a value. The conditional also keeps
        // Decimal::of from being called with that marker.
        QCOMPARE(figures.at(field), scale < 0 ? std::nullopt : Decimal::of(units, scale));
        // The worked pay's other figures, read alike every time.
        QCOMPARE(p.filingStatus, FilingStatus::Single);
        QCOMPARE(s.payPeriod, QStringLiteral("Weekly"));
        if (field == "type") {
            QCOMPARE(p.rateType, RateType::Flat);
            QCOMPARE(read.hoursWorked, QStringLiteral("1"));
            QCOMPARE(read.overTime, QStringLiteral("0"));
            QCOMPARE(p.overTime, Decimal());
        } else {
            QCOMPARE(p.rateType, RateType::Hourly);
            // The hours and overtime handed on are the typed texts unchanged, so " 37.5 " keeps
            // its blanks although the figure beside it is 37.5.
            QCOMPARE(read.hoursWorked, in.hoursWorked);
            QCOMPARE(read.overTime, in.overTime);
        }
    }

    // Everything unreadable at once: one line each, in the order the fields
    // are read, and nothing read.
    void readPayNamesEveryFieldInOrder()
    {
        // A different letter in each unreadable field shows which message belongs to which text.
        // The rate type has to remain "Hourly", since for a flat rate "a" and "b" would not be
        // read and their two lines would be missing.
        const PayTexts in{"a", "b", "c", "Hourly", "d", "", "", "e", "f", "g", "h", "i", "j"};
        const PayReading read = payroll::readPay(in, {"", "k", "l", "m"});
        QCOMPARE(read.failure.split(u'\n'),
                 QStringList({"The payroll tax settings hold no pay period; choose one of Weekly, Bi-Weekly, "
                              "Monthly, Semi-Monthly, Quarterly, Semi-Annual, Annual, Daily.",
                              "The employee has no filing status: Single must read \"Single\" or Married \"Married\".",
                              "The withholding allowance \"k\" of the payroll tax settings is not a number.",
                              "The Medicare rate \"l\" of the payroll tax settings is not a number.",
                              "The Social Security rate \"m\" of the payroll tax settings is not a number.",
                              "The number of allowances (Dependents) \"d\" is not a number.",
                              "The hours worked \"a\" is not a number.",
                              "The overtime \"b\" is not a number.",
                              "The pay rate \"c\" is not a number.",
                              "The state income tax \"e\" is not an amount.",
                              "The city income tax \"f\" is not an amount.",
                              "The miscellaneous deduction \"g\" is not an amount.",
                              "The medical deduction \"h\" is not an amount.",
                              "The additional taxes \"i\" is not an amount.",
                              "The federal income tax \"j\" is not an amount."}));
        QVERIFY(read.hoursWorked.isEmpty());
        // The calculation passes the reading's lines on as they are, neither shortening them nor
        // adding its own.
        QCOMPARE(computePay(read).failure, read.failure);
    }

    // The calculation of figures given by other code than the window's
    // reading: the same pay, a refusal (not a wrong pay) for a pay period
    // with no table, and a negative figure computed with as it stands.
    void computePayOfFigures()
    {
        // Rate type and filing status are left at their defaults. The expected amounts are those
        // of an hourly, Single pay, so a change of either default shows up here.
        PayInput in;
        in.hoursWorked = Decimal::fromInt(40);
        in.overTime = Decimal::fromInt(5);
        in.payRate = *Decimal::of(1250, 2);
        in.dependents = Decimal::fromInt(2);
        in.xtraWitholding = Currency::fromCents(750);
        // The percentages are given as percentages, not as fractions: 1.45 and 6.2, the same as in
        // the settings texts.
        const PaySettings settings{"Weekly", *Decimal::of(5962, 2), *Decimal::of(145, 2), *Decimal::of(62, 1)};
        const PayResult r = computePay(in, settings);
        QVERIFY2(r.ok(), qPrintable(r.failure));
        QCOMPARE(amountText(r.amounts.totals), QStringLiteral("$593.75"));
        // 45.42 for Medicare and Social Security plus the additional 7.50 makes 52.92, the same as
        // the row of pay_data() that types "$7.50".
        QCOMPARE(amountText(r.amounts.deductionTotals), QStringLiteral("$52.92"));
        QCOMPARE(amountText(r.amounts.federalIncomeTax), QStringLiteral("$57.88"));
        QCOMPARE(amountText(r.amounts.netPay), QStringLiteral("$482.95"));

        PaySettings lower = settings;
        lower.payPeriod = "weekly";
        QVERIFY(computePay(in, lower).failure.startsWith("The pay period \"weekly\""));
        QCOMPARE(computePay(in, lower).amounts.netPay, Currency());
        // 500.00 − 5 × 12.50 × 1.5 = 406.25. The deductions are 5.89 + 25.19 + 7.50 = 38.58, and
        // the tax on 406.25 − 119.24 = 287.01 is 11.30 + 15 % of 123.01 = 29.75.
        PayInput negative = in;
        negative.overTime = Decimal::fromInt(-5);
        const PayResult n = computePay(negative, settings);
        QVERIFY2(n.ok(), qPrintable(n.failure));
        QCOMPARE(amountText(n.amounts.totals), QStringLiteral("$406.25"));
        QCOMPARE(amountText(n.amounts.deductionTotals), QStringLiteral("$38.58"));
        QCOMPARE(amountText(n.amounts.federalIncomeTax), QStringLiteral("$29.75"));
        QCOMPARE(amountText(n.amounts.netPay), QStringLiteral("$337.92"));
    }

    // The example pays are what the calculation gives for their stored inputs,
    // read as the payroll row shows them, under the example settings.
    void exampleRowsAreTheCalculatedPay()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), "select * from Payroll"));
        // Without this check an empty table would skip the loop and the test would pass having
        // compared nothing.
        QVERIFY(!rs.eof());
        for (; !rs.eof(); rs.moveNext()) {
            auto shown = [&](const char* column) { return text::format(rs.value(column), QString()); };
            auto money = [&](const char* column) { return text::format(rs.value(column), "Currency"); };
            // The stored federal tax is not passed in, so the calculation has to arrive at it by
            // itself instead of taking it over as a typed amount.
            const PayTexts in{shown("HoursWorked"), shown("OverTime"),  shown("PayRate"), shown("TypeRate"),
                              shown("Dependents"),  shown("Single"),    shown("Married"), money("StateTax"),
                              money("CityTax"),     money("MiscDed"),   money("Medical"), money("XtraWitholding")};
            const PayResult r = computePay(payroll::readPay(in, {kWeekly[0], kWeekly[1], kWeekly[2], kWeekly[3]}));
            QVERIFY2(r.ok(), qPrintable(r.failure));
            const PayAmounts& a = r.amounts;
            const QStringList got{amountText(a.totals),           amountText(a.medicare),
                                  amountText(a.fica),             amountText(a.allowanceAmount),
                                  amountText(a.subjecttoWithholding), amountText(a.federalIncomeTax),
                                  amountText(a.deductionTotals),  amountText(a.netPay)};
            // Two columns hold something other than their names suggest: FedTax is the allowance
            // amount and TaxableThisPeriod the net pay. The list has to keep the order of the one
            // above, with the federal tax before the deduction total.
            const QStringList stored{money("Totals"), money("Medicare"), money("FICA"), money("FedTax"),
                                     money("SubjecttoWithholding"), money("FederalIncomeTax"),
                                     money("DeductionTotals"), money("TaxableThisPeriod")};
            QCOMPARE(got, stored);
        }
    }

    // A pay row's amounts follow every store of the row, whatever writes it
    // (here a plain recordset, as any window or grid): what the store changed
    // is worked out onwards, an amount the store gave is kept and those after
    // it follow it, and what the store did not touch stays as stored. Miller's
    // first pay of the example: 40 hours, 3 of overtime at 21.50, married,
    // two allowances, stored as $956.75 gross and $788.08 net.
    void aPayRowsAmountsFollowItsStore_data()
    {
        QTest::addColumn<QString>("before");   // SQL run first
        QTest::addColumn<QVariantMap>("store"); // columns written; none: a new row of Miller's week
        // Totals, Medicare, FICA, FedTax, SubjecttoWithholding, FederalIncomeTax, DeductionTotals,
        // TaxableThisPeriod; or none, refused with the refusal's first line.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("refusal");
        // The amounts of the stored pay. The gross is 40 × 21.50 + 3 × 21.50 × 1.5 = 860.00 +
        // 96.75 = 956.75, and the net is 956.75 − 95.48 − 73.19 = 788.08.
        const QStringList asStored{"$956.75", "$13.87", "$59.32", "$119.24", "$837.51", "$95.48", "$73.19", "$788.08"};
        // Four more hours add 86.00 to the gross, and everything worked out from it moves along;
        // the allowance amount of 119.24 does not depend on the hours and stays.
        QTest::newRow("hours") << "" << QVariantMap{{"HoursWorked", 44}}
                               << QStringList{"$1,042.75", "$15.12", "$64.65", "$119.24", "$923.51", "$108.38",
                                              "$79.77", "$854.60"}
                               << "";
        // The given tax wins over the calculated 108.38, and the net follows it: 1,042.75 − 100.00
        // − 79.77 = 862.98.
        QTest::newRow("hours with a federal tax typed over")
            << "" << QVariantMap{{"HoursWorked", 44}, {"FederalIncomeTax", "100"}}
            << QStringList{"$1,042.75", "$15.12", "$64.65", "$119.24", "$923.51", "$100.00", "$79.77", "$862.98"}
            << "";
        // Only the net comes after the federal tax, so the other amounts stay as stored: 956.75 −
        // 100.00 − 73.19 = 783.56.
        QTest::newRow("a federal tax alone") << "" << QVariantMap{{"FederalIncomeTax", "100"}}
                                             << QStringList{"$956.75", "$13.87", "$59.32", "$119.24", "$837.51",
                                                            "$100.00", "$73.19", "$783.56"}
                                             << "";
        QTest::newRow("a deduction") << "" << QVariantMap{{"StateTax", "10"}}
                                     << QStringList{"$956.75", "$13.87", "$59.32", "$119.24", "$837.51", "$95.48",
                                                    "$83.19", "$778.08"}
                                     << "";
        // The allowance amount becomes 3 × 59.62 = 178.86, which changes the subject amount, the
        // tax and the net. Medicare and Social Security depend on the gross alone and remain.
        QTest::newRow("allowances") << "" << QVariantMap{{"Dependents", 3}}
                                    << QStringList{"$956.75", "$13.87", "$59.32", "$178.86", "$777.89", "$86.53",
                                                   "$73.19", "$797.03"}
                                    << "";
        QTest::newRow("filing status") << "" << QVariantMap{{"Married", ""}, {"Single", "Single"}}
                                       << QStringList{"$956.75", "$13.87", "$59.32", "$119.24", "$837.51",
                                                      "$144.43", "$73.19", "$739.13"}
                                       << "";
        // The gross given in the store is kept although hours and rate still make 956.75, and the
        // later amounts are worked out from the 1,000.00.
        QTest::newRow("a gross corrected") << "" << QVariantMap{{"Totals", "1000"}}
                                           << QStringList{"$1,000.00", "$14.50", "$62.00", "$119.24", "$880.76",
                                                          "$101.96", "$76.50", "$821.54"}
                                           << "";
        // The net is spoiled beforehand to 10000 raw units, which is $1.00. Storing a date changes
        // no figure of the pay, so the wrong net must survive; a calculation on each store would
        // put 788.08 back.
        QStringList staleNet = asStored;
        staleNet[7] = "$1.00";
        QTest::newRow("the pay date alone")
            << "UPDATE Payroll SET TaxableThisPeriod = 10000 WHERE PayrollID = 1"
            << QVariantMap{{"DatePaid", "12/1/2026"}} << staleNet << "";
        // An empty map stands for a new row. It gets the same hours, rate, allowances and status
        // as the stored pay, so the same eight amounts are expected.
        QTest::newRow("a new row") << "" << QVariantMap{} << asStored << "";
        // Without a settings row the calculation that the new rate calls for cannot be done, so
        // the store as a whole is refused. The expected text is just the first of the message's
        // lines.
        QTest::newRow("without settings") << "DELETE FROM SetTaxRate" << QVariantMap{{"PayRate", "22"}}
                                          << QStringList{}
                                          << "The payroll tax settings hold no pay period; choose one of Weekly, "
                                             "Bi-Weekly, Monthly, Semi-Monthly, Quarterly, Semi-Annual, Annual, Daily.";
        QTest::newRow("without a filing status")
            << "" << QVariantMap{{"Married", ""}} << QStringList{}
            << "The employee has no filing status: Single must read \"Single\" or Married \"Married\".";
    }
    // Each row starts from a fresh copy of the example data, writes through a recordset and then
    // looks at the result from two sides: straight from the table and in the recordset that wrote
    // it.
    void aPayRowsAmountsFollowItsStore()
    {
        QFETCH(QString, before);
        QFETCH(QVariantMap, store);
        QFETCH(QStringList, stored);
        QFETCH(QString, refusal);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        if (!before.isEmpty())
            db.exec(before);
        const QStringList amounts{"Totals", "Medicare", "FICA", "FedTax", "SubjecttoWithholding", "FederalIncomeTax",
                                  "DeductionTotals", "TaxableThisPeriod"};
        // Reads the amounts by SQL as raw integers, past the recordset, so the check does not
        // depend on what the recordset believes it stored. A column name cannot be bound as a
        // parameter, so it is put into the statement from the fixed list above; the id is bound.
        const auto storedAmounts = [&](qint64 id) {
            QStringList out;
            for (const QString& c : amounts)
                out << amountText(Currency::fromRaw(
                    db.scalar(QStringLiteral("SELECT %1 FROM Payroll WHERE PayrollID = ?").arg(c), {id}).toLongLong()));
            return out;
        };
        // Taken after the preparing SQL and before the store, so a refused store is measured
        // against the state it found.
        const QStringList wasStored = storedAmounts(1);
        data::Recordset rs;
        qint64 id = 1;
        if (store.isEmpty()) {
            QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT * FROM Payroll")));
            QVERIFY(rs.addNew());
            // None of the eight amounts is given, so all of them have to come from the store. A
            // QVariantMap is walked in the order of its keys, so Dependents is set before
            // HoursWorked and PayRate; the result must not depend on the order in which columns
            // are filled.
            const QVariantMap week{{"EmployeeID", 1},     {"DatePaid", "12/14/2026"}, {"PayPeriodEnd", "12/18/2026"},
                                   {"HoursWorked", 40},   {"OverTime", 3},            {"PayRate", "21.50"},
                                   {"TypeRate", "Hourly"}, {"Dependents", 2},         {"Married", "Married"}};
            for (auto v = week.cbegin(); v != week.cend(); ++v)
                QVERIFY2(rs.setValue(v.key(), v.value()), qPrintable(v.key()));
        } else {
            QVERIFY(rs.open(db.connection(), QStringLiteral("SELECT * FROM Payroll WHERE PayrollID = 1")));
            for (auto v = store.cbegin(); v != store.cend(); ++v)
                QVERIFY2(rs.setValue(v.key(), v.value()), qPrintable(v.key()));
        }
        // A refusal must leave the row untouched as well as report the reason: the amounts in the
        // table are compared with those read before the attempt.
        if (!refusal.isEmpty()) {
            QVERIFY(!rs.update());
            QCOMPARE(rs.lastError().split(u'\n').first(), refusal);
            QCOMPARE(storedAmounts(1), wasStored);
            return;
        }
        QVERIFY2(rs.update(), qPrintable(rs.lastError()));
        // The new row is found by its key, taken to be the highest in the table; the other cases
        // stay with the row of id 1.
        if (store.isEmpty())
            id = db.scalar(QStringLiteral("SELECT max(PayrollID) FROM Payroll")).toLongLong();
        QCOMPARE(storedAmounts(id), stored);
        // The recordset that stored the row holds it as stored.
        QStringList held;
        // The store wrote amounts that the caller had not set. A recordset still showing the old
        // ones would display a pay that differs from the table.
        for (const QString& c : amounts)
            held << amountText(*text::toCurrency(rs.value(c)));
        QCOMPARE(held, stored);
    }

    // The tables: the order they are tried in, the percentages, rising bounds,
    // and every base the tax the bracket below reaches at the bracket's lower
    // bound, rounded to the cent.
    void everyBaseContinuesTheBracketBelow()
    {
        // The tables are checked by position, so this order is part of the test. The order in
        // which the messages list the words is another one, with Monthly and Semi-Monthly before
        // Quarterly.
        const QStringList order{"Weekly", "Bi-Weekly", "Quarterly", "Monthly", "Semi-Monthly", "Semi-Annual",
                                "Annual", "Daily"};
        const auto& tables = withholdingTables();
        // Eight pay periods with two tables each: the even positions hold Single, the odd ones
        // Married, and t / 2 gives the pay period. Position 5, for example, is Quarterly Married.
        for (int t = 0; t < 16; ++t) {
            const WithholdingTable& table = tables[t];
            const QString name = table.payPeriod + (t % 2 ? " Married" : " Single");
            QCOMPARE(table.payPeriod, order[t / 2]);
            QCOMPARE(table.status, t % 2 ? FilingStatus::Married : FilingStatus::Single);
            QCOMPARE(table.brackets[0].base, Currency());
            // The percentages in thousandths, so that 38.6 % stays a whole number and the check
            // below needs no floating point.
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
                // Adding half of 100,000 before the division rounds to the nearest cent. For
                // Weekly Single the second base is (1,640,000 − 510,000) × 100 = 113,000,000,
                // which gives 1,130 cents, or $11.30. The check relies on bases that are
                // themselves rounded, since the next bracket starts from the stored base and not
                // from the exact sum.
                const std::int64_t cents = (exact + 50000) / 100000;
                QVERIFY2(it.base == Currency::fromCents(cents),
                         qPrintable(QString("%1 bracket %2: base %3, expected %4")
                                        .arg(name)
                                        .arg(b + 1)
                                        .arg(amountText(it.base), amountText(Currency::fromCents(cents)))));
            }
        }
        // Compared as sets, because the two lists need not have the same order. A pay period that
        // is offered but has no table, or has a table but is not offered, makes the test fail.
        QCOMPARE(QSet<QString>(order.begin(), order.end()),
                 QSet<QString>(payPeriodWords().begin(), payPeriodWords().end()));
    }
};

// Supplies main() for the test class. The moc file included after it is needed because a class
// with Q_OBJECT is declared in a .cpp file; without it the class's meta-object code would be
// missing at link time.
QTEST_MAIN(TestPayroll)
#include "tst_payroll.moc"
