// Start-up time: from process start until the main window has been painted,
// for the program's own start (the maximised frame with its side bar, toolbar
// and menus, the placement read and the start-up tips window) against a bare
// Qt program that shows an empty QMainWindow: bare_window, a separate small
// executable built beside this one with nothing but Qt linked in. Both are
// started as fresh processes, alternately, several times; prints the medians
// and the ratio program / bare (goal: at most 1.5).
//
// This executable is the program's child: "bench_startup --child program".
#include "app/MDIForm1.h"
#include "bench/FirstPaint.h"
#include "common/data/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using vh::bench::FirstPaint;

int child(int argc, char** argv, const QString& kind)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    Q_UNUSED(kind);
    // The program's folder: beside the executable, or the build's program folder.
    const QString built = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../program"));
    if (QFile::exists(QDir(built).filePath(QStringLiteral("TIPOFDAY1.TXT"))))
        vh::setProgramFolder(QDir(built).absolutePath());
    QMainWindow* w = nullptr;
    // Watch the main window from its creation on.
    vh::app::MDIForm1::registerSetup([&](vh::app::MDIForm1& m) {
        m.installEventFilter(&watch);
        w = &m;
    });
    vh::app::MDIForm1::startProgram();
    Q_UNUSED(w);
    return app.exec();
}

double runOnce(const QString& exe, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(exe, args);
    while (p.waitForReadyRead(10000)) {
        if (p.readAllStandardOutput().contains("shown"))
            break;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(5000);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && QString::fromLatin1(argv[1]) == QLatin1String("--child"))
        return child(argc, argv, QString::fromLatin1(argv[2]));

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

    const int runs = argc >= 2 ? std::max(3, std::atoi(argv[1])) : 15;
    runOnce(bareExe, {}, env); // warm the file cache
    runOnce(exe, program, env);
    std::vector<double> bareRuns, programRuns;
    for (int i = 0; i < runs; ++i) {
        bareRuns.push_back(runOnce(bareExe, {}, env));
        programRuns.push_back(runOnce(exe, program, env));
    }
    const double b = median(bareRuns), p = median(programRuns);
    std::printf("platform: %s, %d runs each (medians)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))), runs);
    std::printf("bare QMainWindow shown (bare_window):  %8.1f ms\n", b);
    std::printf("Varnholt main window:                  %8.1f ms\n", p);
    std::printf("bench startup: ratio %.2f (goal <= 1.5) %s\n", p / b, p / b <= 1.5 ? "met" : "NOT met");
    return 0;
}
