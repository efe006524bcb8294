#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

class QPainter;
class QPrinter;
class QFont;

namespace vh::print {

// Everything on a page is measured in twips (1/1440 inch) from the top-left
// corner of the paper.

// The look of a text run.
struct TextStyle {
    QString fontName = QStringLiteral("Arial");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;

    // The font to draw or measure with in twip units (its pixel size is the
    // point size in twips, so it does not depend on any device's resolution).
    QFont font() const;
    bool operator==(const TextStyle&) const = default;
};

// A piece of text placed in a rectangle. With the default alignment (left,
// top) and a rectangle as tall as the font's line, the text's baseline lies
// one font ascent below the rectangle's top.
struct TextRun {
    QRect rect;
    QString text;
    TextStyle style;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    // A report field is cut at its box; printed lines and rich text are not,
    // so a line measured on the screen is never cut on paper.
    bool clip = false;
};

struct LineItem {
    QPoint from;
    QPoint to;
    int width = 15;  // pen width in twips
    QColor color = Qt::black;
};

// A rectangle: filled when fill is valid, framed when border is valid.
struct BoxItem {
    QRect rect;
    QColor fill;
    QColor border = Qt::black;
    int borderWidth = 15;
};

// A picture drawn scaled into its rectangle.
struct PictureItem {
    QRect rect;
    QImage image;
};

using PageItem = std::variant<TextRun, LineItem, BoxItem, PictureItem>;

// One page: the paper's size and its items in drawing order (later items are
// drawn over earlier ones).
struct Page {
    QSize paperSize;  // twips
    std::vector<PageItem> items;

    void addText(const TextRun& run) { items.emplace_back(run); }
    void addText(const QRect& rect, const QString& text, const TextStyle& style,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    void addLine(const LineItem& line) { items.emplace_back(line); }
    void addBox(const BoxItem& box) { items.emplace_back(box); }
    void addPicture(const PictureItem& pic) { items.emplace_back(pic); }

    // The text runs in drawing order.
    QList<TextRun> runs() const;
    // The text runs sorted top to bottom, then left to right.
    QList<TextRun> sortedRuns() const;
    // The page read back as lines of text: runs whose rectangles share a line
    // are joined left to right (with one blank where there is a gap between
    // them), lines top to bottom; lines holding only blanks are left out.
    QStringList textLines() const;
    int count(std::size_t variantIndex) const;
};

// A printed document: its pages in order.
struct Document {
    QString title;
    QList<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Every page's text lines, one after another.
    QStringList textLines() const;
};

// Twips and points.
constexpr double kTwipsPerPoint = 20.0;
constexpr int kTwipsPerInch = 1440;

// Draws a page with the painter, whose coordinate system must already be in
// twips (for example painter.scale(dpi / 1440.0)).
void paintPage(QPainter& painter, const Page& page);

// Renders every page onto a printer (paper coordinates: the printer is set to
// full-page mode). Returns false when the printer cannot be opened.
bool render(const Document& doc, QPrinter& printer);

// Writes the document to a PDF file, one PDF page per page in its own size.
bool writePdf(const Document& doc, const QString& path);

// A picture of one page at the given resolution, on white paper.
QImage renderImage(const Page& page, double dpi = 96.0);

} // namespace vh::print
