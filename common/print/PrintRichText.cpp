#include "common/print/PrintRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vh::print {

namespace {
// The document is laid out on a device of 1440 dots an inch: one dot is one
// twip, and the fonts are measured at the size they are drawn at on paper
// (a layout at screen resolution measures rounded, wider glyphs than the
// printer draws, and lines run past the edge).
constexpr int kTwipsPerPixel = 1;
constexpr int kDotsPerMeter = 56693;  // 1440 dpi

int px2tw(double px) { return int(std::lround(px * kTwipsPerPixel)); }

TextStyle styleOf(const QTextCharFormat& fmt, const QFont& base)
{
    QFont f = fmt.font().resolve(base);
    TextStyle s;
    const QStringList families = f.families();
    s.fontName = families.isEmpty() ? f.family() : families.first();
    s.pointSize = f.pointSizeF() > 0 ? f.pointSizeF() : (f.pixelSize() > 0 ? f.pixelSize() * 0.75 : 10.0);
    s.bold = f.weight() >= QFont::DemiBold;
    s.italic = f.italic();
    s.underline = f.underline();
    s.strikeOut = f.strikeOut();
    const QBrush fg = fmt.foreground();
    s.color = fg.style() != Qt::NoBrush ? fg.color() : QColor(Qt::black);
    return s;
}

// Sizes given in screen pixels (96 an inch) as points, so that they keep their
// size on the layout's device.
QFont pointSized(QFont f)
{
    if (f.pointSizeF() <= 0 && f.pixelSize() > 0)
        f.setPointSizeF(f.pixelSize() * 0.75);
    return f;
}

void pointSizedFonts(QTextDocument& doc)
{
    struct Range {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Range> ranges;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            QTextCharFormat fmt = frag.charFormat();
            if (!frag.isValid() || !fmt.hasProperty(QTextFormat::FontPixelSize))
                continue;
            const double points = fmt.intProperty(QTextFormat::FontPixelSize) * 0.75;
            fmt.clearProperty(QTextFormat::FontPixelSize);
            fmt.setFontPointSize(points);
            ranges.push_back({frag.position(), frag.position() + frag.length(), fmt});
        }
    QTextCursor c(&doc);
    for (const Range& r : ranges) {
        c.setPosition(r.from);
        c.setPosition(r.to, QTextCursor::KeepAnchor);
        c.setCharFormat(r.format);
    }
}

QString listMarker(const QTextBlock& block)
{
    QTextList* list = block.textList();
    if (!list)
        return QString();
    switch (list->format().style()) {
    case QTextListFormat::ListDisc:
        return QString(QChar(0x2022));
    case QTextListFormat::ListCircle:
        return QString(QChar(0x25E6));
    case QTextListFormat::ListSquare:
        return QString(QChar(0x25AA));
    default:
        return list->itemText(block);
    }
}
} // namespace

struct RichTextPages::Line {
    int start;   // document position of the line's first character
    int end;     // one past its last
    int top;     // twips from the top of the laid-out document
    int height;  // twips
    QTextBlock block;
    int index;   // the line's number in its block
};

RichTextPages::RichTextPages(const QTextDocument& source, int widthTwips)
    : m_device(1, 1, QImage::Format_RGB32), m_doc(source.clone())
{
    m_device.setDotsPerMeterX(kDotsPerMeter);
    m_device.setDotsPerMeterY(kDotsPerMeter);
    // Unhinted, as the printed runs are drawn.
    QFont font = pointSized(source.defaultFont());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferDefault); // shaped, as the printed runs are (TextStyle::font)
    m_doc->setDefaultFont(font);
    pointSizedFonts(*m_doc);
    m_doc->documentLayout()->setPaintDevice(&m_device);
    m_doc->setDocumentMargin(0);
    m_doc->setPageSize(QSizeF());  // one long page: the pages are cut here
    m_doc->setTextWidth(std::max(1.0, double(widthTwips) / kTwipsPerPixel));
    // The lines are placed from the layout's shaped text: kept, not shaped again
    // for every piece placed.
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next())
        if (QTextLayout* layout = b.layout())
            layout->setCacheEnabled(true);
    m_doc->documentLayout()->documentSize();  // lay it all out now
    collectLines();
}

RichTextPages::~RichTextPages() = default;

int RichTextPages::length() const { return std::max(0, m_doc->characterCount() - 1); }

void RichTextPages::collectLines()
{
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        if (!layout || !b.isVisible())
            continue;
        const QPointF pos = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int start = b.position() + line.textStart();
            const int top = px2tw(pos.y() + line.y());
            const int height = std::max(1, px2tw(pos.y() + line.y() + line.height()) - top);
            m_lines.push_back(Line{start, start + line.textLength(), top, height, b, i});
        }
    }
}

int RichTextPages::formatRange(int cpMin, const QRect& rect, Page* page) const
{
    const int len = length();
    if (m_lines.empty() || (cpMin >= len && cpMin > 0))
        return std::max(cpMin, len);
    // The line that holds cpMin: the last one starting at or before it.
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), cpMin,
                               [](int cp, const Line& l) { return cp < l.start; });
    std::size_t first = it == m_lines.begin() ? 0 : std::size_t(it - m_lines.begin()) - 1;
    const int y0 = m_lines[first].top;
    std::size_t j = first;
    while (j < m_lines.size() && m_lines[j].top + m_lines[j].height - y0 <= rect.height()) {
        if (page)
            placeLine(m_lines[j], rect.left(), rect.top() - y0, *page);
        ++j;
    }
    if (j == first)
        return cpMin;  // not even one line fits
    return j < m_lines.size() ? std::max(cpMin, m_lines[j].start) : len;
}

const RichTextPages::Measured& RichTextPages::measured(const TextStyle& style) const
{
    // Styles of one font in other colours measure alike.
    TextStyle key = style;
    key.color = Qt::black;
    for (const Measured& m : m_measured)
        if (m.style == key)
            return m;
    const QFont font = key.font();
    const QFontMetricsF fm(font);
    m_measured.push_back(Measured{key, font, int(std::lround(fm.ascent())), int(std::ceil(fm.height()))});
    return m_measured.back();
}

void RichTextPages::placeLine(const Line& l, int dx, int dy, Page& page) const
{
    const QTextBlock& block = l.block;
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineAt(l.index);
    const QPointF pos = layout->position();
    const int baseline = dy + px2tw(pos.y() + line.y() + line.ascent());
    const QFont base = m_doc->defaultFont();
    const bool justify = (block.blockFormat().alignment() & Qt::AlignJustify) != 0;

    auto place = [&](const QString& text, double xPx, double x2Px, const TextStyle& style) {
        const Measured& m = measured(style);
        const int x = dx + px2tw(pos.x() + xPx);
        int w = px2tw(pos.x() + x2Px) - (x - dx);
        if (w <= 0)
            w = int(std::ceil(QFontMetricsF(m.font).horizontalAdvance(text)));
        page.addText(QRect(x, baseline - m.ascent, w, m.height), text, style);
    };

    if (l.index == 0) {
        const QString marker = listMarker(block);
        if (!marker.isEmpty()) {
            const TextStyle s = styleOf(block.charFormat(), base);
            const QFontMetricsF fm(s.font());
            // The marker stands one blank before the item's text.
            const double markerPx = fm.horizontalAdvance(marker) / kTwipsPerPixel;
            const double x = line.cursorToX(0) - markerPx - fm.horizontalAdvance(QLatin1Char(' ')) / kTwipsPerPixel;
            place(marker, x, x + markerPx, s);
        }
    }

    for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f) {
        const QTextFragment frag = f.fragment();
        if (!frag.isValid())
            continue;
        const int a = std::max(frag.position(), l.start);
        const int b = std::min(frag.position() + frag.length(), l.end);
        if (a >= b)
            continue;
        const TextStyle style = styleOf(frag.charFormat(), base);
        const QString text = frag.text().mid(a - frag.position(), b - a);
        // Split at tabs (and, in justified lines, at blanks) so that every
        // piece stands where the layout put it.
        int from = 0;
        for (int k = 0; k <= text.size(); ++k) {
            const bool cut = k == text.size() || text[k] == QLatin1Char('\t') ||
                             (justify && text[k] == QLatin1Char(' '));
            if (!cut)
                continue;
            QString piece = text.mid(from, k - from);
            piece.remove(QChar::LineSeparator);
            piece.remove(QChar::ParagraphSeparator);
            piece.remove(QChar::ObjectReplacementCharacter);
            if (!piece.isEmpty()) {
                const int rel = a + from - block.position();
                place(piece, line.cursorToX(rel), line.cursorToX(rel + (k - from)), style);
            }
            from = k + 1;
        }
    }
}

void PrintRichText(QTextEdit* box, int left, int top, int right, int bottom, Printer& p)
{
    if (!box)
        return;
    PrintRichText(*box->document(), left, top, right, bottom, p);
}

void PrintRichText(const QTextDocument& doc, int left, int top, int right, int bottom, Printer& p)
{
    // The first blank character starts the document and its first page.
    p.print({QStringLiteral(" ")});
    const QRect area = p.printableArea();
    const QSize paper = p.paperSize();
    const int offsetX = area.left();
    const int offsetY = area.top();
    // The drawing rectangle, from the printable area's corner, kept inside the
    // printable area so that no line runs off the paper's printable part.
    const qint64 l = qint64(left) - offsetX;
    const qint64 t = qint64(top) - offsetY;
    const qint64 r = qint64(paper.width()) - right - offsetX;
    const qint64 b = qint64(paper.height()) - bottom - offsetY;
    const int rl = int(std::clamp<qint64>(l, 0, area.width()));
    const int rt = int(std::clamp<qint64>(t, 0, area.height()));
    const int rr = int(std::clamp<qint64>(r, 0, area.width()));
    const int rb = int(std::clamp<qint64>(b, 0, area.height()));
    // On the page: twips from the paper's corner.
    const QRect rc(offsetX + rl, offsetY + rt, std::max(0, rr - rl), std::max(0, rb - rt));

    RichTextPages pages(doc, std::max(1, rc.width()));
    const int len = pages.length();
    int cp = 0;
    for (;;) {
        const int next = pages.formatRange(cp, rc, &p.currentPage());
        if (next >= len || next <= cp)
            break;  // all placed, or a page that takes no more text
        cp = next;
        p.newPage();
        p.print({QStringLiteral(" ")});
    }
    p.endDoc();
}

} // namespace vh::print
