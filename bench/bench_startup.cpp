// Start-up time: from process start until the main window has been painted,
// for the program's own start (the maximised frame with its side bar, toolbar
// and menus, the placement read and the start-up tips window) against a bare
// Qt program that shows an empty QMainWindow. Both are started as fresh
// processes, alternately, several times; prints the medians and the ratio
// program / bare (goal: at most 1.5).
//
// The same executable is the child: "bench_startup --child bare|program".
#include "app/MDIForm1.h"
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

// Reports the first paint of a window on stdout and ends the process.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

int child(int argc, char** argv, const QString& kind)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    if (kind == QLatin1String("bare")) {
        QMainWindow w;
        w.installEventFilter(&watch);
        w.showMaximized();
        return app.exec();
    }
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

double runOnce(const QString& exe, const QString& kind, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(exe, {QStringLiteral("--child"), kind});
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
    runOnce(exe, QStringLiteral("bare"), env); // warm the file cache
    runOnce(exe, QStringLiteral("program"), env);
    std::vector<double> bare, program;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(runOnce(exe, QStringLiteral("bare"), env));
        program.push_back(runOnce(exe, QStringLiteral("program"), env));
    }
    const double b = median(bare), p = median(program);
    std::printf("platform: %s, %d runs each (medians)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))), runs);
    std::printf("bare QMainWindow shown:  %8.1f ms\n", b);
    std::printf("Varnholt main window:    %8.1f ms\n", p);
    std::printf("ratio program / bare:    %8.2f (goal <= 1.5)\n", p / b);
    return 0;
}
