/*
 * Replaces an open window with a fresh instance shown under the same form name.
 */
#include "common/patterns/ReloadForm.h"

#include "common/forms/Form.h"

namespace vh::patterns {

Form* reloadForm(Form* form)
{
    if (!form || form->isUnloading())
        return nullptr;
    // Copied before the unload, because form may no longer exist afterwards.
    const QString name = form->formName();
    Forms::unload(form);
    if (name.isEmpty())
        return nullptr;
    return Forms::show(name);
}

} // namespace vh::patterns
