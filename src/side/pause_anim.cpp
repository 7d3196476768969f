/*
 * Steps a pause picture through a table of characters, each with two states: tick paints the
 * current state and flips to its partner, double_click moves along the table.
 */
#include "side/pause_anim.h"

namespace dm {

namespace {
// Each character: its two states and the frames they paint.
struct Character { int state[2]; int frame[2]; };
// Frame numbers mostly equal the states, but not in the last two rows: state 48 paints frame 59,
// state 54 frame 57.
constexpr Character kCast[PauseAnim::kCharacters] = {
    {{0, 1}, {0, 1}},     {{6, 7}, {6, 7}},     {{8, 9}, {8, 9}},     {{10, 11}, {10, 11}},
    {{12, 13}, {12, 13}}, {{14, 15}, {14, 15}}, {{16, 17}, {16, 17}}, {{18, 19}, {18, 19}},
    {{20, 21}, {20, 21}}, {{22, 23}, {22, 23}}, {{24, 25}, {24, 25}}, {{26, 27}, {26, 27}},
    {{31, 32}, {31, 32}}, {{33, 34}, {33, 34}}, {{35, 36}, {35, 36}}, {{37, 38}, {37, 38}},
    {{39, 40}, {39, 40}}, {{41, 42}, {41, 42}}, {{43, 44}, {43, 44}}, {{45, 46}, {45, 46}},
    {{47, 48}, {47, 59}}, {{54, 55}, {57, 58}},
};

// The character and the half of its pair that a state belongs to, or -1.
int find(int s, int* half) {
    for (int i = 0; i < PauseAnim::kCharacters; ++i)
        for (int k = 0; k < 2; ++k)
            if (kCast[i].state[k] == s) { *half = k; return i; }
    return -1;
}
} // namespace

void PauseAnim::open(Random& random) {
    pause_anim = 0;
    if (random.below(40) != 0) return;
    // The 1 + skips row 0, the default already set.
    pause_anim = kCast[1 + random.below(21)].state[0];
}

int PauseAnim::tick() {
    int half = 0;
    const int i = find(pause_anim, &half);
    // A state outside the table paints nothing and stays put.
    if (i < 0) return -1;
    pause_anim = kCast[i].state[1 - half];
    return kCast[i].frame[half];
}

void PauseAnim::double_click() {
    int half = 0;
    const int i = find(pause_anim, &half);
    if (i < 0) return;
    // Either half leads to the next row's first state; the last row wraps to state 0.
    pause_anim = kCast[(i + 1) % kCharacters].state[0];
}

} // namespace dm
