#include "common/bind/FlexGrid.h"
#include "support/TestEnv.h"

#include <QtTest>

using namespace vh;
using bind::FlexGrid;

namespace {
// A grid with a header row and the given columns.
void fill(FlexGrid& g, const QStringList& header, const std::vector<QStringList>& columns)
{
    std::vector<std::vector<QString>> cols;
    for (const QStringList& c : columns)
        cols.emplace_back(c.begin(), c.end());
    g.setContent(header, std::move(cols));
}

QStringList column(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        out << g.textMatrix(r, col);
    return out;
}
} // namespace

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
        QTest::newRow("text without regard to case, stable")
            << QStringList{"b", "A", "a", "B", "ab"} << QStringList{"A", "a", "ab", "b", "B"};
        QTest::newRow("numbers before text") << QStringList{"x", "3", "", "12abc", "-1"}
                                              << QStringList{"-1", "3", "", "12abc", "x"};
        QTest::newRow("one row") << QStringList{"z"} << QStringList{"z"};
        QTest::newRow("no rows") << QStringList{} << QStringList{};
    }
    void genericSort()
    {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, sorted);
        FlexGrid g;
        QStringList other;
        for (int i = 0; i < cells.size(); ++i)
            other << QString::number(i);
        fill(g, {"Key", "Other"}, {cells, other});
        g.setRow(g.rows() > 1 ? 1 : 0);
        g.setCol(0);
        g.sort(FlexGrid::SortKind::GenericAscending);
        QCOMPARE(column(g, 0), sorted);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("Key"));
        // Whole rows move: the other column still pairs with its key.
        for (int r = 1; r < g.rows(); ++r)
            QCOMPARE(g.textMatrix(r, 0), cells.at(g.textMatrix(r, 1).toInt()));
    }

    void sortKeysOnTheSelectedColumnsOnly()
    {
        FlexGrid g;
        fill(g, {"A", "B"}, {{"1", "1", "0"}, {"z", "a", "m"}});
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
        g.setColWidth(2, -1);
        QCOMPARE(g.colWidth(2), FlexGrid::kDefaultColWidth);
        g.setFillStyle(FlexGrid::FillStyle::Repeat);
        g.setCol(3);
        g.setRow(1);
        g.setRowSel(2);
        g.setCellBackColor(Qt::red);
        g.setRow(0);
        g.setCol(3);
        g.setCellFontBold(true);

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
        g.setColSel(1);
        // Fill single: only the current cell.
        g.setCellBackColor(Qt::blue);
        QCOMPARE(g.cellBackColorAt(1, 0), QColor(Qt::blue));
        QCOMPARE(g.cellBackColorAt(2, 0), QColor(Qt::white));
        // Fill repeat: the whole selection, and a cell format travels with its row.
        g.setFillStyle(FlexGrid::FillStyle::Repeat);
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

    void hitTestsInTwips()
    {
        FlexGrid g;
        g.resize(400, 200);
        fill(g, {"A", "B"}, {{"1", "2"}, {"x", "y"}});
        g.setColWidth(0, 1500); // 100 px
        g.setColWidth(1, 1500);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.rowAt(0), 0);
        QCOMPARE(g.rowAt(FlexGrid::kRowHeight - 15), 0);
        QCOMPARE(g.rowAt(FlexGrid::kRowHeight), 1);
        QCOMPARE(g.rowAt(FlexGrid::kRowHeight * 3 + 15), -1); // below the last row
        QCOMPARE(g.colAt(0), 0);
        QCOMPARE(g.colAt(1499), 0);
        QCOMPARE(g.colAt(1500), 1);
        QCOMPARE(g.colAt(3000), -1); // right of the last column
        QCOMPARE(g.colAt(-15), -1);
        QCOMPARE(g.cellRect(1, 1), QRect(100, 16, 100, 16));
    }

    void redrawOffPaintsNothingUntilOn()
    {
        FlexGrid g;
        g.resize(300, 200);
        fill(g, {"A"}, {{"1", "2"}});
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCoreApplication::processEvents();
        const int before = g.paintCount();
        g.setRedraw(false);
        g.setColWidth(0, 2000);
        g.setTextMatrix(1, 0, "x");
        g.viewport()->repaint();
        QCOMPARE(g.paintCount(), before);
        g.setRedraw(true);
        QTRY_VERIFY(g.paintCount() > before);
    }
};

QTEST_MAIN(TestGrids)
#include "tst_grids.moc"
