// The name register: trimming and fitting typed names, the list items, and
// register and delete with the file they write.
#include <gtest/gtest.h>

#include "settings/name_register.h"
#include "support/temp_folder.h"

using namespace dm;

namespace {
std::u16string num(int i) {
    const std::string s = std::to_string(i);
    return std::u16string(s.begin(), s.end());
}
} // namespace

TEST(NameRegisterText, TypedNamesAreTrimmedThenCutOrPaddedToTwelveUnits) {
    const struct { std::u16string typed, field, shown; } cases[] = {
        {u"  太郎 ", u"太郎          ", u"太郎"},
        {u"\u3000花子\u3000\u3000", u"花子          ", u"花子"},
        {u"A B", u"A B         ", u"A B"},
        {u"", u"            ", u""},
        {u"   ", u"            ", u""},
        {u"ABCDEFGHIJKLM", u"ABCDEFGHIJKL", u"ABCDEFGHIJKL"},
        {u"　あいうえおかきくけこさしす", u"あいうえおかきくけこさし", u"あいうえおかきくけこさし"},
        // a pair that the cut would split goes whole, a blank takes its place
        {u"ABCDEFGHIJK\U0001F409Z", u"ABCDEFGHIJK ", u"ABCDEFGHIJK"},
        {u"ABCDEFGHIJ\U0001F409Z", u"ABCDEFGHIJ\U0001F409", u"ABCDEFGHIJ\U0001F409"},
    };
    for (const auto& c : cases) {
        NameRec r;
        r.set_name(0, fit_name(trim_blanks(c.typed)));
        EXPECT_TRUE(r.field(0) == c.field);
        EXPECT_TRUE(r.shown(0) == c.shown);
    }
}

TEST(NameRegisterText, ListItemsCarryTheNumberWithItsLeadingBlank) {
    NameRec r;
    for (int i = 0; i < 12; ++i) r.set_name(i, fit_name(u"n" + std::u16string(1, u'a' + i)));
    r.set_name(2, fit_name(u""));
    r.name_count = 12;
    EXPECT_TRUE(list_item(r, 0) == u" 1 na");
    EXPECT_TRUE(list_item(r, 2) == u" 3 ");
    EXPECT_TRUE(list_item(r, 11) == u" 12 nl");
}

TEST(NameRegister, DeletingTheFirstOfAFullRegisterShiftsInTheFieldPastTheLast) {
    dmtest::TempFolder f;
    DataFiles files(f.path);
    NameRec r;
    for (int i = 0; i < 30; ++i) r.set_name(i, fit_name(u"p" + num(i)));
    r.set_name(30, fit_name(u"spare"));
    r.name_count = 30;
    NameRegister reg(r, files);
    reg.listing();
    EXPECT_FALSE(reg.tourok(u"more"));
    EXPECT_EQ(r.name_count, 30);
    EXPECT_FALSE(reg.remove(0)) << "no click since the listing";
    reg.pick();
    ASSERT_TRUE(reg.remove(0));
    EXPECT_EQ(r.name_count, 29);
    EXPECT_TRUE(r.shown(0) == u"p1");
    EXPECT_TRUE(r.shown(28) == u"p29");
    EXPECT_TRUE(r.shown(29) == u"spare");
    EXPECT_EQ(to_bytes(files.read_names()), to_bytes(r));
    EXPECT_TRUE(reg.tourok(u"back"));
    EXPECT_TRUE(r.shown(29) == u"back");
    EXPECT_TRUE(r.shown(30) == u"spare") << "registering never writes slot 30";
}
