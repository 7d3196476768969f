// The registry of the 26 happenings: every happening has its script, no step
// number is defined twice, and every script, from every start column of its
// subject with every number of players, reaches the end step in bounded time,
// paints only pictures of the sheet, plays only the game's sounds and leaves
// every dragon on the board or in the start column (a finish's subject just
// past column 15).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "happenings/catalogue.h"
#include "happenings/machine.h"
#include "support/fakes.h"
#include "support/happening_walk.h"

using namespace dmtest;

namespace {

void nothing(Game&) {}

// Sprites 185 to 191 of the sheet hold no picture.
bool drawn_sprite(int n) { return n >= 0 && n < kSprites && (n <= spr_shadow || n >= spr_burn1); }

} // namespace

TEST(Registry, EveryHappeningHasItsStepsAndEveryStepItsHappening) {
    const StepDef* const* index = step_index();
    for (const Happening& h : kHappenings)
        for (int s = h.first_step; s <= h.last_step; ++s)
            EXPECT_NE(index[s], nullptr) << h.name << " step " << s;
    for (int s = 0; s < step_end; ++s) {
        if (!index[s]) continue;
        EXPECT_NE(happening_of_step(s), nullptr) << "step " << s;
    }
    EXPECT_EQ(index[78], nullptr);
}

TEST(Registry, RefusesAStepNumberDefinedTwiceOrOutOfRange) {
    const StepTable a = {{0, nothing}, {1, nothing}};
    const StepTable b = {{2, nothing}, {1, nothing}};
    const StepTable same = {{5, nothing}, {5, nothing}};
    const StepTable low = {{-1, nothing}};
    const StepTable high = {{step_end, nothing}};
    struct Case { std::vector<const StepTable*> families; const char* message; };
    for (const Case& c : {Case{{&a, &b}, "happening step 1 defined twice"},
                          Case{{&same}, "happening step 5 defined twice"},
                          Case{{&a, &a}, "happening step 0 defined twice"},
                          Case{{&low}, "happening step -1 out of range"},
                          Case{{&high}, "happening step 1000 out of range"}}) {
        try {
            index_steps(c.families);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    const StepTable apart = {{999, nothing}, {3, nothing}};
    const StepIndex ok = index_steps({&a, &apart});
    ASSERT_EQ(ok.size(), size_t(step_end));
    EXPECT_EQ(ok[0], &a[0]);
    EXPECT_EQ(ok[1], &a[1]);
    EXPECT_EQ(ok[2], nullptr);
    EXPECT_EQ(ok[3], &apart[1]);
    EXPECT_EQ(ok[999], &apart[0]);
    EXPECT_NO_THROW(index_steps(script_families()));
}

TEST(Registry, EveryHappeningEndsFromEveryStartColumnWithEveryNumberOfPlayers) {
    // The longest walk, the Memnon statue's with twelve players, takes about 200 ticks.
    static constexpr int kMaxTicks = 1000;
    walk_every_happening(
        kMaxTicks,
        [](HappeningRun& run) {
            const Game& g = run.rig.game;
            for (int p = 1; p <= run.players; ++p) {
                ASSERT_GE(g.kai_pos[p], 0) << "player " << p;
                ASSERT_LE(g.kai_pos[p], kColumns + 1) << "player " << p;
            }
        },
        [](HappeningRun& run) {
            Rig& r = run.rig;
            const Game& g = r.game;
            ASSERT_FALSE(r.timers.enabled(hap_move)) << "no end step within " << kMaxTicks << " ticks";

            // The end step hands to the slot, or after a finish straight to the race.
            const bool finish = g.wk_o == fin_burnt || g.wk_o == fin_past;
            EXPECT_EQ(r.timers.enabled_count(), 1);
            EXPECT_TRUE(r.timers.enabled(finish ? kai_move : haphap));
            for (int p = 1; p <= run.players; ++p) {
                if (finish && p == g.cur_p) {
                    EXPECT_EQ(g.kai_pos[p], kColumns + 1) << "the finish's subject";
                } else {
                    EXPECT_LE(g.kai_pos[p], kColumns) << "player " << p;
                }
            }
            EXPECT_EQ(r.ledger.off_sheet, 0);
            for (int s : r.ledger.sprites) EXPECT_TRUE(drawn_sprite(s)) << "sprite " << s;
            for (const std::string& s : r.sound.played)
                EXPECT_TRUE(s.size() == 2 && s >= "01" && s <= "09") << "sound " << s;
        });
}
