/*
 * Keeps the happenings in one table and searches it row by row, either by draw value, using up the
 * weights in order, or by step number, using the step ranges.
 */
#include "happenings/catalogue.h"

namespace dm {

const Happening kHappenings[26] = {
    {"hap_fire_breath", 131, 134, 1, 18, false},
    {"hap_dark_knight", 121, 124, 1, 18, false},
    {"hap_summoner", 125, 130, 2, 16, false},
    {"hap_gate_fate", 109, 114, 2, 17, false},
    {"hap_reaper", 93, 99, 2, 13, false},
    {"hap_ra", 115, 117, 4, 12, false},
    {"hap_storm_demon", 66, 71, 4, 11, false},
    {"hap_pierrot", 79, 82, 6, 15, false},
    {"hap_earth_spirit", 83, 88, 8, 10, false},
    {"hap_mirror", 118, 120, 8, 9, false},
    {"hap_wizard", 60, 65, 8, 22, false},
    {"hap_mummy", 103, 108, 5, 6, true},
    {"hap_memnon_all", 18, 24, 10, 3, false},
    {"hap_memnon_triple", 25, 31, 10, 3, false},
    {"hap_transporter", 89, 92, 12, 14, false},
    {"hap_berserker", 12, 17, 12, 2, false},
    {"hap_angel_devil", 52, 54, 14, 5, false},
    {"hap_darkness", 135, 136, 18, 4, false},
    {"hap_vampire", 55, 59, 14, 8, false},
    {"hap_android", 35, 42, 16, 21, false},
    {"hap_iron_ball", 43, 51, 16, 19, false},
    {"hap_medusa", 100, 102, 20, 7, true},
    {"hap_miracle_egg", 32, 34, 20, 20, false},
    {"hap_fire_spirit", 6, 11, 22, 1, false},
    {"hap_gate_janken", 72, 77, 26, 17, false},
    {"hap_babylon", 0, 5, 37, 0, false},
};

// Takes each passed row's weight off x: 5 becomes 4, 3, then 1, which is below hap_gate_fate's
// weight of 2.
const Happening& happening_at(int x) {
    for (const Happening& h : kHappenings) {
        if (x < h.weight) return h;
        x -= h.weight;
    }
    // The weights add up to 298, so only an x of 298 or more gets here.
    return kHappenings[25];
}

// No two ranges overlap, so row order cannot change the answer; step 78 lies in none.
const Happening* happening_of_step(int s) {
    for (const Happening& h : kHappenings)
        if (s >= h.first_step && s <= h.last_step) return &h;
    return nullptr;
}

} // namespace dm
