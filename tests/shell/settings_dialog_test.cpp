// The settings dialog through its real widgets, opened by the main window's
// settings command or its modal run, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "data/records.h"
#include "shell/main_window.h"
#include "shell/settings_dialog.h"
#include "support/modal.h"
#include "support/temp_folder.h"

using namespace dm;

namespace {

// A main window loaded from its own temporary folder. The settings file is written before the
// window is built and loaded, so a test starts from a known record; game() then gives the record
// in memory and bytes() the file on disk, which lets a test tell a changed field from a saved one.
struct Fixture : dmtest::TempFolder {
    explicit Fixture(int players = 5, int mode = 0) {
        SettingsRec s = SettingsRec::fresh();
        s.players = static_cast<i16>(players);
        // At 15 twips a pixel this is 100 pixels across and 80 down.
        s.win_left = 1500;
        s.win_top = 1200;
        DataFiles(path).write_settings(s);
        window = std::make_unique<MainWindow>(mode, QString::fromStdString(path));
        window->load();
    }
    Game& game() { return window->game(); }
    Bytes bytes(const char* name) const { return read_file(file(name), 4096); }
    QString qfile(const char* name) const { return QString::fromStdString(file(name)); }

    // Opens the dialog as the caller does and runs body inside its modal loop;
    // the close button is pressed afterwards unless body has closed it.
    void with_dialog(const std::function<void(SettingsDialog&)>& body) {
        // Checked after the run, because a body that was not called would otherwise let its
        // expectations pass unseen.
        bool ran = false;
        dmtest::when_open<SettingsDialog>([&](SettingsDialog& d) {
            ran = true;
            body(d);
            // The modal run returns once the dialog closes, so a body that leaves it open must
            // have the close button pressed here.
            if (d.isVisible()) click(d.control("Command1"));
        });
        // Blocks until the dialog is closed, hence the callback is registered first. Whatever a
        // test checks after with_dialog therefore sees the state the close has left.
        window->run_settings_dialog();
        EXPECT_TRUE(ran);
    }

    // Six pixels from the left edge at half height falls on a radio button's indicator as well as
    // inside a push button; for an option 17 pixels high the point is (6, 8).
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

    // As a member it is destroyed before the TempFolder base, so the window is gone before its
    // folder is.
    std::unique_ptr<MainWindow> window;
};

void page(SettingsDialog& d, int i) { Fixture::click(d.page_button(i)); }

// Needs the names page showing, so callers press page 3 first. setText replaces what an earlier
// registration left in the field.
void type_and_register(SettingsDialog& d, const QString& text) {
    d.text1()->setText(text);
    Fixture::click(d.control("tourok"));
}

// Clicks the list item of slot i, as the user does.
void pick(SettingsDialog& d, int i) {
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget itself.
    QListWidget* l = d.list1();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
}

// A press at one point of the list and the release at another, as the user does.
void pick_at(QListWidget* l, QPoint press, QPoint release) {
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, press);
    // No move is sent when both points are equal, which keeps a plain click free of any drag.
    if (release != press) QTest::mouseMove(l->viewport(), release);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, release);
}

// The texts as shown, with the number in front of the name, so comparing them checks the numbering
// too.
QStringList items(const QListWidget* l) {
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
}

QStringList box_names(const QComboBox* b) {
    QStringList s;
    for (int i = 0; i < b->count(); ++i) s << b->itemText(i);
    return s;
}

// NAME.DAT holds the names as 12 UTF-16LE units each, the count at byte 744.
Bytes name_file(const QStringList& names) {
    // Starts as zeros, so slots past the last name are expected to be zero as well; after a delete
    // no remains of the old last name may stay in the file.
    Bytes b(746, 0);
    for (int i = 0; i < names.size(); ++i) {
        // Pads with blanks to 12 characters and cuts longer names. An empty name becomes twelve
        // blanks and so differs from an unused slot of zeros.
        const QString field = names[i].leftJustified(12, ' ', true);
        for (int k = 0; k < 12; ++k) {
            // Low byte first: 太 is U+592A and is stored as 2A 59. Character 2 of name 1 lands at
            // bytes 24 + 4 = 28 and 29.
            b[24 * i + 2 * k] = static_cast<unsigned char>(field[k].unicode() & 0xff);
            b[24 * i + 2 * k + 1] = static_cast<unsigned char>(field[k].unicode() >> 8);
        }
    }
    b[744] = static_cast<unsigned char>(names.size());
    return b;
}

// Ties an option group to its settings field and to the page that shows it. Option k stands for
// the value first + k, so the eleven o_nin options cover 2 to 12 players and option 3 means 5.
const struct Group { OptionGroup g; i16 SettingsRec::*field; int page; int first; int count; } kGroups[] = {
    {OptionGroup::o_nin, &SettingsRec::players, 0, 2, 11},
    {OptionGroup::o_sp, &SettingsRec::speed, 0, 0, 6},
    {OptionGroup::o_hap, &SettingsRec::hap_level, 1, 0, 6},
    {OptionGroup::o_hber, &SettingsRec::show_bar, 1, 0, 2},
    {OptionGroup::o_hrur, &SettingsRec::show_slot, 1, 0, 2},
    {OptionGroup::o_mood, &SettingsRec::mode, 2, 0, 3},
    {OptionGroup::o_oto, &SettingsRec::sound, 2, 0, 2},
};

} // namespace

TEST(SettingsDialog, OpensBesideTheMainWindowWithNoPageAndNoOptionSelected) {
    Fixture f;
    // Moved explicitly because the expected position is an offset from here: the dialog should
    // open at (426, 123).
    f.window->move(100, 80);
    f.with_dialog([&](SettingsDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("設定"));
        EXPECT_EQ(d.pos(), QPoint(100 + 326, 80 + 43));
        EXPECT_EQ(d.size(), QSize(361, 325));
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(d.page(i)->isVisible()) << i;
        EXPECT_TRUE(d.control("Image1")->isVisible());
        EXPECT_TRUE(d.control("Label5")->isVisible());
        // The record holds five players, yet no option is checked: the groups are filled from the
        // record when a page button is pressed, not when the dialog opens.
        for (const Group& g : kGroups)
            for (int k = 0; k < g.count; ++k) EXPECT_FALSE(d.option(g.g, k)->isChecked());
        const struct { const char* name; const char* text; QRect at; } controls[] = {
            {"st_btn(0)", "人数／速度", QRect(8, 8, 81, 25)},
            {"st_btn(1)", "ハプニング", QRect(88, 8, 89, 25)},
            {"st_btn(2)", "モード／効果音", QRect(176, 8, 97, 25)},
            {"st_btn(3)", "名前登録", QRect(272, 8, 81, 25)},
            {"Command1", "閉じる", QRect(8, 296, 345, 25)},
            {"o_nin(0)", "  ２人", QRect(8, 24, 57, 17)},
            {"o_nin(10)", "１２人", QRect(80, 120, 57, 17)},
            {"o_sp(5)", "５ 遅い", QRect(8, 152, 57, 17)},
            {"o_mood(2)", "レースゲーム", QRect(16, 72, 121, 17)},
            {"tourok", "登録", QRect(24, 64, 129, 25)},
            {"Command2", "削除", QRect(24, 96, 129, 25)},
        };
        for (const auto& c : controls) {
            // QAbstractButton is the common base of the push buttons and the radio buttons, so one
            // table can check both. A failed ASSERT leaves just the lambda; with_dialog still
            // closes the dialog.
            auto* b = qobject_cast<QAbstractButton*>(d.control(c.name));
            ASSERT_NE(b, nullptr) << c.name;
            EXPECT_EQ(b->text(), QString::fromUtf8(c.text)) << c.name;
            EXPECT_EQ(b->geometry(), c.at) << c.name;
        }
        // Geometry is relative to the parent widget, so the list's place is measured inside its
        // page while the page's is measured in the dialog.
        EXPECT_EQ(d.page(2)->geometry(), QRect(8, 40, 345, 249));
        EXPECT_EQ(d.control("List1")->geometry(), QRect(184, 24, 129, 208));
    });
}

TEST(SettingsDialog, EscReturnAndTheWindowSystemsCloseLeaveItOpen) {
    Fixture f;
    const Bytes before = f.bytes("USER.DAT");
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 3);
        d.text1()->setFocus();
        // Text is waiting in the focused field, so a Return that pressed the register button would
        // show up as a name_count of 1.
        d.text1()->setText("Esc");
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::keyClick(d.text1(), Qt::Key_Return);
        QTest::keyClick(d.text1(), Qt::Key_Enter);
        // Sends the same close event as the window system does; the dialog has to refuse it and
        // stay visible.
        d.close();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(f.game().names.name_count, 0) << "Return pressed a button";
        EXPECT_EQ(f.bytes("USER.DAT"), before);
    });
    // By now with_dialog has pressed the close button, the one way out this test leaves, and the
    // file must match the record.
    EXPECT_EQ(f.bytes("USER.DAT"), to_bytes(f.game().settings));
}

TEST(SettingsDialog, EachOptionWritesItsFieldAtTheClickAndOnlyTheCloseWritesTheFile) {
    Fixture f;
    const Bytes before = f.bytes("USER.DAT");
    f.with_dialog([&](SettingsDialog& d) {
        for (const Group& g : kGroups) {
            page(d, g.page);
            // Counts down so that the last click in a group is its option 0, which fixes the
            // values checked after the close.
            for (int k = g.count - 1; k >= 0; --k) {
                // Copies the whole record and changes one field. Comparing all the bytes then also
                // catches a click that touches some other field.
                SettingsRec expect = f.game().settings;
                expect.*g.field = static_cast<i16>(g.first + k);
                Fixture::click(d.option(g.g, k));
                EXPECT_EQ(to_bytes(f.game().settings), to_bytes(expect)) << int(g.g) << " " << k;
                EXPECT_TRUE(d.option(g.g, k)->isChecked());
            }
        }
        EXPECT_EQ(f.bytes("USER.DAT"), before);
    });
    // The last clicks were the first of each group: two players, loser draw.
    EXPECT_EQ(f.game().settings.players, 2);
    // Race mode, option 2, was passed through on the way but is not the mode at the close, so
    // players stays 2 and is not forced to 12.
    EXPECT_EQ(f.game().settings.mode, 0);
    EXPECT_EQ(f.bytes("USER.DAT"), to_bytes(f.game().settings));
}

TEST(SettingsDialog, PageButtonsSelectEveryGroupFromTheRecordAndWriteNothing) {
    // Values outside their groups: players 0 gives index 0 - 2 = -2 and speed 9 lies past option
    // 5, so those groups must show nothing checked, without the record being corrected.
    SettingsRec odd = SettingsRec::fresh();
    odd.players = 0;        // a new file's players
    odd.speed = 9;
    odd.hap_level = 32767;
    odd.mode = 7;
    odd.show_bar = -1;
    SettingsRec plain = SettingsRec::fresh();
    plain.players = 7;
    plain.speed = 4;
    plain.mode = 1;
    plain.show_slot = 0;
    for (const SettingsRec& s : {plain, odd}) {
        Fixture f;
        f.game().settings = s;
        // Replacing the whole record also replaced the window position that the fixture had
        // written, so it is set again.
        f.game().settings.win_left = 1500;
        f.game().settings.win_top = 1200;
        f.with_dialog([&](SettingsDialog& d) {
            const Bytes held = to_bytes(f.game().settings);
            // The order covers a page pressed twice in a row and a return to the first page, where
            // a stale page or a toggled option would show.
            for (int i : {0, 3, 1, 2, 2, 0}) {
                page(d, i);
                for (int p = 0; p < 4; ++p) EXPECT_EQ(d.page(p)->isVisible(), p == i);
                // The page lies over the icon and the prompt.
                for (const char* under : {"Image1", "Label5"}) {
                    // childAt gives the topmost visible child at the point: the page itself or
                    // something on it when the page covers the icon, the icon when it does not.
                    QWidget* top = d.childAt(d.control(under)->geometry().center());
                    EXPECT_TRUE(top == d.page(i) || d.page(i)->isAncestorOf(top)) << under;
                }
                EXPECT_EQ(to_bytes(f.game().settings), held);
                // Checks the groups on all the pages, not just on the one pressed. With 7 players
                // the o_nin index is 7 - 2 = 5, so option 5 alone is checked.
                for (const Group& g : kGroups) {
                    const int value = f.game().settings.*g.field - g.first;
                    for (int k = 0; k < g.count; ++k)
                        EXPECT_EQ(d.option(g.g, k)->isChecked(), k == value) << int(g.g) << " " << k;
                }
            }
            // A click in a group that showed nothing writes that option's value.
            page(d, 0);
            // In the odd record speed 9 had left this group without a checked option; in the plain
            // one the click moves it from 4 to 5.
            Fixture::click(d.option(OptionGroup::o_sp, 5));
            EXPECT_EQ(f.game().settings.speed, 5);
        });
    }
}

TEST(SettingsDialog, CloseInTheRaceGameForcesTwelvePlayersAndLevelFive) {
    Fixture f;
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 2);
        Fixture::click(d.option(OptionGroup::o_mood, 2));
        page(d, 0);
        Fixture::click(d.option(OptionGroup::o_nin, 3));    // "  ５人"
        page(d, 1);
        Fixture::click(d.option(OptionGroup::o_hap, 1));
        // Race mode is already chosen, yet the click still gives 2 + 3 = 5 players: the forced
        // values come with the close, not with the mode option.
        EXPECT_EQ(f.game().settings.players, 5);
        Fixture::click(d.control("Command1"));
        EXPECT_FALSE(d.isVisible());
    });
    // The forced values must reach both the record and the file, while the window position passes
    // through unchanged.
    SettingsRec s = f.game().settings;
    EXPECT_EQ(s.players, 12);
    EXPECT_EQ(s.hap_level, 5);
    EXPECT_EQ(s.win_left, 1500);
    EXPECT_EQ(f.bytes("USER.DAT"), to_bytes(s));
    EXPECT_EQ(f.bytes("USER.DAT").size(), 18u);

    // Leaving the race game keeps the forced values; nothing restores the old ones.
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 2);
        Fixture::click(d.option(OptionGroup::o_mood, 1));
    });
    EXPECT_EQ(f.game().settings.players, 12);
    EXPECT_EQ(f.game().settings.hap_level, 5);
    EXPECT_EQ(settings_from(f.bytes("USER.DAT")).mode, 1);
}

TEST(SettingsDialog, RegisterAndDeleteWriteTheFileAndRefillAllTwelveBoxes) {
    Fixture f;
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 3);
        EXPECT_EQ(d.list1()->count(), 0);
        // Blanks at both ends are trimmed, so the list shows the bare name behind its number.
        type_and_register(d, "  太郎 ");
        type_and_register(d, "");                                  // an empty name is taken
        // The wide blank U+3000 is trimmed as well, and before the cut to 12: cutting first would
        // count the leading blank and end the name at K instead of L.
        type_and_register(d, "\u3000ABCDEFGHIJKLM\u3000");         // 13 characters
        EXPECT_EQ(d.text1()->text(), QString("\u3000ABCDEFGHIJKLM\u3000")) << "the text stays";
        EXPECT_EQ(items(d.list1()), QStringList({" 1 太郎", " 2 ", " 3 ABCDEFGHIJKL"}));
        EXPECT_EQ(f.bytes("NAME.DAT"), name_file({"太郎", "", "ABCDEFGHIJKL"}));
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(box_names(f.window->name_box(k)), QStringList({"太郎", "", "ABCDEFGHIJKL"})) << k;
            // A refill must leave the box with nothing chosen, even though its first entry is 太郎.
            EXPECT_EQ(f.window->name_box(k)->currentText(), QString()) << k;
        }

        // A delete without a click since the list was filled does nothing.
        d.list1()->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        // Selecting a row from code is not a click, so the item looks selected while nothing
        // counts as picked.
        EXPECT_EQ(d.list_picked(), 0);
        // Removing the file and emptying one box leaves two traps: a save would bring the file
        // back, and a refill would fill the box again.
        QFile::remove(f.qfile("NAME.DAT"));
        f.window->name_box(4)->clear();
        Fixture::click(d.control("Command2"));
        EXPECT_EQ(f.game().names.name_count, 3);
        EXPECT_FALSE(QFile::exists(f.qfile("NAME.DAT")));
        EXPECT_EQ(f.window->name_box(4)->count(), 0) << "no refill";

        pick(d, 0);
        EXPECT_EQ(d.list_picked(), 1);
        Fixture::click(d.control("Command2"));
        // The names behind the deleted one move up and are numbered anew, so the empty name
        // becomes 1.
        EXPECT_EQ(items(d.list1()), QStringList({" 1 ", " 2 ABCDEFGHIJKL"}));
        EXPECT_EQ(d.list_picked(), 0);
        EXPECT_TRUE(d.list1()->selectedItems().isEmpty());
        EXPECT_EQ(f.bytes("NAME.DAT"), name_file({"", "ABCDEFGHIJKL"}));
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(box_names(f.window->name_box(k)), QStringList({"", "ABCDEFGHIJKL"})) << k;

        // The next delete needs a new click.
        Fixture::click(d.control("Command2"));
        EXPECT_EQ(f.game().names.name_count, 2);
        // Deletes from the end first, so slot 0 is still the empty name when it is picked next.
        pick(d, 1);
        Fixture::click(d.control("Command2"));
        pick(d, 0);
        Fixture::click(d.control("Command2"));
        EXPECT_EQ(d.list1()->count(), 0);
        // With no names left the file is still written, as 746 zero bytes.
        EXPECT_EQ(f.bytes("NAME.DAT"), name_file({}));
        for (int k = 0; k < 12; ++k) EXPECT_EQ(f.window->name_box(k)->count(), 0) << k;
    });
}

TEST(SettingsDialog, ANameSelectedByTheMouseIsTheOneTheDeleteRemoves) {
    // On the list a selection changed by the mouse is a click: a press on a
    // name, or a drag from anywhere in the list onto one.
    const QStringList names = {"一郎", "二郎", "三郎"};
    // The key case does not fix which name ends up selected; the test reads it from the list and
    // expects that one to go.
    constexpr int kSelected = -2;
    // The helpers and cases capture this by reference, so they may run only after it has been
    // pointed at the current dialog's list.
    QListWidget* l = nullptr;
    const auto item_at = [&](int i) { return l->visualItemRect(l->item(i)).center(); };
    // Five pixels above the bottom of the viewport, where three names leave empty space.
    const auto below_items = [&] { return QPoint(20, l->viewport()->height() - 5); };
    const struct Case {
        const char* what;
        std::function<void()> act;
        int removed;   // -1: nothing; kSelected: the one shown selected
    } cases[] = {
        {"press and release on a name", [&] { pick_at(l, item_at(1), item_at(1)); }, 1},
        {"press on a name, drag onto another",
         [&] {
             QTest::mousePress(l->viewport(), Qt::LeftButton, {}, item_at(0));
             // Passes over the middle name first, so keeping the first name reached instead of the
             // last would remove 二郎 and fail.
             QTest::mouseMove(l->viewport(), item_at(1));
             QTest::mouseMove(l->viewport(), item_at(2));
             QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, item_at(2));
         },
         2},
        {"press below the names, drag onto one",
         [&] {
             QTest::mousePress(l->viewport(), Qt::LeftButton, {}, below_items());
             QTest::mouseMove(l->viewport(), item_at(1));
             QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, item_at(1));
         },
         1},
        {"press and release below the names", [&] { pick_at(l, below_items(), below_items()); }, -1},
        {"a key that moves the selection", [&] { QTest::keyClick(l, Qt::Key_Down); }, kSelected},
    };
    for (const Case& c : cases) {
        // A new folder and window for each case, so a delete in one cannot change the names the
        // next starts from.
        Fixture f;
        f.with_dialog([&](SettingsDialog& d) {
            page(d, 3);
            for (const QString& n : names) type_and_register(d, n);
            l = d.list1();
            l->setFocus();
            c.act();
            QStringList left = names;
            if (c.removed != -1) {
                ASSERT_EQ(l->selectedItems().size(), 1) << c.what;
                // The name removed has to be the one the user sees selected, so the expected list
                // is built from the selection on screen.
                const int shown = l->row(l->selectedItems()[0]);
                if (c.removed != kSelected) {
                    EXPECT_EQ(shown, c.removed) << c.what;
                }
                left.removeAt(shown);
            }
            // The registrations have already written the file. With it removed, its presence after
            // the delete shows whether the delete saved.
            QFile::remove(f.qfile("NAME.DAT"));
            Fixture::click(d.control("Command2"));
            QStringList listed;
            for (int i = 0; i < left.size(); ++i) listed << QString(" %1 %2").arg(i + 1).arg(left[i]);
            EXPECT_EQ(items(l), listed) << c.what;
            if (c.removed != -1) {
                EXPECT_EQ(f.bytes("NAME.DAT"), name_file(left)) << c.what;
            } else {
                EXPECT_FALSE(QFile::exists(f.qfile("NAME.DAT"))) << c.what;
            }
            // When nothing is removed, the boxes still hold the three names from the
            // registrations.
            for (int k = 0; k < 12; ++k) EXPECT_EQ(box_names(f.window->name_box(k)), left) << c.what << k;
        });
    }
}

TEST(SettingsDialog, ANameWiderThanTheListIsCutAtItsRightEdge) {
    // Cut at the edge, an item looks the same as any longer item it begins;
    // shortened with an ellipsis, each would show its own end.
    Fixture f;
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 3);
        type_and_register(d, "一二三四五六七八九十百千");
        type_and_register(d, "一");
        QListWidget* l = d.list1();
        // Added straight to the list, because a registered name is cut at 12 characters. It begins
        // with the whole text of row 0 and goes on for two more.
        l->addItem(" 1 一二三四五六七八九十百千万億");
        // Lets the list lay out the new item before its scroll bar and rows are measured.
        QApplication::processEvents();
        EXPECT_FALSE(l->horizontalScrollBar()->isVisible());
        // The viewport spans the full width inside the frame, so no scroll bar takes space from
        // the names.
        EXPECT_EQ(l->viewport()->width(), l->width() - 2 * l->frameWidth());
        const auto row = [&](int i) {
            // An item's rectangle can be wider than the viewport; the intersection keeps the part
            // the user sees.
            const QRect r = l->visualItemRect(l->item(i)).intersected(l->viewport()->rect());
            return l->viewport()->grab(r).toImage();
        };
        EXPECT_EQ(row(0), row(2));
        // The control: two different names must give different pictures, or the equality above
        // would prove nothing.
        EXPECT_NE(row(0), row(1));
        EXPECT_EQ(row(0).width(), l->viewport()->width());
    });
}

TEST(SettingsDialog, ThirtyNamesAtMostAndTheNamesPageListsEachOnce) {
    Fixture f;
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 3);
        QStringList names;
        for (int i = 1; i <= 30; ++i) {
            // Names are numbered from 1, so item 29 has to read as number 30 with name30.
            names << QString("name%1").arg(i);
            type_and_register(d, names.back());
        }
        const Bytes full = f.bytes("NAME.DAT");
        EXPECT_EQ(full, name_file(names));
        // File and box are cleared so that the refused 31st name would give itself away by saving
        // or refilling.
        QFile::remove(f.qfile("NAME.DAT"));
        f.window->name_box(11)->clear();
        type_and_register(d, "one more");
        EXPECT_EQ(f.game().names.name_count, 30);
        EXPECT_EQ(d.list1()->count(), 30);
        EXPECT_EQ(d.list1()->item(29)->text(), QString(" 30 name30"));
        EXPECT_FALSE(QFile::exists(f.qfile("NAME.DAT")));
        EXPECT_EQ(f.window->name_box(11)->count(), 0) << "no refill";
        EXPECT_EQ(d.text1()->text(), QString("one more"));

        // Pressing the names page again lists every name once, none picked.
        pick(d, 4);
        page(d, 3);
        page(d, 3);
        EXPECT_EQ(d.list1()->count(), 30);
        EXPECT_EQ(d.list_picked(), 0);
        EXPECT_TRUE(d.list1()->selectedItems().isEmpty());
    });
    // The register is read back as written, in the next dialog too.
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 3);
        EXPECT_EQ(d.list1()->item(0)->text(), QString(" 1 name1"));
    });
}

TEST(SettingsDialog, ADoubleClickIsOneClick) {
    Fixture f;
    f.with_dialog([&](SettingsDialog& d) {
        page(d, 3);
        d.text1()->setText("once");
        QWidget* reg = d.control("tourok");
        const QPoint at(6, reg->height() / 2);
        // A double-click reaches a widget as press, release, double-click event, release. Qt
        // handles the double-click event as another press by default, so an ordinary button would
        // register the name twice here.
        QTest::mouseClick(reg, Qt::LeftButton, {}, at);
        QTest::mouseDClick(reg, Qt::LeftButton, {}, at);
        QTest::mouseRelease(reg, Qt::LeftButton, {}, at);
        EXPECT_EQ(f.game().names.name_count, 1);
    });
}

TEST(SettingsDialog, TheSettingsCommandAbandonsARunningDrawAndLaysTheBoardOut) {
    Fixture f(5);
    MainWindow& w = *f.window;
    w.show();
    QTest::mouseClick(w.board_widget(), Qt::LeftButton, {}, QPoint(100, 20));
    ASSERT_EQ(f.game().draw_st, st_running);
    // Marks the running draw with values that cannot pass for a reset, so the zeros below prove
    // that it was abandoned.
    f.game().kai_pos[2] = 7;
    f.game().gauge = 40;
    auto* action = w.findChild<QAction*>("m_setset");
    ASSERT_NE(action, nullptr);
    bool opened = false;
    dmtest::when_open<SettingsDialog>([&](SettingsDialog& d) {
        opened = true;
        // The timers are already stopped while the dialog is open, not just once it has closed.
        for (int t = 0; t < kTimerCount; ++t) EXPECT_FALSE(f.game().timers().enabled(TimerId(t))) << t;
        page(d, 0);
        Fixture::click(d.option(OptionGroup::o_nin, 1));   // three players
        Fixture::click(d.control("Command1"));
    });
    action->trigger();
    // The dialog need not open inside trigger(), so the test waits for it; the short wait
    // afterwards lets the rest of the command finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened; }, 5000));
    QTest::qWait(10);
    EXPECT_EQ(f.game().draw_st, st_idle);
    EXPECT_EQ(f.game().kai_pos[2], 0);
    EXPECT_EQ(f.game().gauge, 0);
    EXPECT_EQ(w.windowTitle(), QString("ドルメキ（ 3人）"));
    // Three players give three rows of 32 pixels plus 4, so 100.
    EXPECT_EQ(w.widget("main_g")->height(), 3 * 32 + 4);
    // Index 3 is the fourth player's box. isVisibleTo asks about the box relative to the window,
    // whether or not the window itself is on screen.
    EXPECT_FALSE(w.name_box(3)->isVisibleTo(&w));
    for (int t = 0; t < kTimerCount; ++t) EXPECT_FALSE(f.game().timers().enabled(TimerId(t)));

    // The picture button runs the same command; closed without a change, it
    // still abandons the draw.
    f.game().m_sta();
    ASSERT_EQ(f.game().draw_st, st_running);
    f.game().kai_pos[1] = 4;
    // Still true from the first run, so without the reset the check after the click would pass
    // even if no dialog opened.
    opened = false;
    dmtest::when_open<SettingsDialog>([&](SettingsDialog& d) {
        opened = true;
        Fixture::click(d.control("Command1"));
    });
    QTest::mouseClick(w.widget("Picture3"), Qt::LeftButton);
    // Checked without waiting: the button's command has to have opened and closed the dialog by
    // the time mouseClick returns.
    EXPECT_TRUE(opened);
    EXPECT_EQ(f.game().draw_st, st_idle);
    EXPECT_EQ(f.game().kai_pos[1], 0);
    EXPECT_EQ(w.windowTitle(), QString("ドルメキ（ 3人）"));
    for (int t = 0; t < kTimerCount; ++t) EXPECT_FALSE(f.game().timers().enabled(TimerId(t)));
}

TEST(SettingsDialog, HelpTextsKeepTheirCaptionsAndStartEachSentenceOnANewLine) {
    Fixture f;
    f.with_dialog([&](SettingsDialog& d) {
        // The ideographic space. Long runs of it sit between the sentences of a caption, so the
        // text must stay whole while the line breaking still puts the next sentence at the start
        // of a line.
        const QString sp(QChar(0x3000));
        const struct { const char* name; QString caption; QStringList starts; } cases[] = {
            {"Label2",
             "各種抽選モードの選択と効果音の設定を行います。" + sp.repeated(35) + " " +
                 "４種類のモードはそれぞれの場面で役立ちます。" + sp.repeated(36) +
                 "効果音はキャラクターの動きを盛り上げてくれます。" + sp + "（ＰＣＭ音源）",
             {"各種抽選", "４種類", "効果音", "（ＰＣＭ音源）"}},
            {"Label1",
             sp + "よく参加するプレイヤーの名前を３０人まで登録できます。" + sp.repeated(26) +
                 "上のボックスに名前を記入し登録ボタンを押してください。",
             {sp + "よく", "上のボックス"}},
            {"Label3", sp + "ハプニングに関する設定を行います。あなたの好みで設定してください。",
             {sp + "ハプニング"}},
            {"Label4", "参加人数とファイヤードラゴンの移動速度を設定します", {"参加人数"}},
            {"Label5", "設定したい項目のボタンを押してください。", {"設定したい"}},
        };
        for (const auto& c : cases) {
            auto* l = dynamic_cast<CaptionLabel*>(d.control(c.name));
            ASSERT_NE(l, nullptr) << c.name;
            EXPECT_EQ(l->text(), c.caption) << c.name;
            const QStringList lines = l->lines();
            const QFontMetrics fm(l->font());
            // Lets the text run over by one descent, as below the last baseline there is at most
            // the tail of a letter.
            EXPECT_LE(lines.size() * fm.height(), l->height() + fm.descent()) << c.name << " overflows";
            // A line wider than the label would be cut at its edge (blanks
            // hanging there show nothing).
            for (QString line : lines) {
                while (!line.isEmpty() && (line.back() == ' ' || line.back() == QChar(0x3000))) line.chop(1);
                EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(line), l->width())
                    << c.name << " cuts " << line.toStdString();
            }
            // Each listed start must open some line; a sentence that began in the middle of one
            // would not be found.
            for (const QString& s : c.starts)
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                        [&](const QString& line) { return line.startsWith(s); }))
                    << c.name << " has no line starting " << s.toStdString();
        }
    });
}
