#include "common/bind/GridHeader.h"

#include <QEvent>

namespace vh::bind {

namespace {
constexpr qsizetype kMostTexts = 512;
}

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
            m_nullText = QHeaderView::sectionSizeFromContents(logicalIndex);
        return *m_nullText;
    }
    if (const auto known = m_byText.constFind(text); known != m_byText.constEnd())
        return *known;
    if (m_byText.size() >= kMostTexts)  // a header of many headings: keep it small
        m_byText.clear();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_byText.insert(text, size);
    return size;
}

} // namespace vh::bind
