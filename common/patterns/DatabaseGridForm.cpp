#include "common/patterns/DatabaseGridForm.h"

#include <QResizeEvent>

namespace vh::patterns {

DatabaseGridForm::DatabaseGridForm(QWidget* parent) : RecordForm(parent)
{
    variant.saveFailure = SaveFailure::Plain;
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

void DatabaseGridForm::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    if (!grdDataGrid || !picButtons)
        return;
    // With the strips hidden the grid takes the window's whole inner height.
    grdDataGrid->setGeometry(0, 0, width(), m_gridOnly ? height() : std::max(0, picButtons->y()));
}

void DatabaseGridForm::beforeKeyMap()
{
    // A cell being typed goes into its row before the map moves away from it.
    grdDataGrid->finishEditing();
}

bool DatabaseGridForm::consumesMappedKey(QWidget* focus) const
{
    // The grid would move through the same rows a second time.
    return focus == grdDataGrid || grdDataGrid->isAncestorOf(focus);
}

} // namespace vh::patterns
