/*
 * Maps option buttons to record fields and back. A click adds the group's offset to the button
 * index and stores the sum; option_for subtracts the same offset, so both directions must share
 * offset() and field_of(). Closing the dialog overwrites two of those fields when mode is 2.
 */
#include "settings/options.h"

namespace dm {

namespace {

// o_nin(0) is two players; every other group's index is its value.
int offset(OptionGroup g) { return g == OptionGroup::o_nin ? 2 : 0; }

// Works for the record and for a const record alike.
template <class Rec>
auto& field_of(Rec& s, OptionGroup g) {
    switch (g) {
    case OptionGroup::o_nin: return s.players;
    case OptionGroup::o_sp: return s.speed;
    case OptionGroup::o_hap: return s.hap_level;
    case OptionGroup::o_hber: return s.show_bar;
    case OptionGroup::o_hrur: return s.show_slot;
    case OptionGroup::o_mood: return s.mode;
    case OptionGroup::o_oto: return s.sound;
    }
    return s.players;
}

} // namespace

int option_count(OptionGroup g) {
    switch (g) {
    case OptionGroup::o_nin: return 11;
    case OptionGroup::o_sp:
    case OptionGroup::o_hap: return 6;
    case OptionGroup::o_mood: return 3;
    case OptionGroup::o_hber:
    case OptionGroup::o_hrur:
    case OptionGroup::o_oto: return 2;
    }
    return 0;
}

void option_click(SettingsRec& s, OptionGroup g, int index) {
    field_of(s, g) = static_cast<i16>(index + offset(g));
}

int option_for(const SettingsRec& s, OptionGroup g) {
    // In o_nin, 12 players gives index 10, the last of 11; 1 gives -1 and 13 gives 11, so both
    // select nothing.
    const int index = field_of(s, g) - offset(g);
    return index >= 0 && index < option_count(g) ? index : -1;
}

void close_settings(SettingsRec& s) {
    if (s.mode == 2) {
        s.players = 12;
        s.hap_level = 5;
    }
}

} // namespace dm
