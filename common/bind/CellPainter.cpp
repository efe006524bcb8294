#include "common/bind/CellPainter.h"

#include "common/forms/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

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

} // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = option.widget;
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

    // The text across the text's place, laid out as the style lays it out;
    // text that wraps or does not fit on its line is the style's to draw.
    QTextOption textOption;
    textOption.setWrapMode((opt.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                           : QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    // Keep the glyphs shaped for the line for drawing it: without, the end of
    // the layout drops them and the drawing shapes the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || line.naturalTextWidth() > textRect.width()) {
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
    // Placed as the style places it: from the left of the text's place, the
    // line's box aligned up and down within it.
    const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                          layout.boundingRect().size().toSize(), textRect);
    layout.draw(painter, QPointF(textRect.x(), box.top()));
    painter->restore();
}

} // namespace vh::bind
