// The chance happenings played tick by tick on the manual clock: the miracle
// egg, angel and devil, and the vampire.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/fakes.h"

namespace {

using namespace dmtest;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// Player numbers run from 1 to 5, and each start_happening call below passes five starting columns
// in player order, so the entry for player p stands at place p.
constexpr int kPlayers = 5;

// spr_egg_number is a base: the test expects spr_egg_number + r for a draw r of 0 to 7, so 135 to
// 142.
constexpr int spr_egg = 133, spr_egg_cracked = 134, spr_egg_number = 135;
constexpr int spr_angel = 180, spr_devil = 181;
constexpr int spr_angel_beam = 120, spr_devil_beam = 121;
constexpr int spr_vampire = 112, spr_vampire_cape = 113, spr_bat = 114;
// A cell can be blank in two ways, spr_empty or this value. is_empty accepts both, while the
// vampire test asks for exactly this one after the bats are gone.
constexpr int cell_cleared = 1000 + strip_empty;

// One tick of the happening timer.
void tick(Rig& rig) {
    ASSERT_TRUE(rig.timers.step());
    ASSERT_EQ(rig.timers.log().back().timer, hap_move);
}

// Ticks until the end step has run; the end step must hand over to the slot.
AssertionResult run_to_end(Rig& rig, int max = 100) {
    // The loop stops while the end step is still due, not after it has run. The limit turns a
    // happening that never ends into a failure instead of an endless loop.
    for (int i = 0; rig.game.hap_step != step_end; ++i) {
        if (i == max || !rig.timers.step())
            return AssertionFailure() << "no end after " << i << " ticks, at step " << rig.game.hap_step;
    }
    // This tick runs the end step itself, so it is in the log and its interval is the last entry
    // of gaps().
    rig.timers.step();
    // The whole log is searched, including the ticks the test made earlier through tick(), so no
    // other timer may have run at any point of the happening.
    for (const ManualTimers::Tick& t : rig.timers.log())
        if (t.timer != hap_move) return AssertionFailure() << "timer " << t.timer << " ticked";
    if (rig.timers.enabled(hap_move) || !rig.timers.enabled(haphap))
        return AssertionFailure() << "the end step did not hand over to the slot";
    return AssertionSuccess();
}

// Milliseconds between consecutive ticks.
std::vector<long long> gaps(const Rig& rig) {
    // The delay before the first tick is not included: n ticks give n - 1 gaps, so three expected
    // gaps stand for four ticks.
    std::vector<long long> g;
    const auto& log = rig.timers.log();
    for (size_t i = 1; i < log.size(); ++i) g.push_back(log[i].at - log[i - 1].at);
    return g;
}

// The parentheses matter: braces would build a list of the two values n and ms instead of n copies
// of ms.
std::vector<long long> repeat(long long ms, int n) { return std::vector<long long>(n, ms); }

template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Draws as (n, value) pairs.
std::vector<std::pair<int, int>> draws(const Rig& rig) {
    std::vector<std::pair<int, int>> d;
    for (const auto& x : rig.rnd.draws) d.emplace_back(x.n, x.value);
    return d;
}

std::vector<std::string> rows(const Rig& rig) {
    // Player p's text lands at index p - 1. Take this snapshot after start_happening and before
    // the first tick, as others_unchanged compares the later rows with it.
    std::vector<std::string> r;
    for (int p = 1; p <= kPlayers; ++p) r.push_back(rig.ledger.row_text(p));
    return r;
}

// Every row but p's as it was.
AssertionResult others_unchanged(const Rig& rig, int p, const std::vector<std::string>& before) {
    for (int q = 1; q <= kPlayers; ++q)
        if (q != p && rig.ledger.row_text(q) != before[q - 1])
            return AssertionFailure() << "row " << q << " is \"" << rig.ledger.row_text(q) << "\", was \""
                                      << before[q - 1] << "\"";
    return AssertionSuccess();
}

bool is_empty(int v) { return v == spr_empty || v == cell_cleared; }

// Any of the player's three dragon pictures will do, so these checks pin down where the dragon
// stands but not which walking picture it has.
bool is_dragon(int v, int p) {
    return v == spr_dragon + p - 1 || v == spr_walk2 + p - 1 || v == spr_walk3 + p - 1;
}

// Row p shows its dragon on column col (in the start cell for 0) and nothing else.
AssertionResult dragon_alone(const Ledger& l, int p, int col) {
    // With col 0 the comparison c == col never holds, so all fifteen columns must be blank. The
    // start cell accepts only the plain dragon picture, not the walking ones.
    bool ok = col == 0 ? l.start(p) == spr_dragon + p - 1 : is_empty(l.start(p));
    for (int c = 1; c <= kColumns; ++c) ok = ok && (c == col ? is_dragon(l.board(c, p), p) : is_empty(l.board(c, p)));
    if (ok) return AssertionSuccess();
    return AssertionFailure() << "row " << p << " is \"" << l.row_text(p) << "\", dragon expected on " << col;
}

// Devil in the start cell, angel in the person cell, and the two beams filling
// row p up to the dragon on column col.
AssertionResult beams_meet(const Ledger& l, int p, int col) {
    bool ok = l.start(p) == spr_devil && l.person(p) == spr_angel;
    // For col 4, columns 1 to 3 hold the devil's beam and 5 to 15 the angel's. On column 1 the
    // devil has no beam to show, on column 15 the angel has none.
    for (int c = 1; c <= kColumns; ++c) {
        const int v = l.board(c, p);
        ok = ok && (c < col ? v == spr_devil_beam : c > col ? v == spr_angel_beam : is_dragon(v, p));
    }
    if (ok) return AssertionSuccess();
    return AssertionFailure() << "row " << p << " is \"" << l.row_text(p) << "\", beams expected to meet on " << col;
}

// Bats on exactly columns lo to hi of row p.
AssertionResult bats_on(const Ledger& l, int p, int lo, int hi) {
    // Comparing the two conditions catches both a missing bat and one too many. A range with lo
    // above hi, such as 0 to -1, expects no bats at all.
    for (int c = 1; c <= kColumns; ++c)
        if ((l.board(c, p) == spr_bat) != (c >= lo && c <= hi))
            return AssertionFailure() << "row " << p << " is \"" << l.row_text(p) << "\", bats expected on "
                                      << lo << " to " << hi;
    return AssertionSuccess();
}

// Player p's cell must show the given picture. The others must either show their own person,
// spr_person + q - 1, or all be blank.
AssertionResult persons(const Ledger& l, int p, int shown_by_p, bool others_shown) {
    for (int q = 1; q <= kPlayers; ++q) {
        const int want = q == p ? shown_by_p : others_shown ? spr_person + q - 1 : spr_empty;
        if (l.person(q) != want)
            return AssertionFailure() << "person cell " << q << " shows " << l.person(q) << ", not " << want;
    }
    return AssertionSuccess();
}

// ---------------------------------------------------------------------------
// hap_miracle_egg

struct EggCase { int from; int r; int to; };

class EggHatch : public testing::TestWithParam<EggCase> {};

// The first tick shows the egg, the second cracks it, and the third draws the number and moves the
// dragon in one go. Only the end step is left for run_to_end, which makes four ticks and three
// gaps.
TEST_P(EggHatch, MovesTheDragonByTheHatchedNumber) {
    const EggCase k = GetParam();
    const int p = 3;
    Rig rig(kPlayers);
    rig.start_happening(32, p, {5, 0, k.from, 9, 14});
    rig.rnd.push({k.r});
    const std::vector<std::string> before = rows(rig);

    tick(rig);
    EXPECT_TRUE(persons(rig.ledger, p, spr_egg, false));
    EXPECT_TRUE(dragon_alone(rig.ledger, p, k.from));

    tick(rig);
    EXPECT_TRUE(persons(rig.ledger, p, spr_egg_cracked, false));
    // The number may be drawn only when the egg hatches, so neither a draw nor a sound is allowed
    // up to here.
    EXPECT_TRUE(rig.rnd.draws.empty());
    EXPECT_TRUE(rig.sound.played.empty());

    tick(rig);
    EXPECT_EQ(rig.game.kai_pos[p], k.to);
    EXPECT_TRUE(persons(rig.ledger, p, spr_egg_number + k.r, false));
    EXPECT_TRUE(dragon_alone(rig.ledger, p, k.to));

    ASSERT_TRUE(run_to_end(rig));
    EXPECT_EQ(rig.game.kai_pos[p], k.to);
    EXPECT_TRUE(persons(rig.ledger, p, spr_person + p - 1, true));
    // Exactly one draw, out of 8, is allowed; an extra draw fails the test even if the dragon ends
    // on the right column.
    EXPECT_EQ(draws(rig), (std::vector<std::pair<int, int>>{{8, k.r}}));
    EXPECT_EQ(rig.sound.played, std::vector<std::string>{"08"});
    EXPECT_EQ(gaps(rig), (std::vector<long long>{300, 300, 500}));
    EXPECT_EQ(rig.rnd.reseeds, 0);
    EXPECT_EQ(rig.game.gauge, 0);
    EXPECT_TRUE(others_unchanged(rig, p, before));
}

// Draws 0 to 3 move back by 5 - r and draws 4 to 7 forward by r - 2, and the result is kept in 1
// to 15. From 8, draw 1 gives 8 - 4 = 4 and draw 6 gives 8 + 4 = 12; from 13, draw 6 would give 17
// and stops at 15.
INSTANTIATE_TEST_SUITE_P(
    EggCases, EggHatch,
    testing::Values(
        // every number from the middle of the board
        EggCase{8, 0, 3}, EggCase{8, 1, 4}, EggCase{8, 2, 5}, EggCase{8, 3, 6},
        EggCase{8, 4, 10}, EggCase{8, 5, 11}, EggCase{8, 6, 12}, EggCase{8, 7, 13},
        // from the start column: minus to 1, plus to 2 to 5
        EggCase{0, 0, 1}, EggCase{0, 3, 1}, EggCase{0, 4, 2}, EggCase{0, 7, 5},
        // clamped at both ends
        EggCase{3, 0, 1}, EggCase{13, 6, 15}, EggCase{1, 3, 1}, EggCase{15, 4, 15},
        EggCase{2, 1, 1}, EggCase{12, 7, 15}),
    [](const testing::TestParamInfo<EggCase>& i) {
        return "from" + std::to_string(i.param.from) + "_r" + std::to_string(i.param.r);
    });

// ---------------------------------------------------------------------------
// hap_angel_devil

struct AngelCase {
    const char* name;
    int from;
    std::vector<int> pulls;   // 0 forward, 1 back
    // Must be as long as pulls: the test ticks once for each entry here and then expects one draw
    // for each entry there.
    std::vector<int> path;    // the column after each pull
};

class AngelDevil : public testing::TestWithParam<AngelCase> {};

TEST_P(AngelDevil, PullsTenTimesWithTheBeamsFollowing) {
    const AngelCase& k = GetParam();
    const int p = 2;
    Rig rig(kPlayers);
    rig.start_happening(52, p, {4, k.from, 0, 12, 6});
    for (int v : k.pulls) rig.rnd.push({v});
    const std::vector<std::string> before = rows(rig);

    tick(rig);
    // A dragon in the start column is first put on column 1, before any pull, so that the beams
    // have a column to meet on.
    const int first = k.from == 0 ? 1 : k.from;
    EXPECT_EQ(rig.game.kai_pos[p], first);
    EXPECT_TRUE(beams_meet(rig.ledger, p, first));
    EXPECT_TRUE(persons(rig.ledger, p, spr_angel, true));
    EXPECT_EQ(rig.sound.played, std::vector<std::string>{"02"});

    for (size_t i = 0; i < k.path.size(); ++i) {
        SCOPED_TRACE("pull " + std::to_string(i + 1));
        tick(rig);
        EXPECT_EQ(rig.game.kai_pos[p], k.path[i]);
        EXPECT_TRUE(beams_meet(rig.ledger, p, k.path[i]));
        // One sound from the first tick and one for each pull so far, even when the dragon is held
        // at an edge and does not move.
        EXPECT_EQ(rig.sound.played.size(), i + 2);
    }
    EXPECT_EQ(rig.game.hap_step, 54);

    tick(rig);
    EXPECT_TRUE(dragon_alone(rig.ledger, p, k.path.back()));
    EXPECT_TRUE(persons(rig.ledger, p, spr_person + p - 1, true));

    ASSERT_TRUE(run_to_end(rig));
    EXPECT_EQ(rig.game.kai_pos[p], k.path.back());
    EXPECT_TRUE(dragon_alone(rig.ledger, p, k.path.back()));
    std::vector<std::pair<int, int>> want_draws;
    for (int v : k.pulls) want_draws.emplace_back(2, v);
    EXPECT_EQ(draws(rig), want_draws);
    EXPECT_EQ(rig.sound.played, std::vector<std::string>{"02"} + std::vector<std::string>(10, "03"));
    // Thirteen ticks give these twelve gaps: the opening, ten pulls, the tick that clears the
    // beams, and the end step.
    EXPECT_EQ(gaps(rig), std::vector<long long>{300} + repeat(500, 11));
    EXPECT_TRUE(others_unchanged(rig, p, before));
}

// A pull against an edge still uses up its draw. From column 15, two forward pulls leave the
// dragon on 15 and the third, a back pull, takes it to 14. From the start column, ten forward
// pulls end on 11, because the first tick has already set the dragon on 1.
INSTANTIATE_TEST_SUITE_P(
    AngelCases, AngelDevil,
    testing::Values(
        AngelCase{"start_all_forward", 0, std::vector<int>(10, 0), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        AngelCase{"start_all_back", 0, std::vector<int>(10, 1), std::vector<int>(10, 1)},
        AngelCase{"column1_back_held", 1, {1, 1, 0, 0, 0, 1, 0, 1, 1, 1}, {1, 1, 2, 3, 4, 3, 4, 3, 2, 1}},
        AngelCase{"column15_forward_held", 15, {0, 0, 1, 1, 1, 0, 1, 0, 0, 0},
                  {15, 15, 14, 13, 12, 13, 12, 13, 14, 15}},
        AngelCase{"column10_runs_into_15", 10, std::vector<int>(10, 0), {11, 12, 13, 14, 15, 15, 15, 15, 15, 15}},
        AngelCase{"column7_to_and_fro", 7, {0, 1, 0, 1, 0, 1, 0, 1, 1, 1}, {8, 7, 8, 7, 8, 7, 8, 7, 6, 5}}),
    [](const testing::TestParamInfo<AngelCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// hap_vampire

struct VampireCase { int from; int draw; int to; };   // draw -1: none made

class Vampire : public testing::TestWithParam<VampireCase> {};

// The bats start on column 8 and spread one column to each side per tick until they cover the row.
// The dragon's new column is drawn under that cover, and the next tick clears the bats and shows
// it there.
TEST_P(Vampire, BatsCoverTheRowAndSetTheDragonDown) {
    const VampireCase k = GetParam();
    const int p = 4;
    Rig rig(kPlayers);
    rig.start_happening(55, p, {3, 11, 0, k.from, 7});
    if (k.draw >= 0) rig.rnd.push({k.draw});
    const std::vector<std::string> before = rows(rig);

    tick(rig);
    EXPECT_TRUE(persons(rig.ledger, p, spr_vampire, false));
    EXPECT_EQ(rig.sound.played.size(), 1u);

    tick(rig);
    EXPECT_TRUE(persons(rig.ledger, p, spr_vampire_cape, false));
    EXPECT_TRUE(bats_on(rig.ledger, p, 0, -1));

    tick(rig);
    EXPECT_EQ(rig.game.gauge, 8);
    EXPECT_TRUE(bats_on(rig.ledger, p, 8, 8));

    for (int reach = 1; reach <= 7; ++reach) {
        SCOPED_TRACE("bat pair " + std::to_string(reach));
        // Checked before each of the seven ticks, so the draw can come no earlier than the tick
        // that covers the last two columns.
        EXPECT_TRUE(rig.rnd.draws.empty());
        tick(rig);
        // The gauge holds the rightmost bat column; the leftmost is 16 minus it, so a gauge of 11
        // means bats on 5 to 11.
        EXPECT_EQ(rig.game.gauge, 8 + reach);
        EXPECT_TRUE(bats_on(rig.ledger, p, 8 - reach, 8 + reach));
        // The dragon must stay visible until the bats reach it. From column 3, reach 4 covers 4 to
        // 12 and leaves it showing, while reach 5 covers 3 to 13 and hides it.
        const bool uncovered = k.from != 0 && (k.from < 8 - reach || k.from > 8 + reach);
        if (uncovered) {
            EXPECT_TRUE(is_dragon(rig.ledger.board(k.from, p), p));
        }
    }
    EXPECT_EQ(rig.game.kai_pos[p], k.to);
    EXPECT_EQ(rig.game.hap_step, 59);

    tick(rig);
    EXPECT_TRUE(dragon_alone(rig.ledger, p, k.to));
    // Stricter than dragon_alone, which also accepts spr_empty. For a dragon in the start column
    // no column is skipped, so all fifteen are checked.
    for (int c = 1; c <= kColumns; ++c)
        if (c != k.to) {
            EXPECT_EQ(rig.ledger.board(c, p), cell_cleared) << "column " << c;
        }

    ASSERT_TRUE(run_to_end(rig));
    EXPECT_EQ(rig.game.gauge, 15);
    EXPECT_EQ(rig.game.kai_pos[p], k.to);
    EXPECT_TRUE(persons(rig.ledger, p, spr_person + p - 1, true));
    const auto want_draws = k.draw >= 0 ? std::vector<std::pair<int, int>>{{15, k.draw}}
                                        : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(draws(rig), want_draws);
    EXPECT_EQ(rig.sound.played, std::vector<std::string>(9, "02"));
    EXPECT_EQ(gaps(rig), (std::vector<long long>{300, 100} + repeat(10, 7) + repeat(300, 2)));
    EXPECT_TRUE(others_unchanged(rig, p, before));
}

// The draw is out of 15 and counts from 0, so the new column is the draw plus 1: draw 14 gives
// column 15. The old column plays no part, except that a dragon in the start column gets no draw
// and stays.
INSTANTIATE_TEST_SUITE_P(
    VampireCases, Vampire,
    testing::Values(
        VampireCase{0, -1, 0},    // start column: no draw, start cell untouched
        VampireCase{8, 0, 1},     // under the first bat
        VampireCase{3, 14, 15},
        VampireCase{5, 4, 5},     // set down where it was
        VampireCase{15, 7, 8},
        VampireCase{1, 11, 12}),
    [](const testing::TestParamInfo<VampireCase>& i) {
        // The draw is left out of the name because it can be -1, and a minus sign is not allowed
        // in a test name. From and to together must therefore differ between cases.
        return "from" + std::to_string(i.param.from) + "_to" + std::to_string(i.param.to);
    });

} // namespace
