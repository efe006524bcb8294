#include "common/print/PageModel.h"
#include "common/print/Printer.h"
#include "common/report/ReportLayout.h"
#include "common/report/ReportPreview.h"
#include "common/report/ShowReport.h"
#include "common/report/ReportData.h"
#include "common/data/Recordset.h"
#include "customers/DataReport1C.h"
#include "support/TestDb.h"
#include "common/text/Currency.h"
#include "common/text/Text.h"
#include "common/data/Connection.h"
#include "support/TestEnv.h"
#include "support/Previews.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace vh;
using namespace vh::report;
using test::cells;
using test::handlesOn;
using test::watchPreviews;
using Shown = test::ShownReports;

namespace {

// Rows held in memory: the layout's own tests need no database.
class TableRows : public ReportRows {
public:
    QStringList names;
    QList<QVariantList> rows;
    QString childMember;
    QStringList childNames;
    QList<QList<QVariantList>> childRows; // per row

    QStringList fieldNames() const override { return names; }
    bool next() override { return ++m_pos < rows.size(); }
    QVariant value(int field) const override { return rows[m_pos][field]; }
    QStringList childFieldNames(const QString& member) const override
    {
        return member == childMember ? childNames : QStringList();
    }
    ReportRows* children(const QString& member) override
    {
        if (member != childMember)
            return nullptr;
        m_child = std::make_unique<TableRows>();
        m_child->names = childNames;
        m_child->rows = childRows.value(m_pos);
        return m_child.get();
    }

private:
    int m_pos = -1;
    std::unique_ptr<TableRows> m_child;
};

TableRows numbered(int n)
{
    TableRows t;
    t.names = {"ID", "Name", "Amount"};
    for (int i = 1; i <= n; ++i)
        t.rows << QVariantList{i, QStringLiteral("Item %1").arg(i), QVariant::fromValue(Currency::fromCents(i * 100 + 25))};
    return t;
}

// A flat design: a page header with the page number and count, one line per row.
ReportDesign listDesign()
{
    ReportDesign d;
    d.name = "TestReport";
    d.title = "Test Report";
    d.reportHeader.height = 0;
    d.pageHeader.height = 400;
    d.pageHeader.controls << label("lblPage", 0, 0, 2000, 240, "Page %p of %P")
                          << label("lblTitle", 3000, 0, 2000, 240, "Item List");
    d.detail.height = 300;
    d.detail.controls << textBox("txtID", 0, 0, 1000, 240, "ID") << textBox("txtName", 1440, 0, 3000, 240, "Name")
                      << textBox("txtAmount", 4800, 0, 1500, 240, "Amount", "\"$\"#,##0.00");
    d.pageFooter.height = 300;
    d.pageFooter.controls << label("lblFoot", 0, 0, 2000, 240, "-%p-");
    d.reportFooter.height = 300;
    return d;
}

QList<print::TextRun> runsOf(const print::Page& p, const QString& text)
{
    QList<print::TextRun> out;
    for (const print::TextRun& r : p.runs())
        if (r.text == text)
            out << r;
    return out;
}

int pageOf(const print::Document& doc, const QString& text)
{
    for (int i = 0; i < doc.pages.size(); ++i)
        if (!runsOf(doc.pages[i], text).isEmpty())
            return i;
    return -1;
}


print::Document laidOut(const ReportDesign& d, ReportRows& rows)
{
    print::Document doc;
    QString error;
    if (!layoutReport(d, rows, doc, &error, QDate(2024, 3, 5)))
        qWarning() << error;
    return doc;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Page header and footer on every page, "%p"/"%P" right, rows in order
    // and at their places.
    void pagesCarryHeaderFooterAndNumbers()
    {
        ReportDesign d = listDesign();
        // Body: 15840 - 2 * 1440 - 400 - 300 = 12260 twips: 40 rows of 300 a
        // page, and a 41st whose text (240 high) still fits.
        const int perPage = 41;
        TableRows rows = numbered(2 * perPage + 5);
        const print::Document doc = laidOut(d, rows);
        QCOMPARE(doc.pageCount(), 3);
        for (int p = 0; p < 3; ++p) {
            const auto header = runsOf(doc.pages[p], QStringLiteral("Page %1 of 3").arg(p + 1));
            QCOMPARE(header.size(), 1);
            QCOMPARE(header[0].rect.topLeft(), QPoint(1440, 1440));
            const auto footer = runsOf(doc.pages[p], QStringLiteral("-%1-").arg(p + 1));
            QCOMPARE(footer.size(), 1);
            QCOMPARE(footer[0].rect.top(), 15840 - 1440 - 300);
            QCOMPARE(doc.pages[p].textLines().first(), QStringLiteral("Page %1 of 3 Item List").arg(p + 1));
        }
        // Row 1 right under the page header; row 41 first on page 2.
        const auto first = runsOf(doc.pages[0], "Item 1");
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].rect, QRect(1440 + 1440, 1440 + 400, 3000, 240));
        QCOMPARE(runsOf(doc.pages[0], "Item 41")[0].rect.top(), 1440 + 400 + 40 * 300);
        QCOMPARE(pageOf(doc, "Item 42"), 1);
        QCOMPARE(runsOf(doc.pages[1], "Item 42")[0].rect.top(), 1440 + 400);
        QCOMPARE(runsOf(doc.pages[1], "Item 43")[0].rect.top(), 1440 + 400 + 300);
        QCOMPARE(doc.pages[2].textLines().at(1), QStringLiteral("83 Item 83 $83.25"));
    }

    // A detail with page break after prints one row per page, and the empty
    // report footer adds no page of its own.
    void pageBreakAfterGivesOneRowPerPage()
    {
        ReportDesign d = listDesign();
        d.detail.pageBreakAfter = true;
        TableRows rows = numbered(4);
        const print::Document doc = laidOut(d, rows);
        QCOMPARE(doc.pageCount(), 4);
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(pageOf(doc, QStringLiteral("Item %1").arg(p + 1)), p);
            QCOMPARE(runsOf(doc.pages[p], QStringLiteral("Page %1 of 4").arg(p + 1)).size(), 1);
        }
    }

    // A section that does not fit the rest of the page: kept together it moves
    // whole to the next page; otherwise it is split there, and never through a text.
    void keepTogetherAndSplitting_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept together") << true;
        QTest::newRow("may split") << false;
    }
    void keepTogetherAndSplitting()
    {
        QFETCH(bool, keep);
        ReportDesign d = listDesign();
        d.dataMember = "Orders";
        d.childMember = "Lines";
        d.groupHeader.height = 3000;
        d.groupHeader.keepTogether = keep;
        d.groupHeader.controls << shape("Frame", 0, 0, 7000, 2900)
                               << textBox("txtTop", 100, 0, 3000, 240, "Name")
                               << textBox("txtMid", 100, 1400, 3000, 240, "Name")
                               << textBox("txtBottom", 100, 2700, 3000, 240, "ID");
        d.detail.height = 300;
        d.detail.controls = {textBox("txtLine", 400, 0, 3000, 240, "Line")};
        d.groupFooter.height = 200;
        TableRows rows = numbered(8);
        rows.childMember = "Lines";
        rows.childNames = {"Line"};
        for (int i = 0; i < 8; ++i)
            rows.childRows << QList<QVariantList>{{QStringLiteral("line %1a").arg(i + 1)}, {QStringLiteral("line %1b").arg(i + 1)}};
        const print::Document doc = laidOut(d, rows);

        const int bodyTop = 1440 + 400, footerTop = 15840 - 1440 - 300;
        int splits = 0;
        for (int i = 1; i <= 8; ++i) {
            const QString name = QStringLiteral("Item %1").arg(i);
            int first = -1, last = -1;
            for (int p = 0; p < doc.pageCount(); ++p)
                for (const auto& r : runsOf(doc.pages[p], name)) {
                    if (first < 0)
                        first = p;
                    last = p;
                    // No text is cut by the page's end.
                    QVERIFY(r.rect.top() >= bodyTop && r.rect.bottom() < footerTop);
                }
            QCOMPARE(pageOf(doc, QString::number(i)) >= first, true);
            if (first != last || pageOf(doc, QString::number(i)) != first)
                ++splits;
            // The lines follow their order's block.
            QVERIFY(pageOf(doc, QStringLiteral("line %1a").arg(i)) >= last);
        }
        if (keep)
            QCOMPARE(splits, 0);
        else
            QVERIFY(splits > 0);
        // Shapes are cut, never drawn over the page footer.
        for (const print::Page& p : doc.pages)
            for (const print::PageItem& it : p.items)
                if (const auto* b = std::get_if<print::BoxItem>(&it))
                    QVERIFY(b->rect.top() >= bodyTop && b->rect.bottom() < footerTop);
    }

    // Parent-child rows: each parent's group header, its children's details,
    // then its group footer; a parent without children still prints header and footer.
    void groupsOverChildRows()
    {
        ReportDesign d = listDesign();
        d.childMember = "Depends";
        d.groupHeader.height = 300;
        d.groupHeader.keepTogether = true;
        d.groupHeader.controls << label("lblOrder", 0, 0, 1000, 240, "Order:") << textBox("txtOrder", 1100, 0, 1000, 240, "ID");
        d.detail.controls = {textBox("txtProduct", 400, 0, 3000, 240, "Product").member("Depends"),
                             textBox("txtOrderAgain", 4000, 0, 1000, 240, "ID").member("Orders")};
        d.groupFooter.height = 300;
        d.groupFooter.controls << label("lblEnd", 0, 0, 2000, 240, "end of order");
        TableRows rows = numbered(3);
        rows.childMember = "Depends";
        rows.childNames = {"Product"};
        rows.childRows = {{{"Apples"}, {"Pears"}}, {}, {{"Plums"}}};
        const print::Document doc = laidOut(d, rows);
        QCOMPARE(doc.pageCount(), 1);
        const QStringList lines = doc.pages[0].textLines();
        const QStringList want{"Page 1 of 1 Item List", "Order: 1",   "Apples 1", "Pears 1",   "end of order",
                               "Order: 2",              "end of order", "Order: 3", "Plums 3", "end of order",
                               "-1-"};
        QCOMPARE(lines, want);
    }

    // A sum in the report footer covers every row; NULL prints blank; money
    // prints as "$"#,##0.00; dates in their formats; "%d" is the run's date.
    void sumsFormatsAndBlanks()
    {
        ReportDesign d = listDesign();
        d.detail.controls << textBox("txtWhen", 6500, 0, 1500, 240, "When", "MM/dd/yy");
        d.reportHeader.height = 300;
        d.reportHeader.controls << label("lblDate", 0, 0, 2000, 240, "%d") << label("lblLong", 2500, 0, 4000, 240, "%D");
        d.reportFooter.controls << label("lblTotal", 0, 0, 1000, 240, "Total:")
                                << sumFunction("fnTotal", 4800, 0, 1500, 240, "Amount", "\"$\"#,##0.00");
        TableRows rows;
        rows.names = {"ID", "Name", "Amount", "When"};
        rows.rows << QVariantList{1, "a", QVariant::fromValue(Currency::fromRaw(12345678)), QDate(2024, 3, 5)}
                  << QVariantList{2, QVariant(), QVariant(), QVariant()}
                  << QVariantList{3, "c", QVariant::fromValue(Currency::fromCents(0)), QVariant()}
                  << QVariantList{4, "d", QVariant::fromValue(Currency::fromCents(-250)), QVariant()};
        const print::Document doc = laidOut(d, rows);
        QCOMPARE(doc.pageCount(), 1);
        const QStringList lines = doc.pages[0].textLines();
        QCOMPARE(lines.at(0), QStringLiteral("3/5/2024 Tuesday, March 5, 2024"));
        QCOMPARE(lines.at(2), QStringLiteral("1 a $1,234.57 03/05/24"));
        QCOMPARE(lines.at(3), QStringLiteral("2"));
        QCOMPARE(lines.at(4), QStringLiteral("3 c $0.00"));
        QCOMPARE(lines.at(5), QStringLiteral("4 d -$2.50"));
        QCOMPARE(lines.at(6), QStringLiteral("Total: $1,232.07"));
    }

    // A design naming a field its rows lack is refused with a message and lays nothing out.
    void missingFieldIsRefused()
    {
        ReportDesign d = listDesign();
        d.detail.controls << textBox("txtPrice", 0, 0, 1000, 240, "Price");
        TableRows rows = numbered(2);
        print::Document doc;
        QString error;
        QVERIFY(!layoutReport(d, rows, doc, &error));
        QCOMPARE(error, QStringLiteral("The report \"Test Report\" cannot be shown: its rows have no field \"Price\" (txtPrice in Section1)."));
        QCOMPARE(doc.pageCount(), 0);

        // Page header and footer that fill the page leave nothing to lay out on.
        ReportDesign full = listDesign();
        full.pageHeader.height = 8000;
        full.pageFooter.height = 5000;
        TableRows more = numbered(2);
        QVERIFY(!layoutReport(full, more, doc, &error));
        QCOMPARE(error, QStringLiteral("The report \"Test Report\" cannot be shown: its page header and page footer "
                                       "leave no room on the page."));
    }

    // The preview: modal, titled, one page at a time with navigation and
    // zoom; Print goes through the print dialog to the program's printer,
    // Export writes the pages as PDF; closing it unloads it.
    void previewNavigatesPrintsAndExports()
    {
        test::TestEnv env;
        ReportDesign d = listDesign();
        TableRows rows = numbered(100); // three pages
        print::printer().setOutputNone();
        const QString pdf = env.file("out.pdf");
        bool seen = false;
        Forms::setModalHook([&](Form* f) {
            seen = true;
            auto* p = qobject_cast<ReportPreview*>(f);
            QVERIFY(p);
            QCOMPARE(f->formName(), QStringLiteral("TestReport"));
            QCOMPARE(p->windowTitle(), QStringLiteral("Test Report"));
            QCOMPARE(p->windowModality(), Qt::ApplicationModal);
            QCOMPARE(p->pageCount(), 3);
            QCOMPARE(p->lblPage->text(), QStringLiteral("Page 1 of 3"));
            QVERIFY(!p->cmdPrevious->isEnabled());
            p->cmdNext->click();
            p->cmdNext->click();
            QCOMPARE(p->lblPage->text(), QStringLiteral("Page 3 of 3"));
            QVERIFY(!p->cmdNext->isEnabled() && !p->cmdLast->isEnabled());
            p->cmdFirst->click();
            QCOMPARE(p->currentPage(), 0);
            p->cmdLast->click();
            QCOMPARE(p->currentPage(), 2);
            // Zoom: the page picture follows (8.5 inches at 96 dpi is 816 pixels).
            p->setZoom(50);
            QCOMPARE(p->picPage->pixmap().width(), 408);
            p->setZoom(200);
            QCOMPARE(p->picPage->pixmap().width(), 1632);

            // Print, cancelled, then printed.
            const int before = print::printer().jobsEnded();
            env.ui.answerPrint(false);
            p->cmdPrint->click();
            QCOMPARE(print::printer().jobsEnded(), before);
            env.ui.answerPrint(true);
            p->cmdPrint->click();
            QCOMPARE(print::printer().jobsEnded(), before + 1);
            const print::Document printed = *print::printer().lastJob();
            QCOMPARE(printed.pageCount(), 3);
            QCOMPARE(printed.textLines(), p->document().textLines());
            QCOMPARE(env.ui.callsOf("print").last().title, QStringLiteral("Test Report"));

            // Export, then export again over the file: asked first.
            env.ui.answerText(pdf);
            p->cmdExport->click();
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.read(5) == "%PDF-");
            file.close();
            env.ui.answerText(pdf).answer(ui::Answer::No);
            p->cmdExport->click();
            QVERIFY(env.ui.lastMessage().text.endsWith("already exists.\rDo you want to replace it?"));
            QVERIFY(env.ui.allAnswersUsed());
            p->cmdClose->click();
        });
        QString error;
        QVERIFY(showReport(d, rows, &error));
        QVERIFY(seen);
        test::settle();
        QVERIFY(!Forms::isLoaded(QStringLiteral("TestReport")));
        QCOMPARE(env.ui.messages().size(), 1); // only the replace question
    }

    // The inventory report over the working database: TblProducts in Item
    // order, one line each under the title band and the column heads; its
    // own connection is open while the preview shows and closed after it, and
    // each run opens a fresh one.
    void inventoryReport()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Shown shown;
        watchPreviews(shown, db.path());
        const int idle = handlesOn(db.path());
        customers::showInventoryReport();
        QCOMPARE(shown.previews, 1);
        QCOMPARE(shown.name, QStringLiteral("DataReport1C"));
        QCOMPARE(shown.title, QStringLiteral("Inventory Report"));
        QCOMPARE(shown.handles, idle + 1);
        QCOMPARE(handlesOn(db.path()), idle);
        QCOMPARE(shown.doc.pageCount(), 1);
        const print::Page& page = shown.doc.pages[0];
        const QString today = text::format(QDate::currentDate(), "Long Date");
        const QStringList want{"Inventory Report",
                               today,
                               "Item:|Description:|Quantity:|Price:",
                               "Cash Register TX-200|Front counter register|1|$899.00",
                               "Copy Paper (case)|Letter size, 10 reams|3.5|$42.00",
                               "Delivery Van|2019 cargo van|1|$18,500.00",
                               "Desk Chair|Office chairs|4|$129.50",
                               "Laser Printer LP-5|Back office printer|1|$349.99",
                               "Shelving Unit|Steel shelving, 5 shelves|6|$74.25"};
        QCOMPARE(cells(page), want);
        // Places: the title band and its caption in the report header, the
        // column heads at 144 twips into the page header, the rows 288 apart
        // with a line under each.
        const auto title = runsOf(page, "Inventory Report");
        QCOMPARE(title[0].rect, QRect(1440 + 3456, 1440 + 144, 1440, 240));
        QVERIFY(title[0].style.bold);
        QCOMPARE(title[0].style.pointSize, 8.25);
        QCOMPARE(runsOf(page, "Price:")[0].rect.topLeft(), QPoint(1440 + 6624, 1440 + 825 + 144));
        const int firstRow = 1440 + 825 + 390;
        QCOMPARE(runsOf(page, "Cash Register TX-200")[0].rect.topLeft(), QPoint(1440 + 144, firstRow));
        QCOMPARE(runsOf(page, "$349.99")[0].rect.topLeft(), QPoint(1440 + 6624, firstRow + 4 * 288));
        QCOMPARE(runsOf(page, "3.5")[0].rect.left(), 1440 + 5472);
        QList<print::LineItem> lines;
        QList<print::BoxItem> boxes;
        for (const print::PageItem& it : page.items) {
            if (const auto* l = std::get_if<print::LineItem>(&it))
                lines << *l;
            if (const auto* b = std::get_if<print::BoxItem>(&it))
                boxes << *b;
        }
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0].from, QPoint(1440 + 144, firstRow + 288));
        QCOMPARE(lines[0].to, QPoint(1440 + 144 + 7920, firstRow + 288));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].rect, QRect(1440 + 864, 1440, 6765, 420));
        QCOMPARE(boxes[0].fill, QColor(209, 215, 243));
        // The band is drawn behind the caption over it.
        QCOMPARE(page.items.front().index(), std::size_t(2));

        customers::showInventoryReport();
        QCOMPARE(shown.previews, 2);
        QCOMPARE(shown.handles, idle + 1);
        QCOMPARE(handlesOn(db.path()), idle);
        QVERIFY(env.ui.calls.isEmpty());
    }

    // The inventory report without a database: no report and no message.
    void inventoryReportWithoutDatabase()
    {
        test::TestEnv env;
        Shown shown;
        watchPreviews(shown, env.file("Varnholt2.mdb"));
        customers::showInventoryReport();
        QCOMPARE(shown.previews, 0);
        QVERIFY(env.ui.calls.isEmpty());
    }

    // ShowReport runs a design over a query; whatever fails is told in a
    // message, shows no preview and leaves nothing open.
    void showReportFailures_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("message");
        QTest::newRow("field missing") << true << "SELECT Item, Description, Price FROM TblProducts"
                                       << "The report \"Inventory Report\" cannot be shown: its rows have no field "
                                          "\"Quantity\" (txtQuantity in Section1).";
        QTest::newRow("query fails") << true << "SELECT * FROM NoSuchTable" << "NoSuchTable";
        QTest::newRow("no database") << false << "SELECT * FROM TblProducts" << "Varnholt2.mdb";
    }
    void showReportFailures()
    {
        QFETCH(bool, withDatabase);
        QFETCH(QString, query);
        QFETCH(QString, message);
        test::TestEnv env;
        std::unique_ptr<test::TestDb> db;
        if (withDatabase)
            db = std::make_unique<test::TestDb>(env, test::TestDb::ExampleData);
        Shown shown;
        watchPreviews(shown, env.file("Varnholt2.mdb"));
        const int idle = withDatabase ? handlesOn(db->path()) : 0;
        env.ui.answer(ui::Answer::Ok);
        ShowReport(customers::DataReport1C(), query);
        QCOMPARE(shown.previews, 0);
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(message), qPrintable(env.ui.lastMessage().text));
        if (withDatabase)
            QCOMPARE(handlesOn(db->path()), idle);
    }

    // ShowReport over a query that fits: the preview shows the query's rows in its order.
    void showReportOverAQuery()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Shown shown;
        watchPreviews(shown, db.path());
        const int idle = handlesOn(db.path());
        ShowReport(customers::DataReport1C(), "SELECT * FROM TblProducts WHERE Quantity > 3 ORDER BY Quantity DESC");
        QCOMPARE(shown.previews, 1);
        QCOMPARE(shown.handles, idle + 1);
        QCOMPARE(handlesOn(db.path()), idle);
        QCOMPARE(cells(shown.doc.pages[0]).mid(3),
                 QStringList({"Shelving Unit|Steel shelving, 5 shelves|6|$74.25", "Desk Chair|Office chairs|4|$129.50",
                              "Copy Paper (case)|Letter size, 10 reams|3.5|$42.00"}));
        QVERIFY(env.ui.calls.isEmpty());
    }

    // A recordset handed over part-way through still reports from its first row.
    void recordsetFromItsFirstRow()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), "SELECT * FROM TblProducts ORDER BY ItemID"));
        QVERIFY(rs.moveLast());
        RecordsetRows rows(rs);
        const print::Document doc = laidOut(customers::DataReport1C(), rows);
        QCOMPARE(cells(doc.pages[0]).size(), 3 + 6);
        QCOMPARE(cells(doc.pages[0]).at(3), QStringLiteral("Cash Register TX-200|Front counter register|1|$899.00"));
    }

    // A design bound to its own parent and child queries: every order with its
    // lines, an order without lines printing its header and footer only.
    void boundParentChildReport()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const int bare = db.scalar("SELECT MIN(OrderID) FROM Orders").toInt();
        db.exec("DELETE FROM OrderDetails WHERE OrderID = ?", {bare});
        ReportDesign d;
        d.name = "OrdersWithLines";
        d.title = "Orders with lines";
        d.dataMember = "cmdReport";
        d.childMember = "Depends";
        d.command = {"SELECT * FROM Orders", "SELECT * FROM OrderDetails", "OrderID", "OrderID"};
        d.reportHeader.height = 0;
        d.pageHeader.height = 0;
        d.pageFooter.height = 0;
        d.reportFooter.height = 0;
        d.groupHeader.height = 240;
        d.groupHeader.keepTogether = true;
        d.groupHeader.controls << label("l", 0, 0, 900, 240, "Order") << textBox("t", 1000, 0, 900, 240, "OrderID").member("cmdReport");
        d.detail.height = 240;
        d.detail.controls << textBox("p", 300, 0, 3000, 240, "ProductName").member("Depends")
                          << textBox("q", 3500, 0, 900, 240, "Quantity").member("Depends");
        d.groupFooter.height = 240;
        d.groupFooter.controls << label("e", 0, 0, 900, 240, "end");

        // What the report must print, read straight from the tables.
        QStringList want;
        data::Connection& c = db.connection();
        data::Statement orders(c, "SELECT OrderID FROM Orders");
        while (orders.next()) {
            const qlonglong id = orders.value(0).toLongLong();
            want << QStringLiteral("Order %1").arg(id);
            data::Statement lines(c, "SELECT ProductName, Quantity FROM OrderDetails WHERE OrderID = ?");
            lines.bind({id});
            while (lines.next())
                want << lines.value(0).toString() + " " + text::format(lines.value(1), QString());
            want << "end";
        }
        QVERIFY(want.size() > 6);
        QVERIFY(want.contains(QStringLiteral("Order %1").arg(bare)));
        QCOMPARE(want.at(want.indexOf(QStringLiteral("Order %1").arg(bare)) + 1), QStringLiteral("end"));

        Shown shown;
        watchPreviews(shown, db.path());
        const int idle = handlesOn(db.path());
        QString error;
        QVERIFY2(showBoundReport(d, &error), qPrintable(error));
        QCOMPARE(shown.previews, 1);
        QCOMPARE(shown.doc.textLines(), want);
        QCOMPARE(handlesOn(db.path()), idle);
    }

    // The processing-time event: raised once for every whole second by the
    // runtime's clock, even when the clock jumps; a cancel stops the run with
    // nothing laid out and no description. A design without a handler is
    // never stopped.
    void processingTimeoutFollowsTheClockAndCancels()
    {
        qint64 now = 0;
        setReportClock([&now] { return now += 1700; });
        ReportDesign d = listDesign();
        QList<int> seen;
        d.events.processingTimeout = [&seen](int seconds, bool& cancel) {
            seen << seconds;
            cancel = seconds == 6;
        };
        TableRows rows = numbered(50);
        print::Document doc;
        QString error = QStringLiteral("not cleared");
        QVERIFY(!layoutReport(d, rows, doc, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(doc.pageCount(), 0);
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6}));

        d.events.processingTimeout = nullptr;
        TableRows again = numbered(50);
        QVERIFY(layoutReport(d, again, doc, &error));
        QVERIFY(doc.pageCount() > 0);
        setReportClock(nullptr);
    }

    // The error event of the preview's jobs: no printer raises the printing
    // error before any dialog; the handler's choice decides whether the
    // runtime's own message follows.
    void printingErrorGoesThroughTheErrorEvent()
    {
        test::TestEnv env;
        print::Printer& printer = print::printer();
        printer.setOutputDevice();
        printer.device().setOutputFileName(QString());
        printer.device().setOutputFormat(QPrinter::NativeFormat);
        printer.device().setPrinterName(QStringLiteral("No Such Printer"));
        QVERIFY(!printer.hasPrinter());
        for (const bool suppress : {true, false}) {
            ReportDesign d = listDesign();
            QList<int> numbers;
            d.events.error = [&](int number, bool& showError) {
                numbers << number;
                showError = !suppress;
            };
            Forms::setModalHook([](Form* f) {
                auto* p = qobject_cast<ReportPreview*>(f);
                p->cmdPrint->click();
                p->cmdClose->click();
            });
            env.ui.clear();
            TableRows rows = numbered(3);
            QVERIFY(showReport(d, rows));
            Forms::setModalHook(nullptr);
            QCOMPARE(numbers, QList<int>{kPrintingError});
            QVERIFY(env.ui.callsOf("print").isEmpty());
            QCOMPARE(env.ui.messages().size(), suppress ? 0 : 1);
        }
        printer.setOutputNone();
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
