/*
 * Stands between the rows' model and the view, renumbering columns and leaving row numbers as they
 * are. takeShown reads the source's choice into two tables, place to column and column to place,
 * which must agree with each other. Once the constructor has run, they change only inside a reset
 * of this model, so the view does not meet a half-changed numbering.
 */
#include "common/bind/ShownColumns.h"

#include "common/bind/RecordsetModel.h"

#include <algorithm>

namespace vh::bind {

ShownColumns::ShownColumns(RecordsetModel* rows, QObject* parent) : QAbstractProxyModel(parent), m_rows(rows)
{
    setSourceModel(rows);
    takeShown();
    connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] {
        // The source has its new columns by now, so the choice is read here, before this model's
        // own reset ends.
        takeShown();
        endResetModel();
    });
    connect(rows, &RecordsetModel::shownColumnsChanged, this, [this] {
        // declare() signals even when the choice comes out the same; without this check the view
        // would be reset for nothing.
        if (m_rows->shownColumns() == m_shown)
            return;
        beginResetModel();
        takeShown();
        endResetModel();
    });
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                int from = 0, to = 0;
                if (shownSpan(topLeft.column(), bottomRight.column(), &from, &to))
                    emit dataChanged(index(topLeft.row(), from), index(bottomRight.row(), to), roles);
            });
    connect(rows, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int first, int last) {
        int from = first, to = last;
        // Rows are not renumbered, so vertical sections pass unchanged; horizontal ones go out
        // only if one of them shows.
        if (o == Qt::Vertical || shownSpan(first, last, &from, &to))
            emit headerDataChanged(o, from, to);
    });
}

void ShownColumns::takeShown()
{
    m_shown = m_rows->shownColumns();
    m_placeOf.fill(-1, m_rows->columnCount());
    for (int place = 0; place < m_shown.size(); ++place)
        if (m_shown[place] < m_placeOf.size())
            m_placeOf[m_shown[place]] = place;
}

bool ShownColumns::shownSpan(int first, int last, int* from, int* to) const
{
    *from = int(m_shown.size());
    *to = -1;
    // With columns 2, 0 shown out of three, m_placeOf is 1, -1, 0: columns 0..2 give places 0..1,
    // and 1..1 gives false. Places between the two ends may belong to columns outside first..last,
    // which are then merely reported as well.
    for (int c = std::max(0, first); c <= last && c < m_placeOf.size(); ++c) {
        if (const int place = m_placeOf[c]; place >= 0) {
            *from = std::min(*from, place);
            *to = std::max(*to, place);
        }
    }
    return *to >= 0;
}

QModelIndex ShownColumns::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

int ShownColumns::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows->rowCount(); }

int ShownColumns::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QModelIndex ShownColumns::mapToSource(const QModelIndex& shown) const
{
    if (!shown.isValid())
        return QModelIndex();
    return m_rows->index(shown.row(), boundColumn(shown.column()));
}

QModelIndex ShownColumns::mapFromSource(const QModelIndex& bound) const
{
    if (!bound.isValid())
        return QModelIndex();
    // A hidden column has place -1, which index() turns into an invalid index.
    return index(bound.row(), shownColumn(bound.column()));
}

QVariant ShownColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return m_rows->headerData(section, orientation, role);
    const int column = boundColumn(section);
    return column < 0 ? QVariant() : m_rows->headerData(column, orientation, role);
}

} // namespace vh::bind
