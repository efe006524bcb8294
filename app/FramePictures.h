#pragma once
// The main window's pictures: the toolbar's glyphs, the side bar's plates
// with their captions drawn in (the logo first), and the logo at 16, 32 and
// 48 pixels for the window icons. The frame draws them as it is made.
#include <QImage>
#include <QSize>
#include <QString>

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
};

} // namespace vh::app
