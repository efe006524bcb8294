#include "common/patterns/FillTargetForm.h"

#include "common/forms/Form.h"
#include "common/patterns/RecordForm.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vh::patterns {

void FillTargetForm(Form& chooser, QPushButton* targetAdd, const QList<BoxCopy>& copies,
                    const std::function<void()>& buttonChanges)
{
    const QPointer<Form> self(&chooser);
    if (targetAdd)
        targetAdd->click();
    for (const BoxCopy& c : copies)
        if (c.from && c.to)
            c.to->setText(c.from->text());
    // The new row takes the handed texts at once, so that the target shows
    // them as it shows its rows: in its boxes' display formats, and in every
    // box bound to the same column. Texts its columns refuse stay as handed.
    for (QWidget* w = targetAdd; w; w = w->parentWidget())
        if (auto* target = qobject_cast<RecordForm*>(w)) {
            if (target->binder().commit())
                target->binder().refresh();
            break;
        }
    if (buttonChanges)
        buttonChanges();
    if (self)
        self->unloadMe();
}

void TrimSystemMenu(QWidget* window)
{
    // No minimise and no maximise. The close box stays, as the window system
    // gives a title bar without any box every box; the chooser refuses it.
    setFixedDialogFlags(window);
}

} // namespace vh::patterns
