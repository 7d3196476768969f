/*
 * Runs each board timer on a repeating QTimer of its own and passes its timeouts to fire() with
 * the timer's id.
 */
#include "shell/timer_bank.h"

namespace dm {

QtTimerBank::QtTimerBank() {
    for (int i = 0; i < kTimerCount; ++i) {
        timers_[i].setTimerType(Qt::PreciseTimer);
        timers_[i].setInterval(effective(ms_[i]));
        QObject::connect(&timers_[i], &QTimer::timeout, this,
                         [this, i] { fire(static_cast<TimerId>(i)); });
    }
}

void QtTimerBank::set_enabled(TimerId t, bool on) {
    // Enabling a running timer must not start its period over.
    if (on == timers_[t].isActive()) return;
    if (on) timers_[t].start(effective(ms_[t]));
    else timers_[t].stop();
}

void QtTimerBank::set_interval(TimerId t, int ms) {
    // Keeps the value as asked, for interval(); only the QTimer gets the raised one.
    ms_[t] = ms;
    if (timers_[t].isActive()) timers_[t].start(effective(ms));
    else timers_[t].setInterval(effective(ms));
}

} // namespace dm
