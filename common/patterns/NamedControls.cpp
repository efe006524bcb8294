/*
 * Small factories that create a control under the given parent, adjust it and return it for the
 * caller to place and connect.
 */
#include "common/patterns/NamedControls.h"
#include "common/forms/Banner.h"

#include "common/forms/Fonts.h"
#include "common/forms/PictureButton.h"

namespace vh::patterns {

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    // The object name is what findChild() and style sheet selectors match.
    b->setObjectName(QLatin1String(name));
    return b;
}

QPushButton* focusablePictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                                    const QString& tip)
{
    QPushButton* b = pictureButton(parent, name, picture, tip);
    // StrongFocus lets the button take the focus by Tab as well as by click.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QLabel* gridCaption(QWidget* parent, const QString& text)
{
    QLabel* l = bannerLabel(parent, text, 8.25, QColor(0x80, 0x80, 0x80));
    l->setObjectName(QStringLiteral("lblGridCaption"));
    return l;
}

} // namespace vh::patterns
