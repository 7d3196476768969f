// The pause window: the word PAUSE between two squares in which a character
// of the cast faces itself; a click on the word ends the pause.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "engine/core.h"
#include "shell/widgets.h"
#include "side/pause_anim.h"

class QLabel;

namespace dm {

class PauseWindow : public QDialog {
    Q_OBJECT
public:
    PauseWindow(Random& random, QWidget* main_window);

    const PauseAnim& anim() const { return anim_; }
    QWidget* square(int i) const { return saki_[i]; }
    QLabel* word() const { return label1_; }
    const QImage& picture(int i) const { return picture_[i]; }
    void tick();                 // Timer1
    void double_click();         // on either square

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent*) override;   // no key ends the pause

private:
    void put_g(int bmpno);

    PauseAnim anim_;
    QImage moto_[2];
    QImage picture_[2];
    QWidget* saki_[2] = {};
    QLabel* label1_ = nullptr;
    Clicks word_clicks_;
    Clicks square_clicks_[2];
    QTimer timer1_;
};

} // namespace dm
