#pragma once
// The main window's pictures: the toolbar's glyphs, the side bar's plates
// with their captions drawn in (the logo first), and the logo at 16, 32 and
// 48 pixels for the window icons. The build draws them once (the
// framepictures tool writes them into the program), so the frame's start
// takes them ready-made instead of drawing them while the user waits.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace vh::app {

struct FramePictures {
    static constexpr int kToolbarCount = 13;
    static constexpr int kSideBarCount = 13;
    static constexpr int kLogoCount = 3;

    QImage toolbar[kToolbarCount]; // left to right
    QImage sideBar[kSideBarCount]; // top to bottom
    QImage logo[kLogoCount];       // 16, 32 and 48 pixels

    static int toolbarIconSize();
    static QSize sideBarSize();
    static int logoSize(int index);
    // The caption drawn into a side-bar picture (the program's name for the logo).
    static QString sideBarCaption(int index);

    // The pictures drawn now.
    static FramePictures draw();
    // The pictures as the build drew them (in the source the framepictures
    // tool writes); nothing if they do not fit the sizes above.
    static std::optional<FramePictures> built();

    // The pictures as one block of bytes: a header (a mark, the number of
    // pictures and each one's width and height), then each picture's pixels,
    // premultiplied ARGB32 rows one after another.
    QByteArray toBytes() const;
    // The pictures over such a block, which must stay where it is while they
    // are in use (nothing is copied). Nothing when the block is not pictures
    // of the sizes above.
    static std::optional<FramePictures> fromBytes(const uchar* data, qsizetype size);
};

} // namespace vh::app
