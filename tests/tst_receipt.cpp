// The printed receipt of the checkout: opened from the Customers window, the
// order totalled as a person would, "Print Receipt?" pressed, and the printed
// pages read back from the program's printer.
#include "common/forms/Form.h"
#include "common/print/Printer.h"
#include "customers/Customers.h"
#include "orders/frmOrders.h"
#include "support/ReadBackPrinter.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QtTest>

using namespace vh;
using customers::Customers;
using orders::frmOrders;

namespace {

// Customer ACME with order 5 (freight $5.00) and its lines; sales-tax rates 6, 1 and 0.5.
struct World {
    test::TestEnv env;
    test::TestDb db{env};
    Customers* w = nullptr;

    explicit World(int lines = 3)
    {
        db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
                  {"ACME", "Acme Tools", "Ann", "Owner"});
        db.insert("TaxTable", {"SalesTaxState", "SalesTaxCity", "SalesTaxCounty"}, {"6", "1", "0.5"});
        const QStringList pc{"ProductID", "ProductName", "SalesPrice", "WholesalePrice", "StartingQuantity"};
        db.insert("Products", pc, {1, "Coffee", "$10.00", "$7.50", 10});
        db.insert("Products", pc, {7, "Hammer", "$20.00", "$15.00", 10});
        db.insert("Products", pc, {9, "Nails", "$2.50", "$1.50", 100});
        db.insert("Orders",
                  {"OrderID", "OrderID1", "CustomerID", "EmployeeID", "OrderDate", "RequiredDate", "ShippedDate",
                   "ShipVia", "Freight", "ShipName", "ShipAddress", "ShipCity", "ShipPostalCode", "ShipCountry"},
                  {5, "5", "ACME", "Miller", "11/30/2026", "12/14/2026", "12/1/2026", "Bluejay Couriers", "$5.00",
                   "Acme Tools", "1 Main St", "Springfield", "12345", "USA"});
        const QStringList lc{"OrderID", "ProductID", "ProductName", "Quantity", "SalesPrice", "WholesalePrice",
                             "Discount"};
        const QVariantList kinds[] = {{5, 7, "Hammer", 3, "$20.00", "$15.00", 0},
                                      {5, 1, "Coffee", 2, "$10.00", "$7.50", 0},
                                      {5, 9, "Nails", 4, "$2.50", "$1.50", 0}};
        for (int i = 0; i < lines; ++i)
            db.insert("OrderDetails", lc, kinds[i % 3]);
        w = &Forms::show<Customers>();
        test::settle();
        test::keepForReadingBack(print::printer());
    }

    frmOrders* checkout()
    {
        auto* g = w->grdDataGrid;
        for (int row = 0; row < g->model()->rowCount(); ++row)
            if (g->model()->index(row, 2).data().toString() == QStringLiteral("5"))
                g->setCurrentIndex(g->model()->index(row, 4));
        w->Command4->click();
        test::settle();
        if (!Forms::isLoaded<frmOrders>())
            return nullptr;
        test::activate(&Forms::get<frmOrders>());
        return &Forms::get<frmOrders>();
    }

    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Presses "Print Receipt?" with the print dialog answered; the receipt
    // printed, if any.
    std::optional<print::Document> print(frmOrders* f, bool accept = true)
    {
        const int before = print::printer().jobsEnded();
        env.ui.answerPrint(accept);
        f->Command16->click();
        if (print::printer().jobsEnded() == before)
            return std::nullopt;
        return print::printer().lastJob();
    }
};

// The receipt's text lines (Arial 10) on the first page, as runs grouped by line.
QList<QList<print::TextRun>> textLines(const print::Page& page)
{
    QList<QList<print::TextRun>> out;
    int top = INT_MIN;
    for (const print::TextRun& r : page.sortedRuns()) {
        if (r.style.pointSize != 10)
            continue;
        if (r.rect.top() != top)
            out << QList<print::TextRun>();
        out.last() << r;
        top = r.rect.top();
    }
    return out;
}

// The lines picture across every page: its rows of cells (the header on each
// page included), and where it starts on the first page it is on.
struct Picture {
    QList<QStringList> rows;
    QList<int> pageOfRow;
    int firstTop = -1;
};
Picture picture(const print::Document& doc)
{
    Picture pic;
    for (int p = 0; p < doc.pageCount(); ++p) {
        int top = INT_MIN;
        for (const auto& item : doc.pages[p].items)
            if (const auto* box = std::get_if<print::BoxItem>(&item)) {
                if (pic.firstTop < 0)
                    pic.firstTop = box->rect.top();
                if (box->rect.top() != top) {
                    pic.rows << QStringList();
                    pic.pageOfRow << p;
                    top = box->rect.top();
                }
                pic.rows.last() << QString();
                for (const print::TextRun& r : doc.pages[p].runs())
                    if (r.style.pointSize == 8 && box->rect.contains(r.rect.center()))
                        pic.rows.last().last() = r.text;
            }
    }
    return pic;
}

const QStringList kHeader{"OrderID",  "ProductID",      "ProductName               ", "Quantity",
                          "SalesPrice", "WholesalePrice", "Discount"};

} // namespace

class TestReceipt : public QObject {
    Q_OBJECT
private slots:
    // What the checkout shows, with a freight typed and not yet counted: the
    // receipt counts it in the total and change it prints — the total the
    // order is then stored with. Caption in the second print zone, value at
    // the next zone boundary after it.
    void theReceiptPrintsTheCheckoutAfterOneMoreCalculation()
    {
        World t;
        frmOrders* f = t.checkout();
        QVERIFY(f);
        QVERIFY(f->Command16->isEnabled());
        QCOMPARE(f->Command16->toolTip(), QStringLiteral("Print Receipt?"));
        f->Check2->click(); // state tax
        f->Command4->click(); // retail
        t.type(f->Txtfields[frmOrders::AmountTendered], "120");
        f->Command17->click();
        f->cmdUpdate->click();
        t.type(f->Txtfields[frmOrders::Freight], "7.50"); // the cursor stays in the box: not counted yet
        QCOMPARE(f->Txtfields[frmOrders::AllTotal]->text(), QStringLiteral("$100.40"));
        t.env.ui.clear();

        const auto doc = t.print(f);
        QVERIFY(doc);
        QVERIFY(t.env.ui.messages().isEmpty());
        QCOMPARE(t.env.ui.callsOf("print").size(), 1);
        QCOMPARE(t.env.ui.callsOf("print").first().title, QStringLiteral("Print"));
        QCOMPARE(doc->pageCount(), 1);
        print::Printer& p = print::printer();
        QCOMPARE(p.printQuality(), -4);
        const QRect area = p.printableArea();
        const int zone = p.zoneWidth();
        const int lineHeight = p.textHeight();

        const QList<QPair<QString, QString>> expected = {
            {"CustomerID:", "ACME"},         {"Employee:", "Miller"},
            {"ShipAddress:", "1 Main St"},   {"ShipCity:", "Springfield"},
            {"ShipCountry:", "USA"},         {"ShipName:", "Acme Tools"},
            {"ShippedDate:", "12/1/2026"},   {"ShipPostalCode:", "12345"},
            {"ShipRegion:", ""},             {"ShipVia:", "Bluejay Couriers"},
            {"Retail Total", "$90.00"},      {"Wholesale Total", "$66.00"},
            {"SubTotal ", "$90.00"},         {"Freight", "$7.50"},
            {"Amount Tendered:", "$120.00"}, {"Change:", "$17.10"},
            {"SalesTax % County:", "$0.00"}, {"SalesTax % City:", "$0.00"},
            {"SalesTax % State:", "$5.40"},  {"Freight:", "7.50"},
            {"OrderDate:", "11/30/2026"},    {"OrderID:", "5"},
            {"RequiredDate:", "12/14/2026"}, {"Tax", "$5.40"},
            {"Total Order", "$102.90"},      {"Items on Order", " 3 "},
        };
        const auto lines = textLines(doc->pages[0]);
        QCOMPARE(lines.size(), 26);
        for (int i = 0; i < 26; ++i) {
            const auto& [caption, value] = expected[i];
            const QList<print::TextRun>& runs = lines[i];
            // The blank first line, then one line after another.
            QCOMPARE(runs[0].rect.top(), area.top() + (i + 1) * lineHeight);
            QCOMPARE(runs[0].text, caption);
            QCOMPARE(runs[0].rect.left(), area.left() + zone);
            QCOMPARE(runs.size(), value.isEmpty() ? 1 : 2);
            if (value.isEmpty())
                continue;
            // The value at the first zone boundary at least a blank past the caption.
            const int end = zone + p.textWidth(caption);
            int valueAt = (end / zone + 1) * zone;
            if (valueAt - end < p.textWidth(QStringLiteral(" ")))
                valueAt += zone;
            QCOMPARE(runs[1].text, value);
            QCOMPARE(runs[1].rect.left(), area.left() + valueAt);
            QVERIFY(runs[1].rect.left() >= runs[0].rect.right() + p.textWidth(QStringLiteral(" ")));
        }

        // The lines picture below the last text line.
        const Picture pic = picture(*doc);
        QVERIFY(pic.firstTop >= lines.last()[0].rect.bottom());
        QCOMPARE(pic.rows.size(), 4);
        QCOMPARE(pic.rows[0], kHeader);
        QCOMPARE(pic.rows[1], (QStringList{"5", "7", "Hammer", "3", "$20.00", "$15.00", "0"}));
        QCOMPARE(pic.rows[3], (QStringList{"5", "9", "Nails", "4", "$2.50", "$1.50", "0"}));

        // A second press prints the same receipt again.
        const auto again = t.print(f);
        QVERIFY(again);
        QCOMPARE(again->textLines(), doc->textLines());

        // Printing stored nothing; Save stores the total the receipt shows.
        QCOMPARE(t.db.scalar("select AllTotal from Orders where OrderID = 5").toLongLong(), 1004000LL);
        f->cmdUpdate->click();
        QCOMPARE(t.db.scalar("select AllTotal from Orders where OrderID = 5").toLongLong(), 1029000LL);

    }

    // Printing changes nothing in the window and stores nothing. A freight
    // typed and not yet counted (the cursor still in its box) is counted in
    // the printed Freight, Change and Total Order alone; a total set
    // elsewhere is printed as it stands. Save then stores what was printed.
    void printingChangesNothingInTheWindow_data()
    {
        QTest::addColumn<qlonglong>("allTotal"); // stored, in 1/10000 dollars
        QTest::addColumn<qlonglong>("change");
        QTest::addColumn<QString>("freight");     // typed; "-": nothing typed
        QTest::addColumn<QStringList>("printed"); // Freight, Change, Total Order
        QTest::addColumn<QString>("saved");       // AllTotal stored by Save after
        // Save refuses an order without a freight: the stored total stays.
        QTest::newRow("freight cleared") << 1004000LL << 196000LL << ""
                                         << QStringList{"", "$24.60", "$95.40"} << "100.40";
        QTest::newRow("freight 7.50") << 1004000LL << 196000LL << "7.50"
                                      << QStringList{"$7.50", "$17.10", "$102.90"} << "102.90";
        QTest::newRow("a total set elsewhere") << 1200000LL << 0LL << "-"
                                               << QStringList{"$5.00", "$0.00", "$120.00"} << "120.00";
    }
    void printingChangesNothingInTheWindow()
    {
        QFETCH(qlonglong, allTotal);
        QFETCH(qlonglong, change);
        QFETCH(QString, freight);
        QFETCH(QStringList, printed);
        QFETCH(QString, saved);
        World t;
        // Checked out at $90.00 retail, $5.40 state tax, $5.00 freight; $120.00 tendered.
        t.db.exec(QStringLiteral("update Orders set RetailTotal = 900000, WholesaleTotal = 660000, SubTotal = 900000, "
                                 "SalesTaxPercentState = 6, SalesTaxState1 = 6, SalesTaxState = 54000, "
                                 "TaxTotal = 54000, AllTotal = %1, AmountTendered = 1200000, Change = %2 "
                                 "where OrderID = 5")
                      .arg(allTotal)
                      .arg(change));
        frmOrders* f = t.checkout();
        QVERIFY(f);
        if (freight != "-")
            t.type(f->Txtfields[frmOrders::Freight], freight);
        auto boxes = [f] {
            QStringList texts;
            for (const auto* box : f->Txtfields)
                texts << (box ? box->text() : QString());
            return texts;
        };
        const QString row = "select quote(Freight) || ' ' || quote(AllTotal) || ' ' || quote(Change) || ' ' || "
                            "quote(TaxTotal) || ' ' || quote(SubTotal) || ' ' || quote(BalanceOwed) "
                            "from Orders where OrderID = 5";
        const QStringList shown = boxes();
        const QString stored = t.db.scalar(row).toString();
        t.env.ui.clear();
        const auto doc = t.print(f);
        QVERIFY(doc);
        QVERIFY2(t.env.ui.messages().isEmpty(), qPrintable(t.env.ui.messages().join('|')));
        const auto lines = textLines(doc->pages[0]);
        QCOMPARE(lines.size(), 26);
        QStringList got;
        for (int line : {13, 15, 24}) // "Freight", "Change:", "Total Order"
            got << (lines[line].size() > 1 ? lines[line][1].text : QString());
        QCOMPARE(got, printed);
        QCOMPARE(boxes(), shown);
        QCOMPARE(t.db.scalar(row).toString(), stored);
        f->cmdUpdate->click();
        QCOMPARE(t.env.ui.messages(),
                 freight.isEmpty()
                     ? QStringList{" You must enter a freight amount. Enter $0.00 if there is no amount!"}
                     : QStringList{});
        QCOMPARE(QString::number(t.db.scalar("select AllTotal from Orders where OrderID = 5").toLongLong() / 10000.0,
                                 'f', 2),
                 saved);
    }

    // The count and the picture come from the lines the grid shows; a long
    // order's picture goes on over the next page under its header again.
    void countAndPictureShowTheSameLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::newRow("no lines") << 0 << 1;
        QTest::newRow("three") << 3 << 1;
        QTest::newRow("over a page") << 70 << 2;
    }
    void countAndPictureShowTheSameLines()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        World t(lines);
        frmOrders* f = t.checkout();
        QVERIFY(f);
        const auto doc = t.print(f);
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), pages);
        QCOMPARE(textLines(doc->pages[0]).last().last().text, QStringLiteral(" %1 ").arg(lines));
        const Picture pic = picture(*doc);
        QStringList products;
        for (int r = 0; r < pic.rows.size(); ++r) {
            // Each page's part starts with the header.
            const bool firstOnPage = r == 0 || pic.pageOfRow[r] != pic.pageOfRow[r - 1];
            QCOMPARE(pic.rows[r] == kHeader, firstOnPage);
            if (!firstOnPage)
                products << pic.rows[r][2];
        }
        QCOMPARE(products.size(), lines);
        QCOMPARE(pic.pageOfRow.last(), pages - 1);
        const QRect area = print::printer().printableArea();
        for (const print::Page& page : doc->pages)
            for (const auto& item : page.items)
                if (const auto* box = std::get_if<print::BoxItem>(&item))
                    QVERIFY(box->rect.bottom() <= area.bottom() + 1);
    }

    // A line deleted with "X" just before printing is neither counted nor pictured.
    void aLineDeletedJustBeforePrintingIsAbsent()
    {
        World t;
        frmOrders* f = t.checkout();
        QVERIFY(f);
        auto* g = f->DataGrid1;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
        t.env.ui.answer(ui::Answer::Yes);
        f->Command12->click();
        QCOMPARE(t.db.count("OrderDetails"), 2);
        const auto doc = t.print(f);
        QVERIFY(doc);
        QCOMPARE(textLines(doc->pages[0]).last().last().text, QStringLiteral(" 2 "));
        const Picture pic = picture(*doc);
        QCOMPARE(pic.rows.size(), 3);
        QCOMPARE(pic.rows[1][2], QStringLiteral("Hammer"));
        QCOMPARE(pic.rows[2][2], QStringLiteral("Nails"));
    }

    // Cancel: no page, no message, the window as it was. A freight that is
    // not an amount cannot be totalled: said, and nothing printed.
    void cancelAndAnUncountableFreightPrintNothing()
    {
        World t;
        frmOrders* f = t.checkout();
        QVERIFY(f);
        f->Check2->click();
        f->Command4->click();
        t.type(f->Txtfields[frmOrders::Freight], "7.50");
        t.env.ui.clear();
        auto boxes = [f] {
            QStringList texts;
            for (const auto* box : f->Txtfields)
                texts << (box ? box->text() : QString());
            return texts;
        };
        const QStringList shown = boxes();
        QVERIFY(!t.print(f, false));
        QVERIFY(!print::printer().jobOpen());
        QCOMPARE(t.env.ui.callsOf("print").size(), 1);
        QVERIFY(t.env.ui.messages().isEmpty());
        QCOMPARE(boxes(), shown);

        t.env.ui.clear();
        t.type(f->Txtfields[frmOrders::Freight], "abc");
        const int before = print::printer().jobsEnded();
        f->Command16->click();
        QCOMPARE(t.env.ui.messages(),
                 QStringList{" You did not add freight to order and must enter $0.00 or a valid amount."});
        QVERIFY(t.env.ui.callsOf("print").isEmpty());
        QCOMPARE(print::printer().jobsEnded(), before);
    }
};

QTEST_MAIN(TestReceipt)
#include "tst_receipt.moc"
