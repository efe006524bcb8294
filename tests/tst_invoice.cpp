// The printed invoice of the receivable detail window: payments typed as a
// person would, "Invoice " pressed, and the printed page read back from the
// program's printer.
#include "common/forms/Form.h"
#include "common/print/Printer.h"
#include "receivables/frmreceive1.h"
#include "support/ReadBackPrinter.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QtTest>

using namespace vh;
using receivables::frmreceive1;

namespace {

// Order 112 of customer AAA: a total of $100.00 on terms, paid once on 11/20/2026.
struct World {
    test::TestEnv env;
    test::TestDb db{env};

    World()
    {
        db.insert("Customers", {"CustomerID", "CompanyName", "ContactName", "ContactTitle"},
                  {"AAA", "Alder Cafe", "Ann", "Owner"});
        db.insert("Orders",
                  {"OrderID", "OrderID1", "CustomerID", "ShipName", "OrderDate", "AllTotal", "Terms", "Paid1",
                   "Date1", "Date3"},
                  {112, "112", "AAA", "Alder Cafe", "11/2/2026", "$100.00", "True", "$10.00", "11/20/2026",
                   "12/24/2026"});
        test::keepForReadingBack(print::printer());
    }

    frmreceive1& detail()
    {
        frmreceive1& w = Forms::show<frmreceive1>();
        QApplication::setActiveWindow(&w);
        test::settle();
        return w;
    }

    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    std::optional<print::Document> print(frmreceive1& d, bool accept = true)
    {
        const int before = print::printer().jobsEnded();
        env.ui.answerPrint(accept);
        d.Command6->click();
        if (print::printer().jobsEnded() == before)
            return std::nullopt;
        return print::printer().lastJob();
    }
};

// The items of an invoice line: the caption (blanks -1), then the values, each
// after a move to the next zone; blanks > 0: a zone move and that many blanks first.
struct Item {
    int blanks;
    QString text;
};

} // namespace

class TestInvoice : public QObject {
    Q_OBJECT
private slots:
    // Amounts typed and not yet computed: the balance is recomputed first, so
    // the invoice shows what the order is stored with. Three empty lines, then
    // the twelve lines: the caption in the second print zone, each value at a
    // zone boundary, after ten blanks (one on the down-payment line) from line 4 on.
    void theInvoicePrintsTheReceivableAfterItsBalanceIsComputed()
    {
        World t;
        frmreceive1& d = t.detail();
        QCOMPARE(d.Command6->text(), QStringLiteral("Invoice "));
        t.type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("40"));
        t.type(d.txtfields[frmreceive1::LateCharges], QStringLiteral("2.5"));
        t.env.ui.clear();
        const auto doc = t.print(d);
        QVERIFY(doc);
        QVERIFY(t.env.ui.messages().isEmpty());
        QCOMPARE(t.env.ui.callsOf("print").first().title, QStringLiteral("Print"));
        QCOMPARE(doc->pageCount(), 1);
        // The window shows what was printed, and stores it with the next save.
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("$40.00"));
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$52.50"));
        QVERIFY(t.db.scalar("select BalanceOwed from Orders where OrderID = 112").isNull());

        const QString today = QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
        const QList<QList<Item>> expected = {
            {{-1, "CustomerID:"}, {0, "AAA"}, {0, "112"}},
            {{-1, "Today's Date:"}, {0, today}},
            {{-1, "CustomerName:"}, {0, "Alder Cafe"}},
            {{-1, "Starting Balance"}, {10, "$100.00"}},
            {{-1, "Terms?"}, {10, "YES"}},
            {{-1, "Invoice Date:"}, {10, "11/02/26"}},
            {{-1, "Late /Other Charges:"}, {10, "$2.50"}},
            {{-1, "DownPayment:"}, {1, "$40.00"}},
            {{-1, "Terms: 30/60/90"}, {10, "30"}, {0, "60"}, {0, "90"}},
            {{-1, "Dates Paid on accn't"}, {10, "11/20/26"}, {0, ""}, {0, "12/24/26"}},
            {{-1, "Paid On account:"}, {10, "$10.00"}, {0, "$0.00"}, {0, "$0.00"}},
            {{-1, "Balance On Order:"}, {10, "$52.50"}},
        };
        print::Printer& p = print::printer();
        const QRect area = p.printableArea();
        const int zone = p.zoneWidth();
        const int lineHeight = p.textHeight();
        const int blank = p.textWidth(QStringLiteral(" "));
        const QList<print::TextRun> runs = doc->pages[0].sortedRuns();
        int r = 0;
        for (int line = 0; line < expected.size(); ++line) {
            // Where each item starts: one blank, then a zone move, before the caption.
            int x = blank;
            for (const Item& item : expected[line]) {
                if (item.blanks > 0)
                    x = (x / zone + 1) * zone + item.blanks * blank;
                x = (x / zone + 1) * zone;
                if (item.text.isEmpty())
                    continue;
                QVERIFY2(r < runs.size(), qPrintable(item.text));
                QCOMPARE(runs[r].text, item.text);
                QCOMPARE(runs[r].rect.top(), area.top() + (3 + line) * lineHeight);
                QCOMPARE(runs[r].rect.left(), area.left() + x);
                x += p.textWidth(item.text);
                ++r;
            }
        }
        QCOMPARE(r, runs.size());

        d.cmdUpdate->click();
        QCOMPARE(t.db.scalar("select BalanceOwed from Orders where OrderID = 112").toLongLong(), 525000LL);
    }

    // Cancel: no page, no message, the window as it was. An amount that does
    // not read as one: said, and nothing printed.
    void cancelAndAnUnreadableAmountPrintNothing()
    {
        World t;
        frmreceive1& d = t.detail();
        t.type(d.txtfields[frmreceive1::PaidOnAccount], QStringLiteral("40"));
        t.env.ui.clear();
        QVERIFY(!t.print(d, false));
        QVERIFY(!print::printer().jobOpen());
        QCOMPARE(t.env.ui.callsOf("print").size(), 1);
        QVERIFY(t.env.ui.messages().isEmpty());
        QCOMPARE(d.txtfields[frmreceive1::PaidOnAccount]->text(), QStringLiteral("40"));
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$90.00"));

        t.env.ui.clear();
        t.type(d.txtfields[frmreceive1::Paid2], QStringLiteral("-"));
        const int before = print::printer().jobsEnded();
        d.Command6->click();
        QCOMPARE(print::printer().jobsEnded(), before);
        QVERIFY(t.env.ui.callsOf("print").isEmpty());
        QCOMPARE(t.env.ui.messages(),
                 QStringList{"\"Paid On account: (second)\" does not hold an amount (\"-\"). Correct it or clear "
                             "it; nothing was printed."});
        QCOMPARE(d.txtfields[frmreceive1::BalanceOwed]->text(), QStringLiteral("$90.00"));
    }
};

QTEST_MAIN(TestInvoice)
#include "tst_invoice.moc"
