#pragma once
#include <QList>
#include <QString>

namespace vh {

// A face the designs name and the installed face that stands in for it where
// the designed one is missing. Arial, Times New Roman and Courier New are
// left to fontconfig, which takes the Liberation faces (the same widths) for
// them; the others are set here, once, as Qt font substitutions when the
// application object is made (in the program and the tests alike).
struct FaceStandIn {
    QString designed;
    QString installed;
};
const QList<FaceStandIn>& faceStandIns();

} // namespace vh
