#pragma once
#include "common/bind/Columns.h"
#include "common/data/Recordset.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

namespace vh::bind {

// Per-column settings of a grid, by column index. They are kept while the
// grid's rows keep their columns (a requery, a rebinding, the add line); rows
// with other columns start from the declared ones (declare).
struct GridColumn {
    QString caption;      // empty: the column's name
    QString format;       // display format; empty: as stored
    int widthTwips = -1;  // -1: the grid's default, widened to the caption
    bool locked = false;  // the user cannot type into it
    bool hidden = false;  // not shown (the row keeps the column)
};

// The table model over a recordset (or a child recordset, which follows its
// parent row by itself): one row per record, the query's columns in order,
// each with its settings. Typed cells go into the record at once (converted
// and checked by the column's kind) and are stored when the grid leaves the
// row. Which of its columns a grid shows, and in which order, it says
// (shownColumns); the grid's view sees those alone (ShownColumns).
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
    // Declares the columns by name: each declared column the rows have takes
    // its settings now, and again wherever its name stands in rows with other
    // columns, bound later (whose settings by index are then forgotten). With
    // Undeclared::hidden only the declared columns show, in their declared order.
    void declare(const ColumnSpecs& columns, Undeclared others);
    // Locks or unlocks a column by name, declared so for rows bound later.
    void declareLocked(const QString& name, bool locked);
    // Hides or shows a column by index.
    void setColumnHidden(int index, bool hidden);
    // The columns shown, by index, in the order shown.
    QList<int> shownColumns() const;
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
    // Other columns are to show, or in another order, in the same rows.
    void shownColumnsChanged();

private:
    int records() const;
    // Rows are bound or read again: rows with other columns than the settings
    // were made for take the declared ones.
    void followColumns();
    // The declared columns' settings, for the columns the rows have.
    void applyDeclared();
    // Tells the headings and cells of new settings.
    void settingsChanged();
    QPointer<data::Recordset> m_rs;
    ColumnSpecs m_declared;     // the columns declared by name
    bool m_onlyDeclared = false; // only the declared columns show, in their order
    QStringList m_settingsFor;  // the columns the settings by index were made for
    QList<QMetaObject::Connection> m_conns;
    QVector<GridColumn> m_columns;
    int m_lastCurrent = -1;
};

} // namespace vh::bind
