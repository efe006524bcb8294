#include "app/frmDocument.h"

#include <QResizeEvent>

namespace vh::app {

frmDocument::frmDocument() : rtfText(new rtf::RichTextBox(this))
{
    setWindowTitle(QStringLiteral("Documents"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    rtfText->setObjectName(QStringLiteral("rtfText"));
    resize(tw(4680), tw(3195));
}

QSize frmDocument::sizeHint() const { return QSize(tw(4680), tw(3195)); }

void frmDocument::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    // A border of 100 twips on every side; lines wrap 400 twips short of the
    // box's right edge. Sizes that come out negative (a minimised window) are
    // passed over.
    const int w = width() - 2 * tw(100);
    const int h = height() - 2 * tw(100);
    if (w <= 0 || h <= 0)
        return;
    rtfText->setGeometry(tw(100), tw(100), w, h);
    const int wrap = toTwips(w) - 400;
    if (wrap > 0)
        rtfText->setRightMargin(wrap);
}

} // namespace vh::app
