#pragma once
// The program's frame for the window benchmarks: started as main() starts it
// (the fonts' configuration begun before the application is made; the frame
// shown maximised and painted, and what the start queued done), with the start-up
// tips turned off as the tests turn them off, in settings of the benchmark's
// own. A window opened afterwards opens in the frame's area, as a person's does.
#include "app/MDIForm1.h"
#include "app/frmTipBase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <memory>

namespace vh::bench {

// Before the application is made: settings kept in settingsFolder (a person's
// own are neither read nor written).
inline void beforeProgramStart(const QString& settingsFolder)
{
    qputenv("XDG_CONFIG_HOME", settingsFolder.toLocal8Bit());
}

// Returns once w has been painted (the whole paint of its window done), or
// false after ten seconds without.
inline bool untilPainted(QWidget* w)
{
    struct Watch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    w->installEventFilter(&watch);
    QElapsedTimer t;
    t.start();
    while (!watch.painted && t.elapsed() < 10000)
        QCoreApplication::processEvents();
    w->removeEventFilter(&watch);
    return watch.painted;
}

// Once the application is made and the program's folder set: the frame,
// shown and painted, with what its start queued done; nullptr when it was
// not painted.
inline std::unique_ptr<app::MDIForm1> startProgramFrame()
{
    app::storeShowTipsAtStartup(QStringLiteral("0"));
    std::unique_ptr<app::MDIForm1> frame(app::MDIForm1::startProgram());
    if (!untilPainted(frame.get()))
        return nullptr;
    QCoreApplication::processEvents(); // what the start left in the queue
    return frame;
}

} // namespace vh::bench
