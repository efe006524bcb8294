#pragma once
#include <QColor>
#include <QWidget>

namespace vh {

// A rounded rectangle filled with one colour and drawn with a one-pixel
// border: the plates the launcher windows place their captions on.
class RoundedShape : public QWidget {
public:
    RoundedShape(const QColor& fill, const QColor& border, qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_fill;
    QColor m_border;
    qreal m_radius;
};

} // namespace vh
