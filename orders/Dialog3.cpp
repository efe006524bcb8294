/*
 * Builds the one-message window that the order-line writer's saveLine shows when its product box
 * is empty.
 */
#include "orders/Dialog3.h"

namespace vh::orders {

Dialog3::Dialog3() : MessageDialog(QStringLiteral("Dialog Caption"))
{
    Label1 = text("Label1", QStringLiteral("\" You cannot update if there are no products or product ID #\""), 240,
                  360, 4560, 840);
    OKButton->setGeometry(tw(1920), tw(1440), tw(1215), tw(375));
    setFixedSize(tw(5040), tw(2040));
}

VH_REGISTER_FORM(Dialog3);

} // namespace vh::orders
