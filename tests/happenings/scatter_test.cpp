// The scatter and shift happenings from the hand-over to the end step on the
// manual clock: the storm demon, the pierrot and the earth spirit. Their
// summoned forms are played by the summoner's tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/scene.h"

namespace {

using namespace dmtest;

constexpr int storm_demon = 108, storm_demon_blow = 109, tornado = 110, tornado_turn = 111;
constexpr int pierrot = 122, pierrot_call = 123, bolt = 124;
constexpr int earth_spirit = 102, earth_spirit_stamp = 103;

// Every dragon of the board as cells of its own row: columns[i - 1] for
// player i, drawn in sprite(i, column); start-column dragons in no cell.
template <class F>
std::vector<std::string> board_rows(const std::vector<int>& columns, int person_p, int person_sprite,
                                    bool persons_shown, F sprite) {
    std::vector<std::string> v;
    for (int i = 1; i <= static_cast<int>(columns.size()); ++i) {
        Cells c;
        if (columns[i - 1] != 0) c[columns[i - 1]] = sprite(i, columns[i - 1]);
        const int person = i == person_p ? person_sprite : persons_shown ? i + 35 : spr_empty;
        v.push_back(row(columns[i - 1] == 0 ? i - 1 : spr_empty, c, person));
    }
    return v;
}

std::vector<std::string> rows_of(const Scene& s) {
    std::vector<std::string> v;
    for (int p = 1; p <= s.rig.game.players(); ++p) v.push_back(s.ledger().row_text(p));
    return v;
}

auto own = [](int p, int c) { return dragon(p, c); };

// ---------------------------------------------------------------- storm demon

struct Storm {
    const char* name;
    std::vector<int> from;
    std::vector<int> draws;   // one per dragon on the board, in player order
    std::vector<int> to;
};

class StormDemonTest : public testing::TestWithParam<Storm> {};

TEST_P(StormDemonTest, TornadoesScatterEveryBoardDragonToColumnsTwoToFourteen) {
    const Storm& k = GetParam();
    const int players = static_cast<int>(k.from.size());
    const int p = 2;
    Scene s(players, 66, p, k.from, k.draws);

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(rows_of(s), board_rows(k.from, p, storm_demon, false, own));
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(p), storm_demon_blow);

    // First phase on the old columns: 111, 110, 111, 110, 111.
    for (int t = 1; t <= 5; ++t) {
        ASSERT_NO_FATAL_FAILURE(s.tick());
        const int want = t % 2 ? tornado_turn : tornado;
        EXPECT_EQ(rows_of(s), board_rows(k.from, p, storm_demon_blow, false, [&](int, int) { return want; }))
            << "tornado tick " << t;
    }
    EXPECT_EQ(s.played(), sounds({{"06", 2}}));
    EXPECT_TRUE(s.draws().empty());

    ASSERT_NO_FATAL_FAILURE(s.tick());   // scatter
    EXPECT_EQ(s.columns(), k.to);
    for (int i = 1; i <= players; ++i) {
        EXPECT_EQ(cells(s.ledger(), i), cells({})) << i;
        EXPECT_EQ(s.ledger().start(i), k.from[i - 1] == 0 ? i - 1 : spr_empty) << i;
    }

    for (int t = 1; t <= 5; ++t) {
        ASSERT_NO_FATAL_FAILURE(s.tick());
        const int want = t % 2 ? tornado_turn : tornado;
        EXPECT_EQ(rows_of(s), board_rows(k.to, p, storm_demon_blow, false, [&](int, int) { return want; }))
            << "second phase tick " << t;
    }

    ASSERT_NO_FATAL_FAILURE(s.tick());   // repaint
    EXPECT_EQ(rows_of(s), board_rows(k.to, p, storm_demon_blow, false, own));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(rows_of(s), board_rows(k.to, 0, 0, true, own));
    EXPECT_EQ(s.steps, (std::vector<int>{66, 67, 68, 68, 68, 68, 68, 69, 70, 70, 70, 70, 70, 71, step_end}));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(300)(300)(5, 12).v);
    EXPECT_EQ(s.played(), sounds({{"06", 4}}));
    std::vector<std::pair<int, int>> want_draws;
    for (int d : k.draws) want_draws.emplace_back(13, d);
    EXPECT_EQ(s.draws(), want_draws);
    EXPECT_EQ(s.g().cur_p, p);
    EXPECT_EQ(s.g().wk_p, p);
    EXPECT_EQ(s.g().wk_n, 0);
    EXPECT_EQ(s.g().wk_s, 0);
}

INSTANTIATE_TEST_SUITE_P(
    StormDemon, StormDemonTest,
    testing::Values(
        // only the dragon on the board moves; the start column takes no part
        Storm{"one_on_the_board", {0, 9, 0, 0}, {3}, {0, 5, 0, 0}},
        // columns 1 and 15 are scattered too, and two may land together
        Storm{"ends_and_shared_columns", {1, 15, 0, 8, 6}, {0, 12, 4, 4}, {2, 14, 0, 6, 6}},
        Storm{"twelve_players", {3, 0, 15, 1, 7, 7, 12, 0, 2, 14, 5, 11},
              {5, 0, 1, 6, 6, 11, 12, 2, 7, 9}, {7, 0, 2, 3, 8, 8, 13, 0, 14, 4, 9, 11}}),
    [](const testing::TestParamInfo<Storm>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- pierrot

struct Gather {
    const char* name;
    int players;
    std::vector<int> from;
    int leader, common;
};

class PierrotTest : public testing::TestWithParam<Gather> {};

TEST_P(PierrotTest, LightningGathersEveryDragonOnTheLeadersColumn) {
    const Gather& k = GetParam();
    Scene s(k.players, 79, k.players, k.from);   // the subject is replaced by the leader

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.g().cur_p, k.leader);
    EXPECT_EQ(rows_of(s), board_rows(k.from, k.leader, pierrot, false, own));
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(k.leader), pierrot_call);
    EXPECT_TRUE(s.played().empty());

    ASSERT_NO_FATAL_FAILURE(s.tick());   // lightning just right of the common column
    const std::vector<int> common(k.players, k.common);
    std::vector<std::string> lit;
    for (int i = 1; i <= k.players; ++i)
        lit.push_back(row(spr_empty, {{k.common, dragon(i, k.common)}, {k.common + 1, bolt}},
                          i == k.leader ? pierrot_call : spr_empty));
    EXPECT_EQ(rows_of(s), lit);
    EXPECT_EQ(s.columns(), common);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));

    ASSERT_NO_FATAL_FAILURE(s.tick());   // wiped
    EXPECT_EQ(rows_of(s), board_rows(common, k.leader, pierrot_call, false, own));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    for (int i = 1; i <= k.players; ++i)
        EXPECT_EQ(s.ledger().row_text(i), row(spr_empty, {{k.common, dragon(i, k.common)}}, i + 35)) << i;
    EXPECT_EQ(s.gaps(), Gaps{}(100)(600)(1)(300)(300).v);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    EXPECT_TRUE(s.draws().empty());
    EXPECT_EQ(s.g().wk_p, k.leader);
    EXPECT_EQ(s.g().wk_n, k.common);
}

INSTANTIATE_TEST_SUITE_P(
    Pierrot, PierrotTest,
    testing::Values(
        // players 2 and 5 share the highest column: the lower number leads
        Gather{"shared_lead", 5, {4, 9, 0, 7, 9}, 2, 9},
        // the leader on 15 is taken back to 14, and so is everyone else;
        // player 3 on 15 beside it is erased there as usual
        Gather{"leader_on_fifteen", 4, {15, 3, 15, 0}, 1, 14},
        Gather{"start_column_dragons_come_too", 3, {0, 0, 1}, 3, 1}),
    [](const testing::TestParamInfo<Gather>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- earth spirit

// The shake: five times down and right by 100 twips, each time back again.
std::vector<std::pair<int, int>> five_shakes() {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < 5; ++i) {
        v.push_back({0, 100});
        v.push_back({100, 0});
        v.push_back({0, -100});
        v.push_back({-100, 0});
    }
    return v;
}

TEST(EarthSpirit, TwoPlayersSwapAndTakeTheirColoursRowByRow) {
    Scene s(2, 83, 2, {6, 0});
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().row_text(1), row(spr_empty, {{6, dragon(1, 6)}}, spr_empty));
    EXPECT_EQ(s.ledger().row_text(2), row(1, {}, earth_spirit));
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(2), earth_spirit_stamp);
    EXPECT_EQ(s.played(), sounds({{"04", 1}}));

    ASSERT_NO_FATAL_FAILURE(s.run_to(87));
    EXPECT_EQ(s.rig.shell.window_moves, five_shakes());
    EXPECT_EQ(s.g().wk_p, 5);
    EXPECT_EQ(s.g().wk_s, 0);   // player 2's column, for row 1

    ASSERT_NO_FATAL_FAILURE(s.tick());   // rotation: each dragon one row down in its old colour
    EXPECT_EQ(s.columns(), (std::vector<int>{0, 6}));
    EXPECT_EQ(s.ledger().row_text(1), row(spr_dragon + 1, {}, spr_empty));
    EXPECT_EQ(s.ledger().row_text(2), row(spr_empty, {{6, spr_dragon + 0}}, earth_spirit_stamp));

    ASSERT_NO_FATAL_FAILURE(s.tick());   // 800 ms later: persons back, row 1 in its colour
    EXPECT_EQ(s.ledger().row_text(1), row(spr_dragon + 0, {}, 36));
    EXPECT_EQ(s.ledger().row_text(2), row(spr_empty, {{6, spr_dragon + 0}}, 37));
    ASSERT_NO_FATAL_FAILURE(s.tick());   // 900 ms after the rotation: row 2
    EXPECT_EQ(s.ledger().row_text(2), row(spr_empty, {{6, dragon(2, 6)}}, 37));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.rig.shell.window_moves, five_shakes());
    EXPECT_EQ(s.gaps(), Gaps{}(100)(600)(200)(10, 9)(300)(800)(100)(100).v);
    EXPECT_EQ(s.played(), sounds({{"04", 1}}));
    EXPECT_TRUE(s.draws().empty());
    EXPECT_EQ(s.g().cur_p, 2);   // the last row recoloured on the board
    EXPECT_EQ(s.g().wk_n, 2);
}

TEST(EarthSpirit, EveryPositionMovesOneRowDownAndTheLastWrapsToRowOne) {
    // Columns 0 and 15 rotate like the others, between the board and a start cell.
    Scene s(5, 83, 4, {3, 0, 15, 7, 0});
    ASSERT_NO_FATAL_FAILURE(s.run_to(88));
    EXPECT_EQ(s.columns(), (std::vector<int>{0, 3, 0, 15, 7}));
    // Row by row, the old colours: row 1 has player 5's dragon in its start cell.
    EXPECT_EQ(s.ledger().row_text(1), row(spr_dragon + 4, {}, spr_empty));
    EXPECT_EQ(s.ledger().row_text(2), row(spr_empty, {{3, spr_dragon + 0}}, spr_empty));
    EXPECT_EQ(s.ledger().row_text(3), row(spr_dragon + 1, {}, spr_empty));
    EXPECT_EQ(s.ledger().row_text(4), row(spr_empty, {{15, spr_dragon + 2}}, earth_spirit_stamp));
    EXPECT_EQ(s.ledger().row_text(5), row(spr_empty, {{7, spr_dragon + 3}}, spr_empty));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(rows_of(s), board_rows({0, 3, 0, 15, 7}, 0, 0, true, own));
    EXPECT_EQ(s.g().cur_p, 5);
    EXPECT_EQ(s.g().wk_s, 0);
    EXPECT_EQ(s.gaps(), Gaps{}(100)(600)(200)(10, 9)(300)(800)(100, 5).v);
}

} // namespace
