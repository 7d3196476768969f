// Every happening with a script, from every start column of its subject: it
// reaches the end step, paints only sprites of the sheet, plays only the
// game's sounds and leaves every dragon on the board or in the start column,
// but for a finish's subject, which it leaves just past column 15.
#include <gtest/gtest.h>

#include "happenings/catalogue.h"
#include "happenings/machine.h"
#include "support/fakes.h"

using namespace dmtest;

TEST(Registry, EveryScriptEndsFromEveryStartColumn) {
    for (const Happening& h : kHappenings) {
        if (!step_index()[h.first_step]) continue;
        for (int col = 0; col <= 15; ++col) {
            for (int seed = 0; seed < 3; ++seed) {
                Rig r(4, 3, 1, 0);
                Game& g = r.game;
                int c = seed;
                for (int p = 1; p <= 4; ++p) g.kai_pos[p] = p == 2 ? col : (c = (c * 7 + 5) % 16);
                g.cur_p = 2;
                g.hap_step = h.first_step;
                g.draw_st = st_running;
                r.timers.set_enabled(hap_move, true);
                int ticks = 0;
                while (r.timers.enabled(hap_move) && ++ticks < 5000) r.timers.step();
                ASSERT_FALSE(r.timers.enabled(hap_move)) << h.name << " from column " << col;
                // A finish hands straight to the race with its subject past the end.
                const bool finish = g.wk_o == fin_burnt || g.wk_o == fin_past;
                EXPECT_TRUE(r.timers.enabled(finish ? kai_move : haphap)) << h.name;
                for (int p = 1; p <= 4; ++p) {
                    EXPECT_GE(g.kai_pos[p], 0) << h.name;
                    EXPECT_LE(g.kai_pos[p], finish && p == g.cur_p ? 16 : 15) << h.name;
                    if (finish && p == g.cur_p) {
                        EXPECT_EQ(g.kai_pos[p], 16) << h.name;
                    }
                }
                EXPECT_EQ(r.ledger.off_sheet, 0) << h.name;
                for (const std::string& s : r.sound.played)
                    EXPECT_TRUE(s.size() == 2 && s >= "01" && s <= "09") << h.name << " " << s;
            }
        }
    }
}
