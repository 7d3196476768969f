// Draws run on a real main window by its Qt timers, in the widget tests.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "engine/game.h"

namespace dmtest {

// The quickest draw: two players, no happenings, the fastest dragons, no sound.
inline dm::SettingsRec quick_draw_settings() {
    dm::SettingsRec s = dm::SettingsRec::fresh();
    s.players = 2;
    s.hap_level = 0;
    s.speed = 0;
    s.sound = 0;
    return s;
}

// Spins the event loop until done() or ms milliseconds have passed.
inline bool wait_for(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(10);
    return done();
}

// The draw has ended and its last tick, the one that saves the statistics, has run.
inline bool draw_saved(dm::Game& g) { return g.draw_st == dm::st_finished && !g.timers().enabled(dm::kai_move); }

} // namespace dmtest
