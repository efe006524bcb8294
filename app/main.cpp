#include "common/forms/Icons.h"
#include "app/MDIForm1.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Every window of the program carries its logo, not only the main window
    // and the windows it owns.
    QIcon logo;
    for (int size : {16, 32, 48})
        logo.addPixmap(vh::icons::glyph(QStringLiteral("logo"), size));
    app.setWindowIcon(logo);
    std::unique_ptr<vh::app::MDIForm1> frame(vh::app::MDIForm1::startProgram());
    return app.exec();
}
