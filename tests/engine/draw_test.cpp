// The draw engine through the manual clock: whole draws, the protected player,
// the countdowns, the result stages and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/fakes.h"

using namespace dmtest;

namespace {

KakoRec saved(const Rig& r) { return DataFiles(r.folder).read_kako(); }

// Runs ticks, checking after each that at most one board timer is enabled.
bool run_checked(Rig& r, const std::function<bool()>& done, int max = 200000) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        if (!r.timers.step()) return done();
        if (r.timers.enabled_count() > 1) {
            ADD_FAILURE() << "two board timers enabled at tick " << i;
            return false;
        }
    }
    return false;
}

bool finished(Rig& r) { return r.game.draw_st == st_finished && !r.timers.enabled(kai_move); }

} // namespace

TEST(DrawEngine, WholeLoserDrawFromClickToSave) {
    Rig r(3, 0, 1, 0);
    r.game.board_click();
    EXPECT_EQ(r.game.draw_st, st_running);
    EXPECT_TRUE(r.timers.enabled(haphap));
    ASSERT_TRUE(run_checked(r, [&] { return finished(r); }));

    const int p = r.game.cur_p;
    EXPECT_GT(r.game.kai_pos[p], 15);
    // The person crossed out, the letter tile in column 8, skulls over the rest of the row.
    EXPECT_EQ(r.ledger.person(p), p + 47);
    EXPECT_EQ(r.ledger.board(8, p), p + 59);
    for (int c = 1; c <= 15; ++c) {
        if (c != 8) {
            EXPECT_EQ(r.ledger.board(c, p), p + 71) << c;
        }
    }
    // Counted and written.
    KakoRec k = saved(r);
    EXPECT_EQ(k.hit_count(p, 3), 1);
    EXPECT_EQ(k.recent[0], p);
    EXPECT_EQ(r.sound.played.back(), "05");   // the arrival
    // A click clears the board for the next draw.
    r.game.board_click();
    EXPECT_EQ(r.game.draw_st, st_idle);
    EXPECT_EQ(r.ledger.row_text(p), std::to_string(p - 1) + " | . . . . . . . . . . . . . . . | " +
                                        std::to_string(p + 35));
}

TEST(DrawEngine, WholeLuckyDrawSpreadsHeartsOverTheDragonFurthestBack) {
    Rig r(4, 0, 0, 1);
    ASSERT_TRUE(run_checked(r, [&] { r.game.draw_st == st_idle ? r.game.board_click() : void(); return finished(r); }));
    const int first = r.game.cur_p;
    const int drawn = r.game.gauge_sign;
    int back = 99;
    for (int p = 1; p <= 4; ++p) back = std::min(back, r.game.kai_pos[p]);
    EXPECT_EQ(r.game.kai_pos[drawn], back);
    EXPECT_NE(drawn, first);
    EXPECT_EQ(r.ledger.person(first), first + 47);
    EXPECT_EQ(r.ledger.board(8, drawn), drawn + 59);
    for (int c = 1; c <= 15; ++c) {
        if (c != 8) {
            EXPECT_EQ(r.ledger.board(c, drawn), drawn + 83) << c;
        }
    }
    EXPECT_EQ(saved(r).hit_count(first, 4), 1);
}

TEST(DrawEngine, ArrivalStagesTimeline) {
    // A dragon on column 15 steps past the end: the gauge still moves first,
    // then arrival, reveal and seven sweep ticks at the stage intervals.
    Rig r(2, 1, 1, 0);
    r.game.safe_p = 2;
    r.game.kai_pos[1] = 15;
    r.game.draw_st = st_running;
    r.game.gauge = 50;
    r.rnd.push({0, 0, 5, 7});   // mover 1; gauge up by 5; no burst
    r.timers.set_enabled(kai_move, true);
    r.timers.step();
    EXPECT_EQ(r.game.kai_pos[1], 16);
    EXPECT_EQ(r.game.draw_st, st_arrival);
    EXPECT_TRUE(r.timers.enabled(tim_ber));
    EXPECT_EQ(r.game.gauge, 55);
    EXPECT_EQ(r.ledger.board(15, 1), spr_empty);
    ASSERT_TRUE(r.run_until([&] { return r.timers.enabled(kai_move); }));
    r.timers.clear_log();
    ASSERT_TRUE(r.run_until([&] { return finished(r); }));
    const auto& log = r.timers.log();
    ASSERT_EQ(log.size(), 10u);   // arrival, reveal, 7 sweeps, save
    EXPECT_EQ(log[1].at - log[0].at, 500);   // k_wait(50) at speed 1
    for (std::size_t i = 2; i < log.size(); ++i) EXPECT_EQ(log[i].at - log[i - 1].at, 10);
    EXPECT_EQ(r.ledger.person(1), 48);
}

TEST(DrawEngine, ProtectedPlayerOffColumn15GivesUpOneChosenTurnIn20MinusPlayers) {
    Rig r(2, 0, 1, 0);
    r.game.safe_p = 1;
    r.game.kai_pos[1] = 7;
    r.game.draw_st = st_running;
    // Player 1 chosen and refused (0 of 18), chosen and taken (5 of 18).
    r.rnd.push({0, 0, 0, 5, 3, 9});
    r.game.kai_tick();
    EXPECT_EQ(r.game.kai_pos[1], 8);
    ASSERT_GE(r.rnd.draws.size(), 4u);
    EXPECT_EQ(r.rnd.draws[0].n, 2);
    EXPECT_TRUE(r.rnd.draws[0].after_reseed);
    EXPECT_EQ(r.rnd.draws[1].n, 18);
    EXPECT_FALSE(r.rnd.draws[1].after_reseed);
    EXPECT_TRUE(r.rnd.draws[2].after_reseed);
    EXPECT_EQ(r.rnd.draws[3].n, 18);
}

TEST(DrawEngine, ProtectedPlayerNeverStepsOffColumn15) {
    Rig r(2, 0, 0, 0);
    r.game.safe_p = 1;
    r.game.kai_pos[1] = 15;
    r.game.kai_pos[2] = 3;
    r.game.draw_st = st_running;
    r.rnd.rule = [](int n) { return n == 2 ? 0 : 1; };   // always draws player 1 first
    int ticks = 0;
    r.rnd.queue.clear();
    // Player 1 is refused every time until player 2 is drawn.
    r.rnd.push({0, 0, 0, 1});
    r.game.kai_tick();
    ++ticks;
    EXPECT_EQ(r.game.kai_pos[1], 15);
    EXPECT_EQ(r.game.kai_pos[2], 4);
    EXPECT_EQ(r.game.cur_p, 2);
}

TEST(DrawEngine, NoDrawablePlayerPassesTheTickAndTheCountdownsRun) {
    // Every other dragon frozen and the protected one on column 15.
    Rig r(3, 2, 1, 0);
    r.game.safe_p = 2;
    r.game.kai_pos = {0, 4, 15, 9};
    r.game.kai_skip = {0, 3, 0, 2};
    r.game.gauge = 30;
    r.game.draw_st = st_running;
    r.timers.set_enabled(kai_move, true);
    r.timers.step();   // nobody can move
    EXPECT_EQ(r.game.kai_pos[1], 4);
    EXPECT_EQ(r.game.kai_pos[3], 9);
    EXPECT_EQ(r.game.gauge, 30);
    EXPECT_TRUE(r.sound.played.empty());
    EXPECT_TRUE(r.timers.enabled(kai_move));
    EXPECT_EQ(r.timers.interval(kai_move), 100);
    EXPECT_EQ(r.game.kai_skip[1], 2);
    r.timers.step();   // player 3 thaws: repainted and drawable this tick
    EXPECT_EQ(r.game.kai_skip[3], 0);
    EXPECT_EQ(r.game.kai_pos[3] + r.game.kai_pos[1], 14);
    EXPECT_TRUE(r.timers.enabled(tim_ber));
}

TEST(DrawEngine, CountdownsStopAtZeroAndRepaintOnTheStepToZero) {
    Rig r(2, 0, 1, 0);
    r.game.draw_st = st_running;
    r.game.kai_pos = {0, 3, 5};
    r.game.dark_cnt = 1;
    r.game.kai_skip = {0, 0, 1};
    r.game.put_g(3, 1, spr_shadow);
    r.game.put_g(5, 2, 147);
    r.rnd.push({0, 1, 0, 3});   // player 1 (protected, not refused) moves 3 -> 4, no burst
    r.game.kai_tick();
    EXPECT_EQ(r.game.dark_cnt, 0);
    EXPECT_EQ(r.game.kai_skip[2], 0);
    EXPECT_EQ(r.ledger.board(5, 2), 2 - 1);        // thawed dragon in walk frame 1
    EXPECT_EQ(r.ledger.board(4, 1), 1 + 11);       // the mover, walk frame 2
    for (int i = 0; i < 40000; ++i) {
        r.game.draw_st = st_running;
        r.game.kai_pos = {0, 3, 5};
        r.game.kai_tick();
    }
    EXPECT_EQ(r.game.dark_cnt, 0);
    EXPECT_EQ(r.game.kai_skip[1], 0);
    EXPECT_EQ(r.game.kai_skip[2], 0);
}

TEST(DrawEngine, ABurntPersonFromAnEarlierDrawIsClearedWhenADrawStarts) {
    Rig r(2, 0, 0, 0);
    r.game.wk_o = fin_burnt;
    r.game.board_click();
    EXPECT_EQ(r.game.wk_o, 0);
    ASSERT_TRUE(run_checked(r, [&] { return finished(r); }));
    const int p = r.game.cur_p;
    EXPECT_EQ(r.ledger.person(p), p + 47);
    EXPECT_NE(std::find(r.sound.played.begin(), r.sound.played.end(), "05"), r.sound.played.end());
}

TEST(DrawEngine, RaceGamePayoutAtTheSeventhSkullTickSaturates) {
    struct Case { int money, payout, expect; };
    for (Case c : {Case{40, 25, 65}, Case{32000, 5000, 32767}, Case{10, 0, 10}}) {
        Rig r(12, 0, 0, 2);
        r.game.kako.money = static_cast<i16>(c.money);
        r.game.cur_p = 4;
        r.game.payout[4] = c.payout;
        r.game.kai_pos[4] = 16;
        r.game.draw_st = st_arrival;
        r.timers.set_enabled(kai_move, true);
        ASSERT_TRUE(r.run_until([&] { return r.game.draw_st == st_finished; }));
        EXPECT_EQ(r.game.kako.money, c.expect);
        EXPECT_FALSE(std::filesystem::exists(r.folder + "/KAKO.DAT"));   // saved at the next tick
        r.timers.step();
        EXPECT_EQ(saved(r).money, c.expect);
    }
}

TEST(DrawEngine, LuckyDrawTieRule) {
    // Players 1, 2 and 3 share a column while 4 arrives: over all 27 sequences
    // of the three tie draws, 1 is drawn 12 times, 2 six and 3 nine.
    int drawn[5] = {};
    for (int seq = 0; seq < 27; ++seq) {
        Rig r(4, 0, 1, 1);
        r.game.kai_pos = {0, 6, 6, 6, 16};
        r.game.cur_p = 4;
        r.game.draw_st = st_reveal;
        r.rnd.push({seq % 3, seq / 3 % 3, seq / 9});
        r.game.kai_tick();
        ++drawn[r.game.gauge_sign];
        EXPECT_EQ(r.game.draw_st, st_hearts);
    }
    EXPECT_EQ(drawn[1], 12);
    EXPECT_EQ(drawn[2], 6);
    EXPECT_EQ(drawn[3], 9);
    EXPECT_EQ(drawn[4], 0);
}

TEST(DrawEngine, BoardClickDoesNothingDuringTheResultAndMenusAreGates) {
    Rig r(2, 0, 1, 0);
    for (int st : {2, 3, 4, 5}) {
        r.game.draw_st = st;
        r.game.board_click();
        r.game.m_sta();
        r.game.m_mor();
        EXPECT_EQ(r.game.draw_st, st);
        EXPECT_EQ(r.shell.pauses, 0);
    }
    r.game.draw_st = st_finished;
    r.game.m_sta();
    EXPECT_EQ(r.game.draw_st, st_finished);
    r.game.m_mor();
    EXPECT_EQ(r.game.draw_st, st_idle);
    EXPECT_FALSE(r.timers.enabled(haphap));
    r.game.m_mor();
    EXPECT_EQ(r.game.draw_st, st_idle);
    r.game.m_sta();
    EXPECT_EQ(r.game.draw_st, st_running);
}

TEST(DrawEngine, AgainBeforeTheLastTickSavedKeepsTheCountForTheNextFinishedDraw) {
    Rig r(2, 0, 1, 0);
    r.game.board_click();
    // The sweep has ended, the tick that writes KAKO.DAT has not come yet.
    ASSERT_TRUE(r.run_until([&] { return r.game.draw_st == st_finished; }));
    ASSERT_TRUE(r.timers.enabled(kai_move));
    const int first = r.game.cur_p;
    r.game.m_mor();
    EXPECT_EQ(r.game.draw_st, st_idle);
    EXPECT_FALSE(r.timers.enabled(kai_move));
    EXPECT_FALSE(r.timers.step());   // nothing left to tick
    EXPECT_EQ(saved(r).hit_count(first, 2), 0);
    EXPECT_EQ(r.game.kako.hit_count(first, 2), 1);

    ASSERT_TRUE(r.run_draw());
    const KakoRec k = saved(r);
    EXPECT_EQ(k.hit_count(1, 2) + k.hit_count(2, 2), 2);
    EXPECT_EQ(k.recent[0], r.game.cur_p);
    EXPECT_EQ(k.recent[1], first);
}

TEST(DrawEngine, PauseAndResumeEachTimerWhereItStopped) {
    for (TimerId t : {haphap, tim_ber, hap_move, kai_move}) {
        Rig r(3, 3, 1, 0);
        r.game.draw_st = st_running;
        r.timers.set_interval(t, 37);
        r.timers.set_enabled(t, true);
        const int before = r.game.hap_step;
        r.shell.on_pause = [&] {
            EXPECT_EQ(r.timers.enabled_count(), 0);
            EXPECT_EQ(r.game.draw_st, 100 * (static_cast<int>(t) + 1));
        };
        r.game.board_click();
        EXPECT_EQ(r.shell.pauses, 1);
        EXPECT_EQ(r.game.draw_st, st_running);
        EXPECT_TRUE(r.timers.enabled(t));
        EXPECT_EQ(r.timers.enabled_count(), 1);
        EXPECT_EQ(r.timers.interval(t), 37);
        EXPECT_EQ(r.game.hap_step, before);
    }
}

TEST(DrawEngine, LevelZeroDrawLeavesTheGaugeEmptyAndRunsToTheEnd) {
    Rig r(2, 0, 0, 0);
    r.game.board_click();
    ASSERT_TRUE(r.run_until([&] { return r.timers.enabled(tim_ber); }));
    ASSERT_TRUE(r.run_until([&] { return r.timers.enabled(kai_move); }));
    ASSERT_FALSE(r.shell.fill.empty());
    EXPECT_EQ(r.shell.fill.back(), 0);   // from the reset width 1 to 0
    ASSERT_TRUE(run_checked(r, [&] { return finished(r); }));
}

TEST(DrawEngine, LevelAndSpeedBeyondTheOptionsPlayAsTheNearestOption) {
    // A USER.DAT may hold any 16-bit value; the draw plays like the nearest
    // option, tick for tick, and finishes in a time a party can wait for.
    struct Case { int level, speed, as_level, as_speed; };
    for (Case c : {Case{32767, 32767, 5, 5}, Case{6, 9, 5, 5}, Case{-7, -3, 0, 0}, Case{-32768, 0, 0, 0}}) {
        Rig odd(5, c.level, c.speed), plain(5, c.as_level, c.as_speed);
        ASSERT_TRUE(odd.run_draw(100000)) << c.level << "/" << c.speed;
        ASSERT_TRUE(plain.run_draw(100000));
        EXPECT_LT(odd.timers.log().size(), 100000u);
        EXPECT_LT(odd.timers.now(), 30LL * 60 * 1000);   // virtual milliseconds
        ASSERT_EQ(odd.timers.log().size(), plain.timers.log().size()) << c.level << "/" << c.speed;
        EXPECT_EQ(odd.timers.now(), plain.timers.now());
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(odd.ledger.row_text(p), plain.ledger.row_text(p)) << p;
        // The record keeps what was read.
        EXPECT_EQ(odd.game.settings.hap_level, c.level);
        EXPECT_EQ(odd.game.settings.speed, c.speed);
    }
}

TEST(DrawEngine, ATimerBankThatOutlivesItsGameFiresIntoNothing) {
    ManualTimers timers;
    ScriptedRandom rnd;
    RecordingSound sound;
    Ledger ledger;
    FakeShell shell;
    TempFolder dir;
    DataFiles files{dir.path};
    {
        Game g(timers, rnd, sound, ledger, shell, files, happening_machine());
        timers.set_enabled(tim_ber, true);
    }
    EXPECT_TRUE(timers.step());   // the gauge tick of a game that has gone runs nothing
    EXPECT_TRUE(sound.played.empty());
}
