/*
 * Builds the small widgets shared by the order windows, leaving their placement to the caller; the
 * given parent owns and deletes them.
 */
#include "orders/Controls.h"

#include "common/forms/Fonts.h"

namespace vh::orders {

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture, const QString& tip)
{
    QPushButton* b = namedButton(parent, name, QString());
    // The icon comes from the parent's style, so the parent must not be null.
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(tip);
    return b;
}

QLabel* gridCaption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblGridCaption"));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(boldFont(8.25));
    // A plain label does not paint its background by itself; without this the grey set below would
    // not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

} // namespace vh::orders
