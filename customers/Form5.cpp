/*
 * Shows the products of one category, chosen from a combo box, in a grid below it. The constructor
 * only builds and places the widgets. onLoad then opens the connection, the categories and their
 * child recordset of products, and hands these to the picker and the grid; a failed open is
 * reported and leaves both unbound.
 */
#include "customers/Form5.h"

#include "common/patterns/RecordForm.h"
#include "common/procs/Procs.h"
#include "customers/parts/ProductGrid.h"


namespace vh::customers {

// Members are destroyed in reverse order of declaration, so the recordset goes before its
// connection.
Form5::Form5() : db(std::make_unique<data::Connection>()), adoPrimaryRS(std::make_unique<data::Recordset>())
{
    setWindowTitle(QStringLiteral("View Categories"));
    // A fixed border without minimise or maximise buttons, kept out of the taskbar.
    setFixedDialogFlags(this);

    picker = new patterns::PickRecordByCombo(this);
    picker->setObjectName(QStringLiteral("PickRecordByCombo"));
    DataCombo1 = picker->DataCombo1;
    Text1 = picker->Text1;
    picker->setGeometry(tw(120), tw(120), tw(3600), picker->minimumHeight());

    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    ProductGrid::setUp(*DataGrid1, ProductGrid::Headings::CategoryView);
    DataGrid1->setGeometry(tw(120), tw(600), tw(11520), tw(3600));
    // Leaves a 120 margin right and below: the grid ends at 120 + 11520 = 11640 and 600 + 3600 =
    // 4200.
    setFixedSize(tw(11760), tw(4320));
}

void Form5::onLoad()
{
    MakeTopMost(this);
    if (!db->openWorkingDatabase()) {
        patterns::RecordForm::ReportError(db->lastError());
        return;
    }
    if (!adoPrimaryRS->open(*db, QStringLiteral("select * from Categories"))) {
        patterns::RecordForm::ReportError(adoPrimaryRS->lastError());
        return;
    }
    data::Recordset* products =
        adoPrimaryRS->addChild(QStringLiteral("ChildCMD"), ProductGrid::query(), QStringLiteral("CategoryID"),
                               QStringLiteral("CategoryID"));
    picker->setUp(adoPrimaryRS.get(), QStringLiteral("CategoryName"), QStringLiteral("CategoryName"));
    // The view is bound again to the current category's products at every pick.
    picker->rebindView = [this] {
        if (data::Recordset* child = adoPrimaryRS->child(QStringLiteral("ChildCMD")))
            DataGrid1->setDataSource(child);
    };
    // The first binding, made here because rebindView serves later picks.
    DataGrid1->setDataSource(products);
}

VH_REGISTER_FORM(Form5);

} // namespace vh::customers
