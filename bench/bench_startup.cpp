// Start-up time: from process start until the main window has been painted,
// for the program's own start (main() itself: the maximised frame with its
// side bar, toolbar and menus, the placement read) against a bare Qt program
// that shows an empty QMainWindow: bare_window, a separate small executable
// built beside this one with nothing but Qt linked in. Both are started as
// fresh processes, alternately, 31 times each; prints the medians and the
// ratio program / bare (goal: at most 2, as a user meets it: on a display;
// without one it runs offscreen and says so). The start-up tips window, which
// the main window's load shows before the frame shows itself, is timed as well
// (until it has been painted too) and shown beside, with its own ratio.
//
// Both programs start on the same two processors (bench/Processors.h): the
// program loads the fonts' configuration on the second one while the
// application is made.
//
// This executable is the program's child: "bench_startup --child program".
#include "app/MDIForm1.h"
#include "app/Program.h"
#include "bench/Alternated.h"
#include "bench/FirstPaint.h"
#include "bench/Processors.h"
#include "common/data/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using vh::bench::FirstPaint;

// The program's own start (runProgram, as main() runs it), its folder the
// build's program folder, watched from the main window's creation on.
int child(int argc, char** argv)
{
    FirstPaint watch(QStringLiteral("frmTip1"));
    const QString built = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/../program");
    if (QFile::exists(QDir(built).filePath(QStringLiteral("TIPOFDAY1.TXT"))))
        vh::setProgramFolder(QDir(built).absolutePath());
    vh::app::MDIForm1::registerSetup([&](vh::app::MDIForm1& m) {
        watch.watch(&m);
        qApp->installEventFilter(&watch);
    });
    return vh::app::runProgram(argc, argv);
}

// The times (ms) from the start until the child said "shown" and, when it
// says it, "also".
struct Times {
    double shown = 0, also = 0;
};

Times runOnce(const QString& exe, const QStringList& args, const QProcessEnvironment& env)
{
    // Each start on a settled machine: the previous child's exit (its memory
    // given back) does not overlap the next one's start.
    QThread::msleep(50);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(exe, args);
    Times times;
    QByteArray said;
    while (p.waitForReadyRead(10000)) {
        said += p.readAllStandardOutput();
        const double ms = t.nsecsElapsed() / 1e6;
        if (times.shown == 0 && said.contains("shown"))
            times.shown = ms;
        if (times.also == 0 && said.contains("also"))
            times.also = ms;
        if (times.shown != 0 && (times.also != 0 || args.isEmpty()))
            break;
    }
    p.waitForFinished(5000);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    vh::bench::stayOnTwoProcessors();
    if (argc >= 3 && QString::fromLatin1(argv[1]) == QLatin1String("--child"))
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const QString exe = QCoreApplication::applicationFilePath();
    const QString bareExe = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bare_window"));
    if (!QFile::exists(bareExe)) {
        std::fprintf(stderr, "%s is missing: build the benchmarks target\n", qPrintable(bareExe));
        return 1;
    }
    const QStringList program{QStringLiteral("--child"), QStringLiteral("program")};
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY"))
        && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A private settings folder: the program's first start, and nothing
    // written into the user's own settings.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));

    const int runs = argc >= 2 ? std::max(vh::bench::kMinRuns, std::atoi(argv[1])) : 31;
    runOnce(bareExe, {}, env); // warm the file cache
    runOnce(exe, program, env);
    vh::bench::Runs tips;
    const auto sides = vh::bench::alternate(runs, {[&] { return runOnce(bareExe, {}, env).shown; },
                                                   [&] {
                                                       const Times t = runOnce(exe, program, env);
                                                       tips.values.push_back(t.also);
                                                       return t.shown;
                                                   }});
    if (!sides)
        return 1;
    const double b = (*sides)[0].median(), p = (*sides)[1].median();
    const vh::bench::Spread spread = vh::bench::ratioSpread((*sides)[1], (*sides)[0]);
    // Where it ran: a user meets the start on a display, so the goal is set for one.
    const QString platform = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    const QString where = !platform.isEmpty() ? QStringLiteral("the %1 platform").arg(platform)
                          : env.contains(QStringLiteral("WAYLAND_DISPLAY"))
                              ? QStringLiteral("Wayland display %1").arg(env.value(QStringLiteral("WAYLAND_DISPLAY")))
                              : QStringLiteral("X display %1").arg(env.value(QStringLiteral("DISPLAY")));
    std::printf("run on %s, %d runs each (medians)%s\n", qPrintable(where), runs,
                platform == QLatin1String("offscreen")
                    ? "; the goal is set for a display: run it under one (DISPLAY) for the figure a user meets"
                    : "");
    std::printf("bare QMainWindow shown (bare_window):  %8.1f ms\n", b);
    std::printf("Varnholt main window:                  %8.1f ms\n", p);
    std::printf("and its start-up tips window:          %8.1f ms (ratio %.2f)\n", tips.median(), tips.median() / b);
    std::printf("program / bare %.2f (runs %.2f-%.2f)\n", p / b, spread.low, spread.high);
    // Its last line: "bench startup: ratio R (goal <= 2) met" (or NOT met).
    return vh::bench::finish("startup", p / b, 2.0);
}
