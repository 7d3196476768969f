// Thousands of complete draws through the manual clock, checking the board's
// invariants after every tick: no draw may hang or leave the rules.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "happenings/catalogue.h"
#include "happenings/machine.h"
#include "support/fakes.h"

using namespace dmtest;

namespace {
// The range test comes before the lookup, so step_index() is indexed only from 0 to step_end - 1.
bool real_step(int s) {
    return s == step_end || (s >= 0 && s < step_end && step_index()[s] != nullptr) ||
           happening_of_step(s) != nullptr;
}
} // namespace

TEST(Soak, TenThousandDrawsKeepTheRulesAndPlayEveryHappening) {
    int draws = 0;
    // 3 modes x 11 player counts x 5 levels x 6 speeds make 990 rigs; 11 draws each give 10890,
    // above the 10000 demanded at the end.
    const int kPerConfig = 11;
    std::set<std::string> played;   // happenings whose start step ran
    for (int mode = 0; mode < 3 && !HasFailure(); ++mode) {
        for (int players = 2; players <= 12 && !HasFailure(); ++players) {
            // Level 0 is left out because its slot hands over without drawing a happening.
            for (int level = 1; level <= 5 && !HasFailure(); ++level) {
                for (int speed = 0; speed <= 5; speed += 1) {
                    Rig r(players, level, speed, mode);
                    for (int d = 0; d < kPerConfig; ++d) {
                        r.game.board_click();   // start (or clear, then start)
                        // On a finished board the first click only clears, leaving it idle, so a
                        // second one starts the draw.
                        if (r.game.draw_st == st_idle) r.game.board_click();
                        ASSERT_EQ(r.game.draw_st, st_running);
                        int ticks = 0;
                        // Both conditions count: the state can be finished while kai_move still
                        // has ticks to run.
                        while (!(r.game.draw_st == st_finished && !r.timers.enabled(kai_move))) {
                            // Taken before the tick, which may move hap_step on; the log then
                            // tells whether hap_move ran this step.
                            const int step = r.game.hap_step;
                            ASSERT_TRUE(r.timers.step()) << "no timer enabled mid-draw";
                            if (r.timers.log().back().timer == hap_move) {
                                const Happening* h = happening_of_step(step);
                                if (h && h->first_step == step) played.insert(h->name);
                            }
                            ASSERT_LE(r.timers.enabled_count(), 1);
                            for (int p = 1; p <= players; ++p) {
                                // 0 is the start column, 1 to 15 the board, 16 past its end.
                                ASSERT_GE(r.game.kai_pos[p], 0);
                                ASSERT_LE(r.game.kai_pos[p], 16);
                            }
                            ASSERT_TRUE(real_step(r.game.hap_step)) << r.game.hap_step;
                            ASSERT_LT(++ticks, 100000) << "draw does not end";
                        }
                        r.timers.clear_log();
                        KakoRec k = DataFiles(r.folder).read_kako();
                        const int p = r.game.cur_p;
                        ASSERT_EQ(k.recent[0], p);
                        // At least 1, not exactly 1: the rig's earlier draws may have hit the same
                        // player.
                        ASSERT_GE(k.hit_count(p, players), 1);
                        ++draws;
                    }
                }
            }
        }
    }
    EXPECT_GE(draws, 10000);
    for (const Happening& h : kHappenings) EXPECT_EQ(played.count(h.name), 1u) << h.name << " never played";
}
