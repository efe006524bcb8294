/*
 * Paints a 28 by 28 icon on a transparent pixmap: the lens first, then the handle, then the
 * optional mark over the lens.
 */
#include "receivables/FindPicture.h"

#include "common/forms/Fonts.h"

#include <QPainter>
#include <QPixmap>

namespace vh::receivables {

QIcon findPicture(const QString& mark)
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x60), 3));
    p.setBrush(QColor(0xc8, 0xe0, 0xff));
    p.drawEllipse(QRectF(3, 3, 14, 14));
    p.setPen(QPen(QColor(0x60, 0x30, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
    // The lens is centred on (10, 10) and reaches 8.5 with half its rim; on the diagonal that is
    // about 16, where the handle starts.
    p.drawLine(QPointF(16, 16), QPointF(25, 25));
    if (!mark.isEmpty()) {
        p.setPen(QColor(0x20, 0x20, 0x60));
        p.setFont(boldFont(7));
        p.drawText(QRectF(3, 3, 14, 14), Qt::AlignCenter, mark);
    }
    return QIcon(pm);
}

} // namespace vh::receivables
