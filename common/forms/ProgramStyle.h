#pragma once
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace vh {

// The program's style: the platform's own (Fusion here), which it draws,
// measures and polishes with unchanged, keeping each standard icon it has
// made. The style makes a standard icon afresh on every ask, reading and
// decoding its pictures at every size: every window the frame opens asks for
// its system menu's icon, a calendar for its arrows, a message box for its
// sign. An icon asked for with a style option of its own is made afresh, as
// the option may change it.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<quint64, QIcon> m_icons; // by icon and layout direction
};

// Makes the program style the application's, once (before the first window).
void useProgramStyle();

} // namespace vh
