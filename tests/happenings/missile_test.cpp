// Missile happenings from the hand-over to the end step.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/fakes.h"

using namespace dmtest;

namespace {

// Runs the happening timer until the end step has handed over.
void run_to_end(Rig& r, int max = 2000) {
    // The bound keeps a script that never ends from hanging the test; the assertion after the loop
    // then reports it. On success hap_step is left at step_end.
    for (int i = 0; i < max && r.timers.enabled(hap_move); ++i) r.timers.step();
    ASSERT_FALSE(r.timers.enabled(hap_move));
    EXPECT_TRUE(r.timers.enabled(haphap));
    EXPECT_EQ(r.game.hap_step, step_end);
}

std::vector<long long> gaps(const Rig& r) {
    std::vector<long long> g;
    const auto& log = r.timers.log();
    // Differences between neighbouring entries, so n logged ticks give n - 1 gaps, and a log of
    // none or one gives an empty list.
    for (std::size_t i = 1; i < log.size(); ++i) g.push_back(log[i].at - log[i - 1].at);
    return g;
}

int count(const std::vector<std::string>& v, const char* s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

} // namespace

TEST(Missiles, SingleShotFlightsAndTheirEnds) {
    // start step, column, hit(0)/pass(1) draw, end column, blast column
    struct Case { int start; int col; int draw; int end; int blast; int k_sound; };
    // A hit throws the dragon back and leaves the blast one column above where it stood; a pass
    // moves it forward and puts the blast one column below. The step is 2 for start 0 and 3 for
    // start 6: the skull on 2 would reach -1 and is held at 1.
    const Case cases[] = {
        {0, 14, 0, 12, 15, 0},   // hit right away: the missile explodes on 15
        {0, 8, 0, 6, 9, 0},
        {0, 8, 1, 10, 7, 0},
        {0, 2, 1, 4, 1, 0},      // a pass on 2 explodes at column 1
        {0, 1, 1, 1, 2, 0},      // column 1 forces the hit, the draw is still made
        {0, 15, 0, 15, 14, 0},   // column 15 forces the pass
        {6, 2, 0, 1, 3, 1},      // the flaming skull knocks back 3, at least to 1
        {6, 2, 1, 5, 1, 1},
        {6, 10, 0, 7, 11, 1},
    };
    for (const Case& c : cases) {
        Rig r(3, 3, 1, 0);
        r.start_happening(c.start, 2, {4, c.col, 0});
        r.rnd.push({c.draw});
        bool blast_seen = false;
        bool missile_seen_at_15 = false;
        const int missile = c.start == 0 ? 101 : 158;
        // Stepping tick by tick is needed because the missile and the blast are gone again by the
        // end step; the two flags remember that they were shown.
        while (r.timers.enabled(hap_move)) {
            r.timers.step();
            if (r.ledger.board(15, 2) == missile) missile_seen_at_15 = true;
            if (r.ledger.board(c.blast, 2) == 97) {
                blast_seen = true;
                // The dragon must already stand on its end column while the blast shows. Its
                // figure is the player's number less 1, plus 12 on multiples of 4 and 24 on other
                // even columns: player 2 gives 13 on 4, 25 on 6 and 1 on 7. Multiples of 4 are
                // tested first, being even too.
                EXPECT_EQ(r.ledger.board(c.end, 2), 2 - 1 + (c.end % 4 == 0 ? 12 : c.end % 2 == 0 ? 24 : 0));
            }
        }
        EXPECT_EQ(r.game.kai_pos[2], c.end) << c.start << "/" << c.col;
        EXPECT_TRUE(blast_seen) << c.col;
        EXPECT_EQ(missile_seen_at_15, c.col != 15) << c.col;   // a pass does not paint over the dragon
        ASSERT_EQ(r.rnd.draws.size(), 1u);
        EXPECT_EQ(r.rnd.draws[0].n, 2);
        EXPECT_EQ(r.ledger.board(c.blast, 2), c.blast == c.end ? r.ledger.board(c.end, 2) : spr_empty);
        EXPECT_EQ(r.sound.played, (std::vector<std::string>{c.k_sound ? "02" : "07", "04"}));
        // Every person back, the other rows untouched.
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(r.ledger.person(p), p + 35);
        // Player 1 on column 4 shows 0 + 12 = 12, and its person is 1 + 35 = 36.
        EXPECT_EQ(r.ledger.row_text(1), ". | . . . 12 . . . . . . . . . . . | 36");
        EXPECT_EQ(r.game.kai_pos[1], 4);
    }
}

TEST(Missiles, BabylonTimingAndFigures) {
    Rig r(2, 3, 1, 0);
    // The dragon on 10 takes the hit of draw 0 and ends on 8. The missile is therefore in flight
    // from 15 down to 11, which fixes the five gaps of 100 below.
    r.start_happening(0, 1, {10, 5});
    r.rnd.push({0});
    r.timers.step();   // warrior
    EXPECT_EQ(r.ledger.person(1), 99);
    EXPECT_EQ(r.ledger.person(2), spr_empty);
    r.timers.step();   // throw
    EXPECT_EQ(r.ledger.person(1), 100);
    run_to_end(r);
    // 300 to the throw, 5 flight cells of 100 (15 down to 11), 50 to the blast,
    // 150 per blast tick, 150 to the end step.
    EXPECT_EQ(gaps(r), (std::vector<long long>{300, 100, 100, 100, 100, 100, 50, 150, 150, 150, 150}));
    EXPECT_EQ(r.game.kai_pos[1], 8);
}

TEST(Missiles, FlyByAlongARowWhoseDragonWaitsInTheStartColumn) {
    for (int start : {0, 6}) {
        Rig r(2, 3, 1, 0);
        r.start_happening(start, 2, {3, 0});
        r.rnd.push({1});
        std::vector<int> cols;
        while (r.timers.enabled(hap_move)) {
            r.timers.step();
            for (int c = 1; c <= 15; ++c)
                if (r.ledger.board(c, 2) != spr_empty && r.ledger.board(c, 2) != 1000) cols.push_back(c);
        }
        // Neither outcome of the shot may bring a waiting dragon onto the board, and without a
        // target there is no blast sound.
        EXPECT_EQ(r.game.kai_pos[2], 0);
        EXPECT_EQ(r.ledger.row_text(2), "1 | . . . . . . . . . . . . . . . | 37");
        EXPECT_EQ(count(r.sound.played, "04"), 0);
        // The missile showed on each column from 15 down to 1.
        EXPECT_EQ(cols.front(), 15);
        EXPECT_EQ(cols.back(), 1);
        // The flight counts wk_p down past column 1, and the timer still has the flight's interval
        // of 100 at the end.
        EXPECT_EQ(r.game.wk_p, 0);
        EXPECT_EQ(r.timers.interval(hap_move), 100);
    }
}

TEST(Missiles, MemnonAllFiresOncePerRowInPlayerOrder) {
    Rig r(12, 5, 1, 0);
    std::initializer_list<int> cols = {0, 1, 15, 7, 0, 3, 9, 12, 2, 14, 0, 5};
    // Player 7 is the current one at the hand-over, yet the firing has to begin with player 1 and
    // go through all twelve.
    r.start_happening(18, 7, cols);
    r.rnd.rule = [](int) { return 0; };   // every free flight hits
    std::vector<int> order;
    int last = 0;
    while (r.timers.enabled(hap_move)) {
        r.timers.step();
        // Step 19 can be seen on more than one tick, so a player is noted when cur_p changes.
        // Starting from 0 works because players count from 1.
        if (r.game.hap_step == 19 && r.game.cur_p != last) {
            last = r.game.cur_p;
            order.push_back(last);
            // The statue stands only in the cell of the player under fire.
            for (int p = 1; p <= 12; ++p) EXPECT_EQ(r.ledger.person(p), spr_empty) << p;
        }
        if (r.game.hap_step == 20) {
            EXPECT_EQ(r.ledger.person(r.game.cur_p), 152);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Index 0 is padding. With every draw a hit, dragons go back 2 but not below 1, so 7 becomes 5
    // and 2 becomes 1; the one on 15 is forced to pass and stays.
    const int expect[13] = {0, 0, 1, 15, 5, 0, 1, 7, 10, 1, 12, 0, 3};
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(r.game.kai_pos[p], expect[p]) << p;
    EXPECT_EQ(r.game.cur_p, 12);
    // The shot counter ends one past the last player, as it ends on 4 after the three shots of the
    // next test.
    EXPECT_EQ(r.game.wk_s, 13);
    EXPECT_EQ(count(r.sound.played, "07"), 12);
    // Twelve shots but nine blasts: players 1, 5 and 11 wait in the start column. The draw is made
    // for them all the same, hence twelve draws.
    EXPECT_EQ(count(r.sound.played, "04"), 9);
    EXPECT_EQ(r.rnd.draws.size(), 12u);
    EXPECT_EQ(r.timers.interval(hap_move), 1);
}

TEST(Missiles, MemnonTripleReadsTheColumnTheLastShotLeft) {
    Rig r(3, 3, 1, 0);
    r.start_happening(25, 3, {5, 5, 12});
    // The order of the draws matters: if each shot started from the first column, 12, the last one
    // would hit and leave the dragon on 10 instead of 15.
    r.rnd.push({1, 1, 0});   // pass to 14, pass to 15 (forced next), forced pass on 15
    run_to_end(r);
    EXPECT_EQ(r.game.kai_pos[3], 15);
    EXPECT_EQ(r.rnd.draws.size(), 3u);
    EXPECT_EQ(count(r.sound.played, "07"), 3);
    EXPECT_EQ(count(r.sound.played, "04"), 3);
    EXPECT_EQ(r.game.wk_s, 4);
    EXPECT_EQ(r.timers.interval(hap_move), 1);

    // In the start column the three shots are still fired and heard, but none of them explodes.
    Rig idle(2, 3, 1, 0);
    idle.start_happening(25, 1, {0, 3});
    run_to_end(idle);
    EXPECT_EQ(idle.game.kai_pos[1], 0);
    EXPECT_EQ(count(idle.sound.played, "07"), 3);
    EXPECT_EQ(count(idle.sound.played, "04"), 0);
}

TEST(HappeningMachine, StepsWithoutAStepDoNothing) {
    for (int s : {78, 137, 500, -3, 999}) {
        Rig r(2, 3, 1, 0);
        r.start_happening(s, 1, {3, 4});
        // Counted after the hand-over, so that anything painted by the start itself does not spoil
        // the comparison. The timer must stay on and the step number unchanged.
        const int copies = r.ledger.copies;
        for (int i = 0; i < 5; ++i) r.timers.step();
        EXPECT_EQ(r.game.hap_step, s);
        EXPECT_EQ(r.ledger.copies, copies);
        EXPECT_TRUE(r.timers.enabled(hap_move));
    }
}

TEST(HappeningMachine, EndStepByFinishFlag) {
    struct Case { int wk_o; bool persons; TimerId next; };
    // A plain happening hands over to haphap, both finishes straight to kai_move. The persons come
    // back, 1 + 35 = 36 for player 1, except after fin_burnt, which leaves the cell empty.
    for (Case c : {Case{0, true, haphap}, Case{fin_past, true, kai_move}, Case{fin_burnt, false, kai_move}}) {
        Rig r(2, 3, 1, 0);
        r.start_happening(step_end, 1, {3, 4});
        r.game.hito(0);
        r.game.wk_o = c.wk_o;
        r.timers.step();
        EXPECT_FALSE(r.timers.enabled(hap_move));
        EXPECT_TRUE(r.timers.enabled(c.next));
        EXPECT_EQ(r.ledger.person(1), c.persons ? 36 : spr_empty);
    }
}

TEST(HappeningMachine, HandOverStartsAStaleStepFromItsHappeningsStart) {
    // A missile flight abandoned by a new layout, then a level 0 hand-over.
    struct Case { int stale; int start; };
    // A step inside a happening goes back to that happening's first step, 3 and 4 to 0 and 23 to
    // 18. First steps stay as they are, and so do step_end and 78, which has no script.
    for (Case c : {Case{4, 0}, Case{3, 0}, Case{23, 18}, Case{0, 0}, Case{step_end, step_end}, Case{78, 78}}) {
        Rig r(2, 0, 1, 0);
        r.game.hap_step = c.stale;
        r.game.draw_st = st_running;
        // The running state, this gauge value and an enabled kai_move make the single tick below
        // perform the hand-over.
        r.game.gauge = 100;
        r.game.wk_p = 0;
        r.timers.set_enabled(kai_move, true);
        r.timers.step();
        EXPECT_TRUE(r.timers.enabled(hap_move));
        EXPECT_EQ(r.game.hap_step, c.start) << c.stale;
    }
    // The same stale step again, this time played on to its end: the restarted flight must finish
    // within 500 ticks with both dragons in the start column.
    Rig r(2, 0, 1, 0);
    r.game.hap_step = 4;
    r.game.kai_pos = {0, 0, 0};
    r.game.draw_st = st_running;
    r.game.gauge = 100;
    r.timers.set_enabled(kai_move, true);
    r.timers.step();
    r.run_until([&] { return !r.timers.enabled(hap_move); }, 500);
    EXPECT_FALSE(r.timers.enabled(hap_move));
    EXPECT_TRUE(r.timers.enabled(haphap));
}
