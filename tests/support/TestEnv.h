#pragma once
#include "support/ScriptedUi.h"

#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace vh::test {

// One test's world: a fresh program folder (set as the program's folder),
// the scripted UI services, and clean-up of every loaded window at the end.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString folder() const { return m_dir.path(); }
    QString file(const QString& name) const;
    ScriptedUi ui;

    // Unloads every loaded window and lets deferred deletes run.
    static void unloadAll();

private:
    QTemporaryDir m_dir;
};

// Processes pending events and deferred deletes.
void settle();

// Makes the window the active one and waits until it is (its activation runs);
// a window that closes itself on activation is let go.
void activate(QWidget* window);

} // namespace vh::test
