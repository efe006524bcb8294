#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

#include "common/data/ProgramFolder.h"

namespace vh {

// The windows' text is set letter by letter, each at its own advance, as the
// designed system set it: without the face's kerning and ligatures. Laying a
// text out by those rules (shaping) was about a twentieth of an area window's
// first open, every caption, box and cell being laid out. Scripts that cannot
// be read without shaping are still shaped.
constexpr QFont::StyleStrategy kWindowTextStrategy = QFont::PreferNoShaping;

// The windows' typeface, "MS Sans Serif", at a size in points. Where it is not
// installed its stand-in (FaceStandIns.h) takes its place.
inline QFont sansFont(double points)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setStyleStrategy(kWindowTextStrategy);
    f.setPointSizeF(points);
    return f;
}

// The same face in bold: titles, captions and buttons.
inline QFont boldFont(double points)
{
    QFont f = sansFont(points);
    f.setBold(true);
    return f;
}

// One quarter point smaller, unless that would take font below smallest.
inline bool quarterPointSmaller(QFont& font, double smallest)
{
    if (font.pointSizeF() - 0.25 < smallest)
        return false;
    font.setPointSizeF(font.pointSizeF() - 0.25);
    return true;
}

// The font made smaller, a quarter point at a time and at most to smallest
// points, until text fits in width pixels.
inline QFont fittedFont(QFont font, const QString& text, int width, double smallest)
{
    while (QFontMetrics(font).horizontalAdvance(text) > width && quarterPointSmaller(font, smallest)) {
    }
    return font;
}

// The font made smaller, a quarter point at a time and at most to three
// quarters of its size, until text fits in width pixels: a stand-in face wider
// than the designed one would otherwise cut a caption designed to just fit.
inline QFont fittedFont(const QFont& font, const QString& text, int width)
{
    return fittedFont(font, text, width, font.pointSizeF() * 0.75);
}

// The smallest a caption's font is made to fit its control: three quarters of
// its size, and never below 7 points (a font designed smaller keeps its size).
inline double smallestCaptionPoints(const QFont& font)
{
    return std::min(font.pointSizeF(), std::max(font.pointSizeF() * 0.75, 7.0));
}

// The smallest font fittedFont can make of font, in the same steps, without
// measuring any text on the way.
inline QFont smallestFittedFont(QFont font)
{
    const double smallest = font.pointSizeF() * 0.75;
    while (quarterPointSmaller(font, smallest)) {
    }
    return font;
}

// The program's name, the title of its message boxes.
inline QString appName() { return QString::fromLatin1(kAppName); }

} // namespace vh
