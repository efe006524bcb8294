#include "common/forms/Form.h"
#include "common/text/Text.h"
#include "payables/FrmCheckregister.h"
#include "common/bind/TextBox.h"
#include "support/Previews.h"
#include "support/ReportText.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QPushButton>
#include <QtTest>

using namespace vh;

namespace {

void addCheck(test::TestDb& db, const QString& payee, const QString& date, const QString& amount,
              const QString& words = QString())
{
    db.insert(QStringLiteral("Echeck"),
              {"AccountNumber", "ABA", "Date", "Check", "Payto", "Amount", "Dollaramount", "Memo"},
              {QStringLiteral("ACC-%1").arg(payee.left(3)), "123000848", date, "1001", payee, amount, words,
               QStringLiteral("Memo for %1").arg(payee)});
}

// The rows' values of one caption, page after page.
QStringList valuesOf(const print::Document& doc, const QString& caption)
{
    QStringList values;
    for (const auto& page : doc.pages)
        for (const QString& line : test::cells(page))
            if (line.startsWith(caption + QLatin1Char('|')))
                values << line.section(QLatin1Char('|'), 1);
    return values;
}

// The report footer's line: its caption and the sum.
QString footer(const print::Document& doc)
{
    const QStringList total = valuesOf(doc, QStringLiteral("Total Amount Payout for this period."));
    return total.isEmpty() ? QString() : total.last();
}

} // namespace

class TestCheckReport : public QObject {
    Q_OBJECT
private slots:
    // The checks dated in the range, both ends included, one block each, and
    // the sum of their amounts to the cent; laid out as the checked-in layout.
    void reportOverADateRange()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, QStringLiteral("Before"), QStringLiteral("12/31/2002"), QStringLiteral("$5.00"));
        addCheck(db, QStringLiteral("Northwind Paper"), QStringLiteral("1/1/2003"), QStringLiteral("$1,234.50"),
                 QStringLiteral("One  thousand, Two  hundred thirty-Four  and 50/100"));
        addCheck(db, QStringLiteral("Harbor Freight"), QStringLiteral("1/15/2003"), QStringLiteral("0.10"),
                 QStringLiteral("Zero dollars and 10/100"));
        addCheck(db, QStringLiteral("Last Day Oil"), QStringLiteral("1/31/2003"), QStringLiteral("0.20"),
                 QStringLiteral("Zero dollars and 20/100"));
        addCheck(db, QStringLiteral("After"), QStringLiteral("2/1/2003"), QStringLiteral("$7.00"));
        addCheck(db, QStringLiteral("No Date"), QString(), QStringLiteral("$9.00"));

        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<payables::FrmCheckregister>();
        QCOMPARE(f.windowTitle(), QStringLiteral("Register report"));
        f.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{" You must enter a range of dates."});
        QCOMPARE(shown.previews, 0);

        f.Txtfields48->setText(QStringLiteral("1/1/2003"));
        f.Txtfields49->setText(QStringLiteral("1/31/2003"));
        f.Command1->click();
        QCOMPARE(shown.previews, 1);
        QCOMPARE(shown.title, QStringLiteral("Check Report"));
        QCOMPARE(test::handlesOn(db.path()), 1); // Find let go of its connection
        QCOMPARE(valuesOf(shown.doc, QStringLiteral("Payto:")),
                 (QStringList{"Northwind Paper", "Harbor Freight", "Last Day Oil"}));
        QCOMPARE(footer(shown.doc), QStringLiteral("$1,234.80"));
        QStringList layout = test::layoutText(shown.doc);
        layout.replaceInStrings(text::format(QDate::currentDate(), QStringLiteral("M/d/yyyy")),
                                QStringLiteral("<today>"));
        test::compareWithGolden(QStringLiteral("CheckReport"), layout);

        // Find again with another range: a new preview with the new rows; the
        // prompt stays.
        f.Txtfields48->setText(QStringLiteral("12/1/2002"));
        f.Txtfields49->setText(QStringLiteral("12/31/2002"));
        f.Command1->click();
        QCOMPARE(shown.previews, 2);
        QCOMPARE(valuesOf(shown.doc, QStringLiteral("Payto:")), QStringList{"Before"});
        QCOMPARE(footer(shown.doc), QStringLiteral("$5.00"));
        QVERIFY(f.isVisible());
    }

    // The footer adds the amounts as money: cents are kept where a sum in
    // floating point would lose them.
    void footerSumIsExact()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, QStringLiteral("Large"), QStringLiteral("1/2/2003"), QStringLiteral("$900,000,000,000,000.10"));
        addCheck(db, QStringLiteral("Small"), QStringLiteral("1/3/2003"), QStringLiteral("$0.20"));
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<payables::FrmCheckregister>();
        f.Txtfields48->setText(QStringLiteral("1/1/03"));
        f.Txtfields49->setText(QStringLiteral("1/31/03"));
        f.Command1->click();
        QCOMPARE(shown.previews, 1);
        QCOMPARE(footer(shown.doc), QStringLiteral("$900,000,000,000,000.30"));
    }

    // Ranges that select nothing show the report without blocks. One box
    // empty, or a text that is not a date, shows no report and says nothing;
    // nothing typed reaches the query.
    void rangesThatListNothing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("report");
        QTest::newRow("no check in the range") << "3/1/2003" << "3/31/2003" << true;
        QTest::newRow("first after last") << "1/31/2003" << "1/1/2003" << true;
        QTest::newRow("last date empty") << "1/1/2003" << "" << false;
        QTest::newRow("first date empty") << "" << "1/31/2003" << false;
        QTest::newRow("no such day") << "2/30/2003" << "3/31/2003" << false;
        QTest::newRow("not a date") << "1/1/2003" << "1/31/2003# Or #1/1/1900" << false;
        QTest::newRow("quote in the box") << "1/1/2003' OR '1'='1" << "1/31/2003" << false;
    }
    void rangesThatListNothing()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, report);
        test::TestEnv env;
        test::TestDb db(env);
        addCheck(db, QStringLiteral("January"), QStringLiteral("1/15/2003"), QStringLiteral("$12.00"));
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<payables::FrmCheckregister>();
        f.Txtfields48->setText(first);
        f.Txtfields49->setText(last);
        f.Command1->click();
        QCOMPARE(shown.previews, report ? 1 : 0);
        if (report)
            QVERIFY(valuesOf(shown.doc, QStringLiteral("Payto:")).isEmpty());
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(db.count(QStringLiteral("Echeck")), 1);
        QCOMPARE(test::handlesOn(db.path()), 1); // Find let go of its connection
    }

    // A query the database refuses shows no report and says nothing.
    void aRefusedQueryIsSilent()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // A check whose row the database cannot read: a column worked out as
        // it is read overflows.
        addCheck(db, QStringLiteral("January"), QStringLiteral("1/15/2003"), QStringLiteral("$12.00"));
        db.exec(QStringLiteral("ALTER TABLE Echeck ADD COLUMN Overflow INTEGER AS (abs(-9223372036854775807 - 1))"));
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        auto& f = Forms::show<payables::FrmCheckregister>();
        f.Txtfields48->setText(QStringLiteral("1/1/2003"));
        f.Txtfields49->setText(QStringLiteral("1/31/2003"));
        f.Command1->click();
        QCOMPARE(shown.previews, 0);
        QCOMPARE(env.ui.messages(), QStringList());
        QCOMPARE(test::handlesOn(db.path()), 1);
    }
};

QTEST_MAIN(TestCheckReport)
#include "tst_checkreport.moc"
