// The betting rules through the manual clock: hot spots, stakes and their
// limits, payouts, GAME OVER and new game, MOOD, and a whole race game.
#include <gtest/gtest.h>

#include "race/betting.h"
#include "support/fakes.h"

using namespace dmtest;
using Stake = BetBoard::Stake;
using Action = BetBoard::Action;

namespace {

// A race-game rig whose wallet holds `money` before the window opens.
struct RaceRig : Rig {
    explicit RaceRig(int money = 100, int players = 12) : Rig(players, 5, 0, 2) {
        game.kako.money = static_cast<i16>(money);
    }
};

// The centre of bet field f.
std::pair<int, int> centre(int f) {
    const BetRect& r = kBetField[f - 1];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void pick(BetBoard& b, int f) {
    auto [x, y] = centre(f);
    b.press(x, y);
}

void stake_on(BetBoard& b, int f, int amount) {
    pick(b, f);
    for (; amount >= 10; amount -= 10) b.stake(Stake::p10);
    for (; amount > 0; --amount) b.stake(Stake::p1);
}

} // namespace

TEST(BetHotSpots, BoundsAreInclusiveWithGapsBetweenFields) {
    struct Case { int x, y, field; };
    const Case cases[] = {
        {84, 100, 1}, {85, 100, 0}, {86, 100, 0}, {87, 100, 3},
        {34, 74, 1}, {33, 100, 0}, {349, 124, 11}, {350, 100, 0},
        {100, 125, 0}, {100, 126, 0}, {100, 127, 4}, {300, 177, 12},
        {360, 60, 14}, {394, 47, 14}, {395, 60, 0}, {360, 100, 0},
        {34, 47, 13}, {190, 71, 13}, {191, 60, 0}, {192, 60, 0}, {193, 60, 14},
        {100, 72, 0}, {100, 73, 0}, {60, 46, 0},
        {60, 180, 15}, {300, 204, 20}, {100, 205, 0}, {100, 206, 0},
        {137, 207, 21}, {138, 220, 0}, {139, 220, 0}, {140, 220, 22}, {244, 220, 0},
        {245, 220, 0}, {349, 231, 23}, {360, 220, 0}, {60, 232, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bet_field_at(c.x, c.y), c.field) << c.x << "," << c.y;
        RaceRig r;
        r.game.bet_sel = 7;
        BetBoard b(r.game);
        b.press(c.x, c.y);
        EXPECT_EQ(r.game.bet_sel, c.field ? c.field : 7) << c.x << "," << c.y;
    }
}

TEST(BetHotSpots, FieldAreaRefreshesLabelsAndButtonRowRunsTheDrawnButtons) {
    struct Case { int x, y; bool refresh; Action action; };
    const Case cases[] = {
        {10, 46, false, Action::none}, {10, 47, true, Action::none}, {370, 231, true, Action::none},
        {60, 232, false, Action::none}, {160, 276, false, Action::none},
        {160, 277, false, Action::go}, {148, 290, false, Action::go}, {182, 280, false, Action::go},
        {147, 280, false, Action::none}, {183, 280, false, Action::none}, {160, 291, false, Action::none},
        {201, 280, false, Action::end}, {235, 277, false, Action::end},
        {254, 280, false, Action::data}, {288, 290, false, Action::data},
        {307, 280, false, Action::mood}, {341, 280, false, Action::mood}, {342, 280, false, Action::none},
        {60, 280, false, Action::none},
    };
    for (const Case& c : cases) {
        // A field picked in an earlier opening: its label shows only after a refresh.
        RaceRig r;
        r.game.bet_sel = 2;
        BetBoard b(r.game);
        EXPECT_EQ(b.press(c.x, c.y), c.action) << c.x << "," << c.y;
        EXPECT_EQ(b.label(1).shown, c.refresh) << c.x << "," << c.y;
        EXPECT_EQ(b.label(1).red, c.refresh) << c.x << "," << c.y;
    }
}

TEST(BetBoardLabels, RefreshShowsStakedFieldsWhiteAndThePickRed) {
    RaceRig r;
    BetBoard b(r.game);
    // Before the first pick a press that hits no field shows nothing, and the
    // stake buttons do nothing.
    b.press(360, 100);
    b.stake(Stake::p1);
    for (int k = 0; k < 23; ++k) EXPECT_FALSE(b.label(k).shown) << k;
    EXPECT_EQ(r.game.kako.money, 100);

    stake_on(b, 3, 12);
    EXPECT_EQ(b.label(2).caption, u" 12");
    EXPECT_TRUE(b.label(2).shown);
    EXPECT_TRUE(b.label(2).red);
    pick(b, 16);
    EXPECT_TRUE(b.label(2).shown);
    EXPECT_FALSE(b.label(2).red);
    EXPECT_TRUE(b.label(15).red);
    EXPECT_EQ(b.label(15).caption, u"0");   // picked, never staked
    b.stake(Stake::p1);
    b.stake(Stake::m1);
    EXPECT_EQ(b.label(15).caption, u" 0");
    pick(b, 1);
    EXPECT_FALSE(b.label(15).shown);   // a stake back at zero hides again
    EXPECT_EQ(b.wallet(), u" 88");
}

TEST(BetBoardStakes, ButtonsStopAtTheirLimits) {
    struct Case { int money, stake; Stake button; int money_after, stake_after; };
    const Case cases[] = {
        {0, 5, Stake::p1, 0, 5},       {1, 0, Stake::p1, 0, 1},
        {9, 0, Stake::p10, 9, 0},      {10, 0, Stake::p10, 0, 10},
        {7, 0, Stake::m1, 7, 0},       {7, 1, Stake::m1, 8, 0},
        {3, 9, Stake::m10, 3, 9},      {3, 10, Stake::m10, 13, 0},
    };
    for (const Case& c : cases) {
        RaceRig r(c.money + c.stake);
        BetBoard b(r.game);
        stake_on(b, 5, c.stake);
        ASSERT_EQ(r.game.kako.money, c.money);
        b.stake(c.button);
        EXPECT_EQ(r.game.kako.money, c.money_after) << c.money << " " << c.stake;
        EXPECT_EQ(b.bet(5), c.stake_after) << c.money << " " << c.stake;
        EXPECT_EQ(b.wallet(), number_text(c.money_after));
    }
    // -10 on a stake of 10 leaves " 0".
    RaceRig r(10);
    BetBoard b(r.game);
    stake_on(b, 5, 10);
    b.stake(Stake::m10);
    EXPECT_EQ(b.label(4).caption, u" 0");
    EXPECT_EQ(b.wallet(), u" 10");
}

TEST(BetBoardStakes, NeitherAStakeNorTheWalletPassesTheTopOfItsRange) {
    // A full wallet staked on one field, a refill, and more on the same field.
    RaceRig r(32767);
    BetBoard b(r.game);
    stake_on(b, 1, 32767);
    ASSERT_EQ(b.bet(1), 32767);
    b.new_game();
    b.stake(Stake::p1);
    b.stake(Stake::p10);
    EXPECT_EQ(b.bet(1), 32767);
    EXPECT_EQ(r.game.kako.money, 50);
    // Taking stakes back stops where the wallet would pass the top.
    for (int i = 0; i < 4000; ++i) b.stake(Stake::m10);
    for (int i = 0; i < 20; ++i) b.stake(Stake::m1);
    EXPECT_EQ(r.game.kako.money, 32767);
    EXPECT_EQ(b.bet(1), 50);
    // GO holds the twelvefold stake at the top as well.
    stake_on(b, 2, 0);
    b.go();
    EXPECT_EQ(r.game.payout[1], 600);
    RaceRig big(32767);
    BetBoard c(big.game);
    stake_on(c, 1, 3000);
    c.go();
    EXPECT_EQ(big.game.payout[1], 32767);
    EXPECT_EQ(big.game.payout[2], 0);
}

TEST(BetBoardPayouts, GoComputesAllTwelvePlayers) {
    RaceRig r(100, 5);
    BetBoard b(r.game);
    stake_on(b, 3, 10);    // C
    stake_on(b, 16, 5);    // CD
    stake_on(b, 13, 20);   // A~F
    EXPECT_EQ(r.game.kako.money, 65);
    b.go();
    const int expect[13] = {0, 40, 40, 190, 70, 40, 40, 0, 0, 0, 0, 0, 0};
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(r.game.payout[p], expect[p]) << p;

    // Every kind of field pays its multiple to the players it covers.
    RaceRig q(1000);
    BetBoard c(q.game);
    stake_on(c, 12, 1);    // L
    stake_on(c, 14, 2);    // G~L
    stake_on(c, 19, 3);    // IJ
    stake_on(c, 22, 4);    // E~H
    c.go();
    const int each[13] = {0, 0, 0, 0, 0, 12, 12, 16, 16, 22, 22, 4, 16};
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(q.game.payout[p], each[p]) << p;

    // GO without stakes: nothing comes back.
    RaceRig z(30);
    z.game.payout.fill(77);
    BetBoard d(z.game);
    d.go();
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(z.game.payout[p], 0) << p;
}

TEST(BetBoardWallet, GameOverAtLoadLocksTheBoardUntilClicked) {
    for (int money : {0, -20}) {
        RaceRig r(money);
        r.game.bet_sel = 4;
        BetBoard b(r.game);
        EXPECT_TRUE(b.nogame());
        EXPECT_EQ(b.wallet(), number_text(money));
        EXPECT_EQ(b.press(160, 280), Action::none);
        EXPECT_EQ(b.press(307, 280), Action::none);
        b.press(60, 100);
        EXPECT_EQ(r.game.bet_sel, 4);
        EXPECT_FALSE(b.label(3).shown);
        b.new_game();
        EXPECT_EQ(b.wallet(), u" 50");
        b.stake(Stake::p1);
        EXPECT_EQ(b.bet(4), 0);
        EXPECT_TRUE(b.nogame());
        b.click_nogame();
        EXPECT_FALSE(b.nogame());
        EXPECT_EQ(b.wallet(), u" 50");
        b.stake(Stake::p1);
        EXPECT_EQ(b.bet(4), 1);
        EXPECT_EQ(b.press(160, 280), Action::go);
    }
    // Staking the wallet down to nothing inside the window is no GAME OVER.
    RaceRig r(10);
    BetBoard b(r.game);
    stake_on(b, 1, 10);
    EXPECT_FALSE(b.nogame());
    EXPECT_EQ(b.wallet(), u" 0");
}

TEST(BetBoardWallet, NewGameKeepsTheStakes) {
    RaceRig r(50);
    BetBoard b(r.game);
    stake_on(b, 7, 30);
    EXPECT_EQ(r.game.kako.money, 20);
    b.new_game();
    EXPECT_EQ(r.game.kako.money, 50);
    EXPECT_EQ(b.bet(7), 30);
    b.go();
    EXPECT_EQ(r.game.payout[7], 360);
}

TEST(BetBoardOpenings, ASecondOpeningStakesOnTheFieldPickedBefore) {
    RaceRig r(40);
    {
        BetBoard b(r.game);
        stake_on(b, 9, 3);
        b.go();
    }
    BetBoard b(r.game);
    EXPECT_EQ(b.bet(9), 0);   // stakes start from nothing at each load
    b.stake(Stake::p1);
    EXPECT_EQ(b.bet(9), 1);
    EXPECT_EQ(b.wallet(), u" 36");
    EXPECT_FALSE(b.label(8).shown);
    EXPECT_EQ(b.label(8).caption, u" 1");
    b.press(370, 150);   // the field area, no field
    EXPECT_TRUE(b.label(8).shown);
    EXPECT_TRUE(b.label(8).red);
}

TEST(BetBoardMood, TheWindowClosesOnlyWhenTheModeHasLeftTheRaceGame) {
    // Mode left at 2: stakes, pick and board stay.
    RaceRig r(40);
    r.game.payout.fill(5);
    BetBoard b(r.game);
    stake_on(b, 2, 4);
    const size_t layouts = r.shell.layouts.size();
    EXPECT_FALSE(b.settings_closed(12));
    EXPECT_EQ(r.shell.layouts.size(), layouts);
    EXPECT_EQ(b.bet(2), 4);
    EXPECT_EQ(r.game.bet_sel, 2);

    // Mode changed: the board is laid out for it, no betting window opens,
    // and the payouts stay as the last GO left them.
    for (int mode : {0, 1}) {
        RaceRig q(40);
        q.game.payout.fill(5);
        BetBoard c(q.game);
        stake_on(c, 2, 4);
        const int bettings = q.shell.bettings;
        q.game.settings.mode = static_cast<i16>(mode);
        EXPECT_TRUE(c.settings_closed(12));
        EXPECT_EQ(q.shell.bettings, bettings);
        EXPECT_EQ(q.shell.layouts.back().caption, mode ? u"ラッキー抽選（ 12人）" : u"ドルメキ（ 12人）");
        EXPECT_EQ(q.game.payout[2], 5);
        EXPECT_EQ(q.game.kako.money, 36);
    }

    // Mode left at 2 after the close raised five players to twelve: the board
    // is laid out again for twelve rows, without a second betting window.
    RaceRig s(40, 5);
    BetBoard d(s.game);
    stake_on(d, 11, 2);
    s.game.settings.players = 12;
    const int bettings = s.shell.bettings;
    EXPECT_FALSE(d.settings_closed(5));
    EXPECT_EQ(s.shell.layouts.back().players, 12);
    EXPECT_EQ(s.shell.bettings, bettings);
    EXPECT_EQ(d.bet(11), 2);
}

TEST(RaceCommand, StopsARunningDrawAndOpensTheBettingWindowForTwelve) {
    Rig r(5, 3, 1, 0);
    r.game.board_click();
    for (int i = 0; i < 40; ++i) r.timers.step();
    ASSERT_EQ(r.game.draw_st, st_running);
    const int bettings = r.shell.bettings;
    race_command(r.game);
    EXPECT_EQ(r.timers.enabled_count(), 0);
    EXPECT_EQ(r.game.draw_st, st_idle);
    EXPECT_EQ(r.game.settings.players, 12);
    EXPECT_EQ(r.game.settings.hap_level, 5);
    EXPECT_EQ(r.game.settings.mode, 2);
    EXPECT_EQ(r.shell.layouts.back().players, 12);
    EXPECT_EQ(r.shell.layouts.back().caption, u"レースゲーム");
    EXPECT_EQ(r.shell.bettings, bettings + 1);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(r.game.kai_pos[p], 0);
    EXPECT_FALSE(std::filesystem::exists(r.dir.file("USER.DAT")));
    EXPECT_FALSE(std::filesystem::exists(r.dir.file("KAKO.DAT")));
}

TEST(RaceGame, StakeGoRaceAndThePayoutAtTheSeventhSkullTick) {
    Rig r(5, 3, 1, 0);
    r.game.kako.money = 100;
    r.shell.on_betting = [&] {
        BetBoard b(r.game);
        stake_on(b, 1, 10);    // A
        stake_on(b, 13, 5);    // A~F
        stake_on(b, 21, 2);    // A~D
        EXPECT_EQ(b.press(160, 280), Action::go);
        b.go();
    };
    race_command(r.game);
    ASSERT_EQ(r.game.kako.money, 83);
    const int expect[13] = {0, 136, 16, 16, 16, 10, 10, 0, 0, 0, 0, 0, 0};
    for (int p = 1; p <= 12; ++p) ASSERT_EQ(r.game.payout[p], expect[p]) << p;

    r.game.board_click();
    ASSERT_TRUE(r.run_until([&] { return r.game.draw_st == st_skulls; }, 400000));
    const int winner = r.game.cur_p;
    for (int tick = 1; tick <= 7; ++tick) {
        EXPECT_EQ(r.game.kako.money, 83) << tick;
        ASSERT_TRUE(r.timers.step());
        ASSERT_EQ(r.timers.log().back().timer, kai_move);
    }
    EXPECT_EQ(r.game.draw_st, st_finished);
    EXPECT_EQ(r.game.kako.money, 83 + expect[winner]);
    EXPECT_FALSE(std::filesystem::exists(r.dir.file("KAKO.DAT")));
    ASSERT_TRUE(r.timers.step());
    EXPECT_EQ(DataFiles(r.folder).read_kako().money, 83 + expect[winner]);
    EXPECT_FALSE(r.timers.enabled(kai_move));

    // The click after the result opens the betting window again; GO without
    // stakes there brings nothing back from the next race.
    int openings = 0;
    r.shell.on_betting = [&] {
        ++openings;
        BetBoard b(r.game);
        EXPECT_FALSE(b.nogame());
        b.go();
    };
    r.game.board_click();
    EXPECT_EQ(openings, 1);
    const int before = r.game.kako.money;
    ASSERT_TRUE(r.run_draw(400000));
    EXPECT_EQ(DataFiles(r.folder).read_kako().money, before);
}
