#pragma once
#include "support/DecliningUi.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace vh::app {
class MDIForm1;
}

namespace vh::test {

// Whether w sits inside another window than root (a child window of the main
// window).
bool inAnotherWindow(const QWidget* root, const QWidget* w);

// The program over the example data, with the main window shown and every
// question declined, for a test that looks at each window as a person opens
// it. The test's check, given a window and its title, returns what it finds
// wrong there, which is kept in found. Each modal window is checked as it
// shows (titled "name (modal)") and closed. Undone in this order however the test ends: the windows unload (any
// question they ask still declined), the main window goes, the test's own
// services come back.
struct ShownProgram {
    using Check = std::function<QStringList(QWidget* window, const QString& title)>;

    explicit ShownProgram(const Check& windowCheck);
    ~ShownProgram();
    ShownProgram(const ShownProgram&) = delete;
    ShownProgram& operator=(const ShownProgram&) = delete;

    // Opens the window as a person would; false when it does not show (the
    // posting windows do their work as they load and close: worksAsItLoads).
    bool open(const QString& name, bool* worksAsItLoads = nullptr);

    // Checks the main window ("MDIForm1") and every window shown in it, each
    // titled with its name.
    void checkShownWindows();

    // A test of every window's data: the column "window" and its rows, the main
    // window alone (an empty name), then each registered window.
    static void addEveryWindowRows();

    Check check;

    TestEnv env;
    TestDb db{env, TestDb::ExampleData};
    DecliningUi declining;
    QStringList found;
    struct Services {
        TestEnv& env;
        ~Services();
    } services{env};
    std::unique_ptr<app::MDIForm1> main;
    struct Hooks {
        Hooks(QStringList& found, const Check& modalCheck);
        ~Hooks();
    } hooks;
};

} // namespace vh::test
