#pragma once

namespace vh {
class Form;
}

namespace vh::patterns {

// A window's Refresh: unload the window (its unload runs and a pending add or
// edit is dropped) and show it again, not modal, so that a complete fresh load
// runs followed by its activation. Returns the new instance, or nullptr when
// the window could not be shown again.
Form* reloadForm(Form* form);

} // namespace vh::patterns
