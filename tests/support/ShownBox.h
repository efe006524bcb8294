#pragma once

class QLineEdit;

namespace vh::test {

// Whether a one-line box draws its whole text without scrolling any of it
// out of sight, at the font it has now.
bool showsWhole(const QLineEdit& box);

} // namespace vh::test
