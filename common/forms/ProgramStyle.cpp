#include "common/forms/ProgramStyle.h"

#include <QApplication>

namespace vh {

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option || icon < 0 || icon >= NStandardPixmap)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Arrows point the other way right to left.
    const quint64 key = (quint64(icon) << 1) | (QGuiApplication::isRightToLeft() ? 1 : 0);
    if (const auto kept = m_icons.constFind(key); kept != m_icons.constEnd())
        return *kept;
    // Made for no widget in particular: a standard icon is the same for every
    // widget, in the program's direction, which does not change while the
    // program runs.
    const QIcon made = QProxyStyle::standardIcon(icon, nullptr, nullptr);
    m_icons.insert(key, made);
    return made;
}

void useProgramStyle()
{
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

} // namespace vh
