/*
 * Runs the whole program for a test that inspects windows: the constructor shows the main window
 * under declining services, open() loads a window, and checkShownWindows() gathers the check's
 * findings, to which the modal hook adds its own. The set-up and its undoing hang on the order of
 * the members, so moving one in the struct changes both.
 */
#include "support/ShownProgram.h"

#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "support/PickAnOrder.h"

#include <QPointer>
#include <QTest>

namespace vh::test {

bool inAnotherWindow(const QWidget* root, const QWidget* w)
{
    // Neither w nor root is tested. A Form counts even when embedded, where isWindow() is false.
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

ShownProgram::ShownProgram(const Check& windowCheck) : check(windowCheck), hooks(found, windowCheck)
{
    // Comes after env is built, whose ScriptedUi installs itself as the services.
    ui::setServices(&declining);
    main = std::make_unique<app::MDIForm1>();
    main->show();
    settle();
}

ShownProgram::~ShownProgram() = default;

void ShownProgram::checkShownWindows()
{
    found << check(main.get(), QStringLiteral("MDIForm1"));
    for (Form* f : Forms::loadedForms())
        if (f->isVisible())
            found << check(f, f->formName());
}

void ShownProgram::addEveryWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("MDIForm1") << QString();
    for (const QString& name : Forms::registeredNames())
        QTest::newRow(qPrintable(name)) << name;
}

bool ShownProgram::open(const QString& name, bool* worksAsItLoads)
{
    QPointer<Form> form = Forms::show(name);
    // Read before settle(), which may delete a window that closes as it loads.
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
