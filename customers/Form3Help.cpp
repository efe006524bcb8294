/*
 * Shows three supplier help texts in white on coloured bands, at fixed positions without a layout.
 * The constructor fixes the window size, creates the bands, then the labels over them, and finally
 * lets fitText() adapt each label to its band. Bands and labels are siblings, all children of the
 * form, so their geometries share one coordinate system, which fitText() depends on. onLoad()
 * makes the window topmost.
 */
#include "customers/Form3Help.h"

#include "common/forms/Fonts.h"
#include "common/procs/Procs.h"


namespace vh::customers {
namespace {

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

QWidget* band(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* b = new QWidget(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, QColor(0x4A, 0x50, 0x93));
    b->setPalette(p);
    place(b, left, top, width, height);
    return b;
}

// The label is a sibling of its band, not a child, and has no fill of its own, so the band's
// colour shows through behind the text. raise() puts it on top of the siblings that exist at that
// moment.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(boldFont(8.25));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    place(l, left, top, width, height);
    l->raise();
    return l;
}

// Where the fonts of the design are not installed a wider font stands in:
// the label's text then shrinks a little so that it stays whole on its band.
void fitText(QLabel* label, const QWidget* band)
{
    // The height from the label's top to the band's bottom edge, less a margin of two pixels. It
    // holds only while label and band have the same parent.
    const int room = band->geometry().bottom() - label->geometry().top() - 2;
    QFont f = label->font();
    // Tries the present size first and goes down in steps of 0.25. From 8.25 the smallest size set
    // is 6.25, because the loop ends when f reaches 6.0, before that size is applied.
    while (f.pointSizeF() > 6.0) {
        label->setFont(f);
        if (label->heightForWidth(label->width()) <= room)
            break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    // Grows the label when the wrapped text needs more than the design height, but never past the
    // band. Text that is still too tall at the smallest size is cut off there.
    label->resize(label->width(), std::min(room, std::max(label->height(), label->heightForWidth(label->width()))));
}

} // namespace

Form3Help::Form3Help()
{
    setWindowTitle(QStringLiteral("Help with supplier screen."));
    // A fixed dialog frame: no minimise or maximise button, not in the task bar.
    setFixedDialogFlags(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    // The lowest band ends at 3600 + 1095 = 4695, inside the height of 4785; a taller band or a
    // further one needs a larger window.
    setFixedSize(tw(4485), tw(4785));

    Shape1 = band(this, "Shape1", 0, 120, 4455, 1215);
    Shape2 = band(this, "Shape2", 0, 1440, 4455, 2055);
    Shape3 = band(this, "Shape3", 0, 3600, 4455, 1095);
    Label1 = label(this, "Label1",
                   QStringLiteral("Add a new supplier to the database by clicking the add button at the bottom of the "
                                  "screen. Then add categories. Then add Products."),
                   240, 120, 4095, 735);
    Label2 = label(this, "Label2",
                   QStringLiteral("Edit the Supplier screen by clicking on the edit button on the bottom of the "
                                  "screen. Edit textboxes and click save. You can edit products by directly editing "
                                  "the grid. Click save when done. If you would like to delete a specific product "
                                  "from the grid, place cursor over the blank area to the left of the grid on the row "
                                  "that you want to delete. Highlight the entire row. Use the button( X)!."),
                   120, 1560, 4095, 1815);
    Label3 = label(this, "Label3",
                   QStringLiteral("To add a product to any supplier, first scroll to the supplier that you want to "
                                  "add products to. Then click on the Add Products button. The Supplier ID will "
                                  "already be entered for you."),
                   120, 3720, 4095, 855);
    // Must follow the creation of both widgets, since it reads the geometry that place() gave
    // them.
    fitText(Label1, Shape1);
    fitText(Label2, Shape2);
    fitText(Label3, Shape3);
}

void Form3Help::onLoad() { MakeTopMost(this); }

VH_REGISTER_FORM(Form3Help);

} // namespace vh::customers
