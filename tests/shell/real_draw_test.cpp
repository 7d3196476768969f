// A whole draw on the real window and its Qt timers: a click on the board,
// then the race runs by itself to the saved statistics.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "shell/main_window.h"
#include "shell/timer_bank.h"
#include "support/real_draw.h"
#include "support/temp_folder.h"

using namespace dm;

TEST(RealDraw, TwoPlayerLoserDrawRunsToItsEndOnTheQtTimers) {
    dmtest::TempFolder f;
    DataFiles(f.path).write_settings(dmtest::quick_draw_settings());
    KakoRec k;
    k.hit_count(1, 2) = 4;
    k.hit_count(2, 2) = 9;
    DataFiles(f.path).write_kako(k);

    MainWindow w(0, QString::fromStdString(f.path));

    w.load();
    w.show();
    QTest::mouseClick(w.board_widget(), Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(w.game().draw_st, st_running);
    QElapsedTimer clock;
    clock.start();
    dmtest::wait_for([&] { return dmtest::draw_saved(w.game()); }, 60000);
    ASSERT_EQ(w.game().draw_st, st_finished);
    const int p = w.game().cur_p;
    KakoRec saved = DataFiles(f.path).read_kako();
    EXPECT_EQ(saved.hit_count(1, 2) + saved.hit_count(2, 2), 14);
    EXPECT_EQ(saved.hit_count(p, 2), k.hit_count(p, 2) + 1);
    EXPECT_EQ(saved.recent[0], p);
    // Every tick came at the designed platform's period or later.
    EXPECT_GE(clock.elapsed(), 30 * kTimerPeriodMs);
}

TEST(RealDraw, ShortIntervalsRunAtTheDesignedTimerPeriod) {
    QtTimerBank bank;
    int ticks = 0;
    bank.set_handler([&](TimerId) { ++ticks; });
    bank.set_interval(tim_ber, 1);
    EXPECT_EQ(bank.interval(tim_ber), 1);
    bank.set_enabled(tim_ber, true);
    QTest::qWait(560);
    bank.set_enabled(tim_ber, false);
    EXPECT_GE(ticks, 4);   // a loaded machine may deliver fewer
    EXPECT_LE(ticks, 11);
    EXPECT_EQ(QtTimerBank::effective(54), kTimerPeriodMs);
    EXPECT_EQ(QtTimerBank::effective(55), 55);
    EXPECT_EQ(QtTimerBank::effective(300), 300);
}
