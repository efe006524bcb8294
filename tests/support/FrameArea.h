#pragma once
#include "common/forms/Form.h"

#include <QMdiArea>
#include <QSize>

namespace vh::test {

// The main window's client area, shown, so that the windows a test opens as
// children of the main window are children of it (their buttons then take
// no focus from a grid cell, as in the program). Declared before the windows,
// it outlives them; it is no longer the client area once it goes.
struct FrameArea {
    QMdiArea area;
    explicit FrameArea(QSize size = {1400, 900})
    {
        area.resize(size);
        area.show();
        Forms::setMdiArea(&area);
    }
    ~FrameArea() { Forms::setMdiArea(nullptr); }
};

} // namespace vh::test
