/*
 * Records each message and then declines it, choosing Ignore where the only choices are to abort,
 * retry or ignore.
 */
#include "support/DecliningUi.h"

namespace vh::test {

ui::Answer DecliningUi::messageBox(const QString& text, ui::Buttons buttons, ui::Icon, const QString&, ui::TextAlign)
{
    said << text;
    switch (buttons) {
    case ui::Buttons::Ok: return ui::Answer::Ok;
    case ui::Buttons::YesNo: return ui::Answer::No;
    case ui::Buttons::AbortRetryIgnore: return ui::Answer::Ignore;
    default: return ui::Answer::Cancel;
    }
}

} // namespace vh::test
