#include "common/bind/CellPainter.h"

#include "common/forms/ProgramStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace vh::bind {

namespace {

constexpr QStyleOptionViewItem::ViewItemFeatures kNotPlain =
    QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;

// A cell whose text may be one laid-out line: no check box or icon, no line
// breaks, not being edited, not the focus cell (whose frame the style draws
// after the text).
bool isPlain(const QStyleOptionViewItem& opt)
{
    if (opt.features & kNotPlain)
        return false;
    if (opt.state & (QStyle::State_Editing | QStyle::State_HasFocus))
        return false;
    for (const QChar c : opt.text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}

// Whether the style draws nothing of a plain cell but its text: Fusion and
// Windows (also under the program style, which draws as they do) draw a
// cell's panel only when it is selected or has a background of its own, and
// a plain cell has no check box, icon or focus frame. Any other style is left
// to draw the cell as it does.
bool onlyTextShows(const QStyleOptionViewItem& opt, const QStyle* style)
{
    if ((opt.state & QStyle::State_Selected) || opt.backgroundBrush.style() != Qt::NoBrush)
        return false;
    const char* name = drawingStyle(style)->metaObject()->className();
    return qstrcmp(name, "QFusionStyle") == 0 || qstrcmp(name, "QWindowsStyle") == 0;
}

// Lays the text out in lines of that width, one below the other, as the
// style does. With a height, it stops at the last line whose next one would
// not fit in it, and gives that line's number when a next one exists (-1
// otherwise).
int layOut(QTextLayout& layout, int width, int height)
{
    int lastShown = -1;
    qreal y = 0;
    layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        // The next line taken to be as high as this one.
        if (height > 0 && y + line.height() > height) {
            lastShown = layout.createLine().isValid() ? i : -1;
            break;
        }
    }
    layout.endLayout();
    return lastShown;
}

// The text a cell shows of its laid-out lines, as the style works it out:
// lines above the text's place left out (the start moving down past them),
// a line wider than the place elided, the last line shown ending in an
// ellipsis when more follow, nothing after the place's bottom. Nothing for a
// text with variants (U+009C), whose choice is the style's.
std::optional<QString> shownText(const QTextLayout& layout, const QStyleOptionViewItem& opt, const QRect& textRect,
                                 const QRect& box, int lastShown, QPointF* start)
{
    if (opt.text.contains(QChar(0x9c)))
        return std::nullopt;
    const QFontMetrics metrics(opt.font);
    QString shown;
    qreal y = 0;
    const int count = layout.lineCount();
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
        y += line.height();
        if (y + box.top() <= textRect.top()) {
            start->ry() += line.height();
            continue;
        }
        const bool tooWide = line.naturalTextWidth() > textRect.width();
        bool endsShown = lastShown == i;
        if (!tooWide && i + 1 < count) {
            // Less than half of the next line would show.
            const int below = int(y + layout.lineAt(i + 1).height() / 2);
            if (below + box.top() > textRect.height() + textRect.top())
                endsShown = true;
        }
        QString part = opt.text.mid(line.textStart(), line.textLength());
        if (tooWide || endsShown) {
            if (endsShown) {
                if (part.endsWith(QChar::LineSeparator))
                    part.chop(1);
                part += QChar(0x2026);
            }
            shown += metrics.elidedText(part, opt.textElideMode, textRect.width());
            if (i < count - 1 && !shown.endsWith(QChar::LineSeparator))
                shown += QChar::LineSeparator;
        } else {
            shown += part;
        }
        if (y + box.top() >= textRect.bottom() || (lastShown >= 0 && lastShown == i))
            break;
    }
    return shown;
}

// A plain cell's text laid out across a place of that size, as the style lays
// it out and shortens it: where its lines start (from the top left of the
// place) and the lines to draw there.
struct LaidOutText {
    bool styleChooses = false; // a text with variants: the style draws the cell
    QPointF at;
    std::unique_ptr<QTextLayout> lines;
};

LaidOutText layOutCell(const QStyleOptionViewItem& opt, const QSize& place)
{
    const QRect textRect(QPoint(0, 0), place);
    QTextOption textOption;
    textOption.setWrapMode((opt.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                           : QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    auto layout = std::make_unique<QTextLayout>(opt.text, opt.font);
    layout->setTextOption(textOption);
    // Keep the glyphs shaped for the lines for drawing them: without, the end
    // of the layout drops them and the drawing shapes the text again.
    layout->setCacheEnabled(true);
    // A text in the middle of its row shows the lines its height shows.
    const bool centred = opt.displayAlignment & Qt::AlignVCenter;
    const int lastShown = layOut(*layout, textRect.width(), centred ? textRect.height() : -1);
    // Placed as the style places it: from the left of the text's place, the
    // lines' box aligned up and down within it.
    const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                          layout->boundingRect().size().toSize(), textRect);
    LaidOutText laid;
    laid.at = QPointF(textRect.x(), box.top());
    const std::optional<QString> shown = shownText(*layout, opt, textRect, box, lastShown, &laid.at);
    if (!shown) {
        laid.styleChooses = true;
    } else if (*shown == opt.text) {
        laid.lines = std::move(layout);
    } else {
        // Lines left out or elided: what is shown, laid out on its own.
        laid.lines = std::make_unique<QTextLayout>(*shown, opt.font);
        laid.lines->setTextOption(textOption);
        laid.lines->setCacheEnabled(true);
        layOut(*laid.lines, textRect.width(), -1);
    }
    return laid;
}

// All that a cell's drawn text depends on.
struct TextKey {
    QString text;
    QFont font;
    QSize place;
    int alignment = 0;
    int elide = 0;
    bool wrap = false;
    bool rightToLeft = false;

    bool operator==(const TextKey& o) const
    {
        return text == o.text && place == o.place && alignment == o.alignment && elide == o.elide &&
               wrap == o.wrap && rightToLeft == o.rightToLeft && font == o.font;
    }
};

size_t qHash(const TextKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.place.width(), k.place.height(), k.alignment, k.elide, k.wrap,
                      k.rightToLeft);
}

// A text met before: whether once already, and once met again, where its
// lines start and their glyphs, placed from there.
struct KeptText {
    bool seen = false;
    bool placed = false;
    QPointF at;
    QList<QGlyphRun> runs;
};

// A grid repaints the same cells over and over (a row made current, a window
// opened again, scrolling back) and many cells show the same texts. A text met
// for the second time in its font and place keeps its glyphs, placed, and is
// drawn from them from then on; one met once is only noted (taking its glyphs
// out of its layout costs more than drawing it). A few thousand at most.
KeptText& keptText(const QStyleOptionViewItem& opt, const QSize& place)
{
    constexpr qsizetype kMostKept = 4096;
    // Never freed: the glyphs hold their fonts, which are not to be let go
    // after the application that made them has gone, as statics are.
    static auto& kept = *new QHash<TextKey, KeptText>;
    TextKey key{opt.text,
                opt.font,
                place,
                int(opt.displayAlignment),
                int(opt.textElideMode),
                bool(opt.features & QStyleOptionViewItem::WrapText),
                opt.direction == Qt::RightToLeft};
    if (const auto found = kept.find(key); found != kept.end())
        return *found;
    if (kept.size() >= kMostKept)
        kept.clear();
    return *kept.insert(std::move(key), KeptText{});
}

} // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    paintCell(painter, opt);
}

void CellPainter::paintCell(QPainter* painter, const QStyleOptionViewItem& opt)
{
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!isPlain(opt)) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    const bool textOnly = onlyTextShows(opt, style);
    if (opt.text.isEmpty()) {
        if (!textOnly)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }

    // Everything but the text, drawn by the style.
    QStyleOptionViewItem rest = opt;
    rest.text.clear();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &rest, widget).adjusted(margin, 0, -margin, 0);

    // The text across the text's place, laid out as the style lays it out, or
    // as it was laid out when met before.
    KeptText& kept = keptText(opt, textRect.size());
    LaidOutText laid;
    if (!kept.placed) {
        laid = layOutCell(opt, textRect.size());
        if (laid.styleChooses) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        if (kept.seen) {
            kept.at = laid.at;
            kept.runs = laid.lines->glyphRuns();
            kept.placed = true;
        }
        kept.seen = true;
    }

    if (!textOnly)
        style->drawControl(QStyle::CE_ItemViewItem, &rest, painter, widget);
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                 : QPalette::Text));
    if (kept.placed) {
        const QPointF at = QPointF(textRect.topLeft()) + kept.at;
        for (const QGlyphRun& run : std::as_const(kept.runs))
            painter->drawGlyphRun(at, run);
    } else {
        laid.lines->draw(painter, QPointF(textRect.topLeft()) + laid.at);
    }
    painter->restore();
}

} // namespace vh::bind
