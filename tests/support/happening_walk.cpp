/*
 * Plays each happening in the catalogue for each player count and start column, on a new Rig per
 * run so that no state carries over.
 */
#include "support/happening_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dmtest {

void walk_every_happening(int max_ticks, const std::function<void(HappeningRun&)>& each_tick,
                          const std::function<void(HappeningRun&)>& at_end) {
    for (const Happening& h : kHappenings) {
        for (int players = 2; players <= kMaxPlayers; ++players) {
            for (int col = 0; col <= kColumns; ++col) {
                SCOPED_TRACE(std::string(h.name) + ", " + std::to_string(players) + " players, column " +
                             std::to_string(col));
                const int subject = 1 + col % players;
                std::vector<int> columns;
                // With 3 players and column 7 the subject is player 2; player 1 gets (7 + 5) % 16
                // = 12 and player 3 gets (7 + 15) % 16 = 6.
                for (int q = 1; q <= players; ++q) columns.push_back(q == subject ? col : (col + 5 * q) % 16);
                Rig r(players, 5, 1, 0);
                for (int i = 0; i < players + col; ++i) r.rnd.reseed();   // a new run of draws each time
                r.start_happening(h.first_step, subject, columns);

                HappeningRun run{h, players, col, subject, r, 0};
                while (r.timers.enabled(hap_move) && run.ticks < max_ticks) {
                    ASSERT_TRUE(r.timers.step());
                    ++run.ticks;
                    each_tick(run);
                    // A fatal assertion in a callback leaves only that callback, so the walk has
                    // to check for it here.
                    if (::testing::Test::HasFatalFailure()) return;
                }
                at_end(run);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

} // namespace dmtest
