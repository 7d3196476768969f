// The pause window's little animation: which character is on show and which
// of its two frames the next tick paints.
#pragma once

#include "engine/core.h"

namespace dm {

class PauseAnim {
public:
    static constexpr int kCharacters = 22;

    // A fresh opening: the fire dragon, or one time in forty another character.
    void open(Random& random);
    // The frame to paint now; moves on to the other state of the pair.
    int tick();
    // On to the next character; the picture changes at the next tick.
    void double_click();

    int state() const { return pause_anim; }
    void set_state(int s) { pause_anim = s; }

private:
    int pause_anim = 0;
};

} // namespace dm
