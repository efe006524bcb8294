#pragma once
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace vh::orders {

// Controls the order-entry windows share.

// A button with its design name and caption.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption);
// A picture button: the style's picture and a tooltip, no caption.
QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture, const QString& tip);
// The caption bar over a data grid: white bold text on grey, full width.
QLabel* gridCaption(QWidget* parent, const QString& text);

} // namespace vh::orders
