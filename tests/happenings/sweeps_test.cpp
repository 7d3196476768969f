// Board sweeps, summons and finishes on the manual clock: Ra and the mirror,
// the summoner with the summoned forms of the storm demon, the earth spirit
// and the mirror, and the dark knight and the fire breath carried on through
// the draw engine's arrival stages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/scene.h"

namespace {

using namespace dmtest;

constexpr int pharaoh = 129, pharaoh_raise = 130;
constexpr int mirror = 143, mirror_glow = 144;
constexpr int summoner = 148, summoner_raise = 149;
constexpr int circle = 170, circle_tilted = 171, circle_edge = 172, pillar = 173;
constexpr int dark_knight = 163, dark_knight_raise = 164, boulder = 165;
constexpr int flame_head = 159, flame = 160, person_burning = 161, person_burnt = 162;
constexpr int storm_demon_blow = 109, earth_spirit_stamp = 103;
constexpr int light = 1000 + strip_light, mirrored = 1000 + strip_mirror;

// Row i with its dragon alone on column c (in its start cell for 0).
std::string dragon_row(int i, int c, int person) {
    return c == 0 ? row(i - 1, {}, person) : row(spr_empty, {{c, dragon(i, c)}}, person);
}

// The 15 board cells of row i all showing strip cell v.
bool strip_row(const Ledger& l, int i, int v) {
    for (int c = 1; c <= kColumns; ++c)
        if (l.board(c, i) != v) return false;
    return true;
}

int person(int p) { return spr_person + p - 1; }

// Runs the dragon timer from the end step's hand-back to the saved result.
void run_arrival(Scene& s) {
    ASSERT_TRUE(s.rig.timers.enabled(kai_move));
    ASSERT_TRUE(s.rig.run_until([&] { return s.g().draw_st == st_finished && !s.rig.timers.enabled(kai_move); },
                                100));
    for (const auto& t : s.rig.timers.log())
        ASSERT_TRUE(t.timer == hap_move || t.timer == kai_move) << t.timer;
}

// The first arrival's row after the skull sweep: letter tile on 8, skulls elsewhere.
std::string skull_row(int p, int start, int person_cell) {
    Cells c;
    for (int col = 1; col <= kColumns; ++col) c[col] = col == 8 ? spr_letter + p - 1 : spr_skull + p - 1;
    return row(start, c, person_cell);
}

// ---------------------------------------------------------------- ra

struct Light {
    const char* name;
    std::vector<int> from;
    std::vector<int> draws;   // one per board dragon, 0 to 14
    std::vector<int> to;
    int last;                 // the highest-numbered player on the board
};

class RaTest : public testing::TestWithParam<Light> {};

TEST_P(RaTest, LightCoversEveryRowAndTheRowsClearOneByOneOnNewColumns) {
    const Light& k = GetParam();
    const int n = static_cast<int>(k.from.size());
    const int p = 2;
    Scene s(n, 115, p, k.from, k.draws);

    ASSERT_NO_FATAL_FAILURE(s.tick());
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(s.ledger().row_text(i), dragon_row(i, k.from[i - 1], i == p ? pharaoh : spr_empty));

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(p), pharaoh_raise);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    for (int i = 1; i <= n; ++i) {
        EXPECT_TRUE(strip_row(s.ledger(), i, light)) << i;
        EXPECT_EQ(s.ledger().start(i), k.from[i - 1] == 0 ? i - 1 : spr_empty);
    }

    for (int r = 1; r <= n; ++r) {
        ASSERT_NO_FATAL_FAILURE(s.tick());
        for (int i = 1; i <= n; ++i) {
            if (i <= r) {
                EXPECT_EQ(s.ledger().row_text(i), dragon_row(i, k.to[i - 1], i == p ? pharaoh_raise : spr_empty))
                    << "row " << i << " after " << r;
            } else {
                EXPECT_TRUE(strip_row(s.ledger(), i, light)) << "row " << i << " after " << r;
            }
        }
    }

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.columns(), k.to);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(s.ledger().row_text(i), dragon_row(i, k.to[i - 1], person(i)));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(500)(300)(100, n).v);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    std::vector<std::pair<int, int>> want;
    for (int d : k.draws) want.emplace_back(15, d);
    EXPECT_EQ(s.draws(), want);
    EXPECT_EQ(s.g().cur_p, k.last);
    EXPECT_EQ(s.g().wk_p, n);
}

INSTANTIATE_TEST_SUITE_P(
    Ra, RaTest,
    testing::Values(
        // the start-column dragon stays; the one on 15 may land on 15 again
        Light{"start_and_fifteen", {0, 15}, {14}, {0, 15}, 2},
        Light{"five_rows", {3, 0, 15, 1, 0}, {0, 6, 14}, {1, 0, 7, 15, 0}, 4},
        Light{"shared_landing", {9, 4, 12}, {4, 4, 4}, {5, 5, 5}, 3}),
    [](const testing::TestParamInfo<Light>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- mirror

TEST(Mirror, EveryBoardDragonGoesToSixteenMinusItsColumn) {
    Scene s(4, 118, 4, {1, 8, 15, 0});
    ASSERT_NO_FATAL_FAILURE(s.tick());
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.ledger().person(i), spr_empty);
    EXPECT_EQ(s.ledger().person(4), mirror);

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(4), mirror_glow);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(strip_row(s.ledger(), i, mirrored)) << i;
    EXPECT_EQ(s.ledger().start(4), 3);

    ASSERT_NO_FATAL_FAILURE(s.tick());   // all rows at once
    EXPECT_EQ(s.columns(), (std::vector<int>{15, 8, 1, 0}));
    const std::vector<int> to = {15, 8, 1, 0};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.ledger().row_text(i), dragon_row(i, to[i - 1], i == 4 ? mirror_glow : spr_empty));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.gaps(), Gaps{}(100)(500)(300)(300).v);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    EXPECT_TRUE(s.draws().empty());
    EXPECT_EQ(s.g().cur_p, 3);
}

// ---------------------------------------------------------------- summoner

// The summoner's own ticks before a summon, and the person cells they show.
void expect_summoning(Scene& s, int players) {
    const int wk_o = s.g().wk_o;
    ASSERT_EQ(s.g().hap_step, 125);
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.g().wk_o, wk_o + 1);
    EXPECT_EQ(s.g().cur_p, 1);
    EXPECT_EQ(s.ledger().person(2), summoner);
    for (int i = 1; i <= players; ++i)
        if (i != 2) {
            EXPECT_EQ(s.ledger().person(i), spr_empty) << i;
        }
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(2), summoner_raise);
    for (int picture : {circle, circle_tilted, circle_edge, pillar}) {
        ASSERT_NO_FATAL_FAILURE(s.tick());
        EXPECT_EQ(s.ledger().person(1), picture);
    }
}

// Person cells while a summoned creature stands in cell 1.
void expect_summoned(const Scene& s, int players, int creature) {
    EXPECT_EQ(s.ledger().person(1), creature);
    EXPECT_EQ(s.ledger().person(2), summoner_raise);
    for (int i = 3; i <= players; ++i) EXPECT_EQ(s.ledger().person(i), spr_empty) << i;
}

TEST(Summoner, FiveSummonsEachComingBackToTheCount) {
    // Choosing 0, 1, 2, 0, 1: storm demon, earth spirit, mirror, storm demon,
    // earth spirit. Player 3 was drawn and plays no part.
    const int n = 4;
    Scene s(n, 125, 3, {2, 7, 0, 12}, {0, 3, 10, 12, 1, 2, 0, 0, 0, 0, 1});
    struct Summon { int start, last, last_interval, creature; std::vector<int> to; };
    const std::vector<Summon> summons = {
        {66, 71, 5, storm_demon_blow, {5, 12, 0, 14}},     // draws 3, 10, 12
        {83, 88, 100, earth_spirit_stamp, {14, 5, 12, 0}}, // one row down
        {118, 120, 300, mirror_glow, {2, 11, 4, 0}},
        {66, 71, 5, storm_demon_blow, {2, 2, 2, 0}},       // draws 0, 0, 0
        {83, 88, 100, earth_spirit_stamp, {0, 2, 2, 2}},
    };
    for (size_t k = 0; k < summons.size(); ++k) {
        SCOPED_TRACE("summon " + std::to_string(k + 1));
        const Summon& m = summons[k];
        ASSERT_NO_FATAL_FAILURE(expect_summoning(s, n));
        if (k > 0) {   // the count came after the creature's last interval
            EXPECT_EQ(s.gaps()[s.gaps().size() - 6], summons[k - 1].last_interval);
        }
        EXPECT_EQ(s.g().hap_step, m.start);
        EXPECT_EQ(s.g().wk_o, static_cast<int>(k) + 1);
        ASSERT_NO_FATAL_FAILURE(s.tick());
        ASSERT_NO_FATAL_FAILURE(s.tick());
        expect_summoned(s, n, m.creature);
        // The summoned script keeps the persons as they are up to its last step.
        ASSERT_NO_FATAL_FAILURE(s.run_to(125));
        EXPECT_EQ(s.steps.back(), m.last);
        expect_summoned(s, n, m.creature);
        EXPECT_EQ(s.columns(), m.to);
        for (int i = 1; i <= n; ++i) EXPECT_EQ(s.ledger().row_text(i), dragon_row(i, m.to[i - 1], s.ledger().person(i))) << i;
    }
    EXPECT_EQ(s.g().wk_o, 5);
    // The sixth count ends it.
    ASSERT_NO_FATAL_FAILURE(s.finish_with_flag(6));
    EXPECT_EQ(s.steps.end()[-2], 125);
    EXPECT_EQ(s.gaps().end()[-2], 100);
    EXPECT_EQ(s.played(), sounds({{"02", 1}, {"06", 4}, {"02", 1}, {"04", 1}, {"02", 3}, {"06", 4}, {"02", 1}, {"04", 1}}));
    EXPECT_EQ(s.g().cur_p, 1);
    EXPECT_EQ(s.g().wk_p, 0);
    EXPECT_EQ(s.rig.shell.window_moves.size(), 40u);   // two earthquakes of five shakes
    EXPECT_EQ(s.columns(), (std::vector<int>{0, 2, 2, 2}));
    EXPECT_EQ(s.draws(), (std::vector<std::pair<int, int>>{
                             {5, 0}, {13, 3}, {13, 10}, {13, 12}, {5, 1}, {5, 2}, {5, 0}, {13, 0},
                             {13, 0}, {13, 0}, {5, 1}}));
}

TEST(Summoner, EveryThreeOrFourUsesUpACountWithoutASummon) {
    // 3, 4, 3, 4 and then 1: the earth spirit alone, then the count ends it.
    Scene s(3, 125, 2, {4, 0, 9}, {3, 4, 3, 4, 1});
    ASSERT_NO_FATAL_FAILURE(expect_summoning(s, 3));
    EXPECT_EQ(s.g().wk_o, 5);
    EXPECT_EQ(s.g().hap_step, 83);
    ASSERT_NO_FATAL_FAILURE(s.run_to(125));
    ASSERT_NO_FATAL_FAILURE(s.finish_with_flag(6));
    EXPECT_EQ(s.steps, (std::vector<int>{125, 126, 127, 128, 129, 130, 83, 84, 85, 86, 85, 86, 85, 86, 85, 86,
                                         85, 86, 87, 88, 88, 88, 125, step_end}));
    EXPECT_EQ(s.columns(), (std::vector<int>{9, 4, 0}));
    // Rows recoloured in their own colours; person cells untouched by the
    // earth spirit's recolouring, shown again by the end step.
    EXPECT_EQ(s.ledger().row_text(1), dragon_row(1, 9, person(1)));
    EXPECT_EQ(s.ledger().row_text(2), dragon_row(2, 4, person(2)));
    EXPECT_EQ(s.ledger().row_text(3), dragon_row(3, 0, person(3)));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(500)(300)(200, 4)(600)(200)(10, 9)(300)(800)(100, 3)(100).v);
    EXPECT_EQ(s.played(), sounds({{"02", 1}, {"04", 1}}));
}

TEST(Summoner, ASummonedMirrorHandsBackAfterItsInterval) {
    Scene s(5, 125, 5, {1, 8, 15, 0, 3}, {3, 3, 4, 4, 2});
    ASSERT_NO_FATAL_FAILURE(expect_summoning(s, 5));
    EXPECT_EQ(s.g().hap_step, 118);
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(1), mirror);   // over the pillar of light
    EXPECT_EQ(s.ledger().person(2), summoner_raise);
    ASSERT_NO_FATAL_FAILURE(s.run_to(125));
    EXPECT_EQ(s.columns(), (std::vector<int>{15, 8, 1, 0, 13}));
    ASSERT_NO_FATAL_FAILURE(s.finish_with_flag(6));
    EXPECT_EQ(s.steps, (std::vector<int>{125, 126, 127, 128, 129, 130, 118, 119, 120, 125, step_end}));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(500)(300)(200, 4)(500)(300)(300)(300).v);
    EXPECT_EQ(s.played(), sounds({{"02", 2}}));
}

// ---------------------------------------------------------------- dark knight

struct KnightRun {
    const char* name;
    int subject;
    std::vector<int> from;
};

class DarkKnightTest : public testing::TestWithParam<KnightRun> {};

TEST_P(DarkKnightTest, BouldersFallOnTheOthersAndTheSubjectRunsToTheFinish) {
    const KnightRun& k = GetParam();
    const int n = static_cast<int>(k.from.size());
    const int p = k.subject;
    const int col = k.from[p - 1];
    Scene s(n, 121, p, k.from);

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(1), dark_knight);   // whoever the subject is
    for (int i = 2; i <= n; ++i) EXPECT_EQ(s.ledger().person(i), spr_empty);
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(1), dark_knight_raise);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));

    for (int v = 1; v <= n; ++v) {
        const size_t heard = s.played().size();
        ASSERT_NO_FATAL_FAILURE(s.tick());
        if (v == p) {
            EXPECT_EQ(s.played().size(), heard) << "the subject's tick is silent";
            EXPECT_EQ(s.ledger().row_text(v), dragon_row(v, col, v == 1 ? dark_knight_raise : spr_empty));
        } else if (k.from[v - 1] == 0) {
            EXPECT_EQ(s.ledger().row_text(v), row(boulder, {}, v == 1 ? dark_knight_raise : spr_empty));
        } else {
            EXPECT_EQ(s.ledger().row_text(v), row(spr_empty, {{k.from[v - 1], boulder}},
                                                  v == 1 ? dark_knight_raise : spr_empty));
        }
    }
    EXPECT_EQ(s.g().hap_step, 124);

    for (int c = col + 1; c <= kColumns; ++c) {
        ASSERT_NO_FATAL_FAILURE(s.tick());
        EXPECT_EQ(cells(s.ledger(), p), cells({{c, dragon(p, c)}}));
        EXPECT_EQ(s.ledger().start(p), spr_empty);
        EXPECT_EQ(s.g().wk_o, 0);
    }
    ASSERT_NO_FATAL_FAILURE(s.tick());   // off the board: flag and end in the same tick
    EXPECT_EQ(s.g().kai_pos[p], 16);
    EXPECT_EQ(s.g().wk_o, fin_past);
    EXPECT_EQ(s.g().hap_step, step_end);
    EXPECT_EQ(cells(s.ledger(), p), cells({}));

    ASSERT_NO_FATAL_FAILURE(s.end_step());
    EXPECT_TRUE(s.rig.timers.enabled(kai_move));
    EXPECT_FALSE(s.rig.timers.enabled(haphap));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(s.ledger().person(i), person(i)) << "repainted before the race goes on";
    EXPECT_EQ(s.gaps(), Gaps{}(100)(500)(300)(100, n - 1)(100, 16 - col)(100).v);
    EXPECT_EQ(s.played(), sounds({{"02", 1}, {"04", n - 1}, {"01", 16 - col}}));
    EXPECT_TRUE(s.draws().empty());
    EXPECT_EQ(s.g().wk_p, n);

    // The arrival stages take the subject as an ordinary first arrival.
    const size_t heard = s.played().size();
    ASSERT_NO_FATAL_FAILURE(run_arrival(s));
    EXPECT_EQ(s.g().cur_p, p);
    EXPECT_EQ(std::vector<std::string>(s.played().begin() + heard, s.played().end()), sounds({{"05", 1}}));
    EXPECT_EQ(s.ledger().row_text(p), skull_row(p, spr_empty, spr_crossed + p - 1));
    for (int v = 1; v <= n; ++v) {
        if (v == p) continue;
        const int c = k.from[v - 1];
        EXPECT_EQ(s.ledger().row_text(v), c == 0 ? row(boulder, {}, person(v))
                                                 : row(spr_empty, {{c, boulder}}, person(v)))
            << "the boulders stay";
    }
    const KakoRec saved = DataFiles(s.rig.folder).read_kako();
    EXPECT_EQ(saved.recent[0], p);
    EXPECT_EQ(saved.hit_count(p, n), 1);
}

INSTANTIATE_TEST_SUITE_P(
    DarkKnight, DarkKnightTest,
    testing::Values(
        KnightRun{"middle", 2, {5, 9, 0, 15}},
        // the last sweep tick paints nothing
        KnightRun{"subject_on_the_last_row", 4, {3, 11, 7, 6}},
        // the start cell is erased on the first run tick; 16 run ticks
        KnightRun{"subject_in_the_start_column", 1, {0, 0, 4}},
        // a single run tick
        KnightRun{"subject_on_fifteen", 3, {2, 14, 15, 0, 8}}),
    [](const testing::TestParamInfo<KnightRun>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- fire breath

struct Breath {
    int from;
    int to;   // 16: the person burns
};

class FireBreathTest : public testing::TestWithParam<Breath> {};

TEST_P(FireBreathTest, AFlameOfSevenCellsBurnsThePersonOrCarriesTheDragon) {
    const Breath k = GetParam();
    const int p = 2, n = 3;
    Scene s(n, 131, p, {6, k.from, 0});
    const int at = k.from == kColumns ? kColumns - 1 : k.from;   // a dragon on 15 steps back first
    const bool burns = k.to > kColumns;

    ASSERT_NO_FATAL_FAILURE(s.tick());
    Cells want;
    if (at != 0) want[at] = dragon(p, at);
    want[at + 1] = flame_head;
    EXPECT_EQ(s.ledger().row_text(p), row(k.from == 0 ? p - 1 : spr_empty, want, person(p)));
    EXPECT_EQ(s.played(), sounds({{"05", 1}}));
    for (int c = at + 2; c <= at + 7; ++c) {
        ASSERT_NO_FATAL_FAILURE(s.tick());
        if (c <= kColumns) want[c] = flame;
        EXPECT_EQ(cells(s.ledger(), p), cells(want));
    }
    EXPECT_EQ(s.g().wk_n, 7);

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.g().kai_pos[p], k.to);
    if (burns) {
        EXPECT_EQ(s.g().wk_o, fin_burnt);
        EXPECT_EQ(s.ledger().person(p), person_burning);
        EXPECT_EQ(cells(s.ledger(), p), cells(want));   // dragon and flame stay
        ASSERT_NO_FATAL_FAILURE(s.tick());
        EXPECT_EQ(s.ledger().person(p), person_burnt);
    } else {
        EXPECT_EQ(s.ledger().row_text(p), dragon_row(p, k.to, person(p)));
    }

    ASSERT_NO_FATAL_FAILURE(s.end_step());
    EXPECT_EQ(s.gaps(), burns ? Gaps{}(100)(50, 7)(300)(300).v : Gaps{}(100)(50, 7)(300).v);
    EXPECT_EQ(s.played(), sounds({{"05", 1}}));
    EXPECT_TRUE(s.draws().empty());
    // The other rows were never touched; no step blanks the persons.
    EXPECT_EQ(s.ledger().row_text(1), dragon_row(1, 6, person(1)));
    EXPECT_EQ(s.ledger().row_text(3), dragon_row(3, 0, person(3)));
    if (!burns) {
        EXPECT_TRUE(s.rig.timers.enabled(haphap));
        EXPECT_EQ(s.g().wk_o, 0);
        return;
    }

    // Through the arrival: the burnt person stays, no "05", no crossed-out person.
    EXPECT_TRUE(s.rig.timers.enabled(kai_move));
    EXPECT_EQ(s.ledger().person(p), person_burnt);
    const size_t heard = s.played().size();
    ASSERT_NO_FATAL_FAILURE(run_arrival(s));
    EXPECT_EQ(s.g().cur_p, p);
    EXPECT_EQ(s.played().size(), heard);
    EXPECT_EQ(s.ledger().row_text(p), skull_row(p, spr_empty, person_burnt));
    EXPECT_EQ(s.ledger().row_text(1), dragon_row(1, 6, person(1)));
    const KakoRec saved = DataFiles(s.rig.folder).read_kako();
    EXPECT_EQ(saved.recent[0], p);
    EXPECT_EQ(saved.hit_count(p, n), 1);
}

INSTANTIATE_TEST_SUITE_P(
    FireBreath, FireBreathTest,
    testing::Values(Breath{15, 16},   // steps back to 14, the head on 15, burns
                    Breath{8, 16},    // the flame just reaches column 15
                    Breath{7, 14},
                    Breath{0, 7},     // from the start column, its start cell erased
                    Breath{3, 10}),
    [](const testing::TestParamInfo<Breath>& i) { return "from" + std::to_string(i.param.from); });

} // namespace
