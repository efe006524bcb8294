#pragma once
#include "common/bind/Columns.h"
#include "common/forms/Form.h"

#include <QColor>
#include <QPushButton>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vh::bind {
class FlexGrid;
}
namespace vh::data {
class Connection;
class Recordset;
} // namespace vh::data

namespace vh::patterns {

// A browse window that lists every row of one query in a read-only flex grid
// the user can rearrange but not edit: the rows are read once at load through
// a forward-only, read-only recordset; the grid is striped (columns 0, 2, 4, ...
// of the data rows shaded) with a bold header; dragging a column by its header
// moves it, stripes afresh and sorts the rows by the new leftmost column.
class SortableGridForm : public Form {
    Q_OBJECT
public:
    struct Settings {
        QString caption;
        int widthTwips = 6675;
        int heightTwips = 4425;
        // The window's background; none: the system's button-face colour.
        std::optional<QColor> background;
        QString query;
        // Column widths by column name, and the heading when it differs from
        // the name (the grid is read-only: only name, caption and widthTwips
        // count here).
        bind::ColumnSpecs columns;
    };

    explicit SortableGridForm(Settings settings, QWidget* parent = nullptr);
    ~SortableGridForm() override;

    bind::FlexGrid* MSHFlexGrid1 = nullptr;
    QPushButton* cmdClose = nullptr;

    // Lays the grid out: widths, mergeable columns, initial sort, bold header,
    // shaded columns.
    void StripeFlexGrid();
    // Sorts the data rows by column 0.
    void DoSort();

    // The column drag (positions in twips within the grid's cell area, as
    // the grid reports them).
    void gridMouseDown(int button, int shift, float x, float y);
    void gridMouseMove(int button, int shift, float x, float y);
    void gridMouseUp(int button, int shift, float x, float y);
    void gridDragDrop(float x, float y);

    // Drag state.
    bool DragArmed = false;
    std::int16_t DragColumn = -1;
    std::int16_t DragStartX = 0;
    std::int16_t DragStartY = 0;

    static constexpr int kDragThreshold = 50; // twips
    static const QColor kShade;

protected:
    void onLoad() override;
    void onUnload() override;
    void resizeEvent(QResizeEvent* e) override;

    // Lists the rows of sql with its parameters in place of those shown: a
    // new connection, the rows read forward-only and read-only, the grid laid
    // out afresh (so dragged columns return to the query's order). A database
    // that cannot be opened or a query that fails is shown with its
    // description and leaves the grid empty. Returns whether the rows are shown.
    bool showQuery(const QString& sql, const QVariantList& params = {});
    // The window's own query again (what load lists).
    bool reloadList() { return showQuery(m_settings.query); }
    // Places the grid and the Close button on every resize: by default the
    // grid fills the window above Close, which stands at the bottom right.
    virtual void layoutControls();

private:
    void shadeColumns();
    bool fillFromRecordset(const QString& sql, const QVariantList& params);

    Settings m_settings;
    std::unique_ptr<data::Connection> m_connection;
    std::unique_ptr<data::Recordset> m_recordset;
};

} // namespace vh::patterns
