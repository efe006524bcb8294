/*
 * Builds a warning window with two messages, of which showMessage leaves one visible.
 */
#include "orders/Dialog.h"

#include "common/forms/Fonts.h"

namespace vh::orders {

Dialog::Dialog() : MessageDialog(QStringLiteral("Message !"))
{
    Label3 = text("Label3", QStringLiteral("!"), 240, 240, 600, 1200);
    Label3->setFont(boldFont(48));
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    Label3->setPalette(p);
    Label1 = text("Label1", QStringLiteral("You must enter a quantity  greater than zero !"), 1080, 360, 3480, 960);
    Label2 = text("Label2", QStringLiteral("Do you have any discounts? If not enter zero."), 1080, 360, 3480, 960);
    // Both messages occupy the same rectangle, so they start hidden and must not be visible
    // together.
    Label1->hide();
    Label2->hide();
    OKButton->setGeometry(tw(1920), tw(1560), tw(1215), tw(375));
    setFixedSize(tw(4800), tw(2160));
}

void Dialog::showMessage(Message which)
{
    Dialog& d = Forms::show<Dialog>();
    // Both labels are set on each call, so a window still showing the other message changes over
    // correctly.
    d.Label1->setVisible(which == Message::Quantity);
    d.Label2->setVisible(which == Message::Discount);
}

VH_REGISTER_FORM(Dialog);

} // namespace vh::orders
