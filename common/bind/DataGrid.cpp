#include "common/bind/DataGrid.h"

#include "common/bind/Binding.h"
#include "common/bind/CellTyping.h"
#include "common/bind/MoneyColumns.h"
#include "common/bind/ShownColumns.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"
#include "common/text/Text.h"
#include "common/ui/Ui.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace vh::bind {

// ---------------------------------------------------------------- grid

namespace {

// The column headings: a caption wider than its column takes a smaller font
// (fittedFont) rather than being cut, measured bold where the style draws the
// heading of a selected column bold.
class FittedHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        initStyleOptionForIndex(&opt, logicalIndex);
        const int room = rect.width() - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, this) - 2;
        QFont shown = painter->font();
        shown.setBold(shown.bold() || (opt.state & QStyle::State_On));
        if (room > 0 && !opt.text.isEmpty() && QFontMetrics(shown).horizontalAdvance(opt.text) > room) {
            QFont fitted = fittedFont(shown, opt.text, room);
            fitted.setBold(painter->font().bold());  // the style adds the bold itself
            painter->setFont(fitted);
        }
        QHeaderView::paintSection(painter, rect, logicalIndex);
    }
};

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), m_model(new RecordsetModel(this)), m_shown(new ShownColumns(m_model, this)),
      m_typing(new CellTyping(this))
{
    auto* header = new FittedHeader(Qt::Horizontal, this);
    header->setSectionsClickable(true);  // as the table view's own header
    header->setHighlightSections(true);
    setHorizontalHeader(header);
    setModel(m_shown);
    setRecordSelectors(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(gridRowHeight(fontMetrics().height()));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &DataGrid::onCurrentChanged);
    connect(this, &QTableView::doubleClicked, this, [this] { emit dblClick(); });
    setItemDelegate(m_typing);
    connect(m_model, &RecordsetModel::writeFailed, this, [this](const QString& e) { report(e); });
    // Whoever leaves the row (the window's moves, its other controls), the
    // cell being typed in it is written first, and a refused one holds the row.
    // What was typed is forgotten (Cancel, Refresh): the open cell closes
    // without going into its row.
    setTypingWriter(
        this, [this](data::Recordset* rs) { return rs != dataSource() || writeTypedCell(); },
        [this](data::Recordset* rs) {
            if (rs != dataSource())
                return;
            dropTypedCell();
        });
    connect(m_model, &RecordsetModel::cellWritten, this, [this] { emit afterColUpdate(); });
    // Rows read again: what was picked among the old ones is not picked,
    // unless the rows name their key and the picked one is still there.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_pick = data::kNoBookmark; });
    connect(m_shown, &QAbstractItemModel::modelReset, this, [this] { shownReset(); });
    // A money figure comes into view, or changes: its column shows it whole.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { widenMoneyColumns(*this); });
    connect(m_shown, &QAbstractItemModel::dataChanged, this, [this] { widenMoneyColumns(*this); });
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void DataGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    widenMoneyColumns(*this);
}

void DataGrid::setDataSource(data::Recordset* rs)
{
    disconnect(m_currentConn);
    m_model->setRecordset(rs);
    if (rs)
        m_currentConn = connect(rs, &data::Recordset::currentChanged, this, [this] { followRecordset(); });
    followRecordset();
}

void DataGrid::setColumns(const ColumnSpecs& columns, Undeclared others)
{
    // Other columns to show make the view's columns again (shownReset);
    // the same ones take their new widths here.
    m_model->declare(columns, others);
    applyWidths();
}

void DataGrid::shownReset()
{
    applyWidths();
    pickAgainByKey();
    followRecordset();
}

int DataGrid::columnIndex(const QString& name) const
{
    data::Recordset* rs = dataSource();
    return rs ? rs->columnIndex(name) : -1;
}

int DataGrid::viewColumn(int column) const { return m_shown->shownColumn(column); }

int DataGrid::boundColumn(int viewColumn) const { return m_shown->boundColumn(viewColumn); }

QModelIndex DataGrid::cellIndex(int row, const QString& column) const
{
    return m_shown->index(row, viewColumn(columnIndex(column)));
}

void DataGrid::rebind() { setDataSource(dataSource()); }

void DataGrid::setCaption(int column, const QString& caption)
{
    GridColumn* settings = m_model->column(column);
    if (!settings)
        return;
    settings->caption = caption;
    if (column < m_model->columnCount())
        emit m_model->headerDataChanged(Qt::Horizontal, column, column);
}

void DataGrid::setColumnFormat(int column, const QString& format)
{
    GridColumn* settings = m_model->column(column);
    if (!settings)
        return;
    settings->format = format;
    if (const int rows = m_model->rowCount(); rows > 0 && column < m_model->columnCount())
        emit m_model->dataChanged(m_model->index(0, column), m_model->index(rows - 1, column));
}

void DataGrid::setColumnWidthTwips(int column, int twips)
{
    GridColumn* settings = m_model->column(column);
    if (!settings)
        return;
    settings->widthTwips = twips;
    if (const int shown = viewColumn(column); shown >= 0) {
        setColumnWidth(shown, twips < 0 ? defaultWidth(shown) : tw(twips));
        widenMoneyColumns(*this);
    }
}

int DataGrid::defaultWidth(int viewColumn) const
{
    return std::max(horizontalHeader()->defaultSectionSize(), horizontalHeader()->sectionSizeHint(viewColumn));
}

void DataGrid::applyWidths()
{
    for (int shown = 0; shown < m_shown->columnCount(); ++shown) {
        const GridColumn settings = m_model->columnAt(boundColumn(shown));
        setColumnWidth(shown, settings.widthTwips >= 0 ? tw(settings.widthTwips) : defaultWidth(shown));
    }
    widenMoneyColumns(*this);
}

void DataGrid::setColumnVisible(int column, bool visible) { m_model->setColumnHidden(column, !visible); }

void DataGrid::setColumnLocked(int column, bool locked)
{
    if (GridColumn* settings = m_model->column(column))
        settings->locked = locked;
}

bool DataGrid::isColumnLocked(int column) const { return m_model->columnAt(column).locked; }

void DataGrid::setColumnLocked(const QString& column, bool locked) { m_model->declareLocked(column, locked); }

bool DataGrid::isColumnLocked(const QString& column) const
{
    const int c = columnIndex(column);
    return c >= 0 && isColumnLocked(c);
}

QString DataGrid::text(const QString& column) const
{
    const int c = columnIndex(column);
    return c >= 0 ? text(c) : QString();
}

bool DataGrid::setText(const QString& column, const QString& text)
{
    const int c = columnIndex(column);
    if (c < 0 && dataSource()) {
        m_error = tr("The grid has no column named '%1'.").arg(column);
        return false;
    }
    return setText(c, text);
}

QString DataGrid::text(int column) const
{
    data::Recordset* rs = dataSource();
    if (!rs || !rs->hasCurrent())
        return QString();
    return m_model->cellText(rs->currentIndex(), column);
}

bool DataGrid::setText(int column, const QString& text)
{
    m_error.clear();
    data::Recordset* rs = dataSource();
    if (!rs || !rs->hasCurrent()) {
        m_error = tr("There is no current row.");
        return false;
    }
    return m_model->writeCell(rs->currentIndex(), column, text, true, &m_error);
}

void DataGrid::setAllowAddNew(bool on)
{
    if (m_model->allowAddNew == on)
        return;
    // The add line comes or goes: show the rows again.
    m_model->setAddLine(on);
    followRecordset();
}

void DataGrid::setAllowUpdate(bool on) { m_model->allowUpdate = on; }

void DataGrid::setRecordSelectors(bool on)
{
    verticalHeader()->setVisible(on);
    verticalHeader()->setMinimumWidth(on ? fontMetrics().horizontalAdvance(QChar(0x25B6)) + 10 : 0);
}

void DataGrid::setWholeRowSelection(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int DataGrid::rows() const
{
    data::Recordset* rs = dataSource();
    return rs && rs->isOpen() ? std::max(0, rs->recordCount()) : 0;
}

int DataGrid::visibleRows() const
{
    const int h = verticalHeader()->defaultSectionSize();
    const int fit = h > 0 ? viewport()->height() / h : 0;
    const int top = std::max(0, rowAt(0));
    return std::max(0, std::min(fit, rows() - top));
}

bool DataGrid::setRowFromTop(int index)
{
    m_error.clear();
    data::Recordset* rs = dataSource();
    const int target = std::max(0, rowAt(0)) + index;
    if (!rs || index < 0 || target >= rows()) {
        m_error = tr("There is no such row.");
        return false;
    }
    if (!leaveRow(rs, &m_error))
        return false;
    if (!rs->moveTo(target)) {
        m_error = rs->lastError();
        return false;
    }
    return true;
}

bool DataGrid::toLastDisplayedRow()
{
    m_error.clear();
    const int shown = visibleRows();
    return shown > 0 && setRowFromTop(shown - 1);
}

void DataGrid::followRecordset()
{
    if (m_syncing)
        return;
    m_syncing = true;
    data::Recordset* rs = dataSource();
    const int row = rs && rs->hasCurrent() ? rs->currentIndex() : -1;
    if (row < 0 || row >= m_shown->rowCount()) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else {
        const int col = std::max(0, currentIndex().column());
        const QModelIndex idx = m_shown->index(row, std::min(col, std::max(0, m_shown->columnCount() - 1)));
        if (m_picking) {
            // The current row follows; the highlight stays the person's pick.
            if (idx != currentIndex())
                selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
            if (m_pick == data::kNoBookmark)
                selectionModel()->clearSelection();
        } else if (idx != currentIndex()) {
            QItemSelectionModel::SelectionFlags cmd = QItemSelectionModel::ClearAndSelect;
            if (selectionBehavior() == QAbstractItemView::SelectRows)
                cmd |= QItemSelectionModel::Rows;
            selectionModel()->setCurrentIndex(idx, cmd);
        }
        if (isVisible())
            scrollTo(idx);
    }
    m_syncing = false;
}

void DataGrid::onCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_syncing)
        return;
    if (current.row() != previous.row() || current.column() != previous.column())
        emit rowColChange();
    data::Recordset* rs = dataSource();
    if (!rs || !current.isValid() || current.row() == m_model->addLine() || current.row() == rs->currentIndex())
        return;
    // The grid leaves its row: the row's typed cells are stored first, or
    // only written into it, pending, when moves keep changes. A key that
    // moves the grid lights the cell it goes to first: while the leave is
    // judged (a refusal may be said meanwhile) the row shown stays lit
    // instead, and the move made, the cell is lit again. A selection of the
    // person's own (a press, Shift or Ctrl) is left as Qt makes it.
    const bool litByTheMove = !m_picking && selectionModel()->isSelected(current) &&
                              !selectionModel()->rowIntersectsSelection(rs->currentIndex(), QModelIndex());
    const QItemSelection lit = selectionModel()->selection();
    if (litByTheMove)
        highlightRowShown();
    QString error;
    if (!(m_movesKeepChanges ? Binder::commitAll(rs, &error) : leaveRow(rs, &error))) {
        m_leaveRefused = true;
        report(error);
        followRecordset();
        return;
    }
    if (litByTheMove)
        selectionModel()->select(lit, QItemSelectionModel::ClearAndSelect);
    if (!rs->moveTo(current.row())) {
        report(rs->lastError());
        followRecordset();
    }
}

bool DataGrid::deleteSelectedRows()
{
    m_error.clear();
    data::Recordset* rs = dataSource();
    if (!rs) {
        m_error = tr("The grid is not bound to any rows.");
        report(m_error);
        return false;
    }
    QList<int> targets;
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        for (const QModelIndex& i : selectionModel()->selectedRows())
            if (i.row() < rows())
                targets << i.row();
    if (targets.isEmpty() && rs->hasCurrent())
        targets << rs->currentIndex();
    if (targets.isEmpty()) {
        // No row: let the recordset say so.
        if (!rs->del()) {
            m_error = rs->lastError();
            report(m_error);
        }
        return false;
    }
    std::sort(targets.begin(), targets.end());
    QList<data::Bookmark> marks;
    for (int r : targets)
        marks << rs->bookmarkAt(r);
    if (rs->hasCurrent() && !targets.contains(rs->currentIndex()) && !leaveRow(rs, &m_error)) {
        report(m_error);
        return false;
    }
    bool ok = true;
    for (data::Bookmark b : marks) {
        if (!rs->moveToBookmark(b)) {
            m_error = rs->lastError();
            ok = false;
            break;
        }
        const bool removed = rs->editState() == data::EditState::New ? rs->cancelUpdate() : rs->del();
        if (!removed) {
            m_error = rs->lastError();
            ok = false;
            break;
        }
    }
    if (!ok) {
        report(m_error);
        return false;
    }
    if (!rs->hasCurrent()) {
        rs->moveNext();
        if (rs->eof())
            rs->moveLast();
    }
    emit afterDelete();
    return true;
}

const QString DataGrid::kDeleteQuestion = QStringLiteral("Delete the Current Record");

void DataGrid::deleteAsked()
{
    if (m_deleteKeyAction) {
        m_deleteKeyAction();
        return;
    }
    if (ui::msgBox(kDeleteQuestion, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Delete Record")) ==
        ui::Answer::Yes)
        deleteSelectedRows();
}

void DataGrid::finishEditing()
{
    if (QWidget* w = m_typing->openEditor()) {
        commitData(w);
        closeEditor(w, QAbstractItemDelegate::NoHint);
    }
}

bool DataGrid::writeTypedCell() { return m_typing->write(); }

void DataGrid::dropTypedCell() { m_typing->drop(); }

void DataGrid::markDropsTyping(QWidget* button, bool drops) { CellTyping::markDropsTyping(button, drops); }

// Whether a key moves the current cell to another row (while a cell is typed).
static bool leavesTheRow(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    case Qt::Key_Home:
    case Qt::Key_End: return e->modifiers() & Qt::ControlModifier;
    default: return false;
    }
}

// A click is a press on a cell and its release anywhere in the grid: a press
// on a half-shown cell scrolls it into view, and the release then lands on
// another cell.
void DataGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->pos());
    // A press while a cell is typed: the cell goes into its row first (as the
    // press took the focus from it); refused, nothing moves.
    const bool held = m_typing->takeHeldClick();
    if (held || (at.isValid() && at.row() != currentIndex().row() && !writeTypedCell())) {
        m_pressedOnCell = false;
        if (QWidget* editor = m_typing->openEditor())
            editor->setFocus();
        e->accept();
        return;
    }
    m_pressedOnCell = e->button() == Qt::LeftButton && at.isValid();
    m_leaveRefused = false;
    QTableView::mousePressEvent(e);
    if (std::exchange(m_leaveRefused, false)) {
        m_pressedOnCell = false;
        highlightRowShown();
    }
}

void DataGrid::highlightRowShown()
{
    // The highlight on the row shown (whose leave is judged, or was refused),
    // not on the cell a press or key selected.
    data::Recordset* rs = dataSource();
    const int row = rs && rs->hasCurrent() ? rs->currentIndex() : -1;
    if (row < 0 || row >= m_shown->rowCount())
        return;
    QItemSelectionModel::SelectionFlags cmd = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        cmd |= QItemSelectionModel::Rows;
    // Picking, the highlight is the person's last pick.
    const int lit = m_picking ? rs->indexOfBookmark(m_pick) : row;
    if (lit >= 0 && lit < m_shown->rowCount())
        selectionModel()->select(m_shown->index(lit, std::max(0, currentIndex().column())), cmd);
    else
        selectionModel()->clearSelection();
}

void DataGrid::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && m_pressedOnCell) {
        m_pressedOnCell = false;
        pickCurrent();
        emit click();
    }
}

void DataGrid::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier && state() != EditingState) {
        if (m_allowDelete)
            deleteAsked();
        e->accept();
        return;
    }
    if (state() == EditingState && leavesTheRow(e) && !writeTypedCell()) {
        e->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    m_leaveRefused = false;
    QTableView::keyPressEvent(e);
    if (std::exchange(m_leaveRefused, false)) {
        highlightRowShown();
        return;
    }
    // A key that moved the grid to another row picks that row.
    if (m_picking && currentIndex().isValid() && currentIndex().row() != before.row())
        pickCurrent();
}

void DataGrid::report(const QString& description)
{
    if (description.isEmpty())
        return; // refused by the rows' owner, which has said why
    m_error = description;
    ui::msgBox(description, ui::Buttons::Ok, ui::Icon::None, QString());
}

} // namespace vh::bind
