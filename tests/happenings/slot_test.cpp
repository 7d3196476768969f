// The happening slot: the weighted draw, the 43 ticks of a run and the reel band.
#include <gtest/gtest.h>

#include "happenings/catalogue.h"
#include "support/fakes.h"

using namespace dmtest;

TEST(Slot, CatalogueWeightsCoverTheDrawValues) {
    int sum = 0;
    for (const Happening& h : kHappenings) sum += h.weight;
    EXPECT_EQ(sum, kDrawValues);
    struct Case { int x; const char* name; };
    for (Case c : {Case{0, "hap_fire_breath"}, Case{1, "hap_dark_knight"}, Case{46, "hap_mummy"},
                   Case{50, "hap_mummy"}, Case{51, "hap_memnon_all"}, Case{173, "hap_medusa"},
                   Case{260, "hap_gate_janken"}, Case{261, "hap_babylon"}, Case{297, "hap_babylon"}})
        EXPECT_STREQ(happening_at(c.x).name, c.name) << c.x;
}

TEST(Slot, OneRunTakes43TicksWithTheDesignedBand) {
    Rig r(5, 3, 1, 0);
    r.game.draw_st = st_running;
    // x = 100 (angel and devil, symbol 5), its own symbol, spin symbols 7 3 9 0 4 (and one unseen).
    r.rnd.push({100, 1, 7, 3, 9, 0, 4, 11});
    r.timers.set_enabled(haphap, true);
    r.ledger.slot.clear();
    int ticks = 0;
    while (r.timers.enabled(haphap)) {
        r.timers.step();
        ++ticks;
    }
    EXPECT_EQ(ticks, 43);
    EXPECT_TRUE(r.timers.enabled(kai_move));
    EXPECT_EQ(r.game.hap_step, 52);
    EXPECT_EQ(r.game.slot_st, 1);
    EXPECT_EQ(r.timers.interval(haphap), 1);
    ASSERT_EQ(r.ledger.slot.size(), 26u + 13u);
    // Last tick of each spin symbol: the band starts 6, 2, 4, 4, 2 rows above it.
    const int last_of[5] = {3, 7, 12, 18, 25};
    const int sym[5] = {7, 3, 9, 0, 4};
    const int above[5] = {6, 2, 4, 4, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.ledger.slot[last_of[i]].sy, sym[i] * 26 - above[i]) << i;
        EXPECT_EQ(r.ledger.slot[last_of[i]].h, 26 + above[i]) << i;
    }
    EXPECT_EQ(r.ledger.slot[0].sy, 7 * 26 + 18);   // first spin tick: 8 rows of symbol 7
    EXPECT_EQ(r.ledger.slot[0].h, 8);
    // The slide-in: 2 rows a tick, ending with symbol 5 exactly in the box.
    EXPECT_EQ(r.ledger.slot[26].h, 2);
    EXPECT_EQ(r.ledger.slot.back().sy, 5 * 26);
    EXPECT_EQ(r.ledger.slot.back().h, 26);
    // Reseeds before the draw, the first spin symbol and each of the five symbol changes.
    EXPECT_EQ(r.rnd.reseeds, 7);
}

TEST(Slot, QuestionMarkHalfTheTimeAndAlwaysForTheHiddenTwo) {
    struct Case { int x; int qdraw; int symbol; };
    for (Case c : {Case{100, 0, sym_quest}, Case{100, 1, 5}, Case{0, 1, sym_quest},
                   Case{1, 1, sym_quest}, Case{55, 1, 3}, Case{65, 1, 3}}) {
        Rig r(5, 3, 1, 0);
        r.rnd.push({c.x, c.qdraw});
        slot_tick(r.game);
        EXPECT_EQ(r.game.wk_s, c.symbol) << c.x;
        EXPECT_EQ(r.game.hap_step, happening_at(c.x).first_step);
    }
}

TEST(Slot, TwoPlayersRedrawTheThreePlayerRows) {
    Rig r(2, 3, 1, 0);
    r.rnd.push({48, 180, 46, 270, 1});   // mummy, medusa, mummy, then babylon
    slot_tick(r.game);
    EXPECT_EQ(r.game.hap_step, 0);
    EXPECT_EQ(r.rnd.reseeds, 4);
    Rig three(3, 3, 1, 0);
    three.rnd.push({48, 1});
    slot_tick(three.game);
    EXPECT_EQ(three.game.hap_step, 103);
}

TEST(Slot, LevelZeroHandsOverAtOnceAndKeepsEverything) {
    Rig r(4, 0, 1, 0);
    r.game.hap_step = 66;
    r.game.wk_s = 11;
    r.game.board_click();
    r.ledger.slot.clear();
    r.timers.step();
    EXPECT_TRUE(r.timers.enabled(kai_move));
    EXPECT_FALSE(r.timers.enabled(haphap));
    EXPECT_EQ(r.game.hap_step, 66);
    EXPECT_EQ(r.game.wk_s, 11);
    EXPECT_TRUE(r.ledger.slot.empty());
    EXPECT_EQ(r.timers.log().back().at, 10);   // the designed 10 ms before any slot ran
}

TEST(Slot, ARunCutOffByALayoutGoesOnAtItsStage) {
    Rig r(5, 3, 1, 0);
    r.rnd.push({0, 200, 1});   // the protected player, then the miracle egg
    r.game.board_click();
    for (int i = 0; i < 10; ++i) r.timers.step();
    const int stage = r.game.slot_st;
    EXPECT_EQ(stage, 3);
    r.timers.set_enabled(haphap, false);   // a settings command
    r.game.syoki_g();
    EXPECT_EQ(r.ledger.slot.back().sy, sym_quest * 26);
    r.game.board_click();
    EXPECT_EQ(r.game.slot_st, stage);
    ASSERT_TRUE(r.run_until([&] { return r.timers.enabled(kai_move); }));
    EXPECT_EQ(r.game.hap_step, 32);
    EXPECT_EQ(r.ledger.slot.back().sy, 20 * 26);
}
