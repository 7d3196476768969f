/*
 * Builds a dialog of two pictures and a text label at fixed twip positions, then places it over
 * the main window. Without a main window the centring is skipped and only the size is set.
 */
#include "shell/about_box.h"

#include <QLabel>

#include "art/art.h"
#include "shell/fonts.h"
#include "shell/widgets.h"
#include "shell/window_frame.h"

namespace dm {

namespace {
constexpr int kWidthTw = 3885, kHeightTw = 1830;
} // namespace

QString AboutBox::version_text() {
    return QString("ドルメキプログラム for Win95") + QString(19, ' ') + "Ver 1.00";
}

AboutBox::AboutBox(QWidget* main_window) : PlainDialog(main_window) {
    setObjectName("ver");
    setWindowTitle("バージョン情報");
    const QImage icon = art::icon(art::Icon::program);
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    make_picture(this, art::logo(), tw(480, 120, 1980, 570))->setObjectName("Picture1");
    make_picture(this, icon, tw(2880, 120, 540, 540))->setObjectName("Picture2");

    label1_ = new QLabel(version_text(), this);
    label1_->setObjectName("Label1");
    label1_->setTextFormat(Qt::PlainText);
    label1_->setFont(jp_font(kGothic, 11.25));
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
    label1_->setGeometry(tw(120, 840, 3615, 495));

    // Centred on the main window in twips, the halves unrounded; not kept on the screen.
    if (main_window) {
        // With 15 twips per pixel, a main window at x 300 and 400 wide gives 4500 + 3000 - 1942.5
        // = 5557.5 twips, or 370.5 pixels, which rounds to 371.
        const QRect m = outer_rect(main_window);
        const double tx = twips_per_pixel_x(), ty = twips_per_pixel_y();
        const double left = m.x() * tx + m.width() * tx / 2 - kWidthTw / 2.0;
        const double top = m.y() * ty + m.height() * ty / 2 - kHeightTw / 2.0;
        set_outer_pos(twips_to_pixels(left, top));
    }
    // The size uses the designed 15 twips per pixel, as tw() does for the contents: 259 x 122
    // pixels.
    set_outer_size(QSize(kWidthTw / 15, kHeightTw / 15));
}

} // namespace dm
