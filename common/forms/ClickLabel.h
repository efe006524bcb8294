#pragma once
#include <QLabel>

namespace vh {

// A label (text or picture) that acts on a click: a left button pressed and
// released on it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace vh
