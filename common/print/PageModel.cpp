/*
 * Turns pages of items placed in twips into printed pages, a PDF or an image, and reads their text
 * back as lines. render and writePdf give the device its first page's layout, then paintAll scales
 * the painter from twips to device dots and goes through the pages; renderImage does the same for
 * one page on white. The items themselves are drawn by paintItems, so one item looks alike on
 * paper, in a PDF and in an image.
 */
#include "common/print/PageModel.h"

#include <utility>
#include <vector>

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace vh::print {

QFont TextStyle::font() const
{
    QFont f(fontName);
    // The pixel size is the point size in twips: 10 points give 200. It is kept at 1 or more
    // because Qt does not accept a pixel size of zero or less.
    f.setPixelSize(std::max(1, int(pointSize * kTwipsPerPoint + 0.5)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    // Placement is computed from the font's own metrics; hinting to the
    // twip grid would only distort them.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Set with the face's kerning and ligatures, whatever the windows' text
    // does (a strategy left unset would be the application font's).
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

void Page::addText(const QRect& rect, const QString& text, const TextStyle& style, Qt::Alignment align)
{
    TextRun r;
    r.rect = rect;
    r.text = text;
    r.style = style;
    r.align = align;
    items.emplace_back(r);
}

QList<TextRun> Page::runs() const
{
    QList<TextRun> out;
    for (const PageItem& it : items)
        if (const auto* r = std::get_if<TextRun>(&it))
            out << *r;
    return out;
}

QList<TextRun> Page::sortedRuns() const
{
    QList<TextRun> out = runs();
    // Stable, so runs with the same top and left stay in drawing order.
    std::stable_sort(out.begin(), out.end(), [](const TextRun& a, const TextRun& b) {
        if (a.rect.top() != b.rect.top())
            return a.rect.top() < b.rect.top();
        return a.rect.left() < b.rect.left();
    });
    return out;
}

QStringList Page::textLines() const
{
    const QList<TextRun> sorted = sortedRuns();
    QStringList out;
    int i = 0;
    while (i < sorted.size()) {
        // A line: the first run's band, and every later run whose middle falls in it.
        const int top = sorted[i].rect.top();
        // A run at top 100 and 200 high gives the band 100 to 299; a run without height still gets
        // a band of one twip.
        const int bottom = std::max(top, sorted[i].rect.top() + sorted[i].rect.height() - 1);
        QList<TextRun> line;
        while (i < sorted.size()) {
            const QRect& r = sorted[i].rect;
            const int mid = r.top() + r.height() / 2;
            // With the band 100 to 299, a run 200 high at top 150 has its middle at 250 and joins;
            // one at top 220 has it at 320 and opens the next line. The first run joins untested,
            // so each pass takes at least one run and the outer loop ends.
            if (!line.isEmpty() && (mid < top || mid > bottom))
                break;
            line << sorted[i];
            ++i;
        }
        // The runs arrive by top, so one that sits slightly lower but further left has to be moved
        // forward here.
        std::stable_sort(line.begin(), line.end(),
                         [](const TextRun& a, const TextRun& b) { return a.rect.left() < b.rect.left(); });
        QString text;
        int lastRight = 0;
        for (int k = 0; k < line.size(); ++k) {
            // If the last run ended at 500, one starting at 501 gets a blank before it and one
            // starting at 500 does not. A blank already on either side of the joint is enough.
            if (k > 0 && line[k].rect.left() > lastRight && !text.endsWith(QLatin1Char(' ')) &&
                !line[k].text.startsWith(QLatin1Char(' ')))
                text += QLatin1Char(' ');
            text += line[k].text;
            lastRight = line[k].rect.left() + line[k].rect.width();
        }
        text = text.trimmed();
        if (!text.isEmpty())
            out << text;
    }
    return out;
}

// The index follows the order of types in PageItem: 0 counts text runs, 1 lines, 2 boxes, 3
// pictures.
int Page::count(std::size_t variantIndex) const
{
    return int(std::count_if(items.begin(), items.end(),
                             [&](const PageItem& it) { return it.index() == variantIndex; }));
}

QStringList Document::textLines() const
{
    QStringList out;
    for (const Page& p : pages)
        out += p.textLines();
    return out;
}

namespace {

// Fonts made once per text style while a document is painted: building a
// font for every run costs more than drawing it.
class FontCache {
public:
    // Use the returned reference before asking for another style: adding a font can move the
    // vector's contents.
    const QFont& font(const TextStyle& style)
    {
        for (const auto& [s, f] : m_fonts)
            if (s == style)
                return f;
        m_fonts.emplace_back(style, style.font());
        return m_fonts.back().second;
    }

private:
    std::vector<std::pair<TextStyle, QFont>> m_fonts;
};

// Draws the items of a page; the painter's pen, brush and font are left as
// the last item set them.
void paintItems(QPainter& painter, const Page& page, FontCache& fonts)
{
    for (const PageItem& item : page.items) {
        if (const auto* r = std::get_if<TextRun>(&item)) {
            painter.setFont(fonts.font(r->style));
            painter.setPen(r->style.color.isValid() ? r->style.color : QColor(Qt::black));
            int flags = int(r->align);
            if (r->wordWrap)
                flags |= Qt::TextWordWrap;
            if (!r->clip)
                flags |= Qt::TextDontClip;
            painter.drawText(r->rect, flags, r->text);
        } else if (const auto* l = std::get_if<LineItem>(&item)) {
            // Qt draws a pen of width 0 one device pixel wide at any scale; at least 1 keeps the
            // width in twips.
            painter.setPen(QPen(l->color, std::max(1, l->width)));
            painter.drawLine(l->from, l->to);
        } else if (const auto* b = std::get_if<BoxItem>(&item)) {
            // The fill goes first so that it does not cover the frame.
            if (b->fill.isValid())
                painter.fillRect(b->rect, b->fill);
            if (b->border.isValid()) {
                painter.setPen(QPen(b->border, std::max(1, b->borderWidth)));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(b->rect);
            }
        } else if (const auto* p = std::get_if<PictureItem>(&item)) {
            if (!p->image.isNull())
                painter.drawImage(QRectF(p->rect), p->image);
        }
    }
}

} // namespace

void paintPage(QPainter& painter, const Page& page)
{
    FontCache fonts;
    painter.save();
    paintItems(painter, page, fonts);
    painter.restore();
}

namespace {

QPageLayout layoutFor(const QSize& paper)
{
    QSize sz = paper.isValid() && !paper.isEmpty() ? paper : QSize(12240, 15840);  // Letter
    // Wide paper is passed as its upright size plus an orientation: 15840 x 12240 twips become 612
    // x 792 points, Landscape, and the layout's full rectangle is 792 x 612 again.
    QPageLayout::Orientation o = QPageLayout::Portrait;
    if (sz.width() > sz.height()) {
        sz.transpose();
        o = QPageLayout::Landscape;
    }
    // ExactMatch keeps Qt from replacing the size with a standard one that is merely close.
    QPageSize ps(QSizeF(sz.width() / kTwipsPerPoint, sz.height() / kTwipsPerPoint), QPageSize::Point,
                 QString(), QPageSize::ExactMatch);
    return QPageLayout(ps, o, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Compares whole sheets, orientation included, and takes a difference under one point as rounding.
bool sameSize(const QPageLayout& a, const QPageLayout& b)
{
    const QSizeF x = a.fullRect(QPageLayout::Point).size();
    const QSizeF y = b.fullRect(QPageLayout::Point).size();
    return std::abs(x.width() - y.width()) < 1.0 && std::abs(x.height() - y.height()) < 1.0;
}

// The caller must have set the layout for the first page, as only later pages are checked here,
// each against the one before. Returns false when painting cannot begin, a new page cannot be
// started or painting cannot be ended.
template <class Device>
bool paintAll(const Document& doc, Device& device, double dpi)
{
    if (doc.pages.isEmpty())
        return true;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    FontCache fonts;
    // At 1200 dpi the factor is 1200 / 1440, so 1440 twips become 1200 dots, one inch.
    const QTransform twips = QTransform::fromScale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    for (int i = 0; i < doc.pages.size(); ++i) {
        const Page& page = doc.pages[i];
        if (i > 0) {
            // The page layout is looked at only where the paper changes.
            if (page.paperSize != doc.pages[i - 1].paperSize) {
                // Must be set before newPage, since a new layout applies to the page started next.
                const QPageLayout want = layoutFor(page.paperSize);
                if (!sameSize(want, device.pageLayout()))
                    device.setPageLayout(want);
            }
            if (!device.newPage())
                return false;
        }
        // Replaces the transform instead of multiplying it, so the scale does not build up from
        // page to page.
        painter.setTransform(twips);
        paintItems(painter, page, fonts);
    }
    return painter.end();
}

} // namespace

bool render(const Document& doc, QPrinter& printer)
{
    if (doc.pages.isEmpty())
        return true;
    // Puts the origin at the paper's corner, where page coordinates start, and not at the corner
    // of the printable area.
    printer.setFullPage(true);
    const QPageLayout want = layoutFor(doc.pages.first().paperSize);
    // A printer already on this paper size keeps the layout it has.
    if (!sameSize(want, printer.pageLayout()))
        printer.setPageLayout(want);
    if (!doc.title.isEmpty())
        printer.setDocName(doc.title);
    return paintAll(doc, printer, printer.resolution());
}

bool writePdf(const Document& doc, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Varnholt"));
    // For an empty document layoutFor gets an invalid size and falls back to Letter.
    writer.setPageLayout(layoutFor(doc.pages.isEmpty() ? QSize() : doc.pages.first().paperSize));
    if (doc.pages.isEmpty()) {
        // A PDF needs a page; an empty document gives one blank page.
        QPainter p;
        return p.begin(&writer) && p.end();
    }
    return paintAll(doc, writer, writer.resolution());
}

QImage renderImage(const Page& page, double dpi)
{
    const QSize paper = page.paperSize.isValid() && !page.paperSize.isEmpty() ? page.paperSize : QSize(12240, 15840);
    // Letter at 96 dpi gives 12240 * 96 / 1440 = 816 by 1056 pixels. The minimum of 1 keeps tiny
    // pages from making a null image that cannot be painted on.
    const QSize px(std::max(1, int(paper.width() * dpi / kTwipsPerInch + 0.5)),
                   std::max(1, int(paper.height() * dpi / kTwipsPerInch + 0.5)));
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Dots per metre, an inch being 0.0254 m: 96 dpi gives 3780.
    const int dpm = int(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    paintPage(painter, page);
    // Ended before the return, so that no painter is active on the image handed out.
    painter.end();
    return img;
}

} // namespace vh::print
