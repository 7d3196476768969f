// The settings dialog's option groups: which field each group writes, which
// option a record selects, and the race forcing of the dialog's close.
#pragma once

#include "data/records.h"

namespace dm {

// Each group is one array of option buttons sharing one click handler.
enum class OptionGroup { o_nin, o_sp, o_hap, o_hber, o_hrur, o_mood, o_oto };

// The order in which a page button selects the groups.
constexpr OptionGroup kSelectOrder[] = {
    OptionGroup::o_nin, OptionGroup::o_mood, OptionGroup::o_hber, OptionGroup::o_hrur,
    OptionGroup::o_hap, OptionGroup::o_oto, OptionGroup::o_sp,
};

int option_count(OptionGroup g);            // buttons in the group

// The click on option index: its value goes into the field at once, unchecked.
void option_click(SettingsRec& s, OptionGroup g, int index);

// The option that shows the field's value, or -1 when the value lies outside
// the group (a hand-made or damaged file): then no option is selected.
int option_for(const SettingsRec& s, OptionGroup g);

// The close: the race game always runs with twelve players and level 5.
void close_settings(SettingsRec& s);

} // namespace dm
