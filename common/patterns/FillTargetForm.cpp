#include "common/patterns/FillTargetForm.h"

#include "common/forms/Form.h"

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
    if (buttonChanges)
        buttonChanges();
    if (self)
        self->unloadMe();
}

void TrimSystemMenu(QWidget* window)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
               Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    window->setWindowFlags(flags);
}

} // namespace vh::patterns
