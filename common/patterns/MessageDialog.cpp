/*
 * Builds a small message window: the constructor chooses the frame and creates the OK button,
 * onLoad() raises the window, and derived windows add their labels through text().
 */
#include "common/patterns/MessageDialog.h"

#include "common/forms/Fonts.h"
#include "common/procs/Procs.h"

namespace vh::patterns {

MessageDialog::MessageDialog(const QString& caption, bool framed)
{
    setWindowTitle(caption);
    if (framed) {
        setFixedDialogFlags(this);
    } else {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_X11NetWmWindowTypeDialog);
    }
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    // ok() is virtual and called at click time, so a derived window's override runs.
    connect(OKButton, &QPushButton::clicked, this, [this] { ok(); });
}

void MessageDialog::onLoad() { MakeTopMost(this); }

// The label is a child of the window, which deletes it.
QLabel* MessageDialog::text(const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setFont(boldFont(9.75));
    l->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return l;
}

} // namespace vh::patterns
