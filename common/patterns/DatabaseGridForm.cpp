#include "common/patterns/DatabaseGridForm.h"

#include "common/patterns/DeleteGridRow.h"
#include "common/patterns/NamedControls.h"

#include <QResizeEvent>

namespace vh::patterns {

namespace {
constexpr int kGridCaptionHeight = 255; // twips
} // namespace

DatabaseGridForm::DatabaseGridForm(QWidget* parent) : RecordForm(parent)
{
    variant.saveFailure = SaveFailure::Plain;
    // Delete takes the current row at once, without a question.
    variant.deleteKind = DeleteKind::Unconfirmed;
    variant.addInBrowseMode = true;
    cmdUpdate->setText(QStringLiteral("&Update"));
    grdDataGrid = new bind::DataGrid(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    setSizeTwips(5745, 4245);
}

void DatabaseGridForm::onLoad()
{
    RecordForm::onLoad();
    grdDataGrid->setDataSource(adoPrimaryRS.get());
}

void DatabaseGridForm::afterAdd() { grdDataGrid->setFocus(); }

bool DatabaseGridForm::beforeDelete()
{
    // An empty grid (or rows that could not be read) has nothing to delete.
    if (adoPrimaryRS && adoPrimaryRS->hasCurrent())
        return true;
    ReportError(QString::fromLatin1(kNothingToDelete));
    return false;
}

void DatabaseGridForm::afterRefresh() { grdDataGrid->setDataSource(adoPrimaryRS.get()); }

void DatabaseGridForm::showGridOnly(const QColor& cells, const QColor& text)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    picButtons->hide();
    picStatBox->hide();

    QPalette grid = grdDataGrid->palette();
    grid.setColor(QPalette::Base, cells);
    grid.setColor(QPalette::AlternateBase, cells);
    grid.setColor(QPalette::Text, text);
    grdDataGrid->setPalette(grid);
    grdDataGrid->setAllowAddNew(false);
    grdDataGrid->setAllowDelete(false);
    m_gridOnly = true;
}

void DatabaseGridForm::setGridCaption(const QString& caption)
{
    if (!m_gridCaption)
        m_gridCaption = gridCaption(this, caption);
    m_gridCaption->setText(caption);
    // The grid is read by its caption bar.
    if (grdDataGrid)
        grdDataGrid->setAccessibleName(caption);
    layOutGrid();
}

void DatabaseGridForm::setFirstGridHeightTwips(int height)
{
    m_firstGridHeight = height;
    layOutGrid();
}

void DatabaseGridForm::showEvent(QShowEvent* e)
{
    RecordForm::showEvent(e);
    if (!m_shownSize.isValid())
        m_shownSize = size();
}

void DatabaseGridForm::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    if (m_shownSize.isValid() && isVisible() && size() != m_shownSize)
        m_resized = true;
    layOutGrid();
}

void DatabaseGridForm::layOutGrid()
{
    if (!grdDataGrid || !picButtons)
        return;
    // With the strips hidden the grid takes the window's whole inner height,
    // under its caption bar where it has one.
    const int top = m_gridCaption ? tw(kGridCaptionHeight) : 0;
    if (m_gridCaption)
        m_gridCaption->setGeometry(0, 0, width(), top);
    const int bottom = m_gridOnly ? height() : picButtons->y();
    if (m_firstGridHeight > 0 && !m_resized) {
        // At first the grid stands on the strips at its own height.
        const int h = tw(m_firstGridHeight);
        grdDataGrid->setGeometry(0, bottom - h, width(), h);
        return;
    }
    grdDataGrid->setGeometry(0, top, width(), std::max(0, bottom - top));
}

bool DatabaseGridForm::keyMap(int key, Qt::KeyboardModifiers mods)
{
    if (!IsEditing && !IsAdding)
        return RecordForm::keyMap(key, mods);
    // While editing the move keys do nothing: taken here, they never reach
    // the grid, which would move its rows itself.
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace vh::patterns
