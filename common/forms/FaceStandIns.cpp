#include "common/forms/FaceStandIns.h"

#include <QCoreApplication>
#include <QFont>

namespace vh {

const QList<FaceStandIn>& faceStandIns()
{
    static const QList<FaceStandIn> standIns{
        // The windows' face: Liberation Sans has Arial's widths, which are
        // close to its own; DejaVu Sans would be about a tenth wider.
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        // A wide face for a wide one.
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        // Arial Narrow's metrics.
        {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")},
    };
    return standIns;
}

namespace {

// Before the first window or page measures a text.
void installFaceStandIns()
{
    for (const FaceStandIn& s : faceStandIns())
        QFont::insertSubstitution(s.designed, s.installed);
}

Q_COREAPP_STARTUP_FUNCTION(installFaceStandIns)

} // namespace

} // namespace vh
