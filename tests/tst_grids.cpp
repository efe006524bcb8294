/*
 * Exercises grids at three levels: the flex grid widget alone, the browse windows built on it, and
 * the data-bound grids whose cells are typed into. The widget tests fill a grid from lists of
 * columns, set its current cell and selection, act, and read the cells back by shown position. The
 * window tests create the environment first, then a database on it, add or choose the rows, and
 * show the window last, since it reads its rows while loading. They then click, drag or type and
 * compare the grid, the messages recorded by the environment and the stored values.
 */
#include "app/Frmdatabases.h"
#include "common/bind/DataGrid.h"
#include "common/bind/FlexGrid.h"
#include "common/data/BusyTimeout.h"
#include "common/data/Connection.h"
#include "common/forms/Form.h"
#include "common/patterns/DatabaseGridForm.h"
#include "common/patterns/RecordForm.h"
#include "common/text/Formats.h"
#include "customers/CustomersGrid.h"
#include "customers/SuppliersDatabase.h"
#include "support/Ink.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace vh;
using bind::FlexGrid;

namespace {
// A grid with a header row and the given columns.
void fill(FlexGrid& g, const QStringList& header, const std::vector<QStringList>& columns)
{
    // The grid takes its cells column by column, so an inner list is one column from top to bottom
    // without its heading. The copies are handed over by move.
    std::vector<std::vector<QString>> cols;
    for (const QStringList& c : columns)
        cols.emplace_back(c.begin(), c.end());
    g.setContent(header, std::move(cols));
}

// Reads the column by its shown position, so after a sort or a column move it gives the present
// order. Starting at fixedRows() leaves the heading out; a grid with the header row alone gives an
// empty list.
QStringList column(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        out << g.textMatrix(r, col);
    return out;
}

// The headings from left to right as now shown, which is how the tests see where a moved column
// ended up.
QStringList header(const FlexGrid& g)
{
    QStringList out;
    for (int c = 0; c < g.cols(); ++c)
        out << g.textMatrix(0, c);
    return out;
}

// Four customers whose keys and titles sort differently, in mixed case.
void addCustomers(test::TestDb& db)
{
    // Inserted out of order on purpose. By key without regard to case they run ALPHA, bravo,
    // Charl, delta; by title Buyer, manager, Owner, sales rep, which is delta, Charl, ALPHA,
    // bravo. A sort by character code would put Charl before bravo and Owner before manager.
    const QStringList cols{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "City"};
    db.insert("Customers", cols, {"bravo", "B Co", "Bob", "sales rep", "Salem"});
    db.insert("Customers", cols, {"ALPHA", "A Co", "Al", "Owner", "Bend"});
    db.insert("Customers", cols, {"Charl", "C Co", "Cy", "manager", "Astoria"});
    db.insert("Customers", cols, {"delta", "D Co", "Di", "Buyer", "Eugene"});
}

// Data rows 0, 2, 4, ... light grey, the others white; the header bold and never shaded.
void verifyStripes(const FlexGrid& g)
{
    // A failed check in this helper returns from the helper alone: the calling test is marked as
    // failed but goes on with its next step.
    const QColor grey(0xC0, 0xC0, 0xC0);
    for (int c = 0; c < g.cols(); ++c) {
        QVERIFY2(g.cellFontBoldAt(0, c), qPrintable(QString::number(c)));
        QVERIFY(g.cellBackColorAt(0, c) != grey);
        for (int r = 1; r < g.rows(); ++r) {
            // The expected shade is picked from the column number c: columns 0, 2, 4 grey and 1,
            // 3, 5 white, for each data row. It belongs to the position, so it has to be right
            // again after a column has moved.
            QVERIFY2(g.cellBackColorAt(r, c) == (c % 2 == 0 ? grey : QColor(Qt::white)),
                     qPrintable(QStringLiteral("row %1 col %2").arg(r).arg(c)));
            QVERIFY(!g.cellFontBoldAt(r, c));
        }
    }
}

// Real mouse events on the grid's cell area, in pixels.
void mouse(FlexGrid& g, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // button is the one that changed and buttons are those held after the event: a move has no
    // changing button, and a release no longer lists the released one. sendEvent delivers at once,
    // so the grid has handled the event when this returns.
    QMouseEvent e(type, QPointF(pos), g.viewport()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(g.viewport(), &e);
}

// Drags the header of column from onto the header of column to with the left button.
void dragHeader(FlexGrid& g, int from, int to)
{
    // Both points are taken before the press, while the columns still stand where the caller
    // counted them.
    const QPoint start = g.cellRect(0, from).center();
    const QPoint end = g.cellRect(0, to).center();
    mouse(g, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A short first move starts the drag while the pointer is still near the start: 4 pixels are
    // 60 twips, above the 50 that dragThreshold finds necessary. The sign points towards the
    // target; with from equal to to it goes left.
    mouse(g, QEvent::MouseMove, start + QPoint(from < to ? 4 : -4, 0), Qt::NoButton, Qt::LeftButton);
    mouse(g, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    mouse(g, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

// Header position of a column in twips (inside the header row).
// The receivables grid window (a window of its own) made active, with the
// cell of the column in its first row opened by typing key.
struct TypedCell {
    patterns::RecordForm* window = nullptr;
    bind::DataGrid* grid = nullptr;
    // The column's number in the model, which can differ from its place on the screen; -1 until
    // the grid has been found.
    int column = -1;
    // Becomes null by itself when Qt deletes the editor, which is how the tests see that the cell
    // was closed.
    QPointer<QLineEdit> editor; // none when the window, its grid or the cell did not open
};
// Gives back what was reached so far when a step fails, so a caller has to check editor before
// using the other members. On success the editor holds key and has the focus, and the caller types
// the rest into it.
TypedCell startTypingInReceivables(const QString& column, char key)
{
    TypedCell t;
    t.window = qobject_cast<patterns::RecordForm*>(Forms::show(QStringLiteral("ReceivablesDatabase")));
    if (!t.window)
        return t;
    // The grid can take the keyboard focus only in the active window, and the activation has to be
    // processed before the focus is set.
    QApplication::setActiveWindow(t.window);
    test::settle();
    t.grid = t.window->findChild<bind::DataGrid*>();
    if (!t.grid)
        return t;
    t.column = t.grid->columnIndex(column);
    t.grid->setFocus();
    t.grid->setCurrentIndex(t.grid->model()->index(0, t.column));
    QTest::keyClick(t.grid, key);
    // The open cell is recognised by its line edit having taken the focus. If the key opened
    // nothing, the focus is still on the grid and the cast gives null.
    t.editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return t;
}

// A point inside the heading, in the twips the window's mouse handlers take, at 15 twips to a
// pixel. It lies 10 pixels right of the column's left edge and 2 below the top: a column starting
// at pixel 100 gives x = 1650, y = 30.
QPointF headerTwips(const FlexGrid& g, int col)
{
    const QRect r = g.cellRect(0, col);
    return QPointF(r.left() * 15 + 150, 30);
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row. The class has no data members, so a test builds its own
// grid, environment and windows and hands nothing on to the next.
class TestGrids : public QObject {
    Q_OBJECT
private slots:
    // ---- the flex grid itself ----------------------------------------------

    void genericSort_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("numbers by value") << QStringList{"10", "2", "1", "2.5"} << QStringList{"1", "2", "2.5", "10"};
        QTest::newRow("negative and fractions") << QStringList{"-1.5", "0", "-10"} << QStringList{"-10", "-1.5", "0"};
        // Equal texts keep the order they came in: "A" stood before "a" and "b" before "B", so the
        // pairs come out that way round.
        QTest::newRow("text without regard to case, stable")
            << QStringList{"b", "A", "a", "B", "ab"} << QStringList{"A", "a", "ab", "b", "B"};
        // A cell counts as a number only when the whole of it is one: "12abc" is text, and so is
        // the empty cell, which comes first among the texts.
        QTest::newRow("numbers before text") << QStringList{"x", "3", "", "12abc", "-1"}
                                              << QStringList{"-1", "3", "", "12abc", "x"};
        // Digits inside a text are compared as characters, so "alder supply 10" falls between
        // "Alder Supply 1" and "Alder Supply 2". A text that is the beginning of another comes
        // before it.
        QTest::newRow("same first letters, then the rest")
            << QStringList{"Alder Supply 2", "alder supply 10", "ALDER", "Ald", "Alder Supply 1", "Alders"}
            << QStringList{"Ald", "ALDER", "Alder Supply 1", "alder supply 10", "Alder Supply 2", "Alders"};
        // Case is folded but accents are kept: "ÉCOLE" and "école" tie and keep their order, yet
        // both come after "Olaf", because the accented letter has a higher code than any plain
        // one.
        QTest::newRow("letters beyond ASCII fold too")
            << QStringList{QString::fromUtf8("Ölmühle"), QString::fromUtf8("ölberg"), "Olaf", QString::fromUtf8("ÉCOLE"),
                           QString::fromUtf8("école"), "ecole"}
            << QStringList{"ecole", "Olaf", QString::fromUtf8("ÉCOLE"), QString::fromUtf8("école"),
                           QString::fromUtf8("ölberg"), QString::fromUtf8("Ölmühle")};
        // U+1F600 is stored as the units D83D DE00, and D83D is below FF21, so it sorts before the
        // full-width letter although its code point is higher.
        QTest::newRow("characters past the first plane by their UTF-16 units")
            << QStringList{QString::fromUtf8("a\uFF21"), QString::fromUtf8("a\U0001F600"), "a"}
            << QStringList{"a", QString::fromUtf8("a\U0001F600"), QString::fromUtf8("a\uFF21")};
        QTest::newRow("one row") << QStringList{"z"} << QStringList{"z"};
        QTest::newRow("no rows") << QStringList{} << QStringList{};
    }
    void genericSort()
    {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, sorted);
        FlexGrid g;
        // The second column numbers the rows in their first order. After the sort that number
        // leads back to the original key, which shows whether rows moved whole.
        QStringList other;
        for (int i = 0; i < cells.size(); ++i)
            other << QString::number(i);
        fill(g, {"Key", "Other"}, {cells, other});
        // With no data rows the header is the only row to stand on, and the sort must then leave
        // the grid as it is.
        g.setRow(g.rows() > 1 ? 1 : 0);
        g.setCol(0);
        g.sort(FlexGrid::SortKind::GenericAscending);
        QCOMPARE(column(g, 0), sorted);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("Key"));
        // Whole rows move: the other column still pairs with its key.
        for (int r = 1; r < g.rows(); ++r)
            QCOMPARE(g.textMatrix(r, 0), cells.at(g.textMatrix(r, 1).toInt()));
    }

    // The rows start as (1,z), (1,a), (0,m). Sorting by B gives (1,a), (0,m), (1,z); sorting that
    // by A gives (0,m), (1,a), (1,z). Had B also counted in the second sort the result would look
    // the same, so the first sort is the one that proves A is left out.
    void sortKeysOnTheSelectedColumnsOnly()
    {
        FlexGrid g;
        fill(g, {"A", "B"}, {{"1", "1", "0"}, {"z", "a", "m"}});
        // The current column is the key. With a single row selected the sort still covers the data
        // rows from top to bottom; the second sort selects them outright and covers the same rows.
        g.setRow(1);
        g.setCol(1);
        g.sort(FlexGrid::SortKind::GenericAscending);
        QCOMPARE(column(g, 1), (QStringList{"a", "m", "z"}));
        // Key on column 0 only: the tie keeps its order ("a" before "z").
        g.setCol(0);
        g.setRow(1);
        g.setRowSel(g.rows() - 1);
        g.sort(FlexGrid::SortKind::GenericAscending);
        QCOMPARE(column(g, 0), (QStringList{"0", "1", "1"}));
        QCOMPARE(column(g, 1), (QStringList{"m", "a", "z"}));
    }

    void movingAColumnCarriesCellsWidthAndFormat()
    {
        FlexGrid g;
        fill(g, {"A", "B", "C", "D"}, {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}, {"d1", "d2"}});
        for (int c = 0; c < 4; ++c)
            g.setColWidth(c, 1000 + c * 100);
        // A width of -1 puts the column back to the default, and colWidth then reports that
        // default, not -1.
        g.setColWidth(2, -1);
        QCOMPARE(g.colWidth(2), FlexGrid::kDefaultColWidth);
        // With Repeat a format goes to the whole selection: column D in rows 1 and 2 turns red
        // here, and below its heading alone turns bold.
        g.setFillStyle(FlexGrid::FillStyle::Repeat);
        g.setCol(3);
        g.setRow(1);
        g.setRowSel(2);
        g.setCellBackColor(Qt::red);
        g.setRow(0);
        g.setCol(3);
        g.setCellFontBold(true);

        // D goes to the front and A, B, C shift one place right, each with its own width: 1300 at
        // 0, 1000 at 1, and C's default width at 3. The red cells and the bold heading go along
        // with D.
        g.setColPosition(3, 0);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("D"));
        QCOMPARE(g.textMatrix(2, 0), QStringLiteral("d2"));
        QCOMPARE(g.textMatrix(0, 1), QStringLiteral("A"));
        QCOMPARE(g.textMatrix(0, 3), QStringLiteral("C"));
        QCOMPARE(g.colWidth(0), 1300);
        QCOMPARE(g.colWidth(1), 1000);
        QCOMPARE(g.colWidth(3), FlexGrid::kDefaultColWidth);
        QCOMPARE(g.cellBackColorAt(1, 0), QColor(Qt::red));
        QCOMPARE(g.cellBackColorAt(2, 0), QColor(Qt::red));
        QCOMPARE(g.cellBackColorAt(1, 3), QColor(Qt::white));
        QVERIFY(g.cellFontBoldAt(0, 0));
        QVERIFY(!g.cellFontBoldAt(0, 1));

        // And back to the right: the columns between shift left.
        g.setColPosition(0, 3);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("A"));
        QCOMPARE(g.textMatrix(0, 3), QStringLiteral("D"));
        QCOMPARE(g.colWidth(3), 1300);
    }

    void formatFollowsFillStyle()
    {
        FlexGrid g;
        fill(g, {"A", "B"}, {{"1", "2", "3"}, {"x", "y", "z"}});
        g.setRow(1);
        g.setCol(0);
        g.setRowSel(3);
        // The selection is now rows 1 to 3 of both columns, yet the fill style still in force
        // colours the current cell alone.
        g.setColSel(1);
        // Fill single: only the current cell.
        g.setCellBackColor(Qt::blue);
        QCOMPARE(g.cellBackColorAt(1, 0), QColor(Qt::blue));
        QCOMPARE(g.cellBackColorAt(2, 0), QColor(Qt::white));
        // Fill repeat: the whole selection, and a cell format travels with its row.
        g.setFillStyle(FlexGrid::FillStyle::Repeat);
        // Setting the row also drops the column selection made earlier: with Repeat on, the bold
        // would otherwise reach column 1 as well.
        g.setRow(2);
        g.setRowSel(2);
        g.setCellFontBold(true);
        QVERIFY(g.cellFontBoldAt(2, 0) && !g.cellFontBoldAt(2, 1));
        g.setRow(1);
        g.setCol(0);
        g.setRowSel(3);
        g.setCellBackColor(Qt::green);
        QCOMPARE(g.cellBackColorAt(1, 0), QColor(Qt::green));
        QCOMPARE(g.cellBackColorAt(3, 0), QColor(Qt::green));
        QVERIFY(g.cellBackColorAt(0, 0) != QColor(Qt::green)); // the header is not touched
        // Descending keys: row "2" (bold) moves.
        g.setTextMatrix(1, 0, "9");
        g.setRow(1);
        g.sort(FlexGrid::SortKind::GenericAscending);
        QCOMPARE(column(g, 0), (QStringList{"2", "3", "9"}));
        QVERIFY(g.cellFontBoldAt(1, 0));
        QVERIFY(!g.cellFontBoldAt(3, 0));
    }

    void rowsFromASource()
    {
        FlexGrid g;
        const QStringList keys{"b", "10", "a", "2"};
        int calls = 0;
        // The source numbers its rows from 0 without the header, so its row 0 is the grid's row 1.
        // The count given with it, 4, makes a grid of 5 rows.
        g.setSource({"Key", "Row"}, keys.size(), [&](int row, int col) {
            ++calls;
            return col == 0 ? keys[row] : QString::number(row);
        });
        QCOMPARE(g.rows(), 5);
        QCOMPARE(header(g), (QStringList{"Key", "Row"}));
        QCOMPARE(column(g, 0), keys);
        g.setRow(1);
        g.setCol(0);
        // Numbers come first by value, then texts: 2, 10, a, b. The second column holds the
        // source's row numbers and so shows where each row came from: 3, 1, 2, 0.
        g.sort(FlexGrid::SortKind::GenericAscending);
        QCOMPARE(column(g, 0), (QStringList{"2", "10", "a", "b"}));
        QCOMPARE(column(g, 1), (QStringList{"3", "1", "2", "0"}));
        g.setColPosition(1, 0);
        QCOMPARE(column(g, 0), (QStringList{"3", "1", "2", "0"}));
        // A written cell: the column keeps its other cells.
        g.setTextMatrix(2, 0, "x");
        QCOMPARE(column(g, 0), (QStringList{"3", "x", "2", "0"}));
        QCOMPARE(column(g, 1), (QStringList{"2", "10", "a", "b"}));
        // The count includes the header, so two data rows are left, the first two in the sorted
        // order.
        g.setRows(3);
        QCOMPARE(column(g, 1), (QStringList{"2", "10"}));
        QVERIFY(calls > 0);
    }

    void hitTestsInTwips()
    {
        FlexGrid g;
        g.resize(400, 200);
        fill(g, {"A", "B"}, {{"1", "2"}, {"x", "y"}});
        // At 15 twips to a pixel 1500 twips are 100 pixels, so the two columns fill half of the
        // 400 pixel grid and leave free room to the right for the miss at 3000.
        g.setColWidth(0, 1500); // 100 px
        g.setColWidth(1, 1500);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.rowAt(0), 0);
        // A row covers its top edge but not its bottom one: one pixel (15 twips) above kRowHeight
        // is still row 0, and kRowHeight itself is row 1. Columns work alike, with 1499 in column
        // 0 and 1500 in column 1.
        QCOMPARE(g.rowAt(FlexGrid::kRowHeight - 15), 0);
        QCOMPARE(g.rowAt(FlexGrid::kRowHeight), 1);
        QCOMPARE(g.rowAt(FlexGrid::kRowHeight * 3 + 15), -1); // below the last row
        QCOMPARE(g.colAt(0), 0);
        QCOMPARE(g.colAt(1499), 0);
        QCOMPARE(g.colAt(1500), 1);
        QCOMPARE(g.colAt(3000), -1); // right of the last column
        QCOMPARE(g.colAt(-15), -1);
        // The rectangle is in pixels although the hit tests take twips: one column of 100 and one
        // row of 16 lie before this cell.
        QCOMPARE(g.cellRect(1, 1), QRect(100, 16, 100, 16));
    }

    void redrawOffPaintsNothingUntilOn()
    {
        FlexGrid g;
        g.resize(300, 200);
        fill(g, {"A"}, {{"1", "2"}});
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // Lets the paints caused by showing the grid happen now; one arriving later would be
        // counted against the time when drawing is off.
        QCoreApplication::processEvents();
        const int before = g.paintCount();
        g.setRedraw(false);
        g.setColWidth(0, 2000);
        g.setTextMatrix(1, 0, "x");
        // repaint() asks for an immediate paint, so an unchanged count means that painting was
        // held back, not that it was still waiting.
        g.viewport()->repaint();
        QCOMPARE(g.paintCount(), before);
        g.setRedraw(true);
        // The paint that follows turning the drawing on comes through the event loop, hence the
        // wait.
        QTRY_VERIFY(g.paintCount() > before);
    }

    // A heading too wide for its column widens the column (a width of 0 still
    // hides one); a heading or cell too wide for its room is drawn in a
    // smaller font, whole and inside its cell.
    void textsWiderThanTheirColumnsAreDrawnWhole()
    {
        FlexGrid g;
        g.resize(400, 120);
        fill(g, {"Thursday End", "Hidden", "A"}, {{"10:00:00 PM"}, {"x"}, {"1"}});
        // 705 twips are 47 pixels, too few for the bold heading. The width that was set is still
        // reported as 705; only the drawn rectangle gets wider.
        g.setColWidth(0, 705);
        g.setColWidth(1, 0);
        g.setFillStyle(FlexGrid::FillStyle::Repeat);
        // Selects the heading row over its three columns, so that with Repeat the bold reaches
        // them together; bold text needs more room than plain.
        g.setRow(0);
        g.setCol(0);
        g.setRowSel(0);
        g.setColSel(2);
        g.setCellFontBold(true);
        QCOMPARE(g.colWidth(0), 705);
        QVERIFY(g.cellRect(0, 0).width() > tw(705));
        QCOMPARE(g.cellRect(0, 1).width(), 0);
        QCOMPARE(g.cellRect(0, 2).width(), tw(FlexGrid::kDefaultColWidth));
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QImage shot = g.viewport()->grab().toImage();
        for (int row : {0, 1}) {
            const QRect cell = g.cellRect(row, 0);
            // Inside the cell's lines.
            const test::InkSpan ink = test::inkSpan(shot, cell.adjusted(0, 1, -1, -2));
            // right() is the last pixel of the cell, so a cell covering 0 to 79 must have its ink
            // within 2 to 76. Ink touching the edge would mean that the text was cut off.
            QVERIFY2(ink.first >= cell.left() + 2 && ink.last <= cell.right() - 3,
                     qPrintable(QStringLiteral("row %1: ink %2..%3 in %4..%5").arg(row).arg(ink.first).arg(ink.last).arg(cell.left()).arg(cell.right())));
        }
    }

    // ---- the browse windows --------------------------------------------

    void customerListAtLoad()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCustomers(db);
        auto& w = Forms::show<customers::CustomersGrid>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Customers"));
        FlexGrid& g = *w.MSHFlexGrid1;
        QCOMPARE(header(g), (QStringList{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Address", "City",
                                         "Region", "PostalCode", "Country", "Phone", "Fax"}));
        QCOMPARE(g.fixedRows(), 1);
        // The rows were inserted as bravo, ALPHA, Charl, delta, so this order shows that loading
        // sorts by the first column without regard to case.
        QCOMPARE(column(g, 0), (QStringList{"ALPHA", "bravo", "Charl", "delta"}));
        QCOMPARE(column(g, 1), (QStringList{"A Co", "B Co", "C Co", "D Co"}));
        // In the order of the headings above. City, Region and Country have no width of their own
        // and keep the grid's default.
        const QList<int> widths{1245, 2280, 1620, 1305, 2070, FlexGrid::kDefaultColWidth, FlexGrid::kDefaultColWidth,
                                1155, FlexGrid::kDefaultColWidth, 1575, 1275};
        for (int c = 0; c < g.cols(); ++c) {
            QCOMPARE(g.colWidth(c), widths[c]);
            QVERIFY(g.mergeCol(c));
        }
        verifyStripes(g);
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        // Loading must not have asked or told the user anything.
        QVERIFY(env.ui.calls.isEmpty());
    }

    void draggingAColumnToTheFrontSortsByIt()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCustomers(db);
        auto& w = Forms::show<customers::CustomersGrid>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FlexGrid& g = *w.MSHFlexGrid1;
        // ContactTitle moves from place 3 to the front, the three before it shift right, and the
        // rows are sorted by the new first column. The keys in column 1 show that whole rows
        // moved.
        dragHeader(g, 3, 0);
        QCOMPARE(header(g).mid(0, 5), (QStringList{"ContactTitle", "CustomerID", "CompanyName", "ContactName", "Address"}));
        QCOMPARE(column(g, 0), (QStringList{"Buyer", "manager", "Owner", "sales rep"}));
        QCOMPARE(column(g, 1), (QStringList{"delta", "Charl", "ALPHA", "bravo"}));
        // The widths went with their columns: 1305 is ContactTitle's, 1245 CustomerID's and 1620
        // ContactName's.
        QCOMPARE(g.colWidth(0), 1305);
        QCOMPARE(g.colWidth(1), 1245);
        QCOMPARE(g.colWidth(3), 1620);
        verifyStripes(g);
        // The window still remembers the place the column was dragged from after the drop is over.
        QCOMPARE(w.DragColumn, 3);
        QVERIFY(!g.isDragging());

        // A further drag needs a new press: moving on without one starts nothing.
        w.DragArmed = true;
        w.gridMouseMove(1, 0, 300, 30);
        QVERIFY(!g.isDragging());

        // Dragging City (now column 5) rightwards onto column 7 shifts 6 and 7 left.
        w.resize(1100, 400);
        dragHeader(g, 5, 7);
        QCOMPARE(header(g).mid(5, 3), (QStringList{"Region", "PostalCode", "City"}));
        // Column 0 is the same as before, so the sort after this drop leaves the rows in their
        // order.
        QCOMPARE(column(g, 0), (QStringList{"Buyer", "manager", "Owner", "sales rep"}));
        verifyStripes(g);
    }

    void dropsThatChangeNothing()
    {
        test::TestEnv env;
        test::TestDb db(env);
        addCustomers(db);
        auto& w = Forms::show<customers::CustomersGrid>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FlexGrid& g = *w.MSHFlexGrid1;
        const QStringList before = header(g);
        const QStringList keys = column(g, 0);

        // Released on a data row.
        const QPoint start = g.cellRect(0, 3).center();
        mouse(g, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // 10 pixels are 150 twips, well over the threshold. The drag must be seen to start, or the
        // drop below would change nothing for the wrong reason.
        mouse(g, QEvent::MouseMove, start + QPoint(-10, 0), Qt::NoButton, Qt::LeftButton);
        QVERIFY(g.isDragging());
        mouse(g, QEvent::MouseButtonRelease, g.cellRect(2, 0).center(), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(header(g), before);
        QCOMPARE(column(g, 0), keys);

        // Released outside the grid.
        mouse(g, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouse(g, QEvent::MouseMove, start + QPoint(-10, 0), Qt::NoButton, Qt::LeftButton);
        QVERIFY(g.isDragging());
        // A negative position lies above and left of the cell area. The release still has to end
        // the drag, or the grid would go on dragging with no button held.
        mouse(g, QEvent::MouseButtonRelease, QPoint(-30, -30), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!g.isDragging());
        QCOMPARE(header(g), before);

        // Released on its own header: the columns stay, the rows sorted by column 0.
        g.setTextMatrix(1, 0, "zulu");
        dragHeader(g, 3, 3);
        QCOMPARE(header(g), before);
        QCOMPARE(column(g, 0), (QStringList{"bravo", "Charl", "delta", "zulu"}));
        verifyStripes(g);
    }

    void dragThreshold_data()
    {
        // The button is a mask: 1 is left, 2 right, 3 both together. The distances are in twips.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onHeader");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("starts");
        QTest::newRow("40 across") << 1 << true << 40.0 << 0.0 << false;
        // The two directions are added up without their signs, and the drag starts from a sum of
        // 50: 30 + 19 = 49 is too little, 30 + 20 is enough, and so is 25 back plus 25 up.
        QTest::newRow("49 in all") << 1 << true << 30.0 << 19.0 << false;
        QTest::newRow("30 across and 20 down") << 1 << true << 30.0 << 20.0 << true;
        QTest::newRow("50 back and up") << 1 << true << -25.0 << -25.0 << true;
        QTest::newRow("right button") << 2 << true << 200.0 << 0.0 << false;
        QTest::newRow("both buttons") << 3 << true << 200.0 << 0.0 << false;
        QTest::newRow("press on a data row") << 1 << false << 200.0 << 0.0 << false;
    }
    void dragThreshold()
    {
        QFETCH(int, button);
        QFETCH(bool, onHeader);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, starts);
        test::TestEnv env;
        test::TestDb db(env);
        addCustomers(db);
        auto& w = Forms::show<customers::CustomersGrid>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FlexGrid& g = *w.MSHFlexGrid1;
        const QPointF p = headerTwips(g, 3);
        // 100 twips down is inside the header row; two row heights further down is the second data
        // row. Only x is taken from headerTwips.
        const double y = onHeader ? 100 : FlexGrid::kRowHeight * 2 + 100;
        // The window's handlers are called directly with twips, because single twips could not be
        // expressed by real mouse events, which come in pixels.
        w.gridMouseDown(1, 0, float(p.x()), float(y));
        QCOMPARE(w.DragArmed, onHeader);
        const double ym = onHeader ? y + dy : 100; // a press elsewhere, moved over the header
        w.gridMouseMove(button, 0, float(p.x() + dx), float(ym));
        QCOMPARE(g.isDragging(), starts);
        // A move that starts no drag leaves -1 here, the mark for no column; a started one names
        // the column under the press, not the one under the pointer.
        QCOMPARE(w.DragColumn, starts ? 3 : -1);
        // A release disarms in any case, whether or not a drag had begun.
        w.gridMouseUp(1, 0, float(p.x() + dx), float(ym));
        QVERIFY(!w.DragArmed);
    }

    void pressPositionsAreRoundedAndClamped()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto& w = Forms::show<customers::CustomersGrid>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Halves go to the even neighbour: 100.5 becomes 100 and 20.5 becomes 20, while 101.5
        // becomes 102 and 21.5 becomes 22.
        w.gridMouseDown(1, 0, 100.5f, 20.5f);
        QCOMPARE(w.DragStartX, 100);
        QCOMPARE(w.DragStartY, 20);
        w.gridMouseDown(1, 0, 101.5f, 21.5f);
        QCOMPARE(w.DragStartX, 102);
        QCOMPARE(w.DragStartY, 22);
        // Far to the right of the grid's edge: no failure, and no row under it.
        w.gridMouseDown(1, 0, 40000.f, 20.f);
        // The move is 100 twips, twice the threshold, so the distance is not what keeps the drag
        // from starting.
        w.gridMouseMove(1, 0, 40100.f, 20.f);
        QVERIFY(!w.MSHFlexGrid1->isDragging());
    }

    void emptyTableShowsTheHeaderOnly()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto& w = Forms::show<customers::CustomersGrid>();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FlexGrid& g = *w.MSHFlexGrid1;
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.cols(), 11);
        QVERIFY(g.cellFontBoldAt(0, 0));
        // Columns can be rearranged without data. The sort that follows the drop, and the one
        // called directly below, have to cope with a grid that has no row to sort.
        dragHeader(g, 3, 0);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("ContactTitle"));
        w.DoSort();
        QCOMPARE(g.rows(), 1);
    }

    void missingDatabaseIsReported()
    {
        test::TestEnv env;
        // No database is created here. The answer must be ready before the window is shown,
        // because the message appears while it loads.
        env.ui.answer(ui::Answer::Ok);
        auto& w = Forms::show<customers::CustomersGrid>();
        QCOMPARE(env.ui.callsOf("message").size(), 1);
        QVERIFY(env.ui.lastMessage().text.contains("Varnholt2.mdb"));
        QCOMPARE(w.MSHFlexGrid1->rows(), 1);
        // The window stays open after the message, so sorting and dropping must do no harm
        // although no rows were read.
        w.DoSort();
        w.gridDragDrop(10, 10);
    }

    void supplierKeysSortByValue()
    {
        test::TestEnv env;
        test::TestDb db(env);
        // Eleven rows are enough to tell the orders apart: as text the keys would run 1, 10, 11,
        // 2, by value they run 1, 2, 3 up to 11.
        for (int i = 0; i < 11; ++i)
            db.insert("Suppliers", {"CompanyName"}, {QStringLiteral("Supplier %1").arg(i)});
        auto& w = Forms::show<customers::SuppliersDatabase>();
        QCOMPARE(w.windowTitle(), QStringLiteral("Suppliers"));
        FlexGrid& g = *w.MSHFlexGrid1;
        QCOMPARE(header(g), (QStringList{"SupplierID", "Address", "City", "CompanyName", "ContactName", "ContactTitle",
                                         "Country", "Fax", "HomePage", "Phone", "PostalCode", "Region"}));
        QStringList ids;
        for (int i = 1; i <= 11; ++i)
            ids << QString::number(i);
        QCOMPARE(column(g, 0), ids);
        const QList<int> widths{1215, 1500, 2055, 1830, 1725, 2415, 1125, 1230, 1230, 1230, 1980, 1995};
        for (int c = 0; c < g.cols(); ++c)
            QCOMPARE(g.colWidth(c), widths[c]);
        verifyStripes(g);
        QCOMPARE(w.palette().color(QPalette::Window), w.palette().color(QPalette::Button));
    }

    void closeEscapeAndShowingAgain()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        Form* f = Forms::show(QStringLiteral("SuppliersDatabase"));
        auto* w = qobject_cast<customers::SuppliersDatabase*>(f);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        dragHeader(*w->MSHFlexGrid1, 3, 0);
        const QStringList arranged = header(*w->MSHFlexGrid1);
        // Showing it again only brings it forward.
        QCOMPARE(Forms::show(QStringLiteral("SuppliersDatabase")), f);
        QCOMPARE(header(*w->MSHFlexGrid1), arranged);
        // Escape presses Close, whichever control has the focus.
        w->MSHFlexGrid1->setFocus();
        QTest::keyClick(w->MSHFlexGrid1, Qt::Key_Escape);
        QVERIFY(!Forms::isLoaded(QStringLiteral("SuppliersDatabase")));
        // The closed window is given time to go away; the pointers to it are not used after this.
        test::settle();
        // The next opening reads afresh in the designed order.
        auto& again = Forms::show<customers::SuppliersDatabase>();
        QCOMPARE(again.MSHFlexGrid1->textMatrix(0, 0), QStringLiteral("SupplierID"));
        again.cmdClose->click();
        QVERIFY(!Forms::isLoaded(QStringLiteral("SuppliersDatabase")));
        QCOMPARE(Forms::show(QStringLiteral("CustomersGrid"))->windowTitle(), QStringLiteral("Customers"));
    }

    void openedFromTheDatabasesWindow()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        auto& dbs = Forms::show<app::Frmdatabases>();
        QCOMPARE(dbs.Label1->text().trimmed(), QStringLiteral("Customers Database"));
        dbs.Label1->click();
        dbs.Label5->click();
        QVERIFY(Forms::isLoaded<customers::CustomersGrid>());
        QVERIFY(Forms::isLoaded<customers::SuppliersDatabase>());
        QVERIFY(Forms::get<customers::CustomersGrid>().isVisible());
        // The grid's row count includes its header, hence one more than the table has.
        QCOMPARE(Forms::get<customers::CustomersGrid>().MSHFlexGrid1->rows(), 1 + db.count("Customers"));
        QCOMPARE(Forms::get<customers::SuppliersDatabase>().MSHFlexGrid1->rows(), 1 + db.count("Suppliers"));
        QVERIFY(Forms::isLoaded<app::Frmdatabases>());
    }

    // The grid windows of the Databases window over rows that could not be
    // read: their table is missing (a working database made by an older build)
    // or another program holds the database past the busy wait. Each says why
    // and stays usable, whatever is pressed; once the rows can be read,
    // Refresh shows them with the columns set up by name.
    void gridWindowsWhoseRowsDidNotOpen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("moneyColumn");
        QTest::addColumn<bool>("locked");
        const struct {
            const char* window;
            const char* table;
            const char* money;
        } grids[] = {{"EmployeeDatabase", "Employees", "PayRate"},
                     {"PayrollDatabase", "Payroll", "PayRate"},
                     {"ReceivablesDatabase", "Orders", "Freight"},
                     {"PayablesDatabase", "Supplier", "AmountDue"}};
        // Four windows in two situations make eight runs.
        for (const auto& g : grids) {
            QTest::addRow("%s, table missing", g.window) << g.window << g.table << g.money << false;
            QTest::addRow("%s, database locked", g.window) << g.window << g.table << g.money << true;
        }
    }
    void gridWindowsWhoseRowsDidNotOpen()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QString, moneyColumn);
        QFETCH(bool, locked);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Counted before the table is renamed or locked, while it can still be read.
        const int stored = db.count(table);
        // The lock is held on purpose: the windows need not wait the full time.
        struct ShortWait {
            ShortWait() { data::setBusyTimeoutMs(50); }
            ~ShortWait() { data::setBusyTimeoutMs(data::kBusyTimeoutMs); }
        } shortWait;
        data::Connection other;
        if (locked) {
            QVERIFY(other.open(db.path()));
            // An exclusive transaction on a second connection stands in for the other program. It
            // is held until the ROLLBACK further down, past the moment the window gives up
            // waiting.
            QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        } else {
            db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO Away").arg(table));
        }

        auto* w = qobject_cast<patterns::DatabaseGridForm*>(Forms::show(window));
        QVERIFY(w);
        // One message for the failed opening, not one for each part of the window that finds no
        // rows. The grid then has neither rows nor columns, so a column looked up by name gives
        // -1.
        QCOMPARE(env.ui.messages().size(), 1);
        QCOMPARE(w->grdDataGrid->rows(), 0);
        QCOMPARE(w->grdDataGrid->columnIndex(moneyColumn), -1);
        // Everything a person can press or type reports or does nothing.
        for (QPushButton* b : {w->cmdAdd, w->cmdUpdate, w->cmdCancel, w->cmdDelete, w->cmdRefresh, w->cmdFirst,
                               w->cmdPrevious, w->cmdNext, w->cmdLast})
            b->click();
        w->grdDataGrid->setFocus();
        QTest::keyClicks(w->grdDataGrid, QStringLiteral("12"));
        QTest::keyClick(w->grdDataGrid, Qt::Key_Delete);
        QTest::keyClick(w->grdDataGrid, Qt::Key_Down);
        QVERIFY(!w->grdDataGrid->setText(moneyColumn, QStringLiteral("$1.00")));
        QVERIFY(w->grdDataGrid->text(moneyColumn).isEmpty());
        QVERIFY(Forms::isLoaded(window));

        // The rows can be read again: Refresh shows them, set up as declared.
        if (locked)
            QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        else
            db.exec(QStringLiteral("ALTER TABLE Away RENAME TO %1").arg(table));
        // The presses above may have reported something; from here on a message would mean that
        // Refresh failed.
        env.ui.clear();
        w->cmdRefresh->click();
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join(" | ")));
        QCOMPARE(w->grdDataGrid->rows(), stored);
        const int money = w->grdDataGrid->columnIndex(moneyColumn);
        QVERIFY(money >= 0);
        // The column did not exist when the window was set up, so its currency format shows that
        // the declared columns are matched by name again once rows arrive.
        QCOMPARE(w->grdDataGrid->recordsetModel()->columnAt(money).format, text::formats::currency);
        w->cmdClose->click();
        test::settle();
        QVERIFY(!Forms::isLoaded(window));
        QCOMPARE(db.count(table), stored);
    }

    // A cell typed with a value its row refuses, ended with Enter or Tab:
    // the refusal is said once, the cell stays open on its row with what was
    // typed, and nothing is stored; a move away then is refused again.
    void aRefusedCellEndedByAKeyStaysOpen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("moves"); // Next pressed first, to a record with rows in its grid
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        const int enter = Qt::Key_Return;
        QTest::newRow("receivables grid, order date, Enter")
            << "ReceivablesDatabase" << 0 << "Orders" << "OrderDate" << "notadate" << enter;
        QTest::newRow("receivables grid, freight, keypad Enter")
            << "ReceivablesDatabase" << 0 << "Orders" << "Freight" << "abc" << int(Qt::Key_Enter);
        QTest::newRow("receivables grid, order date, Tab")
            << "ReceivablesDatabase" << 0 << "Orders" << "OrderDate" << "notadate" << int(Qt::Key_Tab);
        QTest::newRow("payroll grid, pay date, Enter") << "PayrollDatabase" << 0 << "Payroll" << "DatePaid" << "abc" << enter;
        QTest::newRow("payroll history, pay date, Enter") << "frmPayroll" << 1 << "Payroll" << "DatePaid" << "abc" << enter;
        QTest::newRow("payroll history, pay date, Shift+Tab")
            << "frmPayroll" << 1 << "Payroll" << "DatePaid" << "abc" << int(Qt::Key_Backtab);
        QTest::newRow("customers' orders, order date, Enter")
            << "Customers" << 1 << "Orders" << "OrderDate" << "notadate" << enter;
    }
    void aRefusedCellEndedByAKeyStaysOpen()
    {
        QFETCH(QString, window);
        QFETCH(int, moves);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(int, key);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        // Joins the column's values of the whole table, in row order, into one text, so a single
        // comparison notices a change in any row. group_concat skips nulls; coalesce turns them
        // into empty pieces, so that first, null, last gives "first||last" and keeps its places.
        const QString storedSql =
            QStringLiteral("select group_concat(coalesce(%1, ''), '|') from (select %1 from %2 order by rowid)").arg(column, table);
        const QVariant stored = db.scalar(storedSql);
        auto* w = qobject_cast<patterns::RecordForm*>(Forms::show(window));
        QVERIFY(w);
        QApplication::setActiveWindow(w);
        test::settle();
        for (int i = 0; i < moves; ++i)
            w->cmdNext->click();
        bind::DataGrid* grid = nullptr;
        // A window can have several grids; the one wanted has the column and at least one row.
        // This is why some windows are first moved on with Next.
        for (bind::DataGrid* g : w->findChildren<bind::DataGrid*>())
            if (g->columnIndex(column) >= 0 && g->rows() > 0)
                grid = g;
        QVERIFY(grid);
        const int c = grid->columnIndex(column);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, c));
        // The first character goes to the grid and opens the cell; the others go to the editor
        // that has taken the focus.
        QTest::keyClick(grid, typed.at(0).toLatin1());
        const QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, typed.mid(1));
        QCOMPARE(editor->text(), typed);
        env.ui.clear();

        QTest::keyClick(editor, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        test::settle();
        // The first pass checks the state after Enter or Tab and then presses Down; the second
        // checks that nothing but the message count has changed. The messages are not cleared in
        // between, so their number equals the pass.
        for (int leave = 1; leave <= 2; ++leave) {
            QCOMPARE(env.ui.messages().size(), leave);
            QVERIFY2(env.ui.messages().last().contains(column), qPrintable(env.ui.messages().last()));
            QVERIFY(grid->isEditingCell());
            QVERIFY(editor);
            QCOMPARE(QApplication::focusWidget(), editor.data());
            QCOMPARE(editor->text(), typed);
            QCOMPARE(grid->currentIndex().row(), 0);
            QCOMPARE(grid->currentIndex().column(), c);
            // The grid's current cell and the recordset's current row are checked separately: the
            // refusal has to hold both on the first row.
            QCOMPARE(grid->dataSource()->currentIndex(), 0);
            QCOMPARE(db.scalar(storedSql), stored);
            if (leave == 1)
                QTest::keyClick(editor, Qt::Key_Down); // a move away: refused again
            test::settle();
        }
    }

    // A cell typed with a text its row takes, ended with Enter or Tab: the
    // text goes into the row without a word; Enter closes the cell where it
    // is, Tab (Shift+Tab) opens the next (previous) cell of the row.
    void aCellEndedByAKeyIsWritten_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step"); // the column the key ends on, from the typed one
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 1;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << -1;
    }
    void aCellEndedByAKeyIsWritten()
    {
        QFETCH(int, key);
        QFETCH(int, step);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const TypedCell typed = startTypingInReceivables(QStringLiteral("ShipName"), 'H');
        QVERIFY(typed.editor);
        bind::DataGrid* grid = typed.grid;
        const int c = typed.column;
        const QPointer<QLineEdit> editor = typed.editor;
        // The H that opened the cell is selected as well and replaced, so the cell ends up with
        // exactly the text typed next.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Harbor Typed"));
        env.ui.clear();

        QTest::keyClick(editor, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        test::settle();
        QCOMPARE(env.ui.messages(), QStringList{});
        // The typed cell's editor is gone in all three cases. After Tab or Shift+Tab a cell is
        // open again, but with an editor of its own.
        QVERIFY(!editor);
        QCOMPARE(grid->text(QStringLiteral("ShipName")), QStringLiteral("Harbor Typed"));
        QCOMPARE(grid->dataSource()->currentIndex(), 0);
        QCOMPARE(grid->currentIndex().row(), 0);
        // Compared by place on the screen, because the column numbers of the model need not follow
        // the order in which the columns are shown.
        QCOMPARE(grid->horizontalHeader()->visualIndex(grid->currentIndex().column()), grid->horizontalHeader()->visualIndex(c) + step);
        QCOMPARE(grid->isEditingCell(), step != 0);
    }

    // A grid window of its own made inactive by another window (the main
    // window's side bar clicked) leaves a refused cell open and unwritten,
    // without a word: the typing is there when the person comes back, and a
    // move away is refused then.
    void aRefusedCellStaysOpenWhileItsWindowIsInactive()
    {
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        const QString storedSql =
            QStringLiteral("select group_concat(coalesce(OrderDate, ''), '|') from (select OrderDate from Orders order by rowid)");
        const QVariant stored = db.scalar(storedSql);
        const TypedCell typed = startTypingInReceivables(QStringLiteral("OrderDate"), 'n');
        QVERIFY(typed.editor);
        // The window has to be a top-level one; otherwise activating another window would not make
        // it inactive in the way meant here.
        QVERIFY(typed.window->isWindow());
        patterns::RecordForm* w = typed.window;
        bind::DataGrid* grid = typed.grid;
        const QPointer<QLineEdit> editor = typed.editor;
        QTest::keyClicks(editor, QStringLiteral("otadate"));
        env.ui.clear();

        QWidget other;
        other.resize(200, 100);
        other.show();
        // Takes the activation, and with it the focus, away from the open cell. This must not
        // count as leaving the cell, which would bring the refusal.
        QApplication::setActiveWindow(&other);
        test::settle();
        QVERIFY(!w->isActiveWindow());
        QVERIFY2(env.ui.messages().isEmpty(), qPrintable(env.ui.messages().join('|')));
        QVERIFY(grid->isEditingCell());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("notadate"));
        QCOMPARE(db.scalar(storedSql), stored);

        QApplication::setActiveWindow(w);
        test::settle();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("notadate"));
        // Now a real move away: the refusal that was held back appears once, and the cell still
        // keeps its text.
        QTest::keyClick(editor, Qt::Key_Down);
        test::settle();
        QCOMPARE(env.ui.messages().size(), 1);
        QVERIFY2(env.ui.messages().first().contains(QStringLiteral("OrderDate")), qPrintable(env.ui.messages().first()));
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("notadate"));
        QCOMPARE(grid->dataSource()->currentIndex(), 0);
        QCOMPARE(db.scalar(storedSql), stored);
    }

    // A data grid offers a screen reader only the columns it shows, in the
    // order it shows them: a key column it hides for the program is not read.
    void aDataGridIsReadByTheColumnsItShows_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("declaredOnly");
        QTest::addColumn<int>("hiddenByIndex"); // -1: none
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("firstRow");
        const QString company = QStringLiteral("Harbor Line Freight"), phone = QStringLiteral("(503) 555-0141");
        // ShipperID and LineKey are declared as hidden, so of four columns read two are offered.
        QTest::newRow("two hidden keys, as the order lines")
            << "select CompanyName,Phone,ShipperID,rowid as LineKey from Shippers order by ShipperID" << false << -1
            << QStringList{"Company", "Telephone"} << QStringList{company, phone};
        // The declaration names Phone first, and that order wins over the query's. ShipperID and
        // City are not declared and stay hidden.
        QTest::newRow("undeclared columns hidden, the declared in their order")
            << "select ShipperID,CompanyName,Phone,City from Shippers order by ShipperID" << true << -1
            << QStringList{"Telephone", "Company"} << QStringList{phone, company};
        // City is not declared either, but here undeclared columns are shown, so it has to be
        // hidden by its number. The hidden keys declared for this case name columns the query does
        // not have, which must do no harm.
        QTest::newRow("a column hidden by its number")
            << "select CompanyName,City,Phone from Shippers order by ShipperID" << false << 1
            << QStringList{"Company", "Telephone"} << QStringList{company, phone};
    }
    void aDataGridIsReadByTheColumnsItShows()
    {
        QFETCH(QString, query);
        QFETCH(bool, declaredOnly);
        QFETCH(int, hiddenByIndex);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, firstRow);
        test::TestEnv env;
        test::TestDb db(env, test::TestDb::ExampleData);
        data::Connection c;
        QVERIFY(c.openWorkingDatabase());
        data::Recordset rs;
        QVERIFY2(rs.open(c, query), qPrintable(rs.lastError()));
        bind::DataGrid g;
        const bind::ColumnSpec telephone{.name = QStringLiteral("Phone"), .caption = QStringLiteral("Telephone")};
        const bind::ColumnSpec name{.name = QStringLiteral("CompanyName"), .caption = QStringLiteral("Company")};
        if (declaredOnly)
            g.setColumns({telephone, name}, bind::Undeclared::hidden);
        else
            g.setColumns({name, telephone, {.name = QStringLiteral("ShipperID"), .hidden = true},
                          {.name = QStringLiteral("LineKey"), .hidden = true}});
        g.setDataSource(&rs);
        // Hiding by number comes after the data source is set, since the columns to be counted
        // come from its query.
        if (hiddenByIndex >= 0)
            g.setColumnVisible(hiddenByIndex, false);
        QCOMPARE(g.model()->rowCount(), 3);

        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&g);
        QVERIFY(read);
        QAccessibleTableInterface* table = read->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), int(headings.size()));
        QCOMPARE(table->rowCount(), 3);
        QStringList described, cells;
        for (int i = 0; i < table->columnCount(); ++i) {
            described << table->columnDescription(i);
            // The table interface counts shown columns alone, so its column 1 can be column 2 of
            // the query, as when City is hidden between the two.
            QAccessibleInterface* cell = table->cellAt(0, i);
            QVERIFY(cell && cell->tableCellInterface());
            QCOMPARE(cell->tableCellInterface()->columnIndex(), i);
            cells << cell->text(QAccessible::Name);
        }
        QCOMPARE(described, headings);
        QCOMPARE(cells, firstRow);

        // Its children: the headings, then each row's record selector and
        // cells (besides Qt's corner button, where the two headers meet); no
        // cell of a hidden column is among them.
        const int columns = int(headings.size());
        // Collects the texts of the columns that have no place in the view, to make sure that none
        // turns up among the children. It must not be empty, or that check would pass without
        // looking at anything.
        QStringList hidden;
        for (int c = 0; c < g.recordsetModel()->columnCount(); ++c)
            if (g.viewColumn(c) < 0)
                for (int row = 0; row < 3; ++row)
                    hidden << g.recordsetModel()->cellText(row, c);
        QVERIFY(!hidden.isEmpty());
        QStringList children;
        for (int i = 0; i < read->childCount(); ++i) {
            QAccessibleInterface* child = read->child(i);
            QVERIFY(child);
            // Looking a child up must give back the number it was fetched by, or a reader stepping
            // through the children would lose its place.
            QCOMPARE(read->indexOfChild(child), i);
            const QAccessible::Role role = child->role();
            if (role != QAccessible::ColumnHeader && role != QAccessible::RowHeader && role != QAccessible::Cell)
                continue; // the corner
            // The role goes in front of the text, so a heading and a cell with the same words are
            // not taken for each other.
            children << QString::number(role) + QLatin1Char(' ') + child->text(QAccessible::Name);
            QVERIFY2(!hidden.contains(child->text(QAccessible::Name)), qPrintable(children.last()));
        }
        // Headings, plus a selector and the cells for each of the three rows: with two columns 2 +
        // 3 * 3 = 11.
        QCOMPARE(children.size(), columns + 3 * (columns + 1));
        QStringList expected;
        for (const QString& h : headings)
            expected << QString::number(QAccessible::ColumnHeader) + QLatin1Char(' ') + h;
        expected << QString::number(QAccessible::RowHeader) + QLatin1Char(' ') + g.model()->headerData(0, Qt::Vertical).toString();
        for (const QString& cell : firstRow)
            expected << QString::number(QAccessible::Cell) + QLatin1Char(' ') + cell;
        // The headings, the first row's selector and its cells: 5 entries with two columns. The
        // later rows are covered by the count and the search for hidden texts.
        QCOMPARE(children.mid(0, 2 * columns + 1), expected);
    }

    void resizeRule()
    {
        test::TestEnv env;
        test::TestDb db(env);
        auto& w = Forms::show<customers::CustomersGrid>();
        // 6675 / 15 = 445 and 4425 / 15 = 295. The frame may get its size only after the window is
        // up, hence the wait.
        QTRY_COMPARE(w.frameGeometry().size(), QSize(445, 295)); // 6675 x 4425 twips, frame included
        w.resize(600, 400);
        // The button keeps its size and stays 4 pixels from the right and bottom edges, here at
        // 524, 376. The grid fills the room above it with a margin of 4: it is 368 high, ends at
        // 372 and leaves 4 pixels to the button.
        QCOMPARE(w.cmdClose->geometry(), QRect(600 - 72 - 4, 400 - 20 - 4, 72, 20));
        QCOMPARE(w.MSHFlexGrid1->geometry(), QRect(4, 4, 600 - 8, 376 - 8));
        // Too small for the grid: the close button still moves, the grid keeps its size.
        w.resize(6, 20);
        QCOMPARE(w.cmdClose->pos(), QPoint(6 - 76, 20 - 24));
        QCOMPARE(w.MSHFlexGrid1->size(), QSize(600 - 8, 376 - 8));
    }
};

// Makes the application object and runs the slots. The class is declared in a source file, so the
// code moc generates for it has to be included here, after the class.
QTEST_MAIN(TestGrids)
#include "tst_grids.moc"
