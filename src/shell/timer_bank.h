// The board timers on Qt timers. An interval below the designed platform's
// timer period runs at that period, as it did there.
#pragma once

#include <QObject>
#include <QTimer>

#include "engine/core.h"

namespace dm {

class QtTimerBank : public QObject, public TimerBank {
public:
    QtTimerBank();
    void set_enabled(TimerId t, bool on) override;
    bool enabled(TimerId t) const override { return timers_[t].isActive(); }
    void set_interval(TimerId t, int ms) override;
    int interval(TimerId t) const override { return ms_[t]; }

    static int effective(int ms) { return ms < kTimerPeriodMs ? kTimerPeriodMs : ms; }

private:
    QTimer timers_[kTimerCount];
    int ms_[kTimerCount] = {100, 100, 100, 100};
};

} // namespace dm
