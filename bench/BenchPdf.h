#pragma once
// What the report benchmarks share: their baseline, laid-out page content
// drawn straight onto a PDF with QPainter.
#include "common/print/PageModel.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <utility>
#include <vector>

namespace vh::bench {

// Draws the items of every page (text runs, lines, boxes) straight onto a
// PDF writer of the kind the report uses, fonts made once per style. Returns
// the nanoseconds taken.
inline qint64 paintStraightToPdf(const print::Document& content, const QString& path)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    const double scale = writer.resolution() / 1440.0;
    std::vector<std::pair<print::TextStyle, QFont>> fonts;
    for (int i = 0; i < content.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        p.resetTransform();
        p.scale(scale, scale);
        for (const print::PageItem& item : content.pages[i].items) {
            if (const auto* r = std::get_if<print::TextRun>(&item)) {
                auto it = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f.first == r->style; });
                if (it == fonts.end()) {
                    fonts.emplace_back(r->style, r->style.font());
                    it = fonts.end() - 1;
                }
                p.setFont(it->second);
                p.setPen(r->style.color);
                p.drawText(r->rect, int(r->align), r->text);
            } else if (const auto* l = std::get_if<print::LineItem>(&item)) {
                p.setPen(QPen(l->color, l->width));
                p.drawLine(l->from, l->to);
            } else if (const auto* b = std::get_if<print::BoxItem>(&item)) {
                if (b->fill.isValid())
                    p.fillRect(b->rect, b->fill);
                p.setPen(QPen(b->border, b->borderWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(b->rect);
            }
        }
    }
    p.end();
    return t.nsecsElapsed();
}

} // namespace vh::bench
