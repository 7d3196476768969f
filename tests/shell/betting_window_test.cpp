// The betting window through the real widgets offscreen, pressed at pixel
// coordinates of its client area as a user would press them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "race/betting.h"
#include "shell/betting_window.h"
#include "shell/main_window.h"
#include "shell/settings_dialog.h"
#include "shell/start_chooser.h"
#include "support/modal.h"
#include "support/temp_folder.h"

using namespace dm;
using Stake = BetBoard::Stake;

namespace {

// Writes the settings and the wallet before any window exists, because MainWindow::load takes them
// from this folder. Positions are stored as 15 units to the pixel, as the End test shows, so 1500
// stands for 100 pixels.
struct Folder : dmtest::TempFolder {
    explicit Folder(int players = 12, int money = 100) {
        SettingsRec s = SettingsRec::fresh();
        s.players = static_cast<i16>(players);
        s.win_left = 1500;
        s.win_top = 1500;
        DataFiles(path).write_settings(s);
        KakoRec k;
        k.money = static_cast<i16>(money);
        DataFiles(path).write_kako(k);
    }
    QString q() const { return QString::fromStdString(path); }
};

// A betting window open over a loser-draw main window.
struct Opened {
    // The members are built in declaration order: folder, main window, betting window. The load
    // has to come before b is constructed, because the betting window shows the wallet and GAME
    // OVER from the game as loaded. Destruction runs backwards, so b goes before the main window
    // it refers to.
    explicit Opened(int players = 12, int money = 100) : f(players, money), w(0, f.q()), b(loaded(w)) { b.show(); }
    static MainWindow& loaded(MainWindow& w) {
        w.load();
        return w;
    }
    Folder f;
    MainWindow w;
    BettingWindow b;
};

// The widget that a press at (x, y) of the client area reaches, as the
// window system would route it, and the point in its own coordinates.
std::pair<QWidget*, QPoint> target(BettingWindow& b, QPoint at) {
    // childAt skips hidden widgets, so a hidden stake label lets the press through to the drawn
    // surface, while a shown one receives it. Where no child lies under the point it returns null
    // and the surface itself is the target.
    QWidget* w = b.surface()->childAt(at);
    if (!w) w = b.surface();
    return {w, w->mapFrom(b.surface(), at)};
}

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Qt reports the buttons still held after the event, so a release must not list the button
    // that was just let go.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press and release at (x, y).
void click(BettingWindow& b, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    auto [w, at] = target(b, QPoint(x, y));
    send(w, QEvent::MouseButtonPress, at, button);
    // A press on GO, End or MOOD can close the window, and then there is nothing left to receive
    // the release.
    if (b.isVisible()) send(w, QEvent::MouseButtonRelease, at, button);
}

// What the platform sends for a double-click.
void double_click(BettingWindow& b, int x, int y) {
    // The target is looked up once for all four events. The second press arrives as
    // MouseButtonDblClick and not as another press, so a handler that treats both alike would act
    // twice.
    auto [w, at] = target(b, QPoint(x, y));
    send(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// The centres of the drawn things.
QPoint field(int f) {
    // Fields count from 1 and the table from 0. A shown stake label can cover this centre and keep
    // the press: field 1 has its centre at about (59, 99) and its label spans x 42 to 74, y 90 to
    // 106. Pick a field this way while its label is still hidden.
    const BetRect& r = kBetField[f - 1];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
QPoint button(Stake s) {
    // Indexed by the enumerator's value, so the order here must stay that of Stake: +1, -1, +10,
    // -10.
    const BetRect r[] = {kBetPlus1, kBetMinus1, kBetPlus10, kBetMinus10};
    const BetRect& b = r[static_cast<int>(s)];
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}
constexpr QPoint kGo(160, 283), kEnd(218, 283), kData(270, 283), kMood(324, 283);

void click(BettingWindow& b, QPoint at) { click(b, at.x(), at.y()); }

// Tens first, then ones: 12 is one press of +10 and two of +1. The wallet must cover the amount,
// because a button that cannot be paid for changes nothing. The field stays picked afterwards.
void stake(BettingWindow& b, int f, int amount) {
    click(b, field(f));
    for (; amount >= 10; amount -= 10) click(b, button(Stake::p10));
    for (; amount > 0; --amount) click(b, button(Stake::p1));
}

QString text(int n) { return QString::fromStdU16String(number_text(n)); }
QColor colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

} // namespace

TEST(BettingWindow, CaptionSizePlaceAndControlsAsLoaded) {
    Folder f(12, 35);
    MainWindow w(0, f.q());
    w.load();
    w.show();
    w.move(200, 150);
    BettingWindow b(w);
    EXPECT_EQ(b.windowTitle(), QString("レース予想"));
    EXPECT_FALSE(b.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(b.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(b.windowIcon().isNull());
    EXPECT_EQ(b.surface()->size(), QSize(384, 304));
    // Client coordinates start below the menu bar, which is why the presses in these tests are
    // given relative to surface() and not to the window.
    EXPECT_EQ(b.surface()->y(), b.findChild<QMenuBar*>()->height());
    EXPECT_EQ(b.pos(), w.frameGeometry().topLeft() + QPoint(107, 107));
    EXPECT_EQ(b.new_game_action()->text(), QString("ニューゲーム(&N)"));
    EXPECT_EQ(b.new_game_action()->menu(), nullptr);
    EXPECT_EQ(b.wallet_label()->text(), QString(" 35"));
    EXPECT_EQ(b.wallet_label()->geometry(), QRect(254, 242, 89, 17));
    EXPECT_EQ(b.wallet_label()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The window has not been shown here, so isVisible would be false for every child. isVisibleTo
    // tells whether the label would appear once its parent does.
    EXPECT_FALSE(b.game_over()->isVisibleTo(&b));
    EXPECT_EQ(b.game_over()->text(), QString("ＧＡＭＥ　ＯＶＥＲ"));
    EXPECT_EQ(b.stake_label(0)->geometry(), QRect(42, 90, 33, 17));
    EXPECT_EQ(b.stake_label(22)->geometry(), QRect(282, 210, 33, 17));
    for (int k = 0; k < 23; ++k) {
        EXPECT_FALSE(b.stake_label(k)->isVisibleTo(&b)) << k;
        // A field that was never staked reads "0" without the leading blank that number_text puts
        // before a number; a stake taken back to zero reads " 0".
        EXPECT_EQ(b.stake_label(k)->text(), QString("0")) << k;
    }
    EXPECT_EQ(b.stake_button(Stake::m10)->geometry(), QRect(88, 272, 49, 25));
}

TEST(BettingWindow, PressesPickFieldsByTheHotSpotsWithAnyButton) {
    struct Case { int x, y; Qt::MouseButton button; int sel; };
    const Case cases[] = {
        {84, 100, Qt::LeftButton, 1}, {85, 100, Qt::LeftButton, 0}, {86, 100, Qt::RightButton, 0},
        {87, 100, Qt::RightButton, 3}, {360, 60, Qt::MiddleButton, 14}, {360, 100, Qt::LeftButton, 0},
        {60, 46, Qt::LeftButton, 0}, {60, 232, Qt::LeftButton, 0}, {200, 276, Qt::LeftButton, 0},
        {160, 291, Qt::LeftButton, 0}, {300, 190, Qt::RightButton, 20},
    };
    for (const Case& c : cases) {
        // A pick stays in the game's bet_sel, so each case needs a new window and game to start
        // from 0, which means no pick.
        Opened o;
        MainWindow& w = o.w;
        BettingWindow& b = o.b;
        click(b, c.x, c.y, c.button);
        EXPECT_EQ(w.game().bet_sel, c.sel) << c.x << "," << c.y;
        for (int k = 0; k < 23; ++k)
            EXPECT_EQ(b.stake_label(k)->isVisible(), k + 1 == c.sel) << c.x << "," << c.y << " " << k;
        if (c.sel) {
            EXPECT_EQ(colour(b.stake_label(c.sel - 1)), QColor(255, 0, 0));
            EXPECT_EQ(b.stake_label(c.sel - 1)->text(), QString("0"));
        }
        EXPECT_TRUE(b.isVisible());
    }
}

TEST(BettingWindow, GoWithAnyButtonWritesThePayoutsIntoAllTwelveNameBoxes) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // The board has five players here, yet GO must fill all twelve name boxes.
        Opened o(5);
        MainWindow& w = o.w;
        BettingWindow& b = o.b;
        click(b, 160, 280, button);
        EXPECT_FALSE(b.isVisible());
        EXPECT_EQ(b.result(), QDialog::Accepted);
        for (int k = 0; k < 12; ++k) EXPECT_EQ(w.name_box(k)->currentText(), QString(" 0")) << k;
    }

    // 10 on C, 5 on CD, 20 on A~F.
    Opened o(5);
    MainWindow& w = o.w;
    BettingWindow& b = o.b;
    stake(b, 3, 10);
    stake(b, 16, 5);
    stake(b, 13, 20);
    EXPECT_EQ(b.wallet_label()->text(), QString(" 65"));
    EXPECT_EQ(b.stake_label(12)->text(), QString(" 20"));
    click(b, kGo);
    // A single field pays 12 times its stake, a pair 6 times and a half of the board twice. So C
    // gets 10 * 12 + 5 * 6 + 20 * 2 = 190, D gets 5 * 6 + 20 * 2 = 70, and the others of A~F get
    // 40.
    const int expect[12] = {40, 40, 190, 70, 40, 40, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(w.name_box(k)->currentText(), text(expect[k])) << k;
    EXPECT_FALSE(w.name_box(6)->isVisibleTo(&w));   // the hidden boxes are written too
    // Nothing is saved until a race ends.
    EXPECT_EQ(DataFiles(o.f.path).read_kako().money, 100);
    EXPECT_EQ(w.game().kako.money, 65);
}

TEST(BettingWindow, StakeButtonsStepWithinTheWalletAndTheStake) {
    Opened o(12, 11);
    BettingWindow& b = o.b;
    click(b, button(Stake::p1));   // nothing picked yet
    EXPECT_EQ(b.wallet_label()->text(), QString(" 11"));
    click(b, field(6));
    // From a wallet of 11 the first +10 leaves 1, the second is refused, +1 leaves 0 and the last
    // +1 is refused, so the stake is 11. On the way back -1 makes it 10, -10 makes it 0, and a
    // further -10 or -1 changes nothing.
    click(b, button(Stake::p10));
    click(b, button(Stake::p10));   // a wallet of 1
    click(b, button(Stake::p1));
    click(b, button(Stake::p1));    // a wallet of 0
    EXPECT_EQ(b.stake_label(5)->text(), QString(" 11"));
    EXPECT_EQ(b.wallet_label()->text(), QString(" 0"));
    click(b, button(Stake::m1));
    click(b, button(Stake::m10));   // a stake of 10
    click(b, button(Stake::m10));   // a stake of 0
    EXPECT_EQ(b.stake_label(5)->text(), QString(" 0"));
    EXPECT_EQ(b.wallet_label()->text(), QString(" 11"));
    click(b, button(Stake::m1));
    EXPECT_EQ(b.wallet_label()->text(), QString(" 11"));
    // The buttons change the caption but not the colour or the visibility.
    click(b, button(Stake::p1));
    EXPECT_EQ(colour(b.stake_label(5)), QColor(255, 0, 0));
    click(b, field(1));
    // Picking another field refreshes all the labels: the old pick turns white and stays visible
    // because one unit is still staked on it.
    EXPECT_EQ(colour(b.stake_label(5)), QColor(Qt::white));
    EXPECT_TRUE(b.stake_label(5)->isVisible());

    // A double-click is one click; the right button clicks nothing.
    double_click(b, button(Stake::p1).x(), button(Stake::p1).y());
    EXPECT_EQ(b.stake_label(0)->text(), QString(" 1"));
    click(b, button(Stake::p1).x(), button(Stake::p1).y(), Qt::RightButton);
    EXPECT_EQ(b.stake_label(0)->text(), QString(" 1"));
}

TEST(BettingWindow, AShownStakeLabelKeepsThePressesOnIt) {
    Opened o;
    MainWindow& w = o.w;
    BettingWindow& b = o.b;
    stake(b, 1, 3);
    click(b, field(2));
    // Needed for the next press to mean anything: through a hidden label it would reach the
    // surface and pick field 1, while here the label must keep it and leave the pick at 2.
    ASSERT_TRUE(b.stake_label(0)->isVisible());
    const QPoint on_label = b.stake_label(0)->geometry().center();
    click(b, on_label);
    EXPECT_EQ(w.game().bet_sel, 2);
    click(b, 40, 80);   // field A beside its label
    EXPECT_EQ(w.game().bet_sel, 1);
    // The wallet label likewise.
    click(b, b.wallet_label()->geometry().center());
    EXPECT_TRUE(b.isVisible());
}

TEST(BettingWindow, GameOverLocksUntilItIsClickedAndNewGameOnlyRefills) {
    Opened o(12, 0);
    MainWindow& w = o.w;
    BettingWindow& b = o.b;
    EXPECT_TRUE(b.game_over()->isVisible());
    EXPECT_EQ(b.wallet_label()->text(), QString(" 0"));
    click(b, 40, 80);
    click(b, kGo);
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(w.game().bet_sel, 0);
    // New game sets the wallet to 50 but leaves the lock in place, so the press on field 1 that
    // follows must still pick nothing.
    b.new_game_action()->trigger();
    EXPECT_EQ(b.wallet_label()->text(), QString(" 50"));
    EXPECT_TRUE(b.game_over()->isVisible());
    click(b, 40, 80);
    EXPECT_EQ(w.game().bet_sel, 0);
    // The right button does not lift the lock; the left one does.
    click(b, 200, 125, Qt::RightButton);
    EXPECT_TRUE(b.game_over()->isVisible());
    click(b, 200, 125);
    EXPECT_FALSE(b.game_over()->isVisible());
    EXPECT_EQ(w.game().kako.money, 50);
    // Staking 20 takes the wallet to 30, and new game then sets it to 50 instead of adding 50. The
    // stake survives and pays 20 * 12 = 240.
    stake(b, 1, 20);
    b.new_game_action()->trigger();
    EXPECT_EQ(b.wallet_label()->text(), QString(" 50"));
    EXPECT_EQ(b.stake_label(0)->text(), QString(" 20"));
    click(b, kGo);
    EXPECT_EQ(w.name_box(0)->currentText(), QString(" 240"));
}

TEST(BettingWindow, EscapeAndTheWindowSystemsCloseDoNotCloseIt) {
    Opened o;
    BettingWindow& b = o.b;
    // QDialog by itself rejects on Escape and lets Return press a default button, so both keys are
    // tried. The close event below goes to the native window handle, the way the window system
    // delivers it.
    QTest::keyClick(&b, Qt::Key_Escape);
    QTest::keyClick(&b, Qt::Key_Return);
    EXPECT_TRUE(b.isVisible());
    QCloseEvent close;
    QApplication::sendEvent(b.windowHandle(), &close);
    EXPECT_TRUE(b.isVisible());
}

TEST(BettingWindow, MoodClosesTheWindowOnlyWhenTheModeLeavesTheRaceGame) {
    // Mode left at 2: the window, its stakes and its pick stay.
    {
        Opened o;
        BettingWindow& b = o.b;
        // Opened loads a loser draw, mode 0. Without this line the return from the settings would
        // look like a change of mode and close the window.
        o.w.game().settings.mode = 2;
        int opened = 0;
        b.run_settings = [&] { ++opened; };
        stake(b, 8, 7);
        double_click(b, kMood.x(), kMood.y());
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(b.isVisible());
        EXPECT_EQ(b.stake_label(7)->text(), QString(" 7"));
        click(b, button(Stake::p1));
        EXPECT_EQ(b.stake_label(7)->text(), QString(" 8"));
    }
    // Mode changed: the board is laid out for it and the window closes without GO.
    Opened o;
    MainWindow& w = o.w;
    BettingWindow& b = o.b;
    w.game().settings.mode = 2;
    w.game().payout.fill(9);
    b.run_settings = [&] { w.game().settings.mode = 1; };
    stake(b, 8, 7);
    click(b, kMood);
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(w.windowTitle(), QString("ラッキー抽選（ 12人）"));
    // Payouts count players from 1 and name boxes from 0, so payout[8] and name_box(7) belong to
    // the same player. The payout keeps its 9 because GO never ran, and the box shows the
    // full-width H of the new layout instead of an amount.
    EXPECT_EQ(w.game().payout[8], 9);
    EXPECT_EQ(w.name_box(7)->currentText(), QString(7, ' ') + QChar(0xFF28));
}

TEST(BettingWindow, DataOpensTheHistoryAndADoubleClickIsOnePress) {
    Opened o;
    BettingWindow& b = o.b;
    int opened = 0;
    b.run_history = [&] { ++opened; };
    double_click(b, kData.x(), kData.y());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(b.isVisible());
}

TEST(BettingWindow, EndUnloadsTheMainWindowWithoutSavingTheWallet) {
    Opened o(12, 100);
    o.w.show();
    stake(o.b, 4, 30);
    click(o.b, kEnd);
    EXPECT_FALSE(o.b.isVisible());
    EXPECT_FALSE(o.w.isVisible());
    // The stake left 70 in memory, but End writes only the settings, so the file still holds the
    // 100 from before the bet.
    EXPECT_EQ(DataFiles(o.f.path).read_kako().money, 100);
    EXPECT_EQ(DataFiles(o.f.path).read_settings().win_left, o.w.frameGeometry().x() * 15);
}

TEST(RaceCommand, OpensTheBettingWindowForTwelveAndKeepsThePickForTheNextOpening) {
    Folder f(4, 40);
    MainWindow w(0, f.q());
    w.load();
    w.show();
    auto* race = w.findChild<QAction*>("m_race");
    ASSERT_NE(race, nullptr);
    bool opened = false;
    // Must be set up before the command is triggered: the betting window is modal, and only a
    // handler already waiting can press GO and let the command return.
    dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
        opened = true;
        EXPECT_EQ(w.windowTitle(), QString("レースゲーム"));
        EXPECT_TRUE(w.name_box(11)->isVisibleTo(&w));
        EXPECT_EQ(b.pos(), w.frameGeometry().topLeft() + QPoint(107, 107));
        stake(b, 9, 3);
        click(b, kGo);
    });
    race->trigger();   // runs once the menu has closed
    // The command runs after trigger has returned, so the event loop is turned for up to 500 * 10
    // ms until the handler reports in.
    for (int i = 0; i < 500 && !opened; ++i) QTest::qWait(10);
    ASSERT_TRUE(opened);
    EXPECT_EQ(w.game().settings.players, 12);
    EXPECT_EQ(w.game().settings.hap_level, 5);
    EXPECT_EQ(w.name_box(8)->currentText(), QString(" 36"));
    EXPECT_EQ(w.game().kako.money, 37);

    // The sign board button runs the race command again: + stakes on the
    // field picked before at once, its label hidden until the next press.
    opened = false;
    dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
        opened = true;
        click(b, button(Stake::p1));
        EXPECT_EQ(b.wallet_label()->text(), QString(" 36"));
        EXPECT_FALSE(b.stake_label(8)->isVisible());
        // This point is in the field area but on no field. It leaves the pick at 9 and still
        // refreshes the labels, which brings out the hidden one.
        click(b, 20, 150);
        EXPECT_TRUE(b.stake_label(8)->isVisible());
        EXPECT_EQ(colour(b.stake_label(8)), QColor(255, 0, 0));
        EXPECT_EQ(b.stake_label(8)->text(), QString(" 1"));
        click(b, kGo);
    });
    QWidget* sign = w.widget("Picture4");
    ASSERT_NE(sign, nullptr);
    // Unlike the menu, the sign opens the window within the click itself, so opened can be checked
    // at once without waiting.
    QTest::mouseClick(sign, Qt::LeftButton);
    ASSERT_TRUE(opened);
    EXPECT_EQ(w.name_box(8)->currentText(), QString(" 12"));
}

TEST(RaceCommand, StartingTheRaceGameOpensTheBettingWindowBeforeTheMainWindowShows) {
    Folder f(5, 0);
    bool opened = false;
    dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
        opened = true;
        EXPECT_TRUE(b.game_over()->isVisible());
        auto* main = qobject_cast<MainWindow*>(b.parentWidget());
        ASSERT_NE(main, nullptr);
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(main->windowTitle(), QString("レースゲーム"));
        // Clicking GAME OVER away also refills the wallet: it goes from 0 to the 50 checked below
        // although new game was not used.
        click(b, 200, 125);
        click(b, kGo);
    });
    MainWindow w(2, f.q());
    w.load();
    ASSERT_TRUE(opened);
    EXPECT_EQ(w.game().kako.money, 50);
    EXPECT_EQ(w.game().players(), 5);   // the start chooser's race game keeps the stored players
}

TEST(RaceCommand, EndInTheFirstBettingWindowEndsTheProgramWithoutShowingTheMainWindow) {
    Folder f(5, 30);
    const std::filesystem::path old = std::filesystem::current_path();
    // StartChooser is given no folder, so the test moves the working directory to the prepared one
    // and puts it back once the chooser is gone.
    std::filesystem::current_path(f.path);
    {
        StartChooser ope;
        ope.show();
        // Starts as true so that the check below also fails if the betting window never opened.
        bool main_shown = true;
        dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
            main_shown = b.parentWidget()->isVisible();
            click(b, kEnd);
        });
        QTest::mouseClick(ope.findChild<QPushButton*>("Command3"), Qt::LeftButton);
        EXPECT_FALSE(main_shown);
        EXPECT_FALSE(ope.isVisible());
        EXPECT_TRUE(!ope.main_window() || !ope.main_window()->isVisible());
        // A deferred delete normally waits for the event loop, which this test does not run, so it
        // is carried out by hand before the chooser's pointer is checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ope.main_window(), nullptr);   // it deleted itself; the chooser knows
    }
    std::filesystem::current_path(old);
}

TEST(BettingMood, TheSettingsDialogsCloseLaysAShorterBoardOutForTwelve) {
    Folder f(5, 40);
    bool opened = false, dialog = false;
    dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
        opened = true;
        auto* main = qobject_cast<MainWindow*>(b.parentWidget());
        ASSERT_NE(main, nullptr);
        // The board is 32 pixels a row plus 4: 164 for the five stored players, and 388 after the
        // settings close has raised them to twelve.
        EXPECT_EQ(main->widget("main_g")->height(), 5 * 32 + 4);
        stake(b, 11, 2);
        // Registered before the press on MOOD, since that press does not return until the settings
        // dialog has closed.
        dmtest::when_open<SettingsDialog>([&](SettingsDialog& d) {
            dialog = true;
            d.command1();
        });
        click(b, kMood);
        EXPECT_TRUE(dialog);
        EXPECT_TRUE(b.isVisible());
        EXPECT_EQ(main->game().players(), 12);
        EXPECT_EQ(main->widget("main_g")->height(), 12 * 32 + 4);
        EXPECT_TRUE(main->name_box(11)->isVisibleTo(main));
        EXPECT_EQ(b.stake_label(10)->text(), QString(" 2"));
        click(b, kGo);
    });
    MainWindow w(2, f.q());
    w.load();
    ASSERT_TRUE(opened);
    EXPECT_EQ(w.name_box(10)->currentText(), QString(" 24"));
    EXPECT_EQ(DataFiles(f.path).read_settings().players, 12);
}

TEST(BettingMood, ALoserDrawPickedInTheSettingsClosesTheBettingWindow) {
    Folder f(12, 40);
    bool opened = false;
    dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
        opened = true;
        stake(b, 1, 5);
        dmtest::when_open<SettingsDialog>([&](SettingsDialog& d) {
            // Button 0 of this group writes mode 0, so on closing the mode is no longer 2 and the
            // betting window goes without GO. Payouts stay at 0 and the name boxes show letters,
            // while the 5 staked is already off the wallet in memory.
            d.option(OptionGroup::o_mood, 0)->click();
            d.command1();
        });
        click(b, kMood);
        EXPECT_FALSE(b.isVisible());
    });
    MainWindow w(2, f.q());
    w.load();
    ASSERT_TRUE(opened);
    EXPECT_EQ(w.windowTitle(), QString("ドルメキ（ 12人）"));
    EXPECT_EQ(w.name_box(0)->currentText(), QString(7, ' ') + QChar(0xFF21));
    EXPECT_EQ(w.game().payout[1], 0);
    EXPECT_EQ(w.game().kako.money, 35);   // the stake is gone until a race saves the wallet
    EXPECT_EQ(DataFiles(f.path).read_kako().money, 40);
}
