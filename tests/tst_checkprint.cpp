#include "common/print/PageModel.h"
#include "common/print/Printer.h"
#include "common/print/PromptPrinter.h"
#include "payables/parts/CheckPrint.h"
#include "payables/frmchecks.h"
#include "support/TestDb.h"
#include "support/ReadBackPrinter.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace vh;
using namespace vh::payables;
using print::Printer;
using print::TextRun;
using payables::frmchecks;

namespace {

using test::TestPrinter;

// Widths and heights of the check's fonts, measured as the printer measures.
struct Metrics {
    Printer m;
    int blank(double size) { set(size); return m.textWidth(QStringLiteral(" ")); }
    int width(const QString& t, double size = 8) { set(size); return m.textWidth(t); }
    int height(double size) { set(size); return m.textHeight(); }
    void set(double size)
    {
        m.setFontName(QStringLiteral("arial"));
        m.setFontItalic(true);
        m.setFontSize(size);
    }
};

CheckTexts fullCheck()
{
    CheckTexts c;
    c.date = QStringLiteral("6/1/2004");
    c.payerName = QStringLiteral("Varnholt Supply Co.");
    c.payerAddress = QStringLiteral("12 Harbor Road");
    c.payerCity = QStringLiteral("Portland");
    c.payerState = QStringLiteral("OR");
    c.payerZip = QStringLiteral("97201");
    c.aba = QStringLiteral("123000848");
    c.checkNumber = QStringLiteral("1042");
    c.payee = QStringLiteral("Northwind Paper");
    c.words = QStringLiteral("One  thousand, Two  hundred thirty-Four  and 50/100");
    c.amount = QStringLiteral("$1,234.50");
    return c;
}

// The signature line's dashes for an empty signature: as many as fit between
// its 120 blanks and the printable area's right edge, at most 200.
QString dashesThatFit(const Printer& p)
{
    Metrics m;
    const int room = p.scaleWidth() - 120 * m.blank(8);
    int n = 0;
    while (n < 200 && m.width(QString(n + 1, QLatin1Char('-'))) <= room)
        ++n;
    return QString(n, QLatin1Char('-'));
}

// The texts of a printed check in printing order.
QStringList printedTexts(const print::Document& doc)
{
    QStringList texts;
    for (const TextRun& r : doc.pages.value(0).runs())
        texts << r.text;
    return texts;
}

struct Expected {
    QString text;
    int line; // 1 to 15
    int x;    // twips from the printable area's left edge
    double size;
};

} // namespace

Q_DECLARE_METATYPE(vh::payables::CheckTexts)

class TestCheckPrint : public QObject {
    Q_OBJECT
private slots:
    // Every item of the check on its line and at its distance from the left,
    // the words once; a check not saved yet and a payer block left empty keep
    // everything else in its place.
    void everyItemAtItsPlace_data()
    {
        QTest::addColumn<CheckTexts>("check");
        QTest::newRow("saved check") << fullCheck();
        CheckTexts unsaved = fullCheck();
        unsaved.payerName.clear();
        unsaved.payerAddress.clear();
        unsaved.payerCity.clear();
        unsaved.payerState.clear();
        unsaved.payerZip.clear();
        unsaved.words.clear();
        unsaved.amount.clear();
        QTest::newRow("no company set-up, amount not saved") << unsaved;
    }
    void everyItemAtItsPlace()
    {
        QFETCH(CheckTexts, check);
        test::TestEnv env;
        TestPrinter tp;
        // The first line takes the font the printer had before the check.
        tp.p.setFontName(QStringLiteral("Times New Roman"));
        tp.p.setFontSize(14);
        const int firstLine = tp.p.textHeight();
        printCheckLines(check, tp.p);
        tp.p.endDoc();
        QCOMPARE(tp.p.lastJob()->pageCount(), 1);
        const QList<TextRun> runs = tp.p.lastJob()->pages[0].runs();

        Metrics m;
        const int b8 = m.blank(8);
        const int h8 = m.height(8);
        const int h6 = m.height(6);
        auto lineTop = [&](int line) {
            // Lines 2 to 6 and 8 to 15 in Arial 8, line 7 in Arial 6.
            int y = firstLine + h8 * (std::min(line, 7) - 2);
            if (line > 7)
                y += h6 + h8 * (line - 8);
            return y;
        };
        const int cityEnd = 53 * b8 + m.width(check.payerCity);
        const int stateEnd = cityEnd + b8 + m.width(check.payerState);
        const QList<Expected> expected = {
            {check.date, 2, 150 * b8, 8},
            {check.payerName, 3, 53 * b8, 8},
            {check.payerAddress, 4, 53 * b8, 8},
            {check.payerCity, 5, 53 * b8, 8},
            {check.payerState, 5, cityEnd + b8, 8},
            {check.payerZip, 5, stateEnd + b8, 8},
            {check.aba, 7, 207 * m.blank(6), 6},
            {QStringLiteral("#"), 8, 150 * b8, 8},
            {check.checkNumber, 8, 150 * b8 + m.width(QStringLiteral("#")), 8}, // no blank after "#"
            {QStringLiteral("Pay To"), 9, 53 * b8, 8},
            {check.payee, 9, 53 * b8 + m.width(QStringLiteral("Pay To")) + 5 * b8, 8},
            {check.words, 11, 53 * b8, 8},
            {check.amount, 11, 53 * b8 + m.width(check.words) + 73 * b8, 8}, // moves right with the words
            {dashesThatFit(tp.p), 15, 120 * b8, 8},
        };
        const QRect area = tp.p.printableArea();
        QList<Expected> printed;
        for (const Expected& e : expected)
            if (!e.text.isEmpty())
                printed << e;
        QCOMPARE(runs.size(), printed.size());
        for (int i = 0; i < printed.size(); ++i) {
            const Expected& e = printed[i];
            const TextRun& r = runs[i];
            QCOMPARE(r.text, e.text);
            QCOMPARE(r.rect.left() - area.left(), e.x);
            QCOMPARE(r.rect.top() - area.top(), lineTop(e.line));
            QCOMPARE(r.style.fontName.toLower(), QStringLiteral("arial"));
            QCOMPARE(r.style.pointSize, e.size);
            QVERIFY(r.style.italic);
            QVERIFY(!r.style.bold);
        }
        // The words once, on the amount's line; the line above stays empty.
        if (!check.words.isEmpty()) {
            int words = 0;
            for (const TextRun& r : runs)
                words += r.text.contains(QStringLiteral("thousand")) ? 1 : 0;
            QCOMPARE(words, 1);
        }
    }

    // The signature line is at most 200 characters after its blanks, its
    // dashes stopping at the printable area's right edge; a signature longer
    // than that is printed whole with no dashes.
    void signatureLine_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<int>("orientation");
        for (int orientation : {1, 2}) {
            const char* turned = orientation == 1 ? "portrait" : "landscape";
            QTest::addRow("empty, %s", turned) << QString() << orientation;
            QTest::addRow("20 characters, %s", turned) << QStringLiteral("Signature  line Here") << orientation;
            QTest::addRow("200 characters, %s", turned) << QString(200, QLatin1Char('x')) << orientation;
            QTest::addRow("longer than the line, %s", turned) << QString(250, QLatin1Char('x')) << orientation;
        }
    }
    void signatureLine()
    {
        QFETCH(QString, signature);
        QFETCH(int, orientation);
        TestPrinter tp;
        QVERIFY(tp.p.setOrientation(orientation));
        CheckTexts c = fullCheck();
        c.signature = signature;
        printCheckLines(c, tp.p);
        tp.p.endDoc();
        const QList<TextRun> runs = tp.p.lastJob()->pages[0].runs();
        const TextRun& line = runs.last();
        QVERIFY(line.text.startsWith(signature));
        const QString dashes = line.text.mid(signature.size());
        QCOMPARE(dashes, QString(dashes.size(), QLatin1Char('-')));
        QVERIFY(line.text.size() <= std::max<qsizetype>(200, signature.size()));
        Metrics m;
        const int edge = tp.p.printableArea().right() + 1;
        if (!dashes.isEmpty())
            QVERIFY2(line.rect.right() < edge, qPrintable(QStringLiteral("%1 past %2").arg(line.rect.right()).arg(edge)));
        // As many as fit, up to 200 characters: one more would pass the edge.
        const int room = tp.p.scaleWidth() - 120 * m.blank(8);
        QVERIFY(line.text.size() >= 200 || m.width(line.text + QLatin1Char('-')) > room);
        QCOMPARE(line.rect.left(), tp.p.printableArea().left() + 120 * m.blank(8));
        if (signature.isEmpty())
            QVERIFY(dashes.size() > 100);
    }

    // Print asks for the printer first: a cancel prints nothing and leaves no
    // job open; printing keeps the printer's own quality and orientation.
    void printDialog()
    {
        test::TestEnv env;
        TestPrinter tp;
        print::PrintDialog dialog;
        env.ui.answerPrint(false);
        PrintCheck(dialog, fullCheck(), tp.p);
        QCOMPARE(env.ui.callsOf(QStringLiteral("print")).size(), 1);
        QCOMPARE(env.ui.callsOf(QStringLiteral("print")).first().title, QStringLiteral("Print"));
        QCOMPARE(dialog.flags, 265);
        QCOMPARE(tp.p.jobsEnded(), 0);
        QVERIFY(!tp.p.jobOpen());

        tp.p.setOrientation(2);
        const QString pdf = env.file(QStringLiteral("check.pdf"));
        tp.p.setOutputPdf(pdf);
        env.ui.answerPrint(true);
        PrintCheck(dialog, fullCheck(), tp.p);
        QCOMPARE(tp.p.jobsEnded(), 1);
        QVERIFY(!tp.p.jobOpen());
        QVERIFY(tp.p.lastOutputOk());
        QVERIFY(QFile(pdf).size() > 0);
        QCOMPARE(tp.p.lastJob()->pageCount(), 1);
        QCOMPARE(tp.p.printQuality(), 0);
        QCOMPARE(tp.p.orientation(), Printer::Orientation::Landscape);
        QVERIFY(env.ui.messages().isEmpty());
        if (qEnvironmentVariableIsSet("VARNHOLT_KEEP_CHECK_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("VARNHOLT_KEEP_CHECK_PDF"));
    }

    // The register's Print prints the check shown as its boxes stand: the
    // payer block from the company set-up and the words stored with the check,
    // never the words of an amount typed meanwhile.
    void printFromTheRegister()
    {
        test::TestEnv env;
        test::TestDb db(env);
        db.insert(QStringLiteral("CompanyInformation"),
                  {"CompanyName", "Address", "City", "StateOrProvince", "PostalCode"},
                  {"Varnholt Trading Co", "210 Harbor Ave", "Tacoma", "WA", "98402"});
        const QStringList columns = {"AccountNumber", "ABA", "Date", "Check", "Payto", "Amount", "Dollaramount"};
        db.insert(QStringLiteral("Echeck"), columns,
                  {"1", "125000024", "12/1/2026", 1001, "Cascade Coffee Roasters", "$500.00", "Five  hundred and 00/100"});
        db.insert(QStringLiteral("Echeck"), columns,
                  {"2", "125000024", "12/3/2026", 1002, "Northwest Tool Supply", "$1,234.50",
                   "One  thousand, Two  hundred thirty-Four  and 50/100"});
        Printer& p = test::keepForReadingBack(print::printer());
        p.clearJobs();
        const int before = p.jobsEnded();
        auto& w = Forms::show<frmchecks>();
        test::activate(&w);
        w.cmdNext->click();
        w.TxtNumber->setText(QStringLiteral("77")); // typed, not saved

        env.ui.answerPrint(false);
        w.Command9->click();
        QCOMPARE(p.jobsEnded(), before);

        env.ui.answerPrint(true);
        w.Command9->click();
        QCOMPARE(p.jobsEnded(), before + 1);
        QCOMPARE(printedTexts(*p.lastJob()),
                 (QStringList{"12/3/2026", "Varnholt Trading Co", "210 Harbor Ave", "Tacoma", "WA", "98402",
                              "125000024", "#", "1002", "Pay To", "Northwest Tool Supply",
                              "One  thousand, Two  hundred thirty-Four  and 50/100", "$1,234.50",
                              dashesThatFit(p)}));

        // A check being added has no stored words or amount yet: it prints
        // neither, and the typed amount's words not at all.
        w.cmdAdd->click();
        w.TxtNumber->setText(QStringLiteral("125.40"));
        w.txtFields[frmchecks::bPayto]->setText(QStringLiteral("Harbor Cleaning Co"));
        env.ui.answerPrint(true);
        w.Command9->click();
        const QStringList texts = printedTexts(*p.lastJob());
        QVERIFY2(texts.filter(QStringLiteral("and 40/100")).isEmpty(), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Harbor Cleaning Co")));
        QVERIFY(!texts.contains(QStringLiteral("$125.40")));
        QVERIFY(env.ui.messages().isEmpty());
        QCOMPARE(db.count(QStringLiteral("Echeck")), 2); // printing saves nothing
    }
};

QTEST_MAIN(TestCheckPrint)
#include "tst_checkprint.moc"
