// The gauge timer: fill steps toward gauge * 4 and the burning flash.
#include <gtest/gtest.h>

#include "support/fakes.h"

using namespace dmtest;

namespace {
// Runs the gauge timer from fill width `from` to gauge value `g`; returns the ticks taken.
int fill_ticks(int from, int g, std::vector<int>* widths = nullptr) {
    // The gauge is driven alone, with no race tick before it, so the count covers gauge ticks
    // only.
    Rig r(2, 3, 1, 0);
    r.game.fill_w = from;
    r.game.gauge = g;
    r.game.ber_mode = 1;
    r.game.draw_st = st_running;
    r.timers.set_enabled(tim_ber, true);
    r.shell.fill.clear();
    int ticks = 0;
    // The gauge tick enables kai_move once the fill has arrived, which ends the count. The limit
    // of 1000 stops a fill that never gets there.
    while (!r.timers.enabled(kai_move) && ticks < 1000) {
        r.timers.step();
        ++ticks;
    }
    if (widths) *widths = r.shell.fill;
    EXPECT_EQ(r.game.fill_w, g * 4);
    EXPECT_EQ(r.timers.interval(tim_ber), 1);
    return ticks;
}
} // namespace

TEST(GaugeTimer, FillStepTickCounts) {
    struct Case { int from, gauge, ticks; };
    // The step depends on the distance: 60 to 80 takes 5 ticks of 4, while 100 to 96 takes 4 ticks
    // of 1. A fill already on its target still uses one tick.
    const Case cases[] = {
        {1, 100, 25}, {400, 0, 30}, {0, 29, 11}, {100, 24, 4},   // a fall of 1 point
        {60, 20, 5}, {80, 15, 5}, {80, 10, 10}, {0, 0, 1}, {1, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(fill_ticks(c.from, c.gauge), c.ticks) << c.from << "->" << c.gauge;
    std::vector<int> w;
    fill_ticks(1, 100, &w);
    ASSERT_GE(w.size(), 3u);
    // Steps of 16 from the reset width 1. After 24 ticks the fill is at 385, and the 25th stops at
    // 400 instead of 401.
    EXPECT_EQ(w[0], 17);
    EXPECT_EQ(w[1], 33);
    EXPECT_EQ(w[2], 49);
}

TEST(GaugeTimer, BurstFlashesFiveTicksThenBurnsWhileTheFillGrows) {
    Rig r(3, 2, 1, 0);
    r.game.cur_p = 2;
    r.game.kai_pos[2] = 6;
    r.game.fill_w = 40;
    r.game.gauge = 100;
    r.game.wk_p = 0;
    r.game.ber_mode = 20;
    r.game.draw_st = st_running;
    r.timers.set_enabled(tim_ber, true);
    r.sound.played.clear();
    // For player 2 the frames are 193 and 205. The flash shows 205 on odd ticks and 193 on even
    // ones, with the fill held at 40.
    const int frame1 = 2 + 191, frame2 = 2 + 203;
    for (int i = 1; i <= 5; ++i) {
        r.timers.step();
        EXPECT_EQ(r.ledger.board(6, 2), i % 2 ? frame2 : frame1) << i;
        EXPECT_EQ(r.game.fill_w, 40) << i;
        EXPECT_EQ(r.timers.interval(tim_ber), 2);
    }
    EXPECT_EQ(r.sound.played, std::vector<std::string>{"05"});
    EXPECT_EQ(r.game.ber_mode, 2);
    int burning = 0;
    while (!r.timers.enabled(kai_move)) {
        // Read before the step because the tick itself changes the mode, and the frame painted
        // follows the old value.
        const int before = r.game.ber_mode;
        r.timers.step();
        EXPECT_EQ(r.ledger.board(6, 2), before == 2 ? frame1 : frame2);
        ++burning;
    }
    EXPECT_EQ(r.game.fill_w, 400);
    EXPECT_GT(burning, 20);
    EXPECT_EQ(r.timers.interval(tim_ber), 2);
    // The next race tick hands over and repaints the dragon.
    r.timers.step();
    // This tick comes from kai_move: it passes control to hap_move, empties the gauge and resets
    // the fill to width 1.
    EXPECT_TRUE(r.timers.enabled(hap_move));
    EXPECT_EQ(r.ledger.board(6, 2), 2 + 23);
    EXPECT_EQ(r.game.gauge, 0);
    EXPECT_EQ(r.shell.fill.back(), 1);
}

TEST(GaugeTimer, BurstComesOneStepIn300OntoTheBoardOnly) {
    struct Case { int from; int burst_draw; bool burst; };
    // The column is the one before the move. From 4 or 0 the dragon lands on the board and a draw
    // of 0 bursts; from 15 it steps to 16, past the end, and the same draw does nothing.
    for (Case c : {Case{4, 0, true}, Case{4, 1, false}, Case{15, 0, false}, Case{0, 0, true}}) {
        Rig r(2, 0, 1, 0);
        // Protecting player 2 keeps player 1 free of the extra refusal draw, so the three queued
        // numbers go to mover, gauge and burst in that order.
        r.game.safe_p = 2;
        r.game.kai_pos[1] = c.from;
        r.game.draw_st = st_running;
        r.rnd.push({0, 3, c.burst_draw});   // mover 1; gauge draw; burst draw
        r.game.kai_tick();
        EXPECT_EQ(r.game.ber_mode, c.burst ? 20 : 1) << c.from;
        EXPECT_EQ(r.game.gauge, c.burst ? 100 : 0) << c.from;
    }
}
