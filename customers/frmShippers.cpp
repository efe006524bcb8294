#include "customers/frmShippers.h"

#include <QPainter>

namespace vh::customers {
namespace {
// The picture on the band: a small delivery truck.
QPixmap truckPicture()
{
    QPixmap pm(40, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xF0, 0xC0, 0x30));
    p.drawRect(2, 4, 22, 14);
    p.setBrush(QColor(0xE0, 0x40, 0x30));
    p.drawRect(24, 9, 12, 9);
    p.setBrush(QColor(0xA0, 0xD0, 0xF0));
    p.drawRect(28, 11, 5, 4);
    p.setBrush(Qt::darkGray);
    p.drawEllipse(QPointF(9, 21), 4, 4);
    p.drawEllipse(QPointF(30, 21), 4, 4);
    return pm;
}
} // namespace

frmShippers::frmShippers()
{
    setWindowTitle(QStringLiteral("Shippers"));
    withoutMaximizeButton();
    setQuery(QStringLiteral("select CompanyName,Phone,ShipperID,Address,City,State,PostalCode,Country from Shippers"));

    picBand = new QLabel(this);
    picBand->setObjectName(QStringLiteral("picBand"));
    picBand->setAutoFillBackground(true);
    QPalette bp = picBand->palette();
    bp.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    picBand->setPalette(bp);
    place(picBand, 0, 0, 2400, 540);
    imgShipper = new QLabel(picBand);
    imgShipper->setObjectName(QStringLiteral("imgShipper"));
    imgShipper->setPixmap(truckPicture());
    place(imgShipper, 120, 60, 600, 420);

    setFieldsTop(720);
    addFields({
        {0, QStringLiteral("CompanyName"), QStringLiteral("CompanyName:")},
        {1, QStringLiteral("Phone"), QStringLiteral("Phone:")},
        {2, QStringLiteral("ShipperID"), QStringLiteral("ShipperID:"), {}, true, true},
        {3, QStringLiteral("Address"), QStringLiteral("Address:")},
        {4, QStringLiteral("City"), QStringLiteral("City:")},
        {5, QStringLiteral("State"), QStringLiteral("State:")},
        {6, QStringLiteral("PostalCode"), QStringLiteral("PostalCode:")},
        {7, QStringLiteral("Country"), QStringLiteral("Country:")},
    });
    setSizeTwips(5850, 720 + 8 * 340 + 180 + 600);
}

VH_REGISTER_FORM(frmShippers);

} // namespace vh::customers
