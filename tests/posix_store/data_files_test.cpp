/*
 * Checks the byte layout of the three data files and what reading does with missing, short,
 * overlong and out-of-range content. Most tests build a raw image with put16, put it in a
 * temporary folder of their own, read it through DataFiles and compare fields; two also turn the
 * record back into bytes to check the opposite direction. The last test covers writes that succeed
 * and writes that fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "posix_store/data_files.h"
#include "support/temp_folder.h"

using namespace dm;

namespace {

// The 4096-byte limit is well above the largest record here (746 bytes), so a written file that
// came out too long would show up in a comparison.
struct Folder : dmtest::TempFolder {
    Bytes read(const char* n) const { return read_file(file(n), 4096); }
};

// Stores v low byte first in two's complement, growing b with zeros if needed: -300 is 0xFED4, so
// D4 goes to at and FE to at + 1.
void put16(Bytes& b, std::size_t at, int v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = static_cast<unsigned char>(v & 0xff);
    b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xff);
}

} // namespace

TEST(SettingsFile, FieldsLieAtTheirBytes) {
    Folder f;
    Bytes b(18);
    const int values[] = {7, 4, -300, 12345, 3, 1, 2, 0, 1};
    // Nine consecutive 16-bit fields fill the 18 bytes; the negative one shows that the sign
    // survives reading.
    for (int i = 0; i < 9; ++i) put16(b, 2 * i, values[i]);
    f.write("USER.DAT", b);

    SettingsRec s = DataFiles(f.path).read_settings();
    EXPECT_EQ(s.players, 7);
    EXPECT_EQ(s.hap_level, 4);
    EXPECT_EQ(s.win_left, -300);
    EXPECT_EQ(s.win_top, 12345);
    EXPECT_EQ(s.speed, 3);
    EXPECT_EQ(s.sound, 1);
    EXPECT_EQ(s.mode, 2);
    EXPECT_EQ(s.show_bar, 0);
    EXPECT_EQ(s.show_slot, 1);

    ASSERT_TRUE(DataFiles(f.path).write_settings(s));
    EXPECT_EQ(f.read("USER.DAT"), b);
}

TEST(SettingsFile, LongerFileIsReadByItsFirstBytes) {
    Folder f;
    Bytes b(40, 0x55);
    // Bytes 18 to 39 keep the 0x55 filler, which must not disturb any field.
    for (int i = 0; i < 9; ++i) put16(b, 2 * i, i == 0 ? 9 : i);
    f.write("USER.DAT", b);
    SettingsRec s = DataFiles(f.path).read_settings();
    EXPECT_EQ(s.players, 9);
    EXPECT_EQ(s.show_slot, 8);
}

// A file too short for a record yields the defaults and sets is_new, while a full-length one with
// a bad player count only has that count replaced by 5.
TEST(SettingsFile, MissingShortOrOutOfRange) {
    struct Case { const char* what; Bytes bytes; bool create; int players; bool is_new; };
    Bytes out_of_range(18), zero_players(18), garbage(18, 0xff);
    put16(out_of_range, 0, 13);
    put16(out_of_range, 8, 9);   // speed 9 is kept as read
    Bytes short_file(10, 0);
    const Case cases[] = {
        {"missing", {}, false, 5, true},
        {"empty", {}, true, 5, true},
        {"short", short_file, true, 5, true},
        {"13 players", out_of_range, true, 5, false},
        {"0 players", zero_players, true, 5, false},
        {"garbage", garbage, true, 5, false},
    };
    for (const Case& c : cases) {
        Folder f;
        if (c.create) f.write("USER.DAT", c.bytes);
        bool is_new = false;
        SettingsRec s = DataFiles(f.path).read_settings(&is_new);
        EXPECT_EQ(s.players, c.players) << c.what;
        EXPECT_EQ(is_new, c.is_new) << c.what;
        // This holds for the missing case too, where the test wrote nothing: reading the settings
        // creates the file.
        EXPECT_TRUE(std::filesystem::exists(f.file("USER.DAT"))) << c.what;
        if (c.is_new) {
            EXPECT_EQ(s.hap_level, 3) << c.what;
            EXPECT_EQ(s.speed, 2) << c.what;
            EXPECT_EQ(s.sound, 1) << c.what;
            EXPECT_EQ(s.show_bar, 1) << c.what;
            EXPECT_EQ(s.show_slot, 1) << c.what;
        }
    }
    Folder f;
    f.write("USER.DAT", out_of_range);
    EXPECT_EQ(DataFiles(f.path).read_settings().speed, 9);
    Folder g;
    g.write("USER.DAT", garbage);
    // Bytes of 0xff read as -1, and mode keeps that value although players is corrected.
    EXPECT_EQ(DataFiles(g.path).read_settings().mode, -1);
}

TEST(NameFile, CountIsClampedAndShortFilesReadAsZeros) {
    struct Case { int count; int expect; };
    for (Case c : {Case{-4, 0}, Case{0, 0}, Case{30, 30}, Case{31, 30}, Case{32767, 30}}) {
        Folder f;
        Bytes b(746, 0);
        // The count takes the last two bytes of the 746-byte record and is held to 0..30.
        put16(b, 744, c.count);
        f.write("NAME.DAT", b);
        EXPECT_EQ(DataFiles(f.path).read_names().name_count, c.expect) << c.count;
    }
    Folder f;
    f.write("NAME.DAT", Bytes{'X', 0});
    NameRec n = DataFiles(f.path).read_names();
    EXPECT_EQ(n.names[0][0], u'X');
    EXPECT_EQ(n.names[0][1], 0);
    EXPECT_EQ(n.name_count, 0);
}

TEST(KakoFile, LayoutOfCountsRecentAndWallet) {
    Folder f;
    Bytes b(362, 0);
    // Element (p, n) lies at byte 2 * (p + 13 * n), so (3, 5) is at 2 * 68 = 136. The last one,
    // (12, 12), is at 336, directly before recent(0).
    put16(b, 136, 42);     // element (3, 5)
    put16(b, 2 * (12 + 13 * 12), 499);
    put16(b, 338, 7);      // recent(0)
    put16(b, 358, 11);     // recent(10)
    put16(b, 360, -20);    // money
    f.write("KAKO.DAT", b);
    KakoRec k = DataFiles(f.path).read_kako();
    EXPECT_EQ(k.hit_count(3, 5), 42);
    EXPECT_EQ(k.hit_count(12, 12), 499);
    EXPECT_EQ(k.recent[0], 7);
    EXPECT_EQ(k.recent[10], 11);
    EXPECT_EQ(k.money, -20);
    EXPECT_EQ(to_bytes(k), b);
}

// An arrival on a count already past its bound zeroes the whole table, the arriving element
// included, and 32767 must not wrap to a negative count on the way.
TEST(KakoFile, CountReadAboveItsBoundClearsAtTheNextArrival) {
    for (int stored : {500, 32766, 32767}) {
        Folder f;
        Bytes b(362, 0);
        put16(b, 136, stored);   // element (3, 5)
        // Neighbour (4, 5) holds an ordinary 12, so the loop below proves that more than the
        // oversized element is cleared.
        put16(b, 2 * (4 + 13 * 5), 12);
        f.write("KAKO.DAT", b);
        KakoRec k = DataFiles(f.path).read_kako();
        ASSERT_EQ(k.hit_count(3, 5), stored);
        k.count_arrival(3, 5);
        for (int p = 1; p <= 12; ++p)
            for (int n = 1; n <= 12; ++n) EXPECT_EQ(k.hit_count(p, n), 0) << stored << " " << p << "/" << n;
        EXPECT_EQ(k.recent[0], 3);
    }
}

TEST(Files, WriteReplacesWholeAndFailedWriteKeepsOldFile) {
    Folder f;
    DataFiles files(f.path);
    KakoRec k;
    k.money = 123;
    ASSERT_TRUE(files.write_kako(k));
    EXPECT_EQ(f.read("KAKO.DAT").size(), 362u);
    EXPECT_FALSE(std::filesystem::exists(f.file("KAKO.DAT.tmp")));

    // A folder in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(f.file("KAKO.DAT.tmp"));
    k.money = 999;
    EXPECT_FALSE(files.write_kako(k));
    // The 999 exists only in memory; the file still holds the last successful write.
    EXPECT_EQ(files.read_kako().money, 123);

    EXPECT_FALSE(DataFiles(f.path + "/missing-folder").write_settings(SettingsRec::fresh()));
}
