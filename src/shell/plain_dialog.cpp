#include "shell/plain_dialog.h"

#include <QKeyEvent>
#include <QTimer>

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
    fit();
}

void PlainDialog::set_outer_pos(QPoint at) {
    at_ = at;
    placed_ = true;
    move(at);
}

void PlainDialog::fit() {
    const QSize frame = frameGeometry().size() - geometry().size();
    setFixedSize(outer_ - frame);
    // Before the frame is known a move places the client area there.
    if (placed_ && frameGeometry().topLeft() != at_) move(at_);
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
    fit();
    QTimer::singleShot(0, this, &PlainDialog::fit);   // after the frame is known
}

} // namespace dm
