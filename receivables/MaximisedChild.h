#pragma once
#include "common/forms/Form.h"

namespace vh::receivables {

// A child window of the main window that opens maximised and, once it has
// opened, is fitted to the screen whenever the user restores and resizes it.
// Before its first showing the frame passes through its normal state, which
// must not scale the window's font: the fitting starts only after that.
class MaximisedChild {
public:
    explicit MaximisedChild(Form* window) : m_window(window) {}
    // From the window's load.
    void load();
    // From the window's show and resize events.
    void shown();
    void resized();

private:
    Form* m_window;
    bool m_opened = false;
};

} // namespace vh::receivables
