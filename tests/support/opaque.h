// Counts the pixels of a picture that are not fully transparent.
#pragma once

#include <QImage>

namespace dmtest {

inline int opaque_pixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) != 0;
    return n;
}

} // namespace dmtest
