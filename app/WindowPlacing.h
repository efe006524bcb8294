#pragma once
class QWidget;

namespace vh::app {

// Centres a top-level window on the screen it is on (the primary screen when
// it has not been shown yet).
void centreOnScreen(QWidget* w);
// Centres a window over another window (its owner); on the screen when there
// is no owner.
void centreOnOwner(QWidget* w, QWidget* owner);

} // namespace vh::app
