#include "app/MDIForm1.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<vh::app::MDIForm1> frame(vh::app::MDIForm1::startProgram());
    return app.exec();
}
