#include "common/patterns/SortableGridForm.h"
#include "common/bind/FlexGrid.h"
#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/procs/Procs.h"
#include "common/ui/Ui.h"

#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace vh::patterns {
namespace {
// Pointer positions are kept in 16-bit fields, rounded to the nearest whole
// twip (a half goes to the even neighbour); positions beyond the range are
// clamped.
std::int16_t toField(float v)
{
    const double r = std::nearbyint(double(v));
    return std::int16_t(std::clamp(r, -32768.0, 32767.0));
}
} // namespace

const QColor SortableGridForm::kShade(0xC0, 0xC0, 0xC0);

SortableGridForm::SortableGridForm(Settings settings, QWidget* parent)
    : Form(parent), m_settings(std::move(settings))
{
    setWindowTitle(m_settings.caption);
    setFirstPlace(FirstPlace::OnScreen);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_settings.background.value_or(pal.color(QPalette::Button)));
    setPalette(pal);
    setAutoFillBackground(true);
    setOuterSizeTwips(m_settings.widthTwips, m_settings.heightTwips);

    MSHFlexGrid1 = new bind::FlexGrid(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->move(tw(60), tw(60));
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->resize(tw(1080), tw(300));

    // The Close button is the window's cancel button: Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { unloadMe(); });

    connect(MSHFlexGrid1, &bind::FlexGrid::mouseDown, this, &SortableGridForm::gridMouseDown);
    connect(MSHFlexGrid1, &bind::FlexGrid::mouseMove, this, &SortableGridForm::gridMouseMove);
    connect(MSHFlexGrid1, &bind::FlexGrid::mouseUp, this, &SortableGridForm::gridMouseUp);
    connect(MSHFlexGrid1, &bind::FlexGrid::dragDrop, this, &SortableGridForm::gridDragDrop);
}

SortableGridForm::~SortableGridForm() = default;

void SortableGridForm::StripeFlexGrid()
{
    bind::FlexGrid& g = *MSHFlexGrid1;
    g.setRedraw(false);
    for (int c = 0; c < g.cols(); ++c)
        for (const bind::ColumnSpec& declared : m_settings.columns)
            if (declared.name.compare(g.textMatrix(0, c), Qt::CaseInsensitive) == 0) {
                g.setColWidth(c, declared.widthTwips);
                if (!declared.caption.isEmpty())
                    g.setTextMatrix(0, c, declared.caption);
                break;
            }
    for (int c = 0; c < g.cols(); ++c)
        g.setMergeCol(c, true);
    // The first data cell current and nothing else selected: all data rows
    // are sorted, keyed on column 0.
    if (g.rows() > g.fixedRows() && g.cols() > 0) {
        g.setRow(g.fixedRows());
        g.setCol(0);
        g.sort(bind::FlexGrid::SortKind::GenericAscending);
    }
    g.setFillStyle(bind::FlexGrid::FillStyle::Repeat);
    if (g.cols() > 0 && g.fixedRows() > 0) {
        g.setRow(0);
        g.setCol(0);
        g.setRowSel(g.fixedRows() - 1);
        g.setColSel(g.cols() - 1);
        g.setCellFontBold(true);
    }
    shadeColumns();
    g.setFillStyle(bind::FlexGrid::FillStyle::Single);
    g.setRedraw(true);
}

// Columns 0, 2, 4, ... of the data rows light grey. Nothing to shade when
// there is no data row.
void SortableGridForm::shadeColumns()
{
    bind::FlexGrid& g = *MSHFlexGrid1;
    if (g.rows() <= g.fixedRows())
        return;
    for (int i = g.fixedCols(); i < g.cols(); i += 2) {
        g.setCol(i);
        g.setRow(g.fixedRows());
        g.setRowSel(g.rows() - 1);
        g.setCellBackColor(kShade);
    }
}

void SortableGridForm::DoSort()
{
    bind::FlexGrid& g = *MSHFlexGrid1;
    if (g.cols() == 0 || g.rows() <= g.fixedRows())
        return;
    g.setRedraw(false);
    g.setCol(0);
    g.setRow(1);
    g.setRowSel(g.rows() - 1);
    g.sort(bind::FlexGrid::SortKind::GenericAscending);
    g.setRedraw(true);
}

void SortableGridForm::gridMouseDown(int, int, float x, float y)
{
    if (MSHFlexGrid1->rowAt(y) != 0)
        return;
    DragStartX = toField(x);
    DragStartY = toField(y);
    DragColumn = -1;
    DragArmed = true;
}

void SortableGridForm::gridMouseMove(int button, int, float x, float y)
{
    if (!DragArmed)
        return;
    if (button != bind::FlexGrid::LeftButton)
        return;
    if (DragColumn != -1)
        return;
    if (std::fabs(float(DragStartX) - x) + std::fabs(float(DragStartY) - y) < float(kDragThreshold))
        return;
    if (MSHFlexGrid1->rowAt(y) != 0)
        return;
    const int col = MSHFlexGrid1->colAt(x);
    if (col < 0)
        return; // past the last column: no column to take
    DragColumn = std::int16_t(col);
    MSHFlexGrid1->beginDrag();
}

void SortableGridForm::gridMouseUp(int, int, float, float) { DragArmed = false; }

void SortableGridForm::gridDragDrop(float x, float y)
{
    bind::FlexGrid& g = *MSHFlexGrid1;
    if (DragColumn == -1 || g.rowAt(y) != 0)
        return;
    const int target = g.colAt(x);
    if (target < 0 || DragColumn >= g.cols())
        return;
    g.setRedraw(false);
    g.setColPosition(DragColumn, target);
    g.setFillStyle(bind::FlexGrid::FillStyle::Repeat);
    if (g.rows() > g.fixedRows()) {
        g.setCol(0);
        g.setRow(g.fixedRows());
        g.setRowSel(g.rows() - 1);
        g.setColSel(g.cols() - 1);
        g.setCellBackColor(Qt::white);
    }
    shadeColumns();
    g.setFillStyle(bind::FlexGrid::FillStyle::Single);
    DoSort();
    g.setRedraw(true);
}

void SortableGridForm::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    layoutControls();
}

void SortableGridForm::layoutControls()
{
    // In twips, as the window is designed. Each step stands alone: a size
    // that would be negative (a minimised window) is skipped.
    const int w = toTwips(width());
    const int h = toTwips(height());
    cmdClose->move(tw(w - (toTwips(cmdClose->width()) + 60)), tw(h - (toTwips(cmdClose->height()) + 60)));
    MSHFlexGrid1->move(tw(60), tw(60));
    const int gridW = w - 120;
    const int gridH = toTwips(cmdClose->y()) - 120;
    MSHFlexGrid1->resize(gridW >= 0 ? tw(gridW) : MSHFlexGrid1->width(),
                         gridH >= 0 ? tw(gridH) : MSHFlexGrid1->height());
}

void SortableGridForm::onLoad()
{
    MakeTopMost(this);
    reloadList();
}

bool SortableGridForm::showQuery(const QString& sql, const QVariantList& params)
{
    // A database that cannot be opened, or a query that fails, leaves the
    // window with an empty grid after a message with the description.
    const bool shown = fillFromRecordset(sql, params);
    if (!shown)
        MSHFlexGrid1->setContent({}, {});
    StripeFlexGrid();
    return shown;
}

// Opens the window's query forward-only and read-only on a connection of its
// own and binds the grid to it: the header row shows the column names,
// column i the i-th column of the query, one row per record. The recordset
// stays open, holding the rows, until the window is unloaded.
bool SortableGridForm::fillFromRecordset(const QString& sql, const QVariantList& params)
{
    // The grid lets go of the rows it shows before they go.
    MSHFlexGrid1->setContent({}, {});
    m_recordset.reset();
    m_connection = std::make_unique<data::Connection>();
    if (!m_connection->openWorkingDatabase()) {
        ui::msgBox(m_connection->lastError());
        return false;
    }
    m_recordset = std::make_unique<data::Recordset>();
    if (!m_recordset->open(*m_connection, sql, params, data::CursorMode::ForwardOnly)) {
        ui::msgBox(m_recordset->lastError());
        return false;
    }
    // The grid shows the recordset's rows where they are held, once each
    // row has been passed on the way to the end.
    data::Recordset* rs = m_recordset.get();
    int rows = 0;
    for (; !rs->eof(); rs->moveNext())
        ++rows;
    if (!rs->lastError().isEmpty()) {
        ui::msgBox(rs->lastError());
        return false;
    }
    MSHFlexGrid1->setSource(rs->columnNames(), rows, [rs](int row, int col) {
        const QVariant v = rs->valueAt(row, col);
        return v.typeId() == QMetaType::QString ? v.toString() : data::findText(v);
    });
    return true;
}

void SortableGridForm::onUnload()
{
    MSHFlexGrid1->setContent({}, {}); // lets go of the rows before they go
    m_recordset.reset();
    m_connection.reset();
}


} // namespace vh::patterns
