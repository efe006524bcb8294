#include "common/print/PageModel.h"
#include "common/print/PlainDocument.h"
#include "common/print/PrintRichText.h"
#include "common/print/Printer.h"
#include "common/print/PromptPrinter.h"
#include "common/print/TextTable.h"
#include "support/ReadBackPrinter.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using namespace vh;
using namespace vh::print;

namespace {

// Whether any pixel of the image inside the rectangle (in pixels) is dark.
bool hasInk(const QImage& img, const QRect& r)
{
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                return true;
    return false;
}

using test::TestPrinter;

int pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    return int(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "));
}

// A document of n one-line paragraphs "Line 1" ... "Line n".
QString numberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    // --- the page model ---
    void pageReadsBackAsLines()
    {
        Page page;
        page.paperSize = QSize(12240, 15840);
        TextStyle s;
        // Out of order on purpose: the read-back sorts by position.
        page.addText(QRect(3000, 1000, 800, 230), QStringLiteral("World"), s);
        page.addText(QRect(1000, 1000, 800, 230), QStringLiteral("Hello"), s);
        page.addText(QRect(1000, 1500, 800, 230), QStringLiteral("Second"), s);
        page.addText(QRect(1800, 1500, 400, 230), QStringLiteral("Joined"), s);  // touching: no blank
        page.addText(QRect(1000, 2000, 200, 230), QStringLiteral("   "), s);     // blanks only: no line
        page.addLine({QPoint(0, 0), QPoint(100, 100)});
        QCOMPARE(page.textLines(), (QStringList{QStringLiteral("Hello World"), QStringLiteral("SecondJoined")}));
        QCOMPARE(page.sortedRuns().first().text, QStringLiteral("Hello"));
        QCOMPARE(page.count(1), 1);  // one line item

        // A smaller run on the same line (a different font size) joins its line.
        TextStyle small;
        small.pointSize = 6;
        page.addText(QRect(4000, 1050, 300, 140), QStringLiteral("x"), small);
        QCOMPARE(page.textLines().first(), QStringLiteral("Hello World x"));
    }

    void pageRendersWhereItemsAre()
    {
        Page page;
        page.paperSize = QSize(1440 * 4, 1440 * 4);
        TextStyle big;
        big.pointSize = 36;
        page.addText(QRect(1440, 1440, 2880, 900), QStringLiteral("MMM"), big);
        page.addBox({QRect(0, 4320, 1440, 720), QColor(Qt::black), QColor()});
        const QImage img = renderImage(page, 96);  // 15 twips a pixel
        QCOMPARE(img.size(), QSize(384, 384));
        QVERIFY(hasInk(img, QRect(96, 96, 192, 60)));    // the text
        QVERIFY(!hasInk(img, QRect(0, 0, 90, 90)));      // nothing above/left of it
        QVERIFY(hasInk(img, QRect(10, 300, 10, 10)));    // the filled box
    }

    void documentWritesPdf()
    {
        test::TestEnv env;
        Document doc;
        Page p;
        p.paperSize = QSize(12240, 15840);
        p.addText(QRect(1440, 1440, 4000, 300), QStringLiteral("Page one"), TextStyle());
        doc.pages << p << p;
        doc.pages[1].paperSize = QSize(15840, 12240);  // landscape second page
        const QString path = env.file(QStringLiteral("out.pdf"));
        QVERIFY(writePdf(doc, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        QVERIFY(data.startsWith("%PDF"));
        QCOMPARE(pdfPages(path), 2);
    }

    // --- the printer ---
    void printerLinesZonesAndColumns()
    {
        TestPrinter tp;
        Printer& p = tp.p;
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.setFontBold(true);
        const int zone = p.zoneWidth();
        const int lh = p.textHeight();
        QCOMPARE(zone, 14 * p.columnWidth());
        const QRect area = p.printableArea();
        QCOMPARE(area.topLeft(), QPoint(360, 360));

        p.print({});  // an empty first line
        p.print({PrintItem::spc(1), PrintItem::tab(), "CustomerID:", PrintItem::tab(), "ALFKI"});
        p.print({PrintItem::spc(0), PrintItem::tab(), "ShipAddress:", PrintItem::tab(), "Obere Str. 57"});
        p.print({PrintItem::spc(1), PrintItem::tab(), "Items on Order", PrintItem::tab(), PrintItem::number(3)});
        p.print({"A"}, false);  // the next statement goes on in the same line
        p.print({"B", PrintItem::tab(10), "C", PrintItem::tab(2), "D"});
        QCOMPARE(p.currentY(), 6 * lh);
        p.endDoc();
        const Document doc = *p.lastJob();
        QCOMPARE(doc.pageCount(), 1);
        const QList<TextRun> runs = doc.pages[0].sortedRuns();
        QCOMPARE(runs.size(), 10);
        // Captions start at the second zone whether the line began with a blank or not.
        QCOMPARE(runs[0].text, QStringLiteral("CustomerID:"));
        QCOMPARE(runs[0].rect.topLeft(), QPoint(area.left() + zone, area.top() + lh));
        QCOMPARE(runs[2].text, QStringLiteral("ShipAddress:"));
        QCOMPARE(runs[2].rect.topLeft(), QPoint(area.left() + zone, area.top() + 2 * lh));
        // The value starts at the first zone boundary right of the caption.
        const int captionEnd = runs[0].rect.right() + 1 - area.left();
        QCOMPARE(runs[1].rect.left() - area.left(), (captionEnd / zone + 1) * zone);
        QCOMPARE(runs[5].text, QStringLiteral(" 3 "));
        QVERIFY(runs[5].style.bold);
        QCOMPARE(runs[5].style.fontName, QStringLiteral("Arial"));
        // "A" and "B" share a line; tab(10) is column 10; tab(2) lies behind, so "D" goes one line down.
        QCOMPARE(runs[6].text + runs[7].text, QStringLiteral("AB"));
        QCOMPARE(runs[7].rect.left(), runs[6].rect.right() + 1);
        QCOMPARE(runs[8].rect.left() - area.left(), 9 * p.columnWidth());
        QCOMPARE(runs[8].rect.top(), runs[7].rect.top());
        QCOMPARE(runs[9].text, QStringLiteral("D"));
        QCOMPARE(runs[9].rect.top(), runs[8].rect.top() + lh);
        QCOMPARE(runs[9].rect.left() - area.left(), p.columnWidth());
        QCOMPARE(doc.pages[0].textLines(),
                 (QStringList{"CustomerID: ALFKI", "ShipAddress: Obere Str. 57", "Items on Order 3", "AB C", "D"}));
    }

    void printerJobsEndSafely()
    {
        TestPrinter tp;
        Printer& p = tp.p;
        // Nothing printed: ending makes no job and no page, also twice.
        p.endDoc();
        p.endDoc();
        QCOMPARE(p.jobsEnded(), 0);
        QVERIFY(!p.lastJob());
        QCOMPARE(p.page(), 0);

        p.print({"one"});
        QVERIFY(p.jobOpen());
        QCOMPARE(p.page(), 1);
        p.newPage();
        p.print({"two"});
        p.endDoc();
        p.endDoc();  // finds no job open
        QCOMPARE(p.jobsEnded(), 1);
        QCOMPARE(p.lastJob()->pageCount(), 2);
        QCOMPARE(p.lastJob()->textLines(), (QStringList{"one", "two"}));

        // A killed job leaves nothing.
        p.print({"gone"});
        p.killDoc();
        p.endDoc();
        QCOMPARE(p.jobsEnded(), 1);
    }

    void printerBreaksFullPagesAndPaintsPictures()
    {
        TestPrinter tp;
        Printer& p = tp.p;
        const int perPage = p.scaleHeight() / p.textHeight();
        for (int i = 0; i < perPage + 3; ++i)
            p.print({QString::number(i)});
        QImage pic(20, 10, QImage::Format_RGB32);
        pic.fill(Qt::red);
        p.paintPicture(pic, 0, 0);
        p.endDoc();
        const Document doc = *p.lastJob();
        QCOMPARE(doc.pageCount(), 2);
        QCOMPARE(doc.pages[0].textLines().size(), perPage);
        QCOMPARE(doc.pages[1].textLines().first(), QString::number(perPage));
        // The picture goes on the current page at the printable area's corner, in its own size.
        QCOMPARE(doc.pages[1].count(3), 1);
        const auto& item = std::get<PictureItem>(doc.pages[1].items.back());
        QCOMPARE(item.rect, QRect(360, 360, 300, 150));
    }

    // A text table on Letter paper: as it is where it fits, in a smaller font
    // where it is a little too wide, wrapped in its columns where no size
    // down to the smallest fits. Every heading stays whole on one line, every
    // cell's words come back whole and in order, nothing leaves the printable
    // area, and a table longer than a page repeats its heading.
    void textTableFitsThePage_data()
    {
        QTest::addColumn<int>("cellLength");  // characters of the widest cell
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("fits") << 10 << 3 << false << false;
        QTest::newRow("smaller font") << 110 << 3 << true << false;
        QTest::newRow("wraps") << 600 << 3 << true << true;
        QTest::newRow("several pages") << 10 << 150 << false << false;
    }
    void textTableFitsThePage()
    {
        QFETCH(int, cellLength);
        QFETCH(int, rows);
        QFETCH(bool, smaller);
        QFETCH(bool, wraps);
        TestPrinter tp;
        Printer& p = tp.p;
        p.setPlainFont(QStringLiteral("Arial"), 8, true);
        TextTable table;
        table.heading = QStringList{"ID", "AccountType", "Description", "Amount"};
        QStringList words;
        for (int i = 0; words.join(QLatin1Char(' ')).size() < cellLength; ++i)
            words << QStringLiteral("word%1").arg(i);
        const QString long_ = words.join(QLatin1Char(' '));
        for (int r = 0; r < rows; ++r)
            table.rows << QStringList{QString::number(r + 1), QStringLiteral("Office"), r == 0 ? long_ : QStringLiteral("x"),
                                      QStringLiteral("$1,234.50")};
        printTextTable(p, table);
        p.endDoc();
        const Document doc = *p.lastJob();
        QCOMPARE(p.fontSize() < 8, smaller);
        QVERIFY(p.fontSize() >= table.minPoints);

        const QRect area = p.printableArea();
        QStringList texts;  // the long cell's pieces, top to bottom
        for (const Page& page : doc.pages) {
            QVERIFY2(page.textLines().first().startsWith(QStringLiteral("ID AccountType Description Amount")),
                     qPrintable(page.textLines().first()));
            for (const TextRun& run : page.sortedRuns()) {
                QVERIFY2(area.contains(run.rect), qPrintable(run.text));
                if (run.text.startsWith(QStringLiteral("word")))
                    texts << run.text;
            }
        }
        QCOMPARE(texts.size() > 1, wraps);
        QCOMPARE(texts.join(QLatin1Char(' ')), long_);
        QCOMPARE(doc.pageCount() > 1, rows > 100);
        int lines = 0;
        for (const Page& page : doc.pages)
            lines += int(page.textLines().size()) - 1;
        QCOMPARE(lines, rows + int(texts.size()) - 1);
    }

    // A table printed as a picture of a grid wider than the page: the font is
    // kept, no cell wraps, the cell the right edge crosses is cut there (no ink
    // past the printable area) and the cells beyond the edge are not printed.
    void textTableCutAtEdgeKeepsItsFont()
    {
        TestPrinter tp;
        Printer& p = tp.p;
        p.setPlainFont(QStringLiteral("Arial"), 10, true);
        TextTable table;
        table.overflow = TextTable::Overflow::CutAtEdge;
        table.heading = QStringList{"ID", "Description", "Crossing", "Beyond"};
        const QString long_ = QStringLiteral("W").repeated(200);
        for (int r = 0; r < 3; ++r)
            table.rows << QStringList{QString::number(r + 1), QStringLiteral("Office supplies"), long_, QStringLiteral("Far")};
        printTextTable(p, table);
        p.endDoc();
        const Document doc = *p.lastJob();
        QCOMPARE(p.fontSize(), 10.0);
        QCOMPARE(doc.pageCount(), 1);
        const Page& page = doc.pages.first();
        const QRect area = p.printableArea();
        QStringList texts;
        for (const TextRun& run : page.sortedRuns()) {
            QVERIFY2(area.contains(run.rect), qPrintable(run.text));
            QCOMPARE(run.style.pointSize, 10.0);
            QCOMPARE(run.clip, run.text == long_);
            if (run.clip)
                QCOMPARE(run.rect.right(), area.right());
            texts << run.text;
        }
        QCOMPARE(texts, (QStringList{"ID", "Description", "Crossing", "1", "Office supplies", long_, "2", "Office supplies",
                                     long_, "3", "Office supplies", long_}));
        const QImage img = renderImage(page, 96);  // 15 twips a pixel
        const int edge = (area.right() + 1) / 15;
        QVERIFY(hasInk(img, QRect(edge - 20, 0, 20, img.height())));
        QVERIFY(!hasInk(img, QRect(edge + 1, 0, img.width() - edge - 1, img.height())));
    }

    // A word wider than its column is broken; blanks where the line breaks go.
    void wrapToWidthBreaksAtBlanks()
    {
        TestPrinter tp;
        Printer& p = tp.p;
        const int w = p.textWidth(QStringLiteral("alpha beta"));
        QCOMPARE(wrapToWidth(p, QStringLiteral("alpha beta gamma"), w), (QStringList{"alpha beta", "gamma"}));
        QCOMPARE(wrapToWidth(p, QString(), w), QStringList{QString()});
        const QStringList pieces = wrapToWidth(p, QStringLiteral("x").repeated(200), w);
        QVERIFY(pieces.size() > 1);
        QCOMPARE(pieces.join(QString()), QStringLiteral("x").repeated(200));
        for (const QString& piece : pieces)
            QVERIFY(p.textWidth(piece) <= w);
    }

    void printerSettings()
    {
        TestPrinter tp;
        Printer& p = tp.p;
        QCOMPARE(p.paperSize(), QSize(12240, 15840));
        QCOMPARE(p.printableArea(), QRect(360, 360, 12240 - 720, 15840 - 720));
        QVERIFY(p.setOrientation(2));
        QCOMPARE(p.orientation(), Printer::Orientation::Landscape);
        QCOMPARE(p.paperSize(), QSize(15840, 12240));
        QCOMPARE(p.scaleWidth(), 15840 - 720);
        QVERIFY(!p.setOrientation(3));
        QVERIFY(p.setOrientation(1));
        QCOMPARE(p.paperSize(), QSize(12240, 15840));
        QVERIFY(p.setPrintQuality(-4));
        QCOMPARE(p.printQuality(), -4);
        QVERIFY(!p.setPrintQuality(-7));
        QCOMPARE(p.printQuality(), -4);
        QVERIFY(!p.setFontSize(0));
        QVERIFY(!p.setFontSize(1e9));
        QCOMPARE(p.fontSize(), 10.0);
        // Pages carry the paper of their time.
        p.print({"x"});
        p.endDoc();
        QCOMPARE(p.lastJob()->pages[0].paperSize, QSize(12240, 15840));
    }

    void printerWritesPdf()
    {
        test::TestEnv env;
        TestPrinter tp;
        const QString path = env.file(QStringLiteral("job.pdf"));
        tp.p.setOutputPdf(path);
        tp.p.print({"Hello"});
        tp.p.newPage();
        tp.p.print({"World"});
        tp.p.endDoc();
        QVERIFY(tp.p.lastOutputOk());
        QCOMPARE(pdfPages(path), 2);
    }

    // --- the print prologue ---
    void promptPrinterCancelPrintsNothing()
    {
        test::TestEnv env;
        TestPrinter tp;
        PrintDialog dlg;
        env.ui.answerPrint(false);
        const bool go = PromptPrinter(dlg, true, true, tp.p);
        QVERIFY(!go);
        QCOMPARE(env.ui.callsOf(QStringLiteral("print")).size(), 1);
        QCOMPARE(env.ui.callsOf(QStringLiteral("print")).first().title, QStringLiteral("Print"));
        QCOMPARE(dlg.title, QStringLiteral("Print"));
        QVERIFY(dlg.cancelError);
        QCOMPARE(dlg.flags, 265);
        // The settings are made after the dialog, cancelled or not.
        QCOMPARE(tp.p.printQuality(), -4);
        QCOMPARE(tp.p.orientation(), Printer::Orientation::Portrait);
        tp.p.endDoc();  // the job is ended in every case
        QCOMPARE(tp.p.jobsEnded(), 0);
        QVERIFY(!tp.p.lastJob());
        QVERIFY(env.ui.messages().isEmpty());
    }

    void promptPrinterSettings_data()
    {
        QTest::addColumn<bool>("quality");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("receipt") << true << false;
        QTest::newRow("check") << false << false;
        QTest::newRow("help") << true << true;
    }
    void promptPrinterSettings()
    {
        QFETCH(bool, quality);
        QFETCH(bool, portrait);
        test::TestEnv env;
        TestPrinter tp;
        tp.p.setOrientation(2);
        PrintDialog dlg;
        dlg.title = QStringLiteral("Earlier");
        env.ui.answerPrint(true);
        QVERIFY(PromptPrinter(dlg, quality, portrait, tp.p));
        QCOMPARE(tp.p.printQuality(), quality ? -4 : 0);
        QCOMPARE(tp.p.orientation(), portrait ? Printer::Orientation::Portrait : Printer::Orientation::Landscape);
        tp.p.print({"receipt line"});
        tp.p.endDoc();
        QCOMPARE(tp.p.lastJob()->textLines(), QStringList{"receipt line"});
    }

    // A plain document prints in Arial 10 bold upright, whatever font the
    // document printed before (a check: Arial 8 italic) left on the printer.
    void plainDocumentSetsItsWholeFont()
    {
        test::TestEnv env;
        TestPrinter tp;
        tp.p.setFontName(QStringLiteral("arial"));
        tp.p.setFontSize(8);
        tp.p.setFontItalic(true);
        tp.p.setFontUnderline(true);
        PrintDialog dlg;
        env.ui.answerPrint(true);
        printPlainDocument(dlg, [](Printer& p) { p.print({"Subtotal"}); }, tp.p);
        const auto job = tp.p.lastJob();
        QVERIFY(job);
        const TextRun* run = nullptr;
        for (const PageItem& item : job->pages.front().items)
            if (const auto* t = std::get_if<TextRun>(&item); t && t->text == QStringLiteral("Subtotal"))
                run = t;
        QVERIFY(run);
        QCOMPARE(run->style.pointSize, 10.0);
        QVERIFY(run->style.bold);
        QVERIFY(!run->style.italic);
        QVERIFY(!run->style.underline);
    }

    // --- rich-text printing ---
    void richTextLongDocumentPaginates()
    {
        test::TestEnv env;
        TestPrinter tp;
        QTextEdit box;
        box.setPlainText(numberedLines(200));
        env.ui.answerPrint(true);
        PrintDialog dlg;
        // The help print: prologue, an empty line, the box with margins 1000, 1000, 0, 0, end.
        QVERIFY(PromptPrinter(dlg, true, true, tp.p));
        tp.p.print({});
        PrintRichText(&box, 1000, 1000, 0, 0, tp.p);
        tp.p.endDoc();  // the second end finds no job
        QCOMPARE(tp.p.jobsEnded(), 1);
        const Document doc = *tp.p.lastJob();
        QVERIFY(doc.pageCount() > 1);

        // Every line once, in order; every page full but the last.
        QStringList all;
        const int perPage = doc.pages[0].textLines().size();
        for (int i = 0; i < doc.pageCount(); ++i) {
            const QStringList lines = doc.pages[i].textLines();
            if (i + 1 < doc.pageCount())
                QCOMPARE(lines.size(), perPage);
            all += lines;
        }
        QCOMPARE(all.join(QLatin1Char('\n')), numberedLines(200));
        QCOMPARE(doc.pageCount(), (200 + perPage - 1) / perPage);

        const QRect area = tp.p.printableArea();
        for (const Page& page : doc.pages) {
            const QList<TextRun> runs = page.runs();
            // Every page starts with its one blank character.
            QCOMPARE(runs.first().text, QStringLiteral(" "));
            // The first line of text starts 1000 twips from the paper's left and top.
            QCOMPARE(runs[1].rect.left(), 1000);
            QVERIFY(qAbs(runs[1].rect.top() - 1000) <= 60);
            // Nothing runs past the printable area (right and bottom margins of 0).
            for (const TextRun& r : runs)
                QVERIFY2(area.contains(r.rect), qPrintable(r.text));
        }
    }

    void richTextEdgeCases()
    {
        TestPrinter tp;
        QTextEdit box;
        // An empty box prints one page carrying only the blank character.
        PrintRichText(&box, 1000, 1000, 0, 0, tp.p);
        QCOMPARE(tp.p.jobsEnded(), 1);
        QCOMPARE(tp.p.lastJob()->pageCount(), 1);
        QCOMPARE(tp.p.lastJob()->pages[0].runs().size(), 1);
        QCOMPARE(tp.p.lastJob()->pages[0].runs().first().text, QStringLiteral(" "));

        // Text that fits one page: one page.
        box.setPlainText(QStringLiteral("Short text"));
        PrintRichText(&box, 1000, 1000, 1000, 1000, tp.p);
        QCOMPARE(tp.p.lastJob()->pageCount(), 1);
        QCOMPARE(tp.p.lastJob()->textLines(), QStringList{"Short text"});

        // Text that ends exactly at the bottom of a page starts no further page.
        box.setPlainText(numberedLines(300));
        PrintRichText(&box, 1000, 1000, 0, 0, tp.p);
        const int perPage = tp.p.lastJob()->pages[0].textLines().size();
        box.setPlainText(numberedLines(perPage));
        PrintRichText(&box, 1000, 1000, 0, 0, tp.p);
        QCOMPARE(tp.p.lastJob()->pageCount(), 1);
        box.setPlainText(numberedLines(perPage + 1));
        PrintRichText(&box, 1000, 1000, 0, 0, tp.p);
        QCOMPARE(tp.p.lastJob()->pageCount(), 2);

        // A rectangle too small for one line stops instead of starting pages without end.
        PrintRichText(&box, 1000, 7000, 1000, 8840, tp.p);
        QCOMPARE(tp.p.lastJob()->pageCount(), 1);
        // Margins past the paper: nothing fits, one page.
        PrintRichText(&box, 20000, 20000, 20000, 20000, tp.p);
        QCOMPARE(tp.p.lastJob()->pageCount(), 1);
        QCOMPARE(tp.p.jobsEnded(), 7);

        // Right margin 0: right-aligned and wrapped text stays inside the printable area.
        box.setHtml(QStringLiteral("<p align=right>flush right</p><p>") + QStringLiteral("word ").repeated(300) +
                    QStringLiteral("</p>"));
        PrintRichText(&box, 1000, 1000, 0, 0, tp.p);
        const QRect area = tp.p.printableArea();
        const QList<TextRun> runs = tp.p.lastJob()->pages[0].runs();
        QVERIFY(runs.size() > 10);
        for (const TextRun& r : runs)
            QVERIFY2(r.rect.right() <= area.right(), qPrintable(r.text));
        QVERIFY(runs[1].rect.right() > area.right() - 200);  // "flush right" reaches the area's edge
    }

    void richTextKeepsFormatting()
    {
        TestPrinter tp;
        QTextEdit box;
        box.setHtml(QStringLiteral("<p>plain <b>bold</b> <span style='color:#ff0000; font-family:Courier; "
                                   "font-size:14pt'>red</span></p><p align=right>right</p>"
                                   "<ul><li>item one</li></ul><ol><li>first</li></ol><p>a\tb</p>"));
        PrintRichText(&box, 1440, 1440, 1440, 1440, tp.p);
        const QList<TextRun> runs = tp.p.lastJob()->pages[0].sortedRuns();
        auto find = [&](const QString& t) {
            for (const TextRun& r : runs)
                if (r.text.trimmed() == t)
                    return r;
            return TextRun();
        };
        QVERIFY(find("bold").style.bold);
        QVERIFY(!find("plain").style.bold);
        QCOMPARE(find("red").style.color, QColor(Qt::red));
        QCOMPARE(find("red").style.fontName, QStringLiteral("Courier"));
        QCOMPARE(find("red").style.pointSize, 14.0);
        // Right-aligned text ends near the right margin.
        QVERIFY(qAbs(find("right").rect.right() - (12240 - 1440)) < 150);
        // List markers stand before their items; a tab splits its line into two runs.
        QCOMPARE(tp.p.lastJob()->textLines(), (QStringList{"plain bold red", "right", "\u2022 item one", "1. first", "a b"}));
        QVERIFY(find("a").rect.right() < find("b").rect.left());
        QVERIFY(find("\u2022").rect.right() < find("item one").rect.left());
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
