#include "common/bind/FlexGrid.h"
#include "common/data/DayRange.h"
#include "common/data/Recordset.h"
#include "common/forms/Form.h"
#include "common/patterns/DateRangeReport.h"
#include "common/patterns/FillFlexGrid.h"
#include "common/patterns/MarkSundaysBold.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace vh;
using namespace vh::patterns;

namespace {

const QString kByOrderDate = QStringLiteral("SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY OrderID");

// Orders around March 2004, some stored with a time of day; the ship name tells them apart.
void addOrders(test::TestDb& db)
{
    const QStringList cols{"CustomerID", "OrderDate", "ShipName", "Freight"};
    db.insert("Orders", cols, {"ALDER", "2/29/2004 11:59 PM", "feb29", "$1.00"});
    db.insert("Orders", cols, {"ALDER", "3/1/2004", "mar1", "$2.50"});
    db.insert("Orders", cols, {"ALDER", "3/15/2004 9:00 AM", "mar15", QVariant()});
    db.insert("Orders", cols, {"ALDER", "3/31/2004", "mar31", "$1,234.50"});
    db.insert("Orders", cols, {"ALDER", "3/31/2004 4:30 PM", "mar31late", "$3.00"});
    db.insert("Orders", cols, {"ALDER", "4/1/2004", "apr1", "$4.00"});
    // Typed dates keep no time; these were stored with one by other means.
    const QString timed = QStringLiteral("UPDATE Orders SET OrderDate = ? WHERE ShipName = ?");
    db.exec(timed, {"2004-02-29 23:59:00", "feb29"});
    db.exec(timed, {"2004-03-15 09:00:00", "mar15"});
    db.exec(timed, {"2004-03-31 16:30:00", "mar31late"});
}

QStringList shipNames(data::Recordset& rs)
{
    QStringList out;
    for (bool ok = rs.moveFirst(); ok && !rs.eof(); ok = rs.moveNext())
        out << rs.value("ShipName").toString();
    return out;
}

struct Boxes {
    QLineEdit first, last;
    DateRangeBoxes range{{&first, "first date"}, {&last, "last date"}, " You must enter a range of dates."};
};

} // namespace

class TestDateReports : public QObject {
    Q_OBJECT
private slots:
    // A range takes in both end days whole, times of day included; typed two-digit
    // years follow the program's rule; a range backwards finds nothing.
    void rangeTakesBothEndDays_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("found");
        const QStringList march{"mar1", "mar15", "mar31", "mar31late"};
        QTest::newRow("four-digit years") << "3/1/2004" << "3/31/2004" << march;
        QTest::newRow("two-digit years") << "3/1/04" << " 3/31/04 " << march;
        QTest::newRow("one day") << "3/31/2004" << "3/31/2004" << QStringList{"mar31", "mar31late"};
        QTest::newRow("backwards") << "3/31/2004" << "3/1/2004" << QStringList{};
    }
    void rangeTakesBothEndDays()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, found);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        Boxes b;
        b.first.setText(first);
        b.last.setText(last);
        ReportPrompt prompt;
        QStringList shown;
        QVERIFY(DateRangeReport(prompt, b.range, kByOrderDate, [&](data::Recordset& rs) { shown = shipNames(rs); }));
        QCOMPARE(shown, found);
        QVERIFY(env.ui.calls.isEmpty());
    }

    // Boxes that are not a range: the window's own text when both are empty,
    // otherwise a message naming the box, or nothing said for a window whose
    // search ends silently; nothing is queried or shown, the earlier search's
    // rows stay as they were, and the search's new connection becomes the
    // current one.
    void refusedRanges_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("messages");
        for (bool silent : {false, true}) {
            auto row = [silent](const char* name) {
                return &QTest::addRow("%s%s", name, silent ? ", silent" : "");
            };
            auto named = [silent](const char* text) { return silent ? QStringList{} : QStringList{text}; };
            *row("both empty") << "" << "" << silent << QStringList{" You must enter a range of dates."};
            *row("no such day") << "2/30/2004" << "3/31/2004" << silent
                                << named("The first date \"2/30/2004\" is not a date. Type it as month/day/year, for example 3/31/2004.");
            *row("words") << "3/1/2004" << "soon" << silent
                          << named("The last date \"soon\" is not a date. Type it as month/day/year, for example 3/31/2004.");
            *row("last empty") << "3/1/2004" << "" << silent
                               << named("The last date is empty. Type a date as month/day/year, for example 3/31/2004.");
            *row("first empty") << "" << "3/1/2004" << silent
                                << named("The first date is empty. Type a date as month/day/year, for example 3/31/2004.");
            *row("first blank") << "  " << "3/1/2004" << silent
                                << named("The first date is empty. Type a date as month/day/year, for example 3/31/2004.");
        }
    }
    void refusedRanges()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, silent);
        QFETCH(QStringList, messages);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        ReportPrompt prompt;
        QVERIFY(prompt.openConnection());
        QVERIFY(prompt.query(kByOrderDate, data::dayRange(QDate(2004, 3, 1), QDate(2004, 3, 1))));
        const data::Connection* before = prompt.connection();
        data::Recordset* earlier = prompt.rows();
        Boxes b;
        b.first.setText(first);
        b.last.setText(last);
        if (silent)
            b.range.unreadBox = UnreadBox::Silent;
        bool shown = false;
        QVERIFY(!DateRangeReport(prompt, b.range, kByOrderDate, [&](data::Recordset&) { shown = true; }));
        QVERIFY(!shown);
        QCOMPARE(env.ui.messages(), messages);
        QCOMPARE(prompt.rows(), earlier);
        QCOMPARE(prompt.rows()->recordCount(), 1);
        QCOMPARE(prompt.rows()->connection(), before);
        QVERIFY(prompt.connection() && prompt.connection() != before);
    }

    // A window's own texts for one box empty and for a box that is not a date
    // stand in for the common ones, with the box's name and what it holds.
    void aWindowsOwnTexts_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("first empty") << "" << "3/1/2004" << "Enter the first date:Example 4/5/02";
        QTest::newRow("not a date") << "3/1/2004" << " 3/1/2004' OR 1=1 -- "
                                    << "\"3/1/2004' OR 1=1 --\" in the last date is not a date.";
    }
    void aWindowsOwnTexts()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        test::TestEnv env;
        Boxes b;
        b.range.emptyBoxMessage = QStringLiteral("Enter the %1:Example 4/5/02");
        b.range.notADateMessage = QStringLiteral("\"%2\" in the %1 is not a date.");
        b.first.setText(first);
        b.last.setText(last);
        QVERIFY(!readDateRange(b.range));
        QCOMPARE(env.ui.messages(), QStringList{message});
    }

    // A clicked day runs through the current connection (the one the last range
    // search opened) and finds the day's orders, those stored with a time too.
    void calendarDayOnTheCurrentConnection()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        Boxes b;
        b.first.setText("4/1/2004");
        b.last.setText("4/1/2004");
        ReportPrompt prompt;
        QVERIFY(DateRangeReport(prompt, b.range, kByOrderDate, [](data::Recordset&) {}));
        const data::Connection* current = prompt.connection();
        QStringList shown;
        QVERIFY(CalendarDayReport(prompt, QDate(2004, 3, 31), kByOrderDate,
                                  [&](data::Recordset& rs) { shown = shipNames(rs); }));
        QCOMPARE(shown, (QStringList{"mar31", "mar31late"}));
        QCOMPARE(prompt.connection(), current);
        QCOMPARE(prompt.rows()->connection(), current);
        QVERIFY(CalendarDayReport(prompt, QDate(2004, 3, 2), kByOrderDate,
                                  [&](data::Recordset& rs) { shown = shipNames(rs); }));
        QVERIFY(shown.isEmpty());
        QCOMPARE(data::SQLDate(QDate(2004, 3, 5)), QStringLiteral("2004-03-05"));
        QVERIFY(env.ui.calls.isEmpty());
    }

    // A query the database refuses, or a database that is gone, is shown with its
    // description and shows no rows.
    void failuresAreShown()
    {
        test::TestEnv env;
        Boxes b;
        b.first.setText("3/1/2004");
        b.last.setText("3/31/2004");
        ReportPrompt prompt;
        bool shown = false;
        QVERIFY(!DateRangeReport(prompt, b.range, kByOrderDate, [&](data::Recordset&) { shown = true; }));
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY(!prompt.connection());
        test::TestDb db(env, test::TestDb::ExampleData);
        QVERIFY(!CalendarDayReport(prompt, QDate(2004, 3, 1), "SELECT * FROM NoSuchTable WHERE d >= ? AND d < ?",
                                   [&](data::Recordset&) { shown = true; }));
        QVERIFY(!shown);
        QCOMPARE(env.ui.messages().size(), 2);
        QVERIFY2(env.ui.messages().last().contains("NoSuchTable"), qPrintable(env.ui.messages().last()));
    }

    // Every shown Sunday is bold, those of the neighbouring months too, in the
    // first column; no other day is bold or has a colour of its own; a click on a
    // day gives that date.
    void sundaysBold()
    {
        QCalendarWidget cal;
        QDate clicked;
        setUpMonthCalendar(cal, [&](const QDate& d) { clicked = d; });
        auto* view = cal.findChild<QTableView*>();
        QVERIFY(view);
        const QAbstractItemModel* m = view->model();
        const QColor text = cal.palette().color(QPalette::Text);
        for (const QDate month : {QDate(2004, 3, 1), QDate(2026, 2, 1), QDate(2026, 11, 1)}) {
            cal.setCurrentPage(month.year(), month.month());
            QVERIFY(cal.locale().dayName(7, QLocale::ShortFormat).startsWith(m->data(m->index(0, 0), Qt::DisplayRole).toString()));
            for (int r = 1; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QModelIndex i = m->index(r, c);
                    const QString where = QStringLiteral("%1 row %2 col %3").arg(month.toString()).arg(r).arg(c);
                    QVERIFY2(qvariant_cast<QFont>(m->data(i, Qt::FontRole)).bold() == (c == 0), qPrintable(where));
                    const QVariant fg = m->data(i, Qt::ForegroundRole);
                    const QVariant bg = m->data(i, Qt::BackgroundRole);
                    QVERIFY2(!fg.isValid() || qvariant_cast<QBrush>(fg).color() == text ||
                                 qvariant_cast<QBrush>(fg).color() == cal.palette().color(QPalette::Disabled, QPalette::Text),
                             qPrintable(where));
                    QVERIFY2(bg == m->data(m->index(1, 1), Qt::BackgroundRole), qPrintable(where));
                }
        }
        cal.setCurrentPage(2004, 3);
        emit cal.clicked(QDate(2004, 3, 14));
        QCOMPARE(clicked, QDate(2004, 3, 14));
    }

    // A calendar placed in a box narrower than its seven day columns need (the
    // prompts' small calendars) fits them into the box; a roomy one keeps its type.
    void calendarFitsItsBox()
    {
        QCalendarWidget roomy;
        roomy.resize(400, 300);
        const qreal usual = roomy.font().pointSizeF();
        setUpMonthCalendar(roomy, [](const QDate&) {});
        QCOMPARE(roomy.font().pointSizeF(), usual);

        QCalendarWidget narrow;
        narrow.resize(176, 154);
        QVERIFY(narrow.minimumSizeHint().width() > narrow.width()); // would cut off Saturday
        setUpMonthCalendar(narrow, [](const QDate&) {});
        QVERIFY(narrow.minimumSizeHint().width() <= narrow.width());
        QVERIFY(narrow.font().pointSizeF() < usual);
    }

    // The flex grid from a result: names on top, one row per record, a missing
    // value empty, dates short, money as plain figures; no rows leaves the names
    // only; the result ends past its last record.
    void fillFlexGrid()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        addOrders(db);
        data::Recordset rs;
        QVERIFY(rs.open(db.connection(), "SELECT ShipName, OrderDate, Freight, ShipRegion FROM Orders WHERE OrderDate >= ? ORDER BY OrderDate",
                        {"2004-03-15"}));
        bind::FlexGrid grid;
        grid.setColWidth(0, 777);
        FillFlexGridFromRecordset(grid, rs);
        QVERIFY(rs.eof());
        QCOMPARE(grid.rows(), 1 + 4 + 5); // the example orders of 2026 come after
        QCOMPARE(grid.cols(), 4);
        QCOMPARE(grid.colWidth(0), 777);
        auto row = [&](int r) {
            QStringList out;
            for (int c = 0; c < grid.cols(); ++c)
                out << grid.textMatrix(r, c);
            return out;
        };
        QCOMPARE(row(0), (QStringList{"ShipName", "OrderDate", "Freight", "ShipRegion"}));
        QCOMPARE(row(1), (QStringList{"mar15", "3/15/2004 9:00:00 AM", "", ""}));
        QCOMPARE(row(2), (QStringList{"mar31", "3/31/2004", "1234.5", ""}));

        data::Recordset none;
        QVERIFY(none.open(db.connection(), "SELECT OrderID, ShipName FROM Orders WHERE OrderID < 0"));
        FillFlexGridFromRecordset(grid, none);
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(row(0), (QStringList{"OrderID", "ShipName"}));
    }

    // Each column becomes its widest text plus 500 twips, header included; an
    // empty column 500.
    void autosize()
    {
        QWidget window;
        bind::FlexGrid grid(&window);
        grid.setContent({"Name", "WWWWWWWWWW", ""}, {{"a much longer text", "x"}, {"i", "ii"}, {"", ""}});
        AutosizeGridColumns(grid, window);
        const QFontMetrics fm(window.font());
        QCOMPARE(grid.colWidth(0), toTwips(fm.horizontalAdvance("a much longer text")) + 500);
        QCOMPARE(grid.colWidth(1), toTwips(fm.horizontalAdvance("WWWWWWWWWW")) + 500);
        QCOMPARE(grid.colWidth(2), 500);
    }
};

QTEST_MAIN(TestDateReports)
#include "tst_datereports.moc"
