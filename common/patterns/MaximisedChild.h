#pragma once
#include "common/forms/Form.h"

namespace vh::patterns {

// Opens a child window of the main window maximised in the client area; from
// the window's load, before it first shows.
void openMaximised(Form* window);

// A child window of the main window that opens maximised and, once it has
// opened, is fitted to the screen whenever the user restores and resizes it.
// Before its first showing the frame passes through its normal state, which
// must not scale the window's font: the fitting starts only after that.
class MaximisedChild {
public:
    explicit MaximisedChild(Form* window) : m_window(window) {}
    // From the window's load.
    void load() { openMaximised(m_window); }
    // From the window's show and resize events.
    void shown();
    void resized();

private:
    Form* m_window;
    bool m_opened = false;
};

} // namespace vh::patterns
