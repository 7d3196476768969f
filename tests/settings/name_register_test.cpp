// The name register: typed names as they are stored and listed, and the
// register and delete with the saves they ask for.
#include <gtest/gtest.h>

#include "settings/name_register.h"

using namespace dm;

namespace {
// The digits are ASCII, so widening each char to a char16_t gives the right UTF-16 text.
std::u16string num(int i) {
    const std::string s = std::to_string(i);
    return std::u16string(s.begin(), s.end());
}

// Members are built in the order they are declared, so rec and saves exist before reg is handed
// the record and the callback. The callback holds this: a copy of the struct would go on counting
// its saves in the object it was copied from.
struct Register {
    NameRec rec;
    int saves = 0;
    NameRegister reg{rec, [this] { ++saves; }};
};
} // namespace

TEST(NameRegister, TypedNamesAreTrimmedThenCutOrPaddedToTwelveUnits) {
    // Blanks of either width go before the cut is made: the long kana name has 14 units as typed,
    // 13 after trimming and 12 after the cut. The emoji takes two units, so behind ten letters it
    // fills units 11 and 12 exactly.
    const struct { std::u16string typed, field, item; } cases[] = {
        {u"  太郎 ", u"太郎          ", u" 1 太郎"},
        {u"\u3000花子\u3000\u3000", u"花子          ", u" 1 花子"},
        {u"A B", u"A B         ", u" 1 A B"},
        {u"", u"            ", u" 1 "},
        {u" \u3000 ", u"            ", u" 1 "},
        {u"ABCDEFGHIJKLM", u"ABCDEFGHIJKL", u" 1 ABCDEFGHIJKL"},
        {u"\u3000あいうえおかきくけこさしす", u"あいうえおかきくけこさし", u" 1 あいうえおかきくけこさし"},
        // a pair that the cut would split goes whole, a blank takes its place
        {u"ABCDEFGHIJK\U0001F409Z", u"ABCDEFGHIJK ", u" 1 ABCDEFGHIJK"},
        {u"ABCDEFGHIJ\U0001F409Z", u"ABCDEFGHIJ\U0001F409", u" 1 ABCDEFGHIJ\U0001F409"},
    };
    for (const auto& c : cases) {
        Register r;
        ASSERT_TRUE(r.reg.tourok(c.typed));
        EXPECT_TRUE(r.rec.field(0) == c.field);
        const auto items = r.reg.listing();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(items[0] == c.item);
        EXPECT_EQ(r.saves, 1);
    }
}

TEST(NameRegister, ListItemsAreNumberedFromOneWithTheLeadingBlank) {
    Register r;
    for (int i = 1; i <= 12; ++i) r.reg.tourok(u"n" + num(i));
    const auto items = r.reg.listing();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_TRUE(items[0] == u" 1 n1");
    EXPECT_TRUE(items[11] == u" 12 n12");
    EXPECT_TRUE(list_item(r.rec, 9) == u" 10 n10");
}

TEST(NameRegister, DeletingTheFirstOfAFullRegisterShiftsInTheFieldPastTheLast) {
    Register r;
    for (int i = 0; i < 30; ++i) r.reg.tourok(u"p" + num(i));
    // Slot 30 lies one past the thirty that can be registered. Removing the first name moves each
    // later slot down by one, so "spare" ends up in slot 29, just outside the new count of 29,
    // until the next registration overwrites it there.
    r.rec.set_name(30, u"spare");
    EXPECT_FALSE(r.reg.tourok(u"more"));
    EXPECT_EQ(r.rec.name_count, 30);
    EXPECT_EQ(r.saves, 30);
    r.reg.listing();
    EXPECT_FALSE(r.reg.remove(0)) << "no click since the listing";
    EXPECT_EQ(r.saves, 30);
    r.reg.pick();
    ASSERT_TRUE(r.reg.remove(0));
    EXPECT_EQ(r.saves, 31);
    EXPECT_EQ(r.rec.name_count, 29);
    EXPECT_TRUE(r.rec.shown(0) == u"p1");
    EXPECT_TRUE(r.rec.shown(28) == u"p29");
    EXPECT_TRUE(r.rec.shown(29) == u"spare");
    EXPECT_TRUE(r.reg.tourok(u"back"));
    EXPECT_TRUE(r.rec.shown(29) == u"back");
    EXPECT_TRUE(r.rec.shown(30) == u"spare") << "registering never writes slot 30";
}

TEST(NameRegister, AClickWithNoItemSelectedRemovesNothingButStillSaves) {
    Register r;
    r.reg.tourok(u"a");
    r.reg.tourok(u"b");
    r.reg.listing();
    r.reg.pick();
    // With a click made, remove returns true even for index -1, so the save count is two
    // registrations plus this one.
    EXPECT_TRUE(r.reg.remove(-1));
    EXPECT_EQ(r.rec.name_count, 2);
    EXPECT_EQ(r.saves, 3);
}
