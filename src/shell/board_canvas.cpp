#include "shell/board_canvas.h"

#include <algorithm>
#include <cstring>

#include "art/art.h"
#include "engine/sprites.h"

namespace dm {

BoardCanvas::BoardCanvas() {
    sheet_[0] = art::mast_g().convertToFormat(QImage::Format_RGB32);
    sheet_[1] = art::mast_lg().convertToFormat(QImage::Format_RGB32);
    sheet_[2] = art::hmo().convertToFormat(QImage::Format_RGB32);
    // The slot box is a little larger than a reel symbol: the band of a spin,
    // up to 32 rows, shows down to the box's inner edge (1470 x 465 twips less
    // the two-pixel border).
    const QSize sizes[4] = {{kColumns * kCell, kMaxPlayers * kCell},
                            {kCell, kMaxPlayers * kCell},
                            {kCell, kMaxPlayers * kCell},
                            {1470 / 15 - 4, 465 / 15 - 4}};
    for (int i = 0; i < 4; ++i) {
        surface_[i] = QImage(sizes[i], QImage::Format_RGB32);
        surface_[i].fill(Qt::black);
    }
}

void BoardCanvas::attach(Surface s, QWidget* w, QPoint offset) {
    view_[static_cast<int>(s)] = w;
    offset_[static_cast<int>(s)] = offset;
}

void BoardCanvas::copy(Surface dst, int dx, int dy, Sheet src, int sx, int sy, int w, int h) {
    QImage& to = surface_[static_cast<int>(dst)];
    const QImage& from = sheet_[static_cast<int>(src)];
    // Clip to the destination.
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min(w, to.width() - dx);
    h = std::min(h, to.height() - dy);
    if (w <= 0 || h <= 0) return;
    // Source pixels outside the sheet read as black.
    for (int row = 0; row < h; ++row) {
        auto* out = reinterpret_cast<quint32*>(to.scanLine(dy + row)) + dx;
        const int y = sy + row;
        if (y < 0 || y >= from.height()) {
            std::fill(out, out + w, 0xff000000u);
            continue;
        }
        const auto* in = reinterpret_cast<const quint32*>(from.constScanLine(y));
        for (int col = 0; col < w; ++col) {
            const int x = sx + col;
            out[col] = (x >= 0 && x < from.width()) ? in[x] : 0xff000000u;
        }
    }
    if (QWidget* v = view_[static_cast<int>(dst)])
        v->update(QRect(dx, dy, w, h).translated(offset_[static_cast<int>(dst)]));
}

} // namespace dm
