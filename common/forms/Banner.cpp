/*
 * Makes heading labels and recolours label text, each time by editing a copy of the label's
 * palette and setting it back.
 */
#include "common/forms/Banner.h"

#include "common/forms/Fonts.h"

namespace vh {

QLabel* bannerLabel(QWidget* parent, const QString& text, double points, const QColor& ground, const QColor& ink)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(boldFont(points));
    // Without this the label does not paint its Window colour itself.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ground);
    l->setPalette(p);
    setInk(l, ink);
    return l;
}

void setInk(QLabel* label, const QColor& ink)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ink);
    label->setPalette(p);
}

} // namespace vh
