#include "common/patterns/ShowHint.h"

#include "common/forms/Fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace vh::patterns {

QPixmap hintPixmap(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x30, 0x80), 1));
    p.setBrush(QColor(0xff, 0xe8, 0x60));
    p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(size * 3 / 4);
    p.setFont(f);
    p.setPen(QColor(0x10, 0x30, 0x80));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("i"));
    return pm;
}

ShowHint::ShowHint(const QString& message, QWidget* parent, ui::Buttons buttons, ui::Icon icon)
    : QLabel(parent), m_message(message), m_buttons(buttons), m_icon(icon)
{
    setPixmap(hintPixmap());
    setFixedSize(18, 18);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void ShowHint::showHint()
{
    ui::msgBox(m_message, m_buttons, m_icon, appName());
}

void ShowHint::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        emit clicked();
        showHint();
    }
}

} // namespace vh::patterns
