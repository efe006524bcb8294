#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/RecordForm.h"

namespace vh::patterns {

// The grid window: a record window whose fields are one data grid
// grdDataGrid over adoPrimaryRS, with plain save (Save captioned "&Update")
// and a delete that asks nothing. Add appends a row and puts the focus in the
// grid without leaving browse mode or changing the status; while editing the
// move keys do nothing, in the grid too; Refresh binds the grid again after
// the requery (or opens the rows that could not be read at load); the grid
// fills the window above the strips (or, where the window gives it a height
// at first, stands on the strips at that height until the window is resized). A window subclasses it and says its
// query and its columns (formats, widths, captions).
class DatabaseGridForm : public RecordForm {
    Q_OBJECT
public:
    explicit DatabaseGridForm(QWidget* parent = nullptr);

    bind::DataGrid* grdDataGrid = nullptr;

protected:
    // Add puts the focus in the grid; Refresh binds the grid again.
    void afterAdd() override;
    void afterRefresh() override;
    // Delete without a row says there is nothing to delete.
    bool beforeDelete() override;
    // A list kept in the grid alone: grey window, both strips hidden, the
    // grid over the whole window in cells of one colour, no rows added or
    // deleted in the grid itself.
    void showGridOnly(const QColor& cells, const QColor& text = Qt::black);
    // The grid's caption bar, across the window over its column headings.
    void setGridCaption(const QString& caption);
    // The grid's height in twips until the person resizes the window: it
    // stands on the strips, and the room above it stays empty.
    void setFirstGridHeightTwips(int height);

    void onLoad() override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The record window's keys in browse mode; while editing, Home, End, the
    // arrows and the page keys are taken and do nothing.
    bool keyMap(int key, Qt::KeyboardModifiers mods) override;

private:
    void layOutGrid();

    bool m_gridOnly = false;
    int m_firstGridHeight = 0; // twips; 0: the grid fills the room
    QSize m_shownSize;         // the size at the first showing
    bool m_resized = false;    // resized since the first showing
    QLabel* m_gridCaption = nullptr;
};

} // namespace vh::patterns
