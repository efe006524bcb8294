#include "support/ShownBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace vh::test {

bool showsWhole(const QLineEdit& box)
{
    // A line edit draws inside its frame and text margins, keeps two pixels
    // clear each side and one for the cursor; a wider text scrolls.
    const int frame = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins margins = box.textMargins();
    const int room = box.contentsRect().width() - 2 * frame - margins.left() - margins.right() - 4;
    return QFontMetrics(box.font()).horizontalAdvance(box.text()) + 1 <= room;
}

} // namespace vh::test
