#include "app/MDIForm1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnholt"));
    vh::app::MDIForm1 w;
    w.showMaximized();
    return app.exec();
}
