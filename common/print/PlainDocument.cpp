/*
 * Prints caption lines and grids through a Printer. Caption lines become lists of print items for
 * Printer::print, while a grid is drawn as boxes and text straight onto the current page, so
 * printGridPicture does its own page breaks and sets the print position afterwards.
 */
#include "common/print/PlainDocument.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace vh::print {

QList<PrintItem> lineItems(const CaptionLine& line)
{
    QList<PrintItem> items{PrintItem::spc(line.lead), PrintItem::tab(), line.caption, PrintItem::tab()};
    // A negative gap leaves out both the spacing and its tab; a gap of 0 still adds both.
    if (line.gap >= 0)
        items << PrintItem::spc(line.gap) << PrintItem::tab();
    for (int i = 0; i < line.values.size(); ++i) {
        if (i > 0)
            items << PrintItem::tab();
        items << line.values[i];
    }
    return items;
}

void printCaptionLines(Printer& p, const QList<CaptionLine>& lines)
{
    for (const CaptionLine& line : lines)
        p.print(lineItems(line));
}

void printPlainDocument(PrintDialog& dialog, const std::function<void(Printer&)>& body, Printer& p)
{
    if (PromptPrinter(dialog, true, false, p)) {
        p.setPlainFont(QStringLiteral("Arial"), 10, true);
        body(p);
    }
    // Reached whether or not PromptPrinter returned true; only the font and the body depend on it.
    p.endDoc();
}

namespace {

constexpr int kPadding = 60; // twips between a cell's frame and its text

TextStyle cellStyle()
{
    TextStyle s;
    s.fontName = QStringLiteral("Arial");
    s.pointSize = 8;
    return s;
}

QList<int> columnWidths(const GridPicture& grid, const TextStyle& style)
{
    const QFontMetricsF metrics(style.font());
    QList<int> widths;
    for (int c = 0; c < grid.header.size(); ++c) {
        // A positive width given for the column wins; a missing one or 0 means it is measured.
        if (c < grid.widths.size() && grid.widths[c] > 0) {
            widths << grid.widths[c];
            continue;
        }
        double widest = metrics.horizontalAdvance(grid.header[c]);
        for (const QStringList& row : grid.rows)
            if (c < row.size())
                widest = std::max(widest, metrics.horizontalAdvance(row[c]));
        // Text 1000 twips wide needs 1000 + 2 * 60 = 1120, or the default width if that is larger.
        widths << std::max(GridPicture::kDefaultWidth, int(std::ceil(widest)) + 2 * kPadding);
    }
    return widths;
}

// One row of the picture at top (twips from the printable area's top).
void drawRow(Printer& p, const QStringList& cells, const QList<int>& widths, int top, bool header,
             const TextStyle& style)
{
    const QRect area = p.printableArea();
    Page& page = p.currentPage();
    int left = area.left();
    for (int c = 0; c < widths.size(); ++c) {
        const QRect cell(left, area.top() + top, widths[c], GridPicture::kRowHeight);
        BoxItem frame;
        frame.rect = cell;
        frame.fill = header ? QColor(0xc0, 0xc0, 0xc0) : QColor();
        frame.border = QColor(0x80, 0x80, 0x80);
        page.addBox(frame);
        TextRun run;
        run.rect = cell.adjusted(kPadding, 0, -kPadding, 0);
        // A row shorter than the header yields empty text here, so its missing cells are still
        // framed.
        run.text = cells.value(c);
        run.style = style;
        run.align = Qt::AlignLeft | Qt::AlignVCenter;
        run.clip = true;
        if (!run.text.isEmpty())
            page.addText(run);
        left += widths[c];
    }
}

} // namespace

void printGridPicture(Printer& p, const GridPicture& grid)
{
    const TextStyle style = cellStyle();
    const QList<int> widths = columnWidths(grid, style);
    const int rowHeight = GridPicture::kRowHeight;
    const int pageHeight = p.scaleHeight();
    // When the current line already holds something, the grid starts one text line lower.
    int top = p.currentY() + (p.currentX() > 0 ? p.textHeight() : 0);
    // The header and at least one row together, unless the page cannot hold two rows at all.
    const int needed = grid.rows.isEmpty() ? rowHeight : 2 * rowHeight;
    if (top > 0 && top + needed > pageHeight) {
        p.newPage();
        top = 0;
    }
    drawRow(p, grid.header, widths, top, true, style);
    top += rowHeight;
    for (const QStringList& row : grid.rows) {
        // The second test is for pages too short for the header and a row: without it, every row
        // would start a new page and still not fit.
        if (top + rowHeight > pageHeight && 2 * rowHeight <= pageHeight) {
            p.newPage();
            drawRow(p, grid.header, widths, 0, true, style);
            top = rowHeight;
        }
        drawRow(p, row, widths, top, false, style);
        top += rowHeight;
    }
    // Whatever is printed next starts at the left edge, right below the last row.
    p.setCurrentX(0);
    p.setCurrentY(top);
}

} // namespace vh::print
