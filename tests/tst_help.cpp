/*
 * Tests the help window: the HTML page it shows in its browser, and the user guide it keeps in a
 * hidden text box and prints. Tests that need the page copy it into the test environment's folder
 * before the window opens, because the window has already looked for it by the time show returns.
 * Print tests queue the dialog's answer, click Print, then read the job back from the program's
 * one shared printer or the words from a PDF. Printer state carries over between tests, so tests
 * that depend on it set it up themselves.
 */
#include "app/FrmHelp2.h"
#include "app/MDIForm1.h"
#include "common/print/Printer.h"
#include "support/PdfWords.h"
#include "support/ReadBackPrinter.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextList>
#include <QtTest>

using namespace vh;
using vh::app::FrmHelp2;

namespace {

// In the order of the guide, which both the outline test and the print test rely on. Titles are
// compared in full, so the colon after "Add Order to Customer:" counts.
const QStringList kSections{
    "Add Customer",       "Add Order to Customer:",   "Add Product to Order", "Suppliers",
    "Shippers",           "POS/Checkout Screen",      "Employee Schedule",    "Receivables",
    "Employee",           "BusinessAssets/Inventory", "Payroll",              "Address Book",
    "Payables",           "BusinessLedger",           "CheckRegister"};

// The source folder comes from the environment. With the variable unset the path begins at
// "/resources", and the tests that copy or open the page fail there.
QString shippedHelpPage() { return qEnvironmentVariable("VARNHOLT_TEST_SOURCE") + "/resources/program/Help.htm"; }

// QVERIFY returns from this helper only: a failed copy marks the test as failed, but the calling
// test runs on without the page. QFile::copy does not overwrite, so call it once per environment.
void putHelpPage(const test::TestEnv& env) { QVERIFY(QFile::copy(shippedHelpPage(), env.file("Help.htm"))); }

// The program's printer keeps its jobs for reading back: Letter paper with
// unprintable strips of a quarter inch.
print::Printer& readBackPrinter()
{
    // The printer is shared by the whole program. Jobs left by an earlier test would upset the
    // checks for exactly one job or for none, so a test calls this before it prints, not after.
    print::Printer& p = test::keepForReadingBack(print::printer());
    p.setOrientation(2);
    p.clearJobs();
    return p;
}

// The paragraphs of the guide whose text starts with one of the section titles
// and are red and bold.
QStringList redHeadings(QTextDocument* doc)
{
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // Goes by format alone: the first fragment of a non-empty paragraph must be pure red and
        // at least bold. The magenta paragraph (255, 0, 255) does not match, while an unexpected
        // red and bold one lands in the list and makes the comparison with the outline fail.
        const QTextCharFormat f = b.begin().fragment().charFormat();
        if (!b.text().isEmpty() && f.foreground().color() == QColor(255, 0, 0) && f.fontWeight() >= QFont::Bold)
            out << b.text();
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as one test. Apart from the anchor check, which only reads the
// shipped file, each test builds its own TestEnv first, so that it outlives the other locals.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void design()
    {
        test::TestEnv env;
        FrmHelp2& w = Forms::show<FrmHelp2>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Help File"));
        QCOMPARE(w.Command1->text(), QStringLiteral("Print"));
        QVERIFY(w.Command1->font().bold());
        QCOMPARE(w.WebBrowser1->geometry(), QRect(tw(240), tw(120), tw(6615), tw(5535)));
        // The text box stays hidden because it only holds the guide that Print sends to the
        // printer.
        QVERIFY(!w.Richtextbox1->isVisible());
        // Resizing keeps the controls where they were designed.
        w.resize(w.width() + 200, w.height() + 100);
        QCOMPARE(w.Command1->geometry(), QRect(tw(5640), tw(5760), tw(735), tw(375)));
        // One shared window: showing it again brings the same one forward.
        QCOMPARE(&Forms::show<FrmHelp2>(), &w);
    }

    void showsTheHelpPageFromTheProgramFolder()
    {
        test::TestEnv env;
        putHelpPage(env);
        FrmHelp2& w = Forms::show<FrmHelp2>();
        // No navigation happens between show and this check: opening the window is enough to load
        // the page.
        QCOMPARE(w.location(), QUrl::fromLocalFile(env.file("Help.htm")));
        QVERIFY(w.pageFound());
        QCOMPARE(w.WebBrowser1->source(), QUrl::fromLocalFile(env.file("Help.htm")));
        QVERIFY(w.WebBrowser1->toPlainText().startsWith(QStringLiteral("Varnholt Help")));
        QVERIFY(w.WebBrowser1->toPlainText().contains(QStringLiteral("Show Tips at Startup")));
    }

    void f1OpensTheHelpWindowOnTheHelpPage()
    {
        test::TestEnv env;
        putHelpPage(env);
        app::MDIForm1 main;
        main.show();
        main.activateWindow();
        // A window's shortcuts fire only while that window is active, so the test waits for
        // activation before it sends the key.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Makes sure the window found after the key press was created by F1 and not left loaded
        // from before.
        QVERIFY(!Forms::isLoaded<FrmHelp2>());
        QTest::keyClick(&main, Qt::Key_F1);
        QVERIFY(Forms::isLoaded<FrmHelp2>());
        FrmHelp2& w = Forms::get<FrmHelp2>();
        QVERIFY(w.isVisible());
        // Help stands in a window of its own, not as a child in an MDI area.
        QVERIFY(!w.subWindow());
        QVERIFY(w.pageFound());
        QCOMPARE(w.WebBrowser1->source(), QUrl::fromLocalFile(env.file("Help.htm")));
        // F1 again brings the same window forward.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F1);
        QCOMPARE(&Forms::get<FrmHelp2>(), &w);
        // Comparing addresses shows that the window is the same one; the count shows that no
        // second help window was loaded next to it.
        QCOMPARE(Forms::loadedNames().count(QStringLiteral("FrmHelp2")), 1);
        // The forms are unloaded while the main window still exists. As a local declared after
        // env, main would otherwise be destroyed before the environment is.
        test::TestEnv::unloadAll();
    }

    void missingPageShowsNotFoundAndPrintStillWorks()
    {
        // The help page is deliberately not copied here, so the folder has no Help.htm.
        test::TestEnv env;
        print::Printer& p = readBackPrinter();
        FrmHelp2& w = Forms::show<FrmHelp2>();
        QVERIFY(!w.pageFound());
        const QString shown = w.WebBrowser1->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("The page cannot be found")), qPrintable(shown));
        QVERIFY(shown.contains(env.file("Help.htm")));
        // The answer has to be queued before the click, because click() returns only after the
        // button's handler has run. Printing needs no help page, since the guide comes from the
        // hidden text box.
        env.ui.answerPrint(true);
        w.Command1->click();
        QCOMPARE(p.jobs().size(), 1);
        QVERIFY(p.jobs().first().pageCount() >= 1);
    }

    void linksInThePage()
    {
        test::TestEnv env;
        putHelpPage(env);
        FrmHelp2& w = Forms::show<FrmHelp2>();
        // A place in the page: stays on the page.
        w.navigate(QUrl(QStringLiteral("#backup")));
        // QUrl's comparison includes the fragment, so this also checks that "#backup" is not kept
        // in the location.
        QCOMPARE(w.location(), QUrl::fromLocalFile(env.file("Help.htm")));
        // Web and mail addresses go to the system; the page stays.
        w.navigate(QUrl(QStringLiteral("mailto:support@varnholt.example")));
        w.navigate(QUrl(QStringLiteral("https://www.varnholt.example/")));
        // The test environment records the addresses instead of opening them; both must arrive,
        // and in the order of the calls.
        const auto urls = env.ui.callsOf(QStringLiteral("url"));
        QCOMPARE(urls.size(), 2);
        QCOMPARE(urls[0].text, QStringLiteral("mailto:support@varnholt.example"));
        QVERIFY(w.pageFound());
        // A page beside it that is not there.
        w.navigate(QUrl(QStringLiteral("Other.htm")));
        QVERIFY(!w.pageFound());
        // The relative name is resolved against the folder of the current page. The location moves
        // on to the new address even though no page is found there.
        QCOMPARE(w.location(), QUrl::fromLocalFile(env.file("Other.htm")));
    }

    void shippedPageAnchorsResolve()
    {
        QFile f(shippedHelpPage());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(f.readAll());
        // Captures what follows the # of a link within the page: href="#backup" gives backup, and
        // the page must then contain name="backup". Only double-quoted, lower-case attributes are
        // matched.
        QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        int links = 0;
        for (auto it = link.globalMatch(page); it.hasNext(); ++links) {
            const QString name = it.next().captured(1);
            QVERIFY2(page.contains(QStringLiteral("name=\"%1\"").arg(name)), qPrintable(name));
        }
        // The loop counts the links it has checked. Without a minimum, a page in which the pattern
        // matches nothing would pass.
        QVERIFY(links >= 5);
    }

    void printCancelledPrintsNothing()
    {
        test::TestEnv env;
        print::Printer& p = readBackPrinter();
        // The count of ended jobs may already be above zero from earlier tests on the shared
        // printer, so only its change is compared.
        const int ended = p.jobsEnded();
        FrmHelp2& w = Forms::show<FrmHelp2>();
        env.ui.answerPrint(false);
        w.Command1->click();
        QCOMPARE(p.jobsEnded(), ended);
        QVERIFY(p.jobs().isEmpty());
        QVERIFY(!p.jobOpen());
        const auto dialogs = env.ui.callsOf(QStringLiteral("print"));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().title, QStringLiteral("Print"));
        // Cancelling is an ordinary outcome and must not show the user an error.
        QVERIFY(env.ui.messages().isEmpty());
    }

    void printPrintsTheGuideInPages()
    {
        test::TestEnv env;
        putHelpPage(env);
        print::Printer& p = readBackPrinter();
        FrmHelp2& w = Forms::show<FrmHelp2>();
        env.ui.answerPrint(true);
        w.Command1->click();
        QCOMPARE(p.jobs().size(), 1);
        QVERIFY(!p.jobOpen());
        QCOMPARE(p.orientation(), print::Printer::Orientation::Portrait);
        QCOMPARE(p.printQuality(), -4);
        QCOMPARE(w.CommonDialog1.flags, 265);
        QVERIFY(w.CommonDialog1.cancelError);

        const print::Document doc = p.jobs().first();
        QVERIFY2(doc.pageCount() >= 3, qPrintable(QString::number(doc.pageCount())));
        QStringList lines;
        for (const print::Page& page : doc.pages)
            lines += page.textLines();
        // Text lines of all pages are joined with line breaks, so that a title can be looked up as
        // a whole line, across page limits too.
        const QString all = lines.join(QLatin1Char('\n'));
        // The guide, not the help page, in the guide's order.
        QVERIFY(all.contains(QStringLiteral("Varnholt User Guide")));
        QVERIFY(!all.contains(QStringLiteral("Varnholt Help")));
        qsizetype at = all.indexOf(QStringLiteral("Contents"));
        QVERIFY(at > 0);
        for (const QString& s : kSections) {
            // The line breaks on both sides keep "Employee" from matching "Employee Schedule". The
            // search resumes at the leading break of the last match, not after it, because
            // neighbouring titles share a break: "\nPayroll\n" found at 100 ends with the break at
            // 108, which may open the next title.
            const qsizetype next = all.indexOf(QLatin1Char('\n') + s + QLatin1Char('\n'), at);
            QVERIFY2(next > at, qPrintable(s));
            at = next;
        }
        // The guide starts 1000 twips from the paper's left and top edges and
        // stays inside the printable area.
        const QRect area = p.printableArea();
        for (const print::Page& page : doc.pages) {
            const QList<print::TextRun> runs = page.runs();
            for (const print::TextRun& r : runs) {
                QVERIFY2(area.contains(r.rect), qPrintable(r.text));
                // Blank runs must lie inside the printable area too, but are exempt from the left
                // margin.
                if (r.text.trimmed().isEmpty())
                    continue;
                // One unit of slack allows for rounding.
                QVERIFY2(r.rect.left() >= 1000 - 1, qPrintable(r.text));
            }
        }
        const QList<print::TextRun> first = doc.pages.first().runs();
        auto heading = std::find_if(first.begin(), first.end(),
                                    [](const print::TextRun& r) { return r.text.contains(QStringLiteral("Varnholt")); });
        QVERIFY(heading != first.end());
        QCOMPARE(heading->rect.left(), 1000);
        // The left edge is compared exactly, the top within 60 units.
        QVERIFY(qAbs(heading->rect.top() - 1000) <= 60);
    }

    // Measured on the PDF as drawn: the page model's rectangles come from the
    // layout, and a layout with other glyph widths than the drawing passed them.
    void printedGuideEndsEveryWordInsideThePrintableArea()
    {
        test::TestEnv env;
        print::Printer& p = print::printer();
        p.device().setPageSize(QPageSize(QPageSize::A4));
        // The margins make the right limit 595.28 - 10 = 585.28 points.
        p.setUnprintableMargins(200, 200, 200, 200);  // 10 points each side
        const QString pdf = env.file("guide.pdf");
        p.setOutputPdf(pdf);
        FrmHelp2& w = Forms::show<FrmHelp2>();
        env.ui.answerPrint(true);
        w.Command1->click();
        // Puts the shared printer back to keeping jobs, with none in its list. This comes before
        // the checks, since a failed check leaves the test at once and would hand the PDF setup to
        // the next test.
        readBackPrinter();
        QVERIFY(QFile::exists(pdf));

        QString error;
        const QList<test::PdfWord> printed = test::pdfWords(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const double rightEdge = 595.28 - 10.0;  // A4, in points
        int words = 0;
        double widest = 0;
        for (const test::PdfWord& w : printed) {
            ++words;
            widest = std::max(widest, w.box.right());
            // Half a point of tolerance: a word may end at up to 585.78 points.
            QVERIFY2(w.box.right() <= rightEdge + 0.5, qPrintable(QStringLiteral("\"%1\" ends at %2 points").arg(w.text).arg(w.box.right())));
        }
        // An empty or nearly empty word list would pass the loop without checking anything.
        QVERIFY(words > 500);
        // Wrapped lines do reach close to the edge, so the check above means something.
        QVERIFY2(widest > rightEdge - 40, qPrintable(QString::number(widest)));
    }

    void guideOutlineAndStyle()
    {
        test::TestEnv env;
        FrmHelp2& w = Forms::show<FrmHelp2>();
        QTextDocument* doc = w.Richtextbox1->document();
        // Headings in red and bold, in the outline's order.
        QStringList expected{"Varnholt User Guide", "Contents"};
        expected += kSections;
        QCOMPARE(redHeadings(doc), expected);

        int entries = 0, magenta = 0, verdana = 0, blocks = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            ++blocks;
            const QTextCharFormat f = b.begin().fragment().charFormat();
            // Only the entries under Contents belong to a list; the count of 15 below matches the
            // number of section titles.
            if (b.textList()) {
                ++entries;
                QVERIFY(f.fontWeight() >= QFont::Bold);
                QVERIFY(f.fontUnderline());
                QCOMPARE(f.foreground().color(), QColor(0, 128, 128));
                QCOMPARE(b.textList()->format().style(), QTextListFormat::ListDisc);
            }
            if (f.foreground().color() == QColor(255, 0, 255)) {
                ++magenta;
                QVERIFY(f.fontWeight() >= QFont::Bold);
                QVERIFY(b.text().contains(QStringLiteral("Medicare")));
            }
            if (f.fontFamilies().toStringList().value(0) == QLatin1String("Verdana") && f.fontPointSize() == 10)
                ++verdana;
            if (b.text() == QChar(0xA0) || b.text().trimmed().isEmpty()) {
                QCOMPARE(f.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
                QCOMPARE(f.fontPointSize(), 12.0);
            }
        }
        QCOMPARE(entries, 15);
        QCOMPARE(magenta, 1);
        QVERIFY(blocks >= 100);
        // The body font must cover more than half of the paragraphs; headings and blank ones may
        // differ.
        QVERIFY(verdana > blocks / 2);
        // The numbered steps are bold.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (QRegularExpression(QStringLiteral("^\\d+\\. ")).match(b.text()).hasMatch())
                QVERIFY2(b.begin().fragment().charFormat().fontWeight() >= QFont::Bold, qPrintable(b.text()));
        // Reloading the window loads the guide afresh.
        w.Richtextbox1->clear();
        // The guide was cleared from the old window just before, so headings found after the
        // reload can only come from a fresh load.
        Forms::unload<FrmHelp2>();
        test::settle();
        QCOMPARE(redHeadings(Forms::get<FrmHelp2>().Richtextbox1->document()), expected);
    }
};

// Provides main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
