#include "common/bind/DataGrid.h"
#include "common/bind/FlexGrid.h"
#include "common/bind/TextBox.h"
#include "common/data/Recordset.h"
#include "common/print/PageModel.h"
#include "common/report/ReportPreview.h"
#include "receivables/Form2.h"
#include "receivables/Form6.h"
#include "receivables/Form8.h"
#include "receivables/frminvoicereport.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

using namespace vh;
using namespace vh::receivables;

namespace {

// Orders around March 2004, some stored with a time of day. Ship names tell
// them apart in the reports.
void addOrders(test::TestDb& db)
{
    const QStringList cols{"CustomerID", "OrderDate", "ShippedDate", "ShipName", "Terms", "Date1", "Freight"};
    db.insert("Orders", cols, {"ALDER", "2/29/2004 11:59 PM", "3/1/2004", "ShipAlpha", "True", "3/30/2004", "$5.00"});
    db.insert("Orders", cols, {"ALDER", "3/1/2004", "3/31/2004 4:30 PM", "ShipBravo", "False", QVariant(), "$1,234.50"});
    db.insert("Orders", cols, {"BRKWD", "3/31/2004 4:30 PM", "4/1/2004", "ShipCharlie", "True", QVariant(), QVariant()});
    db.insert("Orders", cols, {"BRKWD", "4/1/2004", "4/2/2004", "ShipDelta", "False", QVariant(), "$2.00"});
    // Typed dates keep no time; these were stored with one by other means.
    db.exec("UPDATE Orders SET OrderDate = ? WHERE ShipName = ?", {"2004-02-29 23:59:00", "ShipAlpha"});
    db.exec("UPDATE Orders SET ShippedDate = ? WHERE ShipName = ?", {"2004-03-31 16:30:00", "ShipBravo"});
    db.exec("UPDATE Orders SET OrderDate = ? WHERE ShipName = ?", {"2004-03-31 16:30:00", "ShipCharlie"});
}

const QStringList kShipNames{"ShipAlpha", "ShipBravo", "ShipCharlie", "ShipDelta"};

// The report previews a search opens, closed at once: the ship names each shows.
struct Previews {
    QList<QStringList> shown;
    QStringList names;
    Previews()
    {
        Forms::setModalHook([this](Form* f) {
            auto* p = qobject_cast<report::ReportPreview*>(f);
            QVERIFY(p);
            const QString text = p->document().textLines().join('\n');
            QStringList found;
            for (const QString& n : kShipNames)
                if (text.contains(n))
                    found << n;
            shown << found;
            names << f->formName();
            p->cmdClose->click();
        });
    }
    ~Previews() { Forms::setModalHook({}); }
};

QStringList gridRow(const bind::FlexGrid& g, int r)
{
    QStringList out;
    for (int c = 0; c < g.cols(); ++c)
        out << g.textMatrix(r, c);
    return out;
}

} // namespace

class TestReportPrompts : public QObject {
    Q_OBJECT
private slots:
    // The report prompt's date searches are read at 7 points at least, on two
    // lines inside their buttons.
    void findButtonsWrapRatherThanShrinkPastReading()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto& prompt = Forms::get<receivables::Form2>();
        for (QPushButton* b : {prompt.Command1, prompt.Command7}) {
            QVERIFY2(b->font().pointSizeF() >= 7, qPrintable(b->text()));
            const QStringList lines = b->text().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 2);
            for (const QString& line : lines)
                QVERIFY(b->fontMetrics().horizontalAdvance(line) <= b->width() - 4);
            QVERIFY(lines.size() * b->fontMetrics().lineSpacing() <= b->height() - 4);
        }
        QCOMPARE(prompt.Command1->geometry(), QRect(tw(240), tw(2640), tw(735), tw(495)));
        QCOMPARE(prompt.Command7->geometry(), QRect(tw(240), tw(3240), tw(735), tw(495)));
        QCOMPARE(prompt.Command1->text().simplified(), QStringLiteral("Find Shipped"));
        QCOMPARE(prompt.Command7->text().simplified(), QStringLiteral("Find Ordered"));
        Forms::unload(QStringLiteral("Form2"));
    }

    // "Find Shipped" and "Find Ordered" take in both end days whole (orders
    // stored with a time of day too) and run the orders report. Both boxes
    // empty asks for dates; one box empty or not a date ends the search
    // without a word, no report, and the focus stays where it was.
    void form2Ranges_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QList<QStringList>>("reports");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("ordered") << "Command7" << "3/1/2004" << "3/31/2004"
                                 << QList<QStringList>{{"ShipBravo", "ShipCharlie"}} << QStringList{};
        QTest::newRow("shipped") << "Command1" << "3/1/04" << "3/31/04" << QList<QStringList>{{"ShipAlpha", "ShipBravo"}}
                                 << QStringList{};
        QTest::newRow("backwards") << "Command7" << "3/31/2004" << "3/1/2004" << QList<QStringList>{{}} << QStringList{};
        QTest::newRow("both empty") << "Command1" << "" << "" << QList<QStringList>{}
                                    << QStringList{" You must enter a range of dates."};
        QTest::newRow("no such day") << "Command7" << "2/30/2004" << "3/31/2004" << QList<QStringList>{} << QStringList{};
        QTest::newRow("words") << "Command1" << "3/1/2004" << "soon" << QList<QStringList>{} << QStringList{};
        QTest::newRow("last empty") << "Command1" << "3/1/2004" << "" << QList<QStringList>{} << QStringList{};
        QTest::newRow("first empty") << "Command7" << "" << "3/31/2004" << QList<QStringList>{} << QStringList{};
    }
    void form2Ranges()
    {
        QFETCH(QString, button);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QList<QStringList>, reports);
        QFETCH(QStringList, messages);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        Previews previews;
        Form2& w = Forms::show<Form2>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Find By dates ordered and dates shipped"));
        w.Txtfields48->setText(first);
        w.Txtfields49->setText(last);
        w.Txtfields49->setFocus();
        w.findChild<QPushButton*>(button)->click();
        QCOMPARE(previews.shown, reports);
        QCOMPARE(previews.names, QStringList(reports.size(), QStringLiteral("DataReport1")));
        QCOMPARE(env.ui.messages(), messages);
        QCOMPARE(w.focusWidget(), w.Txtfields49);
        QCOMPARE(w.Txtfields48->text(), first);
    }

    // A clicked day runs the orders report over that day's orders, through the
    // connection the last range search opened; Clear empties both boxes, so the
    // next Find asks for dates again.
    void form2CalendarAndClear()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        Previews previews;
        Form2& w = Forms::show<Form2>();
        QVERIFY(!w.MSHFlexGrid1->isVisible());
        emit w.MonthView2->clicked(QDate(2004, 3, 31));
        QVERIFY(w.MSHFlexGrid1->isVisible());
        w.Txtfields48->setText("4/1/2004");
        w.Txtfields49->setText("4/30/2004");
        w.Command7->click();
        const data::Connection* rangeConnection = w.prompt.connection();
        emit w.MonthView2->clicked(QDate(2004, 3, 2));
        QCOMPARE(w.prompt.rows()->connection(), rangeConnection);
        QCOMPARE(previews.shown, (QList<QStringList>{{"ShipCharlie"}, {"ShipDelta"}, {}}));
        w.Command8->click();
        QVERIFY(w.Txtfields48->text().isEmpty() && w.Txtfields49->text().isEmpty());
        w.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{" You must enter a range of dates."});
        QCOMPARE(previews.shown.size(), 3);
    }

    // The invoice prompt: a range fills the small grid, lays it out and runs the
    // invoice report; a clicked day fills and sizes the grid and runs it too;
    // its empty-range text has no full stop.
    void invoiceReport()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        Previews previews;
        frminvoicereport& w = Forms::show<frminvoicereport>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Invoice / Report  Customers"));
        QVERIFY(w.MSHFlexGrid1->isVisible());
        w.Command7->click();
        QCOMPARE(env.ui.messages(), QStringList{" You must enter a range of dates"});
        QVERIFY(previews.shown.isEmpty());
        // One box empty, or one that is not a date: no word and no report.
        for (const auto& [first, last] : {std::pair{"3/1/04", ""}, std::pair{"3/1/04", "3/32/04"}}) {
            w.Txtfields48->setText(first);
            w.Txtfields49->setText(last);
            w.Command7->click();
        }
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY(previews.shown.isEmpty());

        w.Txtfields48->setText("3/1/04");
        w.Txtfields49->setText("3/31/04");
        w.Command7->click();
        QCOMPARE(previews.shown, (QList<QStringList>{{"ShipBravo", "ShipCharlie"}}));
        QCOMPARE(previews.names, QStringList{"DataReport4"});
        bind::FlexGrid& g = *w.MSHFlexGrid1;
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("OrderID"));
        QCOMPARE(g.colWidth(0), 1065);
        QCOMPARE(g.colWidth(19), 1350);
        QVERIFY(g.cellFontBoldAt(0, 5) && !g.cellFontBoldAt(1, 5));
        QCOMPARE(g.cellBackColorAt(1, 0), QColor(192, 192, 192));
        QVERIFY(g.cellBackColorAt(1, 1) != QColor(192, 192, 192));

        emit w.MonthView2->clicked(QDate(2004, 4, 1));
        QCOMPARE(previews.shown.last(), QStringList{"ShipDelta"});
        QCOMPARE(g.rows(), 2);
        const int ship = gridRow(g, 0).indexOf("ShipName");
        QCOMPARE(g.textMatrix(1, ship), QStringLiteral("ShipDelta"));
        const QFontMetrics fm(w.font());
        QCOMPARE(g.colWidth(ship), toTwips(std::max(fm.horizontalAdvance("ShipDelta"), fm.horizontalAdvance("ShipName"))) + 500);
        QCOMPARE(w.prompt.rows()->connection(), w.prompt.connection());
        QCOMPARE(env.ui.messages().size(), 1);
    }

    // The terms finder lists every order of the range with its terms as Yes or
    // No (no filter on terms), Terms second; Refresh lists every order with
    // Terms fourth. A range that cannot be read keeps the grid; a Refresh that
    // cannot reach the database says so and the window stays.
    void termsFinder()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        Form8& w = Forms::show<Form8>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Find Customer with Terms by OrderDates"));
        const bind::RecordsetModel& m = *w.DataGrid1->recordsetModel();
        auto column = [&](int c) {
            QStringList out;
            for (int r = 0; r < m.rowCount(); ++r)
                out << m.cellText(r, c);
            return out;
        };
        w.txtfields0->setText("2/29/2004");
        w.txtfields1->setText("3/31/2004");
        w.Command1->click();
        QCOMPARE(m.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("30Days"));
        QCOMPARE(column(3), (QStringList{"ShipAlpha", "ShipBravo", "ShipCharlie"}));
        QCOMPARE(column(1), (QStringList{"Yes", "No", "Yes"}));
        QCOMPARE(column(4), (QStringList{"3/30/2004", "", ""}));
        // The grid sizes no column to its texts: a ship name far longer than
        // its column leaves every width as it was.
        auto widths = [&] {
            QList<int> out;
            for (int c = 0; c < m.columnCount(); ++c)
                out << w.DataGrid1->columnWidth(c);
            return out;
        };
        const QList<int> before = widths();
        db.exec("UPDATE Orders SET ShipName = ? WHERE ShipName = ?", {QString(60, 'W'), "ShipAlpha"});
        w.Command1->click();
        QCOMPARE(column(3).first(), QString(60, 'W'));
        QCOMPARE(widths(), before);
        QVERIFY(w.DataGrid1->columnWidth(3) < w.DataGrid1->fontMetrics().horizontalAdvance(QString(60, 'W')));
        db.exec("UPDATE Orders SET ShipName = ? WHERE ShipName = ?", {"ShipAlpha", QString(60, 'W')});

        // A box that is not a date, or one box empty: no query runs, nothing is
        // said, and the grid keeps what it shows.
        w.txtfields1->setText("3/32/2004");
        w.Command1->click();
        w.txtfields0->clear();
        w.txtfields1->setText("3/31/2004");
        w.Command1->click();
        QVERIFY(env.ui.calls.isEmpty());
        QCOMPARE(column(3).size(), 3);
        w.Command3->click();
        QVERIFY(w.txtfields0->text().isEmpty() && w.txtfields1->text().isEmpty());
        w.Command1->click();
        QCOMPARE(env.ui.messages(), QStringList{" You must enter a range of dates"});

        w.Command4->click();
        QCOMPARE(m.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Terms"));
        QCOMPARE(m.rowCount(), 5 + 4);
        QVERIFY(column(2).contains("ShipDelta"));
        const int yes = column(3).count("Yes"), no = column(3).count("No");
        QCOMPARE(yes + no, 9);

        db.connection().close();
        w.prompt.release();
        QVERIFY(QFile::rename(db.path(), db.path() + ".away"));
        w.Command4->click();
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY(Forms::isLoaded<Form8>());
        QVERIFY(QFile::rename(db.path() + ".away", db.path()));
        w.Command2->click();
        test::settle();
        QVERIFY(!Forms::isLoaded<Form8>());
    }

    // The day view: a clicked day lists its shipped orders (one stored with a
    // time of day too) in fourteen columns, sized to their texts; the web page
    // has the lines it has always had, escapes every cell, is UTF-8 behind its
    // byte-order mark and opens through the shell; a day without shipments
    // leaves the header row.
    // The view's text points at a red circle: today's date is circled in red,
    // and no other date is.
    void shippedViewCirclesTodayInRed()
    {
        test::TestEnv env;
        test::TestDb db(env);
        Form6& w = Forms::show<Form6>();
        QVERIFY(w.Label4->text().contains(QStringLiteral("red Circle")));
        QCalendarWidget& calendar = *w.MonthView2;
        auto redPixels = [&calendar] {
            const QImage shot = calendar.grab().toImage();
            int red = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                }
            return red;
        };
        calendar.setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
        QVERIFY(redPixels() > 20);
        const QDate farAway = QDate::currentDate().addYears(-3);
        calendar.setCurrentPage(farAway.year(), farAway.month());
        QCOMPARE(redPixels(), 0);
    }

    void shippedDayAndWebPage()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const QStringList cols{"CustomerID", "OrderDate", "ShippedDate", "ShipName", "Freight"};
        db.insert("Orders", cols, {"ALDER", "3/1/2004", "3/5/2004", "<b>Tom & \"Jerry\"</b>", "$1,234.50"});
        db.insert("Orders", cols, {"ALDER", "3/2/2004", "3/5/2004", "Zoë's Café", QVariant()});
        db.exec("UPDATE Orders SET ShippedDate = ? WHERE ShipName = ?", {"2004-03-05 15:15:00", "Zoë's Café"});
        db.insert("Orders", cols, {"ALDER", "3/2/2004", "3/6/2004", "Other day", "$1.00"});
        Form6& w = Forms::show<Form6>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Quick view of shipped products by dates."));
        QVERIFY(w.Label2->text().startsWith("Today's date...."));
        bind::FlexGrid& g = *w.MSHFlexGrid1;

        // Before any day: the designed empty grid.
        QVERIFY(w.showHtml());
        QFile before(QDir(env.folder()).filePath("temp.htm"));
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QString empty = QString::fromUtf8(before.readAll());
        before.close();
        QCOMPARE(empty.count("  <TH></TH>\r\n"), 10);
        QCOMPARE(empty.count("  <TD></TD>\r\n"), 10);

        emit w.MonthView2->clicked(QDate(2004, 3, 5));
        QCOMPARE(g.rows(), 3);
        QCOMPARE(gridRow(g, 0), (QStringList{"OrderDate", "OrderID", "CustomerID", "EmployeeID", "ShipName", "ShippedDate",
                                             "ShipCity", "ShipAddress", "ShipCountry", "ShipRegion", "ShipPostalCode",
                                             "RequiredDate", "ShipVia", "Freight"}));
        QCOMPARE(g.textMatrix(1, 4), QStringLiteral("<b>Tom & \"Jerry\"</b>"));
        QCOMPARE(g.textMatrix(1, 13), QStringLiteral("1234.5"));
        QCOMPARE(g.textMatrix(2, 5), QStringLiteral("3/5/2004 3:15:00 PM"));
        QCOMPARE(g.colWidth(3), toTwips(QFontMetrics(w.font()).horizontalAdvance("EmployeeID")) + 500);

        env.ui.clear();
        QVERIFY(w.showHtml());
        const QString path = QDir(env.folder()).filePath("temp.htm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<HTML><HEAD></HEAD><BODY>\r\n"));
        const QString page = QString::fromUtf8(bytes.mid(3));
        QVERIFY(page.startsWith("<HTML><HEAD></HEAD><BODY>\r\n<TABLE BORDER=1 BGCOLOR=#COCOCO CELLPADDING=5>\r\n<TR>\r\n  <TH>OrderDate</TH>\r\n"));
        QVERIFY(page.contains("  <TD>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</TD>\r\n"));
        QVERIFY(page.contains("  <TD>Zoë&#39;s Café</TD>\r\n"));
        QVERIFY(page.endsWith("</TR>\r\n</BODY></HTML>\r\n"));
        QVERIFY(!page.contains("</TABLE>"));
        QCOMPARE(page.count("<TR>\r\n"), 3);
        QCOMPARE(page.count("  <TD>"), 2 * 14);
        QCOMPARE(env.ui.callsOf("url").size(), 1);
        QCOMPARE(env.ui.callsOf("url").first().text, QUrl::fromLocalFile(path).toString());
        file.close();

        emit w.MonthView2->clicked(QDate(2004, 3, 7));
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.cols(), 14);

        // A page that cannot be written says so and opens nothing.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(env.folder()).mkdir("temp.htm"));
        env.ui.clear();
        QVERIFY(!w.showHtml());
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY(env.ui.messages().first().startsWith("The web page "));
        QVERIFY(env.ui.callsOf("url").isEmpty());
    }

    // The page goes only where the page itself was: a link by its name (to the
    // working database or to any other file) is refused with a message and
    // both files stay as they were; a second name of the database is replaced
    // by the page, the database itself untouched.
    void webPageNeverWritesThroughALink_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("link to the database") << "Varnholt2.mdb" << true;
        QTest::newRow("link to another file") << "notes.txt" << true;
        QTest::newRow("second name of the database") << "Varnholt2.mdb" << false;
    }
    void webPageNeverWritesThroughALink()
    {
        QFETCH(QString, target);
        QFETCH(bool, symbolic);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        QFile notes(env.file("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("the owner's own notes\n");
        notes.close();
        auto contents = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray databaseBefore = contents(db.path());
        const QByteArray notesBefore = contents(env.file("notes.txt"));
        QVERIFY(databaseBefore.startsWith("SQLite format 3"));
        const QString page = env.file("temp.htm");
        if (symbolic)
            QVERIFY(QFile::link(target, page));
        else
            QVERIFY(::link(QFile::encodeName(env.file(target)).constData(), QFile::encodeName(page).constData()) == 0);

        Form6& w = Forms::show<Form6>();
        emit w.MonthView2->clicked(QDate(2004, 3, 5));
        env.ui.clear();
        QCOMPARE(w.showHtml(), !symbolic);
        QCOMPARE(contents(db.path()), databaseBefore);
        QCOMPARE(contents(env.file("notes.txt")), notesBefore);
        if (symbolic) {
            QCOMPARE(QFileInfo(page).symLinkTarget(), env.file(target));
            QCOMPARE(env.ui.messages().size(), 1);
            QVERIFY2(env.ui.messages().first().startsWith("The web page ") &&
                         env.ui.messages().first().contains("link"),
                     qPrintable(env.ui.messages().first()));
            QVERIFY(env.ui.callsOf("url").isEmpty());
        } else {
            QVERIFY(contents(page).startsWith("\xEF\xBB\xBF<HTML>"));
            QCOMPARE(env.ui.callsOf("url").size(), 1);
        }
        // The database still opens and answers.
        QVERIFY(db.count("Orders") > 0);
        // No half-written page is left behind.
        QCOMPARE(QDir(env.folder()).entryList({"temp.htm.*"}, QDir::Files | QDir::Hidden).size(), 0);
    }
};

QTEST_MAIN(TestReportPrompts)
#include "tst_reportprompts.moc"
