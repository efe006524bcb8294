#include "common/patterns/ShowHint.h"

#include "common/forms/Fonts.h"

#include <QMouseEvent>

namespace vh::patterns {

ShowHint::ShowHint(const QString& message, QWidget* parent, ui::Buttons buttons, ui::Icon icon)
    : QLabel(parent), m_message(message), m_buttons(buttons), m_icon(icon)
{
    setPixmap(hintPixmap());
    setFixedSize(18, 18);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // A screen reader reads the picture as a hint, and its message as what it tells.
    setAccessibleName(QStringLiteral("Hint"));
    setAccessibleDescription(message);
}

void ShowHint::showHint()
{
    // A picture whose click opens a window of its own has no message: no
    // empty box comes with that window.
    if (m_message.isEmpty())
        return;
    ui::msgBox(m_message, m_buttons, m_icon, appName());
}

void ShowHint::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        emit clicked();
        showHint();
    }
}

} // namespace vh::patterns
