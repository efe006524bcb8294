#include "common/bind/CellPainter.h"

#include "common/forms/ProgramStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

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

// What a plain cell's text comes to: where its lines start (from the top left
// of the text's place) and the glyphs of what it shows, placed from there.
struct DrawnText {
    bool styleChooses = false; // a text with variants: the style draws the cell
    QPointF at;
    QList<QGlyphRun> runs;
};

// All that the drawn text depends on.
struct DrawnTextKey {
    QString text;
    QFont font;
    QSize place;
    int alignment = 0;
    int elide = 0;
    bool wrap = false;
    bool rightToLeft = false;

    bool operator==(const DrawnTextKey& o) const
    {
        return text == o.text && place == o.place && alignment == o.alignment && elide == o.elide &&
               wrap == o.wrap && rightToLeft == o.rightToLeft && font == o.font;
    }
};

size_t qHash(const DrawnTextKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.place.width(), k.place.height(), k.alignment, k.elide, k.wrap,
                      k.rightToLeft);
}

// The text of a cell laid out across a place of that size, as the style lays
// it out and shortens it.
DrawnText layOutCell(const QStyleOptionViewItem& opt, const QSize& place)
{
    const QRect textRect(QPoint(0, 0), place);
    QTextOption textOption;
    textOption.setWrapMode((opt.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                           : QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    // Keep the glyphs shaped for the lines: without, the end of the layout
    // drops them and asking for them shapes the text again.
    layout.setCacheEnabled(true);
    // A text in the middle of its row shows the lines its height shows.
    const bool centred = opt.displayAlignment & Qt::AlignVCenter;
    const int lastShown = layOut(layout, textRect.width(), centred ? textRect.height() : -1);
    // Placed as the style places it: from the left of the text's place, the
    // lines' box aligned up and down within it.
    const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                          layout.boundingRect().size().toSize(), textRect);
    DrawnText drawn;
    drawn.at = QPointF(textRect.x(), box.top());
    const std::optional<QString> shown = shownText(layout, opt, textRect, box, lastShown, &drawn.at);
    if (!shown) {
        drawn.styleChooses = true;
        return drawn;
    }
    if (*shown == opt.text) {
        drawn.runs = layout.glyphRuns();
    } else {
        // Lines left out or elided: what is shown, laid out on its own.
        QTextLayout shortened(*shown, opt.font);
        shortened.setTextOption(textOption);
        shortened.setCacheEnabled(true);
        layOut(shortened, textRect.width(), -1);
        drawn.runs = shortened.glyphRuns();
    }
    return drawn;
}

// A grid repaints the same cells over and over (a row made current, a window
// opened again, scrolling back) and many cells show the same texts: each text
// is laid out once for its font and place and kept, a few thousand at most.
const DrawnText& drawnText(const QStyleOptionViewItem& opt, const QSize& place)
{
    constexpr qsizetype kMostKept = 4096;
    static QHash<DrawnTextKey, DrawnText> kept;
    DrawnTextKey key{opt.text,
                     opt.font,
                     place,
                     int(opt.displayAlignment),
                     int(opt.textElideMode),
                     bool(opt.features & QStyleOptionViewItem::WrapText),
                     opt.direction == Qt::RightToLeft};
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= kMostKept)
        kept.clear();
    return *kept.insert(std::move(key), layOutCell(opt, place));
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

    // The text across the text's place, laid out as the style lays it out.
    const DrawnText& drawn = drawnText(opt, textRect.size());
    if (drawn.styleChooses) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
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
    const QPointF at = QPointF(textRect.topLeft()) + drawn.at;
    for (const QGlyphRun& run : drawn.runs)
        painter->drawGlyphRun(at, run);
    painter->restore();
}

} // namespace vh::bind
