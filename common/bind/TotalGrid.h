#pragma once
#include "common/bind/Columns.h"
#include "common/data/Recordset.h"

#include <QFrame>
#include <QPointer>

namespace vh::bind {

// A total shown as a grid of one cell: its column's heading over the value in
// the first row of its recordset, framed, headed and drawn as a grid frames,
// heads and draws the current cell of its column. For a figure that is read
// and never picked, typed into or scrolled, in a grid as wide as its heading
// or wider: it has none of a grid's view, headers and scroll bars, which cost
// a window a score of widgets to make, polish, lay out and paint.
class TotalGrid : public QFrame {
public:
    explicit TotalGrid(QWidget* parent = nullptr);

    // The column shown, by name, with its caption and format as a grid takes
    // them; without one, the recordset's first column, headed by its name.
    void setColumn(const ColumnSpec& column);
    // The rows whose first row is shown; the grid follows them as they are
    // read again.
    void setDataSource(data::Recordset* rs);
    data::Recordset* dataSource() const { return m_rs; }

    // The rows of its recordset (0 without one).
    int rows() const;
    // The heading and the value as shown ("" for the value without rows).
    QString caption() const;
    QString text() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int shownColumn() const;
    int headingHeight() const;
    int rowHeight() const;

    QPointer<data::Recordset> m_rs;
    ColumnSpec m_column;
    QMetaObject::Connection m_rowsConn;
};

} // namespace vh::bind
