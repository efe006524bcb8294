#include "common/bind/GridHeader.h"

#include <QEvent>
#include <QPointer>
#include <QStyle>

namespace vh::bind {

namespace {

constexpr qsizetype kMostTexts = 512;
constexpr qsizetype kMostShared = 4096;

// A heading as the style measures it: its text and what the header measures
// it with besides.
struct Measure {
    QString font; // the header's font, by its key
    int dpi;
    Qt::Orientation orientation;
    Qt::LayoutDirection direction;
    Qt::TextElideMode elide;
    bool sortShown;
    bool enabled;
    bool active;
    bool nullText;
    QString text;
    bool operator==(const Measure&) const = default;
};

size_t qHash(const Measure& m, size_t seed = 0)
{
    return qHashMulti(seed, m.font, m.dpi, int(m.orientation), int(m.direction), int(m.elide), m.sortShown,
                      m.enabled, m.active, m.nullText, m.text);
}

// The sizes every header of the program has measured, per style: a grid
// opened again, or another grid with the same headings, measures none of
// them again. A style deleted and another made in its place start afresh.
struct StyleSizes {
    QPointer<QStyle> style;
    QHash<Measure, QSize> sizes;
};

QHash<const QStyle*, StyleSizes>& sharedSizes()
{
    static QHash<const QStyle*, StyleSizes> sizes;
    return sizes;
}

} // namespace

void GridHeader::forgetSizes() const
{
    m_byText.clear();
    m_nullText.reset();
}

void GridHeader::setModel(QAbstractItemModel* model)
{
    forgetSizes();
    QHeaderView::setModel(model);
}

void GridHeader::reset()
{
    forgetSizes();
    QHeaderView::reset();
}

bool GridHeader::event(QEvent* e)
{
    switch (e->type()) {
    // What the style measures a heading with besides its text.
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Polish:
    case QEvent::PolishRequest:
        forgetSizes();
        break;
    default:
        break;
    }
    return QHeaderView::event(e);
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    QAbstractItemModel* m = model();
    if (!m)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished();
    const Qt::Orientation o = orientation();
    // A section with a size, font or icon of its own is measured as such.
    if (m->headerData(logicalIndex, o, Qt::SizeHintRole).isValid() ||
        m->headerData(logicalIndex, o, Qt::FontRole).isValid() ||
        m->headerData(logicalIndex, o, Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (m_sortShown != isSortIndicatorShown() || m_elide != textElideMode()) {
        forgetSizes();
        m_sortShown = isSortIndicatorShown();
        m_elide = textElideMode();
    }
    const QString text = m->headerData(logicalIndex, o, Qt::DisplayRole).toString();
    // The style tells a null text (no margin for it) from an empty one.
    if (text.isNull()) {
        if (!m_nullText)
            m_nullText = sharedSize(logicalIndex, text);
        return *m_nullText;
    }
    if (const auto known = m_byText.constFind(text); known != m_byText.constEnd())
        return *known;
    if (m_byText.size() >= kMostTexts)  // a header of many headings: keep it small
        m_byText.clear();
    const QSize size = sharedSize(logicalIndex, text);
    m_byText.insert(text, size);
    return size;
}

QSize GridHeader::sharedSize(int logicalIndex, const QString& text) const
{
    // A style sheet's rules are the header's own.
    if (testAttribute(Qt::WA_StyleSheet))
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    StyleSizes& kept = sharedSizes()[style()];
    if (kept.style != style() || kept.sizes.size() >= kMostShared) {
        kept.style = style();
        kept.sizes.clear();
    }
    const Measure measure{font().key(),     logicalDpiY(), orientation(), layoutDirection(), textElideMode(),
                          isSortIndicatorShown(), isEnabled(), isActiveWindow(), text.isNull(), text};
    if (const auto known = kept.sizes.constFind(measure); known != kept.sizes.constEnd())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    kept.sizes.insert(measure, size);
    return size;
}

} // namespace vh::bind
