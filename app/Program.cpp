/*
 * Runs the event loop between building the frame and destroying it, which happens before the
 * application object goes.
 */
#include "app/Program.h"

#include "app/MDIForm1.h"
#include "app/StartUpWork.h"

#include <QApplication>

#include <memory>

namespace vh::app {

int runProgram(int& argc, char** argv)
{
    startup::keepPageBuffersInHeap();
    QApplication app(argc, argv);
    std::unique_ptr<MDIForm1> frame(MDIForm1::startProgram());
    return app.exec();
}

} // namespace vh::app
