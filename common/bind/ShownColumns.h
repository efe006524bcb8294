#pragma once
#include <QAbstractProxyModel>
#include <QList>

namespace vh::bind {

class RecordsetModel;

// The data grid's view of its rows: the columns the grid shows, in the order
// it shows them (RecordsetModel::shownColumns), and nothing of a column it
// hides. The view, its headings and Qt's reading of the table to a screen
// reader all see only these; the rows keep every column, by their own numbers.
//
// The rows' model changes by resets, changed cells and changed headings only;
// those are passed on, each cell at its shown place. Another choice of shown
// columns shows the rows again (a reset of this model alone).
class ShownColumns : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit ShownColumns(RecordsetModel* rows, QObject* parent = nullptr);

    // The rows' number of the column shown at place; -1 for none.
    int boundColumn(int place) const { return place >= 0 && place < m_shown.size() ? m_shown[place] : -1; }
    // Where the rows' column shows; -1 when it is hidden or there is none.
    int shownColumn(int column) const { return column >= 0 && column < m_placeOf.size() ? m_placeOf[column] : -1; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& shown) const override;
    QModelIndex mapFromSource(const QModelIndex& bound) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The rows' choice of shown columns, taken in.
    void takeShown();
    // The shown places of the rows' columns first..last: the first and last of them; false when none shows.
    bool shownSpan(int first, int last, int* from, int* to) const;

    RecordsetModel* m_rows;
    QList<int> m_shown;   // by place: the rows' column
    QList<int> m_placeOf; // by the rows' column: its place, or -1
};

} // namespace vh::bind
