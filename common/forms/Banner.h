#pragma once
#include <QColor>
#include <QLabel>

namespace vh {

// A window's heading band: its text bold and centred, in the given ink on a
// filled ground.
QLabel* bannerLabel(QWidget* parent, const QString& text, double points, const QColor& ground,
                    const QColor& ink = Qt::white);

// Writes a label's text in ink, its ground left to show what lies behind it.
void setInk(QLabel* label, const QColor& ink);

} // namespace vh
