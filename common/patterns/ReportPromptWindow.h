#pragma once
// What the report prompts' windows share: the window itself and the note on
// its dark blue panel (the date boxes: DateBoxes.h).
#include <QWidget>

#include <QLabel>
#include <QString>

namespace vh::patterns {

// A fixed dialog window with its title and close box only, on the grey ground.
void setUpPromptWindow(QWidget& window, const QString& title);

// The white note on the dark blue rounded panel behind the date boxes
// (Shape2 and Label4 of the prompts that have them, in their design places).
void addRangeNote(QWidget* parent, QLabel*& panel, QLabel*& note, const QString& text);

} // namespace vh::patterns
