/*
 * Lists all products in one grid that fills the window. The constructor builds the grid, onLoad
 * opens the connection and the ordered query and then binds them, and resizeEvent keeps the grid
 * at the window's size.
 */
#include "customers/Form9.h"

#include "common/patterns/RecordForm.h"
#include "common/procs/Procs.h"
#include "customers/parts/ProductGrid.h"

#include <QResizeEvent>

namespace vh::customers {

Form9::Form9() : db(std::make_unique<data::Connection>()), adoPrimaryRS(std::make_unique<data::Recordset>())
{
    setWindowTitle(QStringLiteral("All Products in Database"));
    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    ProductGrid::setUp(*DataGrid1, ProductGrid::Headings::AllProducts);
    // The grid must exist by now, since resizeEvent uses it without a null check.
    resize(tw(11700), tw(4800));
}

void Form9::onLoad()
{
    MakeTopMost(this);
    if (!db->openWorkingDatabase()) {
        patterns::RecordForm::ReportError(db->lastError());
        return;
    }
    // The leading space separates the clause from the end of the shared query text.
    if (!adoPrimaryRS->open(*db, ProductGrid::query() + QStringLiteral(" Order By SupplierID"))) {
        patterns::RecordForm::ReportError(adoPrimaryRS->lastError());
        return;
    }
    DataGrid1->setDataSource(adoPrimaryRS.get());
}

void Form9::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    // Docked to the bottom edge, the grid takes the whole inner height.
    DataGrid1->setGeometry(0, 0, width(), height());
}

VH_REGISTER_FORM(Form9);

} // namespace vh::customers
