// framepictures: run by the build. Draws the main window's pictures and
// writes them as a C++ source that the program is built with, so that the
// frame's start takes them ready-made.
//   framepictures OUTPUT.cpp
#include "app/FramePictures.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: framepictures OUTPUT.cpp\n");
        return 2;
    }
    // A build step: no screen is needed, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray bytes = vh::app::FramePictures::draw().toBytes();

    QByteArray source;
    source += "// Drawn by the build (framepictures): the main window's pictures.\n"
              "#include \"app/FramePictures.h\"\n\n"
              "namespace vh::app {\n\n"
              "namespace {\n"
              "alignas(16) const unsigned char kPictures[] = {\n";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        source += QByteArray::number(uchar(bytes[i]));
        source += (i % 32 == 31) ? ",\n" : ",";
    }
    source += "\n};\n} // namespace\n\n"
              "std::optional<FramePictures> FramePictures::built() { return fromBytes(kPictures, sizeof kPictures); }\n\n"
              "} // namespace vh::app\n";

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(source) != source.size() || !out.flush()) {
        std::fprintf(stderr, "framepictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
