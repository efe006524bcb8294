#include "common/forms/ProgramStyle.h"

#include <QApplication>
#include <QStyleOption>

namespace vh {

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option || icon < 0 || icon >= NStandardPixmap)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Arrows point the other way right to left.
    const quint64 key = (quint64(icon) << 1) | (QGuiApplication::isRightToLeft() ? 1 : 0);
    if (const auto kept = m_icons.constFind(key); kept != m_icons.constEnd())
        return *kept;
    const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
    m_icons.insert(key, made);
    return made;
}

namespace {

// Bounds: a program has a few palettes of its own colours; a key is met once
// for every control made (then forgotten now and then, and met again).
constexpr qsizetype kMostPalettes = 64;
constexpr qsizetype kMostKeys = 4096;

// Calls draw with a copy of option (which is an Option) in palette, in
// option's own colour group.
template <typename Option, typename Draw>
void drawCopy(const QStyleOption* option, const QPalette& palette, const Draw& draw)
{
    Option copy(*static_cast<const Option*>(option));
    copy.palette = palette;
    copy.palette.setCurrentColorGroup(option->palette.currentColorGroup());
    draw(static_cast<const QStyleOption*>(&copy));
}

template <typename Option>
bool is(const QStyleOption* option)
{
    return option->type == Option::Type && option->version == Option::Version;
}

// Calls draw with option in palette when the option is of a kind copied here,
// else with option as it is.
template <typename Draw>
void drawIn(const QStyleOption* option, const QPalette& palette, const Draw& draw)
{
    if (is<QStyleOption>(option))
        drawCopy<QStyleOption>(option, palette, draw);
    else if (is<QStyleOptionButton>(option))
        drawCopy<QStyleOptionButton>(option, palette, draw);
    else if (is<QStyleOptionFrame>(option))
        drawCopy<QStyleOptionFrame>(option, palette, draw);
    else if (is<QStyleOptionHeaderV2>(option))
        drawCopy<QStyleOptionHeaderV2>(option, palette, draw);
    else if (is<QStyleOptionHeader>(option))
        drawCopy<QStyleOptionHeader>(option, palette, draw);
    else if (is<QStyleOptionComboBox>(option))
        drawCopy<QStyleOptionComboBox>(option, palette, draw);
    else if (is<QStyleOptionSpinBox>(option))
        drawCopy<QStyleOptionSpinBox>(option, palette, draw);
    else if (is<QStyleOptionSlider>(option))
        drawCopy<QStyleOptionSlider>(option, palette, draw);
    else if (is<QStyleOptionToolButton>(option))
        drawCopy<QStyleOptionToolButton>(option, palette, draw);
    else if (is<QStyleOptionTitleBar>(option))
        drawCopy<QStyleOptionTitleBar>(option, palette, draw);
    else if (is<QStyleOptionMenuItem>(option))
        drawCopy<QStyleOptionMenuItem>(option, palette, draw);
    else if (is<QStyleOptionGroupBox>(option))
        drawCopy<QStyleOptionGroupBox>(option, palette, draw);
    else if (is<QStyleOptionProgressBar>(option))
        drawCopy<QStyleOptionProgressBar>(option, palette, draw);
    else
        draw(option);
}

} // namespace

QPalette ProgramStyle::sharedPalette(const QPalette& palette) const
{
    const qint64 key = palette.cacheKey();
    if (const auto known = m_known.constFind(key); known != m_known.constEnd())
        return m_palettes[*known];
    if (m_known.size() >= kMostKeys)
        m_known.clear();
    for (qsizetype i = 0; i < m_palettes.size(); ++i) {
        if (m_palettes[i] == palette) {
            m_known.insert(key, i);
            return m_palettes[i];
        }
    }
    if (m_palettes.size() >= kMostPalettes)
        return palette;
    m_palettes.append(palette);
    m_known.insert(key, m_palettes.size() - 1);
    return m_palettes.last();
}

template <typename Draw>
void ProgramStyle::drawShared(const QStyleOption* option, const Draw& draw) const
{
    if (!option) {
        draw(option);
        return;
    }
    const QPalette shared = sharedPalette(option->palette);
    if (shared.cacheKey() == option->palette.cacheKey())
        draw(option);
    else
        drawIn(option, shared, draw);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    drawShared(option, [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, painter, widget); });
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    drawShared(option, [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, painter, widget); });
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // Only the complex kinds are copied for a complex option.
    drawShared(option, [&](const QStyleOption* o) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), painter, widget);
    });
}

const QStyle* drawingStyle(const QStyle* style)
{
    const auto* program = qobject_cast<const ProgramStyle*>(style);
    return program ? program->baseStyle() : style;
}

void useProgramStyle()
{
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

} // namespace vh
