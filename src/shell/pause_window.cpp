/*
 * Runs a small modal animation until the word is clicked. Each timer tick asks anim_ for a frame
 * number, and put_g copies that frame from the two source sheets into the pictures the squares
 * display. Mouse events on the word and the squares are caught by eventFilter: a click on the word
 * accepts the dialog, which makes exec() return to the caller, while a double click on a square is
 * passed to anim_.
 */
#include "shell/pause_window.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "shell/fonts.h"
#include "shell/plain_dialog.h"
#include "shell/window_frame.h"
#include "art/art.h"

namespace dm {

PauseWindow::PauseWindow(Random& random, QWidget* main_window) : QDialog(main_window) {
    setObjectName("demo");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(5400 / 15, 765 / 15);

    moto_[0] = art::moto(0);
    moto_[1] = art::moto(1);
    for (int i = 0; i < 2; ++i) {
        picture_[i] = QImage(32, 32, QImage::Format_RGB32);
        picture_[i].fill(Qt::black);
        // The box gets the address of picture_[i], so put_g must draw into this same image for the
        // square to change.
        saki_[i] = new PictureBox(&picture_[i], this, false);
        saki_[i]->setObjectName(QString("saki(%1)").arg(i));
        saki_[i]->setGeometry(tw(i == 0 ? 120 : 4800, 120, 480, 480));
        saki_[i]->installEventFilter(this);
    }
    label1_ = new QLabel("Ｐ Ａ Ｕ Ｓ Ｅ", this);
    label1_->setObjectName("Label1");
    label1_->setFont(jp_font(kMincho, 27.75, true));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    set_text_colour(label1_, QColor(0, 0, 255));
    label1_->setGeometry(tw(720, 120, 3975, 615));
    label1_->installEventFilter(this);

    // Centred 700 twips left of and 200 below the main window's centre.
    if (main_window) {
        const QRect m = outer_rect(main_window);
        // This window is frameless, so width() and height() are already its outer size.
        move(QPoint(m.x() + m.width() / 2 - width() / 2, m.y() + m.height() / 2 - height() / 2) +
             twips_to_pixels(-700, 200));
    }

    // The animation is opened before the timer starts, so no tick can reach it unopened; the
    // squares stay black until a tick yields a frame.
    anim_.open(random);
    timer1_.setInterval(400);
    connect(&timer1_, &QTimer::timeout, this, &PauseWindow::tick);
    timer1_.start();
}

void PauseWindow::put_g(int bmpno) {
    // Frames lie twelve to a row: number 14 is column 2, row 1, at x 64, y 32.
    const QRect src((bmpno % 12) * 32, (bmpno / 12) * 32, 32, 32);
    for (int i = 0; i < 2; ++i) {
        QPainter p(&picture_[i]);
        // Source mode replaces the pixels instead of blending, so nothing of the previous frame
        // shows through.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, moto_[i], src.x(), src.y(), 32, 32);
        p.end();
        saki_[i]->update();
    }
}

void PauseWindow::tick() {
    const int frame = anim_.tick();
    // A negative result means there is nothing to draw, and the squares keep their last picture.
    if (frame >= 0) put_g(frame);
}

void PauseWindow::double_click() { anim_.double_click(); }

bool PauseWindow::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick &&
        t != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(o, e);
    if (o == label1_) {
        if (word_clicks_.feed(e, label1_) == Clicks::click) {
            hide();
            accept();
        }
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        if (o == saki_[i]) {
            // Each square has its own Clicks, so events on one do not mix with the other's state.
            if (square_clicks_[i].feed(e, saki_[i]) == Clicks::double_click) double_click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// QDialog would reject on Esc, which would end the pause, so the dismiss keys are swallowed here.
void PauseWindow::keyPressEvent(QKeyEvent* e) {
    if (is_dismiss_key(e)) e->accept();
    else QDialog::keyPressEvent(e);
}

} // namespace dm
