/*
 * Gives prompt windows a shared look: a fixed-size grey dialog and, on request, a white note over
 * a rounded blue panel.
 */
#include "common/patterns/ReportPromptWindow.h"

#include "common/forms/Banner.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"

namespace vh::patterns {

void setUpPromptWindow(QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    setFixedDialogFlags(&window);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(pal);
}

void addRangeNote(QWidget* parent, QLabel*& panel, QLabel*& note, const QString& text)
{
    panel = new QLabel(parent);
    panel->setObjectName(QStringLiteral("Shape2"));
    panel->setStyleSheet(QStringLiteral("background: rgb(74, 80, 147); border-radius: 8px;"));
    panel->setGeometry(tw(1080), tw(2640), tw(3495), tw(1095));
    // Created after the panel under the same parent, so it stacks above it; the reverse order
    // would hide the text.
    note = new QLabel(text, parent);
    note->setObjectName(QStringLiteral("Label4"));
    setInk(note, Qt::white);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Inset 60 twips from the panel's left, top and right edges: 1140 + 3375 = 4515 against 1080 +
    // 3495 = 4575.
    note->setGeometry(tw(1140), tw(2700), tw(3375), tw(615));
}

} // namespace vh::patterns
