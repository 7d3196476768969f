// Scenario tests of Medusa, the mummy, the keeper of darkness and Death, each
// played from the hand-over to its end step on the manual clock with the
// draws scripted: the stones, wrappings and shadows they leave, the freezes
// and the darkness they leave for the race ticks, and Death's walk.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/scene.h"

namespace {

using namespace dmtest;

constexpr int medusa = 145, medusa_gaze = 146, stone = 147;
constexpr int mummy = 166, mummy_throw = 167, bandage = 168, wrapped = 169;
constexpr int keeper = 154, keeper_dark = 155;
constexpr int death = 150, death_swing = 151;

// Row r with only its dragon, drawn as the race draws it (start cell for 0).
std::string dragon_board(int r, int col) {
    if (col == 0) return pic(r - 1) + " | " + cells({});
    return ". | " + cells({{col, dragon(r, col)}});
}

// Every person cell blank but p's, which shows a.
void expect_alone_in_persons(const Scene& s, int p, int a) {
    for (int r = 1; r <= s.rig.game.players(); ++r)
        EXPECT_EQ(s.ledger().person(r), r == p ? a : spr_empty) << "person cell " << r;
}

std::vector<int> skips(const Scene& s) {
    return std::vector<int>(s.rig.game.kai_skip.begin() + 1,
                            s.rig.game.kai_skip.begin() + 1 + s.rig.game.players());
}

// ---------------------------------------------------------------- medusa

struct Stone { int players, col; };

void PrintTo(const Stone& k, std::ostream* os) { *os << k.players << " players, column " << k.col; }

class MedusaTest : public testing::TestWithParam<Stone> {};

TEST_P(MedusaTest, TurnsTheCurrentDragonToStoneAndFreezesIt) {
    const Stone k = GetParam();
    const int p = 2;
    std::vector<int> columns(k.players, 6);
    columns[p - 1] = k.col;
    Scene s(k.players, 100, p, columns);
    const std::vector<std::string> before = s.boards();
    const bool on_board = k.col != 0;

    ASSERT_NO_FATAL_FAILURE(s.tick());
    expect_alone_in_persons(s, p, medusa);
    ASSERT_NO_FATAL_FAILURE(s.tick());
    expect_alone_in_persons(s, p, medusa_gaze);
    s.expect_boards_unchanged(before);
    EXPECT_TRUE(s.played().empty());

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(board_of(s.ledger(), p), on_board ? ". | " + cells({{k.col, stone}}) : before[p - 1]);
    EXPECT_EQ(s.played(), sounds({{"02", on_board ? 1 : 0}}));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    std::vector<int> want(k.players, 0);
    if (on_board) want[p - 1] = k.players + 3;
    EXPECT_EQ(skips(s), want);
    EXPECT_EQ(s.columns(), columns);
    EXPECT_EQ(board_of(s.ledger(), p), on_board ? ". | " + cells({{k.col, stone}}) : before[p - 1]);
    s.expect_boards_unchanged(before, {p});
    EXPECT_EQ(s.g().cur_p, p);
    EXPECT_EQ(s.g().dark_cnt, 0);
    EXPECT_EQ(std::vector<int>({s.g().wk_p, s.g().wk_n, s.g().wk_s}), std::vector<int>({0, 0, 0}));
    EXPECT_TRUE(s.draws().empty());
    EXPECT_EQ(s.gaps(), Gaps{}(100)(500)(200)(500).v);
}

INSTANTIATE_TEST_SUITE_P(Medusa, MedusaTest,
                         testing::Values(Stone{5, 7}, Stone{3, 15}, Stone{12, 1}, Stone{2, 4},
                                         Stone{4, 0}));   // start column: no stone, no sound, no freeze

TEST(Medusa, TheStoneSitsOutPlayersPlusThreeRaceTicksThenShowsAsTheDragon) {
    Scene s(3, 100, 1, {9, 4, 4});
    ASSERT_NO_FATAL_FAILURE(s.finish());
    ASSERT_EQ(skips(s), (std::vector<int>{6, 0, 0}));

    // The slot spins and the race goes on around the stone.
    int race_ticks = 0;
    while (s.g().kai_skip[1] > 0) {
        ASSERT_TRUE(s.rig.timers.step());
        if (s.rig.timers.log().back().timer != kai_move) continue;
        ++race_ticks;
        ASSERT_LT(race_ticks, 50);
        if (s.g().kai_skip[1] > 0) {
            EXPECT_EQ(s.g().kai_pos[1], 9);
            EXPECT_EQ(s.ledger().board(9, 1), stone) << "race tick " << race_ticks;
        }
    }
    EXPECT_EQ(race_ticks, 6);
    const int c = s.g().kai_pos[1];
    EXPECT_EQ(s.ledger().board(c, 1), dragon(1, c));
}

// ---------------------------------------------------------------- mummy

// One full visit of player p, whose dragon stands on col: the mummy shows,
// throws its bandage, which grows from column 16 to the dragon, wraps it
// (not in the start column) and is unwound.
void visit(Scene& s, int p, int col) {
    SCOPED_TRACE("visit of player " + std::to_string(p));
    const int players = s.g().players();
    const std::vector<std::string> before = s.boards();
    ASSERT_NO_FATAL_FAILURE(s.run_to(105));
    EXPECT_EQ(s.g().wk_n, p);
    expect_alone_in_persons(s, p, mummy);

    const size_t sounds_before = s.played().size();
    ASSERT_NO_FATAL_FAILURE(s.tick());
    expect_alone_in_persons(s, p, mummy_throw);
    EXPECT_EQ(s.played().size(), sounds_before + 1);
    EXPECT_EQ(s.played().back(), "02");

    ASSERT_NO_FATAL_FAILURE(s.run_to(107));
    Cells bandaged = {};
    for (int c = col + 1; c <= kColumns; ++c) bandaged[c] = bandage;
    if (col > 0) bandaged[col] = dragon(p, col);
    EXPECT_EQ(cells(s.ledger(), p), cells(bandaged));

    ASSERT_NO_FATAL_FAILURE(s.tick());
    if (col > 0) bandaged[col] = wrapped;
    EXPECT_EQ(cells(s.ledger(), p), cells(bandaged));
    EXPECT_EQ(s.g().kai_skip[p], col > 0 ? players + 3 : 0);

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(cells(s.ledger(), p), col > 0 ? cells({{col, wrapped}}) : cells({}));
    EXPECT_EQ(s.ledger().person(p), spr_empty);
    s.expect_boards_unchanged(before, {p});
}

struct Wrap {
    const char* name;
    int players, p;
    std::vector<int> columns;
    Draws draws;            // picks (n = players) and pass-over draws (n = 5)
    std::vector<int> full;  // the players visited in full, in order
    int last_pick, last_bandage;
    Gaps gaps;
    std::vector<int> steps;
};

void PrintTo(const Wrap& k, std::ostream* os) { *os << k.name; }

class MummyTest : public testing::TestWithParam<Wrap> {};

TEST_P(MummyTest, WrapsTheVisitedDragonsButNeverTheCurrentOne) {
    const Wrap& k = GetParam();
    Scene s(k.players, 103, k.p, k.columns, values(k.draws));
    const std::vector<std::string> before = s.boards();

    ASSERT_NO_FATAL_FAILURE(s.tick());   // 103: every person leaves
    expect_alone_in_persons(s, 0, 0);
    for (int p : k.full) ASSERT_NO_FATAL_FAILURE(visit(s, p, k.columns[p - 1]));
    ASSERT_NO_FATAL_FAILURE(s.finish());

    std::vector<int> want_skips(k.players, 0);
    for (int p : k.full) {
        if (k.columns[p - 1] > 0) want_skips[p - 1] = k.players + 3;
    }
    EXPECT_EQ(skips(s), want_skips);
    EXPECT_EQ(s.columns(), k.columns);
    for (int r = 1; r <= k.players; ++r) {
        const bool frozen = want_skips[r - 1] > 0;
        EXPECT_EQ(board_of(s.ledger(), r),
                  frozen ? ". | " + cells({{k.columns[r - 1], wrapped}}) : before[r - 1]) << "row " << r;
    }
    EXPECT_EQ(s.g().cur_p, k.p);
    EXPECT_EQ(s.g().wk_p, k.last_pick);
    EXPECT_EQ(s.g().wk_n, k.players);
    EXPECT_EQ(s.g().wk_s, k.last_bandage);
    EXPECT_EQ(s.played(), sounds({{"02", int(k.full.size())}}));
    EXPECT_EQ(s.draws(), k.draws);
    EXPECT_EQ(s.steps, k.steps);
    EXPECT_EQ(s.gaps(), k.gaps.v);
}

// A full visit of a dragon on column c runs the steps 104 to 108 and back to
// 103, with 16 - c bandage ticks; a player passed over costs one tick of 104.
std::vector<int> full_visit(int c) {
    std::vector<int> v = {104, 105};
    v.insert(v.end(), kColumns + 1 - c, 106);
    v.insert(v.end(), {107, 108, 103});
    return v;
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The intervals before the ticks of 105 to 103 of a full visit.
Gaps& full_gaps(Gaps& g, int c) { return g(100)(5, kColumns + 1 - c)(5)(100)(100); }

INSTANTIATE_TEST_SUITE_P(
    Mummy, MummyTest,
    testing::Values(
        // Player 1 passed over by the draw, the subject 2 without one, the pick 3
        // visited in full (start column: bandaged, not wrapped); then 4 wrapped
        // on column 15 (no bandage shows); the pick falls on the subject and is
        // dropped, and the last player is passed over, which ends the happening.
        Wrap{"five_players", 5, 2, {4, 9, 0, 15, 12},
             {{5, 2}, {5, 2}, {5, 0}, {5, 0}, {5, 1}, {5, 2}},
             {3, 4}, 0, 16,
             full_gaps(full_gaps(Gaps{}(100)(1)(100)(100), 0)(1), 15)(1)(100),
             std::vector<int>{103, 104, 104} + full_visit(0) + full_visit(15) + std::vector<int>{104, step_end}},
        // subject 3 of 3: the visit of player 3 passes it over and ends at once
        // (the pick falls on the subject once and is dropped)
        Wrap{"subject_last_of_three", 3, 3, {5, 10, 7}, {{3, 1}, {5, 3}, {3, 2}, {5, 4}, {3, 0}},
             {1, 2}, 1, 11,
             full_gaps(full_gaps(Gaps{}(100)(1), 5)(1), 10)(1)(100),
             std::vector<int>{103} + full_visit(5) + full_visit(10) + std::vector<int>{104, step_end}},
        // the pick is never passed over; every other is passed over one time in five
        Wrap{"only_the_pick_visited", 4, 1, {3, 8, 14, 1}, {{4, 1}, {4, 0}, {5, 2}, {5, 2}},
             {2}, 0, 9,
             full_gaps(Gaps{}(100)(1)(100), 8)(1)(100)(100),
             std::vector<int>{103, 104} + full_visit(8) + std::vector<int>{104, 104, step_end}},
        Wrap{"every_player_passed_over", 3, 2, {3, 8, 14}, {{3, 1}, {5, 2}, {5, 2}},
             {}, 0, 0, Gaps{}(100)(1)(100)(100)(100),
             {103, 104, 104, 104, step_end}}),
    [](const testing::TestParamInfo<Wrap>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- darkness

TEST(Darkness, ClearsTheRowsAndLeavesShadowsOnOddColumnsOnly) {
    Scene s(5, 135, 2, {3, 6, 15, 0, 8});

    ASSERT_NO_FATAL_FAILURE(s.tick());
    expect_alone_in_persons(s, 2, keeper);
    EXPECT_TRUE(s.played().empty());

    ASSERT_NO_FATAL_FAILURE(s.tick());
    expect_alone_in_persons(s, 2, keeper_dark);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    EXPECT_EQ(s.g().dark_cnt, 8);
    EXPECT_EQ(s.g().cur_p, 5);   // the last row repainted
    const std::vector<std::string> dark = {
        ". | " + cells({{3, spr_shadow}}),
        ". | " + cells({}),                 // column 6: nothing shows
        ". | " + cells({{15, spr_shadow}}),
        pic(3) + " | " + cells({}),          // the start cell keeps its dragon
        ". | " + cells({}),
    };
    EXPECT_EQ(s.boards(), dark);
    for (int c = 1; c <= kColumns; ++c) EXPECT_EQ(s.ledger().board(c, 2), 1000 + strip_empty) << c;

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.boards(), dark);
    EXPECT_EQ(s.g().dark_cnt, 8);
    EXPECT_EQ(s.g().cur_p, 5);
    EXPECT_EQ(s.columns(), (std::vector<int>{3, 6, 15, 0, 8}));
    EXPECT_EQ(skips(s), (std::vector<int>(5, 0)));
    EXPECT_TRUE(s.draws().empty());
    EXPECT_EQ(s.gaps(), Gaps{}(100)(700)(500).v);
}

TEST(Darkness, LastsPlayersPlusThreeRaceTicksThenEveryDragonShowsAgain) {
    Scene s(2, 135, 1, {5, 8});
    ASSERT_NO_FATAL_FAILURE(s.finish());

    int race_ticks = 0;
    while (s.g().dark_cnt > 0) {
        ASSERT_TRUE(s.rig.timers.step());
        if (s.rig.timers.log().back().timer != kai_move || s.g().draw_st != st_running) continue;
        ++race_ticks;
        ASSERT_LT(race_ticks, 50);
        for (int r = 1; r <= 2; ++r) {
            const int c = s.g().kai_pos[r];
            if (s.g().dark_cnt > 0 && c >= 1 && c <= kColumns) {
                EXPECT_EQ(pic(s.ledger().board(c, r)), c % 2 == 1 ? pic(spr_shadow) : ".")
                    << "race tick " << race_ticks << " row " << r;
            }
        }
    }
    EXPECT_EQ(race_ticks, 5);
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(s.ledger().board(s.g().kai_pos[r], r), dragon(r, s.g().kai_pos[r]));
}

// ---------------------------------------------------------------- reaper

// Death's moves: 0 or 1 left, 2 down, 3 up.
constexpr int L = 0, Down = 2, Up = 3;

Draws moves(std::initializer_list<std::pair<int, int>> runs) {
    Draws d;
    for (auto& r : runs) d.insert(d.end(), r.second, {4, r.first});
    return d;
}

TEST(Reaper, TouchesTheSubjectAtOnceThenWalksAndSendsEveryDragonItMeetsToFifteen) {
    // Subject 2 on column 14 is touched before Death's first move; player 1 on
    // 12 later. Player 3 on 15 and player 4 in the start column are never touched.
    const Draws walk = moves({{Up, 1}, {L, 1}, {1, 1}, {Up, 1}, {Down, 1}, {L, 12}});
    Scene s(4, 93, 2, {12, 14, 15, 0}, values(walk));
    const std::vector<std::string> before = s.boards();

    ASSERT_NO_FATAL_FAILURE(s.tick());   // 93
    expect_alone_in_persons(s, 2, death);
    ASSERT_NO_FATAL_FAILURE(s.tick());   // 94: Death leaves the person column
    expect_alone_in_persons(s, 0, 0);
    ASSERT_NO_FATAL_FAILURE(s.tick());   // 95
    EXPECT_EQ(cells(s.ledger(), 2), cells({{14, death}}));
    EXPECT_EQ(s.g().hap_step, 97);
    ASSERT_NO_FATAL_FAILURE(s.tick());   // 97
    EXPECT_EQ(cells(s.ledger(), 2), cells({{14, death_swing}}));
    EXPECT_TRUE(s.played().empty());
    ASSERT_NO_FATAL_FAILURE(s.tick());   // 98: the stroke
    EXPECT_EQ(cells(s.ledger(), 2), cells({{14, death}, {15, dragon(2, 15)}}));
    EXPECT_EQ(s.g().kai_pos[2], 15);
    EXPECT_EQ(s.played(), sounds({{"09", 1}}));

    ASSERT_NO_FATAL_FAILURE(s.tick());   // up into row 1
    EXPECT_EQ(cells(s.ledger(), 2), cells({{15, dragon(2, 15)}}));
    EXPECT_EQ(cells(s.ledger(), 1), cells({{12, dragon(1, 12)}, {14, death}}));
    ASSERT_NO_FATAL_FAILURE(s.tick());   // left
    ASSERT_NO_FATAL_FAILURE(s.tick());   // left onto player 1's dragon
    EXPECT_EQ(cells(s.ledger(), 1), cells({{12, death}}));
    EXPECT_EQ(s.g().hap_step, 97);
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(cells(s.ledger(), 1), cells({{12, death_swing}}));
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(cells(s.ledger(), 1), cells({{12, death}, {15, dragon(1, 15)}}));
    EXPECT_EQ(s.played(), sounds({{"09", 2}}));

    ASSERT_NO_FATAL_FAILURE(s.tick());   // up from row 1 wraps to row 4
    EXPECT_EQ(cells(s.ledger(), 1), cells({{15, dragon(1, 15)}}));
    EXPECT_EQ(board_of(s.ledger(), 4), pic(3) + " | " + cells({{12, death}}));
    ASSERT_NO_FATAL_FAILURE(s.tick());   // down from row 4 wraps to row 1
    EXPECT_EQ(board_of(s.ledger(), 4), before[3]);
    EXPECT_EQ(cells(s.ledger(), 1), cells({{12, death}, {15, dragon(1, 15)}}));
    EXPECT_EQ(s.g().hap_step, 96);   // a touched dragon is not touched again

    ASSERT_NO_FATAL_FAILURE(s.run_to(99));
    EXPECT_EQ(cells(s.ledger(), 1), cells({{1, death}, {15, dragon(1, 15)}}));   // still on column 1
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(cells(s.ledger(), 1), cells({{15, dragon(1, 15)}}));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.columns(), (std::vector<int>{15, 15, 15, 0}));
    EXPECT_EQ(board_of(s.ledger(), 1), dragon_board(1, 15));
    EXPECT_EQ(board_of(s.ledger(), 2), dragon_board(2, 15));
    EXPECT_EQ(board_of(s.ledger(), 3), before[2]);
    EXPECT_EQ(board_of(s.ledger(), 4), before[3]);
    EXPECT_EQ(s.g().cur_p, 1);   // Death's last row
    EXPECT_EQ(std::vector<int>({s.g().wk_p, s.g().wk_n, s.g().wk_s}), std::vector<int>({0, 1, 1}));
    EXPECT_EQ(skips(s), (std::vector<int>(4, 0)));
    EXPECT_EQ(s.played(), sounds({{"09", 2}}));
    EXPECT_EQ(s.draws(), walk);
    // 97 and 98, three moves, 97 and 98, two moves, twelve to the edge, 99, the end step
    EXPECT_EQ(s.gaps(), Gaps{}(100)(500)(500)(200, 2 + 3 + 2 + 2 + 12 + 1 + 1).v);
}

TEST(Reaper, WithTwoPlayersEveryRowMoveSwitchesRows) {
    // Subject 1 on column 3, player 2 on column 9: Death goes down to row 2,
    // down to row 1, up to row 2, then walks left, onto player 2's dragon and
    // on to the edge, never meeting player 1's.
    const Draws walk = moves({{Down, 1}, {Down, 1}, {Up, 1}, {L, 14}});
    Scene s(2, 93, 1, {3, 9}, values(walk));

    ASSERT_NO_FATAL_FAILURE(s.run_to(96));
    std::vector<int> rows_walked;
    while (s.g().hap_step != 99) {
        ASSERT_NO_FATAL_FAILURE(s.tick());
        if (s.steps.back() == 96) rows_walked.push_back(s.g().wk_n);
        ASSERT_LT(s.steps.size(), 100u);
    }
    EXPECT_EQ(rows_walked, (std::vector<int>{2, 1, 2}) + std::vector<int>(14, 2));
    EXPECT_EQ(s.played(), sounds({{"09", 1}}));
    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.columns(), (std::vector<int>{3, 15}));
    EXPECT_EQ(board_of(s.ledger(), 1), dragon_board(1, 3));
    EXPECT_EQ(board_of(s.ledger(), 2), dragon_board(2, 15));
    EXPECT_EQ(s.g().cur_p, 2);
    EXPECT_EQ(s.draws(), walk);
}

} // namespace
