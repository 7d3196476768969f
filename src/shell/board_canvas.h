// The board's retained pictures: plain rectangle copies from the sheets into
// off-screen images; the widget that shows a picture is told which rectangle
// changed and repaints just that part from the image.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "engine/core.h"

namespace dm {

class BoardCanvas : public Canvas {
public:
    BoardCanvas();   // composes the sheets
    void copy(Surface dst, int dx, int dy, Sheet src, int sx, int sy, int w, int h) override;

    const QImage& image(Surface s) const { return surface_[static_cast<int>(s)]; }
    const QImage& sheet(Sheet s) const { return sheet_[static_cast<int>(s)]; }
    // The widget showing a surface, its picture at offset (ox, oy) inside it.
    void attach(Surface s, QWidget* w, QPoint offset);

private:
    QImage sheet_[3];
    QImage surface_[4];
    QPointer<QWidget> view_[4];   // a view may go before the canvas
    QPoint offset_[4];
};

} // namespace dm
