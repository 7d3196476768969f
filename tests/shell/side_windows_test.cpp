// The history window, the about box, the help command and the main window's
// menus and commands, through the real widgets offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "shell/about_box.h"
#include "shell/betting_window.h"
#include "shell/help.h"
#include "shell/history_window.h"
#include "shell/main_window.h"
#include "support/modal.h"
#include "support/real_draw.h"
#include "support/temp_folder.h"

using namespace dm;
using dmtest::draw_saved;
using dmtest::wait_for;

namespace {

// Board settings shared by the tests below. The two window positions are in units of 15 to the
// pixel, as the END test's last check shows, so 1500 puts the window 100 pixels from the screen's
// left and top.
SettingsRec settings_for(int players, int hap_level = 3) {
    SettingsRec s = SettingsRec::fresh();
    s.players = static_cast<i16>(players);
    s.hap_level = static_cast<i16>(hap_level);
    s.speed = 0;
    s.sound = 0;
    s.win_left = 1500;
    s.win_top = 1500;
    return s;
}

// Runs check on the modal window that open brings up, while its own event
// loop runs, then closes it; open may bring it up at once or from the event
// loop (menu commands run once the menu has closed). Returns whether one came.
bool with_modal(const std::function<void()>& open, const std::function<void(QWidget*)>& check,
                int wait_ms = 300) {
    // The poll timer has to run before open is called: open may block in the modal window's own
    // event loop, and then the timer firing inside that loop is what reaches the window and ends
    // the block. Time spent blocked does not count towards wait_ms, which runs only after open has
    // returned.
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || seen) return;
        // Set before check is called, because check may itself run the event loop, and a later
        // timeout must not call it a second time for the same window.
        seen = true;
        check(m);
        // The check may already have closed the window, as the help test does by pressing Return,
        // so it is closed here only while still visible.
        if (m->isVisible()) m->close();
    });
    poll.start();
    open();
    for (int waited = 0; !seen && waited < wait_ms; waited += 10) QTest::qWait(10);
    return seen;
}

// A stand-in for the desktop's MIME defaults tool, first on the search path
// while it lives. Each run appends its arguments to a log, then runs body.
struct FakeXdgMime {
    // PATH is saved before it is changed and put back in the destructor's body, which runs before
    // the folder member is destroyed. The temporary stream closes at the end of its statement, so
    // the script is complete on disk before it is made executable.
    explicit FakeXdgMime(const std::string& body) : path_(qgetenv("PATH")) {
        std::ofstream(dir.file("xdg-mime")) << "#!/bin/sh\necho \"$@\" >> " << dir.file("runs") << "\n" << body << "\n";
        std::filesystem::permissions(dir.file("xdg-mime"), std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(dir.path) + ":" + path_);
    }
    ~FakeXdgMime() { qputenv("PATH", path_); }
    // The script echoes all its arguments on one line, so the number of lines is the number of
    // times the tool was started. With no log yet the list is empty.
    QStringList runs() const {
        std::ifstream in(dir.file("runs"));
        QStringList lines;
        for (std::string line; std::getline(in, line);) lines << QString::fromStdString(line);
        return lines;
    }
    dmtest::TempFolder dir;
    QByteArray path_;
};

// A key as the keyboard delivers it: to the window's focus widget.
void press(QWidget* w, int key) {
    // The event is sent, not posted, so its effect can be checked as soon as press returns. A
    // window without a focus widget gets the key itself.
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
}

// One number for the progress of the whole board: it changes when a dragon steps, and the tests
// expect 0 once the board is cleared. Players count from 1 here, while the rows and bars of the
// history window count from 0.
int dragon_steps(Game& g) {
    int sum = 0;
    for (int p = 1; p <= g.players(); ++p) sum += g.kai_pos[p];
    return sum;
}

// The folder is the base class, so it exists before the window and outlives it. The settings and
// counts must be on disk before load is called. Construction ends with a two-player draw running,
// which the tests take as their starting point.
struct RunningDraw : dmtest::TempFolder {
    explicit RunningDraw(const KakoRec& kako = {}) {
        DataFiles(path).write_settings(settings_for(2, 0));
        DataFiles(path).write_kako(kako);
        w = std::make_unique<MainWindow>(0, QString::fromStdString(path));
        w->load();
        w->show();
        w->game().m_sta();
        EXPECT_EQ(w->game().draw_st, st_running);
    }
    ~RunningDraw() { w->game().syoki_g(); }
    QAction* action(const char* name) const { return w->findChild<QAction*>(name); }
    // The draw goes on: the dragons move while the window is open.
    void expect_dragons_move() const {
        // The event loop runs while waiting, so the game's timers can fire. Called from within a
        // modal check, this shows that the open window does not hold up the draw.
        const int before = dragon_steps(w->game());
        EXPECT_TRUE(wait_for([&] { return dragon_steps(w->game()) != before; }, 5000));
    }
    std::unique_ptr<MainWindow> w;
};

} // namespace

// A bar is its player's share of 300 pixels and at least 1: counts 1 and 3 give 300 * 1 / 4 = 75
// and 225, while 0 and 0 give 1 and 1. The 50 stored under twelve players would upset these sums
// if counts of other draw sizes were mixed in.
TEST(HistoryWindow, BarsForTheCountsOfThePlayersNowSet) {
    struct Case { int players; int a, b; int wa, wb; };
    for (Case c : {Case{2, 1, 1, 150, 150}, Case{2, 1, 3, 75, 225}, Case{2, 0, 0, 1, 1}, Case{5, 0, 4, 1, 300}}) {
        KakoRec k;
        k.hit_count(1, c.players) = static_cast<i16>(c.a);
        k.hit_count(2, c.players) = static_cast<i16>(c.b);
        k.hit_count(3, 12) = 50;   // another number of players
        HistoryWindow kak(settings_for(c.players), k, nullptr);
        EXPECT_EQ(kak.bar(0)->width(), c.wa) << c.a << "/" << c.b;
        EXPECT_EQ(kak.bar(1)->width(), c.wb) << c.a << "/" << c.b;
        for (int i = 2; i < 12; ++i) EXPECT_EQ(kak.bar(i)->width(), 1) << i;
    }
}

TEST(HistoryWindow, LettersColoursAndTheCaptionOfTheLastArrivals) {
    KakoRec k;
    {
        HistoryWindow kak(settings_for(12), k, nullptr);
        EXPECT_EQ(kak.windowTitle(), QString("過去のデータ"));
        EXPECT_EQ(kak.recent_label()->text(), QString("@ @ @ @ @ @ @ @ @ @"));
    }
    // Each arrival goes to the front of the caption, so 3, 1, 12 reads L A C. The same calls raise
    // the hit counts, which is where the bar widths checked at the end come from: three arrivals,
    // one each, 300 / 3 = 100.
    for (int p : {3, 1, 12}) k.count_arrival(p, 12);
    HistoryWindow kak(settings_for(12), k, nullptr);
    EXPECT_EQ(kak.recent_label()->text(), QString("L A C @ @ @ @ @ @ @"));
    struct Row { int i; QColor bar, letter; };
    for (Row r : {Row{0, QColor(255, 0, 0), Qt::black}, Row{2, QColor(0, 255, 0), Qt::black},
                  Row{5, QColor(0, 255, 255), Qt::black}, Row{6, QColor(128, 0, 0), Qt::white},
                  Row{8, QColor(0, 128, 0), Qt::white}, Row{11, QColor(0, 128, 128), Qt::white}}) {
        QLabel* bar = kak.bar(r.i);
        // Bars carry full-width letters, unlike the plain ones in the caption: row 0 is U+FF21 and
        // row 11 is U+FF2C, the full-width L. In the sampled rows the bright colours have black
        // letters and the dark ones white.
        EXPECT_EQ(bar->text(), QString(QChar(0xFF21 + r.i)));
        EXPECT_EQ(bar->palette().color(QPalette::Window), r.bar) << r.i;
        EXPECT_EQ(bar->palette().color(QPalette::WindowText), r.letter) << r.i;
    }
    EXPECT_EQ(kak.bar(0)->width(), 100);   // A, C and L have one each
    EXPECT_EQ(kak.bar(1)->width(), 1);
}

// Rows lie 24 pixels apart, the second at 80 and the twelfth at 80 + 10 * 24 = 320, and the frame
// ends 60 below the top of the last row shown. The place is measured from the main window's frame,
// not from its client area.
TEST(HistoryWindow, PlaceHeightAndShownRowsFollowTheMainWindow) {
    QWidget main;
    main.setGeometry(100, 120, 686, 302);
    main.show();
    struct Case { int players; int height; };
    for (Case c : {Case{2, 80 + 60}, Case{12, 320 + 60}}) {
        HistoryWindow kak(settings_for(c.players), KakoRec{}, &main);
        kak.show();
        QApplication::processEvents();
        EXPECT_EQ(kak.frameGeometry().topLeft(), main.frameGeometry().topLeft() + QPoint(368, 43));
        EXPECT_EQ(kak.frameGeometry().height(), c.height) << c.players;
        EXPECT_EQ(kak.frameGeometry().width(), 319);
        EXPECT_EQ(kak.frameGeometry().height(), kak.row(c.players - 1)->y() + 60);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(kak.row(i)->isVisible(), i < c.players) << i;
    }
}

TEST(HistoryWindow, OnlyTheCloseBoxClosesIt) {
    HistoryWindow kak(settings_for(5), KakoRec{}, nullptr);
    // exec blocks until the window closes, so the keys are sent from a timer that fires inside its
    // loop. Escape would normally reject a Qt dialog and Return may press a default button; here
    // neither may have any effect. Without the close call at the end exec would not return.
    QTimer::singleShot(0, [&] {
        press(&kak, Qt::Key_Escape);
        press(&kak, Qt::Key_Return);
        EXPECT_TRUE(kak.isVisible());
        kak.close();
    });
    kak.exec();
    EXPECT_FALSE(kak.isVisible());
}

// The box is 259 pixels wide, so its centre falls on a half pixel. For a 686-pixel frame at -400
// that is -400 + 343 - 129.5 = -186.5, which becomes -187; at 100 it is 313.5, which becomes 314.
// The negative place is there to pin down the rounding direction. The height of 122 halves evenly.
TEST(AboutBox, CentredOnTheMainWindowEvenPartlyOffTheScreen) {
    for (QPoint at : {QPoint(100, 100), QPoint(-400, -250)}) {
        QWidget main;
        main.setGeometry(QRect(at, QSize(686, 302)));
        main.show();
        QApplication::processEvents();
        const QRect m = main.frameGeometry();
        AboutBox ver(&main);
        EXPECT_EQ(ver.windowTitle(), QString("バージョン情報"));
        EXPECT_EQ(ver.text_label()->text(),
                  QString("ドルメキプログラム for Win95") + QString(19, ' ') + "Ver 1.00");
        ver.show();
        QApplication::processEvents();
        EXPECT_EQ(ver.frameGeometry().size(), QSize(259, 122));
        // Left + Width / 2 - 3885 / 2 twips: the half pixel left rounds away from 0.
        const QPoint centred(static_cast<int>(std::lround(m.x() + m.width() / 2.0 - 129.5)), m.y() + m.height() / 2 - 61);
        // The place the box asked for is compared exactly; the place the platform really gave it
        // is allowed a few pixels of difference below.
        EXPECT_EQ(ver.outer_pos(), centred) << at.x();
        // The offscreen platform shifts a window off the screen's top left by its frame.
        EXPECT_LE((ver.frameGeometry().topLeft() - centred).manhattanLength(), 4) << at.x();
        ver.close();
    }
}

TEST(AboutBox, NoKeyClosesIt) {
    AboutBox ver(nullptr);
    QTimer::singleShot(0, [&] {
        press(&ver, Qt::Key_Escape);
        press(&ver, Qt::Key_Enter);
        EXPECT_TRUE(ver.isVisible());
        ver.close();
    });
    ver.exec();
}

TEST(Help, ThePresentFileGoesToTheDesktopOpenerElseAMessageSaysItIsMissing) {
    struct Case { const char* what; bool file, dir, opens; bool message; };
    // opens is what the opener will answer, not whether it is asked. It is true for the missing
    // file and for the folder, so the message in those rows can come only from the check of the
    // file itself.
    const Case cases[] = {
        {"present", true, false, true, false},
        {"nothing opens it", true, false, false, true},
        {"missing", false, false, true, true},
        {"a folder of that name", false, true, true, true},
    };
    // The desktop names a viewer in every case, so a message for a file that is present can only
    // come from the opener's refusal.
    const FakeXdgMime desktop("echo viewer.desktop");
    for (const Case& c : cases) {
        dmtest::TempFolder f;
        if (c.file) std::ofstream(f.file("VORKANE.HLP")) << "help";
        if (c.dir) std::filesystem::create_directory(f.file("VORKANE.HLP"));
        QWidget main;
        std::vector<QUrl> opened;
        auto opener = [&](const QUrl& u) { opened.push_back(u); return c.opens; };
        HelpCommand help(&main, QString::fromStdString(f.path), opener);
        QString text;
        const bool message = with_modal([&] { help.run(); },
                                        [&](QWidget* m) {
                                            auto* box = qobject_cast<QMessageBox*>(m);
                                            // An ASSERT inside a lambda leaves the lambda alone,
                                            // not the test. The checks after with_modal still run,
                                            // with text left empty.
                                            ASSERT_NE(box, nullptr);
                                            EXPECT_EQ(box->parentWidget(), &main);
                                            text = box->text();
                                            press(box, Qt::Key_Return);   // presses OK
                                            EXPECT_FALSE(box->isVisible());
                                        });
        // The answer about the viewer comes through the event loop, so the opener's calls are
        // counted only once nothing is pending.
        EXPECT_TRUE(wait_for([&] { return !help.waiting(); }, 5000)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        if (c.message) {
            EXPECT_EQ(text, QString("ヘルプファイル VORKANE.HLP が見つかりません。")) << c.what;
        }
        ASSERT_EQ(opened.size(), c.file ? 1u : 0u) << c.what;
        if (c.file) {
            EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(f.file("VORKANE.HLP"))));
        }
    }
}

TEST(MainWindowCommands, MenusInOrderWithAccessKeysAndSeparators) {
    dmtest::TempFolder f;
    DataFiles(f.path).write_settings(settings_for(5));
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    // A separator is listed as a dash so that its position is compared too. The ampersands stay in
    // the texts, which checks the access keys along with the wording.
    auto texts = [](const QList<QAction*>& actions) {
        QStringList t;
        for (QAction* a : actions) t << (a->isSeparator() ? QString("-") : a->text());
        return t;
    };
    const QList<QAction*> bar = w.menuBar()->actions();
    EXPECT_EQ(texts(bar), QStringList({"抽選(&T)", "設定(&S)", "データ(&D)", "ヘルプ(&H)"}));
    ASSERT_EQ(bar.size(), 4);
    ASSERT_NE(bar[0]->menu(), nullptr);
    EXPECT_EQ(texts(bar[0]->menu()->actions()),
              QStringList({"開始(&S)", "再抽選(&M)", "-", "レース(&R)", "-", "終了(&E)"}));
    EXPECT_EQ(bar[1]->menu(), nullptr);   // commands directly on the bar
    EXPECT_EQ(bar[2]->menu(), nullptr);
    ASSERT_NE(bar[3]->menu(), nullptr);
    EXPECT_EQ(texts(bar[3]->menu()->actions()), QStringList({"バージョン情報", "-", "ドルメキプログラムについて"}));
    for (const char* name : {"m_sta", "m_mor", "m_end", "m_data", "gover", "setu"})
        EXPECT_TRUE(w.findChild<QAction*>(name)->isEnabled()) << name;

    // The three picture buttons lie inside the holder, as designed.
    const struct { const char* name; QRect at; } buttons[] = {
        {"Picture2", QRect(4, 3, 21, 21)}, {"Picture3", QRect(32, 3, 21, 21)}, {"Picture4", QRect(58, 3, 21, 21)}};
    for (const auto& b : buttons) {
        // The geometry compared below is relative to the parent, so the parent is checked first:
        // the same numbers under another holder would mean another place in the window.
        QWidget* pic = w.widget(b.name);
        ASSERT_NE(pic, nullptr) << b.name;
        EXPECT_EQ(pic->parentWidget(), w.widget("Picture1"));
        EXPECT_EQ(pic->geometry(), b.at) << b.name;
    }
}

TEST(Help, TheDesktopIsAskedForAViewerWithoutWaitingForItsAnswer) {
    dmtest::TempFolder f;
    std::ofstream(f.file("VORKANE.HLP")) << "help";
    const QString file = QString::fromStdString(f.file("VORKANE.HLP"));
    struct Case { const char* what; const char* tool; bool viewer; int at_least_ms; };
    // The viewer column is the answer expected from the question. It is no only when the tool runs
    // and prints nothing; a tool that cannot be found or does not answer in time counts as yes,
    // which leaves the decision to the opener. The exec makes the sleep take over the shell's
    // process, so ending that one process ends the sleep as well.
    const Case cases[] = {
        {"names none", "exit 0", false, 0},
        {"names one", "echo viewer.desktop", true, 0},
        {"answers late", "sleep 0.5; echo viewer.desktop", true, 500},
        {"never answers: the opener's word stands", "exec sleep 30", true, kViewerWaitMs},
        {"no tool to ask", nullptr, true, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FakeXdgMime> tool;
        // Kept here because the case without a tool changes PATH with no FakeXdgMime to restore
        // it. That case points PATH at a folder that was never made, so a tool installed on the
        // test machine is not found either.
        const QByteArray path = qgetenv("PATH");
        if (c.tool) tool = std::make_unique<FakeXdgMime>(c.tool);
        else qputenv("PATH", QByteArray::fromStdString(f.path + "/none"));
        QObject owner;
        int answers = 0;
        bool viewer = false;
        QElapsedTimer clock;
        clock.start();
        new ViewerQuestion(file, &owner, [&](bool yes) { ++answers, viewer = yes; });
        EXPECT_LT(clock.elapsed(), 200) << c.what << ": it waited";
        // The callback must not run from inside the constructor, even with no tool to ask. A
        // caller can therefore finish its own bookkeeping before the answer arrives.
        EXPECT_EQ(answers, 0) << c.what;
        EXPECT_TRUE(wait_for([&] { return answers > 0; }, kViewerWaitMs + 2000)) << c.what;
        // The lower bound shows that a late answer was really waited for, and that a silent tool
        // was given the full kViewerWaitMs. The upper bound shows that the answer is passed on
        // soon after it comes.
        EXPECT_GE(clock.elapsed(), c.at_least_ms) << c.what;
        EXPECT_LT(clock.elapsed(), c.at_least_ms + 1500) << c.what;
        EXPECT_EQ(viewer, c.viewer) << c.what;
        // Leaves time for a second answer to show itself, for instance one from the time limit
        // after the tool has already replied.
        QTest::qWait(50);
        EXPECT_EQ(answers, 1) << c.what;
        if (tool) {
            // The file's type goes to the tool as one argument, no shell between.
            EXPECT_EQ(tool->runs(), QStringList({"query default " + QMimeDatabase().mimeTypeForFile(file).name()}))
                << c.what;
        }
        qputenv("PATH", path);
    }
}

TEST(Help, TheBoardGoesOnWhileTheDesktopIsAskedAndTheViewerOrTheMessageFollows) {
    struct Case { const char* what; const char* tool; bool message; };
    // The 0.7 seconds must be long enough for the board to move while the question is still open,
    // since the check inside open wants both at once.
    const Case cases[] = {
        {"no viewer", "sleep 0.7", true},
        {"a viewer", "sleep 0.7; echo viewer.desktop", false},
    };
    for (const Case& c : cases) {
        RunningDraw d;
        std::ofstream(d.file("VORKANE.HLP")) << "help";
        const FakeXdgMime desktop(c.tool);
        std::vector<QUrl> opened;
        d.w->help_command().set_opener([&](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
        HelpCommand& help = d.w->help_command();
        QElapsedTimer clock;
        clock.start();
        QString text;
        const bool message = with_modal(
            [&] {
                d.action("setu")->trigger();
                // The wait lets the event loop run in case the command starts its question from
                // there. The time check after it stays well below the tool's 0.7 seconds, so a
                // command that blocked until the tool ended would fail it.
                ASSERT_TRUE(wait_for([&] { return help.waiting(); }, 1000)) << c.what;
                EXPECT_LT(clock.elapsed(), 300) << c.what << ": the command waited";
                // The same command again while the answer is awaited asks nobody else.
                d.action("setu")->trigger();
                d.w->open_help();
                d.expect_dragons_move();
                EXPECT_TRUE(help.waiting()) << c.what << ": answered before the board moved";
            },
            [&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                ASSERT_NE(box, nullptr) << c.what;
                EXPECT_EQ(box->parentWidget(), d.w.get());
                text = box->text();
                // The message box is modal too, and the draw has to go on behind it just as it did
                // during the question.
                d.expect_dragons_move();
            },
            3000);
        // Holds in both cases: the message can come only after the tool's 0.7 seconds, and without
        // a message with_modal uses up its full 3 seconds.
        EXPECT_GE(clock.elapsed(), 700) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        if (c.message) {
            EXPECT_EQ(text, QString("ヘルプファイル VORKANE.HLP が見つかりません。"));
        }
        EXPECT_TRUE(wait_for([&] { return !help.waiting(); }, 2000)) << c.what;
        EXPECT_EQ(opened.size(), c.message ? 0u : 1u) << c.what;
        // Three help commands were given, two through the menu action and one through open_help,
        // but the tool ran once: the commands that came during the question were dropped, not
        // queued.
        EXPECT_EQ(desktop.runs().size(), 1) << c.what;
        // Nothing more comes of the dropped commands.
        EXPECT_FALSE(with_modal([] {}, [](QWidget*) {}, 1000)) << c.what;
        EXPECT_EQ(opened.size(), c.message ? 0u : 1u) << c.what;
    }
}

TEST(Help, AMainWindowClosedOrGoneWhileTheDesktopIsAskedGetsNoAnswer) {
    for (bool destroyed : {false, true}) {
        dmtest::TempFolder f;
        DataFiles(f.path).write_settings(settings_for(2, 0));
        std::ofstream(f.file("VORKANE.HLP")) << "help";
        const FakeXdgMime desktop("sleep 0.5; echo viewer.desktop");
        auto w = std::make_unique<MainWindow>(0, QString::fromStdString(f.path));
        w->load();
        w->show();
        int opened = 0;
        w->help_command().set_opener([&](const QUrl&) { return ++opened, true; });
        w->open_help();
        ASSERT_TRUE(w->help_command().waiting());
        // Gives the tool time to start and log its run before the window goes, so that the single
        // run expected at the end is on record. The window is then closed or destroyed well before
        // the tool's answer at 0.5 seconds.
        QTest::qWait(50);
        if (destroyed) {
            w.reset();
        } else {
            w->close();
            EXPECT_FALSE(w->help_command().waiting());
        }
        // Waits well past the moment the tool would have answered, so a late message or a late
        // call of the opener would be caught. The opener adds to a local counter, which therefore
        // has to outlive the window.
        EXPECT_FALSE(with_modal([] {}, [](QWidget*) {}, 1500)) << destroyed;
        EXPECT_EQ(opened, 0) << destroyed;
        EXPECT_EQ(desktop.runs().size(), 1) << destroyed;
    }
}

TEST(MainWindowCommands, DataAboutAndHelpLeaveARunningDrawGoing) {
    KakoRec k;
    k.hit_count(1, 2) = 1;
    k.hit_count(2, 2) = 3;
    RunningDraw d(k);
    const FakeXdgMime desktop("echo viewer.desktop");
    // The opener refuses, so the help command also ends in a modal window, the message box, and
    // all three commands can be checked in the same way.
    d.w->help_command().set_opener([](const QUrl&) { return false; });
    for (const char* name : {"m_data", "gover", "setu"}) {
        const bool opened = with_modal([&] { d.action(name)->trigger(); }, [&](QWidget* m) {
            if (QString(name) == "m_data") {
                auto* kak = dynamic_cast<HistoryWindow*>(m);
                ASSERT_NE(kak, nullptr);
                // Player 1 has one of the four arrivals written before the window was loaded: 300
                // * 1 / 4 = 75.
                EXPECT_EQ(kak->bar(0)->width(), 75);
                EXPECT_EQ(kak->frameGeometry().topLeft(), d.w->frameGeometry().topLeft() + QPoint(368, 43));
            }
            if (QString(name) == "gover") {
                EXPECT_NE(dynamic_cast<AboutBox*>(m), nullptr);
            }
            if (QString(name) == "setu") {
                EXPECT_NE(qobject_cast<QMessageBox*>(m), nullptr);
            }
            d.expect_dragons_move();
        });
        EXPECT_TRUE(opened) << name;
        EXPECT_EQ(d.w->game().draw_st, st_running) << name;
    }
}

// The history window works from a copy of the counts taken when it opens. The draw adds its
// arrival to the file while the window is up, making the sum 3, yet both bars keep the 150 pixels
// of 1 against 1 and the caption stays empty.
TEST(MainWindowCommands, TheHistoryShowsTheCountsOfTheMomentItOpened) {
    KakoRec k;
    k.hit_count(1, 2) = 1;
    k.hit_count(2, 2) = 1;
    RunningDraw d(k);
    Game& g = d.w->game();
    with_modal([&] { d.action("m_data")->trigger(); }, [&](QWidget* m) {
        auto* kak = dynamic_cast<HistoryWindow*>(m);
        ASSERT_NE(kak, nullptr);
        // The draw finishes behind the window and writes its statistics.
        ASSERT_TRUE(wait_for([&] { return draw_saved(g); }));
        const KakoRec saved = DataFiles(d.path).read_kako();
        EXPECT_EQ(saved.hit_count(1, 2) + saved.hit_count(2, 2), 3);
        EXPECT_EQ(saved.recent[0], g.cur_p);
        EXPECT_EQ(kak->bar(0)->width(), 150);
        EXPECT_EQ(kak->bar(1)->width(), 150);
        EXPECT_EQ(kak->recent_label()->text(), QString("@ @ @ @ @ @ @ @ @ @"));
    });
    // Opened again, it shows the new counts.
    with_modal([&] { d.action("m_data")->trigger(); }, [&](QWidget* m) {
        auto* kak = dynamic_cast<HistoryWindow*>(m);
        ASSERT_NE(kak, nullptr);
        // The winner now has two of the three arrivals, 300 * 2 / 3 = 200 pixels. cur_p counts
        // from 1 and bars from 0, hence the minus one here and in the letter.
        EXPECT_EQ(kak->bar(g.cur_p - 1)->width(), 200);
        EXPECT_EQ(kak->recent_label()->text().left(1), QString(QChar('A' + g.cur_p - 1)));
    });
}

// Start acts only on an idle board and the other command only on a finished draw, so a full round
// needs both: running, finished, idle, running. Each is also triggered in a stage where it must do
// nothing.
TEST(MainWindowCommands, StartAndAgainActOnlyInTheirStages) {
    RunningDraw d;
    Game& g = d.w->game();
    d.action("m_sta")->trigger();   // a draw is running: nothing
    d.action("m_mor")->trigger();
    EXPECT_EQ(g.draw_st, st_running);
    ASSERT_TRUE(wait_for([&] { return draw_saved(g); }));
    d.action("m_sta")->trigger();   // the result stays until the board is cleared
    EXPECT_EQ(g.draw_st, st_finished);
    d.action("m_mor")->trigger();   // clears the board, starts nothing
    EXPECT_EQ(g.draw_st, st_idle);
    EXPECT_EQ(dragon_steps(g), 0);
    // The haphap timer is left out because it may stay enabled on an idle board; the others must
    // be off.
    for (int t = 0; t < kTimerCount; ++t) EXPECT_FALSE(g.timers().enabled(static_cast<TimerId>(t)) && t != haphap) << t;
    d.action("m_mor")->trigger();   // idle: nothing
    EXPECT_EQ(g.draw_st, st_idle);
    d.action("m_sta")->trigger();
    EXPECT_EQ(g.draw_st, st_running);
}

TEST(MainWindowCommands, TheChartButtonOpensTheHistoryOnceForADoubleClick) {
    RunningDraw d;
    int opened = 0;
    // A repeating closer is used, not with_modal, which handles a single window: here the number
    // of openings is what is tested. Each window is counted and closed at once, so that its event
    // loop ends and the next click can reach the button.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* kak = dynamic_cast<HistoryWindow*>(QApplication::activeModalWidget())) {
            ++opened;
            kak->close();
        }
    });
    closer.start();
    // Through the window, so the pair comes as the window system sends it:
    // press, release, press, double-click, release.
    QWidget* chart = d.w->widget("Picture2");
    // Events sent to the native window carry window coordinates, so the point inside the button is
    // mapped first.
    const QPoint at = chart->mapTo(d.w.get(), QPoint(10, 10));
    QTest::mouseClick(d.w->windowHandle(), Qt::LeftButton, {}, at);
    QTest::qWait(50);
    EXPECT_EQ(opened, 1);
    QTest::mouseDClick(d.w->windowHandle(), Qt::LeftButton, {}, at);
    QTest::qWait(50);
    // The double-click holds two presses but may add one opening only; a window for each press
    // would make the count 3.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(d.w->game().draw_st, st_running);
}

TEST(MainWindowCommands, RaceDuringALoserDrawStopsItAndTheEndStoresTheRaceSettings) {
    dmtest::TempFolder f;
    DataFiles(f.path).write_settings(settings_for(2, 0));
    KakoRec wallet;
    wallet.money = 50;   // no GAME OVER in the way of END
    DataFiles(f.path).write_kako(wallet);
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    w.show();
    Game& g = w.game();
    g.m_sta();
    // Waits until a dragon has moved, so that the zero steps checked in the betting window prove a
    // reset and not a draw that never got going.
    ASSERT_TRUE(wait_for([&] { return dragon_steps(g) > 0; }, 5000));
    bool opened = false;
    // Set up before the race command is triggered, since the checks have to run while the betting
    // window is open. By then the draw is stopped and the board is rebuilt for twelve, 12 * 32 + 4
    // = 388 pixels high, but the file still holds the two players.
    dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
        opened = true;
        for (int t = 0; t < kTimerCount; ++t) EXPECT_FALSE(g.timers().enabled(static_cast<TimerId>(t))) << t;
        EXPECT_EQ(g.draw_st, st_idle);
        EXPECT_EQ(dragon_steps(g), 0);
        EXPECT_EQ(w.windowTitle(), QString("レースゲーム"));
        EXPECT_EQ(w.widget("main_g")->height(), 12 * 32 + 4);
        EXPECT_TRUE(w.name_box(11)->isVisibleTo(&w));
        EXPECT_EQ(DataFiles(f.path).read_settings().players, 2);   // nothing written yet
        b.press(218, 283);   // END
    });
    w.findChild<QAction*>("m_race")->trigger();
    ASSERT_TRUE(wait_for([&] { return opened; }, 5000));
    EXPECT_FALSE(w.isVisible());
    const SettingsRec s = DataFiles(f.path).read_settings();
    EXPECT_EQ(s.players, 12);
    EXPECT_EQ(s.hap_level, 5);
    EXPECT_EQ(s.mode, 2);
    const KakoRec k = DataFiles(f.path).read_kako();   // the abandoned draw wrote nothing
    EXPECT_EQ(k.hit_count(1, 2) + k.hit_count(2, 2), 0);
    EXPECT_EQ(k.recent[0], 0);
}

// Ending from the menu closes the window, and closing writes the settings. The mode stored is the
// 1 given to the constructor, and the left edge is stored at 15 units to the pixel, so a frame at
// 100 is saved as 1500.
TEST(MainWindowCommands, EndSavesTheSettingsThroughTheUnload) {
    dmtest::TempFolder f;
    DataFiles(f.path).write_settings(settings_for(7));
    MainWindow w(1, QString::fromStdString(f.path));
    w.load();
    w.show();
    w.findChild<QAction*>("m_end")->trigger();
    EXPECT_FALSE(w.isVisible());
    const SettingsRec s = DataFiles(f.path).read_settings();
    EXPECT_EQ(s.players, 7);
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.win_left, w.frameGeometry().x() * 15);
}
