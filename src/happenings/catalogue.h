// The 26 happenings: their steps, their weight in the slot's draw and the reel
// symbol that shows them.
#pragma once

namespace dm {

struct Happening {
    const char* name;
    int first_step;   // start step
    int last_step;
    int weight;       // share of the slot's 298 draw values
    int symbol;       // reel symbol
    bool needs_three; // drawn again with fewer than three players
};

// In the order of the slot's draw values 0 to 297.
extern const Happening kHappenings[26];
constexpr int kDrawValues = 298;

// The happening that owns draw value x (0 to 297).
const Happening& happening_at(int x);
// The happening whose steps include s, or nullptr.
const Happening* happening_of_step(int s);

} // namespace dm
