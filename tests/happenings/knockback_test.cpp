// Scenario tests of the knock-back and push happenings: berserker, android,
// iron ball and wizard, each played from the hand-over to its end step on the
// manual clock, with the random draws scripted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/scene.h"

namespace {

using namespace dmtest;

// Left and right name the side of the dragon on which the knight stands: knight_left belongs on
// the column below the dragon's, knight_right on the one above.
constexpr int knight_left = 125, knight_left_strike = 126;
constexpr int knight_right = 127, knight_right_strike = 128;
constexpr int android_walk = 115, android_push = 116;
constexpr int ball_rest = 117, ball_rolling = 118;
constexpr int wizard = 104, wizard_cast = 105, beam = 106, beam_end = 179;

// Beam cells from column a to column b.
Cells with_beam(Cells painted, int a, int b, int sprite = beam) {
    // Paints on its own copy, so one base picture can be passed in several times. A cell inside
    // the range is overwritten, and with a greater than b nothing is added, as when a caller asks
    // for 16 to 15.
    for (int c = a; c <= b; ++c) painted[c] = sprite;
    return painted;
}

// ---------------------------------------------------------------- berserker

struct Blow {
    // Draw 0 puts the knight one column above the dragon and drives it back 2, draw 1 one column
    // below and forward 2: from column 8 they land it on 6 and 10. The landing is held within
    // columns 1 to 15.
    int column, draw, knight, landing;
};

class BerserkerBlowTest : public testing::TestWithParam<Blow> {};

// Player 2 is the only dragon on a three-player board; player 3 was drawn.
TEST_P(BerserkerBlowTest, KnightStrikesFromItsSideAndMovesTheDragonTwo) {
    const Blow b = GetParam();
    // The side comes from the knight's column and not from the draw, because at both ends of the
    // row the draw does not decide it: on column 1 a draw of 1 still has the knight on 2.
    const bool right = b.knight > b.column;
    Scene s(3, 12, 3, {0, b.column, 0}, {b.draw});

    // A strike from the right goes through step 15, one from the left through 16. Stopping there
    // shows the knight beside a dragon that has not moved yet, with no sound played.
    ASSERT_NO_FATAL_FAILURE(s.run_to(right ? 15 : 16));
    EXPECT_EQ(cells(s.ledger(), 2),
              cells({{b.knight, right ? knight_right : knight_left}, {b.column, dragon(2, b.column)}}));
    EXPECT_TRUE(s.played().empty());

    // By step 17 the strike has changed the knight's picture, moved the dragon and played the
    // sound, while the knight still stands on its old column.
    ASSERT_NO_FATAL_FAILURE(s.run_to(17));
    EXPECT_EQ(cells(s.ledger(), 2),
              cells({{b.knight, right ? knight_right_strike : knight_left_strike},
                     {b.landing, dragon(2, b.landing)}}));
    EXPECT_EQ(s.g().kai_pos[2], b.landing);
    // The scene began with player 3 as the current one; the script has moved cur_p to the dragon
    // it struck.
    EXPECT_EQ(s.g().cur_p, 2);
    EXPECT_EQ(s.played(), sounds({{"04", 1}}));

    // The script loops back to step 12 for the next player, and by then the knight must be wiped
    // from this row.
    ASSERT_NO_FATAL_FAILURE(s.run_to(12));
    EXPECT_EQ(cells(s.ledger(), 2), cells({{b.landing, dragon(2, b.landing)}}));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.g().kai_pos[1], 0);
    EXPECT_EQ(s.g().kai_pos[3], 0);
    EXPECT_EQ(cells(s.ledger(), 1), cells({}));
    EXPECT_EQ(cells(s.ledger(), 3), cells({}));
    EXPECT_EQ(s.ledger().board(b.knight, 3), spr_empty);   // the pass-over erases the knight's column
    EXPECT_EQ(s.g().cur_p, 2);
    EXPECT_EQ(s.played(), sounds({{"04", 1}}));
    // A pair holds the range and the value drawn. The two dragons in the start column cause no
    // draw, so one is left for three players.
    EXPECT_EQ(s.draws(), (std::vector<std::pair<int, int>>{{2, b.draw}}));
    // Player 1 is passed over in the two gaps of 100, player 2 takes 1, 1, 80 and 150, player 3
    // the next two of 1, and the last 1 leads to the end step.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(100)(1)(1)(80)(150)(1)(1)(1).v);
}

INSTANTIATE_TEST_SUITE_P(
    Berserker, BerserkerBlowTest,
    testing::Values(Blow{8, 0, 9, 6}, Blow{8, 1, 7, 10},
                    Blow{2, 0, 3, 1},     // back 2 from column 2: column 1
                    Blow{2, 1, 1, 4},     // knight on column 1
                    Blow{14, 1, 13, 15},  // forward 2 from column 14: column 15
                    Blow{14, 0, 15, 12},  // knight on column 15
                    Blow{1, 1, 2, 1},     // column 1: always from the right, stays
                    Blow{15, 0, 14, 15}), // column 15: always from the left, stays
    [](const testing::TestParamInfo<Blow>& i) {
        // GoogleTest needs unique names within a suite, so two blows may not share both column and
        // draw.
        return "column" + std::to_string(i.param.column) + "_draw" + std::to_string(i.param.draw);
    });

// Player 1 goes from 3 to 5 on a draw of 1, player 5 from 9 to 7 on a draw of 0. Players 2 and 6
// wait in the start column.
TEST(Berserker, StrikesEveryDragonInPlayerOrderAndDrawsForEachOne) {
    // Player 3 on column 1 and player 4 on column 15 take the draws 1 and 0
    // without using them; player 5 still gets the 0 after them.
    Scene s(6, 12, 2, {3, 0, 1, 15, 9, 0}, {1, 1, 0, 0});

    ASSERT_NO_FATAL_FAILURE(s.finish());
    // Players count from 1 in kai_pos, so the slice skips index 0 and takes the six entries after
    // it.
    EXPECT_EQ((std::vector<int>(s.g().kai_pos.begin() + 1, s.g().kai_pos.begin() + 7)),
              (std::vector<int>{5, 0, 1, 15, 7, 0}));
    EXPECT_EQ(s.g().cur_p, 5);   // the last player struck
    // This list guards the order of the draws. If the dragons on columns 1 and 15 took none,
    // player 5 would get the second value, 1, and land on 11 instead of 7.
    EXPECT_EQ(s.draws(), (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}, {2, 0}, {2, 0}}));
    EXPECT_EQ(s.played(), sounds({{"04", 4}}));
    EXPECT_EQ(cells(s.ledger(), 1), cells({{5, dragon(1, 5)}}));
    EXPECT_EQ(cells(s.ledger(), 2), cells({}));
    EXPECT_EQ(cells(s.ledger(), 3), cells({{1, dragon(3, 1)}}));
    EXPECT_EQ(cells(s.ledger(), 4), cells({{15, dragon(4, 15)}}));
    EXPECT_EQ(cells(s.ledger(), 5), cells({{7, dragon(5, 7)}}));
    EXPECT_EQ(cells(s.ledger(), 6), cells({}));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(100)(80)(150)     // player 1, from the left
                            (1)(1)                    // player 2 passed over
                            (1)(1)(80)(150)           // player 3
                            (1)(1)(80)(150)           // player 4
                            (1)(1)(80)(150)           // player 5
                            (1)(1)                    // player 6 passed over
                            (1).v);
}

TEST(Berserker, WithEveryDragonInTheStartColumnPaintsAndPlaysNothing) {
    Scene s(4, 12, 3, {0, 0, 0, 0});
    // Start cell and board cells of the four rows go into one flat list. The loop after the run
    // must read them in the same order for the comparison to hold.
    std::vector<int> before;
    for (int r = 1; r <= 4; ++r) {
        before.push_back(s.ledger().start(r));
        for (int c = 1; c <= kColumns; ++c) before.push_back(s.ledger().board(c, r));
    }

    ASSERT_NO_FATAL_FAILURE(s.finish());
    std::vector<int> after;
    for (int r = 1; r <= 4; ++r) {
        after.push_back(s.ledger().start(r));
        for (int c = 1; c <= kColumns; ++c) after.push_back(s.ledger().board(c, r));
    }
    EXPECT_EQ(after, before);
    EXPECT_TRUE(s.played().empty());
    EXPECT_TRUE(s.draws().empty());
    EXPECT_EQ(s.g().cur_p, 3);
    // A passed-over player costs the steps 12 and 17 and skips the strike between them. With
    // nobody struck, cur_p also keeps the 3 it started with.
    EXPECT_EQ(s.steps, (std::vector<int>{12, 17, 12, 17, 12, 17, 12, 17, step_end}));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(100)(1, 7).v);
}

// ---------------------------------------------------------------- android

struct Push {
    // Shared by the android, which pushes 4 forward and no further than column 15, and the iron
    // ball, which knocks 4 back and no lower than column 1.
    int column, landing;
};

class AndroidPushTest : public testing::TestWithParam<Push> {};

// Player 2 is pushed; player 1 stands on the same column and is left alone.
TEST_P(AndroidPushTest, WalksUpBehindTheDragonAndPushesItForwardFour) {
    const Push k = GetParam();
    Scene s(3, 35, 2, {k.column, k.column, 0});

    // The walk stops one column short of the dragon and sounds once for each column entered: for a
    // dragon on 6, five times, on columns 1 to 5.
    ASSERT_NO_FATAL_FAILURE(s.run_to(41));
    EXPECT_EQ(cells(s.ledger(), 2), cells({{k.column - 1, android_walk}, {k.column, dragon(2, k.column)}}));
    EXPECT_EQ(s.played(), sounds({{"01", k.column - 1}}));

    // One tick changes the android's picture and moves the dragon, so no state in between can be
    // seen.
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(cells(s.ledger(), 2), cells({{k.column - 1, android_push}, {k.landing, dragon(2, k.landing)}}));
    EXPECT_EQ(s.g().kai_pos[2], k.landing);

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(cells(s.ledger(), 2), cells({{k.landing, dragon(2, k.landing)}}));
    EXPECT_EQ(cells(s.ledger(), 1), cells({{k.column, dragon(1, k.column)}}));
    EXPECT_EQ(s.g().kai_pos[1], k.column);
    EXPECT_EQ(s.g().cur_p, 2);
    EXPECT_EQ(s.played(), sounds({{"01", k.column - 1}, {"04", 1}}));
    EXPECT_TRUE(s.draws().empty());
    // The number of 50s follows from the column the dragon stood on, not from the landing: 5 of
    // them for column 6, 14 for column 15, where the dragon does not move at all.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(1)(50, k.column - 1)(150)(150).v);
}

INSTANTIATE_TEST_SUITE_P(Android, AndroidPushTest,
                         testing::Values(Push{2, 6}, Push{6, 10}, Push{11, 15}, Push{14, 15},
                                         Push{15, 15}),
                         [](const testing::TestParamInfo<Push>& i) {
                             return "column" + std::to_string(i.param.column);
                         });

// With the dragon on column 1 there is no board column behind it, so the android stands in the
// start cell. It has nothing to walk, hence no "01" sound and one wait of 300 in place of the 50s.
TEST(Android, OnColumnOnePushesFromTheStartCellToColumnFive) {
    Scene s(3, 35, 3, {0, 7, 1});

    ASSERT_NO_FATAL_FAILURE(s.run_to(38));
    EXPECT_EQ(s.ledger().start(3), android_walk);
    EXPECT_EQ(cells(s.ledger(), 3), cells({{1, dragon(3, 1)}}));

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().start(3), android_push);
    EXPECT_EQ(cells(s.ledger(), 3), cells({{5, dragon(3, 5)}}));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    // The start cell was borrowed from a row whose dragon is on the board, so it has to be empty
    // again, not filled with a dragon.
    EXPECT_EQ(s.ledger().start(3), spr_empty);
    EXPECT_EQ(cells(s.ledger(), 3), cells({{5, dragon(3, 5)}}));
    EXPECT_EQ(s.g().kai_pos[3], 5);
    EXPECT_EQ(s.g().kai_pos[2], 7);
    EXPECT_EQ(s.played(), sounds({{"04", 1}}));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(1)(300)(150)(150).v);
}

TEST(Android, InTheStartColumnCrossesTheWholeRow) {
    Scene s(2, 35, 1, {0, 4});

    // During the walk wk_p holds the android's column. Stopping half way proves that the cells
    // behind it are erased as it goes.
    ASSERT_TRUE(s.rig.run_until([&] { return s.g().wk_p == 8; }, kMaxSceneTicks));
    EXPECT_EQ(cells(s.ledger(), 1), cells({{8, android_walk}}));

    ASSERT_NO_FATAL_FAILURE(s.run_to(step_end));
    EXPECT_EQ(cells(s.ledger(), 1), cells({}));   // gone off at column 16

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(s.g().kai_pos[1], 0);
    EXPECT_EQ(s.ledger().start(1), dragon(1, 1));   // still waiting in the start cell
    // Sixteen sounds for columns 1 to 15 and the last step off the board, and no "04", since
    // nobody is pushed.
    EXPECT_EQ(s.played(), sounds({{"01", 16}}));
    EXPECT_EQ(s.gaps(), Gaps{}(100)(1)(50, 16).v);
}

// ---------------------------------------------------------------- iron ball

class IronBallKnockTest : public testing::TestWithParam<Push> {};

TEST_P(IronBallKnockTest, RollsInFromColumnFifteenAndKnocksTheDragonBackFour) {
    const Push k = GetParam();
    Scene s(2, 43, 2, {9, k.column});
    // The row without the ball serves as the base for the three pictures below, which differ in
    // the ball's column and sprite.
    const Cells at_rest = {{k.column, dragon(2, k.column)}};

    ASSERT_NO_FATAL_FAILURE(s.run_to(48));
    EXPECT_EQ(cells(s.ledger(), 2), cells(with_beam(at_rest, 15, 15, ball_rest)));

    ASSERT_NO_FATAL_FAILURE(s.tick());   // the first roll stays on column 15
    EXPECT_EQ(cells(s.ledger(), 2), cells(with_beam(at_rest, 15, 15, ball_rolling)));

    // The ball stops on the column just above the dragon's. For a dragon on 14 that is column 15
    // again, so the roll is a single cell long. It makes no sound until the knock.
    ASSERT_NO_FATAL_FAILURE(s.run_to(49));
    EXPECT_EQ(cells(s.ledger(), 2), cells(with_beam(at_rest, k.column + 1, k.column + 1, ball_rolling)));
    EXPECT_TRUE(s.played().empty());

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(cells(s.ledger(), 2),
              cells({{k.column + 1, ball_rolling}, {k.landing, dragon(2, k.landing)}}));
    EXPECT_EQ(s.g().kai_pos[2], k.landing);

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(cells(s.ledger(), 2), cells({{k.landing, dragon(2, k.landing)}}));
    EXPECT_EQ(s.g().kai_pos[1], 9);
    EXPECT_EQ(s.g().cur_p, 2);
    EXPECT_EQ(s.played(), sounds({{"04", 1}}));
    EXPECT_TRUE(s.draws().empty());
    // The ball shows on the columns from 15 down to the one above the dragon, with a gap of 5 for
    // each: seven for a dragon on 8, fourteen for one on 1.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(1)(200)(5, kColumns - k.column)(150)(150).v);
}

INSTANTIATE_TEST_SUITE_P(IronBall, IronBallKnockTest,
                         testing::Values(Push{14, 10}, Push{8, 4}, Push{5, 1}, Push{2, 1},
                                         Push{1, 1}),
                         [](const testing::TestParamInfo<Push>& i) {
                             return "column" + std::to_string(i.param.column);
                         });

// No board column is left above 15, so the ball takes the player's person cell, much as the
// android takes the start cell. Player 2 shares the column to show that the other dragon stays
// put.
TEST(IronBall, OnColumnFifteenStrikesFromThePersonCellToColumnEleven) {
    Scene s(2, 43, 1, {15, 15});

    ASSERT_NO_FATAL_FAILURE(s.run_to(45));
    EXPECT_EQ(s.ledger().person(1), ball_rest);

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(1), ball_rolling);
    EXPECT_EQ(cells(s.ledger(), 1), cells({{11, dragon(1, 11)}}));
    EXPECT_EQ(s.g().kai_pos[1], 11);

    ASSERT_NO_FATAL_FAILURE(s.run_to(step_end));
    EXPECT_EQ(s.ledger().person(1), 1 + 35);   // the person comes back before the end step

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(cells(s.ledger(), 1), cells({{11, dragon(1, 11)}}));
    EXPECT_EQ(s.g().kai_pos[2], 15);
    EXPECT_EQ(s.played(), sounds({{"04", 1}}));
    // There is no roll here, so a single 300 replaces the 200 and the run of 5s.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(1)(300)(150)(150).v);
}

TEST(IronBall, InTheStartColumnRollsAcrossTheRowWithoutSound) {
    Scene s(2, 43, 2, {6, 0});

    // As with the android, wk_p is the ball's column, now counting down, and one cell is painted
    // at a time.
    ASSERT_TRUE(s.rig.run_until([&] { return s.g().wk_p == 3; }, kMaxSceneTicks));
    EXPECT_EQ(cells(s.ledger(), 2), cells({{3, ball_rolling}}));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(cells(s.ledger(), 2), cells({}));   // gone off at column 0
    EXPECT_EQ(s.g().kai_pos[2], 0);
    EXPECT_EQ(s.ledger().start(2), dragon(2, 1));
    EXPECT_TRUE(s.played().empty());
    // Sixteen gaps of 5 take the ball from 15 to 0. The 200 at rest and the two 150s of a knock
    // are absent.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(1)(5, 16).v);
}

// ---------------------------------------------------------------- wizard

// Steps 60 and 61: the wizard appears alone among the persons, then casts.
void open_wizard(Scene& s) {
    // The ASSERT macros return from the function they stand in, which must therefore be void. They
    // do not end the calling test, so callers wrap this in ASSERT_NO_FATAL_FAILURE.
    const int p = s.g().cur_p;
    ASSERT_NO_FATAL_FAILURE(s.run_to(61));
    for (int q = 1; q <= s.g().players(); ++q)
        EXPECT_EQ(s.ledger().person(q), q == p ? wizard : spr_empty) << q;
    EXPECT_TRUE(s.played().empty());

    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(s.ledger().person(p), wizard_cast);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
}

struct Beam {
    // The draw is out of five: 1 to 4 drag the dragon back, 0 belongs to the carry test below. A
    // dragon on column 15 is dragged without a draw.
    int column, draw;   // draw -1: none is made
};

class WizardDragTest : public testing::TestWithParam<Beam> {};

TEST_P(WizardDragTest, BeamDragsTheDragonBackToColumnOne) {
    const Beam k = GetParam();
    std::vector<int> draws;
    // Queued just when the script is expected to use it; the list of draws checked at the end
    // tells the two cases apart.
    if (k.draw >= 0) draws.push_back(k.draw);
    Scene s(3, 60, 2, {12, k.column, 0}, draws);
    ASSERT_NO_FATAL_FAILURE(open_wizard(s));

    ASSERT_NO_FATAL_FAILURE(s.run_to(63));
    EXPECT_EQ(cells(s.ledger(), 2),
              k.column == kColumns ? cells({{15, beam}})   // painted over the dragon
                                   : cells(with_beam({{k.column, dragon(2, k.column)}}, k.column + 1, 15)));

    // The beam fills the cells the dragon leaves, so it now reaches from 2 to 15 whatever the
    // first column was.
    ASSERT_NO_FATAL_FAILURE(s.run_to(65));
    EXPECT_EQ(cells(s.ledger(), 2), cells(with_beam({{1, dragon(2, 1)}}, 2, 15)));
    EXPECT_EQ(s.g().kai_pos[2], 1);

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(cells(s.ledger(), 2), cells({{1, dragon(2, 1)}}));
    EXPECT_EQ(s.g().kai_pos[1], 12);
    EXPECT_EQ(s.g().cur_p, 2);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    if (k.draw >= 0)
        EXPECT_EQ(s.draws(), (std::vector<std::pair<int, int>>{{5, k.draw}}));
    else
        EXPECT_TRUE(s.draws().empty());
    // The beam grows to the dragon and drags it back at one cell a tick; a
    // dragon on column 15 takes one tick more for its one beam cell less.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(300)(100)(3, k.column == kColumns ? 17 : 16).v);
}

INSTANTIATE_TEST_SUITE_P(Wizard, WizardDragTest,
                         testing::Values(Beam{15, -1}, Beam{14, 4}, Beam{8, 2}, Beam{2, 1},
                                         Beam{1, 3}),
                         [](const testing::TestParamInfo<Beam>& i) {
                             return "column" + std::to_string(i.param.column);
                         });

class WizardCarryTest : public testing::TestWithParam<int> {};

TEST_P(WizardCarryTest, OneTimeInFiveTheBeamCarriesTheDragonToColumnFifteen) {
    const int c = GetParam();
    // The 0 is the one value in five that selects the carry. Player 2 on column 6 is there to be
    // left alone.
    Scene s(3, 60, 3, {0, 6, c}, {0});
    ASSERT_NO_FATAL_FAILURE(open_wizard(s));

    ASSERT_NO_FATAL_FAILURE(s.run_to(64));
    EXPECT_EQ(cells(s.ledger(), 3), cells(with_beam({{c, dragon(3, c)}}, c + 1, 15)));

    // The beam now shrinks from its near end, one column ahead of the dragon. From 13 the dragon
    // shows on 14 and the end piece on 15, and the range 16 to 15 adds no beam.
    ASSERT_NO_FATAL_FAILURE(s.tick());
    EXPECT_EQ(cells(s.ledger(), 3),
              cells(with_beam({{c + 1, dragon(3, c + 1)}, {c + 2, beam_end}}, c + 3, 15)));

    ASSERT_NO_FATAL_FAILURE(s.run_to(step_end));
    EXPECT_EQ(cells(s.ledger(), 3), cells({{15, dragon(3, 15)}}));   // no beam left
    EXPECT_EQ(s.g().kai_pos[3], 15);

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(cells(s.ledger(), 3), cells({{15, dragon(3, 15)}}));
    EXPECT_EQ(s.g().kai_pos[2], 6);
    // Unlike the drag back, the carry sounds "01" once per column gained: 8 times from column 7.
    EXPECT_EQ(s.played(), sounds({{"02", 1}, {"01", kColumns - c}}));
    EXPECT_EQ(s.draws(), (std::vector<std::pair<int, int>>{{5, 0}}));
    // From column 7 the beam needs 8 gaps of 3 to grow over columns 8 to 15, and the carry 9 gaps
    // of 20, one more than the columns gained.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(300)(100)(3, kColumns - c)(20, kColumns + 1 - c).v);
}

INSTANTIATE_TEST_SUITE_P(Wizard, WizardCarryTest, testing::Values(1, 7, 13, 14),
                         [](const testing::TestParamInfo<int>& i) {
                             return "column" + std::to_string(i.param);
                         });

// With no dragon on the board to stop it, the beam runs down to column 1, and no draw is made
// because there is nothing to drag or carry.
TEST(Wizard, InTheStartColumnTheBeamCoversTheRowAndIsErased) {
    Scene s(2, 60, 1, {0, 3});
    ASSERT_NO_FATAL_FAILURE(open_wizard(s));

    ASSERT_NO_FATAL_FAILURE(s.run_to(65));
    EXPECT_EQ(cells(s.ledger(), 1), cells(with_beam({}, 1, 15)));

    ASSERT_NO_FATAL_FAILURE(s.finish());
    EXPECT_EQ(cells(s.ledger(), 1), cells({}));
    EXPECT_EQ(s.ledger().start(1), dragon(1, 1));
    EXPECT_EQ(s.g().kai_pos[1], 0);
    EXPECT_EQ(s.played(), sounds({{"02", 1}}));
    EXPECT_TRUE(s.draws().empty());
    // Sixteen ticks of 3, the same count as for a dragon dragged from any of columns 1 to 14.
    EXPECT_EQ(s.gaps(), Gaps{}(100)(300)(100)(3, 16).v);
}

} // namespace
