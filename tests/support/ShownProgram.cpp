#include "support/ShownProgram.h"

#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "support/PickAnOrder.h"

#include <QPointer>

namespace vh::test {

bool inAnotherWindow(const QWidget* root, const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const Form*>(p))
            return true;
    return false;
}

ShownProgram::Services::~Services()
{
    settle();
    ui::setServices(&env.ui);
}

ShownProgram::Hooks::Hooks(QStringList& found, const Check& modalCheck)
{
    Forms::setModalHook([&found, modalCheck](Form* f) {
        found << modalCheck(f, f->formName() + QStringLiteral(" (modal)"));
        f->hide();
    });
}

ShownProgram::Hooks::~Hooks()
{
    Forms::setModalHook(nullptr);
    TestEnv::unloadAll();
}

ShownProgram::ShownProgram(const Check& modalCheck) : hooks(found, modalCheck)
{
    ui::setServices(&declining);
    main = std::make_unique<app::MDIForm1>();
    main->show();
    settle();
}

ShownProgram::~ShownProgram() = default;

bool ShownProgram::open(const QString& name, bool* worksAsItLoads)
{
    QPointer<Form> form = Forms::show(name);
    const bool works = form && form->inherits("vh::ledger::PostingForm");
    if (worksAsItLoads)
        *worksAsItLoads = works;
    settle();
    // The checkout and its receipt open only over an order picked in the
    // Customers window.
    if (!works && (!form || !form->isVisible()) && pickAnOrder()) {
        form = Forms::show(name);
        settle();
    }
    return form && form->isVisible();
}

} // namespace vh::test
