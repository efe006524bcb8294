// The start-up benchmark's baseline: the smallest Qt Widgets program that
// shows an empty main window, built on its own (only Qt linked in). It prints
// "shown" once the window has been painted and ends at once.
#include "bench/FirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vh::bench::FirstPaint watch;
    QMainWindow w;
    w.installEventFilter(&watch);
    w.showMaximized();
    return app.exec();
}
