#include "customers/frmCategories.h"

#include "common/forms/Icons.h"

#include <QHeaderView>

namespace vh::customers {
namespace {

const QString kInUse = QStringLiteral("You cannot delete the Category if you have products using this category.") +
                       QLatin1Char('\r') + QStringLiteral(" Delete the products first. Then delete category.");
} // namespace

frmCategories::frmCategories()
{
    setWindowTitle(QStringLiteral("Categories"));
    setQuery(QStringLiteral("select CategoryID,CategoryID1,CategoryName,Description from Categories"));
    variant.saveFailure = patterns::SaveFailure::Plain;
    // The database refuses while products use the category; with no category
    // shown there is nothing to delete, which says the same.
    variant.deleteRefused = kInUse;
    variant.deleteWithoutRowRefused = true;

    setFieldsTop(720);
    addFields({
        {.index = 0, .column = QStringLiteral("CategoryID"), .caption = QStringLiteral("CategoryID:"), .locked = true,
         .grey = true},
        {.index = 1, .column = QStringLiteral("CategoryName"), .caption = QStringLiteral("CategoryName:")},
        {.index = 2, .column = QStringLiteral("Description"), .caption = QStringLiteral("Description:")},
    });

    Command3 = new QToolButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(icons::icon(QStringLiteral("boxes"), 32));
    Command3->setIconSize(QSize(32, 32));
    Command3->setText(QStringLiteral("View all Products in each category"));
    Command3->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Command3->setAutoRaise(false);
    // Wide enough for its whole label beside the picture.
    place(Command3, 1800, 60, 4860, 600);
    connect(Command3, &QToolButton::clicked, this, [] { Forms::showModal(QStringLiteral("Form5")); });

    DataGrid1 = new bind::DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setAllowUpdate(false);
    DataGrid1->setWholeRowSelection(true);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setColumns({
        {.name = QStringLiteral("CategoryID"), .caption = QStringLiteral("ID"), .widthTwips = 900},
        {.name = QStringLiteral("CategoryID1"), .hidden = true},
        {.name = QStringLiteral("CategoryName"), .caption = QStringLiteral("CategoryName"), .widthTwips = 3600},
        {.name = QStringLiteral("Description"), .hidden = true},
    });
    DataGrid1->horizontalHeader()->setStretchLastSection(true);
    place(DataGrid1, 120, 1860, 6540, 2100);

    setSizeTwips(6780, 1860 + 2100 + 120 + 600);
}

void frmCategories::onLoad()
{
    RecordForm::onLoad();
    DataGrid1->setDataSource(adoPrimaryRS.get());
}

void frmCategories::SetBrowseButtons(bool browse)
{
    RecordForm::SetBrowseButtons(browse);
    // While a category is added or edited the grid still makes another one
    // current; what was typed stays a pending change of its row, stored by
    // Save with the others or dropped by Cancel, never written by the move.
    DataGrid1->setMovesKeepChanges(!browse);
}

void frmCategories::afterCancel()
{
    // Failures are skipped.
    data::Recordset* rs = adoPrimaryRS.get();
    const bool onReturnRow = ReturnBookmark != data::kNoBookmark && rs->bookmark() == ReturnBookmark;
    rs->requeryStayingOnRecord();
    if (onReturnRow)
        ReturnBookmark = rs->bookmark(); // the same row, as the rows read now mark it
    binder().refresh();
}

VH_REGISTER_FORM(frmCategories);

} // namespace vh::customers
