/*
 * Checks two saved records. Names are set, turned into bytes and read back, which pins both the
 * file layout and the way long text is cut to a field of twelve UTF-16 units. The arrival counts
 * are exercised in memory only, through count_arrival, which raises a counter, pushes the player
 * onto the recent list and clears the counters when one reaches 500.
 */
#include <gtest/gtest.h>

#include "data/records.h"

using namespace dm;

TEST(NameFile, LayoutAndNames) {
    NameRec n;
    n.set_name(0, u"ABC");
    n.set_name(1, u"とても長い名前のプレイヤー");   // 13 characters
    n.set_name(2, u"\u3000山田\u3000 ");
    n.name_count = 3;
    Bytes b = to_bytes(n);
    ASSERT_EQ(b.size(), 746u);
    // UTF-16LE, 24 bytes per field; name_count after the 31st field.
    EXPECT_EQ(b[0], 'A');
    EXPECT_EQ(b[1], 0);
    // Three letters take bytes 0 to 5, so padding starts at byte 6. Byte 22 starts the field's
    // last unit.
    EXPECT_EQ(b[6], ' ');          // padded with blanks
    EXPECT_EQ(b[22], ' ');
    EXPECT_EQ(b[24], 0x68);        // と U+3068
    EXPECT_EQ(b[25], 0x30);
    // 31 fields of 24 bytes end at 744. The count follows, low byte first, making 746 in all.
    EXPECT_EQ(b[744], 3);
    EXPECT_EQ(b[745], 0);

    NameRec r = names_from(b);
    EXPECT_EQ(r.shown(0), u"ABC");
    EXPECT_EQ(r.field(0), u"ABC         ");
    EXPECT_EQ(r.shown(1), u"とても長い名前のプレイヤ");
    EXPECT_EQ(r.shown(2), u"山田");
    EXPECT_EQ(r.name_count, 3);
}

TEST(NameFile, ACutNeverSplitsASurrogatePair) {
    const std::u16string kanji = u"\U00020BB7";   // one character, two UTF-16 units
    struct Case { std::u16string text; std::u16string field; };
    // The first text has 11 + 2 = 13 units. A plain cut at 12 would keep half the pair, so a blank
    // takes its place.
    const Case cases[] = {
        {u"ABCDEFGHIJK" + kanji, u"ABCDEFGHIJK "},         // the pair would be split: cut before it
        {u"ABCDEFGHIJ" + kanji, u"ABCDEFGHIJ" + kanji},     // the pair fits whole
        {u"ABCDEFGHIJ" + kanji + u"X", u"ABCDEFGHIJ" + kanji},
        {kanji + kanji + kanji + kanji + kanji + kanji + kanji, kanji + kanji + kanji + kanji + kanji + kanji},
    };
    for (const Case& c : cases) {
        NameRec n;
        n.set_name(0, c.text);
        NameRec back = names_from(to_bytes(n));
        EXPECT_EQ(back.field(0), c.field);
        // Valid UTF-16: every high surrogate is followed by a low one.
        const std::u16string f = back.field(0);
        for (std::size_t i = 0; i < f.size(); ++i) {
            const bool high = f[i] >= 0xD800 && f[i] <= 0xDBFF;
            const bool low = f[i] >= 0xDC00 && f[i] <= 0xDFFF;
            if (high) {
                ASSERT_LT(i + 1, f.size());
                EXPECT_TRUE(f[i + 1] >= 0xDC00 && f[i + 1] <= 0xDFFF);
                // Steps over the low half just checked, so any low unit the loop itself meets has
                // no partner.
                ++i;
            } else {
                EXPECT_FALSE(low) << i;
            }
        }
    }
}

TEST(KakoFile, ArrivalCountsShiftRecentAndClearAt500) {
    KakoRec k;
    k.hit_count(0, 4) = 77;      // row and column 0 are never written
    k.hit_count(5, 0) = 66;
    k.recent[10] = 9;
    // Two arrivals away from the limit: the first gives 499, the second reaches 500 and zeroes
    // rows and columns 1 to 12.
    k.hit_count(3, 5) = 498;
    k.hit_count(1, 2) = 10;
    k.count_arrival(3, 5);
    EXPECT_EQ(k.hit_count(3, 5), 499);
    EXPECT_EQ(k.hit_count(1, 2), 10);
    k.count_arrival(3, 5);
    for (int p = 1; p <= 12; ++p)
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(k.hit_count(p, n), 0);
    EXPECT_EQ(k.hit_count(0, 4), 77);
    EXPECT_EQ(k.hit_count(5, 0), 66);
    EXPECT_EQ(k.recent[0], 3);

    for (int i = 1; i <= 11; ++i) k.count_arrival(i, 12);
    EXPECT_EQ(k.recent[0], 11);
    // Slots 0 to 9 hold the ten newest arrivals, 11 down to 2. Players 1 and 3 have been pushed
    // out.
    EXPECT_EQ(k.recent[9], 2);
    EXPECT_EQ(k.recent[10], 9);   // never written
}
