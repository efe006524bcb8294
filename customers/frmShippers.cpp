#include "customers/frmShippers.h"

#include "common/forms/Icons.h"

namespace vh::customers {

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
    imgShipper->setPixmap(icons::glyph(QStringLiteral("truck"), 28));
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
