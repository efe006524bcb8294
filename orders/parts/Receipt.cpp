#include "orders/parts/Receipt.h"

#include "common/data/Recordset.h"
#include "common/text/Formats.h"
#include "common/text/Text.h"
#include "orders/frmOrders.h"

#include <QLabel>

namespace vh::orders {

namespace {

// The receipt's lines in printing order: the blanks that start the line, the
// label whose caption it prints and the box whose text follows.
struct ReceiptRow {
    int lead;
    const char* label;
    int box;
};
constexpr ReceiptRow kRows[] = {
    {1, "lblLabels(0)", 0},   {1, "lblLabels(1)", 1},   {0, "lblLabels(6)", 6},   {1, "lblLabels(7)", 7},
    {0, "lblLabels(8)", 8},   {1, "lblLabels(9)", 9},   {0, "lblLabels(10)", 10}, {0, "lblLabels(11)", 11},
    {1, "lblLabels(12)", 12}, {1, "lblLabels(13)", 13}, {1, "Label2", 19},        {1, "Label4", 18},
    {1, "Label3", 16},        {1, "Label5", 17},        {1, "Label56", 46},       {1, "Label55", 45},
    {1, "lblLabels(15)", 33}, {1, "lblLabels(16)", 34}, {1, "lblLabels(17)", 35}, {1, "lblLabels(2)", 2},
    {1, "lblLabels(3)", 3},   {1, "lblLabels(4)", 4},   {1, "lblLabels(5)", 5},   {1, "Label6", 31},
    {1, "Label10", 32},
};
// The last line: the number of lines the grid holds.
constexpr ReceiptRow kItems{1, "lblLabels(21)", -1};

// The columns of the lines picture and their headings.
// Prices show as money, as the checkout's grid shows them.
struct PictureColumn {
    const char* column;
    const char* heading;
    bool money = false;
};
constexpr PictureColumn kPictureColumns[] = {
    {"OrderID", "OrderID"},
    {"ProductID", "ProductID"},
    {"ProductName", "ProductName               "},
    {"Quantity", "Quantity"},
    {"SalesPrice", "SalesPrice", true},
    {"WholesalePrice", "WholesalePrice", true},
    {"Discount", "Discount"},
};

QString caption(const frmOrders& w, const char* label)
{
    const auto* l = w.findChild<QLabel*>(QLatin1String(label));
    return l ? l->text() : QString();
}

} // namespace

print::GridPicture linesPicture(const data::Recordset* lines)
{
    print::GridPicture picture;
    for (const PictureColumn& c : kPictureColumns)
        picture.header << QLatin1String(c.heading);
    if (!lines || !lines->isOpen())
        return picture;
    QList<int> columns;
    QStringList formats;
    for (const PictureColumn& c : kPictureColumns) {
        columns << lines->columnIndex(QLatin1String(c.column));
        formats << (c.money ? text::formats::currency : QString());
    }
    const int count = std::max(0, lines->recordCount());
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        for (int i = 0; i < columns.size(); ++i)
            cells << (columns[i] < 0 ? QString() : text::format(lines->valueAt(r, columns[i]), formats[i]));
        picture.rows << cells;
    }
    return picture;
}

Receipt receiptOf(const frmOrders& w, const std::optional<OrderTotal>& changed)
{
    auto value = [&](int box) {
        if (changed) {
            if (box == 17)
                return w.headerFreightShown();
            if (box == 32 && changed->allTotal)
                return text::formatCurrency(*changed->allTotal);
            if (box == 45)
                return changed->change ? text::formatCurrency(*changed->change) : QString();
        }
        return w.Txtfields[box]->text();
    };
    Receipt r;
    for (const ReceiptRow& row : kRows)
        r.lines << print::CaptionLine{row.lead, caption(w, row.label), -1, {value(row.box)}};
    // The count and the picture come from the same rows: those the grid shows.
    r.lines << print::CaptionLine{kItems.lead, caption(w, kItems.label), -1,
                                  {print::PrintItem::number(w.DataGrid1->rows())}};
    r.picture = linesPicture(w.DataGrid1->dataSource());
    return r;
}

void printReceipt(print::Printer& out, const Receipt& receipt)
{
    out.print({});
    print::printCaptionLines(out, receipt.lines);
    print::printGridPicture(out, receipt.picture);
}

} // namespace vh::orders
