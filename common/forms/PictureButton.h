#pragma once
#include <QPushButton>
#include <QStyle>

namespace vh {

// A picture button: one of the style's standard pictures, a tooltip, and the
// focus by Tab only (a click leaves the focus where it was).
QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& tip = {});

} // namespace vh
