#include "orders/Dialog1.h"

#include "orders/OrderDetails.h"

namespace vh::orders {

Dialog1::Dialog1() : MessageDialog(QString(), false)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    Label1 = text("Label1", QStringLiteral("There has been an error adding this product. Close this form, and try "
                                           "again. "),
                  240, 240, 5040, 600);
    // The line and its stock change are stored together or not at all: a
    // failed line took nothing, and nothing is to be given back by hand.
    Label3 = text("Label3", QStringLiteral("The line was not stored and no stock was taken for it, so there is "
                                           "nothing to add back to inventory."),
                  240, 900, 5040, 600);
    lblReason = text("lblReason", QString(), 240, 1560, 5040, 900);
    lblReason->setFont(font());
    OKButton->setGeometry(tw(2160), tw(2580), tw(1215), tw(375));
    OKButton->setAutoFillBackground(true);
    QPalette gold = OKButton->palette();
    gold.setColor(QPalette::Button, QColor(0xD4, 0xAF, 0x37));
    gold.setColor(QPalette::ButtonText, Qt::black);
    OKButton->setPalette(gold);
    setFixedSize(tw(5520), tw(3120));
    setFirstPlace(FirstPlace::OnScreen);
}

void Dialog1::ok()
{
    // Nothing was taken from stock, so nothing goes back: only the line's boxes
    // are emptied for the next try.
    if (auto* writer = qobject_cast<OrderDetails*>(Forms::find(OrderDetails::staticFormName())))
        writer->clearFailedLine();
    unloadMe();
}

void Dialog1::showFailure(const QString& reason)
{
    Dialog1& d = Forms::get<Dialog1>();
    d.lblReason->setText(reason);
    Forms::showModal(&d);
}

VH_REGISTER_FORM(Dialog1);

} // namespace vh::orders
