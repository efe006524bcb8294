/*
 * Turns what the checkout window shows into a receipt and prints it. receiptOf walks a fixed table
 * of labels and boxes, takes captions and texts from the window, adds the line count, and has
 * linesPicture turn the grid's recordset into rows of text. The receipt holds finished texts, so
 * printReceipt needs neither the window nor the recordset.
 */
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
    // Index into the window's Txtfields; the -1 of kItems is no index, so that row must not go
    // through receiptOf's value().
    int box;
};
using Box = frmOrders::Box;
constexpr ReceiptRow kRows[] = {
    {1, "lblLabels(0)", Box::CustomerID},
    {1, "lblLabels(1)", Box::EmployeeID},
    {0, "lblLabels(6)", Box::ShipAddress},
    {1, "lblLabels(7)", Box::ShipCity},
    {0, "lblLabels(8)", Box::ShipCountry},
    {1, "lblLabels(9)", Box::ShipName},
    {0, "lblLabels(10)", Box::ShippedDate},
    {0, "lblLabels(11)", Box::ShipPostalCode},
    {1, "lblLabels(12)", Box::ShipRegion},
    {1, "lblLabels(13)", Box::ShipVia},
    {1, "Label2", Box::RetailTotal},
    {1, "Label4", Box::WholesaleTotal},
    {1, "Label3", Box::SubTotal},
    {1, "Label5", Box::TotalsFreight},
    {1, "Label56", Box::AmountTendered},
    {1, "Label55", Box::Change},
    {1, "lblLabels(15)", Box::CountyTax},
    {1, "lblLabels(16)", Box::CityTax},
    {1, "lblLabels(17)", Box::StateTax},
    {1, "lblLabels(2)", Box::Freight},
    {1, "lblLabels(3)", Box::OrderDate},
    {1, "lblLabels(4)", Box::OrderID},
    {1, "lblLabels(5)", Box::RequiredDate},
    {1, "Label6", Box::TaxTotal},
    {1, "Label10", Box::AllTotal},
};
// The last line: the number of lines the grid holds.
constexpr ReceiptRow kItems{1, "lblLabels(21)", -1};

// The columns of the lines picture and their headings.
// Prices show as money, as the checkout's grid shows them.
struct PictureColumn {
    const char* column;
    const char* heading;
    // When set, the cells go through the currency format; otherwise the format is empty.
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
    // The table's label texts are Qt object names. A name that finds no label prints an empty
    // caption and the line keeps its place.
    const auto* l = w.findChild<QLabel*>(QLatin1String(label));
    return l ? l->text() : QString();
}

} // namespace

print::GridPicture linesPicture(const data::Recordset* lines)
{
    print::GridPicture picture;
    for (const PictureColumn& c : kPictureColumns)
        picture.header << QLatin1String(c.heading);
    // Without an open recordset the picture still has its headings, with no rows below them.
    if (!lines || !lines->isOpen())
        return picture;
    QList<int> columns;
    QStringList formats;
    for (const PictureColumn& c : kPictureColumns) {
        // Positions are looked up once, before the rows. A negative one marks a column the
        // recordset lacks, and its cells stay empty so that the others keep lining up with their
        // headings.
        columns << lines->columnIndex(QLatin1String(c.column));
        formats << (c.money ? text::formats::currency : QString());
    }
    // A negative count is taken as no rows.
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
    // With a changed freight, three boxes stop speaking for themselves, because their texts still
    // belong to the old total. The other boxes print as they stand.
    auto value = [&](int box) {
        if (changed) {
            if (box == Box::TotalsFreight)
                return w.headerFreightShown();
            // Without a new total this falls through to the text in the box.
            if (box == Box::AllTotal && changed->allTotal)
                return text::formatCurrency(*changed->allTotal);
            // Change does not fall back on its box: with no change worked out it prints empty, not
            // the amount of the earlier total.
            if (box == Box::Change)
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
