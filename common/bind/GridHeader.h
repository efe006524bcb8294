#pragma once
#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

#include <optional>

namespace vh::bind {

// A grid's header (the column headings, the record selectors) that sizes a
// section from its contents once per distinct heading. A grid's record
// selectors are thousands of sections with three headings among them (blank,
// "▶", "*"), and the header's size hint asks for the size of up to two
// hundred of them after each change of the grid's geometry: each ask builds a
// bold font's metrics and has the style measure the text. Here sections with
// the same heading -- the same text, no font, icon or size of their own from
// the model -- share one measured size, the one QHeaderView gives. What the
// style measures besides the heading is the header's own (its font, style,
// direction, state, the sort indicator shown or not, how text is elided): the
// sizes are looked up again after any change of those and after the model's
// rows are reset. A size is measured once for the whole program: the headers
// share what they measured, by the heading and all it was measured with, so
// a grid opened again, or another with the same headings, measures nothing.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    void setModel(QAbstractItemModel* model) override;
    void reset() override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* e) override;

private:
    void forgetSizes() const;
    // The size of the heading text as any header measured it with all this
    // one's settings, or measured now.
    QSize sharedSize(int logicalIndex, const QString& text) const;
    mutable QHash<QString, QSize> m_byText;  // non-null headings
    mutable std::optional<QSize> m_nullText;  // a heading without text (null, not empty)
    mutable bool m_sortShown = false;        // as measured
    mutable Qt::TextElideMode m_elide = Qt::ElideNone;
};

} // namespace vh::bind
