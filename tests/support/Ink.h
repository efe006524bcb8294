#pragma once
#include <QImage>
#include <QRect>

namespace vh::test {

// The leftmost and rightmost columns of the rectangle in which the image has
// dark (text) pixels; -1, -1 when there are none.
struct InkSpan {
    int first = -1;
    int last = -1;
};

inline InkSpan inkSpan(const QImage& image, const QRect& rect)
{
    InkSpan ink;
    const QRect area = rect.intersected(image.rect());
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                ink.first = ink.first < 0 ? x : ink.first;
                ink.last = x;
                break;
            }
    return ink;
}

} // namespace vh::test
