// Thousands of complete draws through the manual clock, checking the board's
// invariants after every tick: no draw may hang or leave the rules.
#include <gtest/gtest.h>

#include "happenings/catalogue.h"
#include "happenings/machine.h"
#include "support/fakes.h"

using namespace dmtest;

namespace {
bool real_step(int s) {
    return s == step_end || (s >= 0 && s < step_end && step_index()[s] != nullptr) ||
           happening_of_step(s) != nullptr;
}
} // namespace

TEST(Soak, TwoThousandDrawsKeepTheRules) {
    int draws = 0;
    const int kPerConfig = 6;
    for (int mode = 0; mode < 3 && !HasFailure(); ++mode) {
        for (int players = 2; players <= 12 && !HasFailure(); ++players) {
            for (int level = 1; level <= 5 && !HasFailure(); ++level) {
                for (int speed = 0; speed <= 5; speed += 1) {
                    if ((players + level + speed) % 2 != 0) continue;   // half the grid
                    Rig r(players, level, speed, mode);
                    for (int d = 0; d < kPerConfig; ++d) {
                        r.game.board_click();   // start (or clear, then start)
                        if (r.game.draw_st == st_idle) r.game.board_click();
                        ASSERT_EQ(r.game.draw_st, st_running);
                        int ticks = 0;
                        while (!(r.game.draw_st == st_finished && !r.timers.enabled(kai_move))) {
                            ASSERT_TRUE(r.timers.step()) << "no timer enabled mid-draw";
                            ASSERT_LE(r.timers.enabled_count(), 1);
                            for (int p = 1; p <= players; ++p) {
                                ASSERT_GE(r.game.kai_pos[p], 0);
                                ASSERT_LE(r.game.kai_pos[p], 16);
                            }
                            ASSERT_TRUE(real_step(r.game.hap_step)) << r.game.hap_step;
                            ASSERT_LT(++ticks, 100000) << "draw does not end";
                        }
                        KakoRec k = DataFiles(r.folder).read_kako();
                        const int p = r.game.cur_p;
                        ASSERT_EQ(k.recent[0], p);
                        ASSERT_GE(k.hit_count(p, players), 1);
                        ++draws;
                    }
                }
            }
        }
    }
    EXPECT_GE(draws, 2000);
}
