#pragma once
#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vh::bind {

// A read-only grid of text cells: fixed rows at the top (the header), column
// widths in twips, cell formatting applied to the current cell or to the
// selection, sorting of rows, moving of columns, and mouse events in twips
// for the window that owns it. Rows and columns are counted from 0, fixed
// rows included.
//
// Selection: a current cell (row, col) and a selection end (rowSel, colSel).
// Setting row or col collapses the selection to the current cell.
class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class FillStyle { Single, Repeat };
    enum class SortKind { GenericAscending = 1 };
    // Mouse buttons and shift state in the events below.
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum Shift { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

    static constexpr int kDefaultColWidth = 960; // twips
    static constexpr int kRowHeight = 240;       // twips

    explicit FlexGrid(QWidget* parent = nullptr);

    // Shape.
    int rows() const { return m_rowCount; }
    int cols() const { return int(m_cols.size()); }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return 0; }
    void setRows(int rows);
    void setCols(int cols);

    // Replaces the whole content: the fixed row shows the header texts, then
    // one row per entry of the columns (all columns the same length). The
    // formatting and the widths are reset.
    void setContent(const QStringList& header, std::vector<std::vector<QString>> columns);

    // Binds the grid to rows held elsewhere (a recordset): the fixed row
    // shows the header texts, then dataRows rows whose cells text(row, col)
    // gives (row counted from 0 among the data rows). The source must stay
    // valid while the grid shows it. Formatting and widths are reset.
    using CellSource = std::function<QString(int dataRow, int col)>;
    void setSource(const QStringList& header, int dataRows, CellSource text);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Column settings. Widths in twips; -1 restores the default width.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    // Moves column col (its cells, width and formatting) to position; the
    // columns in between shift by one place.
    void setColPosition(int col, int position);

    // Painting is suspended while redraw is off; switching it on repaints once.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // Current cell and selection.
    int row() const { return m_row; }
    int col() const { return m_col; }
    int rowSel() const { return m_rowSel; }
    int colSel() const { return m_colSel; }
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row);
    void setColSel(int col);

    FillStyle fillStyle() const { return m_fill; }
    void setFillStyle(FillStyle f) { m_fill = f; }

    // Format the current cell (fill single) or the selection (fill repeat).
    void setCellBackColor(const QColor& color);
    void setCellFontBold(bool bold);
    // The effective format of any cell.
    QColor cellBackColorAt(int row, int col) const;
    bool cellFontBoldAt(int row, int col) const;

    // Sorts the rows row..rowSel (all non-fixed rows when the two are the
    // same) keyed on the columns col..colSel. Generic: cells that read as
    // numbers compare by value and come before all other text, which compares
    // without regard to case. Equal keys keep their order.
    void sort(SortKind kind);

    // Hit tests on positions in twips within the grid's cell area: -1 when
    // the position is on no row or no column.
    int rowAt(double yTwips) const;
    int colAt(double xTwips) const;
    // The row and column under the pointer at the last mouse event.
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }
    // Where a cell is drawn, in pixels of the cell area (viewport).
    QRect cellRect(int row, int col) const;

    // Begins a manual drag of the grid: the next release of the button over
    // the grid raises dragDrop; a release anywhere else ends it silently.
    void beginDrag();
    bool isDragging() const { return m_dragging; }

    // Painting count (the number of times the cells were drawn).
    int paintCount() const { return m_paints; }

signals:
    // Positions in twips within the cell area; button and shift as above.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void dragDrop(float x, float y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* e) override;

private:
    struct Format {
        std::optional<QColor> back;
        std::optional<bool> bold;
    };
    struct Column {
        // By stored row; for a column taken from the source only the fixed rows.
        std::vector<QString> cells;
        int source = -1;            // the source's column, -1: cells hold every row
        int width = -1;
        mutable int headingPx = -1;  // the fixed rows' room (headingWidthPx), -1: to measure
        bool merge = false;
        Format data;                // every non-fixed row without a format of its own
        QHash<int, Format> cell;    // by stored row
    };

    // A column is drawn at its width, or wider where its fixed rows' texts
    // would not be whole in it even at their smallest fitted font.
    int widthPx(int col) const;
    int headingWidthPx(int col) const;
    void headingsChanged();
    int rowHeightPx() const;
    int contentWidthPx() const;
    int colLeftPx(int col) const; // before scrolling
    int stored(int row) const { return m_order[size_t(row)]; }
    QString cellText(const Column& c, int storedRow) const;
    // Copies a source column's cells into the column (before changing them).
    void materialize(Column& c);
    void resetShape(int total);
    void applyFormat(const std::function<void(Format&)>& set);
    void changed();
    void updateScrollBars();
    void noteMouse(const QPoint& pos);
    static int buttonOf(Qt::MouseButtons b);
    static int shiftOf(Qt::KeyboardModifiers m);
    bool validCell(int row, int col) const { return row >= 0 && row < m_rowCount && col >= 0 && col < cols(); }

    std::vector<Column> m_cols;
    CellSource m_source;
    std::vector<int> m_order; // display row -> stored row
    int m_rowCount = 0;
    int m_fixedRows = 1;
    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    FillStyle m_fill = FillStyle::Single;
    bool m_redraw = true;
    bool m_dragging = false;
    int m_mouseRow = -1, m_mouseCol = -1;
    int m_paints = 0;
};

} // namespace vh::bind
