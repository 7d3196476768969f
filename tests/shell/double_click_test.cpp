// A double-click is one click: the board, the word PAUSE, the squares of the
// pause window and the buttons, through the real windows offscreen, with the
// presses made as the window system makes them, the second perhaps on another
// window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/main_window.h"
#include "shell/pause_window.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

using namespace dm;

namespace {

// Presses and releases at points of the screen with timestamps of our own: two
// of them close together make a double-click, even across windows.
class Mouse {
public:
    Mouse() : t_(QTest::lastMouseTimestamp + 1000) {}
    ~Mouse() { QTest::lastMouseTimestamp = t_ + 1000; }

    void click(QWindow* w, QPoint global) {
        const QPointF local = w->mapFromGlobal(QPointF(global));
        qt_handleMouseEvent(w, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, ++t_);
        qt_handleMouseEvent(w, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, ++t_);
        QApplication::processEvents();
    }
    // The next click is a new one, not the second of a pair.
    void wait() { t_ += 1000; }

private:
    int t_;
};

// Counts the pause windows that open; runs the scene's action in each, and
// ends any pause the action leaves open so that no test can hang.
class PauseWatch {
public:
    std::function<void(PauseWindow*)> action;
    int opened = 0;

    PauseWatch() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* p = qobject_cast<PauseWindow*>(QApplication::activeModalWidget());
            if (!p || p == seen_) return;
            seen_ = p;
            ++opened;
            if (action && opened == 1) action(p);
            if (p->isVisible()) p->accept();
        });
        timer_.start();
    }

private:
    QTimer timer_;
    PauseWindow* seen_ = nullptr;
};

struct Scene {
    dmtest::TempFolder dir;
    std::unique_ptr<MainWindow> w;
    Mouse mouse;

    Scene() {
        SettingsRec s = SettingsRec::fresh();
        s.sound = 0;
        s.speed = 5;   // a slow race: nothing arrives while the test clicks
        DataFiles(dir.path).write_settings(s);
        w = std::make_unique<MainWindow>(0, QString::fromStdString(dir.path));
        w->load();
        w->show();
        QTest::qWait(0);
    }
    Game& game() { return w->game(); }
    QWindow* window() { return w->windowHandle(); }
    bool any_timer() {
        for (int t = 0; t < kTimerCount; ++t)
            if (game().timers().enabled(static_cast<TimerId>(t))) return true;
        return false;
    }
    // A point of the board over which the pause window's word will lie.
    QPoint under_the_word() {
        dmtest::ScriptedRandom rnd;
        PauseWindow probe(rnd, w.get());
        QLabel* word = probe.word();
        const QPoint at = probe.pos() + word->geometry().center();
        EXPECT_TRUE(w->board_widget()->rect().contains(w->board_widget()->mapFromGlobal(at)));
        return at;
    }
};

} // namespace

TEST(DoubleClick, OnAnIdleBoardStartsTheDrawAndOpensNoPause) {
    Scene s;
    PauseWatch watch;
    const QPoint at = s.w->board_widget()->mapToGlobal(QPoint(100, 20));
    s.mouse.click(s.window(), at);
    s.mouse.click(s.window(), at);
    QTest::qWait(30);
    EXPECT_EQ(watch.opened, 0);
    EXPECT_EQ(s.game().draw_st, st_running);
    EXPECT_TRUE(s.any_timer());
}

TEST(DoubleClick, OnAFinishedBoardClearsItAndStartsNothing) {
    Scene s;
    PauseWatch watch;
    s.game().draw_st = st_finished;
    const QPoint at = s.w->board_widget()->mapToGlobal(QPoint(100, 20));
    s.mouse.click(s.window(), at);
    s.mouse.click(s.window(), at);
    QTest::qWait(30);
    EXPECT_EQ(s.game().draw_st, st_idle);
    EXPECT_FALSE(s.any_timer());
    EXPECT_EQ(watch.opened, 0);
}

TEST(DoubleClick, OnARunningBoardPausesAndTheSecondPressOnTheWordLeavesThePause) {
    Scene s;
    const QPoint at = s.under_the_word();
    s.game().board_click();   // the draw runs
    s.mouse.wait();
    PauseWatch watch;
    bool open_after_pair = false;
    watch.action = [&](PauseWindow* p) {
        s.mouse.click(p->windowHandle(), at);   // the pair's second press, on the word
        open_after_pair = p->isVisible();
        s.mouse.wait();
        s.mouse.click(p->windowHandle(), at);   // a click of its own ends the pause
    };
    s.mouse.click(s.window(), at);
    EXPECT_EQ(watch.opened, 1);
    EXPECT_TRUE(open_after_pair);
    EXPECT_EQ(s.game().draw_st, st_running);
    EXPECT_TRUE(s.any_timer());
}

TEST(DoubleClick, OnTheWordEndsThePauseAndTheSecondPressOnTheBoardDoesNothing) {
    Scene s;
    const QPoint at = s.under_the_word();
    s.game().board_click();
    s.mouse.wait();
    PauseWatch watch;
    watch.action = [&](PauseWindow* p) {
        s.mouse.wait();
        s.mouse.click(p->windowHandle(), at);   // the word: the pause ends
        // The pair's second press reaches the board once the pause has closed.
        QTimer::singleShot(50, [&] { s.mouse.click(s.window(), at); });
    };
    s.mouse.click(s.window(), at);
    QTest::qWait(150);
    EXPECT_EQ(watch.opened, 1);
    EXPECT_EQ(s.game().draw_st, st_running);
    EXPECT_TRUE(s.any_timer());
}

TEST(DoubleClick, OnASquareNeedsBothPressesOnIt) {
    dmtest::ScriptedRandom rnd;
    rnd.push({5});   // the fire dragon
    PauseWindow p(rnd, nullptr);
    p.show();
    QTest::qWait(0);
    const QPoint square = p.square(0)->mapToGlobal(p.square(0)->rect().center());
    Mouse mouse;
    mouse.click(p.windowHandle(), square);
    mouse.click(p.windowHandle(), square);   // a double-click on the square: the next character
    p.tick();
    EXPECT_EQ(p.anim().state(), 7);
    mouse.wait();
    mouse.click(p.windowHandle(), square);   // a single click does nothing
    p.tick();
    EXPECT_EQ(p.anim().state(), 6);
}

TEST(DoubleClick, OnAButtonIsOneClick) {
    // The settings dialog's register button, the option buttons: a double-click
    // registers once, like every other click.
    QWidget w;
    w.resize(200, 60);
    auto* push = new QPushButton("登録", &w);
    push->setGeometry(10, 10, 80, 30);
    auto* option = new QRadioButton("１人", &w);
    option->setGeometry(100, 10, 80, 30);
    int pushed = 0, opted = 0;
    QObject::connect(push, &QPushButton::clicked, [&] { ++pushed; });
    QObject::connect(option, &QRadioButton::clicked, [&] { ++opted; });
    w.show();
    QTest::qWait(0);
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, push->geometry().center());
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, option->geometry().center());
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(opted, 1);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, push->geometry().center());
    EXPECT_EQ(pushed, 2);
}
