#pragma once
#include "common/text/Currency.h"

#include <QString>

#include <initializer_list>

namespace vh {

// A money box as a rule reads it: the text it holds, the amount it is read
// into, and the name a message gives the box.
struct AmountBox {
    const QString& text;
    Currency& amount;
    const char* name;
};

// A text that is not an amount: the box by its name, and what it holds.
struct UnreadableAmount {
    QString name;
    QString text;
};

// Reads each box's text into its amount, in the order given, as CurOrZero
// reads it: an empty text counts 0; the "Currency" format's "$", group
// separators and parentheses are understood. False at the first text that is
// no amount, which *bad then names; the boxes after it are not read.
bool readAmountBoxes(std::initializer_list<AmountBox> boxes, UnreadableAmount* bad = nullptr);

} // namespace vh
