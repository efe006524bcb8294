#pragma once
#include <QFont>
#include <QString>

#include "common/data/ProgramFolder.h"

namespace vh {

// The windows' typeface, "MS Sans Serif", at a size in points. Where it is not
// installed the system's sans serif stands in for it.
inline QFont sansFont(double points)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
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

// The program's name, the title of its message boxes.
inline QString appName() { return QString::fromLatin1(kAppName); }

} // namespace vh
