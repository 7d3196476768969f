/*
 * Checks the figures behind the history display without any widget. History::of takes the settings
 * and the stored counts and returns bar widths, the caption of recent arrivals, the number of rows
 * shown and the window height. The player number in the settings selects which counts are used and
 * how many rows appear. Damaged input, such as huge counts, odd letters or an impossible number of
 * players, must still give bounded values.
 */
#include <gtest/gtest.h>

#include "side/history.h"

using namespace dm;

namespace {
SettingsRec with_players(int n) {
    SettingsRec s = SettingsRec::fresh();
    s.players = static_cast<i16>(n);
    return s;
}
} // namespace

TEST(History, BarsAreTheSharesOfThreeHundredPixelsAndNeverBelowOne) {
    struct Case {
        int players;
        std::vector<int> counts;     // players 1, 2, ...
        std::vector<int> widths;
    };
    // The 499 case shows both ends of the rounding: 300 * 1 / 500 = 0.6 is raised to 1, and 299.4
    // becomes 299. In the last case the sum is 393204, far beyond 16 bits, and each share is still
    // 300 / 12 = 25.
    const Case cases[] = {
        {2, {1, 1}, {150, 150}},
        {2, {1, 3}, {75, 225}},
        {2, {0, 0}, {1, 1}},                        // nothing counted yet
        {5, {0, 7, 0, 0, 0}, {1, 300, 1, 1, 1}},    // one player has every arrival
        {4, {1, 499, 0, 0}, {1, 299, 1, 1}},        // 0.6 pixels is still 1
        {3, {1, 1, 1}, {100, 100, 100}},            // a third, in floating point
        {12, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767},
         {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}},   // a damaged file: the sum does not wrap
    };
    for (const Case& c : cases) {
        KakoRec k;
        for (size_t p = 0; p < c.counts.size(); ++p) k.hit_count(static_cast<int>(p) + 1, c.players) = static_cast<i16>(c.counts[p]);
        const History h = History::of(with_players(c.players), k);
        for (size_t p = 0; p < c.widths.size(); ++p) EXPECT_EQ(h.bar[p], c.widths[p]) << c.players << " player " << p + 1;
        for (size_t p = c.widths.size(); p < 12; ++p) EXPECT_EQ(h.bar[p], 1) << "hidden row " << p;
    }
}

TEST(History, OnlyTheCountsOfTheNumberOfPlayersNowSetCount) {
    KakoRec k;
    k.hit_count(1, 12) = 40;   // twelve-player draws
    k.hit_count(2, 5) = 3;
    k.hit_count(4, 5) = 1;
    k.hit_count(0, 5) = 99;    // row 0 is never counted
    const History five = History::of(with_players(5), k);
    // The sum for five players is 3 + 1 = 4, giving 225 and 75. Had the 99 of row 0 been added,
    // both bars would shrink to a few pixels.
    EXPECT_EQ(five.bar[0], 1);
    EXPECT_EQ(five.bar[1], 225);
    EXPECT_EQ(five.bar[3], 75);
    const History twelve = History::of(with_players(12), k);
    EXPECT_EQ(twelve.bar[0], 300);
    EXPECT_EQ(twelve.bar[1], 1);
}

TEST(History, RecentArrivalsNewestFirstWithAnAtForNone) {
    KakoRec k;
    EXPECT_EQ(History::of(with_players(5), k).recent, "@ @ @ @ @ @ @ @ @ @");
    for (int p : {3, 1, 12}) k.count_arrival(p, 5);   // C, A, then L
    k.recent[10] = 7;                                   // never shown
    EXPECT_EQ(History::of(with_players(5), k).recent, "L A C @ @ @ @ @ @ @");
    for (int i = 0; i < 10; ++i) k.recent[i] = static_cast<i16>(i + 1);
    EXPECT_EQ(History::of(with_players(5), k).recent, "A B C D E F G H I J");
}

TEST(History, DamagedRecentEntriesShowNoControlCharacters) {
    KakoRec k;
    // A letter is character 64 plus the number: 0 gives @ and 13 gives M. -40 would be control
    // character 24 and 200 would be 264, so both show a question mark, while -1 lands on it by
    // itself. The printable range runs from -32, a space, to 62, a tilde.
    k.recent = {13, -1, -40, 200, 32767, -32768, 0, 0, 0, 0, 0};
    EXPECT_EQ(History::of(with_players(5), k).recent, "M ? ? ? ? ? @ @ @ @");
    EXPECT_EQ(recent_letter(-32), ' ');
    EXPECT_EQ(recent_letter(62), '~');
}

TEST(History, HeightEndsSixtyPixelsBelowTheTopOfTheLastShownRow) {
    struct Case { int players, rows, height; };
    // Row tops start at 56 and lie 24 apart, so five rows end at 56 + 4 * 24 + 60 = 212. No rows
    // gives the height of one row, 116, and 13 is held at twelve rows.
    for (Case c : {Case{2, 2, 80 + 60}, Case{5, 5, 152 + 60}, Case{12, 12, 320 + 60},
                   Case{0, 0, 56 + 60}, Case{13, 12, 380}, Case{-4, 0, 116}}) {
        KakoRec k;
        k.hit_count(1, 12) = 5;
        const History h = History::of(with_players(c.players), k);
        EXPECT_EQ(h.shown_rows, c.rows) << c.players;
        EXPECT_EQ(h.height, c.height) << c.players;
        if (c.players < 1 || c.players > 12) {
            for (int w : h.bar) EXPECT_EQ(w, 1) << c.players;   // no count outside the table
        }
    }
}
