/*
 * Gives a test its own program folder and unloads its windows when it ends, with helpers that let
 * pending events and activation take effect.
 */
#include "support/TestEnv.h"

#include "common/forms/Form.h"
#include "common/data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace vh::test {

TestEnv::TestEnv()
{
    setProgramFolder(m_dir.path());
}

TestEnv::~TestEnv()
{
    unloadAll();
    Forms::setModalHook(nullptr);
    setProgramFolder(QString());
}

QString TestEnv::file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

void TestEnv::unloadAll()
{
    for (int pass = 0; pass < 10 && !Forms::loadedForms().isEmpty(); ++pass)
        for (Form* f : Forms::loadedForms())
            Forms::unload(f);
    settle();
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() alone can leave deleteLater() objects alive when no event loop runs; the
    // last call handles what their deletion posts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void activate(QWidget* window)
{
    QPointer<QWidget> w(window);
    w->activateWindow();
    QTest::qWait(0);
    // Gives up after 100 waits of 10 ms, about a second, without failing the test.
    for (int i = 0; i < 100 && w && !w->isActiveWindow(); ++i)
        QTest::qWait(10);
    settle();
}

} // namespace vh::test
