#pragma once
#include <QImage>
#include <QRect>

#include <algorithm>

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

// How many pixels of two images of one size differ (every pixel of the
// larger one's extra rows and columns, when their sizes differ).
inline int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return std::max(a.width(), b.width()) * std::max(a.height(), b.height());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace vh::test
