// The start chooser and the main window's layout, through the real widgets offscreen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "shell/betting_window.h"
#include "shell/main_window.h"
#include "shell/start_chooser.h"
#include "data/records.h"
#include "happenings/machine.h"
#include "support/modal.h"
#include "support/temp_folder.h"

using namespace dm;

namespace {

// A temporary folder that the tests fill through DataFiles, so a window reads its settings and
// names from real files. Both writers start from a new record: a second call replaces the file's
// values instead of adding to them.
struct Folder : dmtest::TempFolder {
    // The place is in twips, 15 to a pixel, so the default 1500 is pixel 100. The casts to 16 bits
    // need values from -32768 to 32767, which is about 2184 pixels either way.
    void settings(int players, int bar = 1, int slot = 1, int left = 1500, int top = 1500) const {
        SettingsRec s = SettingsRec::fresh();
        s.players = static_cast<i16>(players);
        s.show_bar = static_cast<i16>(bar);
        s.show_slot = static_cast<i16>(slot);
        s.win_left = static_cast<i16>(left);
        s.win_top = static_cast<i16>(top);
        DataFiles(path).write_settings(s);
    }
    // The count serves as the index of the next free entry and goes up with it, so the names keep
    // the order of the list and the count ends at its length.
    void names(std::initializer_list<std::u16string> list) const {
        NameRec n;
        for (const std::u16string& name : list) n.set_name(n.name_count++, name);
        DataFiles(path).write_names(n);
    }
    // A loser-draw window for five players, shown and moved to at.
    std::unique_ptr<MainWindow> shown_at(QPoint at) const {
        // The folder must outlive the window returned here, because closing that window writes
        // USER settings back into the folder.
        settings(5);
        auto w = std::make_unique<MainWindow>(0, QString::fromStdString(path));
        w->load();
        w->show();
        w->move(at);
        QApplication::processEvents();
        return w;
    }
};

// The text a name box holds before a name is typed or picked: spaces, then a full-width letter
// counted from U+FF21, so k = 0 gives Ａ and k = 11 gives Ｌ. The ninth letter, k = 8, has one space
// more than the others.
QString letter_text(int k) { return QString(k == 8 ? 8 : 7, ' ') + QChar(0xFF21 + k); }

} // namespace

// The outer heights follow players * 32 + 142: 206 for 2 players, 302 for 5 and 526 for 12. The
// mode given to the constructor picks the caption, and the race game's caption leaves the number
// of players out.
TEST(MainWindowLayout, HeightsNameBoxesAndCaptionsByPlayersAndMode) {
    struct Case { int players; int mode; const char* caption; int height; };
    const Case cases[] = {
        {2, 0, "ドルメキ（ 2人）", 206},
        {5, 0, "ドルメキ（ 5人）", 302},
        {12, 1, "ラッキー抽選（ 12人）", 526},
        {5, 2, "レースゲーム", 302},
    };
    for (const Case& c : cases) {
        Folder f;
        f.settings(c.players);
        bool betting = false;
        // This has to be set up before load(), which does not come back until the betting window
        // has closed. The flag shows that the action really ran.
        if (c.mode == 2)   // the race game opens the betting window; GO closes it
            dmtest::when_open<BettingWindow>([&](BettingWindow& b) {
                betting = true;
                b.board().click_nogame();   // a new wallet is empty
                b.press(160, 280);
            });
        MainWindow w(c.mode, QString::fromStdString(f.path));
        w.load();
        EXPECT_EQ(betting, c.mode == 2);
        // One row of 32 pixels for a player and 4 more for the edges: five players give 164. The
        // width of main_g, 484, is made the same way from fifteen columns of 32.
        const int board = c.players * 32 + 4;
        for (const char* box : {"kai_g", "main_g", "hito_g"})
            EXPECT_EQ(w.widget(box)->height(), board) << box << c.players;
        EXPECT_EQ(w.widget("main_g")->width(), 484);
        EXPECT_EQ(w.widget("main_g")->y(), 40);
        // The strips lie 7 pixels below the board. With five players the board starts at 40 and is
        // 164 high, so it ends at 204 and the strips start at 211.
        for (const char* strip : {"Picture1", "hap_bar", "Label19", "slot"})
            EXPECT_EQ(w.widget(strip)->y(), c.players * 32 + 51) << strip;
        w.show();   // the outer height counts once the window system's frame is known
        QApplication::processEvents();
        EXPECT_EQ(w.frameGeometry().height(), c.height) << c.players;
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
        for (int k = 0; k < 12; ++k) {
            // The boxes beyond the number of players are hidden, yet they too must hold their
            // text, so the loop runs over the twelve and not over the players.
            EXPECT_EQ(w.name_box(k)->isVisibleTo(&w), k < c.players) << k;
            // GO has written the payouts over the letters.
            EXPECT_EQ(w.name_box(k)->currentText(), c.mode == 2 ? QString(" 0") : letter_text(k)) << k;
        }
        EXPECT_EQ(w.game().draw_st, st_idle);
    }
}

// Calling syoki_g again after a change of players must lay the window out anew: rows go, typed
// text gives way to the letters, and the lists of names stay. The spaces around a stored name are
// dropped on the way into the list.
TEST(MainWindowLayout, FewerPlayersAfterMoreHidesRowsAndKeepsTheNameLists) {
    Folder f;
    f.settings(12);
    f.names({u"  太郎 ", u"Hanako"});
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    ASSERT_EQ(w.name_box(11)->count(), 2);
    EXPECT_EQ(w.name_box(11)->itemText(0), QString("太郎"));
    w.name_box(2)->setEditText("typed");
    w.game().settings.players = 3;
    w.game().syoki_g();
    // Three rows of 32 and the 4 for the edges.
    EXPECT_EQ(w.widget("main_g")->height(), 100);
    for (int k = 3; k < 12; ++k) EXPECT_FALSE(w.name_box(k)->isVisibleTo(&w)) << k;
    EXPECT_EQ(w.name_box(2)->currentText(), letter_text(2));
    EXPECT_EQ(w.name_box(0)->count(), 2);
    EXPECT_EQ(w.windowTitle(), QString("ドルメキ（ 3人）"));
}

TEST(MainWindowLayout, ALongNameIsCutAtTheRightInTheNameBoxAndItsList) {
    // Cut at the edge, a name looks the same as any longer name it begins;
    // shortened with an ellipsis, each would show its own end.
    Folder f;
    f.settings(5);
    f.names({u"ABCDEFGHIJKL", u"ABC"});
    MainWindow w(0, QString::fromStdString(f.path));
    w.show();
    for (int k : {0, 11}) {
        QComboBox* box = w.name_box(k);
        ASSERT_EQ(box->itemText(0), QString("ABCDEFGHIJKL"));
        // Row 2 now begins with the twelve letters of row 0 and goes on, while row 1 is the short
        // name. Rows 0 and 2 must look alike wherever the text is cut at the right.
        box->addItem("ABCDEFGHIJKLMNOP");
        const auto closed = [&](const QString& text) {
            box->setEditText(text);
            return box->grab().toImage();
        };
        EXPECT_EQ(closed("ABCDEFGHIJKL"), closed("ABCDEFGHIJKLMNOP")) << k;
        // A box that drew no text would pass the comparison above; this one shows that different
        // names do give different pictures.
        EXPECT_NE(closed("ABCDEFGHIJKL"), closed("ABC")) << k;

        // The selection goes to row 1, so that rows 0 and 2 are both drawn plain and can be
        // compared.
        box->setCurrentIndex(1);
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        // A scroll bar here would mean that the list lets a long name run on sideways instead of
        // cutting it.
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << k;
        // The rectangle of a row may reach past the viewport; the intersection keeps the picture
        // to the part a user sees.
        const auto row = [&](int i) {
            const QRect r = list->visualRect(list->model()->index(i, 0)).intersected(list->viewport()->rect());
            return list->viewport()->grab(r).toImage();
        };
        EXPECT_EQ(row(0), row(2)) << k;
        // Row 1 is the current one, drawn selected; a plain row of "ABC" differs.
        box->setCurrentIndex(0);
        EXPECT_NE(row(1), row(2)) << k;

        // A name picked from the list shows from its start.
        const auto pick = [&](int i) {
            // A pick closes the list, so the second of the two picks below has to open it again.
            if (!list->isVisible()) box->showPopup();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(i, 0)).center());
            EXPECT_FALSE(list->isVisible());
            EXPECT_EQ(box->currentText(), box->itemText(i));
            return box->grab().toImage();
        };
        // Were the text scrolled to its end after a pick, the two boxes would show different last
        // letters.
        EXPECT_EQ(pick(0), pick(2)) << k;
        box->removeItem(2);
    }
}

// The gauge setting governs both hap_bar and Label19, the slot setting the slot alone. The window
// is not shown here, so isVisibleTo is asked: isVisible would be false for its children whatever
// the settings.
TEST(MainWindowLayout, GaugeAndSlotVisibilityFollowTheSettings) {
    struct Case { int bar, slot; };
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        Folder f;
        f.settings(4, c.bar, c.slot);
        MainWindow w(0, QString::fromStdString(f.path));
        w.load();
        EXPECT_EQ(w.widget("hap_bar")->isVisibleTo(&w), c.bar != 0);
        EXPECT_EQ(w.widget("Label19")->isVisibleTo(&w), c.bar != 0);
        EXPECT_EQ(w.widget("slot")->isVisibleTo(&w), c.slot != 0);
    }
}

TEST(MainWindowLayout, BoardPicturesAfterTheLayout) {
    Folder f;
    f.settings(3);
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    const QImage& sheet = w.canvas().sheet(Sheet::mast_g);
    // The sheet holds twelve cells of 32 pixels to a row. Cell 36, the first one expected in
    // hito_g, is thus at column 0 of row 3, at the point (0, 96).
    auto cell = [&](int n) { return sheet.copy((n % 12) * 32, (n / 12) * 32, 32, 32); };
    const QImage& kai = w.canvas().image(Surface::kai_g);
    const QImage& hito = w.canvas().image(Surface::hito_g);
    const QImage& board = w.canvas().image(Surface::main_g);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(kai.copy(0, (p - 1) * 32, 32, 32), cell(p - 1)) << p;
        EXPECT_EQ(hito.copy(0, (p - 1) * 32, 32, 32), cell(p + 35)) << p;
        // Column 7 is the middle one of the fifteen.
        EXPECT_EQ(board.copy(32 * 7, (p - 1) * 32, 32, 32), cell(spr_empty)) << p;
    }
    const QImage& slot = w.canvas().image(Surface::slot);
    // The symbols stand one below the other in their sheet, 26 rows apart.
    EXPECT_EQ(slot.copy(0, 0, 93, 26), w.canvas().sheet(Sheet::hmo).copy(0, sym_quest * 26, 93, 26));
}

TEST(MainWindowLayout, TheSlotBandReachesTheInnerEdgeOfTheBox) {
    Folder f;
    f.settings(3);
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    const QImage& slot = w.canvas().image(Surface::slot);
    // The picture fills the box inside its two-pixel border.
    EXPECT_EQ(slot.size(), w.widget("slot")->size() - QSize(4, 4));
    Game& g = w.game();
    // The state is set by hand so that a single tick draws the band at the offset to be checked,
    // with no timer involved.
    g.slot_st = 3;   // the last tick of the first spin symbol: wk_o falls from 2 to -6
    g.wk_n = 0;
    g.wk_o = 2;
    g.wk_p = 4;
    slot_tick(g);
    // Row 0 of the box is row 4 * 26 - 6 = 98 of the sheet. Six rows still belong to the foot of
    // symbol 3, and symbol 4 starts at row 6 of the box.
    const QImage& hmo = w.canvas().sheet(Sheet::hmo);
    // A band of 32 rows from 6 rows above symbol 4, cut by the box at its inner lower edge.
    for (int row = 0; row < slot.height(); ++row)
        EXPECT_EQ(slot.copy(0, row, 93, 1), hmo.copy(0, 4 * 26 - 6 + row, 93, 1)) << row;
}

TEST(MainWindowLayout, ClosingStoresThePositionInTwips) {
    Folder f;
    {
        auto shown = f.shown_at({300, 201});
        MainWindow& w = *shown;
        // The place is read back from the window instead of taken as (300, 201), so the test holds
        // even if the window system puts the frame elsewhere.
        const QPoint at = w.frameGeometry().topLeft();
        w.close();
        SettingsRec s = DataFiles(f.path).read_settings();
        EXPECT_EQ(s.win_left, at.x() * 15);
        EXPECT_EQ(s.win_top, at.y() * 15);
        EXPECT_EQ(s.players, 5);
        EXPECT_EQ(s.mode, 0);
    }
    // The next start opens at that place; a mode stored in the file is not used.
    SettingsRec s = DataFiles(f.path).read_settings();
    // The stored mode is made to differ from the constructor's 0, or the last check could not tell
    // which of the two was used.
    s.mode = 1;
    DataFiles(f.path).write_settings(s);
    MainWindow again(0, QString::fromStdString(f.path));
    again.load();
    EXPECT_EQ(again.pos().x() * 15, s.win_left);
    EXPECT_EQ(again.game().settings.mode, 0);
}

TEST(MainWindowLayout, TheEarthSpiritShakesTheWindowAndLeavesItWhereItStood) {
    Folder f;
    auto shown = f.shown_at({300, 201});
    MainWindow& w = *shown;
    const QPoint home = w.pos();
    Game& g = w.game();
    g.hap_step = 85;   // the shake steps of the earth spirit, ticked by hand
    g.wk_p = 0;
    // One shake is two ticks, out and back. The place is checked after both, so a pixel lost to
    // rounding shows in the shake that loses it.
    for (int shake = 1; shake <= 5; ++shake) {
        hap_tick(g);
        EXPECT_EQ(w.pos(), home + QPoint(7, 7)) << shake;   // 100 twips at 15 twips a pixel
        hap_tick(g);
        EXPECT_EQ(w.pos(), home) << shake;
    }
    // The ten ticks have used up the shakes, and the step has moved on from 85 to 87.
    EXPECT_EQ(g.hap_step, 87);
    w.close();
    // The file gets the place where the window stood before the shakes.
    EXPECT_EQ(DataFiles(f.path).read_settings().win_left, home.x() * 15);
}

// A tick moves the window by 7 pixels from where it is now, not to a remembered home. Dropped at
// (500, 400) while it is out, it goes back to (493, 393) and shakes between these two places.
TEST(MainWindowLayout, AWindowMovedDuringAShakeShakesOnFromItsNewPlace) {
    Folder f;
    auto shown = f.shown_at({300, 201});
    MainWindow& w = *shown;
    Game& g = w.game();
    g.hap_step = 85;
    g.wk_p = 0;
    hap_tick(g);                       // out by 100 twips
    w.move(500, 400);                   // the user drags it while the draw is paused
    QApplication::processEvents();
    hap_tick(g);                       // back by 100 twips from there
    EXPECT_EQ(w.pos(), QPoint(493, 393));
    hap_tick(g);
    EXPECT_EQ(w.pos(), QPoint(500, 400));
    hap_tick(g);
    EXPECT_EQ(w.pos(), QPoint(493, 393));
}

// 3000 pixels are 45000 twips, more than 16 bits hold; a plain cast would store -20536 and the
// next start would look far to the left. Each coordinate is clamped by itself: the 10 beside it is
// still stored as 150.
TEST(MainWindowLayout, PositionOutsideTheTwipsRangeIsStoredClamped) {
    struct Case { int x, y, left, top; };
    for (Case c : {Case{3000, 10, 32767, 150}, Case{-2500, -3000, -32768, -32768}}) {
        Folder f;
        f.settings(2);
        MainWindow w(0, QString::fromStdString(f.path));
        w.load();
        w.show();
        w.move(c.x, c.y);
        w.close();
        SettingsRec s = DataFiles(f.path).read_settings();
        EXPECT_EQ(s.win_left, c.left);
        EXPECT_EQ(s.win_top, c.top);
    }
}

TEST(MainWindowLayout, TheDesignedWidthAndHeightAreTheOuterSize) {
    Folder f;
    f.settings(5);
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    w.show();
    QTest::qWait(0);
    // Without a frame the inner and the outer size are equal, and the checks below would prove
    // nothing.
    ASSERT_GT(w.frameGeometry().width(), w.width());   // the window has a frame
    EXPECT_EQ(w.frameGeometry().size(), QSize(686, 302));
    // A new layout of a window already shown must count the frame in as well.
    w.game().settings.players = 12;
    w.game().syoki_g();
    EXPECT_EQ(w.frameGeometry().size(), QSize(686, 526));
}

// The cases lie on both sides of a half: 37 twips are 2.47 pixels and give 2, 38 are 2.53 and give
// 3. Cutting off the fraction would turn 29 into 1 and -29 into -1, where 2 and -2 are wanted.
TEST(MainWindowLayout, TheStoredPlaceIsRoundedToTheNearestPixel) {
    struct Case { int left, top; QPoint at; };
    for (Case c : {Case{29, 22, {2, 1}}, Case{37, 38, {2, 3}}, Case{1507, 1493, {100, 100}},
                   Case{-29, 37, {-2, 2}}}) {
        Folder f;
        f.settings(3, 1, 1, c.left, c.top);
        MainWindow w(0, QString::fromStdString(f.path));
        w.load();
        EXPECT_EQ(w.pos(), c.at) << c.left << "," << c.top;
    }
}

// What counts is the strip at the top of the window, by which a user can drag it. At y = -25 most
// of the 302 rows are on the screen, but the strip is not, so the window is centred.
TEST(MainWindowLayout, APlaceNoScreenShowsOpensCentredAndAPartlyShownOneStays) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int w = 686, h = 302;   // five players
    struct Case { int x, y; bool stays; };
    const Case cases[] = {
        {screen.right() + 600, 100, false},      // beyond the right edge
        {-2000, -2000, false},                   // beyond the top left
        {100, screen.bottom() + 40, false},      // below the screen
        {100, -25, false},                       // the top strip above the screen
        {screen.right() - w / 2, 100, true},     // half on the screen
        {screen.right() + 1 - 100, 100, true},   // 100 pixels of the strip show
        {100, screen.bottom() + 1 - 20, true},   // 20 rows of the strip show
        {-w + 100, 0, true},
    };
    for (const Case& c : cases) {
        Folder f;
        // The places are built from the screen's size, and times 15 they must still fit the 16
        // bits of the record.
        f.settings(5, 1, 1, c.x * 15, c.y * 15);
        MainWindow win(0, QString::fromStdString(f.path));
        win.load();
        if (c.stays) {
            EXPECT_EQ(win.pos(), QPoint(c.x, c.y));
        } else {
            EXPECT_NEAR(win.pos().x() + w / 2, screen.center().x(), 2) << c.x << "," << c.y;
            EXPECT_NEAR(win.pos().y() + h / 2, screen.center().y(), 2) << c.x << "," << c.y;
        }
        // The exit stores where the window now stands.
        win.close();
        const SettingsRec s = DataFiles(f.path).read_settings();
        // For a window that was centred, this replaces the place no screen shows in the file.
        EXPECT_EQ(s.win_left, win.pos().x() * 15);
        EXPECT_EQ(s.win_top, win.pos().y() * 15);
    }
}

// No settings are written first, so five players, level 3 and sound on come from the defaults,
// while the mode comes from the constructor.
TEST(MainWindowLayout, ANewSettingsFileOpensTheWindowCentredWithTheDefaults) {
    Folder f;
    MainWindow w(1, QString::fromStdString(f.path));
    w.load();
    EXPECT_EQ(w.windowTitle(), QString("ラッキー抽選（ 5人）"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(w.pos().x() + 686 / 2, screen.width() / 2, 2);
    EXPECT_NEAR(w.pos().y() + w.designed_height() / 2, screen.height() / 2, 2);
    EXPECT_EQ(w.game().settings.hap_level, 3);
    EXPECT_EQ(w.game().settings.sound, 1);
}

TEST(MainWindowLayout, JapaneseTextUsesTheIpaFonts) {
    Folder f;
    f.settings(2);
    MainWindow w(0, QString::fromStdString(f.path));
    w.load();
    auto* header = w.findChild<QLabel*>("Label1");
    ASSERT_NE(header, nullptr);
    // QFontInfo tells which font was really found; the label's own font would only repeat the name
    // asked for.
    EXPECT_TRUE(QFontInfo(header->font()).family().startsWith("IPAP")) << QFontInfo(header->font()).family().toStdString();
}

TEST(StartChooser, CaptionButtonsAndChoiceLoadTheMainWindow) {
    Folder f;
    f.settings(12);
    const std::string old = std::filesystem::current_path();
    // The chooser is given no folder: the main window it opens takes its files from the working
    // directory. The 12 in the caption below proves that the settings written here were read.
    std::filesystem::current_path(f.path);
    {
        StartChooser ope;
        EXPECT_EQ(ope.windowTitle(), QString("ドルメキプログラム起動．．．"));
        EXPECT_EQ(ope.size(), QSize(363, 193));
        auto* lucky = ope.findChild<QPushButton*>("Command2");
        ASSERT_NE(lucky, nullptr);
        EXPECT_EQ(lucky->text(), QString("ラッキー抽選"));
        ope.show();
        QTest::mouseClick(lucky, Qt::LeftButton);
        ASSERT_NE(ope.main_window(), nullptr);
        EXPECT_FALSE(ope.isVisible());
        EXPECT_EQ(ope.main_window()->windowTitle(), QString("ラッキー抽選（ 12人）"));
        EXPECT_EQ(ope.main_window()->frameGeometry().height(), 526);
        // The test deletes the window itself; with the attribute off, a close on the way cannot
        // delete it a second time.
        ope.main_window()->setAttribute(Qt::WA_DeleteOnClose, false);
        delete ope.main_window();
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(old);
}

TEST(StartChooser, ItsInsideHasTheDesignedSizeAndItsFrameIsCentred) {
    // The third button ends 120 twips above the designed lower edge: the
    // design size is the inside, the frame comes on top.
    StartChooser ope;
    ope.show();
    QTest::qWait(0);
    ASSERT_GT(ope.frameGeometry().width(), ope.width());   // the window has a frame
    EXPECT_EQ(ope.size(), QSize(363, 193));
    // 120 twips are 8 pixels, and bottom() names the last row inside the button, hence one less:
    // 184.
    EXPECT_EQ(ope.findChild<QPushButton*>("Command3")->geometry().bottom(), 193 - 8 - 1);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_NEAR(ope.frameGeometry().center().x(), centre.x(), 1);
    EXPECT_NEAR(ope.frameGeometry().center().y(), centre.y(), 1);
}

TEST(StartChooser, EscLeavesItOpenAndOnlyTheCloseBoxEndsIt) {
    StartChooser ope;
    QSignalSpy rejected(&ope, &QDialog::rejected);
    ope.show();
    QTest::qWait(0);
    // By default a QDialog is rejected by Esc, and Return or Enter presses its default button.
    // Here a key must neither end the program nor choose a game.
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&ope, k);
        EXPECT_TRUE(ope.isVisible()) << k;
    }
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_EQ(ope.main_window(), nullptr);
    ope.close();   // the close box: the program ends on this signal
    EXPECT_EQ(rejected.count(), 1);
}

// The folder starts empty and serves as the working directory, so a settings file made by the
// chooser itself would be found in it at the end.
TEST(StartChooser, ClosingItTouchesNoFile) {
    Folder f;
    const std::string old = std::filesystem::current_path();
    std::filesystem::current_path(f.path);
    {
        StartChooser ope;
        ope.show();
        ope.close();
        EXPECT_EQ(ope.main_window(), nullptr);
    }
    std::filesystem::current_path(old);
    EXPECT_TRUE(std::filesystem::is_empty(f.path));
}
