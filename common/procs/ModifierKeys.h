#pragma once
#include <Qt>

namespace vh {

// Whether Ctrl is the one modifier held of Shift, Ctrl and Alt: the record
// windows' Ctrl+Up and Ctrl+Down (and Page Up, Page Down) go to the first and
// last record; held with Shift or Alt as well they move one record, as
// without Ctrl.
inline bool ctrlAlone(Qt::KeyboardModifiers mods)
{
    return (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

} // namespace vh
