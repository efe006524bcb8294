#include "common/print/TextTable.h"

#include "common/print/Printer.h"

#include <algorithm>
#include <numeric>

namespace vh::print {

namespace {

int columnCount(const TextTable& t)
{
    qsizetype n = t.heading.size();
    for (const QStringList& row : t.rows)
        n = std::max(n, row.size());
    return int(n);
}

// Each column's widest text in the current font.
QList<int> naturalWidths(const Printer& p, const TextTable& t, int columns)
{
    QList<int> widths(columns, 0);
    auto widen = [&](const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c)
            widths[c] = std::max(widths[c], p.textWidth(cells[c]));
    };
    widen(t.heading);
    for (const QStringList& row : t.rows)
        widen(row);
    return widths;
}

int sum(const QList<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

// Widths that add up to at most room: a column keeps its natural width up to
// a common cap, and never goes below its floor (the heading) unless even the
// floors do not fit, when they are scaled down together.
QList<int> narrowed(const QList<int>& natural, const QList<int>& floor, int room)
{
    if (sum(floor) >= room) {
        const int total = std::max(1, sum(floor));
        QList<int> w;
        for (int f : floor)
            w << std::max(1, int(qint64(f) * room / total));
        return w;
    }
    auto at = [&](int cap) {
        QList<int> w;
        for (int c = 0; c < natural.size(); ++c)
            w << std::min(natural[c], std::max(floor[c], cap));
        return w;
    };
    int lo = 0;
    int hi = std::max(1, *std::max_element(natural.begin(), natural.end()));
    while (lo < hi) {  // the largest cap that fits
        const int mid = lo + (hi - lo + 1) / 2;
        if (sum(at(mid)) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return at(lo);
}

// The longest piece of text that fits width, from the start: up to the last
// blank that fits, or as many characters as fit (at least one).
qsizetype fittingLength(const Printer& p, const QString& text, int width)
{
    qsizetype lo = 1;
    qsizetype hi = text.size();
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (p.textWidth(text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo < text.size()) {
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), lo);
        if (blank > 0)
            return blank;
    }
    return lo;
}

} // namespace

QStringList wrapToWidth(const Printer& p, const QString& text, int width)
{
    QStringList lines;
    QString rest = text;
    while (p.textWidth(rest) > width && rest.size() > 1) {
        const qsizetype n = fittingLength(p, rest, width);
        lines << rest.left(n).trimmed();
        rest = rest.mid(n).trimmed();
    }
    lines << rest;
    return lines;
}

TableColumns fitTableColumns(Printer& p, const TextTable& t)
{
    const int columns = columnCount(t);
    TableColumns out;
    if (columns == 0)
        return out;
    const int room = p.scaleWidth() - t.gap * (columns - 1);
    QList<int> widths = naturalWidths(p, t, columns);
    const bool cut = t.overflow == TextTable::Overflow::CutAtEdge;
    while (!cut && sum(widths) > room && p.fontSize() - 0.25 >= t.minPoints - 1e-9) {
        p.setFontSize(p.fontSize() - 0.25);
        widths = naturalWidths(p, t, columns);
    }
    if (cut && sum(widths) > room) {
        // Kept as they are: what passes the edge is cut as it is printed.
    } else if (sum(widths) > room) {
        QList<int> floor;
        for (int c = 0; c < columns; ++c)
            floor << p.textWidth(t.heading.value(c));
        widths = narrowed(widths, floor, room);
    } else {
        // The room left over goes to every column alike.
        const int spare = room - sum(widths);
        for (int c = 0; c < columns; ++c)
            widths[c] += spare / columns;
    }
    int x = 0;
    for (int c = 0; c < columns; ++c) {
        out.lefts << x;
        out.widths << widths[c];
        x += widths[c] + t.gap;
    }
    return out;
}

namespace {

void printRow(Printer& p, const QStringList& cells, const TableColumns& cols)
{
    QList<QStringList> wrapped;
    qsizetype lines = 1;
    for (int c = 0; c < cols.widths.size(); ++c) {
        wrapped << wrapToWidth(p, cells.value(c), cols.widths[c]);
        lines = std::max(lines, wrapped.last().size());
    }
    for (qsizetype l = 0; l < lines; ++l) {
        for (int c = 0; c < cols.widths.size(); ++c) {
            const QString t = wrapped[c].value(l);
            if (t.isEmpty())
                continue;
            const int left = cols.lefts[c];
            const int room = p.scaleWidth() - left;
            if (room <= 0)
                continue;  // beyond the right edge
            if (p.textWidth(t) > room) {
                // Cut at the right edge, as a picture wider than the page is.
                const QRect area = p.printableArea();
                TextRun run;
                run.rect = QRect(area.left() + left, area.top() + p.currentY(), room, p.textHeight());
                run.text = t;
                run.style = p.style();
                run.clip = true;
                p.currentPage().addText(run);
                continue;
            }
            p.setCurrentX(left);
            p.print({t}, false);
        }
        p.setCurrentX(0);
        p.print({}, true);
    }
}

int rowHeight(const Printer& p, const QStringList& cells, const TableColumns& cols)
{
    qsizetype lines = 1;
    for (int c = 0; c < cols.widths.size(); ++c)
        lines = std::max(lines, wrapToWidth(p, cells.value(c), cols.widths[c]).size());
    return int(lines) * p.textHeight();
}

} // namespace

void printTextTable(Printer& p, const TextTable& t)
{
    const TableColumns cols = fitTableColumns(p, t);
    if (cols.widths.isEmpty())
        return;
    const int headingHeight = rowHeight(p, t.heading, cols);
    if (p.currentY() > 0 && p.currentY() + headingHeight + p.textHeight() > p.scaleHeight())
        p.newPage();
    printRow(p, t.heading, cols);
    for (const QStringList& row : t.rows) {
        const int height = rowHeight(p, row, cols);
        if (p.currentY() + height > p.scaleHeight() && p.currentY() > headingHeight) {
            p.newPage();
            printRow(p, t.heading, cols);
        }
        printRow(p, row, cols);
    }
}

} // namespace vh::print
