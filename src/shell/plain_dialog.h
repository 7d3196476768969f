// A modal dialog with the manners of the designed platform: a fixed border
// with a close box only, no key that closes it or presses a button, and its
// designed size: the outside (frame included) or, where the design says so,
// the inside.
#pragma once

#include <QDialog>

#include "shell/window_frame.h"

class QKeyEvent;

namespace dm {

// Keys with which Qt's dialogs close themselves or press a default button.
bool is_dismiss_key(const QKeyEvent* e);

class PlainDialog : public QDialog {
public:
    explicit PlainDialog(QWidget* parent);

    // The designed outer size; the client size follows once the frame is known.
    void set_outer_size(QSize outer);
    QSize outer_size() const { return outer_; }
    // A designed size that is the inside: the frame comes on top of it.
    void set_inside_size(QSize inside);
    // The designed place of the frame's top left corner.
    void set_outer_pos(QPoint at);
    // The frame centred on the primary screen.
    void centre_on_screen();
    QPoint outer_pos() const { return at_; }

protected:
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;
    bool event(QEvent*) override;

private:
    void fit();
    static QPoint centred(QSize outer);

    QSize outer_;              // or the inside, when inside_
    QPoint at_;
    bool inside_ = false;
    bool centred_ = false;
    bool placed_ = false;
    FrameFit frame_fit_{this, [this] { fit(); }};
};

} // namespace dm
