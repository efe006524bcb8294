#pragma once
#include <QStyledItemDelegate>

namespace vh::bind {

// A grid's cells as the style draws them, with the text of a plain cell laid
// out once. The style lays out a cell's text once for each part of the cell
// it places (check box, icon, text, focus frame), again to see whether it
// must be elided and once more to draw it: a grid's first paint spends most
// of its time there. A plain cell -- text without line breaks, a check box
// or an icon -- has the style draw everything but the text, and its text is
// laid out here once, in the lines the style makes of it, shortened as the
// style shortens it (a line too wide elided, the last line its height shows
// ending in an ellipsis when more follow) and drawn where the style draws
// it. In Fusion and Windows a plain cell neither selected nor given a
// background has nothing but its text to draw, and the style is not asked
// at all. A text met again in its font and place keeps what it comes to (its
// glyphs, placed), so that painting the same cells again lays nothing out.
// Every other cell (line breaks, a check box, an icon, a cell being edited,
// the focus cell) is drawn by the style as it is.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A cell whose option is set up (as initStyleOption sets it), drawn so.
    static void paintCell(QPainter* painter, const QStyleOptionViewItem& option);
};

} // namespace vh::bind
