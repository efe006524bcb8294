/*
 * Sets up a record form for the shippers: a select, eight boxes and a dark band with a truck
 * picture above them. There is no behaviour beyond the constructor, so moving, editing and saving
 * are the base class's own.
 */
#include "customers/frmShippers.h"

#include "common/forms/Icons.h"

namespace vh::customers {

namespace {

const QString kQuery =
    QStringLiteral("select CompanyName,Phone,ShipperID,Address,City,State,PostalCode,Country from Shippers");

} // namespace

frmShippers::frmShippers()
{
    setWindowTitle(QStringLiteral("Shippers"));
    withoutMaximizeButton();
    setQuery(kQuery);

    picBand = new QLabel(this);
    picBand->setObjectName(QStringLiteral("picBand"));
    picBand->setAutoFillBackground(true);
    QPalette bp = picBand->palette();
    bp.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    picBand->setPalette(bp);
    place(picBand, 0, 0, 2400, 540);
    // The picture is a child of the band, so its position counts from the band's corner and it
    // moves along with it.
    imgShipper = new QLabel(picBand);
    imgShipper->setObjectName(QStringLiteral("imgShipper"));
    imgShipper->setPixmap(icons::glyph(QStringLiteral("truck"), 28));
    place(imgShipper, 120, 60, 600, 420);

    // The fields start below the band, which ends at 540.
    setFieldsTop(720);
    addFields({
        {.index = 0, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("CompanyName:")},
        {.index = 1, .column = QStringLiteral("Phone"), .caption = QStringLiteral("Phone:")},
        {.index = 2, .column = QStringLiteral("ShipperID"), .caption = QStringLiteral("ShipperID:"), .locked = true,
         .grey = true},
        {.index = 3, .column = QStringLiteral("Address"), .caption = QStringLiteral("Address:")},
        {.index = 4, .column = QStringLiteral("City"), .caption = QStringLiteral("City:")},
        {.index = 5, .column = QStringLiteral("State"), .caption = QStringLiteral("State:")},
        {.index = 6, .column = QStringLiteral("PostalCode"), .caption = QStringLiteral("PostalCode:")},
        {.index = 7, .column = QStringLiteral("Country"), .caption = QStringLiteral("Country:")},
    });
    // The height allows 340 for each of the eight fields: 720 + 2720 + 180 + 600 = 4220. A ninth
    // field needs the 8 raised.
    setSizeTwips(5850, 720 + 8 * 340 + 180 + 600);
}

VH_REGISTER_FORM(frmShippers);

} // namespace vh::customers
