#include "common/print/PageModel.h"
#include "support/TestEnv.h"

#include <QFile>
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
        QCOMPARE(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "),
                 qsizetype(2));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
