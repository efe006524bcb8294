/*
 * Presents a data grid to assistive technology as one table whose headings, record selectors and
 * cells are numbered children. A Place names such a child by its part, row and model column;
 * childNumber and placeOf turn it into the number and back, working from the headers and the model
 * as they stand at the call. GridReadingTable answers for the grid and makes a GridPart when a
 * child is first asked for, keeping its registered id until the model changes or the table goes.
 * readGrid, installed at start-up, gives Qt that table, and tellReader sends events that carry the
 * same child numbers.
 */
#include "common/bind/GridReading.h"

#include "common/bind/DataGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QWindow>

#include <optional>

namespace vh::bind {

namespace {

// The columns the grid shows: their model numbers in the order shown.
QList<int> shownColumns(const QTableView* grid)
{
    QList<int> shown;
    if (!grid->model())
        return shown;
    const QHeaderView* header = grid->horizontalHeader();
    for (int at = 0; at < header->count(); ++at) {
        // The header is walked by screen position, and logicalIndex gives the model column there.
        // The two differ once a column has been moved.
        const int column = header->logicalIndex(at);
        if (column >= 0 && !header->isSectionHidden(column))
            shown << column;
    }
    return shown;
}

// isHidden, not isVisible: a header that is merely out of sight because its window or page is
// hidden still counts, so the child numbers do not shift with it.
bool headingsShown(const QTableView* grid) { return !grid->horizontalHeader()->isHidden(); }
bool selectorsShown(const QTableView* grid) { return !grid->verticalHeader()->isHidden(); }

// A part of the grid as the reader meets it: a column heading, a row's
// record selector or a cell, by its row and its model column.
enum class Part { Heading, Selector, Cell };

// Equality and hash take in all three fields, so one part of the grid must have one spelling: a
// heading leaves row at -1 and a selector leaves column at -1. A stray value there would get the
// same child a second GridPart.
struct Place {
    Part part = Part::Cell;
    int row = -1;    // none for a heading
    int column = -1; // none for a selector
    bool operator==(const Place&) const = default;
};

size_t qHash(const Place& p, size_t seed = 0) { return qHashMulti(seed, int(p.part), p.row, p.column); }

// The reader's number of a place; -1 when the grid does not show it.
int childNumber(const QTableView* grid, const Place& p)
{
    if (!grid->model())
        return -1;
    // Headings come first, then each row as its selector followed by its shown cells. With columns
    // 2 and 0 shown in that order and both headers showing, headings is 2 and perRow is 3, so the
    // cell in row 1, column 0 is 2 + 1 * 3 + 1 + 1 = 7. placeOf and childCount count by the same
    // layout; change the three together.
    const QList<int> shown = shownColumns(grid);
    const int headings = headingsShown(grid) ? int(shown.size()) : 0;
    const int selector = selectorsShown(grid) ? 1 : 0;
    const int perRow = int(shown.size()) + selector;
    const int rows = grid->model()->rowCount();
    switch (p.part) {
    case Part::Heading: {
        const int at = int(shown.indexOf(p.column));
        // A hidden column gives at = -1, and a hidden heading row makes headings 0; either way the
        // heading has no number.
        return headings && at >= 0 ? at : -1;
    }
    case Part::Selector: return selector && p.row >= 0 && p.row < rows ? headings + p.row * perRow : -1;
    case Part::Cell: {
        const int at = int(shown.indexOf(p.column));
        return at >= 0 && p.row >= 0 && p.row < rows ? headings + p.row * perRow + selector + at : -1;
    }
    }
    return -1;
}

// The place of the reader's child number; nothing past the last.
std::optional<Place> placeOf(const QTableView* grid, int child)
{
    if (!grid->model() || child < 0)
        return std::nullopt;
    const QList<int> shown = shownColumns(grid);
    const int headings = headingsShown(grid) ? int(shown.size()) : 0;
    if (child < headings)
        return Place{Part::Heading, -1, shown[child]};
    const int selector = selectorsShown(grid) ? 1 : 0;
    const int perRow = int(shown.size()) + selector;
    // With no column shown and no selectors a row has no children, and the division below would be
    // by zero.
    if (perRow == 0)
        return std::nullopt;
    // The reverse of childNumber: with 2 headings and 3 children per row, child 7 gives row 5 / 3
    // = 1 and at 5 % 3 = 2. Taking off the selector leaves position 1 among the shown columns.
    const int row = (child - headings) / perRow, at = (child - headings) % perRow;
    if (row >= grid->model()->rowCount())
        return std::nullopt;
    if (at < selector)
        return Place{Part::Selector, row, -1};
    return Place{Part::Cell, row, shown[at - selector]};
}

// Qt keeps the interface it made for an object, so the parts reach the same table, and the same
// m_parts, at each call.
QAccessibleInterface* gridInterface(QTableView* grid) { return QAccessible::queryAccessibleInterface(grid); }

// A heading, a record selector or a cell of the grid.
class GridPart : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A part stores where it is and nothing of what is there. Text, state and rectangle are read
    // from the grid when asked for, so edits, scrolling and moved columns need no update here.
    GridPart(QTableView* grid, const Place& place) : m_grid(grid), m_place(place) {}

    const Place& place() const { return m_place; }

    // Worked out anew at each call: a part stops being valid when the grid is gone, its column is
    // hidden or its row no longer exists. text, state, rect and isSelected test this before they
    // use the model.
    bool isValid() const override { return m_grid && childNumber(m_grid, m_place) >= 0; }
    // A part has no QObject behind it, so Qt cannot drop its interface when some object dies; the
    // table has to delete it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_grid ? gridInterface(m_grid) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        // Name and Value give the same text; other kinds of text are empty.
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return QString();
        const QAbstractItemModel* model = m_grid->model();
        switch (m_place.part) {
        case Part::Heading: return model->headerData(m_place.column, Qt::Horizontal).toString();
        case Part::Selector: return model->headerData(m_place.row, Qt::Vertical).toString();
        case Part::Cell: return model->index(m_place.row, m_place.column).data().toString();
        }
        return QString();
    }

    QAccessible::Role role() const override
    {
        switch (m_place.part) {
        case Part::Heading: return QAccessible::ColumnHeader;
        case Part::Selector: return QAccessible::RowHeader;
        case Part::Cell: return QAccessible::Cell;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        // An empty rectangle also means scrolled out of view. Such a part keeps its number and its
        // text and is just marked invisible.
        if (rect().isEmpty())
            s.invisible = true;
        if (m_place.part == Part::Cell) {
            const QModelIndex index = m_grid->model()->index(m_place.row, m_place.column);
            s.selectable = m_grid->selectionMode() != QAbstractItemView::NoSelection;
            s.selected = isSelected();
            s.focusable = true;
            // The grid keeps its current cell while the focus is elsewhere, so both conditions are
            // needed.
            s.focused = m_grid->hasFocus() && m_grid->currentIndex() == index;
            s.editable = bool(index.flags() & Qt::ItemIsEditable);
            s.readOnly = !s.editable;
        }
        return s;
    }

    QRect rect() const override
    {
        if (!isValid() || !m_grid->isVisible())
            return QRect();
        QRect local;
        // The widget whose coordinates local is in: the cells' viewport, or the viewport of the
        // header the part belongs to. Clipping and the mapping to the screen must both use this
        // one.
        const QWidget* on = m_grid->viewport();
        switch (m_place.part) {
        case Part::Heading: {
            const QHeaderView* h = m_grid->horizontalHeader();
            local = QRect(h->sectionViewportPosition(m_place.column), 0, h->sectionSize(m_place.column), h->height());
            on = h->viewport();
            break;
        }
        case Part::Selector: {
            const QHeaderView* h = m_grid->verticalHeader();
            local = QRect(0, h->sectionViewportPosition(m_place.row), h->width(), h->sectionSize(m_place.row));
            on = h->viewport();
            break;
        }
        case Part::Cell: local = m_grid->visualRect(m_grid->model()->index(m_place.row, m_place.column)); break;
        }
        // Cut to what can be seen: a cell 100 wide that starts at -30 is reported 70 wide from the
        // left edge. A part scrolled out altogether gives an empty rectangle, which state() relies
        // on.
        local &= on->rect();
        return local.isEmpty() ? QRect() : QRect(on->mapToGlobal(local.topLeft()), local.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Headings and selectors do not pose as table cells. The cast to the second base must come
        // before the pointer turns into void*, since that base lies at another address within the
        // object.
        if (t == QAccessible::TableCellInterface && m_place.part == Part::Cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The cell in its table.
    bool isSelected() const override
    {
        return isValid() && m_place.part == Part::Cell && m_grid->selectionModel()
            && m_grid->selectionModel()->isSelected(m_grid->model()->index(m_place.row, m_place.column));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return header(Place{Part::Heading, -1, m_place.column}); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return header(Place{Part::Selector, m_place.row, -1}); }
    // The position among the shown columns, not the model's number, to agree with the column that
    // cellAt takes.
    int columnIndex() const override { return m_grid ? int(shownColumns(m_grid).indexOf(m_place.column)) : -1; }
    int rowIndex() const override { return m_place.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Goes through the table's child() rather than making a new GridPart, so the caller gets the
    // registered part. With the header hidden childNumber is -1 and the list is empty.
    QList<QAccessibleInterface*> header(const Place& p) const
    {
        QAccessibleInterface* grid = m_grid ? gridInterface(m_grid) : nullptr;
        const int n = m_grid ? childNumber(m_grid, p) : -1;
        QAccessibleInterface* h = grid && n >= 0 ? grid->child(n) : nullptr;
        return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
    }

    // Becomes null when the grid is destroyed, which the checks above depend on.
    QPointer<QTableView> m_grid;
    Place m_place;
};

// The data grid as a table of the columns it shows.
class GridReadingTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridReadingTable(QTableView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The parts are registered with Qt one by one and would stay there after the table if they
    // were not deleted here.
    ~GridReadingTable() override { forgetParts(); }

    QTableView* grid() const { return static_cast<QTableView*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return grid()->accessibleDescription();
        if (t == QAccessible::Name)
            return grid()->accessibleName();
        return QString();
    }

    int childCount() const override
    {
        if (!grid()->model())
            return 0;
        // Must come out one more than the highest number childNumber gives: 2 shown columns, both
        // headers and 4 rows make 2 + 4 * 3 = 14, and the last cell is 13.
        const int shown = int(shownColumns(grid()).size());
        return (headingsShown(grid()) ? shown : 0)
            + grid()->model()->rowCount() * (shown + (selectorsShown(grid()) ? 1 : 0));
    }
    QAccessibleInterface* child(int index) const override
    {
        // Also the range check for the other methods: they pass on childNumber's -1 unchecked and
        // get null back.
        const std::optional<Place> p = placeOf(grid(), index);
        return p ? part(*p) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The number comes from the part's place, not from the order the parts were made in. An
        // interface of another kind has no number here.
        const auto* p = dynamic_cast<const GridPart*>(child);
        return p ? childNumber(grid(), p->place()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // x and y are screen coordinates. A point over a header falls outside the viewport's
        // rectangle and gives null.
        const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = grid()->indexAt(at);
        return index.isValid() && grid()->viewport()->rect().contains(at)
            ? child(childNumber(grid(), Place{Part::Cell, index.row(), index.column()}))
            : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // column is a position among the shown columns and is turned into the model's number here.
        // A row out of range needs no test, as childNumber answers -1 for it.
        const QList<int> shown = shownColumns(grid());
        if (column < 0 || column >= shown.size())
            return nullptr;
        return child(childNumber(grid(), Place{Part::Cell, row, shown[column]}));
    }
    QString columnDescription(int column) const override
    {
        const QList<int> shown = shownColumns(grid());
        return column >= 0 && column < shown.size() ? grid()->model()->headerData(shown[column], Qt::Horizontal).toString()
                                                    : QString();
    }
    QString rowDescription(int row) const override
    {
        return grid()->model() ? grid()->model()->headerData(row, Qt::Vertical).toString() : QString();
    }
    int columnCount() const override { return int(shownColumns(grid()).size()); }
    int rowCount() const override { return grid()->model() ? grid()->model()->rowCount() : 0; }

    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        if (!grid()->selectionModel())
            return cells;
        // The selection can hold cells of hidden columns, as when whole rows are picked. Those
        // have no child number, so child() gives null and they are left out.
        for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes())
            if (QAccessibleInterface* c = child(childNumber(grid(), Place{Part::Cell, index.row(), index.column()})))
                cells << c;
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    QList<int> selectedColumns() const override
    {
        // Holds positions among the shown columns; isColumnSelected turns a position into the
        // model's column before it asks the selection.
        QList<int> columns;
        const QList<int> shown = shownColumns(grid());
        for (int at = 0; at < shown.size(); ++at)
            if (isColumnSelected(at))
                columns << at;
        return columns;
    }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row)
            if (isRowSelected(row))
                rows << row;
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        const QList<int> shown = shownColumns(grid());
        return grid()->selectionModel() && column >= 0 && column < shown.size()
            && grid()->selectionModel()->isColumnSelected(shown[column], QModelIndex());
    }
    bool isRowSelected(int row) const override
    {
        return grid()->selectionModel() && grid()->selectionModel()->isRowSelected(row, QModelIndex());
    }
    // A row or column is picked as the person picks it, in the grid itself.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Rows read again: the parts made for the old ones go.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetParts(); }

private:
    // Gives the same GridPart for a place until forgetParts runs. Registering hands the part over
    // to Qt, so the table keeps just the id and must not delete the pointer itself.
    QAccessibleInterface* part(const Place& p) const
    {
        if (const auto id = m_parts.constFind(p); id != m_parts.constEnd())
            return QAccessible::accessibleInterface(*id);
        auto* made = new GridPart(grid(), p);
        m_parts.insert(p, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    // Deleting by id destroys the parts, so a GridPart pointer obtained earlier must not be used
    // after this. The ids are cleared as well, or part() would look up interfaces that are gone.
    void forgetParts()
    {
        for (const QAccessible::Id id : std::as_const(m_parts))
            QAccessible::deleteAccessibleInterface(id);
        m_parts.clear();
    }
    // Keyed by place rather than by child number: when a column is moved or hidden the numbers
    // shift, but the part for a given cell remains the right one.
    mutable QHash<Place, QAccessible::Id> m_parts;
};

// Qt offers a factory the class names of an object from its own class upwards, so a class derived
// from DataGrid gets this table too. Null leaves other widgets to Qt's remaining factories.
QAccessibleInterface* readGrid(const QString& className, QObject* object)
{
    if (className == QLatin1String(DataGrid::staticMetaObject.className()))
        return new GridReadingTable(static_cast<QTableView*>(object));
    return nullptr;
}

// Every data grid is read so, from the program's start.
[[maybe_unused]] const bool gridsRead = [] {
    // Runs while the namespace's constants are initialised; the bool exists to give the call a
    // place to run from.
    QAccessible::installFactory(readGrid);
    return true;
}();

} // namespace

int readerChild(const QTableView* grid, const QModelIndex& index)
{
    return index.isValid() ? childNumber(grid, Place{Part::Cell, index.row(), index.column()}) : -1;
}

void tellReader(QTableView* grid, const QModelIndex& index, QAccessible::Event change)
{
    // Finding the number walks the columns, which is not worth doing at each move of the current
    // cell when nobody listens.
    if (!QAccessible::isActive())
        return;
    if (const int child = readerChild(grid, index); child >= 0) {
        QAccessibleEvent event(grid, change);
        // The event names the grid as its object and the cell by number, which the table's child()
        // resolves. The number must therefore be taken from the grid as it is now, not from an
        // earlier call.
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    }
}

void tellReader(QTableView* grid, const QItemSelection& cells, QAccessible::Event change)
{
    // first() needs a non-empty selection. One event goes out however many cells changed: for rows
    // 2 to 5 it names the top left cell, in row 2.
    if (QAccessible::isActive() && !cells.isEmpty())
        tellReader(grid, cells.first().topLeft(), change);
}

} // namespace vh::bind
