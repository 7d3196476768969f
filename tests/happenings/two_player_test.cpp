// Scenario tests of the two-player happenings: rock-paper-scissors and skull
// or heart at the magic gate, and the transporter, each played from the
// hand-over to its end step on the manual clock with the draws scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/scene.h"

namespace {

using namespace dmtest;

constexpr int circle = 170, circle_flat = 171, circle_edge = 172, pillar = 173;
constexpr int rock = 174, skull_card = 177;
constexpr int machine = 131, machine_charged = 132;

// A row as Ledger::row_text shows it: start cell | board cells | person cell.
std::string row(int start, const Cells& board, int person) {
    return pic(start) + " | " + cells(board) + " | " + pic(person);
}

// Row p with its dragon alone on column col (in the start cell for 0), drawn
// by frame(p, col), and person cell showing person.
std::string dragon_row(int p, int col, int person, int (*frame)(int, int) = dragon) {
    if (col == 0) return row(p - 1, {}, person);
    return row(spr_empty, {{col, frame(p, col)}}, person);
}

int frame1(int p, int) { return p - 1; }

// Every person cell blank but the pair's, which show a and b.
void expect_pair_persons(const Scene& s, int p, int q, int a, int b) {
    for (int r = 1; r <= s.rig.game.players(); ++r)
        EXPECT_EQ(s.ledger().person(r), r == p ? a : r == q ? b : spr_empty) << "person cell " << r;
}

// gate_open from step first: the circle, flat, edge-on and the pillar of light
// over both persons.
void open_gate(Scene& s, int first, int p, int q) {
    const int pictures[] = {circle, circle_flat, circle_edge, pillar};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("gate step " + std::to_string(first + i));
        ASSERT_EQ(s.g().hap_step, first + i);
        ASSERT_NO_FATAL_FAILURE(s.tick());
        EXPECT_EQ(s.g().wk_p, q);
        expect_pair_persons(s, p, q, pictures[i], pictures[i]);
        EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    }
}

// ---------------------------------------------------------------- the duels

struct Duel {
    const char* name;
    int players, p;
    std::vector<int> columns;
    Draws draws;              // other_player's, then the hands (or cards)
    int q;                    // the other player drawn
    int hand_p, hand_q;       // the hands (or cards) that stand
    int to_p, to_q;           // the columns after the result
};

void PrintTo(const Duel& d, std::ostream* os) { *os << d.name; }

// Plays a duel from step first; its two last steps show the hands (picture
// base + hand) and the result.
void play_duel(const Duel& d, int first, int base) {
    Scene s(d.players, first, d.p, d.columns, values(d.draws));
    const std::vector<std::string> before = s.boards();

    ASSERT_NO_FATAL_FAILURE(open_gate(s, first, d.p, d.q));
    s.expect_boards_unchanged(before);

    ASSERT_NO_FATAL_FAILURE(s.tick());   // the hands or cards
    expect_pair_persons(s, d.p, d.q, base + d.hand_p, base + d.hand_q);
    EXPECT_EQ(s.g().wk_n, d.hand_p);
    EXPECT_EQ(s.g().wk_s, d.hand_q);
    s.expect_boards_unchanged(before);

    ASSERT_NO_FATAL_FAILURE(s.tick());   // the result
    EXPECT_EQ(s.g().kai_pos[d.p], d.to_p);
    EXPECT_EQ(s.g().kai_pos[d.q], d.to_q);
    EXPECT_EQ(s.ledger().row_text(d.p), dragon_row(d.p, d.to_p, base + d.hand_p));
    EXPECT_EQ(s.ledger().row_text(d.q), dragon_row(d.q, d.to_q, base + d.hand_q));
    EXPECT_EQ(s.played(), sounds({{"02", 1}, {"01", 1}}));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.ledger().row_text(d.p), dragon_row(d.p, d.to_p, spr_person + d.p - 1));
    EXPECT_EQ(s.ledger().row_text(d.q), dragon_row(d.q, d.to_q, spr_person + d.q - 1));
    s.expect_boards_unchanged(before, {d.p, d.q});
    for (int r = 1; r <= d.players; ++r)
        if (r != d.p && r != d.q) {
            EXPECT_EQ(s.g().kai_pos[r], d.columns[r - 1]) << r;
        }
    EXPECT_EQ(s.g().cur_p, d.p);
    EXPECT_EQ(s.g().wk_p, d.q);
    EXPECT_EQ(s.g().wk_n, d.p);
    EXPECT_EQ(s.g().wk_s, d.hand_q);
    EXPECT_EQ(s.played(), sounds({{"02", 1}, {"01", 1}}));
    EXPECT_EQ(s.draws(), d.draws);
    EXPECT_EQ(s.gaps(), Gaps{}(100)(300, 3)(800, 3).v);
}

class JankenTest : public testing::TestWithParam<Duel> {};

TEST_P(JankenTest, WinnerGoesBackTwoLoserForwardTwo) { play_duel(GetParam(), 72, rock); }

// Hands: 0 rock, 1 scissors, 2 paper.
INSTANTIATE_TEST_SUITE_P(
    Janken, JankenTest,
    testing::Values(
        Duel{"rock_beats_scissors", 5, 3, {4, 9, 8, 2, 11}, {{5, 3}, {3, 0}, {3, 1}}, 4, 0, 1, 6, 4},
        Duel{"scissors_beat_paper", 5, 3, {4, 9, 8, 2, 11}, {{5, 0}, {3, 1}, {3, 2}}, 1, 1, 2, 6, 6},
        Duel{"paper_beats_rock", 5, 3, {4, 9, 8, 2, 11}, {{5, 4}, {3, 2}, {3, 0}}, 5, 2, 0, 6, 13},
        Duel{"scissors_lose_to_rock", 5, 3, {4, 9, 8, 2, 11}, {{5, 1}, {3, 1}, {3, 0}}, 2, 1, 0, 10, 7},
        Duel{"paper_loses_to_scissors", 5, 3, {4, 9, 8, 2, 11}, {{5, 3}, {3, 2}, {3, 1}}, 4, 2, 1, 10, 1},
        Duel{"rock_loses_to_paper", 5, 3, {4, 9, 8, 2, 11}, {{5, 0}, {3, 0}, {3, 2}}, 1, 0, 2, 10, 2},
        // a draw of the current player is drawn again, and so are equal hands, both of them
        Duel{"redraws", 5, 3, {4, 9, 8, 2, 11},
             {{5, 2}, {5, 2}, {5, 4}, {3, 0}, {3, 0}, {3, 1}, {3, 1}, {3, 0}, {3, 2}}, 5, 0, 2, 10, 9},
        // two players: the other one is always the one that is not current
        Duel{"two_players", 2, 2, {7, 3}, {{2, 0}, {3, 1}, {3, 0}}, 1, 1, 0, 5, 5},
        Duel{"start_column_wins_to_1", 4, 1, {0, 6, 5, 5}, {{4, 2}, {3, 0}, {3, 1}}, 3, 0, 1, 1, 7},
        Duel{"start_column_loses_to_2", 4, 1, {0, 6, 5, 5}, {{4, 2}, {3, 1}, {3, 0}}, 3, 1, 0, 2, 3},
        Duel{"both_in_the_start_column", 3, 2, {0, 0, 0}, {{3, 0}, {3, 2}, {3, 0}}, 1, 2, 0, 1, 2},
        Duel{"winner_on_2_to_1_loser_on_14_to_15", 3, 1, {2, 14, 6}, {{3, 1}, {3, 1}, {3, 2}}, 2, 1, 2, 1, 15},
        Duel{"winner_on_1_stays_loser_on_15_stays", 3, 3, {15, 6, 1}, {{3, 0}, {3, 2}, {3, 0}}, 1, 2, 0, 1, 15}),
    [](const testing::TestParamInfo<Duel>& i) { return std::string(i.param.name); });

class FateTest : public testing::TestWithParam<Duel> {};

TEST_P(FateTest, HeartToColumnOneSkullToColumnFifteen) { play_duel(GetParam(), 109, skull_card); }

// Cards: 0 skull, 1 heart.
INSTANTIATE_TEST_SUITE_P(
    Fate, FateTest,
    testing::Values(
        Duel{"current_draws_the_skull", 5, 2, {4, 9, 8, 2, 11}, {{5, 4}, {2, 0}, {2, 1}}, 5, 0, 1, 15, 1},
        Duel{"current_draws_the_heart", 5, 2, {4, 9, 8, 2, 11}, {{5, 0}, {2, 1}, {2, 0}}, 1, 1, 0, 1, 15},
        Duel{"equal_cards_drawn_again", 5, 2, {4, 9, 8, 2, 11},
             {{5, 1}, {5, 2}, {2, 1}, {2, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 1}}, 3, 0, 1, 15, 1},
        Duel{"two_players", 2, 1, {6, 6}, {{2, 1}, {2, 1}, {2, 0}}, 2, 1, 0, 1, 15},
        Duel{"both_in_the_start_column", 3, 3, {0, 5, 0}, {{3, 0}, {2, 1}, {2, 0}}, 1, 1, 0, 1, 15},
        Duel{"skull_on_15_stays_and_is_repainted", 3, 1, {15, 1, 7}, {{3, 1}, {2, 0}, {2, 1}}, 2, 0, 1, 15, 1}),
    [](const testing::TestParamInfo<Duel>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- transporter

struct Swap {
    const char* name;
    int players, p;
    std::vector<int> columns;
    Draws draws;   // other_player's
    int q;
};

void PrintTo(const Swap& k, std::ostream* os) { *os << k.name; }

// Where row r shows its dragon (frame 1): its column, 0 for the start cell,
// -1 when it is off the board; fails when it shows more than one.
int shown_at(const Ledger& l, int r) {
    int at = l.start(r) == r - 1 ? 0 : -1;
    int seen = at == 0 ? 1 : 0;
    for (int c = 1; c <= kColumns; ++c)
        if (l.board(c, r) != spr_empty && l.board(c, r) != 1000 + strip_empty) {
            EXPECT_EQ(l.board(c, r), r - 1) << "row " << r << " column " << c;
            at = c;
            ++seen;
        }
    EXPECT_LE(seen, 1) << "row " << r << ": " << l.row_text(r);
    return at;
}

class TransporterTest : public testing::TestWithParam<Swap> {};

TEST_P(TransporterTest, SlidesBothOutSwapsThemAndLandsThemOnTheSameTick) {
    const Swap& k = GetParam();
    const int a = k.columns[k.p - 1], b = k.columns[k.q - 1];
    Scene s(k.players, 89, k.p, k.columns, values(k.draws));
    const std::vector<std::string> before = s.boards();

    ASSERT_NO_FATAL_FAILURE(s.tick());   // 89
    EXPECT_EQ(s.g().wk_p, k.q);
    expect_pair_persons(s, k.p, k.q, spr_empty, spr_empty);

    for (int t = 1; t <= 8; ++t) {       // 90: the machines charge
        SCOPED_TRACE("charge tick " + std::to_string(t));
        ASSERT_EQ(s.g().hap_step, 90);
        ASSERT_NO_FATAL_FAILURE(s.tick());
        const int m = t % 2 == 1 ? machine_charged : machine;
        expect_pair_persons(s, k.p, k.q, m, m);
        EXPECT_EQ(s.played(), sounds({{"02", t == 8 ? 1 : 0}}));
        s.expect_boards_unchanged(before);
    }

    for (int t = 1; t <= 16; ++t) {      // 91: out to the right
        SCOPED_TRACE("slide-out tick " + std::to_string(t));
        ASSERT_EQ(s.g().hap_step, 91);
        ASSERT_NO_FATAL_FAILURE(s.tick());
        const int m = t % 2 == 1 ? machine_charged : machine;
        expect_pair_persons(s, k.p, k.q, m, m);
        EXPECT_EQ(shown_at(s.ledger(), k.p), a + t <= kColumns ? a + t : -1);
        EXPECT_EQ(shown_at(s.ledger(), k.q), b + t <= kColumns ? b + t : -1);
    }
    EXPECT_EQ(s.g().kai_pos[k.p], b);
    EXPECT_EQ(s.g().kai_pos[k.q], a);

    // 92: in from beyond column 15, always sixteen ticks; the machines go on
    // flickering with the current player's counter
    std::vector<int> path_p, path_q;
    int m = machine;
    for (int t = 1; t <= 16; ++t) {
        SCOPED_TRACE("slide-in tick " + std::to_string(t));
        ASSERT_EQ(s.g().hap_step, 92);
        ASSERT_NO_FATAL_FAILURE(s.tick());
        m = (16 + std::max(b - a, 0) - t) % 2 == 0 ? machine : machine_charged;
        expect_pair_persons(s, k.p, k.q, m, m);
        path_p.push_back(shown_at(s.ledger(), k.p));
        path_q.push_back(shown_at(s.ledger(), k.q));
        if (a == b) {
            EXPECT_EQ(path_p.back(), path_q.back());   // side by side
        }
    }
    EXPECT_EQ(s.g().hap_step, step_end);
    // Each lands on its new column on the tick the lower one gets there, and
    // comes in from the right one column a tick before that.
    const int landing = kColumns + 1 - std::min(a, b);
    for (auto [path, to] : {std::pair{&path_p, b}, std::pair{&path_q, a}}) {
        for (int t = 1; t <= 16; ++t) {
            const int want = t >= landing ? to : to + landing - t;
            EXPECT_EQ((*path)[t - 1], want <= kColumns ? want : -1) << "tick " << t;
        }
    }
    EXPECT_EQ(s.ledger().row_text(k.p), dragon_row(k.p, b, m, frame1));
    EXPECT_EQ(s.ledger().row_text(k.q), dragon_row(k.q, a, m, frame1));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.ledger().row_text(k.p), dragon_row(k.p, b, spr_person + k.p - 1, frame1));
    EXPECT_EQ(s.ledger().row_text(k.q), dragon_row(k.q, a, spr_person + k.q - 1, frame1));
    s.expect_boards_unchanged(before, {k.p, k.q});
    for (int r = 1; r <= k.players; ++r)
        if (r != k.p && r != k.q) {
            EXPECT_EQ(s.g().kai_pos[r], k.columns[r - 1]) << r;
        }
    EXPECT_EQ(s.g().cur_p, k.p);
    EXPECT_EQ(s.g().wk_p, k.q);
    EXPECT_EQ(s.g().wk_n, b > a ? b - a : 0);
    EXPECT_EQ(s.g().wk_s, a > b ? a - b : 0);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    EXPECT_EQ(s.draws(), k.draws);
    EXPECT_EQ(s.gaps(), Gaps{}(100)(1)(100, 8)(1, 32).v);
}

INSTANTIATE_TEST_SUITE_P(
    Transporter, TransporterTest,
    testing::Values(
        // the other comes to rest on 9; the current crosses the board into its start cell
        Swap{"from_9_and_the_start_column", 4, 2, {3, 9, 12, 0}, {{4, 3}}, 4},
        Swap{"same_column_side_by_side", 4, 3, {3, 6, 6, 0}, {{4, 2}, {4, 1}}, 2},
        Swap{"from_15_leaves_at_once", 3, 1, {15, 3, 8}, {{3, 1}}, 2},
        Swap{"higher_one_bound_for_the_current", 5, 5, {7, 12, 1, 9, 2}, {{5, 1}}, 2},
        // the current's counter ends on 5, so the machines stop on their second frame
        Swap{"odd_lead_for_the_current", 3, 1, {2, 7, 0}, {{3, 1}}, 2},
        Swap{"both_in_the_start_column", 3, 2, {0, 0, 5}, {{3, 1}, {3, 0}}, 1},
        Swap{"two_players", 2, 1, {14, 1}, {{2, 1}}, 2}),
    [](const testing::TestParamInfo<Swap>& i) { return std::string(i.param.name); });

} // namespace
