/*
 * Builds a static help window of three text notes above a captioned picture. The constructor
 * creates the widgets as children of the form, and the picture is painted in code by
 * illustration() rather than loaded from a resource. onLoad() then fixes the window size, taking
 * the height from the finished layout, so it relies on the constructor having added every widget.
 */
#include "customers/Form1.h"

#include "common/forms/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vh::customers {
namespace {
// The illustration: an order grid with its whole first row highlighted and the
// small "X" button on its top left corner.
QPixmap illustration()
{
    const int w = 300, h = 96, rowH = 18, selW = 14;
    QPixmap pm(w, h);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setFont(sansFont(7.5));
    // The number of captions sets the number of columns for the whole picture. The row loop
    // indexes each entry of rows by the same count, so every row needs at least as many strings as
    // there are captions; a blank cell needs an empty string.
    const QStringList caps{QStringLiteral("CustomerID"), QStringLiteral("OrderID"), QStringLiteral("OrderID"),
                           QStringLiteral("Employee")};
    // Integer division: (300 - 14) / 4 gives 71, so the last column ends at 14 + 4 * 71 = 298 and
    // two pixels stay over on the right.
    const int colW = (w - selW) / caps.size();
    // Header
    p.fillRect(0, 0, w, rowH, QColor(0xd4, 0xd0, 0xc8));
    for (int c = 0; c < caps.size(); ++c)
        p.drawText(QRect(selW + c * colW + 3, 0, colW - 3, rowH), Qt::AlignVCenter | Qt::AlignLeft, caps[c]);
    const QStringList rows[3] = {
        {QStringLiteral("ALDER"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Miller")},
        {QStringLiteral("ALDER"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("Santos")},
        {QStringLiteral("ALDER"), QString(), QStringLiteral("7"), QStringLiteral("Miller")},
    };
    for (int r = 0; r < 3; ++r) {
        // The header takes the first band, so row 0 starts at y = 18 and row 2 ends at 72, leaving
        // 24 of the 96 pixels white below.
        const int y = rowH * (r + 1);
        const bool sel = r == 0;
        if (sel)
            p.fillRect(0, y, w, rowH, QColor(0x00, 0x00, 0x80));
        // The pen has to be set for each row, or the white of the highlighted row would carry over
        // to the white rows below it.
        p.setPen(sel ? Qt::white : Qt::black);
        if (sel)
            p.drawText(QRect(0, y, selW, rowH), Qt::AlignCenter, QStringLiteral("\u25B8"));
        for (int c = 0; c < caps.size(); ++c)
            p.drawText(QRect(selW + c * colW + 3, y, colW - 3, rowH), Qt::AlignVCenter | Qt::AlignLeft, rows[r][c]);
    }
    // The grid lines come after the fills, which would otherwise paint over them. Four bands need
    // five horizontal lines, hence the <= in the loop.
    p.setPen(QColor(0x80, 0x80, 0x80));
    for (int r = 0; r <= 4; ++r)
        p.drawLine(0, r * rowH, w, r * rowH);
    for (int c = 0; c <= caps.size(); ++c)
        p.drawLine(selW + c * colW, 0, selW + c * colW, rowH * 4);
    p.drawLine(0, 0, 0, rowH * 4);
    // The X button on the top left corner.
    p.setPen(Qt::black);
    // Drawn last, so that the button covers the header fill and the grid lines in the corner.
    p.fillRect(0, 0, selW, rowH, QColor(0xd4, 0xd0, 0xc8));
    // With a one-pixel pen drawRect covers one pixel more than the size it is given, so 13 by 17
    // makes an outline that fills the 14 by 18 corner exactly.
    p.drawRect(0, 0, selW - 1, rowH - 1);
    p.setFont(boldFont(7.5));
    p.drawText(QRect(0, 0, selW, rowH), Qt::AlignCenter, QStringLiteral("X"));
    return pm;
}

QLabel* note(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(boldFont(9.75));
    l->setWordWrap(true);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setMargin(6);
    // A label does not fill its own background by default; without this the dark Window colour set
    // below would not show and the white text would stand on the grey form.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(0x40, 0x00, 0x40));
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}
} // namespace

Form1::Form1()
{
    setWindowTitle(QStringLiteral("Help with add products"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    setPalette(pal);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);
    // The texts keep their double blanks.
    Label1[0] = note(QStringLiteral("Use the arrow keys to scroll to the customer.  You can also find a customer by "
                                    "their Company Name or Phone #."),
                     this);
    Label1[1] = note(QStringLiteral("To view a specific order: Double-Click on the space next to the Customer ID then "
                                    "the Checkout Order  or  Add products buttons. Highlight the Entire Row !"),
                     this);
    Label1[2] = note(QStringLiteral("To DELETE a specific order, click and highlight the row with the order ID to be "
                                    "deleted. Then click on the X button on the top left of the grid."),
                     this);
    for (QLabel* l : Label1)
        v->addWidget(l);

    auto* h = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Click Here ->"), this);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Image1 = new QLabel(this);
    Image1->setPixmap(illustration());
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    h->addWidget(Label2);
    h->addWidget(Image1);
    // The stretch takes up the spare width and keeps the caption and the picture together on the
    // left.
    h->addStretch();
    v->addLayout(h);
}

void Form1::onLoad()
{
    // A fixed-size dialog without minimise or maximise button, kept out of the taskbar.
    setFixedDialogFlags(this);
    setFixedWidth(480);
    setFixedHeight(sizeHint().height());
}

VH_REGISTER_FORM(Form1);

} // namespace vh::customers
