#include "shell/plain_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace dm {

PlainDialog::PlainDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
}

void PlainDialog::set_outer_size(QSize outer) {
    outer_ = outer;
    setFixedSize(outer);   // until the frame is known
}

void PlainDialog::set_inside_size(QSize inside) {
    outer_ = inside;
    inside_ = true;
    setFixedSize(inside);
}

void PlainDialog::set_outer_pos(QPoint at) {
    at_ = at;
    placed_ = true;
    centred_ = false;
    move(at);
}

void PlainDialog::centre_on_screen() {
    centred_ = true;
    placed_ = true;
    at_ = centred(size());   // again at the show, with the frame
    move(at_);
}

QPoint PlainDialog::centred(QSize outer) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QPoint(screen.x() + screen.width() / 2 - outer.width() / 2,
                  screen.y() + screen.height() / 2 - outer.height() / 2);
}

void PlainDialog::fit() {
    const QMargins m = frame_fit_.frame();
    const QSize outer = inside_ ? outer_.grownBy(m) : outer_;
    if (centred_) at_ = centred(outer);
    set_outer_geometry(this, m, placed_ ? std::optional<QPoint>(at_) : std::nullopt, outer, true);
}

bool is_dismiss_key(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

void PlainDialog::keyPressEvent(QKeyEvent* e) {
    // Esc would reject and Return would press a default button; here only the
    // close box closes the window.
    if (is_dismiss_key(e)) e->accept();
    else QDialog::keyPressEvent(e);
}

void PlainDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    frame_fit_.shown(e);   // still unmapped: sized and placed for the frame it is about to get
}

bool PlainDialog::event(QEvent* e) {
    const bool r = QDialog::event(e);
    frame_fit_.event(e);
    return r;
}

} // namespace dm
