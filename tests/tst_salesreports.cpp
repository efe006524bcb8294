// The sales report designs, each laid out over a small fixture and compared
// with its expected layout (every text, line and box with its page, place in
// twips, type and colour), and the reports launcher.
#include "common/data/Recordset.h"
#include "common/print/PageModel.h"
#include "common/report/NamedReports.h"
#include "common/report/ReportData.h"
#include "common/report/ReportLayout.h"
#include "common/report/ReportPreview.h"
#include "common/report/ShowReport.h"
#include "receivables/DataReport1.h"
#include "receivables/DataReport3.h"
#include "receivables/DataReport4.h"
#include "receivables/parts/EnvEmployee.h"
#include "receivables/Form4.h"
#include "receivables/RelationReport.h"
#include "support/Previews.h"
#include "support/ReportText.h"
#include "support/StandIns.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QtTest>

using namespace vh;
using namespace vh::report;
using receivables::Form4;
using test::cells;
using test::compareWithGolden;
using test::layoutText;

namespace {

const QDate kRunDate(2026, 12, 14);

// The fixtures: a few rows that show what each design does with dates, money,
// blanks and page breaks.
void addCustomers(test::TestDb& db)
{
    const QStringList cols{"CustomerID", "CompanyName", "ContactName", "ContactTitle"};
    db.insert("Customers", cols, {"ALDER", "Alder Creek Cafe", "Ann Alder", "Owner"});
    db.insert("Customers", cols, {"BRKWD", "Brookwood Hardware", "Bo Brook", "Buyer"});
}

void addOrders(test::TestDb& db)
{
    addCustomers(db);
    const QStringList cols{"OrderID", "CustomerID", "EmployeeID", "OrderDate", "RequiredDate", "ShippedDate",
                           "ShipVia", "Freight", "ShipName", "ShipAddress", "ShipCity", "ShipRegion",
                           "ShipPostalCode", "ShipCountry", "SalesTaxState", "SalesTaxCity", "SalesTaxCounty",
                           "TaxTotal", "AllTotal", "Cash", "Check", "CreditCard", "AmountTendered", "Change",
                           "PaidOnAccount", "LateCharges", "Paid1", "Paid2", "Paid3", "Date1", "Date2", "Date3",
                           "BalanceOwed", "Memo"};
    db.insert("Orders", cols,
              {7, "ALDER", "Miller", "3/5/2026", "3/19/2026", "3/6/2026", "Harbor Line Freight", "$5.00",
               "Alder Creek Cafe", "210 Mill St", "Salem", "OR", "97301", "USA", "$2.01", "$0.31", "$0.15", "$2.47",
               "$1,238.36", "CASH", "", "", "$1,240.00", "$1.64", "$200.00", "$12.50", "$100.00", "$50.00", "",
               "3/5/2026", "3/5/2026", "", "$900.86", "Net 30 terms agreed."});
    // Not shipped, no payments, no balance stored, no freight charged.
    db.insert("Orders", cols,
              {8, "BRKWD", "Santos", "11/12/2026", "", "", "Bluejay Couriers", "$0.00", "Brookwood Hardware",
               "77 Elm Ave", "Eugene", "", "97401", "USA", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
               "", "", "", "", ""});
    db.insert("Orders", cols,
              {9, "BRKWD", "Santos", "12/1/2026", "12/15/2026", "12/2/2026", "Prairie Parcel Co.", "$8.00",
               "Brookwood Hardware", "77 Elm Ave", "Eugene", "OR", "97401", "USA", "$1.00", "$0.20", "$0.10",
               "$1.30", "$21.30", "", "1042", "", "$21.30", "$0.00", "", "", "", "", "", "", "", "", "$131.92", ""});
    // Paid in full.
    db.insert("Orders", cols,
              {10, "ALDER", "Miller", "12/9/2026", "12/23/2026", "12/10/2026", "Harbor Line Freight", "$5.00",
               "Alder Creek Cafe", "210 Mill St", "Salem", "OR", "97301", "USA", "$0.65", "$0.10", "$0.05", "$0.80",
               "$15.80", "", "", "VISA", "$15.80", "$0.00", "$15.80", "", "", "", "", "", "", "", "$0.00",
               "Paid at the counter."});
}

void addProducts(test::TestDb& db)
{
    const QStringList cols{"ProductID", "ProductName", "SupplierID", "CategoryID", "QuantityPerUnit", "UnitPrice",
                           "UnitsInStock", "UnitsOnOrder", "ReorderLevel", "SalesPrice", "WholesalePrice",
                           "StartingQuantity", "Discontinued"};
    db.insert("Products", cols, {1, "House Blend Coffee 1 lb", "", "", 12, "$6.40", 118, 20, 30, "$11.95", "$8.50", 96, "False"});
    db.insert("Products", cols, {2, "Espresso Roast 1 lb", "", "", 12, "$7.10", 59, 0, 25, "$13.50", "$9.75", 58, "True"});
    db.insert("Products", cols, {3, "Green Tea Tin", "", "", 24, "$3.25", 47, 10, 10, "$6.99", "$4.80", 47, "False"});
    db.insert("Products", cols, {4, "Gift Card", "", "", 1, "$0.00", 0, 0, 0, "$0.00", "", 0, "False"});
}

// Order 7 with three lines, order 8 with none.
void addOrdersWithLines(test::TestDb& db)
{
    addOrders(db);
    db.exec("DELETE FROM Orders WHERE OrderID IN (9, 10)");
    addProducts(db);
    const QStringList cols{"OrderID", "ProductID", "ProductName", "Quantity", "SalesPrice", "WholesalePrice", "Discount"};
    db.insert("OrderDetails", cols, {7, 1, "House Blend Coffee 1 lb", 2, "$11.95", "$8.50", 0});
    db.insert("OrderDetails", cols, {7, 2, "Espresso Roast 1 lb", 1, "$13.50", "$9.75", 5});
    db.insert("OrderDetails", cols, {7, 3, "Green Tea Tin", 100, "$1,699.00", "$4.80", 10});
}

struct Case {
    ReportDesign (*design)();
    void (*fixture)(test::TestDb&);
    QString query; // empty: the design's own command
};

const QMap<QString, Case>& cases()
{
    static const QMap<QString, Case> c{
        {"DataReport1", {&receivables::DataReport1, &addOrders, "SELECT * FROM Orders"}},
        {"DataReport3", {&receivables::DataReport3, &addProducts, "SELECT * FROM Products"}},
        {"DataReport4", {&receivables::DataReport4, &addOrders, "SELECT * FROM Orders"}},
        {"RelationReport", {&receivables::RelationReport, &addOrdersWithLines, QString()}},
    };
    return c;
}

// A design laid out over its fixture, with rows read as the program reads them.
print::Document render(const QString& name)
{
    test::TestEnv env;
    test::TestDb db(env);
    const Case& c = cases()[name];
    c.fixture(db);
    const ReportDesign d = c.design();
    data::Recordset rs;
    if (c.query.isEmpty()) {
        const bool opened = rs.open(db.connection(), d.command.sql) &&
                            rs.addChild(d.childMember, d.command.childSql, d.command.parentColumn, d.command.childColumn);
        if (!opened)
            qWarning() << rs.lastError();
    } else if (!rs.open(db.connection(), c.query)) {
        qWarning() << rs.lastError();
    }
    RecordsetRows rows(rs);
    print::Document doc;
    QString error;
    if (!layoutReport(d, rows, doc, &error, kRunDate))
        qWarning() << error;
    // VARNHOLT_REPORT_PDF=<folder>: the pages also as a PDF, to be looked at.
    const QString pdf = qEnvironmentVariable("VARNHOLT_REPORT_PDF");
    if (!pdf.isEmpty())
        print::writePdf(doc, QDir(pdf).filePath(name + ".pdf"));
    return doc;
}


} // namespace

class TestSalesReports : public QObject {
    Q_OBJECT
private slots:
    void designsMatchTheirLayouts_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& n : cases().keys())
            QTest::newRow(qPrintable(n)) << n;
    }
    void designsMatchTheirLayouts()
    {
        QFETCH(QString, name);
        const print::Document doc = render(name);
        QVERIFY(doc.pageCount() > 0);
        QCOMPARE(doc.title, cases()[name].design().title);
        compareWithGolden(name, layoutText(doc));
    }

    // Every caption of every design prints whole in its designed box, no
    // caption runs into the box printed after it on its line, and no frame's
    // side runs through a text; except the captions the designs themselves
    // give a box narrower than the caption or set on a frame's side, which
    // print where and as wide as the design puts them.
    void captionsPrintWhole_data() { designsMatchTheirLayouts_data(); }
    void captionsPrintWhole()
    {
        QFETCH(QString, name);
        const QMap<QString, QStringList> asDesigned{
            {"DataReport3", {"ProductID:"}},
            {"DataReport4", {"CustomerID:", "CustomerName:"}},
            {"RelationReport", {"SalesTaxCounty:", "Product Name & ID:", "Quantity:", "SalesPrice:"}},
        };
        const ReportDesign d = cases()[name].design();
        QStringList captions;
        for (const Section* s : {&d.reportHeader, &d.pageHeader, &d.groupHeader, &d.detail, &d.groupFooter,
                                 &d.pageFooter, &d.reportFooter})
            for (const Control& c : s->controls)
                if (c.kind == ControlKind::Label && !c.caption.contains(QLatin1Char('%')))
                    captions << c.caption;
        const print::Document doc = render(name);
        QStringList cut;
        for (const QString& text : test::cutTexts(doc))
            for (const QString& caption : captions)
                if (text.startsWith(caption + QStringLiteral(" (")) && !asDesigned[name].contains(caption))
                    cut << text;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        const QStringList overlapping = test::overlappingCaptions(doc, captions);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
        QStringList framed = test::framedThroughText(doc);
        framed.removeIf([&](const QString& text) { return asDesigned[name].contains(text); });
        QVERIFY2(framed.isEmpty(), qPrintable(framed.join(QStringLiteral("; "))));
    }

    // What the pages say, read as a person reads them.
    void ordersShippedAndOrdered()
    {
        const print::Document doc = render("DataReport1");
        QCOMPARE(doc.pageCount(), 2);
        const QStringList p1 = cells(doc.pages[0]);
        // The page number stands in the report header: 1 on the first page, none later.
        QCOMPARE(p1.first(), QStringLiteral("1|Shipped and Ordered Reports"));
        QVERIFY(!cells(doc.pages[1]).contains(QStringLiteral("2")));
        QVERIFY(p1.contains(QStringLiteral("ShippedDate:|3/6/2026|OrderDate:|3/5/2026")));
        QVERIFY(p1.contains(QStringLiteral("RequiredDate:|3/19/2026")));
        QVERIFY(p1.contains(QStringLiteral("Freight:|$5.00")));
        // Order 8: empty dates leave their boxes empty; no freight prints $0.00.
        QVERIFY(p1.contains(QStringLiteral("ShippedDate:|OrderDate:|11/12/2026")));
        QVERIFY(p1.contains(QStringLiteral("RequiredDate:")));
        QVERIFY(p1.contains(QStringLiteral("Freight:|$0.00")));
    }

    void productsReport()
    {
        const print::Document doc = render("DataReport3");
        QCOMPARE(doc.pageCount(), 2);
        // Page number, page count and the date of the run on every page, under
        // the title on the first.
        QCOMPARE(cells(doc.pages[0]).mid(0, 2), QStringList({"Products Report", "1|2|12/14/2026"}));
        QCOMPARE(cells(doc.pages[1]).first(), QStringLiteral("2|2|12/14/2026"));
        const QStringList p1 = cells(doc.pages[0]);
        // The stock on hand and UnitsInStock are two values under two captions.
        QVERIFY(p1.contains(QStringLiteral("UnitsInStock:|118")));
        QVERIFY(p1.contains(QStringLiteral("Quantity In Stock:|96|UnitPrice:|$6.40")));
        QVERIFY(p1.contains(QStringLiteral("Discontinued:|True")));
    }

    void customerInvoices()
    {
        const print::Document doc = render("DataReport4");
        // One invoice a page, then the balance of all orders.
        QCOMPARE(doc.pageCount(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(cells(doc.pages[i]).first(), QStringLiteral("Page #|%1|Total Pages|5").arg(i + 1));
        const QStringList p1 = cells(doc.pages[0]);
        QVERIFY(p1.contains(QStringLiteral("CustomerID:|ALDER|Order ID:|7")));
        QVERIFY(p1.contains(QStringLiteral("Date Invoiced:|3/05/26")));
        QVERIFY(p1.contains(QStringLiteral("Amount Paid:|$100.00|$50.00")));
        QVERIFY(p1.contains(QStringLiteral("Dates Paid:|03/05/26|3/05/26")));
        QVERIFY(p1.contains(QStringLiteral("BalanceOwed:|$900.86")));
        QVERIFY(cells(doc.pages[1]).contains(QStringLiteral("BalanceOwed:")));
        QVERIFY(cells(doc.pages[3]).contains(QStringLiteral("BalanceOwed:|$0.00")));
        // The empty balance of order 8 adds nothing: 900.86 + 131.92 + 0.
        QCOMPARE(cells(doc.pages[4]).last(), QStringLiteral("Customer Balance on all orders|$1,032.78"));
    }

    void ordersWithTheirLines()
    {
        const print::Document doc = render("RelationReport");
        QCOMPARE(doc.pageCount(), 4);
        const auto texts = [&](int page) { return cells(doc.pages[page]).join('\n'); };
        // Page 1: the title, order 7's block and its first line.
        QVERIFY(texts(0).startsWith("Order and POS Report\nCustomer ID|ALDER|OrderID:|7"));
        QVERIFY(texts(0).endsWith("Product Name & ID:|House Blend Coffee 1 lb|1|Discount:|0\nQuantity:|2\n"
                                  "SalesPrice:|$11.95|WholesalePrice:|$8.50"));
        // Each further line on a page of its own.
        QVERIFY(texts(1).startsWith("Product Name & ID:|Espresso Roast 1 lb|2|Discount:|5"));
        QCOMPARE(cells(doc.pages[1]).size(), 3);
        QVERIFY(texts(2).startsWith("Product Name & ID:|Green Tea Tin|3|Discount:|10"));
        QVERIFY(texts(2).contains("SalesPrice:|$1,699.00"));
        // Then order 7's separator, order 8 with no lines: header and separator only.
        const QStringList p4 = cells(doc.pages[3]);
        const QString dashes(113, '-');
        QCOMPARE(p4.first(), dashes);
        QCOMPARE(p4.at(1), QStringLiteral("Customer ID|BRKWD|OrderID:|8"));
        QCOMPARE(p4.last(), dashes);
        QVERIFY(!texts(3).contains("Product Name & ID:"));
        // The ship-to name and address on their line.
        QVERIFY(cells(doc.pages[3]).contains(QStringLiteral("ShipName:|Brookwood Hardware|ShipAddress:|77 Elm Ave")));
    }

    // A design over rows that lack one of its fields is not shown: the
    // failure is told, and what ShowReport opened is closed.
    void rowsWithoutAFieldAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("field");
        QTest::newRow("invoices without balances") << "DataReport4" << "SELECT OrderID, CustomerID, ShipName FROM Orders" << "OrderDate";
        QTest::newRow("orders report over products") << "DataReport1" << "SELECT * FROM Products" << "OrderID";
        QTest::newRow("products report over orders") << "DataReport3" << "SELECT * FROM Orders" << "ProductID";
    }
    void rowsWithoutAFieldAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, query);
        QFETCH(QString, field);
        test::TestEnv env;
        test::TestDb db(env);
        addOrdersWithLines(db);
        test::ShownReports shown;
        test::watchPreviews(shown, db.path());
        const int idle = test::handlesOn(db.path());
        env.ui.answer(ui::Answer::Ok);
        ShowReport(cases()[name].design(), query);
        QCOMPARE(shown.previews, 0);
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.lastMessage().text.contains(QStringLiteral("no field \"%1\"").arg(field)),
                 qPrintable(env.ui.lastMessage().text));
        QCOMPARE(test::handlesOn(db.path()), idle);
    }

    // The launcher: six captions, each opening its report; of the pictures
    // only the first answers a click.
    void launcherEntries_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        QTest::newRow("1") << 1 << "Report by Dates Shipped and Ordered" << "modal Form2";
        QTest::newRow("2") << 2 << "Customer Receivables / Invoices" << "preview DataReport4 Customer Invoice 3";
        QTest::newRow("3") << 3 << "Report of Payables" << "window frmfindpayablesreport";
        QTest::newRow("4") << 4 << "Report of Employee Database" << "run EmployeeReport";
        QTest::newRow("5") << 5 << "Report of Products /Inventory" << "preview DataReport3 Products Report 2";
        QTest::newRow("6") << 6 << "Report of Orders and Items sold" << "preview RelationReport Orders and POS Report 4";
    }
    void launcherEntries()
    {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        for (const char* n : {"Form2", "frmfindpayablesreport"})
            if (!Forms::isRegistered(n))
                test::registerStandIn(n, false);
        // The employees area's report run stands in here; what it is asked to do is noted.
        static QStringList* runs = nullptr;
        report::registerReportRun("EmployeeReport", [] { *runs << "run EmployeeReport"; });
        QStringList seen;
        runs = &seen;
        const auto forget = qScopeGuard([] { runs = nullptr; });
        test::TestEnv env;
        test::TestDb db(env);
        addOrdersWithLines(db);
        const int idle = test::handlesOn(db.path());

        auto& launcher = Forms::show<Form4>();
        QCOMPARE(launcher.windowTitle(), QStringLiteral("Reports"));
        ClickLabel* label = launcher.Label[entry - 1];
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->objectName(), QStringLiteral("Label%1").arg(entry));
        const int rowTop = 120 + 600 * (entry - 1);
        QCOMPARE(label->geometry(), QRect(tw(720), tw(entry == 1 ? 240 : rowTop + 240), tw(3495), tw(255)));
        QCOMPARE(launcher.Picture[entry - 1]->geometry(), QRect(tw(120), tw(rowTop), tw(495), tw(495)));
        QCOMPARE(launcher.Shape[entry - 1]->geometry(), QRect(tw(600), tw(rowTop), tw(3495), tw(495)));
        // The whole caption stands on its plate, whatever face stands in for the designed one.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(caption) < launcher.Shape[entry - 1]->geometry().right() - label->x());

        Forms::setModalHook([&](Form* f) {
            if (auto* p = qobject_cast<ReportPreview*>(f)) {
                seen << QStringLiteral("preview %1 %2 %3").arg(f->formName(), f->windowTitle()).arg(p->pageCount());
                QCOMPARE(test::handlesOn(db.path()), idle + 1);
                p->cmdClose->click();
            } else {
                seen << QStringLiteral("modal ") + f->formName();
                Forms::unload(f);
            }
        });
        const auto modeless = [] {
            QStringList open;
            for (Form* f : Forms::loadedForms())
                if (f->isVisible() && !f->isModal() && f->formName() != Form4::staticFormName())
                    open << QStringLiteral("window ") + f->formName();
            return open;
        };

        // Pictures other than the first and the plates beside the captions do nothing.
        for (int i = 1; i < 6; ++i)
            launcher.Picture[i]->click();
        QTest::mouseClick(launcher.Shape[entry - 1], Qt::LeftButton, {}, QPoint(tw(3400), tw(60)));
        QVERIFY(seen.isEmpty());
        QVERIFY(modeless().isEmpty());

        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 5));
        seen << modeless();
        QCOMPARE(seen, QStringList{opens});
        if (entry == 1) {
            launcher.Picture[0]->click();
            QCOMPARE(seen, QStringList({opens, opens}));
        }
        QCOMPARE(test::handlesOn(db.path()), idle);
        QVERIFY(env.ui.calls.isEmpty());
        QVERIFY(Forms::isLoaded<Form4>());
    }

    // "Report of Orders and Items sold" without a working database: nothing
    // shown, no message; the ShowReport entries tell their failure.
    void launcherWithoutDatabase()
    {
        test::TestEnv env;
        test::ShownReports shown;
        test::watchPreviews(shown, env.file("Varnholt2.mdb"));
        auto& launcher = Forms::show<Form4>();
        launcher.Label[5]->click();
        QCOMPARE(shown.previews, 0);
        QVERIFY(env.ui.calls.isEmpty());
        env.ui.answer(ui::Answer::Ok);
        launcher.Label[4]->click();
        QCOMPARE(shown.previews, 0);
        QCOMPARE(env.ui.messages().size(), 1);
    }
};

QTEST_MAIN(TestSalesReports)
#include "tst_salesreports.moc"
