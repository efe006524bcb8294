/*
 * Builds the small window of eight clickable entries, each of which opens a grid view by name. The
 * table kEntries drives it: the constructor turns each row into a rounded plate with a picture and
 * a label, and wires the label's click to Forms::show. Everything is placed by hand, without a
 * layout. Loading centres the window over the main one and then calls MakeTopMost.
 */
#include "app/Frmdatabases.h"

#include "common/forms/Icons.h"
#include "app/MDIForm1.h"
#include "app/WindowPlacing.h"
#include "common/forms/Fonts.h"
#include "common/forms/RoundedShape.h"
#include "common/procs/Procs.h"

#include <QMouseEvent>

namespace vh::app {

VH_REGISTER_FORM(Frmdatabases);

namespace {

struct EntryDesign {
    const char* label;
    QString caption;
    const char* view;
    int column, row;
};
// The rows run from Label1 to Label8, and the constructor matches members, entries and pictures to
// them by index. Column and row alone decide where an entry stands, so Label4 comes above Label3.
const EntryDesign kEntries[8] = {
    {"Label1", QStringLiteral("Customers Database"), "CustomersGrid", 0, 0},
    {"Label2", QStringLiteral("Employee Database"), "EmployeeDatabase", 1, 0},
    {"Label3", QStringLiteral("Receivables/Invoice  Database"), "ReceivablesDatabase", 0, 2},
    {"Label4", QStringLiteral("Products / Inventory Database"), "Form9", 0, 1},
    {"Label5", QStringLiteral("Suppliers Database"), "SuppliersDatabase", 1, 1},
    {"Label6", QStringLiteral("Payables Database"), "PayablesDatabase", 1, 2},
    {"Label7", QStringLiteral(" Payroll Database"), "PayrollDatabase", 0, 3},
    {"Label8", QStringLiteral("Credit Card Database"), "CreditCardDatabase", 1, 3},
};

} // namespace

Frmdatabases::Frmdatabases()
{
    setWindowTitle(QStringLiteral("Databases"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setOuterSizeTwips(5670, 2640, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    QFont font = boldFont(8.25);
    font.setUnderline(true);

    const QPixmap picture = icons::glyph(QStringLiteral("database"), 20);
    ClickLabel** members[8] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    const int colWidth = tw(2640);
    const int rowHeight = tw(465);
    for (int i = 0; i < 8; ++i) {
        const EntryDesign& d = kEntries[i];
        auto* entry = new RoundedShape(QColor(0xFB, 0xD7, 0x2F), QColor(0x80, 0x6a, 0x10), 8, this); // filled yellow (&H002FD7FB&)
        // The second column starts at 120 + 2640 + 150 = 2910 twips and the fourth row at 90 + 3 *
        // (465 + 60) = 1665, with the parts turned into pixels before they are added.
        entry->setGeometry(tw(120) + d.column * (colWidth + tw(150)), tw(90) + d.row * (rowHeight + tw(60)), colWidth,
                           rowHeight);
        entries[i] = entry;
        auto* pic = new QLabel(entry);
        pic->setPixmap(picture);
        pic->setGeometry(tw(90), (rowHeight - 20) / 2, 20, 20);
        pictures[i] = pic;
        auto* label = new ClickLabel(d.caption, entry);
        label->setObjectName(QString::fromLatin1(d.label));
        // An entry is read by its caption, whatever lines the caption takes.
        label->setAccessibleName(d.caption.simplified());
        entry->setAccessibleName(d.caption.simplified());
        label->setFont(font);
        // A caption wider than its entry takes a second line.
        const int left = tw(90) + 20 + tw(90);
        // What is left for the text after the picture and its margins: at 15 twips to the pixel,
        // 176 - 32 - 4 = 140 pixels.
        const int room = colWidth - left - tw(60);
        label->adjustSize();
        if (label->width() > room) {
            label->setWordWrap(true);
            label->setFixedWidth(room);
            // Wrapping is switched on first, so the height found here allows for the second line
            // and the centring below uses the final height.
            label->setFixedHeight(label->heightForWidth(room));
        }
        label->move(left, (rowHeight - label->height()) / 2);
        const QString view = QString::fromLatin1(d.view);
        connect(label, &ClickLabel::clicked, this, [view] { Forms::show(view); });
        *members[i] = label;
    }
}

void Frmdatabases::onLoad()
{
    centreOnOwner(this, MDIForm1::instance());
    MakeTopMost(this);
}

} // namespace vh::app
