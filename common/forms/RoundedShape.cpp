/*
 * Paints a plain rounded plate from colours and a radius fixed at construction.
 */
#include "common/forms/RoundedShape.h"

#include <QPainter>

namespace vh {

RoundedShape::RoundedShape(const QColor& fill, const QColor& border, qreal radius, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_border(border), m_radius(radius)
{
}

void RoundedShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_fill);
    // The half-pixel inset keeps the one-pixel pen inside the widget: a width of 100 is drawn from
    // 0.5 to 99.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

} // namespace vh
