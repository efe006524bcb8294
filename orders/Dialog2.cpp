/*
 * Lays out two fixed hint texts above an OK button, with no behaviour of its own.
 */
#include "orders/Dialog2.h"

namespace vh::orders {

Dialog2::Dialog2() : MessageDialog(QStringLiteral("Dialog Caption"))
{
    Label1 = text("Label1", QStringLiteral("If the last entry does not immediately appear...scroll to another record "
                                           "then open view. This will refresh the view form."),
                  240, 240, 4560, 840);
    Label2 = text("Label2", QStringLiteral("After you enter the quantity and discount if any, click enter. If you need "
                                           "to see the order, click view."),
                  240, 1200, 4560, 840);
    // Positions are in twips: the second text ends at 1200 + 840 = 2040, and the button starts 120
    // below it, at 2160.
    OKButton->setGeometry(tw(1920), tw(2160), tw(1215), tw(375));
    setFixedSize(tw(5040), tw(2760));
}

VH_REGISTER_FORM(Dialog2);

} // namespace vh::orders
