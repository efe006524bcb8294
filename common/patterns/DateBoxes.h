#pragma once
// The two typed-date boxes of the date searches, "from" and "to", side by
// side on one row: bold, and keeping the text when they take the focus.
#include "common/bind/TextBox.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"

#include <utility>

namespace vh::patterns {

inline void addDateBoxes(QWidget* parent, bind::TextBox*& from, bind::TextBox*& to, int fromLeft, int toLeft,
                         int top, int width = 1455)
{
    from = new bind::TextBox(parent);
    from->setObjectName(QStringLiteral("Txtfields48"));
    to = new bind::TextBox(parent);
    to->setObjectName(QStringLiteral("Txtfields49"));
    // Named as the date search's messages name them.
    from->setAccessibleName(QStringLiteral("First Date"));
    to->setAccessibleName(QStringLiteral("Last Date"));
    for (auto [box, left] : {std::pair{from, fromLeft}, std::pair{to, toLeft}}) {
        box->setGeometry(tw(left), tw(top), tw(width), tw(285));
        box->setFont(boldFont(8.25));
        box->setSelectAllOnFocus(false);
    }
}

} // namespace vh::patterns
