#pragma once
// What the report benchmarks share: their baseline, laid-out page content
// drawn straight onto a PDF with QPainter, in the benchmark's own process and
// in a fresh process of its own.
#include "bench/FreshProcess.h"
#include "common/print/PageModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdio>
#include <optional>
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

// The argument that runs a report benchmark as its fresh-process baseline: it
// lays the report out, paints the pages straight to PDF at the path after it,
// and prints "ms=T pages=N".
inline constexpr char kStraightChild[] = "--straight-to-pdf";

// The pages painted straight to PDF by the benchmark run again as a process of
// its own, with the C library's default heap settings (the settings the
// program's start makes would help this baseline as much as the report, were
// it painted in the same process). Its time in milliseconds; -1 when it failed.
inline double straightInFreshProcess(const QString& path)
{
    const std::map<QString, double> out = runChild({QString::fromLatin1(kStraightChild), path});
    const auto ms = out.find(QStringLiteral("ms"));
    return ms == out.end() ? -1 : ms->second;
}

// The child's side: when the arguments ask for the fresh-process baseline,
// lays the report out with layOut, paints its pages straight to PDF at the
// path given and prints its time; returns the process's exit code, or nothing
// when this is the benchmark's own run.
template <typename LayOut>
std::optional<int> runAsStraightChild(int argc, char** argv, LayOut layOut)
{
    if (argc <= 2 || qstrcmp(argv[1], kStraightChild) != 0)
        return std::nullopt;
    QApplication app(argc, argv);
    print::Document content;
    layOut(content);
    const double ms = paintStraightToPdf(content, QString::fromLocal8Bit(argv[2])) / 1e6;
    std::printf("ms=%.1f pages=%d\n", ms, int(content.pages.size()));
    return 0;
}

} // namespace vh::bench
