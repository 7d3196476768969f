// Pixel access by scan line for the 32-bit images the pictures are composed in.
// QImage::pixel and setPixel cost a call, a bounds check, a detach check and a
// format switch for every pixel; these read and write as they do (an RGB32
// image keeps its alpha byte at 0xff), but straight in the image's memory.
#pragma once

#include <QImage>

#include <vector>

namespace dm::art {

class Pixels {
public:
    explicit Pixels(QImage& img)
        : bits_(reinterpret_cast<QRgb*>(img.bits())), w_(img.width()), h_(img.height()),
          stride_(img.bytesPerLine() / 4), opaque_(opaque_bits(img)) {}

    QRgb get(int x, int y) const { return bits_[y * stride_ + x] | opaque_; }
    void set(int x, int y, QRgb c) { bits_[y * stride_ + x] = c | opaque_; }
    QRgb* line(int y) { return bits_ + y * stride_; }
    int width() const { return w_; }
    int height() const { return h_; }

    static QRgb opaque_bits(const QImage& img) {
        Q_ASSERT(img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32);
        return img.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
    }

private:
    QRgb* bits_;
    int w_, h_, stride_;
    QRgb opaque_;
};

class ConstPixels {
public:
    explicit ConstPixels(const QImage& img)
        : bits_(reinterpret_cast<const QRgb*>(img.constBits())), w_(img.width()), h_(img.height()),
          stride_(img.bytesPerLine() / 4), opaque_(Pixels::opaque_bits(img)) {}

    QRgb get(int x, int y) const { return bits_[y * stride_ + x] | opaque_; }
    bool valid(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    // A painted (not fully transparent) pixel; false outside the image.
    bool solid(int x, int y) const { return valid(x, y) && qAlpha(get(x, y)) != 0; }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    const QRgb* bits_;
    int w_, h_, stride_;
    QRgb opaque_;
};

// A yes/no per pixel, false outside its bounds.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), m_(size_t(w) * h, 0) {}
    bool valid(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    bool at(int x, int y) const { return valid(x, y) && m_[size_t(y) * w_ + x]; }
    void set(int x, int y) { m_[size_t(y) * w_ + x] = 1; }

private:
    int w_, h_;
    std::vector<char> m_;
};

} // namespace dm::art
