#pragma once
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QProxyStyle>

namespace vh {

// The program's style: the platform's own (Fusion here), which it draws,
// measures and polishes with unchanged, keeping each standard icon once it
// has been made, and making it only when it is first needed (drawn, measured
// or asked whether it has pictures). The style makes a standard icon afresh
// on every ask, reading and decoding its pictures at every size: every window
// the frame opens asks for its system menu's icon, a calendar for its arrows,
// a message box for its sign, and the menu bar asks for its overflow arrow
// before the frame is first painted. An icon asked for with a style option of
// its own is made afresh, as the option may change it.
//
// It also lets the style keep what it draws. The style keeps a button's face,
// a heading or a box, once drawn, by its size, state and the key of the
// palette it was drawn in. A window with a ground colour of its own gives each
// of its controls a copy of its palette with a key of its own (Qt works the
// palette out afresh for every child), and another one again each time it is
// opened: six buttons of one size were each drawn afresh, in every window
// opened again. So the style is handed, in place of a control's palette, the
// one palette of the same colours met before, in the control's own colour
// group: every look is drawn as before, and once.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle() = default;
    ~ProgramStyle() override;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The palette of the same colours as palette that the style is handed in
    // its place (palette itself the first time such colours are met). Its
    // colour group is the shared one's: the drawing sets the option's own.
    QPalette sharedPalette(const QPalette& palette) const;

private:
    // Calls draw with option, in the shared palette when it has another.
    template <typename Draw>
    void drawShared(const QStyleOption* option, const Draw& draw) const;
    // Draws a long scroll bar's groove as kept from its first drawing; false
    // (nothing drawn) for a bar drawn whole as the style draws it.
    bool drawKeptGroove(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    // A complex control drawn by the base style, a long scroll bar's groove as kept.
    void drawComplexAsKept(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                           const QWidget* widget) const;
    // Draws a heading's face wider than the drawing engine's longest run
    // from narrower faces; false (nothing drawn) for one the style draws as
    // it does.
    bool drawHeadingInPieces(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    // Draws a text box's panel as kept from the first drawing of one of its size
    // and look; false (nothing drawn) for one the style draws as it does.
    bool drawKeptPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    mutable QHash<quint64, QIcon> m_icons;    // by icon and layout direction
    mutable QList<QPalette> m_palettes;       // each of other colours than the others
    mutable QHash<qint64, qsizetype> m_known; // palette keys met: where their colours are in m_palettes
};

// The style that draws for style: the program style's own base style, or
// style itself.
const QStyle* drawingStyle(const QStyle* style);

// Makes the program style the application's, once (before the first window).
void useProgramStyle();

} // namespace vh
