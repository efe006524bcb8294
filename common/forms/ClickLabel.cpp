/*
 * Turns a left-button release on the label into clicked().
 */
#include "common/forms/ClickLabel.h"

#include <QMouseEvent>

namespace vh {

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Dragging off the label before releasing gives no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

} // namespace vh
