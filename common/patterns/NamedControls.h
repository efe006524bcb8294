#pragma once
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace vh::patterns {

// Controls made by their design names (the order-entry windows use them).

// A button with its design name and caption.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption);
// A picture button (pictureButton) that a click focuses, as any button.
QPushButton* focusablePictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                                    const QString& tip);
// The caption bar over a data grid: white bold text on grey, full width.
QLabel* gridCaption(QWidget* parent, const QString& text);

} // namespace vh::patterns
