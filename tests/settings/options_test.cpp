// The option groups: what each click writes and what a record selects.
#include <gtest/gtest.h>

#include "settings/options.h"

using namespace dm;

namespace {
// The member pointer lets one loop write and read whichever setting a group controls. Button k
// stands for first_value + k: the eleven player buttons run from 2 to 12, so k = 10 means twelve
// players, while the other groups start at 0.
struct Group { OptionGroup g; i16 SettingsRec::*field; int first_value; int count; };
const Group kGroups[] = {
    {OptionGroup::o_nin, &SettingsRec::players, 2, 11},
    {OptionGroup::o_sp, &SettingsRec::speed, 0, 6},
    {OptionGroup::o_hap, &SettingsRec::hap_level, 0, 6},
    {OptionGroup::o_hber, &SettingsRec::show_bar, 0, 2},
    {OptionGroup::o_hrur, &SettingsRec::show_slot, 0, 2},
    {OptionGroup::o_mood, &SettingsRec::mode, 0, 3},
    {OptionGroup::o_oto, &SettingsRec::sound, 0, 2},
};
} // namespace

TEST(SettingsOptions, EachClickWritesItsOwnFieldAndTheRecordSelectsItBack) {
    for (const Group& c : kGroups) {
        ASSERT_EQ(option_count(c.g), c.count);
        for (int k = 0; k < c.count; ++k) {
            SettingsRec s = SettingsRec::fresh();
            s.win_left = 1234;
            // The copy receives the expected value by hand and is then compared with the clicked
            // record byte by byte, so a click that also touched some other setting would show up.
            SettingsRec before = s;
            option_click(s, c.g, k);
            EXPECT_EQ(s.*c.field, c.first_value + k);
            before.*c.field = static_cast<i16>(c.first_value + k);
            EXPECT_EQ(to_bytes(s), to_bytes(before)) << "another field changed";
            EXPECT_EQ(option_for(s, c.g), k);
        }
    }
}

TEST(SettingsOptions, ValuesOutsideAGroupSelectNothing) {
    // The values sit just past a group's ends (1 and 13 for players 2 to 12, -1 and 6 for speeds 0
    // to 5) or at the limits of i16. The answer has to be -1, since 0 is a valid button.
    const struct { OptionGroup g; i16 SettingsRec::*field; int value; } cases[] = {
        {OptionGroup::o_nin, &SettingsRec::players, 0},
        {OptionGroup::o_nin, &SettingsRec::players, 1},
        {OptionGroup::o_nin, &SettingsRec::players, 13},
        {OptionGroup::o_sp, &SettingsRec::speed, 6},
        {OptionGroup::o_sp, &SettingsRec::speed, -1},
        {OptionGroup::o_hap, &SettingsRec::hap_level, 32767},
        {OptionGroup::o_hber, &SettingsRec::show_bar, 2},
        {OptionGroup::o_hrur, &SettingsRec::show_slot, -32768},
        {OptionGroup::o_mood, &SettingsRec::mode, 3},
        {OptionGroup::o_oto, &SettingsRec::sound, 7},
    };
    for (const auto& c : cases) {
        SettingsRec s = SettingsRec::fresh();
        s.*c.field = static_cast<i16>(c.value);
        EXPECT_EQ(option_for(s, c.g), -1) << c.value;
    }
}

TEST(SettingsOptions, CloseForcesTwelvePlayersAndLevelFiveOnlyInTheRaceGame) {
    // Mode 5 belongs to no button and must leave the record alone, just as 0 and 1 do.
    for (int mode : {0, 1, 2, 5}) {
        SettingsRec s = SettingsRec::fresh();
        s.players = 5;
        s.hap_level = 1;
        s.mode = static_cast<i16>(mode);
        close_settings(s);
        EXPECT_EQ(s.players, mode == 2 ? 12 : 5) << mode;
        EXPECT_EQ(s.hap_level, mode == 2 ? 5 : 1) << mode;
    }
}
