/*
 * Serves a recordset to Qt's views as a table and writes typed cells back into it. setRecordset
 * ties the model to the recordset's signals, which become resets, changed cells or changed row
 * headings here. Settings are held by name in m_declared and by index in m_columns; followColumns
 * redoes the second from the first when the bound column names differ. Reading goes through
 * cellText, which formats the stored value; typing goes from setData to writeCell, which checks,
 * reaches the row and sets the value.
 */
#include "common/bind/RecordsetModel.h"

#include "common/bind/Binding.h"
#include "common/bind/Columns.h"
#include "common/text/Text.h"

#include <algorithm>

namespace vh::bind {

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::setRecordset(data::Recordset* rs)
{
    beginResetModel();
    // The old recordset's connections go before m_rs changes; left in place, its signals would go
    // on resetting this model for rows it no longer shows.
    for (const auto& c : m_conns)
        disconnect(c);
    m_conns.clear();
    m_rs = rs;
    m_lastCurrent = rs ? rs->currentIndex() : -1;
    if (rs) {
        m_conns << connect(rs, &data::Recordset::rowsChanged, this, [this] {
            beginResetModel();
            m_lastCurrent = m_rs ? m_rs->currentIndex() : -1;
            // Done before the reset ends, since views read the columns and settings again as soon
            // as it does.
            followColumns();
            endResetModel();
        });
        m_conns << connect(rs, &data::Recordset::rowChanged, this, [this](int row) {
            if (row >= 0 && row < rowCount())
                emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
        });
        m_conns << connect(rs, &data::Recordset::currentChanged, this, [this] {
            // The record selector marks the current row.
            const int now = m_rs ? m_rs->currentIndex() : -1;
            const int rows = rowCount();
            // Both the row left and the row reached are redrawn: going from 3 to 5 tells headings
            // 3 and 5. A place of -1, or one past the rows now there, is passed over.
            for (int r : {m_lastCurrent, now})
                if (r >= 0 && r < rows)
                    emit headerDataChanged(Qt::Vertical, r, r);
            m_lastCurrent = now;
        });
        m_conns << connect(rs, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_rs = nullptr;
            endResetModel();
        });
    }
    followColumns();
    endResetModel();
}

void RecordsetModel::followColumns()
{
    const QStringList names = m_rs ? m_rs->columnNames() : QStringList();
    // Names are compared in order, so A, B against B, A counts as other columns. An empty list, as
    // with nothing bound, leaves the settings in place for the next binding.
    if (names.isEmpty() || names == m_settingsFor)
        return;
    // Other columns than the settings were made for: what was set by index
    // belonged to those; the declared columns are found anew.
    if (!m_settingsFor.isEmpty())
        m_columns.clear();
    m_settingsFor = names;
    applyDeclared();
}

void RecordsetModel::declare(const ColumnSpecs& columns, Undeclared others)
{
    m_declared = columns;
    m_onlyDeclared = others == Undeclared::hidden;
    applyDeclared();
    settingsChanged();
    emit shownColumnsChanged();
}

void RecordsetModel::applyDeclared()
{
    for (const ColumnSpec& declared : std::as_const(m_declared)) {
        // column(-1) gives nullptr, so a declared name the rows lack is skipped and stays in
        // m_declared for later rows. For the others all five settings are overwritten, including
        // any set by index.
        GridColumn* settings = column(m_rs ? m_rs->columnIndex(declared.name) : -1);
        if (!settings)
            continue;
        settings->caption = declared.caption;
        settings->format = declared.format;
        settings->widthTwips = declared.widthTwips;
        settings->locked = declared.locked;
        settings->hidden = declared.hidden;
    }
}

void RecordsetModel::declareLocked(const QString& name, bool locked)
{
    // Declared so, it stays so for rows with other columns, too.
    const auto declared = std::find_if(m_declared.begin(), m_declared.end(), [&](const ColumnSpec& d) {
        return d.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (declared != m_declared.end())
        declared->locked = locked;
    else
        m_declared.push_back({.name = name, .locked = locked});
    if (GridColumn* settings = column(m_rs ? m_rs->columnIndex(name) : -1))
        settings->locked = locked;
}

void RecordsetModel::settingsChanged()
{
    // The headings and cells are told once, not after each column.
    const int columns = columnCount();
    if (columns == 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (const int rows = rowCount(); rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

void RecordsetModel::setColumnHidden(int index, bool hidden)
{
    GridColumn* settings = column(index);
    if (!settings || settings->hidden == hidden)
        return;
    settings->hidden = hidden;
    emit shownColumnsChanged();
}

QList<int> RecordsetModel::shownColumns() const
{
    QList<int> shown;
    const int columns = columnCount();
    if (columns == 0)
        return shown;
    if (!m_onlyDeclared) {
        for (int c = 0; c < columns; ++c)
            if (!columnAt(c).hidden)
                shown << c;
        return shown;
    }
    // The declared order decides: rows with columns A, B, C and declarations C, A give 2, 0. A
    // name the rows lack is left out, and one declared twice shows once.
    for (const ColumnSpec& declared : m_declared) {
        const int c = m_rs->columnIndex(declared.name);
        if (c >= 0 && c < columns && !columnAt(c).hidden && !shown.contains(c))
            shown << c;
    }
    return shown;
}

GridColumn* RecordsetModel::column(int index)
{
    if (index < 0)
        return nullptr;
    // Grows to the index asked for, filling the gap with default settings. Growing can move the
    // storage, so a pointer from an earlier call must not be kept across another one.
    if (m_columns.size() <= index)
        m_columns.resize(index + 1);
    return &m_columns[index];
}

GridColumn RecordsetModel::columnAt(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns[index] : GridColumn{};
}

int RecordsetModel::records() const
{
    if (!m_rs || !m_rs->isOpen())
        return 0;
    return std::max(0, m_rs->recordCount());
}

void RecordsetModel::setAddLine(bool on)
{
    // The count of rows changes with it: the rows are shown again.
    beginResetModel();
    // Changed only after beginResetModel, as rowCount() depends on it.
    allowAddNew = on;
    m_lastCurrent = m_rs ? m_rs->currentIndex() : -1;
    followColumns();
    endResetModel();
}

// With 3 records the add line is row 3 and rowCount gives 4; an open recordset without records has
// it at row 0.
int RecordsetModel::addLine() const { return allowAddNew && m_rs && m_rs->isOpen() ? records() : -1; }

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return records() + (addLine() >= 0 ? 1 : 0);
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_rs)
        return 0;
    return m_rs->columnCount();
}

QString RecordsetModel::cellText(int row, int column) const
{
    // Bounded by records(), not rowCount(), so the add line reads as empty.
    if (!m_rs || row < 0 || row >= records() || column < 0 || column >= columnCount())
        return QString();
    return text::format(m_rs->valueAt(row, column), columnAt(column).format);
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant(cellAlignment(m_rs ? m_rs->columnKind(index.column()) : data::ColumnKind::Unknown));
    default:
        return QVariant();
    }
}

bool RecordsetModel::writeCell(int row, int column, const QString& text, bool force, QString* error)
{
    auto fail = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!m_rs || !m_rs->isOpen())
        return fail(tr("The grid is not bound to any rows."));
    if (column < 0 || column >= columnCount())
        return fail(tr("The grid has no column %1.").arg(column));
    const bool newLine = row == addLine();
    // These refusals come before leaveRow, so typing into a locked cell does not move the current
    // row.
    if (!force) {
        if (columnAt(column).locked)
            return fail(tr("The column %1 is locked.").arg(m_rs->columnName(column)));
        if (newLine ? !allowAddNew : !allowUpdate)
            return fail(tr("The grid does not allow changes."));
    }
    if (!newLine && (row < 0 || row >= records()))
        return fail(tr("There is no current row."));
    // The comparison is with the shown text, not the value. If 2.346 shows as 2.35, closing the
    // editor untouched returns here; going on would store 2.35 over it.
    if (!newLine && text == cellText(row, column))
        return true; // nothing changed
    QString e;
    if (newLine || row != m_rs->currentIndex()) {
        // setValue takes a column but no row, so the row has to be made current first. A failed
        // leaveRow, addNew or moveTo ends the write before the text goes anywhere.
        if (!leaveRow(m_rs, &e))
            return fail(e);
        if (newLine ? !m_rs->addNew() : !m_rs->moveTo(row))
            return fail(m_rs->lastError());
    }
    // A key shown through its display format ("E1225") is typed back as shown.
    if (!m_rs->setValue(column, typedBack(text, columnAt(column).format)))
        return fail(m_rs->lastError());
    emit cellWritten();
    return true;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // A cell still being typed when its rows went (its window closing) has
    // no row to go into: the typing goes with them, unsaid.
    if (!m_rs || !m_rs->isOpen())
        return false;
    QString error;
    // Not forced, so locks and allowUpdate hold for typing. The view gets only true or false back;
    // the reason goes out through writeFailed.
    if (!writeCell(index.row(), index.column(), value.toString(), false, &error)) {
        emit writeFailed(error);
        return false;
    }
    return true;
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        const QString caption = columnAt(section).caption;
        if (!caption.isEmpty())
            return caption;
        return m_rs ? m_rs->columnName(section) : QString();
    }
    if (section == addLine())
        return QStringLiteral("*");
    if (m_rs && section == m_rs->currentIndex())
        return QString(QChar(0x25B6)); // ▶
    return QString();
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const bool newLine = index.row() == addLine();
    // allowAddNew governs the add line and allowUpdate the existing rows, so a grid can take new
    // rows while its old ones stay fixed. A locked or read-only column bars typing in both.
    const bool may = newLine ? allowAddNew : allowUpdate;
    if (may && !columnAt(index.column()).locked && m_rs && !m_rs->isReadOnly(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace vh::bind
