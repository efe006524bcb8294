#include "customers/CreditCardDatabase.h"

#include "common/forms/Fonts.h"
#include "customers/rules/RowChecks.h"

#include <QResizeEvent>

namespace vh::customers {
namespace {

// Design sizes (twips).
constexpr int kWidth = 5520;
constexpr int kHeight = 3345;
// The design's height holds the title bar; the window's inside is the rest
// (as the about box reads its design).
constexpr int kFieldsTop = 120;
constexpr int kGridTop = kFieldsTop + 4 * 340 + 60;
constexpr int kCaptionHeight = 255;

} // namespace

CreditCardDatabase::CreditCardDatabase() : Txtfields(txtFields)
{
    setWindowTitle(QStringLiteral("Credit Card Database"));
    setFirstPlace(FirstPlace::OnScreen);
    // A fixed dialog border without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setQuery(QStringLiteral(
        "select  CustomerID,CardholdersName ,CreditCardNumber,CreditCardExpDate ,TypePayments from Customers"));

    setFieldsTop(kFieldsTop);
    addFields({
        {.index = 0, .column = QStringLiteral("CustomerID"), .caption = QStringLiteral("CustomerID:"), .locked = true,
         .grey = true},
        {.index = 1, .column = QStringLiteral("CardholdersName"), .caption = QStringLiteral("CardholdersName"),
         .locked = true, .grey = true},
        {.index = 2, .column = QStringLiteral("CreditCardNumber"), .caption = QStringLiteral("CreditCardNumber:"),
         .locked = true, .grey = true},
        {.index = 3, .column = QStringLiteral("CreditCardExpDate"), .caption = QStringLiteral("CreditCardExpDate:"),
         .locked = true, .grey = true},
    });

    // None of the action buttons is on screen; Escape still closes.
    picButtons->hide();

    lblGridCaption = new QLabel(QStringLiteral("Credit Card Database"), this);
    lblGridCaption->setObjectName(QStringLiteral("lblGridCaption"));
    lblGridCaption->setAlignment(Qt::AlignCenter);
    lblGridCaption->setFrameShape(QFrame::Box);
    lblGridCaption->setAutoFillBackground(true);
    QPalette cp = lblGridCaption->palette();
    cp.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    cp.setColor(QPalette::WindowText, Qt::white);
    lblGridCaption->setPalette(cp);

    auto* grid = new bind::DataGrid(this);
    grid->setObjectName(QStringLiteral("Grddatagrid"));
    grid->setAllowAddNew(false);
    grid->setAllowDelete(false);
    grid->setAllowUpdate(true);
    // Wide enough for the values as stored.
    grid->setColumns({
        {.name = QStringLiteral("CustomerID"), .widthTwips = 1000},
        {.name = QStringLiteral("CardholdersName"), .widthTwips = 1600},
        {.name = QStringLiteral("CreditCardNumber"), .widthTwips = 2300},
        {.name = QStringLiteral("CreditCardExpDate"), .widthTwips = 1700},
        {.name = QStringLiteral("TypePayments"), .widthTwips = 1350},
    });
    Grddatagrid = grid;

    setOuterSizeTwips(kWidth, kHeight, true);
}

void CreditCardDatabase::onLoad()
{
    RecordForm::onLoad();
    Grddatagrid->setDataSource(adoPrimaryRS.get());
    layoutGrid();
}

bool CreditCardDatabase::rowChecks()
{
    // A changed row keeps the customer file's rule in the columns this window
    // shows (its customer ID), said as the Customers window says it, before
    // anything is written; the row stays current with what was typed.
    const QString refusal = customerRefusal(*db, rowAsTyped(), adoPrimaryRS->rowId(), adoPrimaryRS->columnNames());
    if (refusal.isEmpty())
        return true;
    ui::msgBox(refusal, ui::Buttons::Ok, ui::Icon::None, appName());
    return false;
}

void CreditCardDatabase::layoutGrid()
{
    if (!Grddatagrid || !picStatBox)
        return;
    const int top = tw(kGridTop);
    lblGridCaption->setGeometry(0, top, width(), tw(kCaptionHeight));
    const int gridTop = top + tw(kCaptionHeight);
    Grddatagrid->setGeometry(0, gridTop, width(), std::max(0, picStatBox->y() - gridTop));
}

void CreditCardDatabase::resizeEvent(QResizeEvent* e)
{
    RecordForm::resizeEvent(e);
    layoutGrid();
    // The status takes the window's outer width; Next and Last stay drawn over it.
    if (lblStatus) {
        lblStatus->resize(frameGeometry().width(), lblStatus->height());
        cmdNext->raise();
        cmdLast->raise();
    }
}

VH_REGISTER_FORM(CreditCardDatabase);

} // namespace vh::customers
