#pragma once
#include "common/data/Recordset.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

namespace vh::bind {

// Per-column settings of a grid, by column index. They are kept while the
// grid's rows keep their columns (a requery, a rebinding, the add line); rows
// with other columns start from the declared ones (DataGrid::setColumns).
struct GridColumn {
    QString caption;      // empty: the column's name
    QString format;       // display format; empty: as stored
    int widthTwips = -1;  // -1: the grid's default, widened to the caption
    bool locked = false;  // the user cannot type into it
    bool hidden = false;  // not shown (the row keeps the column)
};

// The table model over a recordset (or a child recordset, which follows its
// parent row by itself): one row per record, the query's columns in order.
// Typed cells go into the record at once (converted and checked by the
// column's kind) and are stored when the grid leaves the row.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject* parent = nullptr);

    void setRecordset(data::Recordset* rs);
    data::Recordset* recordset() const { return m_rs; }

    // A column's settings to change, made when first asked for; nullptr for a
    // negative index (a column name the bound rows do not have).
    GridColumn* column(int index);
    GridColumn columnAt(int index) const;
    // Forgets every column's settings (rows with other columns are bound).
    void clearColumns() { m_columns.clear(); }
    bool allowAddNew = false;
    bool allowUpdate = true;

    // Turns the add line on or off (the rows are shown again).
    void setAddLine(bool on);
    // The empty line at the end where a new row is typed; -1 when adding is off.
    int addLine() const;
    // The displayed text of a cell.
    QString cellText(int row, int column) const;
    // Writes text into a cell as if typed. force: also into locked columns
    // and while updates are off (programmatic writes).
    bool writeCell(int row, int column, const QString& text, bool force, QString* error);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A typed cell that the recordset refused, with the description.
    void writeFailed(const QString& description);
    // A cell's text was written into its row.
    void cellWritten();

private:
    int records() const;
    QPointer<data::Recordset> m_rs;
    QList<QMetaObject::Connection> m_conns;
    QVector<GridColumn> m_columns;
    int m_lastCurrent = -1;
};

} // namespace vh::bind
